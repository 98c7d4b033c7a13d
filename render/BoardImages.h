#pragma once

#include "render/JpegFile.h"

#include <QImage>

#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <vector>

// The pictures the graphical board is made of, decoded from the images
// folder once and kept for the life of the view: six fixed images and the
// wood image in use. An image that cannot be read stays null and the
// element it would fill is not painted.
class BoardImages {
public:
    BoardImages(JpegFile& jpeg, std::string imagesFolder) : jpeg_(jpeg), folder_(std::move(imagesFolder)) {}
    // Waits for images still being decoded ahead.
    ~BoardImages();
    BoardImages(const BoardImages&) = delete;
    BoardImages& operator=(const BoardImages&) = delete;

    // Starts decoding the six fixed images and the wood of `woodType` on a
    // thread of their own, while the caller goes on; the next loadFixed
    // takes them, and their warnings go to the prompt then.
    void decodeAhead(int woodType);
    // Whether images decoded ahead are there within `wait`; false when none
    // were asked for.
    bool decodedWithin(std::chrono::milliseconds wait) const;

    // Waits for the images being decoded ahead, if any, and takes them.
    void takeDecodedAhead();

    // The six fixed images; reads them only the first time.
    void loadFixed();
    bool fixedLoaded() const { return fixedLoaded_; }
    // "WOOD<type>.JPG"; a type without an image leaves no wood loaded.
    void loadWood(int type);
    // Whether loadWood(type) would read nothing, its wood decoded ahead.
    bool holdsWood(int type) const { return fixedLoaded_ && aheadWoodType_ == type; }

    QImage surround;
    QImage nut;
    QImage fret;
    QImage inlay;
    QImage string;
    QImage woundString;
    QImage wood;

private:
    struct HeldMessage {
        std::string title;
        std::string text;
        Prompt::Icon icon;
    };
    void decodeFixed(JpegFile& jpeg);

    JpegFile& jpeg_;
    std::string folder_;
    bool fixedLoaded_ = false;
    std::future<void> ahead_;
    std::vector<HeldMessage> aheadMessages_; // the decoding thread's warnings
    QImage aheadWood_;
    int aheadWoodType_ = -1; // the type aheadWood_ is decoded for, -1 for none
};
