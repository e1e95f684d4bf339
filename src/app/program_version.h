// The program's version as --version shows it, with the commit it was built
// from when that is known: "rir10 1.10 (commit 9f04d83)".
#pragma once

const char* program_version();
