#include "base/atomic_file.h"

#include "base/file_errors.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool standard_output_is_screen = false;

namespace {

constexpr int MAX_LINK_HOPS = 40;   // as the kernel's own limit

// The mode a new file gets from open(..., 0666): what the umask leaves.
mode_t new_file_mode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// The directory part of path ("." when it has none), for the temporary file
// and for syncing the directory entry after the rename.
void directory_of(const char* path, char* dir, size_t size)
{
    const char* slash = std::strrchr(path, '/');
    if (slash == nullptr)
        std::snprintf(dir, size, ".");
    else if (slash == path)
        std::snprintf(dir, size, "/");
    else
        std::snprintf(dir, size, "%.*s", static_cast<int>(slash - path), path);
}

void sync_directory(const char* path)
{
    char dir[PATH_SIZE];
    directory_of(path, dir, sizeof dir);
    const int fd = open(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);   // best effort: the file itself is already on disk
        close(fd);
    }
}

// The kernel's protected-symlink rule, which binds open() even for root: in
// a sticky world-writable directory (/tmp) a link is followed only when it
// belongs to the caller or to the directory's owner. Otherwise anyone could
// plant a link there that sends another user's output over their files.
bool may_follow(const char* link, const struct stat& lst)
{
    if (lst.st_uid == geteuid())
        return true;
    char dir[PATH_SIZE];
    directory_of(link, dir, sizeof dir);
    struct stat ds;
    if (stat(dir, &ds) != 0)
        return false;
    const bool shared = (ds.st_mode & S_ISVTX) && (ds.st_mode & S_IWOTH);
    return !shared || lst.st_uid == ds.st_uid;
}

// Takes the next component of a path off rest; "" when none is left.
std::string next_component(std::string& rest)
{
    const size_t start = rest.find_first_not_of('/');
    if (start == std::string::npos)
        return "";
    const size_t end = rest.find('/', start);
    std::string part = rest.substr(start, end == std::string::npos ? std::string::npos : end - start);
    rest = end == std::string::npos ? "" : rest.substr(end);
    return part;
}

// Follows the link name (lst: its own status) where may_follow allows: what
// it points to goes before rest, and an absolute target starts the walk
// again at done = "/". hops counts the links followed. 0, or an error.
int follow_link(const std::string& name, const struct stat& lst, std::string& done, std::string& rest, int& hops)
{
    if (!may_follow(name.c_str(), lst))
        return E_FILE_LINK_REFUSED;
    if (++hops > MAX_LINK_HOPS)
        return ELOOP;
    char to[PATH_SIZE];
    const ssize_t n = readlink(name.c_str(), to, sizeof to - 1);
    if (n < 0)
        return errno;
    if (n >= static_cast<ssize_t>(sizeof to) - 1)
        return ENAMETOOLONG;
    to[n] = '\0';
    // A relative link is relative to the folder holding it, which is
    // what has been walked so far.
    if (to[0] == '/')
        done.assign(1, '/');
    std::string walked = "/";
    walked += to;
    walked += rest;
    rest = std::move(walked);
    if (rest.size() >= PATH_SIZE)
        return ENAMETOOLONG;
    return 0;
}

// Follows path through symbolic links to the name that is written, one
// component at a time: a link anywhere in it (a folder's too) is followed
// only as may_follow allows, so that a link another user planted in a
// shared sticky folder cannot send the write into a folder of theirs
// choosing. On return path holds the name with every link replaced by what
// it points to, and exists tells whether something is there (st then
// describes it; a dangling link's target is created). 0, or an error.
int resolve_links(char* path, bool& exists, struct stat& st)
{
    exists = false;
    std::string done = path[0] == '/' ? "/" : "";   // walked: no links left in it
    std::string rest = path;                        // still to walk
    int hops = 0;
    struct stat last{};
    bool have_last = false;
    for (std::string part; !(part = next_component(rest)).empty();) {
        if (part == ".")
            continue;
        const std::string name = done.empty() ? part : done == "/" ? "/" + part : done + "/" + part;
        struct stat lst;
        if (lstat(name.c_str(), &lst) != 0) {
            if (errno != ENOENT)
                return errno;
            // Nothing there: what is made goes under this name, and a
            // missing folder on the way fails the making.
            const std::string whole = name + rest;
            if (whole.size() >= PATH_SIZE)
                return ENAMETOOLONG;
            std::snprintf(path, PATH_SIZE, "%s", whole.c_str());
            return 0;
        }
        if (!S_ISLNK(lst.st_mode)) {
            done = name;
            last = lst;
            have_last = true;
            continue;
        }
        if (const int err = follow_link(name, lst, done, rest, hops))
            return err;
        have_last = false;
    }
    if (done.empty())
        done.assign(1, '.');
    if (done.size() >= PATH_SIZE)
        return ENAMETOOLONG;
    std::snprintf(path, PATH_SIZE, "%s", done.c_str());
    if (!have_last && lstat(path, &last) != 0)
        return errno;
    st = last;
    exists = true;
    return 0;
}

