#pragma once

#include <QSettings>

#include <memory>
#include <string>

struct Folders;

// The program's own settings (the view's zoom, the window's placement, the
// MIDI input), beside the data files of the base folder in
// "Config/koramund.conf", so that a --base-dir folder and a portable copy
// keep their own; the per-user base folder keeps them in the standard place
// (organisation "Quillmarsh", application "Koramund"). Opened once by the
// program; every part reads and writes through the one store.
class ProgramSettings {
public:
    static constexpr const char* FileName = "koramund.conf";

    // The store of the base folder of `folders`; the standard one when that
    // is `userFolder`.
    ProgramSettings(const Folders& folders, const std::string& userFolder);
    ~ProgramSettings();
    ProgramSettings(const ProgramSettings&) = delete;
    ProgramSettings& operator=(const ProgramSettings&) = delete;

    QSettings& store() { return *store_; }

private:
    int folder_ = -1; // the Config folder, held open when its name is no text
    std::unique_ptr<QSettings> store_;
};
