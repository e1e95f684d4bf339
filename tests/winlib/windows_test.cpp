#include "winlib/windows.h"

#include "tests/winlib/screen_fixture.h"
#include "winlib/wdefs.h"
#include "winlib/wtext.h"

namespace {

using windows_test = window_screen_test;

TEST_F(windows_test, error_window_draws_border_header_shadow_and_restores_every_cell)
{
    fill_pattern();
    const std::string before = snapshot();
    open_window(WIN_ERROR);

    // Border 10..70 x 7..13 in attribute 76.
    struct {
        int x, y;
        uint8_t ch;
    } corners[] = {{10, 7, 218}, {70, 7, 191}, {10, 13, 192}, {70, 13, 217}};
    for (auto& c : corners) {
        EXPECT_EQ(chr(c.x, c.y), c.ch) << c.x << "," << c.y;
        EXPECT_EQ(attr(c.x, c.y), 76) << c.x << "," << c.y;
    }
    for (int x = 11; x < 70; x++) {
        if (x < 37 || x > 41) {
            EXPECT_EQ(chr(x, 7), 196) << x;
            EXPECT_EQ(attr(x, 7), 76) << x;
        }
        EXPECT_EQ(chr(x, 13), 196) << x;
    }
    for (int y = 8; y < 13; y++) {
        EXPECT_EQ(chr(10, y), 179);
        EXPECT_EQ(chr(70, y), 179);
        EXPECT_EQ(attr(70, y), 76);
    }
    // "ERROR" centred from column 37 in the header colour.
    EXPECT_EQ(text(37, 7, 5), "ERROR");
    EXPECT_EQ(attr(37, 7), 75);
    EXPECT_EQ(attr(41, 7), 75);
    // Interior blank in colour 0.
    for (int y = 8; y < 13; y++)
        for (int x = 11; x < 70; x++)
            ASSERT_TRUE(chr(x, y) == ' ' && attr(x, y) == 78) << x << "," << y;
    // Shadow: column 71 rows 8..14, row 14 columns 12..71; characters kept,
    // attribute dark grey on black with the blink bit kept.
    auto shadowed = [&](int x, int y) {
        size_t at = size_t(y * ROW_BYTES + x * 2);
        EXPECT_EQ(chr(x, y), uint8_t(before[at])) << x << "," << y;
        EXPECT_EQ(attr(x, y), uint8_t((uint8_t(before[at + 1]) | 8) & 136)) << x << "," << y;
    };
    for (int y = 8; y <= 14; y++)
        shadowed(71, y);
    for (int x = 12; x <= 71; x++)
        shadowed(x, 14);
    // The cells just outside the shadow are untouched.
    EXPECT_EQ(attr(71, 7), uint8_t(before[7 * ROW_BYTES + 71 * 2 + 1]));
    EXPECT_EQ(attr(11, 14), uint8_t(before[14 * ROW_BYTES + 11 * 2 + 1]));
    EXPECT_EQ(tcolor, 78);

    close_window();
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(num_onscreen, 0);
}

TEST_F(windows_test, nested_windows_close_back_to_the_original_screen)
{
    fill_pattern();
    const std::string before = snapshot();
    open_window(WIN_MAIN25);
    std::string after_main = snapshot();
    open_window(WIN_FILES);
    open_window(WIN_PORT);
    w_puts_xy(0, 0, "COM9");
    close_window();
    close_window();
    EXPECT_EQ(snapshot(), after_main);
    cleanup();
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(num_onscreen, 0);
    cleanup();      // nothing open: nothing happens
    EXPECT_EQ(snapshot(), before);
}

TEST_F(windows_test, full_screen_windows_have_no_shadow)
{
    struct {
        int def, fifty;
    } cases[] = {{WIN_MAIN25, 0}, {WIN_MAIN50, 1}};
    for (auto& c : cases) {
        set_screen_geometry(c.fifty);
        fill_pattern();
        const std::string before = snapshot();
        open_window(c.def);
        int bottom = c.fifty ? 49 : 24;
        EXPECT_EQ(chr(79, bottom), 217) << c.def;
        EXPECT_EQ(attr(79, bottom), 17) << c.def;
        if (!c.fifty) {
            for (int x = 0; x < 80; x++)
                ASSERT_EQ(attr(x, 25), uint8_t(before[25 * ROW_BYTES + x * 2 + 1])) << x;
        }
        cleanup();
        EXPECT_EQ(snapshot(), before) << c.def;
    }
}

TEST_F(windows_test, after_close_output_goes_to_the_window_below_in_its_colour_0)
{
    open_window(WIN_MAIN25);
    open_window(WIN_ERROR);
    setwcolor(1);
    close_window();
    EXPECT_EQ(tcolor, 30);
    w_puts_xy(0, 0, "A");
    EXPECT_EQ(chr(1, 1), 'A');
    EXPECT_EQ(attr(1, 1), 30);
}

TEST_F(windows_test, header_one_longer_than_the_width_covers_the_border_longer_is_not_drawn)
{
    open_window(WIN_MAIN25);
    struct {
        int len;
        bool drawn;
    } cases[] = {{21, true}, {22, false}};     // window 20..40: width 20
    for (auto& c : cases) {
        std::string header(size_t(c.len), 'H');
        num_onscreen++;
        wstack[num_onscreen] = WIN_ERROR;
        ASSERT_EQ(make_window(header.c_str(), 20, 5, 40, 10), 1);
        windowdisp(76, 75);
        EXPECT_EQ(chr(20, 5), c.drawn ? 'H' : 218) << c.len;
        EXPECT_EQ(chr(40, 5), c.drawn ? 'H' : 191) << c.len;
        close_window();
    }
}

TEST_F(windows_test, sixth_window_reports_stack_overflow_and_ends_the_program)
{
    for (int i = 0; i < 5; i++)
        open_window(i == 0 ? WIN_MAIN25 : WIN_ERROR);
    const std::string five = snapshot();
    testing::internal::CaptureStdout();
    try {
        open_window(WIN_EXIT);
        FAIL() << "the sixth window opened";
    } catch (const program_ended& e) {
        EXPECT_EQ(e.code, 1);
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "\nERROR.   OPEN_WINDOW(): MINOR. STACK OVERFLOW IN WSTACK[].\n"
              "Recommendation: This error should never occur.\n"
              "                Check source code.\n");
    EXPECT_EQ(snapshot(), five);
}

TEST_F(windows_test, window_that_does_not_fit_reports_the_reason_then_the_general_fault)
{
    struct {
        int def;
        const char* reason;
    } cases[] = {
        {WIN_MAIN50, "\nERROR.   MAKE_WINDOW(): MINOR. WINDOW WILL NOT FIT ON SCREEN.\n"
                     "Recommendation: Edit WDEFS to resize window.\n"},
        {6, "\nERROR.   MAKE_WINDOW(): MINOR. WINDOW WILL NOT FIT ON SCREEN.\n"
            "Recommendation: Edit WDEFS to resize window.\n"},
    };
    for (auto& c : cases) {
        testing::internal::CaptureStdout();
        try {
            open_window(c.def);
            FAIL() << c.def << " opened in 25-line mode";
        } catch (const program_ended& e) {
            EXPECT_EQ(e.code, 1);
        }
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  std::string(c.reason) +
                      "\nERROR.   MAKE_WINDOW(): SEVERITY UNKNOWN. GENERAL PROBLEM OPENING WINDOW.\n"
                      "Recommendation: Recheck source and manually trace.\n")
            << c.def;
        num_onscreen--;     // the refused window never got its slot
    }
}

TEST_F(windows_test, corner_off_the_screen_is_a_range_error)
{
    testing::internal::CaptureStdout();
    num_onscreen = 1;
    EXPECT_EQ(make_window("", 80, 0, 85, 5), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "\nERROR.   MAKE_WINDOW(): MINOR. WINDOW RANGE ERROR.\n"
              "Recommendation: Edit WDEFS to produce a legally sized window.\n");
    num_onscreen = 0;
}

TEST_F(windows_test, definitions_fit_the_screen_their_callers_choose)
{
    // Every definition but the 50-line ones (1, 6) fits 25 lines; all fit
    // 50 lines.
    for (int def = 0; def < NUM_WINDOW_DEFS; def++) {
        const int16_t* d = &window_data[def * WDEF_SIZE];
        int bottom = d[WD_Y] + d[WD_HEIGHT];
        EXPECT_LE(d[WD_X] + d[WD_WIDTH], 79) << def;
        EXPECT_LE(bottom, def == 1 || def == 6 ? 49 : 24) << def;
    }
    EXPECT_EQ(window_data[NUM_WINDOW_DEFS * WDEF_SIZE], -1);
}

}  // namespace
