/*
 * Pads fixed-width labels with blanks and trims text, all in the caller's buffers.
 */
#include "base/text_pad.h"

#include "base/ascii.h"

#include <cstring>

void pad(char* dstr, int len)
{
    // A negative len would turn into a huge size_t in strnlen.
    if (len <= 0)
        return;
    for (int i = static_cast<int>(strnlen(dstr, static_cast<size_t>(len))); i < len; i++)
        dstr[i] = ' ';
}

void strncpypad(char* dstr, const char* sstr, int len)
{
    int i = 0;
    for (; i < len && sstr[i] != '\0'; i++)
        dstr[i] = sstr[i];
    for (; i < len; i++)
        dstr[i] = ' ';
}

void strip_cr(char* str)
{
    // "AB-1)\r\n" becomes "AB-1"; a text without letters or digits becomes empty.
    int len = int(std::strlen(str));
    while (len > 0 && !ascii_is_alnum(str[len - 1]))
        len--;
    str[len] = '\0';
}
