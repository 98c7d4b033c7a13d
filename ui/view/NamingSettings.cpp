/*
 * Keeps the naming convention as a word and the symbols as a flag; a word that conventionNamed
 * does not know falls back to English on reading.
 */
#include "ui/view/NamingSettings.h"

#include <QSettings>

namespace {

constexpr const char* Names = "Display/NoteNames";
constexpr const char* Symbols = "Display/MusicSymbols";

const char* conventionKey(NameConvention convention)
{
    // These words must stay ones that conventionNamed accepts, or a saved choice is lost at the
    // next start.
    switch (convention) {
    case NameConvention::German: return "german";
    case NameConvention::Solfege: return "solfege";
    default: return "english";
    }
}

} // namespace

NoteNaming NamingSettings::read(const QSettings& settings)
{
    NoteNaming naming;
    const std::string names = settings.value(Names, "english").toString().toStdString();
    naming.convention = conventionNamed(names).value_or(NameConvention::English);
    naming.symbols = settings.value(Symbols, false).toBool();
    return naming;
}

void NamingSettings::write(QSettings& settings, const NoteNaming& naming)
{
    settings.setValue(Names, conventionKey(naming.convention));
    settings.setValue(Symbols, naming.symbols);
}
