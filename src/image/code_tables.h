// The receiver's small codes and the texts they are shown with. The tables
// keep the receiver's own layout (each text with its terminator in a fixed
// width); every lookup goes through the *_text functions, which never read
// beyond a table: a code outside its table reads as question marks of the
// table's text width ("????" for a mode, "????????" for a step), so an
// unknown code stays visible and every column keeps its width.
#pragma once

#include <cstdint>

inline constexpr int NUM_MODES = 8;
inline constexpr int NUM_STEPS = 22;
inline constexpr uint8_t MODE_AUTO = 7;
inline constexpr uint8_t STEP_AUTO_CLEARED = 21;   // written only when a channel is cleared

extern const char msel[NUM_MODES][6];          // "All ", "AM  ", ... "Auto"
extern const char stepsel[NUM_STEPS][10];      // "Auto    ", "50 Hz   ", ... "Auto    "
extern const char skipsel[2][4];               // "No ", "Yes"
extern const char autostepsel[2][4];           // "No ", "Yes"
extern const char bstdata[3][6];               // "Busy ", "Stop ", "Timer"
extern const char scopestr[3][12];             // "Single    ", "Interval  ", "Continuous"
extern const char scopesize[5][8];             // "1/2x  ", "1/4x  ", "2x    ", "4x    ", "Normal"

// The step of a step code in Hz: 50 for code 1 up to 500,000 for code 20;
// 0 for the automatic steps 0 and 21 and for a code beyond the table.
uint32_t step_hz(unsigned code);

const char* mode_text(unsigned code);          // 4 characters
const char* step_text(unsigned code);          // 8 characters
const char* skip_text(unsigned bit);           // 3 characters: "No " / "Yes"
const char* autostep_text(unsigned bit);       // 3 characters
const char* flag_text(unsigned flags, unsigned bit);   // skip_text of one flag bit: "Yes" when set
const char* bst_text(unsigned code);           // 5 characters: scan and priority mode
const char* scope_text(unsigned code);         // 10 characters: channel scope
const char* scopesize_text(unsigned code);     // 6 characters: scope magnification

// Copy the text of a mode code into str (at least 5 bytes) or of a step code
// into str (at least 9 bytes), terminated.
void get_mode(char* str, unsigned mode);
void get_step(char* str, unsigned step);
