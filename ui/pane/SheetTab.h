#pragma once

#include <QAbstractButton>

// One tab of the control sheet, drawn by the style as a tab-bar tab, so
// that the sheet can wrap its tabs into rows.
class SheetTab : public QAbstractButton {
    Q_OBJECT
public:
    SheetTab(const QString& text, int minimumWidth, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void initOption(class QStyleOptionTab& option) const;

    int minimumWidth_;
};
