#include "object/AfxTranslate.h"

#include "object/QtText.h"
#include "object/TextArguments.h"

CString AfxTranslate(const char* context, const char* text) {
    return FromQString(Translated(context, text));
}

std::string AfxTranslateArguments(const char* context, const char* text,
                                  std::initializer_list<std::string_view> arguments) {
    return WithArguments(Translated(context, text).toStdString(), arguments);
}

std::string AfxTranslateArguments(const char* context, const char* text,
                                  const std::vector<std::string>& arguments) {
    return WithArguments(Translated(context, text).toStdString(), arguments);
}
