#include "ui/file_requester.h"

#include <dirent.h>
#include <sys/stat.h>
#include <time.h>

#include <cstdio>
#include <cstring>
#include <strings.h>

#include "base/settings.h"
#include "platform/pc_keys.h"
#include "winlib/screen.h"
#include "winlib/wdefs.h"
#include "winlib/windows.h"
#include "winlib/wtext.h"

namespace {

constexpr int SHOWN_ROWS = 20;
constexpr int NAME_COLS = 13;       // the name field, right-aligned

struct dir_entry {
    char name[FSPC_SIZE];
    uint16_t fdate, ftime;          // MS-DOS directory encoding
};

// "*.DAT" as a DOS user means it: the extension after the last dot is DAT
// in any letter case, and there is a name before it.
bool matches_dat(const char* name)
{
    size_t len = std::strlen(name);
    return len > 4 && name[0] != '.' && strcasecmp(name + len - 4, ".dat") == 0;
}

void dos_stamp(time_t t, uint16_t* fdate, uint16_t* ftime)
{
    struct tm tm {};
    localtime_r(&t, &tm);
    int year = tm.tm_year + 1900 - 1980;
    if (year < 0) {
        *fdate = (1 << 5) | 1;      // the earliest date the encoding holds
        *ftime = 0;
        return;
    }
    if (year > 127)
        year = 127;
    *fdate = uint16_t(year << 9 | (tm.tm_mon + 1) << 5 | tm.tm_mday);
    *ftime = uint16_t(tm.tm_hour << 11 | tm.tm_min << 5 | tm.tm_sec / 2);
}

// The ordinary files of the current directory that match, in the order the
// directory gives them, at most MAX_FILES.
int read_directory(dir_entry* list)
{
    DIR* dir = opendir(".");
    if (!dir)
        return 0;
    int n = 0;
    while (n < MAX_FILES) {
        dirent* e = readdir(dir);
        if (!e)
            break;
        if (!matches_dat(e->d_name) || std::strlen(e->d_name) >= sizeof list[n].name)
            continue;
        struct stat st;
        if (stat(e->d_name, &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        std::snprintf(list[n].name, sizeof list[n].name, "%s", e->d_name);
        dos_stamp(st.st_mtime, &list[n].fdate, &list[n].ftime);
        n++;
    }
    closedir(dir);
    return n;
}

void draw_rows(const dir_entry* list, int offset, int shown)
{
    w_cls();
    for (int r = 0; r < shown; r++) {
        const dir_entry& e = list[offset + r];
        // A name longer than the field (Linux allows it) is cut, marked
        // with '~', so that the dates stay in their column.
        char name[NAME_COLS + 1];
        if (std::strlen(e.name) > NAME_COLS)
            std::snprintf(name, sizeof name, "%.*s~", NAME_COLS - 1, e.name);
        else
            std::snprintf(name, sizeof name, "%s", e.name);
        int day, month, year, min, hour;
        insert_day_time(e.fdate, e.ftime, &day, &month, &year, &min, &hour);
        char row[64];
        std::snprintf(row, sizeof row, "%13s  %02d/%02d/%04d  %02d:%02d", name, month, day, year,
                      hour, min);
        w_puts_xy(1, r, row);
    }
}

void mark_row(int y, int colour)
{
    setwcolor(colour);
    w_puts_attrib(1, y, NAME_COLS);
    setwcolor(0);
}

// The list as the window shows it: shown rows from offset, the bar on row y.
struct file_view {
    const dir_entry* list;
    int n, shown;
    int offset = 0, y = 0;
};

// Moves the bar, or the rows under it, by a cursor key.
void cursor_key(file_view& v, int scan)
{
    switch (scan) {
    case pc_scan::DOWN:
        if (v.y < v.shown - 1)
            v.y++;
        else if (v.offset + v.y < v.n - 1) {
            v.offset++;
            draw_rows(v.list, v.offset, v.shown);
        }
        break;
    case pc_scan::UP:
        if (v.y > 0) {
            v.y--;
            draw_rows(v.list, v.offset, v.shown);
        } else if (v.offset > 0) {
            v.offset--;
            draw_rows(v.list, v.offset, v.shown);
        }
        break;
    case pc_scan::PAGEDN:
        v.offset = v.offset + v.shown > v.n - v.shown ? v.n - v.shown : v.offset + v.shown;
        draw_rows(v.list, v.offset, v.shown);
        break;
    case pc_scan::PAGEUP:
        v.offset = v.offset - v.shown < 0 ? 0 : v.offset - v.shown;
        draw_rows(v.list, v.offset, v.shown);
        break;
    case pc_scan::HOME:
        v.y = 0;
        break;
    case pc_scan::END:
        v.y = v.shown > 0 ? v.shown - 1 : 0;
        break;
    default:
        break;
    }
}

}  // namespace

void insert_day_time(uint16_t fdate, uint16_t ftime, int* day, int* month, int* year, int* min,
                     int* hour)
{
    *day = fdate & 31;
    *month = (fdate & 511) >> 5;
    *year = (fdate >> 9) + 1980;
    *min = (ftime & 2047) >> 5;
    *hour = ftime >> 11;
}

int file_requester()
{
    dir_entry list[MAX_FILES];
    const int n = read_directory(list);
    file_view v{list, n, n < SHOWN_ROWS ? n : SHOWN_ROWS};

    open_window(WIN_FILES);
    setwcolor(0);
    draw_rows(list, v.offset, v.shown);
    if (v.shown > 0)
        mark_row(v.y, 2);

    key_press k;
    for (;;) {
        k = next_key();
        int old_y = v.y;
        if (k.scan)
            cursor_key(v, k.code);
        else if (k.is_char(KEY_ENTER) || k.is_char(KEY_ESC))
            break;
        if (v.shown > 0) {
            mark_row(old_y, 0);
            mark_row(v.y, 2);
        }
    }
    close_window();
    if (k.is_char(KEY_ESC) || n == 0)
        return -1;
    std::snprintf(infspc, FSPC_SIZE, "%s", list[v.offset + v.y].name);
    return 0;
}
