#pragma once
// How assistive tools see the layer's own widgets: one factory that Qt asks for each object
// by its class name, before its own. The entry point installs it before any window is made.

void InstallAccessibleInterfaces(); // may be called again; it is installed once
