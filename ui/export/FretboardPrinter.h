#pragma once

#include <memory>

class FretboardRenderer;
class QPrinter;
class QWidget;

// Print, Print Preview and Print Setup of the fretboard: one page in the
// paper form. The printer and its page settings are kept for the run from
// the first time one of them asks for it: making a printer loads the print
// support plug-in, which a start that never prints need not pay for.
class FretboardPrinter {
public:
    explicit FretboardPrinter(FretboardRenderer& renderer);
    ~FretboardPrinter();

    // The print dialog, then the page; false when cancelled or failed.
    bool print(QWidget* parent, int clientWidth);
    void preview(QWidget* parent, int clientWidth);
    void setup(QWidget* parent);

    // The page on any printer (a PDF file in tests).
    bool printPage(QPrinter& printer, int clientWidth);

private:
    QPrinter& printer();

    FretboardRenderer& renderer_;
    std::unique_ptr<QPrinter> printer_;
};
