#include "ui/Program.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName("Quillmarsh");
    QApplication::setApplicationName("Koramund");

    std::vector<std::string> args;
    for (const QString& arg : QApplication::arguments().mid(1))
        args.push_back(arg.toStdString());
    std::string error;
    std::optional<ProgramOptions> options = parseProgramOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "koramund: %s\n", error.c_str());
        return 2;
    }

    Program program;
    if (!program.start(*options))
        return 1;
    return application.exec();
}
