// The resource script of a program that has none, for the tests that link the layer alone: the
// layer reads the program's script, and a build that compiles files together links that reader
// with whatever the test uses beside it.

#include "resource/Resources.h"

const ResourceScript afxResourceScript{};
