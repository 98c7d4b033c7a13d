#pragma once

#include <QAccessibleWidget>

class FretboardView;

// The board as a screen reader reads it: the view is named "Fretboard" and
// described by what it shows; its one child is the cell under the keyboard
// cursor, whose name is that cell's description. The view sends a focus
// event for the child whenever the cursor moves.
class FretboardAccessible : public QAccessibleWidget {
public:
    explicit FretboardAccessible(FretboardView* view);
    ~FretboardAccessible() override;

    QString text(QAccessible::Text t) const override;
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;

    // Makes Qt's accessibility ask this class for every FretboardView.
    static void install();

private:
    FretboardView* view() const;

    mutable QAccessible::Id cellId_ = 0;
};
