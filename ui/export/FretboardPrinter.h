#pragma once

#include <QPrinter>

class FretboardRenderer;
class QWidget;

// Print, Print Preview and Print Setup of the fretboard: one page in the
// paper form. The printer and its page settings are kept for the run.
class FretboardPrinter {
public:
    explicit FretboardPrinter(FretboardRenderer& renderer);

    // The print dialog, then the page; false when cancelled or failed.
    bool print(QWidget* parent, int clientWidth);
    void preview(QWidget* parent, int clientWidth);
    void setup(QWidget* parent);

    // The page on any printer (a PDF file in tests).
    bool printPage(QPrinter& printer, int clientWidth);

    QPrinter& printer() { return printer_; }

private:
    FretboardRenderer& renderer_;
    QPrinter printer_{QPrinter::HighResolution};
};
