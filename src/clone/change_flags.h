// The change flags of the areas (image/radio_image.h) as a session leaves
// them: cleared where every record went through.
#pragma once

#include "clone/areas.h"

#include <cstdint>

// Clears the change flags of the areas in mask (bit per clone_area) that had
// no failed record in the session just over. Writes set the flags of areas
// with failed records.
void settle_flags(unsigned mask);

uint8_t* area_flag(clone_area a);
