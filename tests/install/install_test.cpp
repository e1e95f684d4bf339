// What a user gets from cmake --install and from the Debian package: the two
// programs, their manual pages, the bash completion; the pages format without
// a warning and the completion offers the commands and files of each kind.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

std::string quoted(const std::string& s)
{
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

struct result {
    int status;
    std::string out;   // standard output and standard error
};

result run(const std::string& cmd)
{
    result r{-1, ""};
    if (FILE* p = popen((cmd + " 2>&1").c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0)
            r.out.append(buf, n);
        const int rc = pclose(p);
        r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    }
    return r;
}

bool have(const char* program)
{
    return run(std::string("command -v ") + program).status == 0;
}

const std::vector<std::string> installed_files = {
    "bin/rir10",
    "bin/rir10-sim",
    "share/man/man1/rir10.1.gz",
    "share/man/man1/rir10-sim.1.gz",
    "share/bash-completion/completions/rir10",
    "share/doc/rir10/README.md",
    "share/doc/rir10/copyright",
    "share/doc/rir10/changelog.gz",
};

// A file's permission bits in octal, "755".
std::string mode_of(const fs::path& p)
{
    std::ostringstream o;
    o << std::oct << (int(fs::status(p).permissions()) & 0777);
    return o.str();
}

// Installed and packaged under a umask that makes new folders private, as
// some users have it: what is installed must still be open to everyone.
const std::string private_umask = "umask 077 && ";

TEST(install, a_prefix_gets_the_programs_pages_and_completion)
{
    temp_dir prefix;
    const std::string root = prefix.file("usr");
    const result r = run(private_umask + "cmake --install " + quoted(RIR10_BINARY_DIR) + " --prefix " + quoted(root));
    ASSERT_EQ(r.status, 0) << r.out;
    for (const auto& f : installed_files)
        EXPECT_TRUE(fs::is_regular_file(root + "/" + f)) << f;
    EXPECT_EQ(mode_of(root), "755");
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (e.is_directory()) {
            EXPECT_EQ(mode_of(e.path()), "755") << e.path();
        }
    }
    EXPECT_EQ(run(quoted(root + "/bin/rir10") + " --version").out.rfind("rir10 " RIR10_VERSION, 0), 0u);
    EXPECT_EQ(run("gzip -dc " + quoted(root + "/share/man/man1/rir10.1.gz")).out.rfind(".TH RIR10 1 ", 0), 0u);
}

TEST(install, the_debian_package_holds_the_files_under_usr_and_names_its_libraries)
{
    if (!have("cpack") || !have("dpkg-deb"))
        GTEST_SKIP() << "cpack or dpkg-deb is not installed";
    temp_dir out;
    const result r = run(private_umask + "cpack --config " + quoted(std::string(RIR10_BINARY_DIR) + "/CPackConfig.cmake") +
                         " -G DEB -B " + quoted(out.path()));
    ASSERT_EQ(r.status, 0) << r.out;
    std::string arch = run("dpkg --print-architecture").out;
    arch.pop_back();   // the line feed
    const std::string deb_name = out.file("rir10_" RIR10_VERSION "_" + arch + ".deb");
    ASSERT_TRUE(fs::exists(deb_name)) << out.listing() << "\n" << r.out;

    const std::string files = run("dpkg-deb -c " + quoted(deb_name)).out;
    for (const auto& f : installed_files)
        EXPECT_NE(files.find(" ./usr/" + f + "\n"), std::string::npos) << f << "\n" << files;
    // Nothing outside /usr: removing the package leaves nothing behind.
    std::istringstream lines(files);
    for (std::string line; std::getline(lines, line);) {
        const std::string path = line.substr(line.rfind(' ') + 1);
        EXPECT_TRUE(path == "./" || path.rfind("./usr/", 0) == 0) << line;
        const std::string mode = line.substr(0, 10);
        EXPECT_TRUE(mode == "drwxr-xr-x" || mode == "-rw-r--r--" || mode == "-rwxr-xr-x") << line;
    }
    EXPECT_EQ(run("dpkg-deb -f " + quoted(deb_name) + " Package Version").out,
              "Package: rir10\nVersion: " RIR10_VERSION "\n");
    const std::string depends = run("dpkg-deb -f " + quoted(deb_name) + " Depends").out;
    for (const char* lib : {"libc6", "libstdc++6", "libtinfo6"})
        EXPECT_NE(depends.find(lib), std::string::npos) << lib << ": " << depends;
    // The completion works only with bash-completion installed.
    EXPECT_EQ(run("dpkg-deb -f " + quoted(deb_name) + " Recommends").out, "bash-completion\n");
    if (!have("lintian"))
        GTEST_SKIP() << "lintian is not installed";
    // Debian's own check of the package: no error (warnings and notes may be).
    const result lint = run("lintian --tag-display-limit 0 " + quoted(deb_name));
    EXPECT_EQ(lint.out.find("\nE: "), std::string::npos) << lint.out;
    EXPECT_NE(lint.out.rfind("E: ", 0), 0u) << lint.out;
    EXPECT_EQ(lint.status, 0) << lint.out;
}

