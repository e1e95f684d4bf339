// rir10 --demo [WORD]: the editor with the simulated receiver behind the COM
// slot in use, so that every radio function can be tried without hardware.
// The receiver runs on a thread of this process, on a pseudo-terminal that
// takes the place of the slot's device for this run only; the configuration
// file keeps its own. It starts from plausible contents (a bandplan, some
// channels, a banner) and is gone when the program ends.
#include "app/batch.h"
#include "app/batch_util.h"
#include "app/command_words.h"
#include "app/config.h"
#include "app/settings/notice.h"
#include "app/settings/settings.h"
#include "editors/main_loop.h"
#include "editors/transfer_dialogs.h"
#include "image/radio_image.h"
#include "platform/console.h"
#include "platform/terminal_console.h"
#include "serial/uart.h"
#include "sim/sim_pty.h"
#include "ui/info.h"
#include "ui/notice_window.h"
#include "winlib/errors.h"
#include "winlib/screen.h"
#include "winlib/wdefs.h"
#include "winlib/windows.h"

#include <cstdio>
#include <string>

namespace {

char demo_device[DEVICE_SIZE];

// Start-up's defaults, configuration file and port, with the simulated
// receiver's device in the slot the configuration chose. As in start-up, a
// typed 50 or 25 beats the file's [50LINES].
void demo_menu(int argc, char** argv)
{
    set_default_settings();
    init_deltavalues(0);
    int16_t before = fiftylines;
    read_config(CONFIG_FILE);
    if (fiftylines != before)
        read_command_words(argc, argv);
    std::snprintf(com_device[portnum], sizeof com_device[portnum], "%s", demo_device);
    c1 = check_comport(0);
    c2 = check_comport(1);
    c3 = check_comport(2);
    c4 = check_comport(3);
    initport(portnum);
    set_baud(9600);
}

// The ordinary run of the editor in the order start-up keeps, around
// demo_menu.
int run_demo_program(int argc, char** argv)
{
    initialize();
    fiftylines = 0;
    read_command_words(argc, argv);
    videoinit();
    demo_menu(argc, argv);
    bool refused = fiftylines && !the_console().can_show(50);
    if (refused)
        fiftylines = 0;
    set_screen_geometry(fiftylines);
    set_video_mode();
    if (fiftylines)
        set_50lines();
    text_cursor_off();
    open_window(main_window_def());
    install_notice_window();
    install_transfer_dialogs();
    if (refused)
        notice("This terminal has fewer than 50 lines: using 25 lines.");
    title();
    int status = 0;
    if (norun) {
        show_info();
        close_window();
        status = 1;
    } else {
        term();
        cleanup();
    }
    text_cursor_on();
    closeport();
    set_notice_handler(nullptr);
    console_shutdown();
    set_screen_up(false);
    return status;
}

}  // namespace

// argv holds the words after --demo: at most one editor word (LCD, MONO,
// INFO, 50, 25).
int batch_demo(int argc, char** argv)
{
    if (argc > 1)
        return batch_fail("--demo takes at most one word (LCD, MONO, INFO, 50 or 25)");
    sim_server sim;
    std::string error;
    if (!sim.start(&error))
        return batch_fail("the simulated receiver cannot start: %s", error.c_str());
    std::snprintf(demo_device, sizeof demo_device, "%s", sim.path().c_str());

    char program_name[] = "rir10";
    char* words[] = {program_name, argc > 0 ? argv[0] : nullptr, nullptr};
    if (open_terminal_console() == 0)
        set_screen_up(true);
    int status = run_demo_program(argc + 1, words);
    sim.stop();
    return status;
}
