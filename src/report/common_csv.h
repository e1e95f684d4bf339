// The common channel-list CSV of radio programming software and frequency
// directories: a header line naming the columns, then one row per channel,
// frequencies in MHz ("146.940000"), steps in kHz ("12.50"), Skip "S".
// What the import and the export of that format share.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The 21 columns as the export writes them.
inline constexpr int COMMON_COLUMNS = 21;
extern const char* const common_csv_columns[COMMON_COLUMNS];

// True when the first line of text (a UTF-8 byte order mark aside) is a
// header naming a Location and a Frequency column, in any letter case.
bool is_common_csv(std::string_view text);

// The mode as the format names it: "AM", "FM" (the receiver's NFM), "WFM",
// "USB", "LSB", "CW", "Auto", and "All" for the receiver's code 0; a code
// above 7, which has no text, as "Auto".
const char* common_mode_name(uint8_t mode);
// The mode code of a name in any letter case (FM and NFM are NFM, AM and
// NAM are AM); -1 for a name the receiver has no mode for.
int common_mode_code(std::string_view name);

// The step of code 1..20 in kHz ("0.05", "6.25", "12.50", "500.00"); "0.00"
// for the automatic step 0 and "" for 21, the automatic step of a cleared
// channel, so that both come back as they were.
std::string common_step_text(uint8_t step);
// The step code of a TStep text: the code within 5 % of the value in kHz,
// 21 for an empty text, 0 (automatic) for anything else, such as 8.33 or
// 2.5 kHz, which the receiver has no step for. decimal_comma: ',' may
// stand for the decimal point.
uint8_t common_step_code(std::string_view text, bool decimal_comma);

// A frequency text in MHz ("146.940000", "0.153"; with decimal_comma also
// "146,94") to 10 Hz units, rounded to the nearest; false when the text is
// no such number. Range checks are the caller's.
bool parse_mhz(std::string_view text, bool decimal_comma, uint32_t& out);
// 10 Hz units as MHz with six decimals: 14694000 gives "146.940000".
std::string mhz_text(uint32_t f);

// An 8-byte label as UTF-8 text: from its first zero byte on blanks, the
// trailing blanks left out, every other byte the glyph of code page 437.
std::string label_to_utf8(const char* label);
// A name as the 8-byte label: UTF-8 (a byte that is not UTF-8 counts as
// Latin-1) into code page 437, '?' for a character that has no byte there,
// cut to 8 characters and filled with blanks.
void utf8_to_label(std::string_view name, char* label);

// text without blanks and tabs at either end.
std::string_view trim(std::string_view text);
