// Channel and bank naming. Channel n (0..1199) is place n % 40 of bank
// n / 40; banks 0..29 are A0..A9, B0..B9, C0..C9. The PMR list names a bank
// by its bank code: the bank number as two packed decimal digits (C3 is
// 0x23).
#pragma once

#include <cstdint>

inline constexpr uint8_t PMR_EMPTY = 0xFF;

// Bank letter 'A', 'B' or 'C' and bank digit 0..9 of channel chan; '?' and
// 0 for a number outside 0..1199.
char bank_letter(int chan);
int bank_digit(int chan);

// The letter of PMS range or pass bank b (0..19): 'P' for 0..9, 'p' for
// 10..19; its digit is b % 10.
char pms_letter(int b);

// "%c%d:%02d": "A0:00" .. "C9:39". buf holds at least 8 bytes.
void channel_name(char* buf, int chan);

// The channel a name typed as the channel screen shows it ("B3:17", or
// "B3-17" as the PMR list writes it) stands for: 0..1199, -1 for any other
// text (letters in either case).
int channel_of_name(const char* text);

// The channel a bank code and a place in the bank name, as the PMR list and
// the priority record hold them; -1 when they name none (an empty entry, a
// code beyond C9 or with a digit above 9, a place beyond 39).
int channel_of_code(uint8_t code, uint8_t place);

// The name of the channel a bank code and a place name ("B3:17"), or the
// two bytes in hexadecimal ("3F 07") when they name none.
struct code_name_text {
    char s[8];
};
code_name_text channel_code_name(uint8_t code, uint8_t place);

// The bank code of bank number chan (callers pass channel / 40): its two
// decimal digits packed into the two nibbles.
int16_t get_hex_bank(int chan);

// The bank name of a bank code, into buf (at least 3 bytes): letter A below
// 0x10, B below 0x1A, C below 0x2A, followed by the low nibble as a digit
// character ('0' + nibble, so a nibble above 9 shows as one of ":;<=>?" and
// the name keeps its two characters). Codes from 0x2A up have no letter and
// give an empty name.
void bank_name_of_code(char* buf, uint8_t code);
