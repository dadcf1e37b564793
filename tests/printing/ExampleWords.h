#pragma once
// The matrix example as pdftotext reads it back from a printed page: how many words it has (its
// texts, split at their spaces), and the check that every one of them lies inside the page.

#include "PdfText.h"

#include "DemonstrationTexts.h"

#include <gtest/gtest.h>

#include <QString>

#include <cstddef>

inline std::size_t ExampleWordCount() {
    std::size_t words = 0;
    for (const TextItem& item : BuildDemonstrationTexts())
        words += static_cast<std::size_t>(QString::fromStdString(item.text).count(' ')) + 1;
    return words;
}

inline void ExpectTheWholeExampleOnThePage(const PdfText& pdf) {
    ASSERT_TRUE(pdf.read);
    ASSERT_EQ(pdf.words.size(), ExampleWordCount());
    for (const PdfWord& word : pdf.words) {
        SCOPED_TRACE(word.text.toStdString());
        EXPECT_GE(word.x, 0);
        EXPECT_GE(word.y, 0);
        EXPECT_LE(word.right, pdf.pageWidth);
        EXPECT_LE(word.bottom, pdf.pageHeight);
    }
}
