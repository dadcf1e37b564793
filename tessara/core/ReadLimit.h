#pragma once

#include <chrono>
#include <cstdint>
#include <string>

// A limit that reading a cell file reached, in the unit that says it exactly.
struct ReadLimit {
    enum class Unit { None, Bytes, KiB, MiB, Seconds, Milliseconds };

    Unit unit = Unit::None;
    std::int64_t count = 0;

    friend bool operator==(const ReadLimit&, const ReadLimit&) = default;
};

// The byte limit in MiB or KiB where it is a whole number of them, else in bytes.
ReadLimit SizeLimit(std::uint64_t bytes);
// The time limit in seconds where it is a whole number of them, else in milliseconds.
ReadLimit DurationLimit(std::chrono::milliseconds duration);

// The English wording of a limit, a format whose "%n" is its count: "the first %n MiB" (the
// part of the file read), "%n s". A translation words the number and its unit together, since
// its language may put a word between them ("les 64 premiers Mio").
const char* LimitFormat(ReadLimit::Unit unit);

// The limit in English: "the first 64 MiB", "5 s".
std::string EnglishLimit(const ReadLimit& limit);
