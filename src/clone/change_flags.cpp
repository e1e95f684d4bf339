#include "clone/change_flags.h"

#include "clone/session.h"
#include "image/change_record.h"

void settle_flags(unsigned mask)
{
    // An area with failed records keeps its marks: a read left those
    // records as they were, a write marked them again (the receiver may
    // differ from the image: the next fast write sends them).
    for (int a = 0; a < NUM_AREAS; a++)
        if ((mask & area_bit(image_area(a))) && session.failed[a] == 0)
            settle_area(image_area(a));
}
