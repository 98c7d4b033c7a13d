/*
 * Keeps frets and capo as two numbers and checks each on reading, so a bad one does not spoil the
 * other.
 */
#include "ui/view/NeckSettings.h"

#include <QSettings>

namespace {

constexpr const char* Frets = "Display/Frets";
constexpr const char* Capo = "Display/Capo";

} // namespace

Neck NeckSettings::read(const QSettings& settings)
{
    bool fretsOk = false, capoOk = false;
    const int frets = settings.value(Frets, Neck::DescribedFrets).toInt(&fretsOk);
    const int capo = settings.value(Capo, 0).toInt(&capoOk);
    Neck neck;
    if (fretsOk && makeNeck(frets, 0))
        neck.frets = frets;
    // Checked against the frets just accepted, because a capo may suit one neck and not another.
    if (capoOk && makeNeck(neck.frets, capo))
        neck.capo = capo;
    return neck;
}

void NeckSettings::write(QSettings& settings, const Neck& neck)
{
    settings.setValue(Frets, neck.frets);
    settings.setValue(Capo, neck.capo);
}
