/*
 * Handles console messages and the fault exit while a full-screen display may be in use. With
 * screen_up set, console_text collects text in kept; when the screen goes down, that text goes to
 * stdout in the order it came. doerror and fatal_error report and return to their caller.
 * fault_exit is the way out: it runs the hooks, shuts the console down, flushes kept and ends the
 * process.
 */
#include "winlib/errors.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/console.h"
#include "winlib/screen.h"

namespace {

// Each entry is its lines, one after the other, each ending in a line break.
const char* const messages[] = {
    /* 0 */ "UNKNOWN ERROR!\n",
    /* 1 */ "MAKE_WINDOW(): MINOR. TOO MANY WINDOWS.\n"
            "Recommendation: Increase MAX_FRAME or close a window before\n"
            "                opening this one.\n",
    /* 2 */ "MAKE_WINDOW(): MINOR. WINDOW RANGE ERROR.\n"
            "Recommendation: Edit WDEFS to produce a legally sized window.\n",
    /* 3 */ "MAKE_WINDOW(): MINOR. WINDOW WILL NOT FIT ON SCREEN.\n"
            "Recommendation: Edit WDEFS to resize window.\n",
    /* 4 */ "MAKE_WINDOW(): FATAL. CAN NOT ALLOCATE REQUESTED MEMORY.\n"
            "Recommendation: Close windows before opening this one.\n",
    /* 5 */ "MAKE_WINDOW(): SEVERITY UNKNOWN. GENERAL PROBLEM OPENING WINDOW.\n"
            "Recommendation: Recheck source and manually trace.\n",
    /* 6 */ "OPEN_WINDOW(): MINOR. STACK OVERFLOW IN WSTACK[].\n"
            "Recommendation: This error should never occur.\n"
            "                Check source code.\n",
    /* 7 */ "INITIALIZE(): MINOR. VIDEO MODE MUST BE SET TO TEXT MODE.\n"
            "Recommendation: Use the DOS command MODE CO80 or MODE MONO\n"
            "                to set the proper video mode.\n",
    /* 8 */ "MOUSE_RESET(): MINOR. MOUSE MUST BE INSTALLED.\n"
            "Recommendation: Get a mouse, or install the mouse driver.\n",
    /* 9 */ "MOUSE_RESET(): MINOR. MOUSE MUST HAVE 2 BUTTONS.\n"
            "Recommendation: Get a 2 button mouse.\n",
    /* 10 */ "READ_FILE(): MINOR. FILE NOT FOUND.\n"
             "Recommendation: Create the requested file.\n",
    /* 11 */ "ORDER_UP(): MINOR. ACTION NOT FOUND.\n"
             "Recommendation: Check source code.\n",
    /* 12 */ "Unable to open the file.  Check your hard disk and make\n"
             "sure that there is space available.  If there is space\n"
             "available, contact your computer service center for assistance.\n",
    /* 13 */ "FATAL ERROR: Read beyond End-of-file marker.\n"
             "Recommendation:  get out the debugger.\n",
    /* 14 */ "FATAL ERROR: Attempt to display hotzones when none\n"
             "specified.  Solution:  Debug.\n",
};

const char default_message[] =
    "GENERAL ERROR.  THIS IS THE DEFAULT.\n"
    "Recommendation: If this error appears, make a specific one\n"
    "                in ERRORS\n";

constexpr int MAX_HOOKS = 8;
cleanup_hook hooks[MAX_HOOKS] = {};
int num_hooks = 0;

bool screen_up = false;
std::string kept;
program_exit_fn program_exit = nullptr;

void flush_kept()
{
    if (!kept.empty()) {
        std::fputs(kept.c_str(), stdout);
        // Emptied so that a later flush does not print the same text again.
        kept.clear();
    }
    std::fflush(stdout);
}

}  // namespace

void console_text(const char* text)
{
    if (screen_up) {
        kept += text;
        return;
    }
    std::fputs(text, stdout);
    std::fflush(stdout);
}

void set_screen_up(bool up)
{
    screen_up = up;
    if (!up)
        flush_kept();
}

void set_program_exit(program_exit_fn fn)
{
    program_exit = fn;
}

void doerror(int num)
{
    console_text("\nERROR.   ");
    // 14 is the last index of messages. A new entry needs this bound raised too, or its number
    // gives default_message.
    if (num >= 0 && num <= 14)
        console_text(messages[num]);
    else
        console_text(default_message);
    // Number 12 alone adds the fatal text, and doerror returns even then.
    if (num == 12)
        fatal_error();
}

// Beeps and prints but does not end the program; that takes fault_exit.
void fatal_error()
{
    beep();
    console_text("This error is a so-called 'FATAL ERROR.'  There is no way the program\n"
                 "can continue functioning.  You are being returned to DOS.  After the\n"
                 "error has been corrected, run the program again.\n");
}

// A function added twice keeps one entry, so it runs once at the exit.
void add_cleanup_hook(cleanup_hook fn)
{
    for (int i = 0; i < num_hooks; i++)
        if (hooks[i] == fn)
            return;
    // Null is ignored, and so is a new hook when all 8 places are taken.
    if (fn && num_hooks < MAX_HOOKS)
        hooks[num_hooks++] = fn;
}

void fault_exit(int code)
{
    // Hooks run in the order they were added, before console_shutdown, so they still have the
    // console. Text they send while screen_up is set is kept for the flush below.
    for (int i = 0; i < num_hooks; i++)
        hooks[i]();
    console_shutdown();
    // Cleared after the shutdown, so that text from program_exit goes straight to stdout instead
    // of into kept.
    screen_up = false;
    flush_kept();
    if (program_exit)
        program_exit(code);
    // Reached when no exit function is set, or when the one set returns.
    std::exit(code);
}
