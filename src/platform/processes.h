// The running processes as /proc shows them (through sys_path, see
// platform/sys_root.h): their names, command lines and the device nodes
// they hold open. Only what this user may read is seen; nothing fails on
// the rest.
#pragma once

#include <string>
#include <sys/stat.h>
#include <vector>

// The pids of the processes whose name (/proc/PID/comm) is name, lowest first.
std::vector<long> processes_named(const std::string& name);

// The command line of pid, one word an element; empty when it cannot be read.
std::vector<std::string> process_args(long pid);

// "minicom, pid 4242" for a running process, "" when pid runs no more.
std::string process_name(long pid);

// This process's pid as /proc names it (/proc/self), so that its own locks
// and descriptors are not taken for another program's; 0 when unknown.
long own_pid();

// The first process other than this one with a descriptor open on the
// character device node (its device number), from /proc/PID/fd where it
// may be read; 0 when none is seen.
long process_holding(const struct stat& node);
