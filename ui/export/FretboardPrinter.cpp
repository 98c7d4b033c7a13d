#include "ui/export/FretboardPrinter.h"

#include "render/FretboardRenderer.h"

#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

FretboardPrinter::FretboardPrinter(FretboardRenderer& renderer) : renderer_(renderer) {}

FretboardPrinter::~FretboardPrinter() = default;

QPrinter& FretboardPrinter::printer()
{
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setFromTo(1, 1);
        printer_->setFullPage(true);
    }
    return *printer_;
}

bool FretboardPrinter::print(QWidget* parent, int clientWidth)
{
    QPrintDialog dialog(&printer(), parent);
    // One page: no range, no selection. Printing to a PDF file stays, it
    // is how a user without a printer prints.
    dialog.setMinMax(1, 1);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return printPage(printer(), clientWidth);
}

void FretboardPrinter::preview(QWidget* parent, int clientWidth)
{
    QPrintPreviewDialog dialog(&printer(), parent);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&](QPrinter* printer) { printPage(*printer, clientWidth); });
    dialog.exec();
}

void FretboardPrinter::setup(QWidget* parent)
{
    QPageSetupDialog dialog(&printer(), parent);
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
