#include "object/AfxTranslate.h"

#include "object/QtText.h"

CString AfxTranslate(const char* context, const char* text) {
    return FromQString(Translated(context, text));
}
