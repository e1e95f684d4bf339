// The main screen on a headless console for the editors and dialogs that run
// over it: 25-line mode, an all-zero image, the main window open with its
// frame drawn, a fresh current directory. A dialog is run until its key
// script is used up (the console then throws out_of_keys with the dialog's
// windows still open, so that the test reads them), or to its end.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "image/change_record.h"
#include "image/codecs.h"
#include "platform/headless_console.h"
#include "tests/editors/main_window_fixture.h"
#include "winlib/screen.h"
#include "winlib/wdefs.h"
#include "winlib/windows.h"
#include "winlib/wtext.h"

class dialog_screen : public main_window_test {
protected:
    void SetUp() override
    {
        main_window_test::SetUp();
        setup_screen();
    }

    void push(std::initializer_list<const char*> names)
    {
        for (const char* n : names)
            con.push_key(n);
    }

    // The main screen alone again, in 50-line mode or in 25-line mode.
    void reopen_in_line_mode(bool fifty)
    {
        cleanup();
        set_channel_screen_lines(fifty);
        set_video_mode();
        if (fifty)
            set_50lines();
        open_window(main_window_def());
    }

    // Runs f with the keys; true when f returned, false when it was still
    // waiting for a key when the script ran out.
    // As in the program, f runs as one turn of the main loop: what it
    // changed in the image is marked (image/change_record.h).
    bool run(const std::function<void()>& f, std::initializer_list<const char*> names = {})
    {
        push(names);
        edit_turn_begins();
        try {
            f();
        } catch (const headless_console::out_of_keys&) {
            edit_turn_ends(true);
            return false;
        }
        edit_turn_ends(true);
        return true;
    }

public:
    // Interior cells of window definition def, as placed on the screen.
    static int wx(int def, int x) { return window_data[def * WDEF_SIZE + WD_X] + 1 + x; }
    static int wy(int def, int y) { return window_data[def * WDEF_SIZE + WD_Y] + 1 + y; }
    static std::string wtext(int def, int x, int y, int len) { return text(wx(def, x), wy(def, y), len); }
    static uint8_t wchr(int def, int x, int y) { return chr(wx(def, x), wy(def, y)); }
    static uint8_t wattr(int def, int x, int y) { return attr(wx(def, x), wy(def, y)); }
    static int wcolor(int def, int index) { return window_data[def * WDEF_SIZE + index]; }
    // The whole interior row y of window def, trailing blanks cut.
    static std::string wrow(int def, int y)
    {
        const int width = window_data[def * WDEF_SIZE + WD_WIDTH] - 1;
        std::string s = wtext(def, 0, y, width);
        return s.substr(0, s.find_last_not_of(' ') + 1);
    }
    // The bottom border row of window def from its first interior column.
    static std::string wbottom(int def, int len)
    {
        const int y = window_data[def * WDEF_SIZE + WD_Y] + window_data[def * WDEF_SIZE + WD_HEIGHT];
        return text(window_data[def * WDEF_SIZE + WD_X] + 1, y, len);
    }
    // Main window cells (interior (0, 0) is screen (1, 1)).
    static std::string mtext(int x, int y, int len) { return text(x + 1, y + 1, len); }

    // The open windows' definitions, bottom first.
    static std::string window_stack()
    {
        std::string s;
        for (int i = 1; i <= num_onscreen; i++)
            s += std::string(s.empty() ? "" : " ") + std::to_string(wstack[i]);
        return s;
    }
};
