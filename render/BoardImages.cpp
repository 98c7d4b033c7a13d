/*
 * Decodes the board's pictures, either on the caller's thread or ahead of time on a thread of its
 * own. Both ways run the same decoding, and loadFixed is where they meet: it waits for the thread
 * if one was started, takes over its results and passes on its warnings. The wood decoded ahead is
 * handed over later by loadWood, which counts it as held only after loadFixed has run.
 */
#include "render/BoardImages.h"

BoardImages::~BoardImages()
{
    // The thread writes into aheadWood_ and aheadMessages_, which are destroyed before ahead_, so
    // it must finish first.
    if (ahead_.valid())
        ahead_.wait();
}

void BoardImages::decodeFixed(JpegFile& jpeg)
{
    surround = jpeg.loadImageFile(folder_, "SURROUND.JPG");
    nut = jpeg.loadImageFile(folder_, "NUT.JPG");
    fret = jpeg.loadImageFile(folder_, "FRET.JPG");
    inlay = jpeg.loadImageFile(folder_, "INLAY.JPG");
    string = jpeg.loadImageFile(folder_, "STRING.JPG");
    woundString = jpeg.loadImageFile(folder_, "WOUNDSTRING.JPG");
}

void BoardImages::decodeAhead(int woodType)
{
    if (fixedLoaded_ || ahead_.valid())
        return;
    aheadWoodType_ = woodType > 0 ? woodType : -1;
    // Until loadFixed takes them, only the decoding thread touches the
    // images and the held messages.
    ahead_ = std::async(std::launch::async, [this, woodType] {
        // Queues warnings, so that the decoding thread never reaches the real prompt.
        struct HeldPrompt : Prompt {
            std::vector<HeldMessage>& held;
            explicit HeldPrompt(std::vector<HeldMessage>& h) : held(h) {}
            void message(const std::string& title, const std::string& text, Icon icon) override
            {
                held.push_back({title, text, icon});
            }
            bool askYesNo(const std::string&, const std::string&) override { return false; }
        } prompt(aheadMessages_);
        JpegFile jpeg(prompt);
        decodeFixed(jpeg);
        if (woodType > 0)
            aheadWood_ = jpeg.loadImageFile(folder_, "WOOD" + std::to_string(woodType) + ".JPG");
    });
}

bool BoardImages::decodedWithin(std::chrono::milliseconds wait) const
{
    // wait_for needs a valid future, hence the order of the tests.
    return ahead_.valid() && ahead_.wait_for(wait) == std::future_status::ready;
}

void BoardImages::takeDecodedAhead()
{
    if (ahead_.valid())
        loadFixed();
}

void BoardImages::loadFixed()
{
    if (fixedLoaded_)
        return;
    // Set before reading, so images that fail are not tried again.
    fixedLoaded_ = true;
    // Damaged images are told in one message that names each of them.
    GatheringPrompt gathered(jpeg_.prompt());
    if (!ahead_.valid()) {
        JpegFile jpeg(gathered);
        decodeFixed(jpeg);
    } else {
        // Waits for the thread and leaves ahead_ invalid, so later calls find nothing pending.
        ahead_.get();
        for (const HeldMessage& m : aheadMessages_)
            gathered.message(m.title, m.text, m.icon);
        aheadMessages_.clear();
    }
    gathered.tell();
}

void BoardImages::loadWood(int type)
{
    if (holdsWood(type)) {
        wood = std::move(aheadWood_);
        aheadWood_ = QImage();
        aheadWoodType_ = -1;
        return;
    }
    aheadWood_ = QImage();
    aheadWoodType_ = -1;
    wood = jpeg_.loadImageFile(folder_, "WOOD" + std::to_string(type) + ".JPG");
}
