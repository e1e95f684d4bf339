// Numbers for the user's eyes, their digits in groups of three.
#pragma once

#include <string>

// 1726 as "1,726", -25656 as "-25,656".
std::string with_commas(long long n);
