#pragma once

#include "render/JpegFile.h"

#include <QImage>

#include <functional>
#include <string>

// The pictures the graphical board is made of, decoded from the images
// folder once and kept for the life of the view: six fixed images and the
// wood image in use. An image that cannot be read stays null and the
// element it would fill is not painted.
class BoardImages {
public:
    BoardImages(JpegFile& jpeg, std::string imagesFolder) : jpeg_(jpeg), folder_(std::move(imagesFolder)) {}

    // The six fixed images; reads them only the first time.
    void loadFixed();
    bool fixedLoaded() const { return fixedLoaded_; }
    // "WOOD<type>.JPG"; a type without an image leaves no wood loaded.
    void loadWood(int type);

    QImage surround;
    QImage nut;
    QImage fret;
    QImage inlay;
    QImage string;
    QImage woundString;
    QImage wood;

private:
    JpegFile& jpeg_;
    std::string folder_;
    bool fixedLoaded_ = false;
};
