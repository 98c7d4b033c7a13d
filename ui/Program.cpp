#include "ui/Program.h"

#include "ui/frame/MainFrame.h"

#include <cerrno>
#include <filesystem>

Program::Program(MidiPort& output, MidiInPort& input, Prompt& prompt, std::string userFolder)
    : userFolder_(std::move(userFolder)), input_(input), prompt_(prompt), midi_(output)
{
}

Program::~Program()
{
    player_.stopPlayer();
    midi_.setOpenErrorHandler({});
    frame_.reset();
}

bool Program::start(const ProgramOptions& options)
{
    const Folders folders = Folders::fromBase(chooseBaseFolder(options.baseDir, programFolder(), userFolder_));
    // One window edits a base folder's files at a time: a second would
    // write over the first one's saves unseen.
    std::error_code ignored;
    std::filesystem::create_directories(folders.baseFolder, ignored);
    if (!folders.baseFolder.empty() && ownFolder_.take(folders.baseFolder) == EWOULDBLOCK) {
        prompt_.message("Koramund",
                        "The folder " + folders.baseFolder + " is in use by another Koramund window.",
                        Prompt::Icon::Stop);
        return false;
    }
    if (!app_.start(folders, prompt_))
        return false;

    settings_ = std::make_unique<ProgramSettings>(folders, userFolder_);
    devices_.storeIn(settings_->store());
    frame_ = std::make_unique<MainFrame>(doc_, app_.editableData(), player_, midi_, devices_, input_, prompt_,
                                         settings_->store());
    // The player's worker reports a device that cannot be opened; the
    // message box belongs to the user-interface thread.
    midi_.setOpenErrorHandler([frame = frame_.get(), this](const std::string& text) {
        QMetaObject::invokeMethod(
            frame, [this, text] { prompt_.message("Koramund", text, Prompt::Icon::Stop); },
            Qt::QueuedConnection);
    });
    frame_->initialUpdate();
    frame_->show();
    // Probing the MIDI ports can wait until the board is on the screen and
    // whoever waits for that has been told: then the devices are listed and
    // the stored one is chosen.
    QObject::connect(
        frame_.get(), &MainFrame::firstPainted, frame_.get(),
        [this] {
            devices_.chooseAtStart(app_.preferences);
            frame_->openChosenInput();
        },
        Qt::QueuedConnection);
    QObject::connect(frame_.get(), &MainFrame::preferencesReplaced, frame_.get(),
                     [this] { devices_.choose(app_.preferences.values.midiDevice); });
    return true;
}
