// printf into the end of a string, for the pages built in memory.
#pragma once

#include <string>

[[gnu::format(printf, 2, 3)]] void append_format(std::string& out, const char* fmt, ...);
