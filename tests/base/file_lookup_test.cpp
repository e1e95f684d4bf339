/*
 * Checks how find_file matches a name to the files on disk without regard to letter case, and what
 * it leaves in the caller's buffer. Files are made in a temp_dir, then a name is looked up and
 * both the result and the buffer are compared. A result of -1 can still come with a usable name,
 * the one asked for.
 */
#include "base/file_lookup.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

struct lookup_case {
    const char* on_disk;   // blank-separated names created first ("" none)
    const char* asked;
    int result;
    const char* found;     // the name find_file gives back
};

TEST(FindFile, FindsWhateverTheLetterCase)
{
    const lookup_case cases[] = {
        {"RIR10.DAT", "RIR10.DAT", 0, "RIR10.DAT"},
        {"rir10.dat", "RIR10.DAT", 0, "rir10.dat"},
        {"Import.Csv", "IMPORT.CSV", 0, "Import.Csv"},
        {"", "RIR10.INI", -1, "RIR10.INI"},          // new file keeps the given name
        {"rir10.dat RIR10.dat", "Rir10.Dat", 0, "RIR10.dat"},   // first in byte order
        {"rir10.dat RIR10.DAT", "rir10.dat", 0, "rir10.dat"},   // exact name wins
        {"RIR10.DA", "RIR10.DAT", -1, "RIR10.DAT"},
    };
    for (const auto& c : cases) {
        temp_dir dir;
        std::string names = c.on_disk;
        // Splits on_disk at its blanks; the last name ends at the end of the string, and an empty
        // string makes no file.
        for (size_t pos = 0; pos < names.size();) {
            size_t end = names.find(' ', pos);
            if (end == std::string::npos)
                end = names.size();
            dir.put(names.substr(pos, end - pos), "x");
            pos = end + 1;
        }
        char out[PATH_SIZE];
        const std::string asked = dir.file(c.asked);
        EXPECT_EQ(find_file(asked.c_str(), out, sizeof out), c.result) << c.on_disk << " / " << c.asked;
        EXPECT_EQ(std::string(out), dir.file(c.found)) << c.on_disk << " / " << c.asked;
    }
}

TEST(FindFile, NameWithoutDirectoryLooksInCurrentDirectory)
{
    temp_dir dir;
    dir.put("export.CSV", "x");
    in_directory cd(dir.path());
    char out[PATH_SIZE];
    EXPECT_EQ(find_file("EXPORT.csv", out, sizeof out), 0);
    // The name comes back without a directory in front, just as it was asked for.
    EXPECT_STREQ(out, "export.CSV");
}

TEST(FindFile, DirectoryPartIsNotFolded)
{
    temp_dir dir;
    std::filesystem::create_directory(dir.file("sub"));
    dir.put("sub/a.dat", "x");
    char out[PATH_SIZE];
    // Only the last part of a path is matched in either case: sub is not found as SUB, though
    // A.DAT finds a.dat.
    EXPECT_EQ(find_file(dir.file("SUB/A.DAT").c_str(), out, sizeof out), -1);
    EXPECT_EQ(find_file(dir.file("sub/A.DAT").c_str(), out, sizeof out), 0);
    EXPECT_EQ(std::string(out), dir.file("sub/a.dat"));
}

TEST(FindFile, NameTooLongForBuffer)
{
    char out[8];
    // The name has 22 characters and the buffer 8 bytes; the result is an empty string, not a name
    // cut short that could mean another file.
    EXPECT_EQ(find_file("a-rather-long-name.dat", out, sizeof out), -1);
    EXPECT_STREQ(out, "");
}

}  // namespace
