#include "object/TextArguments.h"

namespace {

template <typename Arguments>
std::string Substituted(std::string_view text, const Arguments& arguments) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool numbered =
            text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9';
        const std::size_t index = numbered ? static_cast<std::size_t>(text[i + 1] - '1') : 0;
        if (numbered && index < arguments.size()) {
            result += *(arguments.begin() + static_cast<std::ptrdiff_t>(index));
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

} // namespace

std::string WithArguments(std::string_view text,
                          std::initializer_list<std::string_view> arguments) {
    return Substituted(text, arguments);
}

std::string WithArguments(std::string_view text, const std::vector<std::string>& arguments) {
    return Substituted(text, arguments);
}
