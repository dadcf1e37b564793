#include "accessible/AccessibleFactory.h"

#include "accessible/BarAccessible.h"
#include "accessible/ContentAccessible.h"
#include "accessible/DialogAccessible.h"
#include "accessible/MenuAccessible.h"
#include "accessible/ToolButtonAccessible.h"
#include "accessible/ValueLabelAccessible.h"

namespace {

// The interfaces by the class name Qt asks with: the object's own class, or for Qt's classes
// the name it asks under. A maker returns null for an object of that class that is not ours.
struct InterfaceMaker {
    const char* className;
    QAccessibleInterface* (*make)(QObject* object);
};

constexpr InterfaceMaker kMakers[] = {
    {"ClientWidget", ContentAccessible::Make},
    {"DialogWidget", DialogAccessible::Make},
    {"ValueLabel", ValueLabelAccessible::Make},
    {"QMenu", MenuAccessible::Make},
    {"QToolButton", ToolButtonAccessible::Make},
    {"QToolBar", BarAccessible::Make},
    {"QStatusBar", BarAccessible::Make},
    {"QToolBarSeparator", BarAccessible::MakeSeparator},
};

QAccessibleInterface* MakeAccessible(const QString& className, QObject* object) {
    if (!object)
        return nullptr;
    for (const InterfaceMaker& maker : kMakers) {
        if (className == QLatin1String(maker.className))
            return maker.make(object);
    }
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(MakeAccessible);
        return true;
    }();
    (void)installed;
}
