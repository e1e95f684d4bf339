// The configuration file RIR10.INI: two-line pairs, a key line starting with
// "[" and the value line after it, read once at start-up after the defaults
// are set and before the port is opened and the screen mode chosen.
//
//   [COMPORT]       COM1..COM4               portnum
//   [DATAFILE]      file name                infspc
//   [TEXTOUT]       file name                textoutfspc
//   [WRITEDELAY]    0..300 (else 40)         wrdelayfactor
//   [READDELAY]     0..300 (else 50)         rddelayfactor
//   [FASTCLONE] [AUTOBANDPLAN] [RIR10T] [NOISY] [ROLLOVER] [50LINES]
//                   YES switches on, NO off  the six options
//   [COM1]..[COM4]  device path              com_device
//   [TRACE]         file name                tracefspc (unless RIR10_TRACE is set)
//   [VERIFY] [DTR] [RTS]
//                   YES on, NO off           verifywrite, dtrline, rtsline
//
// Keys are matched ignoring case over their full length; anything after the
// key on its line is ignored, and so are unknown keys with their value
// lines and every line not starting with "[" (a UTF-8 byte order mark at
// the start of the file is skipped first). Lines are read in pieces of 79
// characters, each piece counting as a line. Values lose their trailing
// characters that are not letters or digits (line ends, blanks,
// punctuation); device paths lose only trailing line ends and blanks, and
// are read to the end of their line; one longer than 255 characters is
// refused, never cut (config_problem tells).
// An option value counts as YES when its first three characters are "YES"
// in any case and as NO when the whole value is "NO" in any case; any other
// value leaves the option alone. An empty file name or device path leaves
// the setting alone. A later pair for the same key wins.
#pragma once

#include <cstddef>
#include <string>

inline constexpr const char* CONFIG_FILE = "RIR10.INI";

// Reads the configuration file str (found whatever its letter case) into the
// settings and notes its name in config_read. A file that cannot be opened
// leaves every setting as it was and config_read empty.
void read_config(const char* str);

// Where start-up looks for the configuration: RIR10.INI in the current
// directory (in any letter case) and, when there is none, the user's one for
// every folder, $XDG_CONFIG_HOME/rir10/RIR10.INI, or ~/.config/rir10/RIR10.INI
// when XDG_CONFIG_HOME is unset, empty or not an absolute path. Puts the
// path found into out and returns 0; an empty text and -1 when neither is
// there.
int find_config(char* out, size_t outsize);

// Reads the file find_config finds, if any: the configuration of start-up
// and of the batch commands.
void load_config();

// The configuration file in use, for the user: its full path, or "none: no
// RIR10.INI here or in /home/ann/.config/rir10", and where HOME is unset
// (and XDG_CONFIG_HOME names no folder) that no user's file could be looked
// for.
std::string config_source();

// What the user should hear about the last read_config, as one line (""
// when all is well): a file that is there but is no regular file, or a
// [COMn] device path too long to hold, which leaves the slot as it was.
// The caller shows it: the screen is not up while the file is read.
const char* config_problem();
