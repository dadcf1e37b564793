#pragma once
// Internal: what the accessible interfaces tell tools, and how they let go of interfaces they
// made and registered themselves.

#include <QAccessible>

#include <vector>

// Tells listening tools of KIND on INTERFACE; nothing while none listens.
void TellTools(QAccessibleInterface* interface, QAccessible::Event kind);

// Unregisters and deletes the interfaces; an id of 0 is one never made.
void DeleteInterfaces(std::vector<QAccessible::Id>& ids);

// The interface registered under ID, made by MAKE and registered first if ID is still 0.
template <typename Make> QAccessibleInterface* MadeOnce(QAccessible::Id& id, Make make) {
    if (!id)
        id = QAccessible::registerAccessibleInterface(make());
    return QAccessible::accessibleInterface(id);
}
