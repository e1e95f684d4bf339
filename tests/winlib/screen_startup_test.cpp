#include <cstring>

#include "winlib/screen_setup.h"
#include "tests/winlib/screen_fixture.h"
#include "winlib/mouse.h"
#include "winlib/wdefs.h"

namespace {

using startup_test = window_screen_test;

bool table_is_mono()
{
    for (int i = 0; window_data[i] != -1; i += WDEF_SIZE) {
        if (window_data[i + WD_COLOR0] != 15 || window_data[i + WD_COLOR1] != 120 ||
            window_data[i + WD_COLOR2] != 33 || window_data[i + WD_BORDER] != 31 ||
            window_data[i + WD_HEADER] != mono_header)
            return false;
    }
    return true;
}

TEST_F(startup_test, videoinit_chooses_the_monochrome_palette)
{
    struct {
        const char* what;
        bool colour;
        int16_t mono, lcd;
        bool want_mono;
    } cases[] = {
        {"colour terminal", true, 0, 0, false},
        {"MONO word", true, 1, 0, true},
        {"LCD word", true, 0, 1, true},
        {"terminal without colours", false, 0, 0, true},
        {"terminal without colours and LCD", false, 0, 1, true},
    };
    for (const auto& c : cases) {
        // The substitution changes the table for the rest of the run: each
        // case runs in a process of its own.
        EXPECT_EXIT(
            {
                con.has_colour = c.colour;
                monoscreen = c.mono;
                lcdscreen = c.lcd;
                int16_t before[NUM_WINDOW_DEFS * WDEF_SIZE + 1];
                std::memcpy(before, window_data, sizeof before);
                num_onscreen = 3;
                videoinit();
                bool ok = num_onscreen == 0 && table_is_mono() == c.want_mono;
                ok = ok && con.monochrome == c.want_mono;   // drawn as a monochrome display
                // Positions and sizes stay; the end marker stays.
                for (int i = 0; i < NUM_WINDOW_DEFS * WDEF_SIZE; i += WDEF_SIZE)
                    for (int f = WD_X; f <= WD_HEIGHT; f++)
                        ok = ok && window_data[i + f] == before[i + f];
                ok = ok && window_data[NUM_WINDOW_DEFS * WDEF_SIZE] == -1;
                if (!c.want_mono)
                    ok = ok && std::memcmp(before, window_data, sizeof before) == 0;
                // A second start-up does not run it again.
                window_data[0] = 78;
                videoinit();
                ok = ok && window_data[0] == 78;
                std::exit(ok ? 0 : 3);
            },
            ::testing::ExitedWithCode(0), "")
            << c.what;
    }
}

TEST_F(startup_test, no_console_is_error_7_and_exit_1)
{
    set_console(nullptr);
    ::testing::internal::CaptureStdout();
    int code = -1;
    try {
        videoinit();
    } catch (const program_ended& e) {
        code = e.code;
    }
    std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 1);
    EXPECT_NE(out.find("\nERROR.   INITIALIZE(): MINOR. VIDEO MODE MUST BE SET TO TEXT MODE.\n"),
              std::string::npos);
}

TEST_F(startup_test, initialize_clears_hides_the_cursor_and_takes_the_break)
{
    fill_pattern();
    goto_xy(7, 7);
    text_cursor_on();
    mouse = 1;
    initialize();
    for (int i = 0; i < VIDEO_BYTES; i += 2) {
        ASSERT_EQ(vid_mem[i], ' ') << i;
        ASSERT_EQ(vid_mem[i + 1], 7) << i;
    }
    EXPECT_EQ(mouse, 0);
    EXPECT_FALSE(con.cursor_visible);
    EXPECT_EQ(con.cursor_x, 0);
    EXPECT_EQ(con.cursor_y, 0);
    // CTRL-C now ends the program through the break handler, exit code 1.
    EXPECT_EXIT(
        {
            set_program_exit(nullptr);
            raise_break();
        },
        ::testing::ExitedWithCode(1), "");
    set_break_handler(nullptr);
}

}  // namespace
