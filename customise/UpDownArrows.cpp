/*
 * Stacks two arrow buttons and passes their clicks on as the up and down signals. It holds no
 * value or position itself; whoever connects decides what a step means and where it ends.
 */
#include "customise/UpDownArrows.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton* arrowButton(Qt::ArrowType arrow, const QString& tip, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setToolTip(tip);
    // Fixed in width but free in height, so the pair can follow the row it sits in.
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return button;
}

} // namespace

UpDownArrows::UpDownArrows(const QString& upTip, const QString& downTip, QWidget* parent)
    : QWidget(parent),
      up_(arrowButton(Qt::UpArrow, upTip, this)),
      down_(arrowButton(Qt::DownArrow, downTip, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(up_);
    layout->addWidget(down_);
    connect(up_, &QToolButton::clicked, this, &UpDownArrows::up);
    connect(down_, &QToolButton::clicked, this, &UpDownArrows::down);
}
