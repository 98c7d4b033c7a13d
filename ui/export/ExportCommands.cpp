/*
 * Carries out the export commands on what the view holds at the moment of the call. The pixel
 * formats and the clipboard take the view's captured image, while SVG and the paper form are drawn
 * anew by the view's renderer, which the printer shares.
 */
#include "ui/export/ExportCommands.h"

#include "fretboard/FretboardDoc.h"
#include "fretboard/SaveFileName.h"
#include "render/FretboardExport.h"
#include "ui/export/CustomSaveDlg.h"
#include "ui/view/FretboardView.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>

ExportCommands::ExportCommands(FretboardDoc& doc, FretboardView& view, Prompt& prompt, QWidget& window)
    : doc_(doc), view_(view), prompt_(prompt), window_(window), printer_(view.renderer())
{
}

void ExportCommands::save()
{
    CustomSaveDlg dialog(QFile::decodeName(QByteArray::fromStdString(doc_.app().folders.savedFolder)),
                         QString::fromStdString(proposedSaveName(doc_)), &window_);
    if (dialog.exec() != QDialog::Accepted || dialog.chosenPath().isEmpty())
        return;
    // Back to the file system's own bytes, the reverse of the folder's decoding above; toStdString
    // on the QString itself would give UTF-8 whatever the locale.
    const std::string path = QFile::encodeName(dialog.chosenPath()).toStdString();
    const SaveOptions options = dialog.saveOptions();
    switch (options.format) {
    case SaveFormat::Svg: {
        // The drawing of what the view shows, at its size and zoom.
        const SvgView shown{view_.viewport()->width(), view_.viewport()->height(), view_.zoomFactor()};
        saveFretboardSvg(view_.renderer(), doc_, shown, path, prompt_);
        return;
    }
    case SaveFormat::Png:
        // Of the options only greyscale is passed on here; the compression goes to the JPEG writer
        // alone.
        saveFretboardPng(view_.capturedImage(), path, options.greyscale, prompt_);
        return;
    case SaveFormat::Jpeg: {
        JpegFile jpeg(prompt_);
        saveFretboard(view_.capturedImage(), path, options, jpeg);
        return;
    }
    }
}

void ExportCommands::copy()
{
    // With nothing captured the clipboard keeps what it had.
    const CapturedImage& captured = view_.capturedImage();
    if (captured.empty())
        return;
    QGuiApplication::clipboard()->setImage(captured.toImage());
}

void ExportCommands::print()
{
    printer_.print(&window_, view_.viewport()->width());
}

void ExportCommands::preview()
{
    printer_.preview(&window_, view_.viewport()->width());
}

void ExportCommands::setup()
{
    printer_.setup(&window_);
}
