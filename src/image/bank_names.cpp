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
    std::snprintf(buf, 8, "%c%d:%02d", bank_letter(chan), bank_digit(chan), chan % CHANNELS_PER_BANK);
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
