#pragma once

#include "render/FretboardExport.h"

#include <QFileDialog>

class QCheckBox;
class QSpinBox;

// "Save Current Fretboard": the file-save dialog with a compression box
// (0..100, wrapping, 15 at every opening) and "Make &Greyscale" below the
// usual controls. A compression typed out of range keeps the last valid one.
// The JPEG and PNG filters save the picture, the SVG filter a drawing of
// it; a name ending in .jpg, .jpeg, .png or .svg chooses its format
// whatever the filter.
class CustomSaveDlg : public QFileDialog {
    Q_OBJECT
public:
    CustomSaveDlg(const QString& folder, const QString& proposedName, QWidget* parent = nullptr);

    SaveOptions saveOptions() const;
    QString chosenPath() const;


    static const QString JpegFilter;
    static const QString PngFilter;
    static const QString SvgFilter;

    void accept() override;

private:
    void useFilter(const QString& filter);

    QSpinBox* compression_;
    QCheckBox* greyscale_;
};
