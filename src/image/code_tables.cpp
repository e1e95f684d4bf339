/*
 * Turns the receiver's small codes into fixed-width texts, and step codes into Hz. The *_text
 * functions hand a table and its question-mark text to one lookup template, which checks the code
 * against the table's length. get_mode and get_step copy what those functions return into the
 * caller's buffer.
 */
#include "image/code_tables.h"

#include <cstring>

const char msel[NUM_MODES][6] = {"All ", "AM  ", "NFM ", "WFM ", "USB ", "LSB ", "CW  ", "Auto"};

const char stepsel[NUM_STEPS][10] = {
    "Auto    ", "50 Hz   ", "100 Hz  ", "1 KHz   ", "2 KHz   ", "5 KHz   ",
    "6.25 KHz", "9 KHz   ", "10 KHz  ", "12.5 KHz", "15 KHz  ", "20 KHz  ",
    "25 KHz  ", "30 KHz  ", "50 KHz  ", "100 KHz ", "125 KHz ", "150 KHz ",
    "200 KHz ", "250 KHz ", "500 KHz ", "Auto    ",
};

const char skipsel[2][4] = {"No ", "Yes"};
const char autostepsel[2][4] = {"No ", "Yes"};
const char bstdata[3][6] = {"Busy ", "Stop ", "Timer"};
const char scopestr[3][12] = {"Single    ", "Interval  ", "Continuous"};
const char scopesize[5][8] = {"1/2x  ", "1/4x  ", "2x    ", "4x    ", "Normal"};

namespace {

// Indexed by step code like stepsel but one entry shorter: code 21 falls outside, and step_hz
// gives 0 for it.
constexpr uint32_t steps_in_hz[21] = {0,     50,    100,   1000,   2000,   5000,   6250,
                                      9000,  10000, 12500, 15000,  20000,  25000,  30000,
                                      50000, 100000, 125000, 150000, 200000, 250000, 500000};

// N is deduced from the table passed in, so the bound follows its size.
template <unsigned N, unsigned W>
const char* lookup(const char (&table)[N][W], unsigned code, const char* unknown)
{
    return code < N ? table[code] : unknown;
}

}  // namespace

const char* mode_text(unsigned code) { return lookup(msel, code, "????"); }
const char* step_text(unsigned code) { return lookup(stepsel, code, "????????"); }
const char* skip_text(unsigned bit) { return lookup(skipsel, bit, "???"); }
const char* autostep_text(unsigned bit) { return lookup(autostepsel, bit, "???"); }
// bit is a mask, not a position: flags 0x05 with bit 0x04 gives "Yes".
const char* flag_text(unsigned flags, unsigned bit) { return skip_text((flags & bit) ? 1 : 0); }
const char* bst_text(unsigned code) { return lookup(bstdata, code, "?????"); }
const char* scope_text(unsigned code) { return lookup(scopestr, code, "??????????"); }
const char* scopesize_text(unsigned code) { return lookup(scopesize, code, "??????"); }

void get_mode(char* str, unsigned mode)
{
    std::memcpy(str, mode_text(mode), 5);
}

void get_step(char* str, unsigned step)
{
    std::memcpy(str, step_text(step), 9);
}

uint32_t step_hz(unsigned code)
{
    return code < 21 ? steps_in_hz[code] : 0;
}
