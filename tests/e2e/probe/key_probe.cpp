// A small program for the terminal tests: it opens the terminal console,
// draws a blue screen with a double-lined red box and a row of glyphs, and
// reports every key it reads (code, extended, SHIFT, CTRL, ALT) on the
// screen and as a line in a log file. Plain 'q' ends it normally; CTRL-C
// and the terminating signals end it through its break handler; '!' throws
// an exception nobody catches and '*' aborts, the two faults the terminal
// must survive. '%' makes it busy as a transfer is (it presents the screen
// but reads no keys) until the file LOG.go exists, then it drops the keys
// typed meanwhile.
//
//   key_probe LOG [50]
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "editors/channel_screen.h"
#include "winlib/screen_setup.h"
#include "platform/console.h"
#include "platform/terminal_console.h"
#include "winlib/screen.h"

namespace {

FILE* log_file = nullptr;

void put(int x, int y, uint8_t ch, uint8_t attr)
{
    vid_mem[y * ROW_BYTES + x * 2] = ch;
    vid_mem[y * ROW_BYTES + x * 2 + 1] = attr;
}

void put_text(int x, int y, const char* s, uint8_t attr)
{
    for (; *s; s++)
        put(x++, y, uint8_t(*s), attr);
}

void on_break()
{
    console_shutdown();
    std::printf("PROBE BREAK\n");
    std::fflush(stdout);
    if (log_file)
        std::fprintf(log_file, "BREAK\n");
    std::exit(1);
}

void draw()
{
    for (int y = 0; y <= maxdispy; y++)
        for (int x = 0; x < SCREEN_COLS; x++)
            put(x, y, ' ', 30);
    // A box in yellow on red with a double border, as the error windows.
    put(10, 5, 0xC9, 78);
    put(50, 5, 0xBB, 78);
    put(10, 12, 0xC8, 78);
    put(50, 12, 0xBC, 78);
    for (int x = 11; x < 50; x++) {
        put(x, 5, 0xCD, 78);
        put(x, 12, 0xCD, 78);
    }
    for (int y = 6; y < 12; y++) {
        put(10, y, 0xBA, 78);
        put(50, y, 0xBA, 78);
        for (int x = 11; x < 50; x++)
            put(x, y, ' ', 78);
    }
    put_text(25, 5, "KEY PROBE", 75);
    // Glyphs that must never reach the terminal as control bytes.
    const uint8_t glyphs[] = {0x00, 0x01, 0x07, 0x0A, 0x0D, 0x11, 0x1B, 0x7F, 0xB0, 0xDB, 0xE1, 0xFF};
    for (size_t i = 0; i < sizeof glyphs; i++)
        put(int(2 + i), 1, glyphs[i], 31);
    put_text(2, 2, "GLYPHS-END", 31);
    put_text(12, 7, "READY", 78);
    put_text(0, maxdispy, "BOTTOM-ROW", 112);
}

}  // namespace

int main(int argc, char** argv)
{
    log_file = std::fopen(argc > 1 ? argv[1] : "/dev/null", "w");
    if (!log_file)
        return 2;
    std::setvbuf(log_file, nullptr, _IOLBF, 0);
    std::fprintf(log_file, "PID %d\n", int(getpid()));
    if (open_terminal_console() != 0) {
        std::fprintf(stderr, "key_probe: not a usable terminal\n");
        return 2;
    }
    set_screen_geometry(argc > 2 && std::strcmp(argv[2], "50") == 0);
    set_break_handler(on_break);
    set_video_mode();
    text_cursor_off();
    draw();
    char line[64];
    int n = 0;
    for (;;) {
        const key_press k = next_key();
        const int code = k.keyboard_code();
        const int ext = k.extended() ? 1 : 0;
        if (!ext && code == 'q')
            break;
        if (!ext && code == '!')
            throw std::runtime_error("key probe: exception on request");
        if (!ext && code == '*')
            std::abort();
        if (!ext && code == '%') {
            const std::string go = std::string(argv[1]) + ".go";
            put_text(12, 10, "BUSY", 78);
            while (access(go.c_str(), F_OK) != 0) {
                present_screen();
                usleep(20000);
            }
            discard_typed_keys();
            put_text(12, 10, "IDLE", 78);
            continue;
        }
        std::snprintf(line, sizeof line, "%d %d %d %d %d", code, ext, (k.mods & MOD_SHIFT) ? 1 : 0,
                      (k.mods & MOD_CTRL) ? 1 : 0, (k.mods & MOD_ALT) ? 1 : 0);
        std::fprintf(log_file, "%s\n", line);
        std::snprintf(line + std::strlen(line), sizeof line - std::strlen(line), "  #%d   ", ++n);
        put_text(12, 9, line, 78);
    }
    console_shutdown();
    std::printf("PROBE END\n");
    return 0;
}
