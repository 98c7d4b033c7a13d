/*
 * Describes a painted board to assistive tools as a widget with one child cell that follows the
 * keyboard cursor. install() registers the factory, Qt then calls it to build a
 * FretboardAccessible for a view, and child(0) creates the cell on first request. The cell stores
 * no position: it asks the view afresh at each query, so one cell serves wherever the cursor
 * moves.
 */
#include "ui/view/FretboardAccessible.h"

#include "ui/view/FretboardView.h"

#include <QPointer>

namespace {

// The cell under the cursor. It has no object of its own, so Qt keeps it
// by the id it is registered under.
class CursorCell : public QAccessibleInterface {
public:
    explicit CursorCell(FretboardView* view) : view_(view) {}

    bool isValid() const override { return view_; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override
    {
        return view_ && t == QAccessible::Name ? view_->cursorDescription() : QString();
    }

    QRect rect() const override
    {
        if (!view_)
            return {};
        const QRect onViewport = view_->cursorRect();
        // Only the corner is mapped, as going to screen coordinates leaves the size alone.
        return QRect(view_->viewport()->mapToGlobal(onViewport.topLeft()), onViewport.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.focused = view_ && view_->hasFocus();
        state.selectable = true;
        // The selected state is read from the wording of cursorDescription(), so a change to that
        // suffix must be made here too.
        state.selected = view_ && view_->cursorDescription().endsWith(QLatin1String(", selected"));
        return state;
    }

private:
    // Becomes null when the view is destroyed, after which isValid() is false and text() and
    // rect() answer empty values.
    QPointer<FretboardView> view_;
};

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    // The name and widget checks must come before the static_cast, which checks nothing itself.
    if (className == QLatin1String("FretboardView") && object && object->isWidgetType())
        return new FretboardAccessible(static_cast<FretboardView*>(object));
    return nullptr;
}

} // namespace

FretboardAccessible::FretboardAccessible(FretboardView* view) : QAccessibleWidget(view, QAccessible::Client) {}

FretboardAccessible::~FretboardAccessible()
{
    // Qt deletes this interface with its view; the cell goes with it.
    if (cellId_)
        QAccessible::deleteAccessibleInterface(cellId_);
}

FretboardView* FretboardAccessible::view() const
{
    return static_cast<FretboardView*>(widget());
}

QString FretboardAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name: return QStringLiteral("Fretboard");
    case QAccessible::Description: return view()->boardDescription();
    default: return QAccessibleWidget::text(t);
    }
}

QAccessibleInterface* FretboardAccessible::child(int index) const
{
    if (index != 0)
        return nullptr;
    // Registering hands the cell to Qt, which owns it and answers the same pointer for this id
    // from then on; an id of 0 means not yet created.
    if (!cellId_)
        cellId_ = QAccessible::registerAccessibleInterface(new CursorCell(view()));
    return QAccessible::accessibleInterface(cellId_);
}

int FretboardAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    return child && child == this->child(0) ? 0 : -1;
}

QAccessibleInterface* FretboardAccessible::focusChild() const
{
    return view()->hasFocus() ? child(0) : nullptr;
}

void FretboardAccessible::install()
{
    // The static's initialiser runs once, so repeated calls install the factory only once; the
    // comma turns the void call into a value.
    static const bool installed = (QAccessible::installFactory(factory), true);
    (void)installed;
}
