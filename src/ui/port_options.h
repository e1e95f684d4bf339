// The serial port option: the COM port chooser and the switch to its choice.
#pragma once

#include <cstdint>

extern uint8_t comport;          // the index last picked in the chooser

// The chooser: the four COM slots with their devices, then the USB serial
// adapters plugged in (up to four rows, keys 5 to 8) by their by-id names.
// Picking an adapter gives the slot in use that adapter for this run and
// returns the slot. Returns 0..3 for COM1..COM4, anything else (255 for
// ESC) for no choice.
uint8_t set_comport();
// Runs the chooser; a choice closes the open port, makes the chosen slot the
// one in use (its device opens when a transfer starts) and shows its number
// on the menu bar.
void program_options();
