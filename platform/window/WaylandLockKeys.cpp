#include "window/WaylandLockKeys.h"

#include "window/FrameCommands.h"

#include <QGuiApplication>
// Qt 6.5 made the connection public, where Qt is built with Wayland.
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0) && defined(QT_FEATURE_wayland) &&                      \
    QT_FEATURE_wayland == 1
#define HAVE_QT_WAYLAND_APPLICATION
#else
#include <qpa/qplatformnativeinterface.h>
#endif

#include <wayland-client-protocol.h>
#include <xkbcommon/xkbcommon.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

namespace {

// Qt's connection to the compositor, when Qt runs on Wayland.
wl_display* QtWaylandDisplay() {
    if (!qGuiApp || !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return nullptr;
#ifdef HAVE_QT_WAYLAND_APPLICATION
    auto* wayland = qGuiApp->nativeInterface<QNativeInterface::QWaylandApplication>();
    return wayland ? wayland->display() : nullptr;
#else
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    return native ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"))
                  : nullptr;
#endif
}

constexpr std::array<const char*, 3> kIndicators = {XKB_LED_NAME_CAPS, XKB_LED_NAME_NUM,
                                                    XKB_LED_NAME_SCROLL};

class LockReader {
public:
    static LockReader& Instance() {
        static LockReader reader;
        return reader;
    }

    bool IsOn(const char* name) {
        if (!m_registry) {
            if (wl_display* display = QtWaylandDisplay()) {
                m_registry = wl_display_get_registry(display);
                wl_registry_add_listener(m_registry, &kRegistryListener, this);
            }
        }
        return m_state && xkb_state_led_name_is_active(m_state.get(), name) > 0;
    }

private:
    struct ContextFree {
        void operator()(xkb_context* context) const { xkb_context_unref(context); }
    };
    struct KeymapFree {
        void operator()(xkb_keymap* keymap) const { xkb_keymap_unref(keymap); }
    };
    struct StateFree {
        void operator()(xkb_state* state) const { xkb_state_unref(state); }
    };

    // A seat of our own, the first the compositor announces (Qt's default seat too), so that
    // its keyboard comes and goes with the capability: asking a seat without a keyboard for one
    // is a protocol error.
    void TakeGlobal(uint32_t name, const char* interface, uint32_t version) {
        if (m_seat || std::string_view(interface) != wl_seat_interface.name)
            return;
        m_seat = static_cast<wl_seat*>(
            wl_registry_bind(m_registry, name, &wl_seat_interface, std::min(version, 5u)));
        wl_seat_add_listener(m_seat, &kSeatListener, this);
    }

    void TakeCapabilities(uint32_t capabilities) {
        const bool keyboard = (capabilities & WL_SEAT_CAPABILITY_KEYBOARD) != 0;
        if (keyboard && !m_keyboard) {
            m_keyboard = wl_seat_get_keyboard(m_seat);
            wl_keyboard_add_listener(m_keyboard, &kKeyboardListener, this);
        } else if (!keyboard && m_keyboard) {
            ReleaseKeyboard();
            FrameCommands::ScheduleAllUpdates();
        }
    }

    void ReleaseKeyboard() {
        if (wl_keyboard_get_version(m_keyboard) >= WL_KEYBOARD_RELEASE_SINCE_VERSION)
            wl_keyboard_release(m_keyboard);
        else
            wl_keyboard_destroy(m_keyboard);
        m_keyboard = nullptr;
        m_state.reset();
        m_keymap.reset();
    }

    void TakeKeymap(uint32_t format, int fd, uint32_t size) {
        m_state.reset();
        m_keymap.reset();
        if (format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1) {
            void* text = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
            if (text != MAP_FAILED) {
                if (!m_context)
                    m_context.reset(xkb_context_new(XKB_CONTEXT_NO_FLAGS));
                m_keymap.reset(xkb_keymap_new_from_string(
                    m_context.get(), static_cast<const char*>(text), XKB_KEYMAP_FORMAT_TEXT_V1,
                    XKB_KEYMAP_COMPILE_NO_FLAGS));
                munmap(text, size);
            }
        }
        close(fd);
        if (m_keymap)
            m_state.reset(xkb_state_new(m_keymap.get()));
    }

    void TakeModifiers(uint32_t depressed, uint32_t latched, uint32_t locked, uint32_t group) {
        if (!m_state)
            return;
        const unsigned before = Lit();
        xkb_state_update_mask(m_state.get(), depressed, latched, locked, 0, 0, group);
        if (Lit() != before)
            FrameCommands::ScheduleAllUpdates();
    }

    unsigned Lit() const {
        unsigned lit = 0;
        for (std::size_t i = 0; i < kIndicators.size(); ++i) {
            if (xkb_state_led_name_is_active(m_state.get(), kIndicators[i]) > 0)
                lit |= 1u << i;
        }
        return lit;
    }

    static LockReader& Of(void* data) { return *static_cast<LockReader*>(data); }

    // Defined after the class: their callbacks need it complete.
    static const wl_registry_listener kRegistryListener;
    static const wl_seat_listener kSeatListener;
    static const wl_keyboard_listener kKeyboardListener;

    wl_registry* m_registry = nullptr;
    wl_seat* m_seat = nullptr;
    wl_keyboard* m_keyboard = nullptr;
    std::unique_ptr<xkb_context, ContextFree> m_context;
    std::unique_ptr<xkb_keymap, KeymapFree> m_keymap;
    std::unique_ptr<xkb_state, StateFree> m_state;
};

const wl_registry_listener LockReader::kRegistryListener = {
    .global = [](void* data, wl_registry*, uint32_t name, const char* interface,
                 uint32_t version) { Of(data).TakeGlobal(name, interface, version); },
    .global_remove = [](void*, wl_registry*, uint32_t) {},
};
const wl_seat_listener LockReader::kSeatListener = {
    .capabilities = [](void* data, wl_seat*,
                       uint32_t capabilities) { Of(data).TakeCapabilities(capabilities); },
    .name = [](void*, wl_seat*, const char*) {},
};
const wl_keyboard_listener LockReader::kKeyboardListener = {
    .keymap = [](void* data, wl_keyboard*, uint32_t format, int32_t fd,
                 uint32_t size) { Of(data).TakeKeymap(format, fd, size); },
    .enter = [](void*, wl_keyboard*, uint32_t, wl_surface*, wl_array*) {},
    .leave = [](void*, wl_keyboard*, uint32_t, wl_surface*) {},
    .key = [](void*, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t) {},
    .modifiers = [](void* data, wl_keyboard*, uint32_t, uint32_t depressed, uint32_t latched,
                    uint32_t locked,
                    uint32_t group) { Of(data).TakeModifiers(depressed, latched, locked, group); },
    .repeat_info = [](void*, wl_keyboard*, int32_t, int32_t) {},
};

} // namespace

bool WaylandIndicatorOn(const char* name) {
    return LockReader::Instance().IsOn(name);
}
