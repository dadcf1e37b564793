#pragma once
// The numbers of Mavrix's own resources and commands; the standard ones are in AfxRes.h.

#include "object/AfxTypes.h"

inline constexpr UINT IDD_ABOUTBOX = 100;
inline constexpr UINT IDR_MAINFRAME = 128;     // menu, accelerators, toolbar, icon, document string
inline constexpr UINT IDR_MAVRIXTYPE = 129;    // the document icon
inline constexpr UINT ID_OURWORK_MAVRIX = 130; // "Our Work", "Mavrix": the Gauss dialog
