#include "ui/ProgramSettings.h"

#include "config/Folders.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace {

// The same folder however it was written (a trailing "/", "..", a link).
bool sameFolder(const std::string& a, const std::string& b)
{
    std::error_code error;
    const bool same = std::filesystem::equivalent(a, b, error);
    return !error && same;
}

} // namespace

ProgramSettings::ProgramSettings(const Folders& folders, const std::string& userFolder)
{
    if (sameFolder(folders.baseFolder, userFolder)) {
        store_ = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, "Quillmarsh",
                                             "Koramund");
        return;
    }
    const QByteArray folder = QByteArray::fromStdString(folders.configFolder);
    QString file = QFile::decodeName(folder) + FileName;
    // A folder's name need not be valid in the locale's encoding, and a
    // QString cannot hold one that is not: such a folder is reached through
    // a descriptor instead of a name that would make another folder.
    if (QFile::encodeName(QFile::decodeName(folder)) != folder) {
        folder_ = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (folder_ >= 0)
            file = QString("/proc/self/fd/%1/%2").arg(folder_).arg(FileName);
    }
    store_ = std::make_unique<QSettings>(file, QSettings::IniFormat);
}

ProgramSettings::~ProgramSettings()
{
    // The store writes what is pending as it goes.
    store_.reset();
    if (folder_ >= 0)
        ::close(folder_);
}
