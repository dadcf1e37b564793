#pragma once
// Internal: the folder of the user's settings by the XDG base directory rules: $XDG_CONFIG_HOME
// when it is an absolute path (a relative one is to be ignored), else .config in the home
// folder, which is $HOME when absolute and otherwise the password database's. Qt would take a
// relative $XDG_CONFIG_HOME from the current folder, and without $HOME the root of the file
// system.

#include <QString>

// Empty when no home folder is known at all.
QString UserConfigHome();
