/*
 * Lets commands print without checking each write: the first failure on stdout is kept in one
 * variable for the whole process, and finishOutput, called last, turns it into a message and an
 * exit status. Output files are handled apart from this, each failure being reported at once and
 * answered with false.
 */
#include "cli/CliOutput.h"

#include "cli/CliArguments.h"
#include "config/FileIo.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

int outputError = 0;

void noteFailure()
{
    // Only the first error is kept, as later ones tend to follow from it. EIO stands in when errno
    // is unset, because 0 here means no failure.
    if (outputError == 0)
        outputError = errno != 0 ? errno : EIO;
}

} // namespace

void guardStandardStreams()
{
    // Going upwards, the lower descriptors are already open when each one is tested, so open can
    // only return fd itself.
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free descriptor is the closed one.
        int opened = ::open("/dev/null", O_RDONLY);
        if (opened != fd) {
            if (opened >= 0)
                ::close(opened);
            return;
        }
    }
}

void printLine(std::string_view line)
{
    // Cleared so that a stale errno from an earlier call is not taken for the reason of this
    // failure.
    errno = 0;
    if (std::fwrite(line.data(), 1, line.size(), stdout) != line.size() || std::fputc('\n', stdout) == EOF)
        noteFailure();
}

void printText(std::string_view text)
{
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size())
        noteFailure();
}

int finishOutput(int status)
{
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        noteFailure();
    if (outputError == 0)
        return status;
    cliError("cannot write the output: " + systemErrorText(outputError));
    // A command's own failure is kept: CliUsage stays 2, while CliOk becomes 1.
    return status != CliOk ? status : CliFailed;
}

void cliError(const std::string& text)
{
    std::fprintf(stderr, "koramund-cli: %s\n", text.c_str());
}

namespace {

void reportUnwritable(const std::string& path, int error)
{
    cliError("cannot write " + path + ": " + systemErrorText(error));
}

} // namespace

bool writeOutputFile(const std::string& path, std::span<const std::uint8_t> bytes)
{
    if (path == "-") {
        errno = 0;
        // Flushed at once, since a full disk may only show when the buffer is written out.
        if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0) {
            reportUnwritable("the output", errno != 0 ? errno : EIO);
            return false;
        }
        return true;
    }
    if (int error = writeChosenFile(path, bytes)) {
        reportUnwritable(path, error);
        return false;
    }
    return true;
}

bool checkOutputFile(const std::string& path)
{
    if (int error = path == "-" ? 0 : checkReplaceable(path)) {
        reportUnwritable(path, error);
        return false;
    }
    return true;
}
