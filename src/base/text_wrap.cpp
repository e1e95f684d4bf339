/*
 * Wraps text greedily, cutting one line per pass from a moving start index.
 */
#include "base/text_wrap.h"

#include <algorithm>

std::vector<std::string> wrap_words(const std::string& s, size_t width)
{
    std::vector<std::string> lines;
    const size_t w = std::max<size_t>(width, 1);
    size_t at = 0;
    while (at < s.size()) {
        while (at < s.size() && s[at] == ' ')
            at++;
        if (at == s.size())
            break;
        size_t end = std::min(s.size(), at + w);
        // Width 5 on "ab cdef": end 5 falls inside the word, the last blank is at 2, so the line
        // is "ab". Without a blank after at, the word is cut at end.
        if (end < s.size() && s[end] != ' ') {
            const size_t blank = s.rfind(' ', end);
            if (blank != std::string::npos && blank > at)
                end = blank;
        }
        lines.push_back(s.substr(at, end - at));
        at = end;
    }
    return lines;
}
