#pragma once
// Menus as data: a flat table that reads like a resource script's MENU statement. A popup's
// items follow it up to its EndPopup. Item texts keep "&" before the mnemonic letter and
// "\t" before the shortcut shown at the right.

#include "object/AfxTypes.h"

#include <span>

inline constexpr UINT MF_GRAYED = 0x0001;

enum class MenuEntryKind { Popup, Item, Separator, EndPopup };

struct MenuEntry {
    MenuEntryKind kind;
    const char* text;
    UINT id;
    UINT flags; // MF_GRAYED
};

constexpr MenuEntry Popup(const char* text) {
    return {MenuEntryKind::Popup, text, 0, 0};
}
constexpr MenuEntry MenuItem(const char* text, UINT id, UINT flags = 0) {
    return {MenuEntryKind::Item, text, id, flags};
}
constexpr MenuEntry MenuSeparator() {
    return {MenuEntryKind::Separator, "", 0, 0};
}
constexpr MenuEntry EndPopup() {
    return {MenuEntryKind::EndPopup, "", 0, 0};
}

struct MenuResource {
    UINT id;
    std::span<const MenuEntry> entries;
};

const MenuResource* AfxFindMenu(UINT id); // null when the program has no such menu
