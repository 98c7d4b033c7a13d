#include "ui/ProgramSettings.h"

QSettings programSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Quillmarsh", "Koramund");
}
