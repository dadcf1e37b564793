#include "object/AfxTranslate.h"

#include "object/QtText.h"

CString AfxTranslate(const char* context, const char* text) {
    return FromQString(Translated(context, text));
}

namespace {

template <typename Arguments>
std::string WithArguments(const char* context, const char* text, const Arguments& arguments) {
    const std::string format = Translated(context, text).toStdString();
    std::string result;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const std::size_t number = i + 1 < format.size() ? format[i + 1] - '0' : 0;
        if (format[i] == '%' && number >= 1 && number <= arguments.size()) {
            result += *(arguments.begin() + (number - 1));
            ++i;
        } else {
            result += format[i];
        }
    }
    return result;
}

} // namespace

std::string AfxTranslateArguments(const char* context, const char* text,
                                  std::initializer_list<std::string_view> arguments) {
    return WithArguments(context, text, arguments);
}

std::string AfxTranslateArguments(const char* context, const char* text,
                                  const std::vector<std::string>& arguments) {
    return WithArguments(context, text, arguments);
}
