// The benchmarks' screen: a console that hands every frame to the terminal's
// cell writer (UTF-8 glyphs, 16 colours, as on an xterm) and keeps the output
// in memory, so that a benchmark reads the bytes a terminal would be sent.
// Keys come from a queue; with none queued a key wait gets ESC. Without
// with_cursor the frames keep the cursor hidden wherever the program puts
// it: the bytes of the cells alone.
#pragma once

#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>
#include <time.h>
#include <vector>

#include "winlib/screen_setup.h"
#include "base/settings.h"
#include "editors/main_loop.h"
#include "image/radio_image.h"
#include "platform/console.h"
#include "platform/glyph_set.h"
#include "platform/screen_writer.h"
#include "sim/sim_memory.h"
#include "winlib/screen.h"
#include "winlib/wdefs.h"
#include "winlib/windows.h"

class frame_console final : public console {
public:
    // With scroll_regions the writer scrolls moved rows as on an xterm;
    // without, it writes them again, as for a terminal that cannot.
    explicit frame_console(bool with_cursor = true, bool scroll_regions = false)
        : glyphs(glyph_set::utf8()), writer(glyphs, colour_caps{}, strings(scroll_regions)), with_cursor_(with_cursor)
    {
    }
    static writer_strings strings(bool scroll_regions)
    {
        writer_strings s;
        s.scroll_region = s.scroll_lines = scroll_regions;
        return s;
    }

    void present(const uint8_t* cells, int rows) override
    {
        out.clear();
        writer.frame(cells, rows, cursor_visible, cursor_x, cursor_y, out);
        last = out.size();
        sent += last;
        if (logging) {
            frame_bytes.push_back(last);
            timespec ts;
            clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
            frame_ns.push_back(int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec);
        }
    }
    key_stroke wait_key() override
    {
        if (keys.empty())
            return {27, 1, 0};
        key_stroke k = keys.front();
        keys.pop_front();
        return k;
    }
    bool key_waiting() override { return !keys.empty(); }
    void cursor(bool visible, int x, int y) override
    {
        if (!with_cursor_)
            return;
        cursor_visible = visible;
        cursor_x = x;
        cursor_y = y;
    }
    void bell() override {}
    bool can_show(int) override { return true; }

    glyph_set glyphs;
    screen_writer writer;
    std::deque<key_stroke> keys;
    std::string out;           // the last frame's bytes
    size_t last = 0;           // their number
    size_t sent = 0;           // the bytes of every frame so far
    bool cursor_visible = false;
    int cursor_x = 0, cursor_y = 0;
    // With logging on, every frame's bytes and the processor time when it
    // was handed over: a run of queued keys gives the figures of each key.
    bool logging = false;
    std::vector<size_t> frame_bytes;
    std::vector<int64_t> frame_ns;

private:
    bool with_cursor_;
};

// The channel screen on con as the program starts it, in 25-line mode, over
// a receiver's plausible contents (channels, bandplan, banner) and with no
// data file to load; its first frame, the whole screen, presented.
inline void start_channel_screen(frame_console& con, term_state& t)
{
    set_console(&con);
    set_default_settings();
    std::snprintf(infspc, sizeof infspc, "%s", "/nonexistent/bench.dat");
    set_screen_geometry(0);
    set_video_mode();
    open_window(main_window_def());
    fill_default_memory(reinterpret_cast<uint8_t*>(&x10));
    term_start(t);
    present_video();
}
