#include "ui/frame/BuiltIcon.h"

#include <QDir>

QIcon builtIcon(const QString& name)
{
    QIcon icon;
    const QString prefix = name + "-";
    for (const QString& file : QDir(":/icons").entryList({prefix + "*.png"}, QDir::Files)) {
        // <name>-<size>.png: the size is in the name, so no file is read here.
        const int side = QStringView(file).sliced(prefix.size()).chopped(4).toInt();
        if (side > 0)
            icon.addFile(":/icons/" + file, QSize(side, side));
    }
    return icon;
}
