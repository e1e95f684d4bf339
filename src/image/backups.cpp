/*
 * Stores copies of the image under names that carry time and kind, each with a text note, and
 * finds them again. Saving makes the folder, writes the image under a free name and only then the
 * note, so a failed note still leaves the image. Listing goes the other way: the file name is
 * parsed first, and a file whose name does not fit is passed over; then the note is read and must
 * agree with the name. The kinds[] table serves both directions, and errno carries the reason for
 * a failure to the caller.
 */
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

constexpr const char* NOTE_HEAD = "rir10 backup";
constexpr size_t NOTE_MAX = 1024 * 1024;   // far more than every record of the receiver failed

struct kind_names {
    backup_kind kind;
    const char* word;
    const char* text;
};

// The word goes into file names and notes and is read back from both. parse_name() takes at most
// seven small letters for it, which "unsaved" fills exactly, so a longer word would not be found
// again.
constexpr kind_names kinds[] = {
    {backup_kind::read, "read", "read from the receiver"},
    {backup_kind::write, "write", "written to the receiver"},
    {backup_kind::unsaved, "unsaved", "unsaved edits"},
};

const kind_names& names_of(backup_kind k)
{
    for (const kind_names& n : kinds)
        if (n.kind == k)
            return n;
    // A kind without a row falls back to the first one, so callers get a usable pointer.
    return kinds[0];
}

bool kind_of_word(const char* word, backup_kind& out)
{
    for (const kind_names& n : kinds)
        if (std::strcmp(n.word, word) == 0) {
            out = n.kind;
            return true;
        }
    return false;
}

// Makes every missing folder of path, as mkdir -p.
int make_folders(const std::string& path)
{
    // Tries each leading part in turn: "a/b" makes "a", then "a/b". Starting at 1 keeps the slash
    // of an absolute path from giving an empty first part.
    for (size_t at = 1; at <= path.size(); at++) {
        if (at < path.size() && path[at] != '/')
            continue;
        const std::string part = path.substr(0, at);
        if (mkdir(part.c_str(), 0777) != 0 && errno != EEXIST)
            return -1;
    }
    // mkdir() also gives EEXIST when a plain file has the name, so the last part is checked to be
    // a folder.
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
    // The widths are upper limits only, so the lengths of date and time are checked as well. %n
    // does not count as a field: three are expected, and end is set only when all of them matched.
    if (std::sscanf(name, "RIR10-%8[0-9]-%6[0-9]-%7[a-z]%n", date, time, kind, &end) != 3 ||
        std::strlen(date) != 8 || std::strlen(time) != 6)
        return false;
    const char* rest = name + end;
    if (*rest == '-') {
        int used = 0;
        // The first backup of a second has no number, so "-1" is not a name the saver makes and is
        // refused.
        if (std::sscanf(rest, "-%d%n", &suffix, &used) != 1 || suffix < 2)
            return false;
        rest += used;
    }
    if (std::strcmp(rest, ".DAT") != 0 || !kind_of_word(kind, b.kind))
        return false;
    char stamp[32];
    // "20261222" and "101500" become "2026-12-22 10:15:00". With the largest unit first and fixed
    // widths, comparing stamps as text compares them by time.
    std::snprintf(stamp, sizeof stamp, "%.4s-%.2s-%.2s %.2s:%.2s:%.2s", date, date + 4, date + 6, time, time + 2,
                  time + 4);
    b.stamp = stamp;
    b.suffix = suffix;
    return true;
}

// "channels 137: channel B3:17": the section runs up to the blank before
// the number, the name follows the first ": ".
bool parse_failed(const std::string& text, failed_record& out)
{
    // In the example the colon is at 12 and the blank before it at 8, which gives section
    // "channels" and record 137. The colon inside "B3:17" does no harm: the first ": " comes
    // earlier.
    const size_t colon = text.find(": ");
    const size_t blank = text.rfind(' ', colon);
    if (colon == std::string::npos || blank == std::string::npos || blank == 0 || blank + 1 == colon)
        return false;
    int record = 0;
    for (size_t i = blank + 1; i < colon; i++) {
        // The limit is tested before the next digit is added, so record stays at or below 1000009
        // and cannot overflow an int.
        if (text[i] < '0' || text[i] > '9' || record > 100000)
            return false;
        record = record * 10 + (text[i] - '0');
    }
    out.section = text.substr(0, blank);
    out.record = record;
    out.name = text.substr(colon + 2);
    return true;
}

}  // namespace

const char* backup_kind_word(backup_kind k)
{
    return names_of(k).word;
}

const char* backup_kind_text(backup_kind k)
{
    return names_of(k).text;
}

std::string backup_note_path(const std::string& backup_path)
{
    const size_t dot = backup_path.rfind('.');
    const size_t slash = backup_path.rfind('/');
    // A dot counts only in the last part of the path: in "my.dir/copy" it belongs to the folder,
    // and ".txt" is appended to the whole.
    const bool has_ext = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (has_ext ? backup_path.substr(0, dot) : backup_path) + ".txt";
}

int write_backup_note(const std::string& backup_path, const backup_note& note)
{
    const std::string path = backup_note_path(backup_path);
    atomic_file f;
    std::FILE* fp = atomic_open(f, path.c_str());
    if (fp == nullptr) {
        errno = f.error;
        return -1;
    }
    std::fprintf(fp, "%s\nkind: %s\n", NOTE_HEAD, backup_kind_word(note.kind));
    // Unsaved edits were no transfer, so their note has no such line, and the reader leaves
    // complete false.
    if (note.kind != backup_kind::unsaved)
        std::fprintf(fp, "complete: %s\n", note.complete ? "yes" : "no");
    for (const failed_record& r : note.failed)
        std::fprintf(fp, "failed: %s %d: %s\n", r.section.c_str(), r.record, r.name.c_str());
    // The note takes its place only here; a failure before or in the commit is reported from
    // f.error.
    if (atomic_commit(f) != 0) {
        errno = f.error;
        return -1;
    }
    return 0;
}

