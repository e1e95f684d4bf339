// Character classes and case folding for plain ASCII, independent of the
// C locale: file names, configuration keys and values are compared the way
// the receiver's files were made, byte by byte, whatever locale the terminal
// layer has switched on.
#pragma once

inline bool ascii_is_digit(char c)
{
    return c >= '0' && c <= '9';
}

inline bool ascii_is_alnum(char c)
{
    return ascii_is_digit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Blanks as the C library's number conversions skip them.
inline bool ascii_is_blank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

inline char ascii_upper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// True when the first n bytes of a and b are equal ignoring ASCII letter
// case; a zero byte in either ends the comparison as a mismatch unless both
// end there.
inline bool ascii_prefix_caseeq(const char* a, const char* b, unsigned long n)
{
    for (unsigned long i = 0; i < n; i++) {
        if (ascii_upper(a[i]) != ascii_upper(b[i]))
            return false;
        if (a[i] == '\0')
            return true;
    }
    return true;
}

inline bool ascii_caseeq(const char* a, const char* b)
{
    for (;; a++, b++) {
        if (ascii_upper(*a) != ascii_upper(*b))
            return false;
        if (*a == '\0')
            return true;
    }
}
