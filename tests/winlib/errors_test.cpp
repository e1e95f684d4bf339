#include "winlib/errors.h"

#include "tests/winlib/screen_fixture.h"
#include "winlib/control_break.h"
#include "winlib/wdefs.h"
#include "winlib/wtext.h"

namespace {

using errors_test = window_screen_test;

// The clean-up hooks that ran, in order.
std::string hook_runs;
void first_hook()
{
    hook_runs += "1";
}
void second_hook()
{
    hook_runs += "2";
}

const char fatal_notice[] =
    "This error is a so-called 'FATAL ERROR.'  There is no way the program\n"
    "can continue functioning.  You are being returned to DOS.  After the\n"
    "error has been corrected, run the program again.\n";

const char default_entry[] =
    "\nERROR.   GENERAL ERROR.  THIS IS THE DEFAULT.\n"
    "Recommendation: If this error appears, make a specific one\n"
    "                in ERRORS\n";

TEST_F(errors_test, every_message_byte_for_byte)
{
    struct {
        int num;
        std::string text;
    } cases[] = {
        {0, "\nERROR.   UNKNOWN ERROR!\n"},
        {1, "\nERROR.   MAKE_WINDOW(): MINOR. TOO MANY WINDOWS.\n"
            "Recommendation: Increase MAX_FRAME or close a window before\n"
            "                opening this one.\n"},
        {2, "\nERROR.   MAKE_WINDOW(): MINOR. WINDOW RANGE ERROR.\n"
            "Recommendation: Edit WDEFS to produce a legally sized window.\n"},
        {3, "\nERROR.   MAKE_WINDOW(): MINOR. WINDOW WILL NOT FIT ON SCREEN.\n"
            "Recommendation: Edit WDEFS to resize window.\n"},
        {4, "\nERROR.   MAKE_WINDOW(): FATAL. CAN NOT ALLOCATE REQUESTED MEMORY.\n"
            "Recommendation: Close windows before opening this one.\n"},
        {5, "\nERROR.   MAKE_WINDOW(): SEVERITY UNKNOWN. GENERAL PROBLEM OPENING WINDOW.\n"
            "Recommendation: Recheck source and manually trace.\n"},
        {6, "\nERROR.   OPEN_WINDOW(): MINOR. STACK OVERFLOW IN WSTACK[].\n"
            "Recommendation: This error should never occur.\n"
            "                Check source code.\n"},
        {7, "\nERROR.   INITIALIZE(): MINOR. VIDEO MODE MUST BE SET TO TEXT MODE.\n"
            "Recommendation: Use the DOS command MODE CO80 or MODE MONO\n"
            "                to set the proper video mode.\n"},
        {8, "\nERROR.   MOUSE_RESET(): MINOR. MOUSE MUST BE INSTALLED.\n"
            "Recommendation: Get a mouse, or install the mouse driver.\n"},
        {9, "\nERROR.   MOUSE_RESET(): MINOR. MOUSE MUST HAVE 2 BUTTONS.\n"
            "Recommendation: Get a 2 button mouse.\n"},
        {10, "\nERROR.   READ_FILE(): MINOR. FILE NOT FOUND.\n"
             "Recommendation: Create the requested file.\n"},
        {11, "\nERROR.   ORDER_UP(): MINOR. ACTION NOT FOUND.\n"
             "Recommendation: Check source code.\n"},
        {12, std::string("\nERROR.   Unable to open the file.  Check your hard disk and make\n"
                         "sure that there is space available.  If there is space\n"
                         "available, contact your computer service center for assistance.\n") +
                 fatal_notice},
        {13, "\nERROR.   FATAL ERROR: Read beyond End-of-file marker.\n"
             "Recommendation:  get out the debugger.\n"},
        {14, "\nERROR.   FATAL ERROR: Attempt to display hotzones when none\n"
             "specified.  Solution:  Debug.\n"},
        {15, default_entry},
        {-1, default_entry},
        {1000, default_entry},
    };
    for (auto& c : cases) {
        int bells = con.bells;
        testing::internal::CaptureStdout();
        doerror(c.num);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.text) << c.num;
        EXPECT_EQ(con.bells - bells, c.num == 12 ? 1 : 0) << c.num;
    }
}

TEST_F(errors_test, messages_wait_until_the_terminal_is_given_back)
{
    set_screen_up(true);
    testing::internal::CaptureStdout();
    doerror(7);
    doerror(0);
    std::string during = testing::internal::GetCapturedStdout();
    EXPECT_EQ(during, "");
    testing::internal::CaptureStdout();
    try {
        fault_exit(1);
    } catch (const program_ended& e) {
        EXPECT_EQ(e.code, 1);
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "\nERROR.   INITIALIZE(): MINOR. VIDEO MODE MUST BE SET TO TEXT MODE.\n"
              "Recommendation: Use the DOS command MODE CO80 or MODE MONO\n"
              "                to set the proper video mode.\n"
              "\nERROR.   UNKNOWN ERROR!\n");
}

TEST_F(errors_test, control_break_closes_every_window_and_prints_its_lines)
{
    fill_pattern();
    open_window(WIN_MAIN25);
    open_window(13);
    open_window(WIN_EXIT);
    hook_runs.clear();
    add_cleanup_hook(first_hook);
    add_cleanup_hook(second_hook);
    add_cleanup_hook(first_hook);
    set_screen_up(true);
    testing::internal::CaptureStdout();
    try {
        c_break();
    } catch (const program_ended& e) {
        EXPECT_EQ(e.code, 1);
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Tarnwick control-break handler activated.\n"
              "Program terminated by operator.\n");
    EXPECT_EQ(hook_runs, "12");   // in order, once each
    EXPECT_EQ(num_onscreen, 0);
    for (int i = 1; i < MAX_FRAME; i++)
        EXPECT_EQ(goob[i], nullptr) << i;
    // Cleared and homed.
    EXPECT_EQ(chr(40, 12), ' ');
    EXPECT_EQ(attr(40, 12), 7);
    EXPECT_EQ(con.cursor_x, 0);
    EXPECT_EQ(con.cursor_y, 0);
}

}  // namespace
