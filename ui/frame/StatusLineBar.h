#pragma once

#include <QStatusBar>

class ElidedLabel;

// The main window's status bar. It keeps one permanent text, the document's
// description line, set by a text beginning with "@" and shown without it;
// any other text (a menu or tool prompt) shows while the pointer is on the
// item, and the one-character idle text "@" brings the permanent text back.
// A description longer than the bar is cut, never widening the window.
class StatusLineBar : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusLineBar(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString permanentText() const { return permanent_; }
    // What the bar shows now.
    QString shownText() const;

private:
    ElidedLabel* label_;
    QString permanent_;
};
