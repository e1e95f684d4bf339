/*
 * Finds the spelling a name has on disk. The exact name is tried first; only when that fails is
 * its directory scanned for an entry that differs in letter case alone. The name as given is
 * copied out before any lookup, so a later failure leaves it usable, and a match overwrites just
 * the last component.
 */
#include "base/file_lookup.h"

#include "base/ascii.h"

#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>

namespace {

int copy_name(char* out, size_t outsize, const char* name)
{
    const size_t len = std::strlen(name);
    if (len >= outsize) {
        if (outsize > 0)
            out[0] = '\0';
        return -1;
    }
    std::memcpy(out, name, len + 1);
    return 0;
}

}  // namespace

int find_file(const char* name, char* out, size_t outsize)
{
    if (copy_name(out, outsize, name) != 0)
        return -1;
    struct stat st;
    if (name[0] == '\0')
        return -1;
    // lstat, not stat, so a dangling link counts as found under its exact name.
    if (lstat(name, &st) == 0)
        return 0;

    // Split into the directory part (kept as written) and the last component.
    const char* slash = std::strrchr(name, '/');
    const char* base = slash ? slash + 1 : name;
    if (*base == '\0')
        return -1;
    char dir[PATH_SIZE];
    if (slash == nullptr) {
        std::snprintf(dir, sizeof dir, ".");
    } else if (slash == name) {
        std::snprintf(dir, sizeof dir, "/");
    } else {
        const size_t dirlen = static_cast<size_t>(slash - name);
        if (dirlen >= sizeof dir)
            return -1;
        std::memcpy(dir, name, dirlen);
        dir[dirlen] = '\0';
    }

    DIR* d = opendir(dir);
    if (d == nullptr)
        return -1;
    char best[PATH_SIZE] = "";
    bool found = false;
    while (const dirent* e = readdir(d)) {
        if (!ascii_caseeq(e->d_name, base))
            continue;
        // The smallest in byte order wins: RIR10.DAT before Rir10.dat, as 'I' sorts before 'i'.
        if (!found || std::strcmp(e->d_name, best) < 0) {
            std::snprintf(best, sizeof best, "%s", e->d_name);
            found = true;
        }
    }
    closedir(d);
    if (!found)
        return -1;

    // Length of the directory part with its slash: 5 for "data/x.csv", 0 without one.
    const size_t prefix = static_cast<size_t>(base - name);
    const size_t len = prefix + std::strlen(best);
    if (len >= outsize)
        return -1;   // out still holds name as given
    std::memcpy(out + prefix, best, std::strlen(best) + 1);
    return 0;
}
