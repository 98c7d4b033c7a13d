#include "customise/ToneButtonRow.h"

#include <QHBoxLayout>
#include <QPalette>
#include <QPushButton>

ToneButtonRow::ToneButtonRow(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    // As wide as the widest label any choice gives ("b13"), so a new choice
    // never reflows the row.
    const int width = fontMetrics().horizontalAdvance("b13") + 16;
    for (int k = 1; k <= ToneButtonCount; ++k) {
        auto* button = new QPushButton(this);
        button->setCheckable(true);
        button->setAutoDefault(false);
        // Push buttons otherwise ask for the style's wide minimum.
        button->setFixedWidth(width);
        // A checked push button is only a shade darker in most styles: a
        // pressed tone takes the selection's colours so the chosen tones
        // read at a glance.
        connect(button, &QPushButton::toggled, button, [button](bool checked) {
            if (!checked) {
                button->setPalette(QPalette());
                return;
            }
            QPalette pressed = button->palette();
            pressed.setColor(QPalette::Button, pressed.color(QPalette::Highlight));
            pressed.setColor(QPalette::ButtonText, pressed.color(QPalette::HighlightedText));
            button->setPalette(pressed);
        });
        layout->addWidget(button);
        buttons_[k - 1] = button;
    }
}

ToneMask ToneButtonRow::tones() const
{
    ToneMask tones{};
    for (int k = 1; k <= ToneButtonCount; ++k)
        tones[k] = buttons_[k - 1]->isChecked();
    return tones;
}

void ToneButtonRow::setTones(const ToneMask& tones)
{
    for (int k = 1; k <= ToneButtonCount; ++k)
        buttons_[k - 1]->setChecked(tones[k]);
}

void ToneButtonRow::setLabels(const std::function<std::string(int)>& label)
{
    for (int k = 1; k <= ToneButtonCount; ++k)
        buttons_[k - 1]->setText(QString::fromStdString(label(k)));
}
