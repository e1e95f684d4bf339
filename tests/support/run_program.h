// Runs the built rir10 in a test's own directory, as a user would from a
// shell there: the words quoted, standard output and error caught.
#pragma once

#include "tests/support/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <vector>

struct run_result {
    int status;
    std::string out, err;
};

inline std::string quoted(const std::string& word)
{
    std::string q = "'";
    for (char c : word)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

inline run_result run_rir10(const temp_dir& dir, const std::vector<std::string>& args)
{
    std::string cmd = "cd " + quoted(dir.path()) + " && " + quoted(RIR10_BINARY_DIR "/rir10");
    for (const auto& a : args)
        cmd += ' ' + quoted(a);
    cmd += " >.stdout 2>.stderr";
    const int rc = std::system(cmd.c_str());
    run_result r{WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, read_file(dir.file(".stdout")), read_file(dir.file(".stderr"))};
    std::filesystem::remove(dir.file(".stdout"));
    std::filesystem::remove(dir.file(".stderr"));
    return r;
}
