#pragma once
// Whether Caps Lock, Num Lock or Scroll Lock is on, from the X server's keyboard indicators on
// X11 and from the compositor's keyboard state on Wayland. Qt has no call for it. Elsewhere (the
// offscreen platform) every lock reads as off.

#include "object/AfxTypes.h"

// indicatorId is ID_INDICATOR_CAPS, ID_INDICATOR_NUM or ID_INDICATOR_SCRL.
bool AfxIsLockKeyOn(UINT indicatorId);