// Opens a device or a FIFO for writing where it is. O_NONBLOCK keeps the
// open from waiting for a FIFO's reader or a line's carrier; writes block
// as usual afterwards. O_NOFOLLOW and the check of what was opened keep a
// file swapped in meanwhile from being written over in place.
int open_in_place(atomic_file& f, bool fifo)
{
    const int fd = open(f.target, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno == ENXIO && fifo ? E_FILE_NO_READER : errno;
    struct stat st;
    int err = 0;
    if (fstat(fd, &st) != 0)
        err = errno;
    else if (!S_ISCHR(st.st_mode) && !S_ISFIFO(st.st_mode))
        err = E_FILE_CHANGED;
    else if (fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        err = errno;
    if (err == 0 && (f.fp = fdopen(fd, "wb")) == nullptr)
        err = errno;
    if (err != 0)
        close(fd);
    f.in_place = err == 0;
    return err;
}

int open_standard_output(atomic_file& f)
{
    if (standard_output_is_screen)
        return E_FILE_SCREEN;
    std::snprintf(f.target, sizeof f.target, "standard output");
    // A stream of its own, so that closing it leaves standard output open.
    const int fd = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
    if (fd < 0)
        return errno;
    f.fp = fdopen(fd, "wb");
    if (f.fp == nullptr) {
        const int err = errno;
        close(fd);
        return err;
    }
    f.in_place = true;
    return 0;
}

// Checks an existing regular file before it is replaced; the mode, owner
// and group it has are given to the new one.
int check_replaced_file(const atomic_file& f, const struct stat& st)
{
    const input_role replaced = static_cast<input_role>(f.replaces);
    if (input_clash(st, f.replaces >= 0 ? &replaced : nullptr) != nullptr)
        return E_FILE_OWN_INPUT;
    // A file its owner has made read-only is not replaced behind their
    // back, as a DOS file with the read-only attribute could not be opened
    // for writing; that holds for root too, who passes every access test.
    if (!(st.st_mode & S_IWUSR))
        return E_FILE_READ_ONLY;
    if (faccessat(AT_FDCWD, f.target, W_OK, AT_EACCESS) != 0)
        return errno;
    return 0;
}

int make_temporary(atomic_file& f, bool exists, const struct stat& st)
{
    char dir[PATH_SIZE];
    directory_of(f.target, dir, sizeof dir);
    if (std::snprintf(f.temp, sizeof f.temp, "%s/.rir10-XXXXXX", dir) >= static_cast<int>(sizeof f.temp)) {
        f.temp[0] = '\0';
        return ENAMETOOLONG;
    }
    const int fd = mkostemp(f.temp, O_CLOEXEC);
    if (fd < 0) {
        f.temp[0] = '\0';
        return errno;
    }
    int err = 0;
    if (exists && st.st_uid != geteuid()) {
        // Only root can give a file away; anyone else would turn another
        // user's file into their own.
        if (fchown(fd, st.st_uid, st.st_gid) != 0)
            err = E_FILE_OTHER_OWNER;
    } else if (exists && st.st_gid != getegid() && fchown(fd, static_cast<uid_t>(-1), st.st_gid) != 0) {
        // The caller is not in the old file's group: the group is the one
        // a new file of the caller's gets.
    }
    // mkstemp makes the file private; give it the mode the old file had, or
    // the one a plain new file would get. After fchown, which clears the
    // set-id bits. A failure only leaves it private.
    if (err == 0)
        fchmod(fd, exists ? st.st_mode & 07777 : new_file_mode());
    if (err == 0 && (f.fp = fdopen(fd, "wb")) == nullptr)
        err = errno;
    if (err != 0) {
        close(fd);
        unlink(f.temp);
        f.temp[0] = '\0';
    }
    return err;
}

// Why a target of a kind other than a regular file cannot be written, 0
// for a device or a FIFO, which are written in place.
int kind_refusal(const struct stat& st)
{
    if (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode))
        return 0;
    if (S_ISDIR(st.st_mode))
        return EISDIR;
    return S_ISBLK(st.st_mode) ? E_FILE_BLOCK_DEVICE : E_FILE_SOCKET;
}

// A regular file opened for appending where it is; O_NOFOLLOW and the check
// of what was opened keep a link or another kind of file swapped in
// meanwhile from being written.
int open_appending(atomic_file& f, bool exists)
{
    const int flags = O_WRONLY | O_APPEND | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC | (exists ? 0 : O_CREAT | O_EXCL);
    const int fd = open(f.target, flags, 0666);
    if (fd < 0)
        return errno;
    struct stat st;
    int err = 0;
    if (fstat(fd, &st) != 0)
        err = errno;
    else if (!S_ISREG(st.st_mode))
        err = E_FILE_CHANGED;
    else if ((f.fp = fdopen(fd, "ab")) == nullptr)
        err = errno;
    if (err != 0)
        close(fd);
    f.in_place = err == 0;
    return err;
}

// Opens what name stands for: standard output, a device or FIFO in place,
// or a regular file, through a temporary file (or appended to, for a log).
int open_target(atomic_file& f, const char* name, bool append)
{
    // A write beyond the file-size limit must fail with EFBIG, so that the
    // temporary file is removed, instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);

    if (std::strcmp(name, "-") == 0)
        return open_standard_output(f);
    find_file(name, f.target, sizeof f.target);
    if (f.target[0] == '\0')
        return name[0] ? ENAMETOOLONG : ENOENT;

    bool exists = false;
    struct stat st;
    if (f.new_only) {
        // Not even a link to a missing file: nothing there is replaced.
        if (lstat(f.target, &st) == 0)
            return EEXIST;
        return errno == ENOENT ? make_temporary(f, false, st) : errno;
    }
    if (const int err = resolve_links(f.target, exists, st))
        return err;
    if (!exists || S_ISREG(st.st_mode)) {
        if (const int err = exists ? check_replaced_file(f, st) : 0)
            return err;
        return append ? open_appending(f, exists) : make_temporary(f, exists, st);
    }
    if (const int err = kind_refusal(st))
        return err;
    return open_in_place(f, S_ISFIFO(st.st_mode));
}

// Gives the temporary file its final name. For a new file the kernel
// refuses a name that another run took meanwhile; a file system without
// that rename takes a hard link, which refuses it as well.
int move_into_place(const atomic_file& f)
{
    if (!f.new_only)
        return std::rename(f.temp, f.target) == 0 ? 0 : errno;
    if (renameat2(AT_FDCWD, f.temp, AT_FDCWD, f.target, RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return errno;
    if (link(f.temp, f.target) != 0)
        return errno;
    unlink(f.temp);
    return 0;
}

std::FILE* open_file(atomic_file& f, const char* name, const input_role* replaces, bool new_only)
{
    f = atomic_file{};
    f.replaces = replaces ? static_cast<int>(*replaces) : -1;
    f.new_only = new_only;
    std::snprintf(f.name, sizeof f.name, "%s", name);
    f.error = open_target(f, name, false);
    if (f.error != 0) {
        f.fp = nullptr;
        return nullptr;
    }
    return f.fp;
}

int write_whole_file(const char* name, const void* data, size_t size, const input_role* replaces, bool new_only)
{
    atomic_file f;
    std::FILE* fp = open_file(f, name, replaces, new_only);
    if (fp == nullptr) {
        errno = f.error;
        return -1;
    }
    // Bytes of any value would reach the terminal as control sequences.
    if (f.in_place && isatty(fileno(fp))) {
        atomic_discard(f);
        errno = E_FILE_BINARY_TERMINAL;
        return -1;
    }
    if (size > 0 && std::fwrite(data, 1, size, fp) != size) {
        const int err = errno ? errno : EIO;
        atomic_discard(f);
        errno = err;
        return -1;
    }
    return atomic_commit(f);
}

}  // namespace

std::FILE* open_append_file(const char* name)
{
    atomic_file f;
    const int err = open_target(f, name, true);
    if (err != 0) {
        errno = err;
        return nullptr;
    }
    return f.fp;
}

int atomic_target(const char* name, char* target, size_t size, bool& exists, struct stat& st)
{
    exists = false;
    if (std::strcmp(name, "-") == 0)
        return EINVAL;
    char path[PATH_SIZE];
    find_file(name, path, sizeof path);
    if (path[0] == '\0')
        return name[0] ? ENAMETOOLONG : ENOENT;
    if (const int err = resolve_links(path, exists, st))
        return err;
    if (std::snprintf(target, size, "%s", path) >= static_cast<int>(size))
        return ENAMETOOLONG;
    return 0;
}

int atomic_check(const char* name, const input_role* replaces, bool binary)
{
    if (std::strcmp(name, "-") == 0) {
        if (standard_output_is_screen)
            return E_FILE_SCREEN;
        return binary && isatty(STDOUT_FILENO) ? E_FILE_BINARY_TERMINAL : 0;
    }
    atomic_file f;
    f.replaces = replaces ? static_cast<int>(*replaces) : -1;
    find_file(name, f.target, sizeof f.target);
    if (f.target[0] == '\0')
        return name[0] ? ENAMETOOLONG : ENOENT;
    bool exists = false;
    struct stat st;
    if (const int err = resolve_links(f.target, exists, st))
        return err;
    if (exists && !S_ISREG(st.st_mode))
        return kind_refusal(st);
    if (exists) {
        if (const int err = check_replaced_file(f, st))
            return err;
    }
    // The temporary file is made beside the target.
    char dir[PATH_SIZE];
    directory_of(f.target, dir, sizeof dir);
    return faccessat(AT_FDCWD, dir, W_OK | X_OK, AT_EACCESS) == 0 ? 0 : errno;
}

std::FILE* atomic_open(atomic_file& f, const char* name, const input_role* replaces)
{
    return open_file(f, name, replaces, false);
}

std::FILE* atomic_open_new(atomic_file& f, const char* name)
{
    return open_file(f, name, nullptr, true);
}

int atomic_commit(atomic_file& f)
{
    if (f.fp == nullptr) {
        if (f.error == 0)
            f.error = EBADF;
        return -1;
    }
    int err = 0;
    if (std::ferror(f.fp))
        err = errno ? errno : EIO;
    if (err == 0 && std::fflush(f.fp) != 0)
        err = errno;
    // A device, a FIFO or a pipe has nothing to sync.
    if (err == 0 && !f.in_place && fsync(fileno(f.fp)) != 0)
        err = errno;
    struct stat written{};
    const bool have_stat = fstat(fileno(f.fp), &written) == 0;
    if (std::fclose(f.fp) != 0 && err == 0)
        err = errno;
    f.fp = nullptr;
    if (f.in_place) {
        f.error = err;
        errno = err;
        return err ? -1 : 0;
    }
    if (err == 0)
        err = move_into_place(f);
    if (err != 0) {
        unlink(f.temp);
        f.temp[0] = '\0';
        f.error = err;
        errno = err;
        return -1;
    }
    f.temp[0] = '\0';
    sync_directory(f.target);
    if (f.replaces >= 0 && have_stat)
        note_input(static_cast<input_role>(f.replaces), f.name, written);
    return 0;
}

void atomic_discard(atomic_file& f)
{
    if (f.fp != nullptr) {
        std::fclose(f.fp);
        f.fp = nullptr;
    }
    if (f.temp[0] != '\0') {
        unlink(f.temp);
        f.temp[0] = '\0';
    }
}

int write_file_atomic(const char* name, const void* data, size_t size, const input_role* replaces)
{
    return write_whole_file(name, data, size, replaces, false);
}

int write_new_file_atomic(const char* name, const void* data, size_t size)
{
    return write_whole_file(name, data, size, nullptr, true);
}
