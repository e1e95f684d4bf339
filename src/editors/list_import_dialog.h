// The import of another program's list in the editor: the file's name
// asked first, then for a bookmark file, frequency manager list or
// schedule where its channels go (A after the last channel in use, C from
// the cursor, R in place of the sort range), what will be set, and Y before
// anything changes.
#pragma once

#include <cstddef>
#include <string>

#include "report/foreign_list.h"

// The name prompt of the import: 0 with the name typed (IMPORT.CSV for an
// empty one) in out, -1 on ESC.
int ask_import_name(char* out, size_t size);

// text, the whole file name of kind, placed as the user answers; cursor is
// the channel under the cursor. Every outcome is told in a window.
void import_foreign_list(const char* name, const std::string& text, list_kind kind, int cursor);
