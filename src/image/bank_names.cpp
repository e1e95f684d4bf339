/*
 * Turns channel numbers into names and packed bank codes, and both back into numbers, by plain
 * arithmetic on 40 channels a bank and ten banks a letter. Input that names no channel gives a
 * marker value, not an error.
 */
#include "image/bank_names.h"

#include "image/radio_image.h"

#include <cstdio>

char bank_letter(int chan)
{
    if (!valid_channel(chan))
        return '?';
    return static_cast<char>('A' + chan / 400);
}

int bank_digit(int chan)
{
    if (!valid_channel(chan))
        return 0;
    return (chan / CHANNELS_PER_BANK) % 10;
}

char pms_letter(int b)
{
    return b < 10 ? 'P' : 'p';
}

void channel_name(char* buf, int chan)
{
    if (!valid_channel(chan)) {
        std::snprintf(buf, 8, "??:??");
        return;
    }
    // Channel 537 is "B3:17": 537 / 400 is 1, 537 / 40 is 13 with last digit 3, and 537 % 40 is
    // 17.
    std::snprintf(buf, 8, "%c%d:%02d", bank_letter(chan), bank_digit(chan), chan % CHANNELS_PER_BANK);
}

int channel_of_name(const char* text)
{
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    // Clearing this bit makes a small letter a capital. The tests below run from left to right and
    // stop at the first mismatch, so a short text is not read past its end.
    const char letter = static_cast<char>(text[0] & ~0x20);
    if (letter < 'A' || letter > 'C' || !digit(text[1]) || (text[2] != ':' && text[2] != '-') || !digit(text[3]) ||
        !digit(text[4]) || text[5] != '\0')
        return -1;
    const int place = (text[3] - '0') * 10 + (text[4] - '0');
    if (place >= CHANNELS_PER_BANK)
        return -1;
    return ((letter - 'A') * 10 + (text[1] - '0')) * CHANNELS_PER_BANK + place;
}

int channel_of_code(uint8_t code, uint8_t place)
{
    const int bank = (code >> 4) * 10 + (code & 0x0F);
    // Without the digit test 0x1A would count as 10 + 10 = 20, the same bank as 0x20.
    if ((code & 0x0F) > 9 || bank >= NUM_BANKS || place >= CHANNELS_PER_BANK)
        return -1;
    return bank * CHANNELS_PER_BANK + place;
}

code_name_text channel_code_name(uint8_t code, uint8_t place)
{
    code_name_text t;
    const int chan = channel_of_code(code, place);
    if (chan >= 0)
        channel_name(t.s, chan);
    else
        std::snprintf(t.s, sizeof t.s, "%02X %02X", code, place);
    return t;
}

int16_t get_hex_bank(int chan)
{
    return static_cast<int16_t>((chan / 10) * 16 + chan % 10);
}

void bank_name_of_code(char* buf, uint8_t code)
{
    char letter;
    if (code < 0x10)
        letter = 'A';
    else if (code < 0x1A)
        letter = 'B';
    else if (code < 0x2A)
        letter = 'C';
    else {
        buf[0] = '\0';
        return;
    }
    buf[0] = letter;
    buf[1] = static_cast<char>('0' + (code & 0x0F));
    buf[2] = '\0';
}
