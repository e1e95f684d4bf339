#include "app/editor_start.h"

#include "app/command_words.h"
#include "app/config.h"
#include "base/atomic_file.h"
#include "base/notice.h"
#include "base/settings.h"
#include "editors/channel_screen.h"
#include "editors/main_loop.h"
#include "editors/transfer_dialogs.h"
#include "editors/unsaved_exit.h"
#include "image/change_record.h"
#include "image/radio_image.h"
#include "platform/console.h"
#include "platform/terminal_console.h"
#include "serial/cable_finder.h"
#include "serial/uart.h"
#include "ui/info.h"
#include "ui/notice_window.h"
#include "winlib/errors.h"
#include "winlib/screen.h"
#include "winlib/wdefs.h"
#include "winlib/windows.h"

#include <cstdio>
#include <unistd.h>

int16_t c1, c2, c3, c4;

namespace {

// Every default, then the configuration file over them, then the port.
// A line-mode word typed on the command line (50 or 25) still beats the
// file's [50LINES]: it is what the user asked for this run. The probes run
// once the file has named the slots' devices, so that they describe the
// devices in use; they open nothing. The port itself is opened only when a
// transfer starts (start_cloning): opening a serial port raises DTR and
// RTS, and nothing should happen on the line before the user asks for it.
void menu(int argc, char** argv, settings_hook before_port)
{
    set_default_settings();
    forget_changes();
    forget_image_filled();
    int16_t before = fiftylines;
    load_config();
    if (fiftylines != before)
        read_command_words(argc, argv);
    if (before_port)
        before_port();
    c1 = check_comport(0);
    c2 = check_comport(1);
    c3 = check_comport(2);
    c4 = check_comport(3);
    find_cable();
}

// 50 lines where the terminal can show them; otherwise 25, and the user is
// told once the screen is up.
bool choose_line_mode()
{
    bool refused = fiftylines && !the_console().can_show(50);
    if (refused)
        fiftylines = 0;
    set_channel_screen_lines(fiftylines);
    set_video_mode();
    if (fiftylines)
        set_50lines();
    return refused;
}

// The terminal is given back; what the faults or the user must read from
// now on goes to the normal screen.
void finish_screen()
{
    set_notice_handler(nullptr);
    console_shutdown();
    set_screen_up(false);
}

}  // namespace

int run_editor(int argc, char** argv, settings_hook before_port)
{
    // The editor draws on the terminal and reads its keys there; a pipe or
    // a file would get screen output and give no keys.
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        std::fprintf(stderr, "rir10: the editor needs a terminal; standard %s is not one (rir10 -h)\n",
                     isatty(STDOUT_FILENO) ? "input" : "output");
        return 1;
    }
    // A terminal the console cannot drive is reported by the text-mode
    // check of videoinit.
    if (open_terminal_console() == 0) {
        set_screen_up(true);
        standard_output_is_screen = true;
    }
    return run_screen_program(argc, argv, before_port);
}

int run_screen_program(int argc, char** argv, settings_hook before_port)
{
    // A fault or a break ends the program from inside the window library:
    // the port is released there too, and edits at risk are saved.
    add_cleanup_hook(closeport);
    add_cleanup_hook(save_unsaved_at_exit);
    // The words first: with MONO or LCD even the first, blank frame is
    // drawn as a monochrome display.
    fiftylines = 0;
    read_command_words(argc, argv);
    initialize();
    videoinit();
    menu(argc, argv, before_port);
    bool refused = choose_line_mode();
    text_cursor_off();
    open_window(main_window_def());
    install_notice_window();
    install_transfer_dialogs();
    if (refused)
        notice("This terminal has fewer than 50 lines: using 25 lines.");
    if (config_problem()[0] != '\0')
        notice(config_problem());
    title();

    if (norun) {
        show_info();
        close_window();
        text_cursor_on();
        closeport();
        finish_screen();
        return 1;
    }

    term();

    closeport();
    cleanup();
    text_cursor_on();
    finish_screen();
    return 0;
}
