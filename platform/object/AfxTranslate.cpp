#include "object/AfxTranslate.h"

#include "object/QtText.h"
#include "object/TextArguments.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>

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

std::string AfxTranslateArguments(const char* context, const char* text, std::int64_t count,
                                  const std::vector<std::string>& arguments) {
    // Qt takes the count as an int; the counts worded are far below its limit.
    const int n = static_cast<int>(std::clamp<std::int64_t>(count, 0, INT_MAX));
    return WithArguments(QCoreApplication::translate(context, text, nullptr, n).toStdString(),
                         arguments);
}
