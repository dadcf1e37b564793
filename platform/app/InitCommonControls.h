#pragma once
// Start-up of the system's common controls. Qt's controls need none; programs call it in
// their usual place in start-up all the same.

inline void InitCommonControls() {}
