// Copies of the image that happen by themselves: every read from the
// receiver and every write into it leaves one, as
// backups/RIR10-YYYYMMDD-HHMMSS-read.DAT or -write.DAT beside the data
// file, or in the folder [BACKUPS] names ([BACKUPS] NO: none). A name that
// is taken gets a suffix (-2, -3, ...): a backup never replaces a file.
#pragma once

#include <cstddef>
#include <ctime>
#include <string>
#include <vector>

struct radio_image;

// The folder the backups of data_file go to.
std::string backup_folder(const char* data_file);

// Saves img as a backup of data_file made by kind ("read", "write") at
// when, the folder made when missing. 0 with the file's path in path; 1
// when backups are off; -1 with errno set (path names the file tried).
int save_backup(const char* data_file, const radio_image& img, const char* kind, std::time_t when,
                std::string* path);

struct backup_file {
    std::string path;
    std::string kind;        // "read" or "write"
    std::string stamp;       // "2026-12-22 10:15:00"
    int suffix = 1;          // 2 for "-2", ...
    long long mtime_ns = 0;  // orders those of one second
};

// The backups in the folder of data_file, newest first.
std::vector<backup_file> list_backups(const char* data_file);
