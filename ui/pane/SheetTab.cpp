/*
 * Sizes and paints a button through the style's tab drawing, with sizeHint() and paintEvent()
 * sharing initOption() so that the measured tab and the painted one agree.
 */
#include "ui/pane/SheetTab.h"

#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>

SheetTab::SheetTab(const QString& text, int minimumWidth, QWidget* parent)
    : QAbstractButton(parent), minimumWidth_(minimumWidth)
{
    setText(text);
    setCheckable(true);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SheetTab::initOption(QStyleOptionTab& option) const
{
    // initFrom() overwrites the state flags, so it comes first and the selected and sunken flags
    // are added after it.
    option.initFrom(this);
    option.text = text();
    option.shape = QTabBar::RoundedNorth;
    // Middle and NotAdjacent give each tab the same shape, whatever row or place it ends up in.
    option.position = QStyleOptionTab::Middle;
    option.selectedPosition = QStyleOptionTab::NotAdjacent;
    if (isChecked())
        option.state |= QStyle::State_Selected;
    if (isDown())
        option.state |= QStyle::State_Sunken;
}

QSize SheetTab::sizeHint() const
{
    QStyleOptionTab option;
    initOption(option);
    const QFontMetrics metrics = fontMetrics();
    const QSize content(metrics.horizontalAdvance(text()) + 12, metrics.height() + 8);
    QSize size = style()->sizeFromContents(QStyle::CT_TabBarTab, &option, content, this);
    // The minimum applies after the style's own margins: 48 from the style with a minimum of 60
    // gives 60.
    size.setWidth(std::max(size.width(), minimumWidth_));
    return size;
}

void SheetTab::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionTab option;
    initOption(option);
    // The style's own label places the text for a tab bar's layout; here
    // the tab is its own widget, so the text is centred in it.
    painter.drawControl(QStyle::CE_TabBarTabShape, option);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, text());
}
