
/*
 * Runs read_command_words over small argument lists and compares the globals it sets: the option
 * flags, the word count and the stored words. The flags are cleared before each list, because a
 * known word turns one on and an unknown one leaves them alone.
 */
#include "app/command_words.h"
#include "base/settings.h"
#include "winlib/screen_setup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct words_case {
    std::vector<std::string> argv;
    int lcd, norun_, mono, fifty;
};

TEST(CommandWords, FirstWordOnlyAnyCase)
{
    const words_case cases[] = {
        {{"rir10"}, 0, 0, 0, 0},
        {{"rir10", "mono"}, 0, 0, 1, 0},
        {{"rir10", "MONO", "50"}, 0, 0, 1, 0},   // the second word is ignored
        {{"rir10", "50"}, 0, 0, 0, 1},
        {{"rir10", "25"}, 0, 0, 0, 0},
        {{"rir10", "Lcd"}, 1, 0, 0, 0},
        {{"rir10", "info"}, 0, 1, 0, 0},
        {{"rir10", "MONOCHROME"}, 0, 0, 0, 0},
        {{"rir10", "unknown"}, 0, 0, 0, 0},
        {{"50"}, 0, 0, 0, 1},                    // entry 0 is examined as well
    };
    for (const auto& c : cases) {
        lcdscreen = monoscreen = 0;
        norun = 0;
        fiftylines = 0;
        std::vector<char*> argv;
        for (const auto& w : c.argv)
            argv.push_back(const_cast<char*>(w.c_str()));
        argv.push_back(nullptr);
        read_command_words(static_cast<int>(c.argv.size()), argv.data());
        const std::string what = c.argv.size() > 1 ? c.argv[1] : c.argv[0];
        EXPECT_EQ(lcdscreen, c.lcd) << what;
        EXPECT_EQ(norun, c.norun_) << what;
        EXPECT_EQ(monoscreen, c.mono) << what;
        EXPECT_EQ(fiftylines, c.fifty) << what;
        // The count stops at 2 however many words follow: three words give 2, the lone "50" gives
        // 1.
        EXPECT_EQ(optioncount, c.argv.size() < 2 ? c.argv.size() : 2u) << what;
        EXPECT_EQ(std::string(program[0]), c.argv[0].substr(0, 19));
    }
    // Set beforehand to show that an unknown word does not clear it. Of the 40 letters 19 are
    // kept.
    fiftylines = 1;
    std::string longword(40, 'x');
    char* argv[] = {const_cast<char*>("rir10"), longword.data(), nullptr};
    read_command_words(2, argv);
    EXPECT_EQ(std::string(program[1]), std::string(19, 'x'));
    EXPECT_EQ(fiftylines, 1);
}

}  // namespace
