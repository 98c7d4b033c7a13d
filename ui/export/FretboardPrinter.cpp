#include "ui/export/FretboardPrinter.h"

#include "render/FretboardRenderer.h"

#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>

FretboardPrinter::FretboardPrinter(FretboardRenderer& renderer) : renderer_(renderer)
{
    printer_.setFromTo(1, 1);
    printer_.setFullPage(true);
}

bool FretboardPrinter::print(QWidget* parent, int clientWidth)
{
    QPrintDialog dialog(&printer_, parent);
    // One page: no range, no selection. Printing to a PDF file stays, it
    // is how a user without a printer prints.
    dialog.setMinMax(1, 1);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return printPage(printer_, clientWidth);
}

void FretboardPrinter::preview(QWidget* parent, int clientWidth)
{
    QPrintPreviewDialog dialog(&printer_, parent);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&](QPrinter* printer) { printPage(*printer, clientWidth); });
    dialog.exec();
}

void FretboardPrinter::setup(QWidget* parent)
{
    QPageSetupDialog dialog(&printer_, parent);
    dialog.exec();
}

bool FretboardPrinter::printPage(QPrinter& printer, int clientWidth)
{
    printer.setFromTo(1, 1);
    // The page is laid out from the paper's edges: the board one inch
    // narrower than the paper, 1.5 inch below its top.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    renderer_.paintPaper(painter, clientWidth);
    return painter.end();
}
