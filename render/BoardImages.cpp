#include "render/BoardImages.h"

void BoardImages::loadFixed()
{
    if (fixedLoaded_)
        return;
    fixedLoaded_ = true;
    surround = jpeg_.loadImageFile(folder_, "SURROUND.JPG");
    nut = jpeg_.loadImageFile(folder_, "NUT.JPG");
    fret = jpeg_.loadImageFile(folder_, "FRET.JPG");
    inlay = jpeg_.loadImageFile(folder_, "INLAY.JPG");
    string = jpeg_.loadImageFile(folder_, "STRING.JPG");
    woundString = jpeg_.loadImageFile(folder_, "WOUNDSTRING.JPG");
}

void BoardImages::loadWood(int type)
{
    wood = jpeg_.loadImageFile(folder_, "WOOD" + std::to_string(type) + ".JPG");
}
