#pragma once

#include <QIcon>
#include <QString>

// The icon of resources/icons/<name>.svg from the PNG files rendered at each
// size when the program was built, so that no SVG renderer is loaded or run
// to show it.
QIcon builtIcon(const QString& name);
