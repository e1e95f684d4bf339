/*
 * Formats into a stack buffer first; the length vsnprintf returns tells whether a second pass is
 * needed.
 */
#include "report/append_format.h"

#include <cstdarg>
#include <cstdio>

void append_format(std::string& out, const char* fmt, ...)
{
    char text[512];
    va_list ap;
    va_start(ap, fmt);
    const int n = std::vsnprintf(text, sizeof text, fmt, ap);
    va_end(ap);
    if (n < 0)
        return;
    if (size_t(n) < sizeof text) {
        out.append(text, size_t(n));
        return;
    }
    // Longer than the buffer: once more, straight into the string.
    const size_t at = out.size();
    // One byte more for vsnprintf's terminating zero, which the last resize cuts off again.
    out.resize(at + size_t(n) + 1);
    va_start(ap, fmt);
    std::vsnprintf(out.data() + at, size_t(n) + 1, fmt, ap);
    va_end(ap);
    out.resize(at + size_t(n));
}
