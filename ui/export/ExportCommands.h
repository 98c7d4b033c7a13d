#pragma once

#include "ui/export/FretboardPrinter.h"

class FretboardDoc;
class FretboardView;
class Prompt;
class QWidget;

// The ways the fretboard leaves the program: Save (a JPEG or PNG of the
// captured picture, or an SVG drawing of it), Copy (the same pixels on the
// clipboard), Print, Print Preview and Print Setup (the paper form).
class ExportCommands {
public:
    ExportCommands(FretboardDoc& doc, FretboardView& view, Prompt& prompt, QWidget& window);

    void save();
    void copy();
    void print();
    void preview();
    void setup();

private:
    FretboardDoc& doc_;
    FretboardView& view_;
    Prompt& prompt_;
    QWidget& window_;
    FretboardPrinter printer_;
};