// Without git's answer (no git installed, or a tree it does not take for
// a checkout), the commit for --version is read from the checkout's files.
TEST(install, the_commit_is_found_without_git)
{
    const std::string id = "0123456789abcdef0123456789abcdef01234567";
    struct {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files;   // below the source folder
        const char* commit;
    } const cases[] = {
        {"branch ref", {{".git/HEAD", "ref: refs/heads/main\n"}, {".git/refs/heads/main", id + "\n"}}, "0123456"},
        {"packed ref",
         {{".git/HEAD", "ref: refs/heads/main\n"},
          {".git/packed-refs", "# pack-refs with: peeled fully-peeled sorted\n" + id + " refs/heads/main\n"}},
         "0123456"},
        {"detached", {{".git/HEAD", id + "\n"}}, "0123456"},
        {"worktree",
         {{".git", "gitdir: repo/worktrees/wt\n"},
          {"repo/worktrees/wt/HEAD", "ref: refs/heads/topic\n"},
          {"repo/worktrees/wt/commondir", "../..\n"},
          {"repo/refs/heads/topic", id + "\n"}},
         "0123456"},
        {"no checkout", {}, ""},
    };
    for (const auto& c : cases) {
        temp_dir src;
        for (const auto& [name, text] : c.files) {
            fs::create_directories(fs::path(src.file(name)).parent_path());
            src.put(name, text);
        }
        const std::string out = src.file("build_commit.h");
        const result r = run("cmake -DSOURCE_DIR=" + quoted(src.path()) + " -DOUTPUT=" + quoted(out) + " -P " +
                             quoted(std::string(RIR10_SOURCE_DIR) + "/cmake/build_commit.cmake"));
        EXPECT_EQ(r.status, 0) << c.name << ": " << r.out;
        EXPECT_EQ(read_file(out), "#define RIR10_COMMIT \"" + std::string(c.commit) + "\"\n") << c.name;
    }
}

TEST(install, manual_pages_format_without_warnings)
{
    if (!have("groff"))
        GTEST_SKIP() << "groff is not installed";
    for (const char* page : {"rir10.1", "rir10-sim.1"}) {
        const std::string path = std::string(RIR10_SOURCE_DIR) + "/man/" + page;
        const result r = run("LC_ALL=C.UTF-8 groff -z -wall -man " + quoted(path));
        EXPECT_EQ(r.status, 0) << page;
        EXPECT_EQ(r.out, "") << page;
    }
}

// The completion of the words typed so far (the last one being completed),
// in a folder with a file of every kind. The commands come from the help
// text of the program typed: the built rir10, or a stand-in whose help
// shows every form of argument.
class completion : public ::testing::Test {
protected:
    temp_dir dir;
    const std::string rir10 = RIR10_BINARY_DIR "/rir10";
    std::string stand_in;

