/*
 * Derives bank letters and digits from plain numbers: channel 437 gives B0.
 */
#include "clone/record_names.h"

char channel_bank_letter(int ch)
{
    return ch < 400 ? 'A' : ch < 800 ? 'B' : 'C';
}

int channel_bank_digit(int ch)
{
    return ch / 40 - (ch < 400 ? 0 : ch < 800 ? 10 : 20);
}

char pms_letter(int b)
{
    return b < 10 ? 'P' : 'p';
}
