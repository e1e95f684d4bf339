/*
 * Copies the decimal digits, adding a comma where a multiple of three remain, never after '-'.
 */
#include "base/digit_groups.h"

std::string with_commas(long long n)
{
    const std::string digits = std::to_string(n);
    std::string s;
    for (size_t i = 0; i < digits.size(); i++) {
        if (i > 0 && digits[i - 1] != '-' && (digits.size() - i) % 3 == 0)
            s += ',';
        s += digits[i];
    }
    return s;
}
