// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QVariant>

// A setting of the layout's own ("Align", "Color", "OnChange", ...), or an
// invalid value when the layout gives none. They are dynamic properties, so
// only those are searched: QObject::property would first go through every
// property each class declares, for each of the window's many widgets,
// most of which have no setting at all.
inline QVariant LayoutSetting(const QObject* object, const char* name) {
    return object->dynamicPropertyNames().contains(name) ? object->property(name) : QVariant();
}
