// The words of rir10 --import after DATAFILE FILE: where a list goes
// (--append, --at FIRST, --replace FIRST LAST) and which rows of another
// program's list are kept (--tag, --list, --on, --days, --language,
// --target, --band).
#pragma once

#include "listops/channel_placing.h"
#include "report/foreign_list.h"

struct import_options {
    const char* datafile = nullptr;
    const char* file = nullptr;
    bool append = false;
    bool placed = false;                   // --at or --replace given
    channel_place where;                   // default: after the last channel in use
    list_filters filters;
    // The first filter option given for each kind of list, for refusing
    // one that does not fit the file: "--tag" or nullptr.
    const char* bookmark_option = nullptr;
    const char* manager_option = nullptr;
    const char* schedule_option = nullptr;
};

// Reads argv (the words after --import) into out; today is the day the
// schedule filters take when --on is given without --days. 0, or 1 after
// telling what is wrong on standard error.
int parse_import_options(int argc, char** argv, const utc_day& today, import_options& out);

// The option of out that does not fit a list of kind, or nullptr.
const char* option_not_for(const import_options& out, list_kind kind);
