#pragma once

#include <QSettings>

// The program's own settings store beside its data files: the window's
// placement and the view's zoom (organisation "Quillmarsh", application
// "Koramund").
QSettings programSettings();
