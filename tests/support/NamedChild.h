#pragma once

#include <QObject>
#include <QtGlobal>

// The child of that type and object name, as a user finds a control by its
// place; a test on a window without it stops at once.
template <class Child>
Child& namedChild(const QObject& parent, const char* name)
{
    Child* found = parent.findChild<Child*>(name);
    if (!found)
        qFatal("%s has no %s named %s", parent.metaObject()->className(), Child::staticMetaObject.className(), name);
    return *found;
}
