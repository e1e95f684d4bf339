// LOAD, SAVE and SAVE AS: the data file name prompt, the file list, and
// the channel screen brought up to date around read_struct and save_image.
#pragma once

#include <cstddef>

// LOAD: asks for the name (ENTER on an empty name lists the data files),
// loads it and shows bank A0 from its first channel. Returns 0 when the
// name was taken, -1 when the user left the prompt with ESC: nothing
// changed, the name is the one from before the command. A name with no file
// behind it, or a file that cannot be read (a FIFO, a device), loads nothing
// and says so; a file of another length than 25,656 bytes fills the image
// from its start and says how long it was.
int load_file();

// The name prompt of LOAD (ENTER on an empty name lists the data files)
// for a file to read other than the data file: 0 with the name in out, -1
// when the user left with ESC. The data file name stays as it was.
int choose_data_file(char* out, size_t size);

// How many times LOAD has run, left with ESC or not; the main loop tells
// from it whether the load entry ran in the menus it opened (reached with
// Left and Right from any of them).
int load_count();

// SAVE (type 0) under the current name, SAVE AS (type 1) after asking for
// one. Returns 0 when written, -1 when the prompt was left or the file could
// not be written (the user has been told).
int save_file(int type);

// SAVE on a screen too small to show anything: the result goes to the
// status line, to be read once the screen is back, and the bell sounds;
// no window waits for a key that could not be seen. 0 when written.
int save_unseen();

// Tells what loading the data file name did, unless it was simply a whole
// image: loaded and err are read_struct's result and errno, size the
// file's length. A name with no file behind it, a file that could not be
// read (a FIFO, a device), and a file of another length than 25,656 bytes
// (which still filled the image from its start) each get a message window.
void tell_load(const char* name, int loaded, int err, long long size);

// The text of the "%s written." message for name, cut to fit a line of
// room characters: a longer name shows its end after "...".
void written_message(const char* name, char* out, int room);
