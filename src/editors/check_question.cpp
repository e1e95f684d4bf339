/*
 * Shows the odd values in a window of their own and turns the next key into the caller's answer;
 * the problems are read, not changed.
 */
#include "editors/check_question.h"

#include <string>

#include "ui/info.h"
#include "ui/message_window.h"
#include "winlib/wdefs.h"
#include "winlib/windows.h"
#include "winlib/wtext.h"

namespace {

constexpr size_t PROBLEM_ROWS = 10;   // rows 2..11, above the prompt

}  // namespace

bool problems_kept(const std::vector<check_problem>& problems)
{
    if (problems.empty())
        return true;
    open_window(WIN_CHECK);
    const size_t room = size_t(window_room() - 2);
    const size_t n = problems.size();
    w_puts_xy(1, 0, n == 1 ? "This value looks wrong:" : "These values look wrong:");
    // Ten problems fill the rows exactly. With 11, the last row goes to the count: 9 are shown,
    // then "... and 2 more."
    const size_t shown = n <= PROBLEM_ROWS ? n : PROBLEM_ROWS - 1;
    for (size_t i = 0; i < shown; i++)
        w_puts_xy(1, 2 + int(i), problem_line(problems[i]).substr(0, room).c_str());
    if (shown < n)
        w_puts_xy(1, 2 + int(shown), ("... and " + std::to_string(n - shown) + " more.").c_str());
    const int key = io_prompt("Keep them anyway? (Y/N)");
    close_window();
    return key == 'y' || key == 'Y';
}
