// The change flags of the areas (image/change_record.h) as a session leaves
// them: settled where every record went through.
#pragma once

#include "clone/areas.h"

// Settles the areas in mask (bit per image_area) that had no failed record
// in the session just over.
void settle_flags(unsigned mask);
