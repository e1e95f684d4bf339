// rir10-sim: the DJ-X10 on a pseudo-terminal, for trying the program and
// for tests without a receiver.
#include "sim/sim_pty.h"
#include "sim/sim_receiver.h"
#include "sim/sim_wire.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

int stop_fd = -1;

void on_signal(int)
{
    const char c = 1;
    if (write(stop_fd, &c, 1) < 0) {
    }
}

void usage()
{
    std::fputs(
        "usage: rir10-sim [--link PATH] [--data FILE] [--pace] [--silent] [--no-echo]\n"
        "                 [--fall-silent N]\n"
        "                 [--fault drop:CC:II[:N] | corrupt:CC:II[:N]\n"
        "                          | delay:CC:II:MS[:N]]...\n"
        "                 [--log FILE] [--replay TRACE]\n"
        "                 [--turnaround MS [--early ignore|garble|late] [--slow-after N]]\n"
        "Plays the DJ-X10 on a pseudo-terminal and prints its device path.\n"
        "  --link PATH   also make PATH a symbolic link to it\n"
        "  --data FILE   memory from FILE (a 25,656-byte data file), saved back after\n"
        "                every session; without it the memory starts with plausible\n"
        "                contents\n"
        "  --pace        send and take bytes at the pace of 9600 baud\n"
        "  --silent      a cable with no receiver: bytes are only echoed\n"
        "  --no-echo     the cable does not echo what is sent (the receiver still\n"
        "                answers; with --silent nothing comes back at all)\n"
        "  --fall-silent N  answer N records of a session, then nothing more, as a\n"
        "                receiver switched off in the middle of a transfer\n"
        "  --fault       drop, corrupt or delay the answer to command CC, index II\n"
        "                (hex) N times (0 = always, default 1); for a data packet the\n"
        "                packet is lost or comes back spoilt\n"
        "  --log FILE    every packet received, one hexadecimal line each\n"
        "  --replay TRACE  answer as the receiver in a line trace of rir10 did\n"
        "                ([TRACE] or RIR10_TRACE): each packet gets what came back\n"
        "                after it there, as late as it came\n"
        "  --turnaround MS  a receiver slow to take the next request: one that comes\n"
        "                sooner than MS after the last acknowledge is ignored, or with\n"
        "                --early garble answered garbled, with --early late answered\n"
        "                once MS have passed; a data packet so early is not stored\n"
        "  --slow-after N  the turnaround holds from the Nth record request on\n"
        "After CLONE / CMD ERR the next start packet stands for switching the\n"
        "receiver off and on: it initialises its memory first.\n",
        stderr);
}

// What the command line asks of the program around the receiver.
struct sim_options {
    std::string link, data, log, replay_file;
    bool pace = false;
};

// The words of the command line, read one after another.
struct word_reader {
    int argc;
    char** argv;
    int i = 1;

    // The value of option a: the next word; without one the program ends.
    std::string value(const std::string& a)
    {
        if (i + 1 >= argc) {
            std::fprintf(stderr, "rir10-sim: %s needs a value\n", a.c_str());
            std::exit(2);
        }
        return argv[++i];
    }
};

// The count v of option a, 0 to max, into out; false, told, for anything
// else.
bool read_count(const std::string& a, const std::string& v, long max, int& out)
{
    char* end = nullptr;
    const long n = std::strtol(v.c_str(), &end, 10);
    if (v.empty() || *end || n < 0 || n > max) {
        std::fprintf(stderr, "rir10-sim: %s takes a count, not \"%s\"\n", a.c_str(), v.c_str());
        return false;
    }
    out = int(n);
    return true;
}

// What receiver and cable do (--silent, --no-echo, --fall-silent,
// --turnaround, --slow-after, --early, --fault) into rx: 0, 2 after
// telling what is wrong, or -1 for an option that is none of these.
int receiver_option(const std::string& a, word_reader& words, sim_receiver& rx)
{
    if (a == "--silent") {
        rx.silent = true;
    } else if (a == "--no-echo") {
        rx.no_echo = true;
    } else if (a == "--fall-silent") {
        if (!read_count(a, words.value(a), LONG_MAX, rx.answer_records))
            return 2;
    } else if (a == "--turnaround" || a == "--slow-after") {
        if (!read_count(a, words.value(a), 100000, a == "--turnaround" ? rx.turnaround_ms : rx.slow_after))
            return 2;
    } else if (a == "--early") {
        const std::string v = words.value(a);
        if (v == "ignore")
            rx.early = sim_receiver::early_ignore;
        else if (v == "garble")
            rx.early = sim_receiver::early_garble;
        else if (v == "late")
            rx.early = sim_receiver::early_late;
        else {
            std::fprintf(stderr, "rir10-sim: --early takes ignore, garble or late, not \"%s\"\n", v.c_str());
            return 2;
        }
    } else if (a == "--fault") {
        sim_fault f;
        const std::string v = words.value(a);
        if (!parse_sim_fault(v, &f)) {
            std::fprintf(stderr, "rir10-sim: bad fault \"%s\"\n", v.c_str());
            return 2;
        }
        rx.faults.push_back(f);
    } else {
        return -1;
    }
    return 0;
}

