#include "platform/terminal_console.h"

#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "base/text_wrap.h"
#include "platform/console.h"
#include "platform/glyph_set.h"
#include "platform/input_parser.h"
#include "platform/screen_writer.h"
#include "platform/terminal_caps.h"
#include "platform/terminal_mode.h"
#include "platform/terminal_signals.h"

#ifdef __linux__
#include <linux/tiocl.h>
#endif

namespace {

constexpr uint8_t CTRL_L = 0x0C;

int linux_console_fd = -1;

// The Linux console's live SHIFT/CTRL/ALT state: the counterpart of the PC
// keyboard flag byte. Bit 0 shift, 2 ctrl, 3 alt, as the modifier bits.
uint8_t linux_shift_state()
{
#ifdef TIOCLINUX
    char arg = TIOCL_GETSHIFTSTATE;
    if (ioctl(linux_console_fd, TIOCLINUX, &arg) == 0)
        return uint8_t(arg) & (MOD_SHIFT | MOD_CTRL | MOD_ALT);
#endif
    return 0;
}

bool linux_shift_state_readable()
{
#ifdef TIOCLINUX
    char arg = TIOCL_GETSHIFTSTATE;
    return ioctl(linux_console_fd, TIOCLINUX, &arg) == 0;
#else
    return false;
#endif
}

bool locale_is_utf8()
{
    const char* old = std::setlocale(LC_CTYPE, nullptr);
    std::string keep = old ? old : "C";
    bool utf8 = false;
    if (std::setlocale(LC_CTYPE, "")) {
        const char* cs = nl_langinfo(CODESET);
        utf8 = cs && (std::strcmp(cs, "UTF-8") == 0 || std::strcmp(cs, "utf8") == 0);
    }
    std::setlocale(LC_CTYPE, keep.c_str());
    return utf8;
}

class terminal_console : public console {
public:
    terminal_console(const terminal_caps& c, bool utf8)
        : caps(c),
          glyphs(utf8 ? glyph_set::utf8() : glyph_set::fallback(line_drawing_pairs(c))),
          // The writer keeps pointers into the strings of the member copy,
          // which lives as long as the console.
          writer(glyphs, colour_caps{c.colours >= 8, c.colours >= 16}, strings_of(caps)),
          parser(utf8)
    {
        for (const terminal_caps::key& k : c.keys)
            parser.add_terminfo_key(k.seq.c_str(), k.k, k.mods);
        std::memset(frame, 0, sizeof frame);
    }

    bool start()
    {
        std::string enter, leave;
        session_strings(caps, linux_console, &enter, &leave);
        if (!terminal_enter(STDIN_FILENO, STDOUT_FILENO, enter, leave))
            return false;
        signal_fd = install_terminal_signals();
        read_size();
        return true;
    }

    void set_linux_console(bool on)
    {
        linux_console = on;
        if (on)
            parser.set_held_modifiers(linux_shift_state);
    }

    void present(const uint8_t* cells, int r) override
    {
        if (r < 1)
            r = 1;
        if (r > SCREEN_ROWS)
            r = SCREEN_ROWS;
        std::memcpy(frame, cells, size_t(r) * ROW_BYTES);
        rows = r;
        have_frame = true;
        check_signals();
        // A CTRL-C typed while the program works (a transfer presents its
        // progress but reads no keys) must still break it: look at the
        // input without waiting. Other keys stay queued for later.
        pump_input();
        draw();
    }

