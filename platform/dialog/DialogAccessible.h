#pragma once
// Internal: how assistive tools see a dialog's window. Its children are its controls in
// template order, which is the tab order; Qt would list them in stacking order, which
// DialogWidget runs the other way so that earlier controls lie on top.

void InstallDialogAccessible(); // may be called again; Qt keeps one
