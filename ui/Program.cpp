#include "ui/Program.h"

#include "ui/frame/MainFrame.h"
#include "ui/view/FretboardView.h"

Program::Program() = default;

Program::~Program()
{
    player_.stopPlayer();
    midi_.setOpenErrorHandler({});
    frame_.reset();
}

bool Program::start(const ProgramOptions& options)
{
    const Folders folders = Folders::fromBase(chooseBaseFolder(options.baseDir, programFolder()));
    if (!app_.start(folders, prompt_))
        return false;

    frame_ = std::make_unique<MainFrame>(doc_, player_, midi_, prompt_);
    prompt_.setParent(frame_.get());
    // The player's worker reports a device that cannot be opened; the
    // message box belongs to the user-interface thread.
    midi_.setOpenErrorHandler([frame = frame_.get(), this](const std::string& text) {
        QMetaObject::invokeMethod(
            frame, [this, text] { prompt_.message("Koramund", text, Prompt::Icon::Stop); },
            Qt::QueuedConnection);
    });
    frame_->initialUpdate();
    frame_->show();
    // Probing the MIDI ports can wait until the board is on the screen:
    // then the stored device is chosen and the devices are listed.
    QObject::connect(&frame_->view(), &FretboardView::firstPainted, frame_.get(), [this] {
        midi_.attachPreferences(app_.preferences);
        midi_.selectDevice(app_.preferences.values.midiDevice);
    });
    return true;
}
