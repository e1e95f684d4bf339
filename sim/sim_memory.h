// The simulated receiver's memory: the 25,656 bytes of the image layout,
// which is record for record the receiver's own, and where each record of
// the clone protocol lives in it.
#pragma once

#include <cstdint>
#include <string>

inline constexpr int SIM_MEMORY_SIZE = 25656;

struct record_place {
    int offset;
    int size;
};

// The record of read command cmd (0x10..0x17, 0x20..0x65; a write command is
// the read command with bit 7 set) and index byte. False for none.
bool locate_record(uint8_t cmd, uint8_t index, record_place* place);

// Plausible contents of a wide-band receiver in use: a bandplan from long
// wave to 2000 MHz with the usual mode and step of each band, VFOs, PMS
// ranges over the popular bands, some sixty channels (broadcast,
// shortwave, CB, air band, marine, weather, land mobile, amateur, PMR446)
// whose modes and steps are the bandplan's, a banner.
void fill_default_memory(uint8_t* mem);

// What the receiver holds after it initialised itself: as the default
// contents, but every channel cleared and no PMS pass frequencies.
void fill_factory_memory(uint8_t* mem);

// A data file: up to 25,656 bytes into mem (false when it cannot be read).
bool load_memory(const std::string& path, uint8_t* mem);
// Writes mem complete or not at all (temporary file, fsync, rename).
bool save_memory(const std::string& path, const uint8_t* mem);
