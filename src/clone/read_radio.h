// Reading the receiver into the image x10, section by section.
#pragma once

#include <cstdint>

// Confirmation, the full read, redraw. The READ ALL entry and the read key.
void ask_read_radio();

// One full read session: 0, or -1 when the receiver was not found (then
// nothing is read and the flags stay as they were). Records that failed keep
// their earlier contents; the flags of their sections keep their values.
int16_t read_radio();

void read_vfos();
void read_pmrdata();
void read_priority();
void read_system();
void read_all_banks();
int16_t read_pms();
void read_pmspass();
void read_bandplan();
void read_banner();
// The link table: requests 17 00 1E down to 17 00 01 into linktable[0..29].
void read_linktable();
