/*
 * Sorts each text by its form into the label's lasting line or a passing message that covers it.
 */
#include "ui/frame/StatusLineBar.h"

#include "ui/frame/ElidedLabel.h"

StatusLineBar::StatusLineBar(QWidget* parent) : QStatusBar(parent), label_(new ElidedLabel(this))
{
    setMinimumHeight(18);
    setSizeGripEnabled(true);
    addWidget(label_, 1);
}

void StatusLineBar::setText(const QString& text)
{
    // Tested before the "@" prefix, or the idle text would empty the permanent one.
    if (text.size() == 1) {
        clearMessage();
        return;
    }
    if (text.startsWith('@')) {
        permanent_ = text.mid(1);
        label_->setText(permanent_);
        clearMessage();
        return;
    }
    showMessage(text);
}

QString StatusLineBar::shownText() const
{
    return currentMessage().isEmpty() ? permanent_ : currentMessage();
}
