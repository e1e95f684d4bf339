/*
 * Sends a batch_clone_ui a short run of dialogs and progress calls with a temporary file as its
 * output, then compares the whole file at the end.
 */
#include "clone/batch_clone_ui.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

// The flush and rewind let the one stream change from writing to reading, as C requires.
std::string contents(std::FILE* f)
{
    std::fflush(f);
    std::rewind(f);
    std::string s;
    char b[256];
    size_t n;
    while ((n = std::fread(b, 1, sizeof b, f)) > 0)
        s.append(b, n);
    return s;
}

}  // namespace

TEST(BatchCloneUi, PlainLinesQuestionsAnsweredYes)
{
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    batch_clone_ui ui(f);
    const clone_text_line ask[] = {{2, 1, "This will READ the contents", false}};
    // Both dialogs return 'Y' without any input, and neither leaves a word in the output compared
    // below.
    EXPECT_EQ(ui.dialog({8, ask, 1, clone_prompt::io_prompt, "Do you want to do this? (Y/N)", false}), 'Y');
    EXPECT_EQ(ui.dialog({4, ask, 1, clone_prompt::key, "", false}), 'Y');
    ui.progress({"Reading Bank A0:00  (0000)", 1, 10, true});
    // Not a section start, so its text is missing from the output.
    ui.progress({"Reading Bank A0:01  (0001)", 2, 10, false});
    ui.progress({"Reading Banner\x01\x1b", 3, 10, true});
    const clone_text_line msg[] = {{2, 1, "DJ-X10 not found.", true}, {2, 2, "  Is it on?", true}};
    ui.dialog({0, msg, 2, clone_prompt::io_prompt, "Press any key to continue", true});
    ui.transfer_done(true);
    // Not a terminal: one line per section, the messages on a line of their
    // own, no control bytes.
    EXPECT_EQ(contents(f), "Reading Bank A0:00  (0000)\nReading Banner??\nrir10: DJ-X10 not found. Is it on?\n");
    std::fclose(f);
}
