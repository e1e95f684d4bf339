#include "base/text_pad.h"

#include <cstring>

void pad(char* dstr, int len)
{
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
