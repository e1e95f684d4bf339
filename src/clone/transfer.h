// A transfer session of its own over a set of sections: handshake, their
// records (record_transfer.h), the end packet, the report, the backup.
#pragma once

#include "clone/areas.h"

#include <cstdint>

// A session over the sections in mask (bit per section_id): then the change
// flags in settle (bit per image_area) settle as settle_flags() says. 0, or
// -1 when the receiver was not found (then only the start packets were sent
// and no flag changed). only_changed: a write of the changed records of mask
// only.
int16_t transfer_session(bool writing, unsigned mask, unsigned settle, bool only_changed = false);