int read_backup_note(const std::string& backup_path, backup_note& note)
{
    const std::string path = backup_note_path(backup_path);
    std::FILE* fp = std::fopen(path.c_str(), "rb");
    if (fp == nullptr)
        return -1;
    std::string text;
    char buf[4096];
    // Reading stops once the text has passed NOTE_MAX, so a huge file of that name costs at most
    // one buffer more than the limit.
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, fp)) > 0 && text.size() <= NOTE_MAX;)
        text.append(buf, n);
    const bool failed = std::ferror(fp) != 0;
    std::fclose(fp);
    // The first line must be the heading and nothing else; its newline is part of the comparison.
    if (failed || text.size() > NOTE_MAX || text.rfind(std::string(NOTE_HEAD) + "\n", 0) != 0) {
        errno = failed ? EIO : EINVAL;
        return -1;
    }
    // Filled line by line and copied to the caller only at the end, which leaves note as it was on
    // every failure.
    backup_note got;
    bool has_kind = false;
    size_t at = std::strlen(NOTE_HEAD) + 1;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        failed_record r;
        // Lines of no known form are skipped. The kind is the one line a note cannot do without.
        if (line.rfind("kind: ", 0) == 0)
            has_kind = kind_of_word(line.c_str() + 6, got.kind);
        else if (line == "complete: yes")
            got.complete = true;
        else if (line.rfind("failed: ", 0) == 0 && parse_failed(line.substr(8), r))
            got.failed.push_back(r);
    }
    if (!has_kind) {
        errno = EINVAL;
        return -1;
    }
    // Only a transfer is complete, and not when a record failed.
    got.complete = got.complete && got.kind != backup_kind::unsaved && got.failed.empty();
    note = got;
    return 0;
}

std::string backup_folder(const char* data_file)
{
    if (backupdir[0] != '\0')
        return backupdir;
    const char* slash = std::strrchr(data_file, '/');
    if (slash == nullptr)
        return "backups";
    // The slash is kept by the + 1: "data/my.dat" gives "data/backups".
    return std::string(data_file, size_t(slash - data_file + 1)) + "backups";
}

int save_backup_in(const std::string& folder, const radio_image& img, const backup_note& note, std::time_t when,
                   std::string* path)
{
    *path = folder;
    if (make_folders(folder) != 0)
        return -1;
    std::tm tm{};
    // Local time, so the name shows the user's clock. Two saves within one second get the same
    // stamp and differ by the suffix.
    localtime_r(&when, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    const char* kind = backup_kind_word(note.kind);
    // A name taken already, in any letter case, or taken by another run
    // while this one writes, gets the next suffix: the writer never replaces.
    for (int suffix = 1;; suffix++) {
        char name[64];
        if (suffix == 1)
            std::snprintf(name, sizeof name, "/RIR10-%s-%s.DAT", stamp, kind);
        else
            std::snprintf(name, sizeof name, "/RIR10-%s-%s-%d.DAT", stamp, kind, suffix);
        *path = folder + name;
        // Only EEXIST tries another name. Any other error, such as a full disk, would come back
        // for each suffix and ends the loop, with path naming the file tried.
        if (write_new_file_atomic(path->c_str(), &img, sizeof img) == 0)
            return write_backup_note(*path, note);
        if (errno != EEXIST)
            return -1;
    }
}

int save_backup(const char* data_file, const radio_image& img, const backup_note& note, std::time_t when,
                std::string* path)
{
    // A value of its own, neither success nor failure, and path is left alone.
    if (!backups)
        return 1;
    return save_backup_in(backup_folder(data_file), img, note, when, path);
}

bool backup_at(const std::string& path, backup_file& out)
{
    const size_t slash = path.rfind('/');
    backup_file b;
    if (!parse_name(path.c_str() + (slash == std::string::npos ? 0 : slash + 1), b))
        return false;
    b.path = path;
    struct stat st;
    // When stat() fails the backup is still given, with 0 as its time.
    if (stat(b.path.c_str(), &st) == 0)
        b.mtime_ns = st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
    // A note of another kind than the file name says does not count, and receiver_image() is then
    // false whatever the note claims.
    b.noted = read_backup_note(b.path, b.note) == 0 && b.note.kind == b.kind;
    out = b;
    return true;
}

std::vector<backup_file> list_backups_in(const std::string& folder)
{
    std::vector<backup_file> out;
    DIR* d = opendir(folder.c_str());
    // A folder that is missing or cannot be read gives an empty list, no error.
    if (d == nullptr)
        return out;
    while (const dirent* e = readdir(d)) {
        backup_file b;
        if (backup_at(folder + "/" + e->d_name, b))
            out.push_back(b);
    }
    closedir(d);
    // The stamp holds whole seconds only, so the file time decides within one second. Last comes
    // the suffix, compared as a number: 10 is newer than 9, which text order would turn round.
    std::sort(out.begin(), out.end(), [](const backup_file& a, const backup_file& b) {
        if (a.stamp != b.stamp)
            return a.stamp > b.stamp;
        if (a.mtime_ns != b.mtime_ns)
            return a.mtime_ns > b.mtime_ns;
        return a.suffix > b.suffix;
    });
    return out;
}

std::vector<backup_file> list_backups(const char* data_file)
{
    return list_backups_in(backup_folder(data_file));
}
