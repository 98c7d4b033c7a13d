// Every control of the dialogs has a name a screen reader can say: its
// label's text through a buddy, or a name of its own.
#include "CustomiseFixture.h"

#include "customise/CustomColor.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>

namespace {

// A control the user works, not a part of another one that Qt makes.
bool isControl(QWidget* widget)
{
    // The walk starts at the parent, so a combo box or spin box does not exclude itself, while the
    // line edit inside it is left out.
    for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (qobject_cast<QComboBox*>(up) || qobject_cast<QAbstractSpinBox*>(up) || qobject_cast<QColorDialog*>(up) ||
            qobject_cast<QAbstractItemView*>(up))
            return false;
    }
    // QScrollBar is a QAbstractSlider, so it has to be turned away before the test for sliders
    // below would accept it.
    if (qobject_cast<QScrollBar*>(widget))
        return false;
    return qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget) ||
           qobject_cast<QAbstractSpinBox*>(widget) || qobject_cast<QAbstractItemView*>(widget) ||
           qobject_cast<QAbstractSlider*>(widget);
}

// Gives one entry for each control without a name, as class, object name and parent class, so a
// failure says where to look. An empty list means that all of them are named.
QStringList unnamedControls(QWidget& dialog)
{
    QStringList unnamed;
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        if (!isControl(widget))
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        // A widget without an accessible interface counts as unnamed, and so does a name made only
        // of spaces.
        const QString name = accessible ? accessible->text(QAccessible::Name) : QString();
        if (name.trimmed().isEmpty())
            unnamed << QString("%1 %2 in %3")
                           .arg(widget->metaObject()->className(), widget->objectName(),
                                widget->parentWidget()->metaObject()->className());
    }
    return unnamed;
}

} // namespace

class AccessibleNamesTest : public QObject {
    Q_OBJECT
private slots:
    void everyCustomisePageControlIsNamed_data()
    {
        // The kind travels as an int and the test casts it back to CustomiseKind.
        QTest::addColumn<int>("kind");
        QTest::newRow("Instruments") << int(CustomiseKind::Instruments);
        QTest::newRow("Scales") << int(CustomiseKind::Scales);
        QTest::newRow("Chords") << int(CustomiseKind::Chords);
        QTest::newRow("Preferences") << int(CustomiseKind::Preferences);
    }

    void everyCustomisePageControlIsNamed()
    {
        QFETCH(int, kind);
        CustomiseFixture f;
        f.open(CustomiseKind(kind));
        const QStringList unnamed = unnamedControls(f.dialog);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join("; ")));
    }

    void everyColourControlIsNamed()
    {
        // The colour dialog is not a page of the customise dialog, so the rows above do not reach
        // it. What lies inside a QColorDialog is skipped by isControl().
        CustomiseFixture f;
        CustomColor dialog(f.app.colours, f.host);
        dialog.prepare();
        const QStringList unnamed = unnamedControls(dialog);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join("; ")));
    }
};

KORAMUND_CUSTOMISE_TEST_MAIN(AccessibleNamesTest)
#include "accessible_names_test.moc"
