// Screen, keyboard and sound primitives: the PC text screen as video memory,
// the key-code convention of get_keyboard, the shift tests and the sounds.
#pragma once

#include <cstdint>

#include "platform/console.h"
#include "winlib/key_press.h"

// Video memory: 50 rows of 80 cells, 160 bytes a row, cell (x, y) at byte
// y * 160 + x * 2 (character), + 1 (attribute). All drawing writes here.
extern uint8_t* vid_mem;

// The last key read was extended: set by the key readers for the routines
// written against get_keyboard's convention; handlers read their key_press.
extern int16_t extended;
extern const int16_t mono_data[4];

// Shows rows 0..maxdispy of video memory and the text cursor on the
// console; only what changed is sent. Installed as the present hook, so
// every wait of the program calls it first.
void present_video();

// Video.
void goto_xy(int x, int y);
void cls();
void text_cursor_off();
void text_cursor_on();
void big_text_cursor();
int set_video_mode();
int video_mode();
int set_50lines();

// Keyboard.
void read_key(int* scan1, int* scan2);
// Waits for one key and gives it as a value, with the modifiers held.
key_press next_key();
// The same key as a code of the PC convention (a scan code with `extended`
// 1, -2 for '+' and -3 for '-', else the character with `extended` 0).
int get_keyboard();
int8_t waitforkb();
// Drops the keys typed while nothing read them (during a transfer): they
// must not act on what comes after it. CTRL-C still breaks.
void discard_typed_keys();
int isshiftdown();
int isctrldown();
int isaltdown();

// Sounds.
void beep();
void shortbeep();
void downsqueek();
void upsqueek();

// Start-up.
// The header colour the monochrome substitution gives every definition.
extern const int16_t mono_header;
// Rewrites the five colours of every window definition with the
// monochrome set; runs once, later calls do nothing.
void mono_substitution();
void initialize();
void videoinit();
void quit();
