/*
 * Routes each notice through one replaceable handler pointer, which starts as the standard error
 * printer and is never null.
 */
#include "base/notice.h"

#include <cstdio>

namespace {

void print_notice(const char* text)
{
    std::fprintf(stderr, "rir10: %s\n", text);
}

notice_handler current = print_notice;

}  // namespace

void notice(const char* text)
{
    current(text);
}

notice_handler set_notice_handler(notice_handler handler)
{
    notice_handler old = current;
    current = handler ? handler : print_notice;
    return old;
}
