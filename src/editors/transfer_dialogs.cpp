#include "editors/transfer_dialogs.h"

#include "base/settings.h"
#include "editors/channel_screen.h"
#include "ui/info.h"
#include "winlib/screen.h"
#include "winlib/windows.h"
#include "winlib/wtext.h"

namespace {

void write_lines(const clone_dialog& d)
{
    for (int i = 0; i < d.nlines; i++) {
        const clone_text_line& l = d.lines[i];
        if (l.centred) {
            w_xy(0, l.y);
            w_c_puts(l.text);
        } else {
            w_puts_xy(l.x, l.y, l.text);
        }
    }
}

}  // namespace

int window_clone_ui::dialog(const clone_dialog& d)
{
    // A message during a transfer goes above the notice window, whose slot
    // is the one above the lowered current slot.
    if (d.above_transfer)
        num_onscreen++;
    open_window(d.window);
    write_lines(d);
    int key = 0;
    switch (d.prompt) {
    case clone_prompt::none:
        break;
    case clone_prompt::key:
        key = waitforkb();
        break;
    case clone_prompt::io_prompt:
        key = io_prompt(d.prompt_text ? d.prompt_text : "");
        break;
    }
    close_window();
    if (d.above_transfer)
        num_onscreen--;
    return key;
}

void window_clone_ui::stand_by(const clone_dialog* d)
{
    if (d) {
        open_window(d->window);
        write_lines(*d);
        num_onscreen--;
    } else {
        num_onscreen++;
        close_window();
    }
}

// The main screen is the current window while a transfer runs (stand_by
// lowered the slot), so the text lands on its status line.
void window_clone_ui::progress(const clone_progress& p)
{
    if (p.section_start) {
        setwcolor(0);
        w_xy(radio_status_x, radio_status_y);
        w_cleol();
        setwcolor(2);
    }
    w_puts_xy(radio_status_x, radio_status_y, p.text);
}

void window_clone_ui::transfer_done(bool image_changed)
{
    show_interface_status();
    if (image_changed) {
        setup_screen();
        show_banner();
    }
}

void window_clone_ui::beep()
{
    ::beep();
}

void install_transfer_dialogs()
{
    static window_clone_ui ui;
    set_clone_ui(&ui);
}
