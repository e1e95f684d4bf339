#include "clone/change_flags.h"

#include "clone/session.h"
#include "image/radio_image.h"

void settle_flags(unsigned mask)
{
    for (int a = 0; a < NUM_AREAS; a++) {
        if (!(mask & area_bit(clone_area(a))))
            continue;
        uint8_t* flag = area_flag(clone_area(a));
        if (*flag)
            mark_image_filled();   // which area changed is forgotten, not that one did
        if (session.failed[a] == 0)
            *flag = 0;
        else if (session.writing)
            *flag = 1;   // the receiver may differ from the image: send it again
        // A read keeps the flag as it was: the failed records kept their
        // earlier contents.
    }
}

uint8_t* area_flag(clone_area a)
{
    switch (a) {
    case area_vfo: return &delta_vfo;
    case area_pmr: return &delta_pmr;
    case area_prio: return &delta_prio;
    case area_system: return &delta_system;
    case area_chan: return &delta_chan;
    case area_pms: return &delta_pms;
    case area_bandplan: return &delta_bandplan;
    case area_banner: return &delta_banner;
    default: return &delta_linktable;
    }
}
