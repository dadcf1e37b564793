#pragma once
// Accelerator tables as data, virtual-key entries as in a resource script's ACCELERATORS
// statement: a key with its modifiers, and the command it sends.

#include "object/AfxTypes.h"

#include <span>

// Modifiers.
inline constexpr BYTE FVIRTKEY = 0x01;
inline constexpr BYTE FSHIFT = 0x04;
inline constexpr BYTE FCONTROL = 0x08;
inline constexpr BYTE FALT = 0x10;

// Virtual keys that are not a letter or digit (those are their upper-case character).
inline constexpr UINT VK_BACK = 0x08;
inline constexpr UINT VK_INSERT = 0x2D;
inline constexpr UINT VK_DELETE = 0x2E;
inline constexpr UINT VK_F1 = 0x70; // VK_F1 + n - 1 is Fn
inline constexpr UINT VK_F6 = VK_F1 + 5;

struct AcceleratorEntry {
    UINT key;
    BYTE modifiers; // FVIRTKEY with FSHIFT, FCONTROL, FALT
    UINT command;
};

struct AcceleratorResource {
    UINT id;
    std::span<const AcceleratorEntry> entries;
};

const AcceleratorResource* AfxFindAccelerators(UINT id); // null when there is no such table
