#pragma once

#include <QWidget>

class QButtonGroup;
class QStackedWidget;
class WrapLayout;

// The control pane's tabbed sheet. Its tabs wrap into further rows when
// the pane is too narrow for one, so every page stays one click away.
class ControlSheet : public QWidget {
    Q_OBJECT
public:
    static constexpr int MinimumTabWidth = 50;

    explicit ControlSheet(QWidget* parent = nullptr);

    void addPage(QWidget* page, const QString& title);
    int count() const;
    QString tabText(int index) const;
    int currentIndex() const;
    void setCurrentIndex(int index);
    // The number of tab rows at the sheet's width.
    int tabRows() const;
    // The narrowest width with the tabs in one row and pages this wide.
    int widthFor(int pageWidth) const;

private:
    QWidget* strip_;
    WrapLayout* tabs_;
    QButtonGroup* group_;
    QStackedWidget* pages_;
};
