/*
 * Expresses a limit in the largest unit that divides it exactly and puts it into words. SizeLimit
 * and DurationLimit choose the unit and count, LimitFormat gives the wording for the unit, and
 * EnglishLimit fills in the count.
 */
#include "ReadLimit.h"

#include "CoreText.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace {

// Values above the signed maximum are held at it; a plain cast would make them negative.
std::int64_t Count(std::uint64_t value) {
    return static_cast<std::int64_t>(
        std::min<std::uint64_t>(value, std::numeric_limits<std::int64_t>::max()));
}

} // namespace

ReadLimit SizeLimit(std::uint64_t bytes) {
    using enum ReadLimit::Unit;
    // MiB is tried first, as whole MiB are whole KiB too: 67108864 gives 64 MiB, 2048 gives 2 KiB
    // and 1536 stays in bytes. Zero divides evenly by both, so it is excluded and shown as 0
    // bytes.
    if (bytes != 0 && bytes % (1u << 20) == 0)
        return {MiB, Count(bytes >> 20)};
    if (bytes != 0 && bytes % (1u << 10) == 0)
        return {KiB, Count(bytes >> 10)};
    return {Bytes, Count(bytes)};
}

ReadLimit DurationLimit(std::chrono::milliseconds duration) {
    using enum ReadLimit::Unit;
    const std::int64_t ms = duration.count();
    // 5000 gives 5 s, 1500 stays 1500 ms.
    return ms % 1000 == 0 ? ReadLimit{Seconds, ms / 1000} : ReadLimit{Milliseconds, ms};
}

const char* LimitFormat(ReadLimit::Unit unit) {
    using enum ReadLimit::Unit;
    switch (unit) {
    case None:
        break;
    case Bytes:
        return CORE_COUNTED_TEXT("CellFiles", "the first %n bytes");
    case KiB:
        return CORE_COUNTED_TEXT("CellFiles", "the first %n KiB");
    case MiB:
        return CORE_COUNTED_TEXT("CellFiles", "the first %n MiB");
    case Seconds:
        return CORE_COUNTED_TEXT("CellFiles", "%n s");
    case Milliseconds:
        return CORE_COUNTED_TEXT("CellFiles", "%n ms");
    }
    return "";
}

std::string EnglishLimit(const ReadLimit& limit) {
    std::string text = LimitFormat(limit.unit);
    // The format for None is empty and has no place for a count, so the result is empty too.
    if (const std::size_t at = text.find("%n"); at != std::string::npos)
        text.replace(at, 2, std::to_string(limit.count));
    return text;
}
