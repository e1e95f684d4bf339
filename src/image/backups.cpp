#include "image/backups.h"

#include "base/atomic_file.h"
#include "base/settings.h"
#include "image/radio_image.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>

namespace {

// Makes every missing folder of path, as mkdir -p.
int make_folders(const std::string& path)
{
    for (size_t at = 1; at <= path.size(); at++) {
        if (at < path.size() && path[at] != '/')
            continue;
        const std::string part = path.substr(0, at);
        if (mkdir(part.c_str(), 0777) != 0 && errno != EEXIST)
            return -1;
    }
    struct stat st;
    if (stat(path.c_str(), &st) != 0)
        return -1;
    if (!S_ISDIR(st.st_mode)) {
        errno = ENOTDIR;
        return -1;
    }
    return 0;
}

// "RIR10-20261222-101500-read.DAT" or "...-read-2.DAT" into b.
bool parse_name(const char* name, backup_file& b)
{
    char date[9], time[7], kind[8];
    int suffix = 1, end = 0;
    if (std::sscanf(name, "RIR10-%8[0-9]-%6[0-9]-%7[a-z]%n", date, time, kind, &end) != 3 ||
        std::strlen(date) != 8 || std::strlen(time) != 6)
        return false;
    const char* rest = name + end;
    if (*rest == '-') {
        int used = 0;
        if (std::sscanf(rest, "-%d%n", &suffix, &used) != 1 || suffix < 2)
            return false;
        rest += used;
    }
    if (std::strcmp(rest, ".DAT") != 0 || (std::strcmp(kind, "read") != 0 && std::strcmp(kind, "write") != 0))
        return false;
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%.4s-%.2s-%.2s %.2s:%.2s:%.2s", date, date + 4, date + 6, time, time + 2,
                  time + 4);
    b.kind = kind;
    b.stamp = stamp;
    b.suffix = suffix;
    return true;
}

}  // namespace

std::string backup_folder(const char* data_file)
{
    if (backupdir[0] != '\0')
        return backupdir;
    const char* slash = std::strrchr(data_file, '/');
    if (slash == nullptr)
        return "backups";
    return std::string(data_file, size_t(slash - data_file + 1)) + "backups";
}

int save_backup(const char* data_file, const radio_image& img, const char* kind, std::time_t when,
                std::string* path)
{
    if (!backups)
        return 1;
    const std::string folder = backup_folder(data_file);
    *path = folder;
    if (make_folders(folder) != 0)
        return -1;
    std::tm tm{};
    localtime_r(&when, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    // A name taken already, in any letter case, or taken by another run
    // while this one writes, gets the next suffix: the writer never replaces.
    for (int suffix = 1;; suffix++) {
        char name[64];
        if (suffix == 1)
            std::snprintf(name, sizeof name, "/RIR10-%s-%s.DAT", stamp, kind);
        else
            std::snprintf(name, sizeof name, "/RIR10-%s-%s-%d.DAT", stamp, kind, suffix);
        *path = folder + name;
        if (write_new_file_atomic(path->c_str(), &img, sizeof img) == 0)
            return 0;
        if (errno != EEXIST)
            return -1;
    }
}

std::vector<backup_file> list_backups(const char* data_file)
{
    std::vector<backup_file> out;
    const std::string folder = backup_folder(data_file);
    DIR* d = opendir(folder.c_str());
    if (d == nullptr)
        return out;
    while (const dirent* e = readdir(d)) {
        backup_file b;
        if (!parse_name(e->d_name, b))
            continue;
        b.path = folder + "/" + e->d_name;
        struct stat st;
        if (stat(b.path.c_str(), &st) == 0)
            b.mtime_ns = st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
        out.push_back(b);
    }
    closedir(d);
    std::sort(out.begin(), out.end(), [](const backup_file& a, const backup_file& b) {
        if (a.stamp != b.stamp)
            return a.stamp > b.stamp;
        if (a.mtime_ns != b.mtime_ns)
            return a.mtime_ns > b.mtime_ns;
        return a.suffix > b.suffix;
    });
    return out;
}
