#include "AfxDebug.h"

#include <cstdarg>
#include <cstdio>
#include <iostream>

CDumpContext& afxDump() {
    static CDumpContext context(std::cerr);
    return context;
}

void AfxTrace(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(stderr, format, arguments);
    va_end(arguments);
}
