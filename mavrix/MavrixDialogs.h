#pragma once
// Mavrix's dialog templates, which its resource script lists, and the numbers of the Gauss
// elimination dialog and its controls.

#include "resource/DialogTemplate.h"

#include <span>

extern const std::span<const DialogTemplate> mavrixDialogs;

inline constexpr UINT IDD_GAUSS_DIALOG = 103;
inline constexpr int IDC_COMPUTE = 1000;
inline constexpr int IDC_A11 = 1001; // the boxes of A, row by row: 1001 to 1009
inline constexpr int IDC_B1 = 1010;  // the boxes of b: 1010 to 1012
inline constexpr int IDC_X1 = 1013;  // the solution labels: 1013 to 1015
