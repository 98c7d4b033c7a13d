// Resident memory around one opening of the Scales and of the Chords
// customise page, with 8,000 added definitions (half scales, half chords):
// before the opening (the floor), with the page open, and after it closed.
//
//   customise_memory_bench
#include "CustomiseFixture.h"
#include "support/MadeUpDefinitions.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// The process's resident set in megabytes, from /proc/self/statm.
double residentMb()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

int benchmark()
{
    CustomiseFixture f;
    appendMadeUpDefinitions(f.app.scales, f.app.chords, 4000, 3, 5, 8, "Made up ");
    std::printf("customise pages, resident memory in MB, 8000 added definitions\n");
    for (CustomiseKind kind : {CustomiseKind::Scales, CustomiseKind::Chords, CustomiseKind::Scales}) {
        QCoreApplication::processEvents();
        const double before = residentMb();
        f.open(kind);
        const double open = residentMb();
        f.dialog.reject();
        QCoreApplication::processEvents();
        const double after = residentMb();
        std::printf("  %-18s before %7.2f  open %7.2f  closed %7.2f  kept %6.2f (%.3fx)\n",
                    customiseCaption(kind).toStdString().c_str(), before, open, after, after - before,
                    after / before);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    TempDir settings;
    setenv("XDG_CONFIG_HOME", settings.path().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    return benchmark();
}
