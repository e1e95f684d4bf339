#include "clone/transfer_confirm.h"

void confirm_and_transfer(const clone_transfer& t, void (*transfer)(int arg), int arg)
{
    clone_ui& ui = the_clone_ui();
    if (!ui.confirm_transfer(t))
        return;
    ui.stand_by(&t);
    transfer(arg);
    ui.stand_by(nullptr);
    ui.transfer_done(!t.writing);
}
