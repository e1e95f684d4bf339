// Files the program writes show numbers with a decimal point whatever locale
// the terminal layer has switched on: while a c_numbers lives, the calling
// thread formats in the "C" locale.
#pragma once

#include <clocale>
#include <locale.h>

class c_numbers {
public:
    c_numbers();
    ~c_numbers();
    c_numbers(const c_numbers&) = delete;
    c_numbers& operator=(const c_numbers&) = delete;

private:
    locale_t old_ = nullptr;
};
