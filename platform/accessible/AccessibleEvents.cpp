/*
 * Raises events for assistive tools and lets go of registered interfaces by id; a null interface
 * or an id of 0 is skipped.
 */
#include "accessible/AccessibleEvents.h"

void TellTools(QAccessibleInterface* interface, QAccessible::Event kind) {
    if (!QAccessible::isActive() || !interface)
        return;
    QAccessibleEvent event(interface, kind);
    QAccessible::updateAccessibility(&event);
}

void DeleteInterfaces(std::vector<QAccessible::Id>& ids) {
    for (QAccessible::Id id : ids) {
        if (id)
            QAccessible::deleteAccessibleInterface(id);
    }
    ids.clear();
}
