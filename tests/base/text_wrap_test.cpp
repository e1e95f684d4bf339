/*
 * Checks wrap_words against a table of texts, widths and the exact lines expected.
 */
#include "base/text_wrap.h"

#include <gtest/gtest.h>

TEST(TextWrap, BreaksAtTheLastBlankThatFitsAndCutsAWordLongerThanALine)
{
    // Blanks at a break are dropped, those inside a line stay: at width 9 "lead  and" keeps its
    // two. Width 0 still gives one character a line.
    struct {
        const char* text;
        size_t width;
        std::vector<std::string> lines;
    } cases[] = {
        {"", 10, {}},
        {"   ", 10, {}},
        {"short", 10, {"short"}},
        {"ab cd ef", 5, {"ab cd", "ef"}},        // the blank just after the width
        {"abc defg hi", 6, {"abc", "defg", "hi"}},
        {"  lead  and   trail", 9, {"lead  and", "trail"}},
        {"/dev/serial/by-id/x y", 8, {"/dev/ser", "ial/by-i", "d/x y"}},
        {"abc", 0, {"a", "b", "c"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wrap_words(c.text, c.width), c.lines) << '"' << c.text << "\" in " << c.width;
}
