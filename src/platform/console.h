// The boundary between the window library and the machine it runs on: a text
// screen of 80 x 50 cells that is presented, a keyboard that delivers PC key
// strokes, a bell. The terminal implements it; tests use the headless one.
#pragma once

#include <cstdint>

inline constexpr int SCREEN_COLS = 80;
inline constexpr int SCREEN_ROWS = 50;                 // room for 50-line mode
inline constexpr int ROW_BYTES = SCREEN_COLS * 2;      // character, attribute
inline constexpr int VIDEO_BYTES = SCREEN_ROWS * ROW_BYTES;

// Modifier bits that came with a key stroke.
inline constexpr uint8_t MOD_SHIFT = 0x01;
inline constexpr uint8_t MOD_CTRL = 0x04;
inline constexpr uint8_t MOD_ALT = 0x08;

// One key stroke as the PC keyboard service gives it: the character code
// (0 for keys without a character) and the PC scan code.
struct key_stroke {
    uint8_t ch;
    uint8_t scan;
    uint8_t mods;
};

class console {
public:
    virtual ~console() = default;

    // Makes the device show rows 0..rows-1 of cells (ROW_BYTES a row, CP437
    // character then attribute). Sends only what changed since the last call.
    virtual void present(const uint8_t* cells, int rows) = 0;

    // Waits for the next key stroke. Never returns a control-break: CTRL-C
    // and the terminating signals go to the break handler instead.
    virtual key_stroke wait_key() = 0;

    // True when a key stroke is waiting; does not wait.
    virtual bool key_waiting() = 0;

    // Throws away the key strokes typed so far, which nobody read while the
    // program was busy; a CTRL-C among them still breaks. Does not wait.
    virtual void discard_keys() {}

    // The hardware text cursor: shown or hidden, at column x, row y.
    virtual void cursor(bool visible, int x, int y) = 0;

    virtual void bell() = 0;

    // True when the device can show rows screen rows of 80 columns.
    virtual bool can_show(int rows) = 0;

    // False for a device that shows no colours (attributes then only tell
    // bright, reverse and blink apart): start-up treats it as a monochrome
    // screen.
    virtual bool colour() { return true; }

    // The window colours are the monochrome set (MONO, LCD, a screen
    // without colours): the device shows every attribute as a monochrome
    // display does, as normal, bright, underlined or reverse text.
    virtual void show_monochrome(bool) {}

    // The modifier keys the device sees held at this moment, where it can
    // tell (the Linux console can); 0 where it cannot.
    virtual uint8_t held_modifiers() { return 0; }

    // While the screen is too small to draw on, keys are dropped, for they
    // would act blind; CTRL-L and CTRL-C still work. scan names one more
    // key (no character, no modifier) that still reaches the program (0:
    // none), and text, shown under the message, says what works meanwhile.
    virtual void small_screen_note(const char* /*text*/, uint8_t /*scan*/) {}

    // While on, a change of the terminal's size ends a key wait with an
    // empty stroke (character 0, scan code 0), so that the caller can lay
    // its screen out anew for the new size; while off, the wait goes on.
    virtual void wake_on_resize(bool) {}

    // Gives the device back as it was found (a terminal leaves its
    // alternate screen, shows its cursor, restores its modes). Safe to call
    // more than once; after it the console draws nothing more.
    virtual void shutdown() {}
};

// The console the program draws on. Set once at start-up (terminal) or by a
// test (headless).
console& the_console();
void set_console(console* c);

// True once a console has been set.
bool console_ready();

// Leaves the screen to the text that must be read after the program ends:
// the fault messages and the break lines are printed after this call, so
// they land on the terminal's normal screen. Idempotent; nothing happens
// without a console.
void console_shutdown();

// Presenting before a wait: whoever is about to block (a key wait, a serial
// read, a delay) calls present_screen(), which presents video memory through
// the installed hook. No hook, no screen: nothing happens.
using present_hook = void (*)();
void set_present_hook(present_hook hook);
void present_screen();

// Control-break: called for CTRL-C at the keyboard and for SIGINT, SIGTERM
// and SIGHUP. The handler ends the program and does not return.
using break_handler = void (*)();
void set_break_handler(break_handler handler);

// Runs the installed break handler; without one, ends the program with
// exit status 1. The terminal calls it for CTRL-C and the signals.
[[noreturn]] void raise_break();

// A terminating signal only asks for the break (safe inside a signal
// handler); the program acts on it at its next wait. Every wait that wakes
// early (EINTR) calls poll_break(), which runs raise_break() when a break
// was asked for.
void request_break();
bool break_requested();
void poll_break();
