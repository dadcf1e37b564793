#pragma once
// Internal: how assistive tools see the control bars (toolbar and status bar): their buttons,
// separators (as separators) and panes as they show, without what is hidden (the toolbar's
// extension button while every button fits) or only decorates (the status bar's size grip).

void InstallBarAccessible(); // may be called again; Qt keeps one
