/*
 * Puts a yes or no question in the warning window before a list operation goes ahead.
 * channel_loss_ok words the question from the loss text and leaves the asking to list_question_ok,
 * which takes a single key.
 */
#include "editors/loss_question.h"

#include "base/text_wrap.h"
#include "ui/info.h"
#include "winlib/windows.h"
#include "winlib/wtext.h"

#include <string>
#include <vector>

namespace {

constexpr int WIN_WARNING = 8;
constexpr size_t TEXT_WIDTH = 55;   // the window's interior less a margin of 2
constexpr int TEXT_ROWS = 4;        // rows 1..4, above the prompt

}  // namespace

bool channel_loss_ok(int first, int last, channel_loss how, const char* operation)
{
    const std::string loss = channel_loss_text(first, last, how);
    if (loss.empty())
        return true;
    return list_question_ok(loss + ". " + operation + " anyway? (Y/N)");
}

bool list_question_ok(const std::string& question)
{
    const std::vector<std::string> lines = wrap_words(question, TEXT_WIDTH);
    open_window(WIN_WARNING);
    // Lines past the fourth are not drawn, so a question must wrap to four at most.
    for (int r = 0; r < TEXT_ROWS && r < int(lines.size()); r++)
        w_puts_xy(2, 1 + r, lines[size_t(r)].c_str());
    const int key = io_prompt(" ");
    close_window();
    return key == 'y' || key == 'Y';
}
