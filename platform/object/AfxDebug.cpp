#include "object/AfxDebug.h"

#include <cstdarg>
#include <cstdio>

void AfxTrace(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(stderr, format, arguments);
    va_end(arguments);
}