    key_stroke wait_key() override
    {
        for (;;) {
            key_stroke k;
            if (resized_while_waiting) {
                resized_while_waiting = false;
                return key_stroke{0, 0, 0};
            }
            if (take_key(&k))
                return k;
            pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {signal_fd, POLLIN, 0}};
            int timeout = parser.incomplete() ? input_parser::ESC_WAIT_MS : -1;
            int n = poll(fds, signal_fd >= 0 ? 2 : 1, timeout);
            if (n < 0 && errno != EINTR)
                raise_break();
            check_signals();
            if (n == 0) {
                parser.expire();
                continue;
            }
            if (n > 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR)))
                read_input();
        }
    }

    bool key_waiting() override
    {
        check_signals();
        pump_input();
        return !kept.empty() || (!too_small() && parser.has_key());
    }

    void discard_keys() override
    {
        check_signals();
        // What the terminal holds goes through the parser, for its CTRL-C;
        // bounded, so that a terminal that never stops sending cannot hold
        // the program here.
        pollfd fd = {STDIN_FILENO, POLLIN, 0};
        for (int reads = 0; reads < 64 && poll(&fd, 1, 0) > 0; reads++)
            read_input();
        key_stroke k;
        while (parser.next(&k)) {
        }
        kept.clear();
    }

    void cursor(bool visible, int x, int y) override
    {
        cursor_visible = visible;
        cursor_x = x;
        cursor_y = y;
    }

    void bell() override
    {
        if (closed)
            return;
        const std::string& b = caps.bell.empty() ? std::string("\a") : caps.bell;
        send(b);
    }

    bool can_show(int r) override
    {
        return columns >= SCREEN_COLS && lines >= r;
    }

    bool colour() override { return caps.colours >= 8; }

    void show_monochrome(bool on) override { writer.show_monochrome(on); }

    void small_screen_note(const char* text, uint8_t scan) override
    {
        small_note = text ? text : "";
        small_key = scan;
        small_shown_cols = small_shown_lines = -1;
    }

    void wake_on_resize(bool on) override
    {
        wake_resize = on;
        resized_while_waiting = false;
    }

    uint8_t held_modifiers() override
    {
        return linux_console ? linux_shift_state() : 0;
    }

    void shutdown() override
    {
        closed = true;
        terminal_leave();
    }

