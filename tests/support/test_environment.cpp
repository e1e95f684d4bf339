// Every test program starts from the same environment, whatever its caller's
// holds: no locale variables (the C locale), TERM=dumb, no tmux client, no
// forced screen size, none of the program's own variables and no XDG
// folders, an empty folder standing for "/" where serial ports are looked
// for (RIR10_SYSROOT), and a fresh empty folder as HOME and current
// directory, removed at exit. A test that needs a locale, a terminal or a variable sets it
// itself, so that it passes on a fresh machine as on a developer's.
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

extern char** environ;

namespace {

bool caller_only(const std::string& name)
{
    static const char* const exact[] = {"LANG", "LANGUAGE", "TMUX", "TMUX_PANE", "COLUMNS", "LINES"};
    for (const char* e : exact)
        if (name == e)
            return true;
    for (const char* prefix : {"LC_", "XDG_", "RIR10_"})
        if (name.rfind(prefix, 0) == 0)
            return true;
    return false;
}

struct pinned_environment {
    temp_dir home;

    pinned_environment()
    {
        std::vector<std::string> drop;
        for (char** e = environ; *e; e++) {
            std::string name(*e);
            name = name.substr(0, name.find('='));
            if (caller_only(name))
                drop.push_back(name);
        }
        for (const std::string& name : drop)
            unsetenv(name.c_str());
        setenv("TERM", "dumb", 1);
        setenv("HOME", home.path().c_str(), 1);
        // An empty folder stands for "/" where the program looks for serial
        // ports: no test finds, or opens, the machine's own.
        setenv("RIR10_SYSROOT", home.file("no-devices").c_str(), 1);
        if (chdir(home.path().c_str()) != 0)
            std::abort();
    }
};

pinned_environment pinned;

}  // namespace
