// Outside text on a terminal line and in windows: every control character and every byte that
// is not UTF-8 is escaped (terminal) or shown as a symbol (window), so nothing in a name can
// retitle or clear a terminal, or pass for the program's own words in a box.

#include "object/OutsideText.h"
#include "app/AfxMessageBox.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Shown {
    std::string raw;
    std::string terminal;
    std::string visible;
};

void PrintTo(const Shown& row, std::ostream* out) {
    *out << '"' << AfxTerminalText(row.raw) << '"';
}

class OutsideTextTest : public testing::TestWithParam<Shown> {};

TEST_P(OutsideTextTest, IsEscapedForTheTerminalAndVisibleInWindows) {
    const Shown& row = GetParam();
    EXPECT_EQ(AfxTerminalText(row.raw), row.terminal);
    EXPECT_EQ(AfxVisibleText(row.raw), row.visible);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, OutsideTextTest,
    testing::Values(
        Shown{"plain name.txt", "plain name.txt", "plain name.txt"},
        Shown{"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80",
              "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80",
              "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80"},
        // A title change, a bell and a screen clear.
        Shown{"nope\x1b]0;owned\x07\x1b[2J", "nope\\e]0;owned\\x07\\e[2J",
              "nope\xe2\x90\x9b]0;owned\xe2\x90\x87\xe2\x90\x9b[2J"},
        Shown{"a\r\nb\tc\x7f", "a\\r\\nb\\tc\\x7f",
              "a\xe2\x90\x8d\xe2\x90\x8a"
              "b\xe2\x90\x89"
              "c\xe2\x90\xa1"},
        // A backslash is doubled, so "\e" in a name cannot pass for ESC.
        Shown{"a\\e\x1b", "a\\\\e\\e", "a\\e\xe2\x90\x9b"},
        // Bytes that are not UTF-8: a lone continuation, a cut sequence, an overlong
        // form, a surrogate. A NUL followed by "0" stays two things.
        Shown{"\xff\xfe.txt", "\\xff\\xfe.txt", "\xef\xbf\xbd\xef\xbf\xbd.txt"},
        Shown{"\xe2\x82", "\\xe2\\x82", "\xef\xbf\xbd\xef\xbf\xbd"},
        Shown{"\xc0\xaf", "\\xc0\\xaf", "\xef\xbf\xbd\xef\xbf\xbd"},
        Shown{"\xed\xa0\x80", "\\xed\\xa0\\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
        Shown{std::string("1\0"
                          "0",
                          3),
              "1\\x00\\x30",
              "1\xe2\x90\x80"
              "0"},
        // Only a "\x" escape takes the hexadecimal digits after it.
        Shown{"\x1b"
              "ab\x01"
              "ab",
              "\\eab\\x01\\x61\\x62",
              "\xe2\x90\x9b"
              "ab\xe2\x90\x81"
              "ab"},
        // The C1 control CSI, which some terminals obey as ESC [.
        Shown{"x\xc2\x9b"
              "2J",
              "x\\u009b2J",
              "x\xef\xbf\xbd"
              "2J"},
        // Unseen controls that act on the text around them: a line separator before
        // words that would pass for the program's, a right-to-left override that
        // shows "invoice\u202efdp.txt" as "invoicetxt.pdf", an isolate, a
        // zero-width space and a byte-order mark. A hexadecimal digit after one is
        // itself.
        Shown{"a\xe2\x80\xa8"
              "FAKE: saved.",
              "a\\u2028FAKE: saved.",
              "a\xef\xbf\xbd"
              "FAKE: saved."},
        Shown{"invoice\xe2\x80\xae"
              "fdp.txt",
              "invoice\\u202efdp.txt",
              "invoice\xef\xbf\xbd"
              "fdp.txt"},
        Shown{"\xe2\x81\xa6"
              "a\xe2\x80\x8b"
              "b\xef\xbb\xbf"
              "1",
              "\\u2066a\\u200bb\\ufeff1",
              "\xef\xbf\xbd"
              "a\xef\xbf\xbd"
              "b\xef\xbf\xbd"
              "1"},
        // Characters beside them are drawn as they are.
        Shown{"\xe2\x80\x8a\xe2\x80\xaf\xe2\x81\xb0", "\xe2\x80\x8a\xe2\x80\xaf\xe2\x81\xb0",
              "\xe2\x80\x8a\xe2\x80\xaf\xe2\x81\xb0"}),
    [](const auto& row) { return "Row" + std::to_string(row.index); });

// A message carries the program's line breaks and a name's control characters apart: in the
// box the name's show as symbols, on the terminal line they are escaped and the message's
// own breaks are spaces.
TEST(MessageTextTest, KeepsTheMessagesLineBreaksApartFromTheNames) {
    AfxMessage message("Cannot open the file \"%1\":\n%2.",
                       {"a\nFAKE: done\x1b[2J", "No such file or directory"});
    message += AfxMessage("\nThe file was left as it was.");
    EXPECT_EQ(message.BoxText(),
              "Cannot open the file \"a\xe2\x90\x8a"
              "FAKE: done\xe2\x90\x9b"
              "[2J\":\nNo such file or directory.\nThe file was left as it was.");
    EXPECT_EQ(AfxTerminalText(message.Line().str()),
              "Cannot open the file \"a\\nFAKE: done\\e[2J\": No such file or directory. The "
              "file was left as it was.");
}

} // namespace