// Reads the command line into o and rx: -1 to go on, else the status the
// program ends with (0 after the help).
int read_options(int argc, char** argv, sim_options& o, sim_receiver& rx)
{
    for (word_reader words{argc, argv}; words.i < argc; words.i++) {
        const std::string a = argv[words.i];
        if (a == "--link") {
            o.link = words.value(a);
        } else if (a == "--data") {
            o.data = words.value(a);
        } else if (a == "--log") {
            o.log = words.value(a);
        } else if (a == "--replay") {
            o.replay_file = words.value(a);
        } else if (a == "--pace") {
            o.pace = true;
        } else if (a == "--help" || a == "-h") {
            usage();
            return 0;
        } else if (const int r = receiver_option(a, words, rx); r >= 0) {
            if (r != 0)
                return r;
        } else {
            std::fprintf(stderr, "rir10-sim: unknown option %s\n", a.c_str());
            usage();
            return 2;
        }
    }
    return -1;
}

// The memory from --data, the trace to replay, the log of packets and what
// the receiver tells: 0, or 1 after telling what could not be read or
// written.
int take_files(const sim_options& o, sim_receiver& rx, sim_replay& replay, std::FILE*& logf)
{
    if (!o.data.empty() && access(o.data.c_str(), F_OK) == 0 && !load_memory(o.data, rx.mem)) {
        std::fprintf(stderr, "rir10-sim: cannot read %s\n", o.data.c_str());
        return 1;
    }
    if (!o.replay_file.empty()) {
        std::string why;
        if (!replay.load(o.replay_file, &why)) {
            std::fprintf(stderr, "rir10-sim: %s\n", why.c_str());
            return 1;
        }
        rx.replay = &replay;
    }
    if (!o.log.empty() && !(logf = std::fopen(o.log.c_str(), "a"))) {
        std::fprintf(stderr, "rir10-sim: cannot write %s\n", o.log.c_str());
        return 1;
    }
    if (logf) {
        rx.on_packet = [logf](const std::vector<uint8_t>& p) {
            for (size_t k = 0; k < p.size(); k++)
                std::fprintf(logf, k ? " %02x" : "%02x", p[k]);
            std::fputc('\n', logf);
            std::fflush(logf);
        };
    }
    rx.on_display = [](const std::string& t) {
        std::fprintf(stderr, "rir10-sim: display: %s\n", t.empty() ? "(normal)" : t.c_str());
    };
    if (!o.data.empty()) {
        rx.on_session_end = [data = o.data](const sim_receiver& r) {
            if (!save_memory(data, r.mem))
                std::fprintf(stderr, "rir10-sim: cannot save %s\n", data.c_str());
        };
    }
    return 0;
}

// Opens the pseudo-terminal, makes the link to it, has the signals that
// end the program written to a pipe and prints the device path. The read
// end of that pipe goes to *stop_read; 0, or 1 after telling what failed.
int open_line(const sim_options& o, sim_pty& pty, int* stop_read)
{
    std::string err;
    if (!pty.open(&err)) {
        std::fprintf(stderr, "rir10-sim: %s\n", err.c_str());
        return 1;
    }
    int pipefd[2];
    if (pipe2(pipefd, O_CLOEXEC) != 0)
        return 1;
    stop_fd = pipefd[1];
    *stop_read = pipefd[0];
    struct sigaction sa{};
    sa.sa_handler = on_signal;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGHUP, &sa, nullptr);
    if (!o.link.empty()) {
        unlink(o.link.c_str());
        if (symlink(pty.path.c_str(), o.link.c_str()) != 0) {
            std::fprintf(stderr, "rir10-sim: cannot make the link %s: %s\n", o.link.c_str(),
                         std::strerror(errno));
            return 1;
        }
    }
    std::printf("%s\n", pty.path.c_str());
    std::fflush(stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    sim_options o;
    sim_receiver rx;
    if (const int status = read_options(argc, argv, o, rx); status >= 0)
        return status;
    sim_replay replay;
    std::FILE* logf = nullptr;
    if (take_files(o, rx, replay, logf) != 0)
        return 1;
    sim_pty pty;
    int stop_read = -1;
    if (open_line(o, pty, &stop_read) != 0)
        return 1;

    sim_wire wire(rx, o.pace);
    run_sim_loop(pty, wire, stop_read, nullptr);

    if (!o.link.empty())
        unlink(o.link.c_str());
    pty.close();
    if (logf)
        std::fclose(logf);
    return 0;
}
