// Copies of the image that happen by themselves: every read from the
// receiver and every write into it leaves one, as
// backups/RIR10-YYYYMMDD-HHMMSS-read.DAT or -write.DAT beside the data
// file, or in the folder [BACKUPS] names ([BACKUPS] NO: none); edits saved
// when the program is ended by a signal are -unsaved.DAT. A name that is
// taken gets a suffix (-2, -3, ...): a backup never replaces a file.
//
// Beside each backup stands its note, the same name with .txt: the kind,
// whether the transfer went through (a read that got every record, a write
// that got to its end packet) and the records that failed, one a line:
//
//     rir10 backup
//     kind: read
//     complete: no
//     failed: channels 137: channel B3:17
//
// A failed line gives the section and the record's number in it as the
// transfers count them, then the record's name for a reader. Only a
// complete read or write backup is what the receiver holds.
#pragma once

#include <cstddef>
#include <ctime>
#include <string>
#include <vector>

struct radio_image;

enum class backup_kind { read, write, unsaved };

// The word of the file name and the note: "read", "write", "unsaved".
const char* backup_kind_word(backup_kind k);

// What a listing says of it: "read from the receiver", "written to the
// receiver", "unsaved edits".
const char* backup_kind_text(backup_kind k);

struct failed_record {
    std::string section;   // "channels"
    int record = 0;        // 137
    std::string name;      // "channel B3:17"
};

struct backup_note {
    backup_kind kind = backup_kind::read;
    bool complete = false;
    std::vector<failed_record> failed;
};

// The note beside the backup path: its name with .txt for the .DAT.
std::string backup_note_path(const std::string& backup_path);

// Writes the note of the backup path, replacing the one there (a write
// backup is noted complete only once its write has ended). 0, or -1 with
// errno set.
int write_backup_note(const std::string& backup_path, const backup_note& note);

// Reads the note of the backup path into note: 0, or -1 when there is none
// or it is no note (errno set; note untouched).
int read_backup_note(const std::string& backup_path, backup_note& note);

// The folder the backups of data_file go to.
std::string backup_folder(const char* data_file);

// Saves img as a backup in folder, made when missing, with its note, named
// by note.kind and when. 0 with the backup's path in path; -1 with errno
// set (path names the file or folder tried). A note that could not be
// written leaves the backup without one: -1 too, path the backup's.
int save_backup_in(const std::string& folder, const radio_image& img, const backup_note& note, std::time_t when,
                   std::string* path);

// The same in the folder of data_file; 1 when backups are off.
int save_backup(const char* data_file, const radio_image& img, const backup_note& note, std::time_t when,
                std::string* path);

struct backup_file {
    std::string path;
    backup_kind kind = backup_kind::read;
    std::string stamp;       // "2026-12-22 10:15:00"
    int suffix = 1;          // 2 for "-2", ...
    long long mtime_ns = 0;  // orders those of one second
    bool noted = false;      // its note was read
    backup_note note;        // when noted
    // What the receiver held or was given whole: a read or write noted
    // complete.
    bool receiver_image() const { return noted && note.complete && kind != backup_kind::unsaved; }
};

// The backups in folder, newest first, each with its note.
std::vector<backup_file> list_backups_in(const std::string& folder);

// The backups in the folder of data_file.
std::vector<backup_file> list_backups(const char* data_file);

// The backup at path, as list_backups_in gives it: true when its name is a
// backup's (then out is filled), false for any other file.
bool backup_at(const std::string& path, backup_file& out);