    void SetUp() override
    {
        for (const char* f : {"a.dat", "B.DAT", "list.csv", "r.OUT", "my.ini", "notes.txt"})
            dir.put(f, "");
        fs::create_directory(dir.file("sub"));
        stand_in = dir.file("stand-in");
        dir.put("stand-in", "#!/bin/sh\ncat <<'END'\n"
                            "usage: rir10 [LCD | MONO | INFO | 25 | 50]     the full-screen editor\n"
                            "       rir10 --COMMAND ARGUMENTS               one command, no screen:\n"
                            "\n"
                            "  --report DATAFILE [OUTFILE]              write the report\n"
                            "  --export DATAFILE CSVFILE [FIRST LAST] [--format common|native]\n"
                            "        write CSV lines\n"
                            "  --write DATAFILE [--fast [--since OLDFILE]] write DATAFILE (--fast: only changes)\n"
                            "  --check INIFILE                          Check a configuration\n"
                            "  --probe [--trace FILE]                   test the connection\n"
                            "  --demo [WORD]                            run the editor\n"
                            "  --version                                show the version\n"
                            "                                           --wrapped summary line\n"
                            "END\n");
        fs::permissions(stand_in, fs::perms::owner_all);
    }

    // The offered words, sorted, separated by blanks. The program is one
    // word even where its path holds a blank.
    std::string complete(const std::string& program, const std::string& typed)
    {
        const std::string script = "source " + quoted(std::string(RIR10_SOURCE_DIR) + "/completion/rir10.bash") +
                                   "; read -ra COMP_WORDS <<<\"$2\"; COMP_WORDS=(\"$1\" \"${COMP_WORDS[@]}\");"
                                   " [[ $2 == *' ' ]] && COMP_WORDS+=('');"
                                   " COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _rir10;"
                                   " printf '%s\\n' \"${COMPREPLY[@]}\" | sort | paste -sd ' '";
        return run("cd " + quoted(dir.path()) + " && bash -c " + quoted(script) + " _ " + quoted(program) + " " +
                   quoted(typed))
            .out;
    }
};

TEST_F(completion, commands_words_and_files_by_kind)
{
    const struct {
        const char* typed;
        const char* offered;
    } cases[] = {
        {"--", "--check --demo --export --probe --report --version --write"},
        {"--re", "--report"},
        {"m", "MONO"},
        {"--report ", "B.DAT a.dat sub"},
        {"--report a.dat ", "r.OUT sub"},
        {"--export a.dat ", "list.csv sub"},
        {"--export a.dat list.csv ", ""},
        {"--export B", "B.DAT"},
        {"--export a.dat --", "--format"},
        {"--export a.dat --format ", "common native"},
        {"--export a.dat --format c", "common"},
        {"--export a.dat --format common ", "list.csv sub"},
        {"--check ", "my.ini sub"},
        {"--probe --trace ", "B.DAT a.dat list.csv my.ini notes.txt r.OUT stand-in sub"},
        {"--write a.dat --", "--fast --since"},
        {"--write --fast ", "B.DAT a.dat sub"},
        {"--write a.dat --fast --since ", "B.DAT a.dat last sub"},
        {"--write a.dat --fast --since l", "last"},
        {"--write a.dat --since B.DAT --fast ", ""},
        {"--demo ", "25 50 INFO LCD MONO"},
        {"--version ", ""},
        {"--no-such ", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(complete(stand_in, c.typed), std::string(c.offered) + "\n") << c.typed;
}

TEST_F(completion, every_command_of_the_program_is_offered)
{
    std::string offered = complete(rir10, "--");
    offered.back() = ' ';   // the line feed: every command is followed by a blank
    const std::string help = run(quoted(rir10) + " --help").out;
    std::istringstream lines(help);
    int commands = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("  --", 0) != 0)
            continue;
        const std::string command = line.substr(2, line.find(' ', 2) - 2);
        EXPECT_NE((" " + offered).find(" " + command + " "), std::string::npos) << command << ": " << offered;
        commands++;
    }
    EXPECT_GE(commands, 5) << help;
    EXPECT_EQ(complete(rir10, "--report "), "B.DAT a.dat sub\n");
    EXPECT_EQ(complete(rir10, "--export a.dat list.csv --format "), "common gqrx rir10 sdrpp\n");
    // The options below a command's summary line are offered too.
    EXPECT_EQ(complete(rir10, "--import a.dat list.csv --l"), "--language --list\n");
    EXPECT_EQ(complete(rir10, "--import a.dat list.csv --at "), "\n");   // a channel: nothing to offer
}

}  // namespace
