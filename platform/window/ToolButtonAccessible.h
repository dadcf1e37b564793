#pragma once
// Internal: how assistive tools see a toolbar's buttons. A button is named by its command's
// text, as Qt names it, and reports its command's shortcut as the key that presses it; Qt
// would report the button's own shortcut, which stays empty because the command's action
// already holds the key.

void InstallToolButtonAccessible(); // may be called again; Qt keeps one
