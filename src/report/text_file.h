// The report and the CSV export are written the same way: complete or not at
// all, with a decimal point in every number.
#pragma once

#include <cerrno>
#include <cstdio>

#include "base/atomic_file.h"
#include "report/c_numbers.h"

// Writes the text file name as fill() prints it to out. While fill runs, out
// is the open temporary file and numbers use the "C" locale; afterwards out
// is nullptr. Returns 0, or -1 with errno set (the old file stays).
template <class Fill>
int write_text_file(const char* name, std::FILE*& out, Fill fill)
{
    atomic_file f;
    out = atomic_open(f, name);
    if (out == nullptr) {
        errno = f.error;
        return -1;
    }
    {
        c_numbers c;
        fill();
    }
    out = nullptr;
    return atomic_commit(f);
}
