/*
 * Copies the first two argument vector entries into program and runs the setter of the table word
 * that equals one of them, so the settings change while the words are scanned.
 */
#include "app/command_words.h"

#include "base/ascii.h"
#include "base/settings.h"
#include "winlib/screen_setup.h"

#include <cstdio>

uint8_t norun = 0;
char program[2][20];
uint8_t optioncount = 0;

namespace {

void set_lcd() { lcdscreen = 1; }
void set_info() { norun = 1; }
void set_mono() { monoscreen = 1; }
void set_fifty() { fiftylines = 1; }
void set_twentyfive() { fiftylines = 0; }

struct command_word {
    const char* word;
    void (*apply)();
};

const command_word words[] = {
    {"LCD", set_lcd}, {"INFO", set_info}, {"MONO", set_mono}, {"50", set_fifty}, {"25", set_twentyfive},
};

}  // namespace

void read_command_words(int argc, char** argv)
{
    const int examined = argc < 2 ? argc : 2;
    // The global is the loop counter itself and ends as the number of entries examined: 1 without
    // a word, 2 with one or more.
    for (optioncount = 0; optioncount < examined; optioncount++) {
        char* slot = program[optioncount];
        std::snprintf(slot, sizeof program[0], "%s", argv[optioncount] ? argv[optioncount] : "");
        for (const auto& w : words)
            if (ascii_caseeq(slot, w.word))
                w.apply();
    }
}
