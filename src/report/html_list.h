// The channel list to print or to read on a phone: one self-contained HTML
// page (no scripts, nothing beside it, nothing fetched): a title with the
// data file's name and date, a chart of the spectrum 0.1-2000 MHz on a log
// scale with a mark per channel in use coloured by its mode over the
// bandplan's bands, a table per bank in use, the PMS ranges and the
// bandplan. Printed, each bank starts a page of its own, on A4 and Letter
// alike; on a narrow screen the tables keep to its width.
#pragma once

#include <string>
#include <string_view>

// text with &, <, >, " and ' written as HTML character references.
std::string html_escaped(std::string_view text);

// The page of x10 for the data file name (as the user named it) and date
// (as it is to be shown, "2026-12-25 20:14").
std::string html_page(const char* name, const char* date);

// Writes the page to the file out, complete or not at all: 0, or -1 with
// errno set and an old file untouched.
int write_html_file(const char* out, const char* name, const char* date);

// The date of the file name for the title ("2026-12-25 20:14", local
// time), or now when it has none.
std::string html_file_date(const char* name);
