#pragma once
// How many words pdftotext finds on a printed page of the matrix example: its texts, split at
// their spaces.

#include "DemonstrationTexts.h"

#include <QString>

#include <cstddef>

inline std::size_t ExampleWordCount() {
    std::size_t words = 0;
    for (const TextItem& item : BuildDemonstrationTexts())
        words += static_cast<std::size_t>(QString::fromStdString(item.text).count(' ')) + 1;
    return words;
}
