#include "window/LockKeys.h"

#include "object/AfxRes.h"
#include "window/WaylandLockKeys.h"

#include <QGuiApplication>

// Xlib's macros (None, Bool, Status, ...) clash with Qt's names: it comes last.
#include <X11/XKBlib.h>

namespace {

const char* IndicatorName(UINT indicatorId) {
    switch (indicatorId) {
    case ID_INDICATOR_CAPS:
        return "Caps Lock";
    case ID_INDICATOR_NUM:
        return "Num Lock";
    case ID_INDICATOR_SCRL:
        return "Scroll Lock";
    default:
        return nullptr;
    }
}

Display* XDisplay() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr; // null on the offscreen platform and Wayland
}

} // namespace

bool AfxIsLockKeyOn(UINT indicatorId) {
    const char* name = IndicatorName(indicatorId);
    if (!name)
        return false;
    Display* display = XDisplay();
    if (!display)
        return WaylandIndicatorOn(name);
    // Indicators are found by name: which bit each one has is the server's choice.
    const Atom atom = XInternAtom(display, name, True);
    Bool on = False;
    if (atom == 0 || !XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr))
        return false;
    return on != False;
}
