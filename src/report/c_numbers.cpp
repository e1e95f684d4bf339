/*
 * Switches the thread to one shared "C" locale, if newlocale could create it, and back on
 * destruction.
 */
#include "report/c_numbers.h"

namespace {

locale_t c_locale()
{
    static locale_t loc = newlocale(LC_ALL_MASK, "C", nullptr);
    return loc;
}

}  // namespace

c_numbers::c_numbers()
{
    if (c_locale() != nullptr)
        old_ = uselocale(c_locale());
}

c_numbers::~c_numbers()
{
    if (old_ != nullptr)
        uselocale(old_);
}
