/*
 * Asks the user and, on a yes, runs the transfer between two stand_by() calls that put up and end
 * the notice.
 */
#include "clone/transfer_confirm.h"

#include "image/change_record.h"
#include "image/radio_image.h"

void confirm_and_transfer(const clone_transfer& t, void (*transfer)(int arg), int arg)
{
    clone_ui& ui = the_clone_ui();
    clone_transfer ask = t;
    // Only a write sets this; image_blank() is asked only when the image is filled.
    ask.blank_image = t.writing && (!image_filled() || image_blank());
    if (!ui.confirm_transfer(ask))
        return;
    ui.stand_by(&t);
    transfer(arg);
    ui.stand_by(nullptr);
    ui.transfer_done(!t.writing);
}