private:
    static writer_strings strings_of(const terminal_caps& c)
    {
        writer_strings s;
        if (!c.hide_cursor.empty())
            s.hide_cursor = c.hide_cursor.c_str();
        if (!c.show_cursor.empty())
            s.show_cursor = c.show_cursor.c_str();
        if (!c.enter_acs.empty())
            s.enter_line_drawing = c.enter_acs.c_str();
        if (!c.exit_acs.empty())
            s.exit_line_drawing = c.exit_acs.c_str();
        s.scroll_region = c.scroll_region;
        s.scroll_lines = c.scroll_region && c.scroll_lines;
        return s;
    }

    void pump_input()
    {
        pollfd fd = {STDIN_FILENO, POLLIN, 0};
        if (poll(&fd, 1, 0) > 0)
            read_input();
    }

    // CTRL-L draws the whole screen again, as in every screen program: for
    // a terminal something else wrote over. While the screen is too small,
    // the keys would act blind: only the one the program named (its save)
    // is for it then.
    bool for_program(const key_stroke& k)
    {
        if (k.ch == CTRL_L && !(k.mods & MOD_ALT)) {
            redraw_all();
            return false;
        }
        return !too_small() || (small_key != 0 && k.ch == 0 && k.scan == small_key && !k.mods);
    }

    bool take_key(key_stroke* k)
    {
        if (!kept.empty()) {
            *k = kept.front();
            kept.pop_front();
            return true;
        }
        while (parser.next(k))
            if (for_program(*k))
                return true;
        return false;
    }

    void redraw_all()
    {
        writer.invalidate();
        small_shown_cols = small_shown_lines = -1;
        if (have_frame)
            draw();
    }

    void read_input()
    {
        uint8_t buf[256];
        ssize_t n = read(STDIN_FILENO, buf, sizeof buf);
        if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) {
            // The terminal went away: end as on a hang-up.
            request_break();
            raise_break();
        }
        if (n > 0)
            parser.feed(buf, size_t(n));
        if (parser.take_break())
            raise_break();
        // Keys typed while the screen cannot be shown are dropped as they
        // come, but for those that are for the program even then.
        key_stroke k;
        while (too_small() && parser.next(&k))
            if (for_program(k))
                kept.push_back(k);
    }

    void check_signals()
    {
        if (signal_fd >= 0)
            drain_signal_pipe();
        poll_break();
        if (take_resize()) {
            read_size();
            resized_while_waiting = wake_resize;
            redraw_all();
        }
    }

    void read_size()
    {
        winsize ws{};
        if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0) {
            columns = ws.ws_col;
            lines = ws.ws_row;
        } else {
            columns = caps.columns > 0 ? caps.columns : SCREEN_COLS;
            lines = caps.lines > 0 ? caps.lines : 25;
        }
    }

    bool too_small() const { return have_frame && !(columns >= SCREEN_COLS && lines >= rows); }

    void draw()
    {
        if (closed)
            return;
        std::string out;
        if (too_small()) {
            if (small_shown_cols == columns && small_shown_lines == lines)
                return;
            small_shown_cols = columns;
            small_shown_lines = lines;
            small_message(out);
            writer.invalidate();
        } else {
            small_shown_cols = small_shown_lines = -1;
            writer.frame(frame, rows, cursor_visible, cursor_x, cursor_y, out);
        }
        send(out);
    }

    // Instead of a garbled screen: what is wrong and what to do, wrapped
    // at the terminal's width. Where not every line fits, the instruction
    // to enlarge goes before the size. Video memory is untouched; the
    // screen comes back whole once the terminal is large enough.
    void small_message(std::string& out)
    {
        // GLUE holds a size ("80 x 25") together on one line; it becomes a
        // blank once the lines are broken.
        constexpr char GLUE = '\x01';
        char size[64], need[96];
        std::snprintf(size, sizeof size, "This terminal is %d%cx%c%d.", columns, GLUE, GLUE, lines);
        std::snprintf(need, sizeof need, "The program needs at least %d%cx%c%d: please enlarge it.",
                      SCREEN_COLS, GLUE, GLUE, rows);
        std::vector<std::string> text = wrap_words(size, size_t(columns));
        std::vector<std::string> instruction = wrap_words(need, size_t(columns));
        std::vector<std::string> keys = wrap_words(small_note, size_t(columns));
        if (text.size() + instruction.size() > size_t(lines))
            text.clear();
        text.insert(text.end(), instruction.begin(), instruction.end());
        if (!keys.empty() && text.size() + keys.size() < size_t(lines)) {
            text.push_back("");
            text.insert(text.end(), keys.begin(), keys.end());
        }
        if (text.size() > size_t(lines))
            text.resize(size_t(lines));
        out += "\x1b[0m\x1b[H\x1b[2J";
        int top = (lines - int(text.size())) / 2;
        for (size_t i = 0; i < text.size(); i++) {
            std::replace(text[i].begin(), text[i].end(), GLUE, ' ');
            int left = (columns - int(text[i].size())) / 2;
            out += "\x1b[" + std::to_string(top + int(i) + 1) + ";" + std::to_string(left + 1) + "H";
            out += text[i];
        }
    }

    void send(const std::string& s)
    {
        write_fully(STDOUT_FILENO, s.data(), s.size());
    }

    terminal_caps caps;
    glyph_set glyphs;
    screen_writer writer;
    input_parser parser;
    bool linux_console = false;
    int signal_fd = -1;

    uint8_t frame[VIDEO_BYTES];
    int rows = 25;
    bool have_frame = false;
    bool cursor_visible = false;
    int cursor_x = 0, cursor_y = 0;
    int columns = SCREEN_COLS, lines = 25;
    int small_shown_cols = -1, small_shown_lines = -1;
    std::deque<key_stroke> kept;      // keys for the program, read while too small
    std::string small_note;
    uint8_t small_key = 0;
    bool wake_resize = false;
    bool resized_while_waiting = false;
    bool closed = false;
};

}  // namespace

int open_terminal_console()
{
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
        return -1;
    terminal_caps caps;
    if (!load_terminal_caps(STDOUT_FILENO, &caps))
        return -1;
    // Lives to the end of the program: the exit paths still reach it.
    static terminal_console* tc = nullptr;
    if (tc)
        return 0;
    tc = new terminal_console(caps, locale_is_utf8());
    linux_console_fd = STDIN_FILENO;
    tc->set_linux_console(linux_shift_state_readable());
    if (!tc->start()) {
        delete tc;
        tc = nullptr;
        return -1;
    }
    set_console(tc);
    return 0;
}
