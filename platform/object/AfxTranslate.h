#pragma once
// The user's language for the layer's and the programs' texts.

#include "object/CString.h"

// The translation of text under context from the installed translations, or text itself when
// there is none (always in an English or C locale); empty for null.
CString AfxTranslate(const char* context, const char* text);
