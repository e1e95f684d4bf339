// What the configuration file RIR10.INI sets: plain globals that live for
// the whole run. Start-up gives them their defaults, the file overrides
// them. (What the screen looks like belongs to winlib/screen_setup.h and the
// channel screen, what the command line says to app/command_words.h.)
#pragma once

#include <cstdint>

inline constexpr int FSPC_SIZE = 256;     // file name buffers (255 characters + zero)
inline constexpr int NUM_COMSLOTS = 4;    // COM1..COM4
inline constexpr int DEVICE_SIZE = 256;

extern int16_t portnum;                   // 0 = COM1 .. 3 = COM4
extern char infspc[FSPC_SIZE];            // data file name
extern char textoutfspc[FSPC_SIZE];       // text report file name
// The trace of the clone line (serial/line_trace.h); "" for none. The
// environment variable RIR10_TRACE gives it, else [TRACE] of RIR10.INI.
extern char tracefspc[FSPC_SIZE];
extern int16_t csvfirst;                  // channel of Location 0 in a CSV channel list
extern int16_t rddelayfactor, wrdelayfactor;
// [PACE]: ANSWER (1) ends a read's wait after a request when the whole
// answer is in and waits [ACKDELAY] after the acknowledge; PARTS (0) keeps
// the fixed waits. PACE_UNSET and ACKDELAY_UNSET: RIR10.INI did not say
// (PARTS and [READDELAY]); ACKDELAY_READDELAY: it named no usable value.
inline constexpr uint8_t PACE_UNSET = 0xFF;
inline constexpr int16_t ACKDELAY_UNSET = -1, ACKDELAY_READDELAY = -2;
extern uint8_t paceanswer;
extern int16_t ackdelay;
extern uint8_t fastclone, autobandplan, noisy, rir10t;
// Copies of the image at every read and write: on (1) or off; the folder,
// "" for "backups" beside the data file.
extern uint8_t backups;
extern char backupdir[FSPC_SIZE];
// Every write reads its records back and compares them.
extern uint8_t verifywrite;
// DTR and RTS stay on after the port is opened (1), or are dropped (0) for
// cables powered or keyed from those lines.
extern uint8_t dtrline, rtsline;
extern int16_t rollover;
extern int16_t fiftylines;                // [50LINES]: 50-line mode asked for

// The device behind each COM slot; "[COM1]".."[COM4]" of the configuration
// file replace them. Defaults /dev/ttyS0../dev/ttyS3.
extern char com_device[NUM_COMSLOTS][DEVICE_SIZE];

// The configuration file read at start-up, by the name it was opened under;
// empty when none was read.
inline constexpr int CONFIG_PATH_SIZE = 4096;
extern char config_read[CONFIG_PATH_SIZE];

// The defaults of start-up: file names, port, delays, options and the COM
// slot devices.
void set_default_settings();
