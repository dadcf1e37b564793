// A virtual keyboard for tests: plugs a keyboard with the standard US keymap into the
// compositor's seat, then for each line read from standard in ("Caps_Lock Num_Lock", or an
// empty line for none) sets exactly those locks, as if each key had been pressed once, and
// prints "ok". It stays plugged in until standard in ends. Tools such as wtype send key presses
// only, which the compositor passes on without working out the locks they make.
//
// The virtual keyboard protocol (zwp_virtual_keyboard_v1) is not among Debian's protocol files,
// so its two interfaces are declared here by hand.

#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

namespace {

extern const wl_interface kVirtualKeyboardInterface;
const wl_interface* kCreateKeyboardTypes[] = {&wl_seat_interface, &kVirtualKeyboardInterface};
const wl_interface* kNoTypes[] = {nullptr, nullptr, nullptr, nullptr};

const wl_message kManagerRequests[] = {{"create_virtual_keyboard", "on", kCreateKeyboardTypes}};
const wl_interface kManagerInterface = {
    "zwp_virtual_keyboard_manager_v1", 1, 1, kManagerRequests, 0, nullptr};

const wl_message kKeyboardRequests[] = {{"keymap", "uhu", kNoTypes},
                                        {"key", "uuu", kNoTypes},
                                        {"modifiers", "uuuu", kNoTypes},
                                        {"destroy", "", kNoTypes}};
const wl_interface kVirtualKeyboardInterface = {"zwp_virtual_keyboard_v1", 1, 4,
                                                kKeyboardRequests,         0, nullptr};

struct Globals {
    wl_registry* registry = nullptr;
    wl_seat* seat = nullptr;
    wl_proxy* manager = nullptr;
};

void TakeGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    auto& globals = *static_cast<Globals*>(data);
    if (!globals.seat && std::strcmp(interface, wl_seat_interface.name) == 0)
        globals.seat =
            static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    if (!globals.manager && std::strcmp(interface, kManagerInterface.name) == 0)
        globals.manager =
            static_cast<wl_proxy*>(wl_registry_bind(registry, name, &kManagerInterface, 1));
}

const wl_registry_listener kRegistryListener = {TakeGlobal, [](void*, wl_registry*, uint32_t) {}};

// The keymap as a file the compositor can map.
int KeymapFile(const std::string& text) {
    const int fd = memfd_create("keymap", MFD_CLOEXEC);
    if (fd < 0 || write(fd, text.c_str(), text.size() + 1) != static_cast<ssize_t>(text.size() + 1))
        return -1;
    return fd;
}

// The modifier whose lock lights the Scroll Lock indicator: a real one in older keymaps (Mod3,
// given below), a modifier of its own in xkeyboard-config 2.45 and later, where the key itself
// locks nothing.
uint32_t ScrollLockModifier(xkb_keymap* keymap) {
    xkb_state* state = xkb_state_new(keymap);
    uint32_t found = 0;
    for (xkb_mod_index_t index = 0; index < xkb_keymap_num_mods(keymap) && index < 32; ++index) {
        xkb_state_update_mask(state, 0, 0, 1u << index, 0, 0, 0);
        if (xkb_state_led_name_is_active(state, XKB_LED_NAME_SCROLL) > 0) {
            found = 1u << index;
            break;
        }
    }
    xkb_state_unref(state);
    return found;
}

// The locked modifiers after pressing and releasing each named key once.
uint32_t LockedAfter(xkb_keymap* keymap, const std::string& keys) {
    xkb_state* state = xkb_state_new(keymap);
    std::istringstream names(keys);
    std::string name;
    uint32_t scrollLock = 0;
    while (names >> name) {
        if (name == "Scroll_Lock") {
            scrollLock = ScrollLockModifier(keymap);
            continue;
        }
        const xkb_keysym_t sym = xkb_keysym_from_name(name.c_str(), XKB_KEYSYM_NO_FLAGS);
        for (xkb_keycode_t code = xkb_keymap_min_keycode(keymap);
             code <= xkb_keymap_max_keycode(keymap); ++code) {
            if (xkb_state_key_get_one_sym(state, code) == sym) {
                xkb_state_update_key(state, code, XKB_KEY_DOWN);
                xkb_state_update_key(state, code, XKB_KEY_UP);
                break;
            }
        }
    }
    const uint32_t locked = xkb_state_serialize_mods(state, XKB_STATE_MODS_LOCKED) | scrollLock;
    xkb_state_unref(state);
    return locked;
}

} // namespace

int main() {
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "lock_keyboard: no Wayland display\n");
        return 1;
    }
    Globals globals;
    globals.registry = wl_display_get_registry(display);
    wl_registry_add_listener(globals.registry, &kRegistryListener, &globals);
    wl_display_roundtrip(display);
    if (!globals.seat || !globals.manager) {
        std::fprintf(stderr, "lock_keyboard: the compositor offers no virtual keyboards\n");
        return 1;
    }
    auto* keyboard = static_cast<wl_proxy*>(wl_proxy_marshal_constructor(
        globals.manager, 0, &kVirtualKeyboardInterface, globals.seat, nullptr));

    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    const xkb_rule_names us = {"evdev", "pc105", "us", "", ""};
    xkb_keymap* standard = xkb_keymap_new_from_names(context, &us, XKB_KEYMAP_COMPILE_NO_FLAGS);
    char* standardText = xkb_keymap_get_as_string(standard, XKB_KEYMAP_FORMAT_TEXT_V1);
    // Older standard keymaps give the Scroll Lock indicator's modifier no real modifier, so that
    // it never lights; here it gets Mod3, as some desktops' keymaps do.
    std::string text = standardText;
    std::free(standardText);
    xkb_keymap_unref(standard);
    const std::string numLock = "modifier_map Mod2 { <NMLK> };";
    if (const auto at = text.find(numLock); at != std::string::npos)
        text.insert(at + numLock.size(), "\n\tmodifier_map Mod3 { <SCLK> };");
    xkb_keymap* keymap = xkb_keymap_new_from_string(
        context, text.c_str(), XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS);
    const int fd = KeymapFile(text);
    wl_proxy_marshal(keyboard, 0, XKB_KEYMAP_FORMAT_TEXT_V1, fd,
                     static_cast<uint32_t>(text.size() + 1));
    close(fd);
    wl_display_roundtrip(display);

    std::string line;
    while (std::getline(std::cin, line)) {
        wl_proxy_marshal(keyboard, 2, 0u, 0u, LockedAfter(keymap, line), 0u);
        wl_display_roundtrip(display);
        std::printf("ok\n");
        std::fflush(stdout);
    }
    wl_proxy_marshal(keyboard, 3);
    wl_proxy_destroy(keyboard);
    wl_display_roundtrip(display);
    xkb_keymap_unref(keymap);
    xkb_context_unref(context);
    wl_display_disconnect(display);
    return 0;
}
