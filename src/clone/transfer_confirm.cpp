#include "clone/transfer_confirm.h"

#include "clone/clone_ui.h"

namespace {

const char* const cable_reminder[2] = {"Make sure your interface cable is connected before",
                                       "you continue."};

}  // namespace

void confirm_and_transfer(const char* line1, const char* line2, bool writing,
                          void (*transfer)(int arg), int arg)
{
    const clone_text_line ask[] = {
        {2, 1, line1, false},
        {2, 2, line2, false},
        {2, 4, cable_reminder[0], false},
        {2, 5, cable_reminder[1], false},
    };
    clone_ui& ui = the_clone_ui();
    const int key = ui.dialog({8, ask, 4, clone_prompt::io_prompt, "Do you want to do this? (Y/N)", false});
    if (key != 'Y' && key != 'y')
        return;
    const clone_text_line note[] = {
        {2, 2, writing ? "Data is being written to the DJ-X10." : "Data is being read from the DJ-X10.",
         false}};
    const clone_dialog notice{9, note, 1, clone_prompt::none, "", false};
    ui.stand_by(&notice);
    transfer(arg);
    ui.stand_by(nullptr);
    ui.transfer_done(!writing);
}
