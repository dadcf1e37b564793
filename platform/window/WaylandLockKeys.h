#pragma once
// The lock keys on Wayland. The compositor tells the focused client which modifiers are locked
// (wl_keyboard.modifiers) in terms of the keymap it sent (wl_keyboard.keymap); libxkbcommon says
// which of that keymap's indicators ("Caps Lock", "Num Lock", "Scroll Lock") they light. The
// events are read on a seat and keyboard of our own on Qt's connection, so Qt's own keyboard
// handling is left alone. A change of state starts the frames' update pass.

// Whether the keymap's indicator so named is on; false off Wayland or while the seat has no
// keyboard.
bool WaylandIndicatorOn(const char* name);
