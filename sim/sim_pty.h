// The simulated receiver on a pseudo-terminal: the program opens the
// terminal's device path as it would a serial adapter.
#pragma once

#include "sim/sim_receiver.h"
#include "sim/sim_wire.h"

#include <mutex>
#include <string>
#include <sys/types.h>
#include <thread>

// A pseudo-terminal pair. The simulator keeps the terminal side open itself,
// so that the line stays up while the program closes and reopens it; closing
// both ends is the unplugged cable.
struct sim_pty {
    int master = -1;
    int slave = -1;
    std::string path;

    bool open(std::string* error);
    void close();
};

// Serves the receiver on the pty until stop_fd is readable, the receiver
// wants the line cut, or the pty fails. lock, when given, is held while the
// receiver is touched. Returns true when stopped through stop_fd.
bool run_sim_loop(sim_pty& pty, sim_wire& wire, int stop_fd, std::mutex* lock);

// The simulator on a thread of this process, for tests: its receiver can be
// looked at and changed in between sessions (or under locked()).
class sim_server {
public:
    explicit sim_server(bool pace = false);
    ~sim_server();
    sim_server(const sim_server&) = delete;
    sim_server& operator=(const sim_server&) = delete;

    sim_receiver receiver;

    // Makes the pty and starts serving. False with a reason when it cannot.
    bool start(std::string* error = nullptr);
    // Stops serving and closes the pty: the program sees the line hang up.
    void stop();
    const std::string& path() const { return pty_.path; }

    template <class F>
    void locked(F f)
    {
        std::lock_guard<std::mutex> g(mu_);
        f(receiver);
    }

private:
    sim_wire wire_;
    sim_pty pty_;
    std::thread thread_;
    std::mutex mu_;
    int stop_pipe_[2] = {-1, -1};
};

// The simulator in a child process (for the demo and the benchmark).
struct sim_child_options {
    bool pace = true;
    std::string data_file;     // loaded at start when it exists, saved after each session
    std::string link_path;     // a symbolic link to the pty, when given
    // A receiver slow to take the next request (sim_receiver's fields).
    int turnaround_ms = 0;
    int slow_after = 0;
    sim_receiver::early_t early = sim_receiver::early_ignore;
};

// Starts the child; *path receives the pty's device path. Returns the
// child's pid, or -1 with *error set.
pid_t start_sim_child(const sim_child_options& opt, std::string* path, std::string* error);
// Ends the child and waits for it (the line hangs up).
void stop_sim_child(pid_t pid);
