// Loads every kind of data file from the disk as the start-up does, through
// the checks on what may be read: the fuzzed bytes become the file, or the
// file's name is taken by a FIFO, a folder or a link to /dev/zero. Every
// load must end, at once, with usable records and a file that loads again
// unchanged.
#include "config/ChordsFile.h"
#include "config/ColourTable.h"
#include "config/DisplaySettings.h"
#include "config/FileIo.h"
#include "config/InstrumentsFile.h"
#include "config/KeysFile.h"
#include "config/PreferenceSettings.h"
#include "config/ScalesFile.h"
#include "fuzz/ScratchFolder.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Form { File, Fifo, Folder, ZeroLink };

std::unique_ptr<DataFile> dataFile(int kind)
{
    switch (kind) {
    case 0: return std::make_unique<ScalesFile>();
    case 1: return std::make_unique<PreferenceSettings>();
    case 2: return std::make_unique<InstrumentsFile>();
    case 3: return std::make_unique<ChordsFile>();
    case 4: return std::make_unique<KeysFile>();
    default: return std::make_unique<DisplaySettings>();
    }
}

void put(const std::string& path, Form form, const std::uint8_t* data, std::size_t size)
{
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
    switch (form) {
    case Form::File:
        if (replaceFile(path, {data, size}, false) != 0)
            std::abort();
        break;
    case Form::Fifo: ::mkfifo(path.c_str(), 0600); break;
    case Form::Folder: std::filesystem::create_directory(path, ignored); break;
    case Form::ZeroLink: std::filesystem::create_symlink("/dev/zero", path, ignored); break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int kind = data[0] % 7;
    const Form form = static_cast<Form>((data[0] >> 3) % 4);
    ++data;
    --size;

    if (kind == 6) {
        ColourTable colours;
        colours.setConfigFolder(scratchFolder());
        put(colours.filePath(), form, data, size);
        colours.loadColourTable(true);
        return 0;
    }
    std::unique_ptr<DataFile> set = dataFile(kind);
    set->setConfigFolder(scratchFolder());
    put(scratchFolder() + set->fileName(), form, data, size);
    if (!set->load())
        std::abort();
    // What the load left on disk (the file, or its default) reads the same.
    if (form != Form::Folder) {
        std::optional<std::vector<std::uint8_t>> saved = readWholeFile(set->filePath());
        std::unique_ptr<DataFile> again = dataFile(kind);
        if (!saved || !again->readFrom(*saved))
            std::abort();
    }
    return 0;
}
