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
};

TEST(install, a_prefix_gets_the_programs_pages_and_completion)
{
    temp_dir prefix;
    const result r = run("cmake --install " + quoted(RIR10_BINARY_DIR) + " --prefix " + quoted(prefix.path()));
    ASSERT_EQ(r.status, 0) << r.out;
    for (const auto& f : installed_files)
        EXPECT_TRUE(fs::is_regular_file(prefix.file(f))) << f;
    EXPECT_EQ(run(quoted(prefix.file("bin/rir10")) + " --version").out.rfind("rir10 " RIR10_VERSION, 0), 0u);
    EXPECT_EQ(run("gzip -dc " + quoted(prefix.file("share/man/man1/rir10.1.gz"))).out.rfind(".TH RIR10 1 ", 0), 0u);
}

TEST(install, the_debian_package_holds_the_files_under_usr_and_names_its_libraries)
{
    if (!have("cpack") || !have("dpkg-deb"))
        GTEST_SKIP() << "cpack or dpkg-deb is not installed";
    temp_dir out;
    const result r = run("cpack --config " + quoted(std::string(RIR10_BINARY_DIR) + "/CPackConfig.cmake") +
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
    }
    EXPECT_EQ(run("dpkg-deb -f " + quoted(deb_name) + " Package Version").out,
              "Package: rir10\nVersion: " RIR10_VERSION "\n");
    const std::string depends = run("dpkg-deb -f " + quoted(deb_name) + " Depends").out;
    for (const char* lib : {"libc6", "libstdc++6", "libtinfo6"})
        EXPECT_NE(depends.find(lib), std::string::npos) << lib << ": " << depends;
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
// in a folder with a file of every kind.
class completion : public ::testing::Test {
protected:
    temp_dir dir;

    void SetUp() override
    {
        for (const char* f : {"a.dat", "B.DAT", "list.csv", "r.OUT", "my.ini", "notes.txt"})
            dir.put(f, "");
        fs::create_directory(dir.file("sub"));
    }

    // The offered words, sorted, separated by blanks.
    std::string complete(const std::string& typed)
    {
        const std::string script = "source " + quoted(std::string(RIR10_SOURCE_DIR) + "/completion/rir10.bash") +
                                   "; read -ra COMP_WORDS <<<\"$1\"; [[ $1 == *' ' ]] && COMP_WORDS+=('');"
                                   " COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _rir10;"
                                   " printf '%s\\n' \"${COMPREPLY[@]}\" | sort | paste -sd ' '";
        return run("cd " + quoted(dir.path()) + " && bash -c " + quoted(script) + " _ " +
                   quoted(std::string(RIR10_BINARY_DIR) + "/rir10 " + typed))
            .out;
    }
};

TEST_F(completion, commands_words_and_files_by_kind)
{
    const struct {
        const char* typed;
        const char* offered;
    } cases[] = {
        {"--re", "--read --report"},
        {"--v", "--version"},
        {"m", "MONO"},
        {"--report ", "B.DAT a.dat sub"},
        {"--report a.dat ", "r.OUT sub"},
        {"--export a.dat ", "list.csv sub"},
        {"--export a.dat list.csv ", ""},
        {"--import B", "B.DAT"},
        {"--write a.dat --", "--fast"},
        {"--write --fast ", "B.DAT a.dat sub"},
        {"--demo ", "25 50 INFO LCD MONO"},
        {"--version ", ""},
        {"--no-such ", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(complete(c.typed), std::string(c.offered) + "\n") << c.typed;
}

}  // namespace
