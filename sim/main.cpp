// rir10-sim: the DJ-X10 on a pseudo-terminal, for trying the program and
// for tests without a receiver.
#include "sim/sim_pty.h"
#include "sim/sim_receiver.h"
#include "sim/sim_wire.h"

#include <cerrno>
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

}  // namespace

int main(int argc, char** argv)
{
    std::string link, data, log, replay_file;
    sim_receiver rx;
    bool pace = false;
    for (int i = 1; i < argc; i++) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "rir10-sim: %s needs a value\n", a.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--link") {
            link = value();
        } else if (a == "--data") {
            data = value();
        } else if (a == "--log") {
            log = value();
        } else if (a == "--replay") {
            replay_file = value();
        } else if (a == "--pace") {
            pace = true;
        } else if (a == "--silent") {
            rx.silent = true;
        } else if (a == "--no-echo") {
            rx.no_echo = true;
        } else if (a == "--fall-silent") {
            const std::string v = value();
            char* end = nullptr;
            const long n = std::strtol(v.c_str(), &end, 10);
            if (v.empty() || *end || n < 0) {
                std::fprintf(stderr, "rir10-sim: --fall-silent takes a count, not \"%s\"\n", v.c_str());
                return 2;
            }
            rx.answer_records = int(n);
        } else if (a == "--turnaround" || a == "--slow-after") {
            const std::string v = value();
            char* end = nullptr;
            const long n = std::strtol(v.c_str(), &end, 10);
            if (v.empty() || *end || n < 0 || n > 100000) {
                std::fprintf(stderr, "rir10-sim: %s takes a count, not \"%s\"\n", a.c_str(), v.c_str());
                return 2;
            }
            (a == "--turnaround" ? rx.turnaround_ms : rx.slow_after) = int(n);
        } else if (a == "--early") {
            const std::string v = value();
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
            const std::string v = value();
            if (!parse_sim_fault(v, &f)) {
                std::fprintf(stderr, "rir10-sim: bad fault \"%s\"\n", v.c_str());
                return 2;
            }
            rx.faults.push_back(f);
        } else if (a == "--help" || a == "-h") {
            usage();
            return 0;
        } else {
            std::fprintf(stderr, "rir10-sim: unknown option %s\n", a.c_str());
            usage();
            return 2;
        }
    }
    if (!data.empty() && access(data.c_str(), F_OK) == 0 && !load_memory(data, rx.mem)) {
        std::fprintf(stderr, "rir10-sim: cannot read %s\n", data.c_str());
        return 1;
    }
    sim_replay replay;
    if (!replay_file.empty()) {
        std::string why;
        if (!replay.load(replay_file, &why)) {
            std::fprintf(stderr, "rir10-sim: %s\n", why.c_str());
            return 1;
        }
        rx.replay = &replay;
    }
    std::FILE* logf = nullptr;
    if (!log.empty() && !(logf = std::fopen(log.c_str(), "a"))) {
        std::fprintf(stderr, "rir10-sim: cannot write %s\n", log.c_str());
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
    if (!data.empty()) {
        rx.on_session_end = [data](const sim_receiver& r) {
            if (!save_memory(data, r.mem))
                std::fprintf(stderr, "rir10-sim: cannot save %s\n", data.c_str());
        };
    }

    sim_pty pty;
    std::string err;
    if (!pty.open(&err)) {
        std::fprintf(stderr, "rir10-sim: %s\n", err.c_str());
        return 1;
    }
    int pipefd[2];
    if (pipe2(pipefd, O_CLOEXEC) != 0)
        return 1;
    stop_fd = pipefd[1];
    struct sigaction sa{};
    sa.sa_handler = on_signal;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGHUP, &sa, nullptr);
    if (!link.empty()) {
        unlink(link.c_str());
        if (symlink(pty.path.c_str(), link.c_str()) != 0) {
            std::fprintf(stderr, "rir10-sim: cannot make the link %s: %s\n", link.c_str(),
                         std::strerror(errno));
            return 1;
        }
    }
    std::printf("%s\n", pty.path.c_str());
    std::fflush(stdout);

    sim_wire wire(rx, pace);
    run_sim_loop(pty, wire, pipefd[0], nullptr);

    if (!link.empty())
        unlink(link.c_str());
    pty.close();
    if (logf)
        std::fclose(logf);
    return 0;
}
