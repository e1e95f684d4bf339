// Clone packets: command byte, payload length n, index byte, n payload bytes,
// checksum (the sum of header and payload, modulo 256). The templates are
// each section's first packet as stored; the transfers build theirs from the
// section table (sections.h), the factory reset sends the banner template.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

inline constexpr int HEADERLEN = 3;
inline constexpr uint8_t ACK = 0x01;
inline constexpr int RAWDATA_SIZE = 161;
inline constexpr int RAWDATA_CLEARED = 160;

extern uint8_t clone_start[16];
extern uint8_t clone_end[4];

extern uint8_t readvfoa[4], readvfob[4], readpmrdata[4], readprio[4], readsystem[4],
    readchannel[4], readpms[4], readpmspass[4], readbandplan[4], readbanner[4],
    readlinktable[4];

extern uint8_t writevfoa[11], writevfob[11], writepmrdata[6], writeprio[18],
    writesystem[26], writechannel[20], writepms[26], writepmspass[8],
    writebandplan[20], writebanner[40], writelinktable[8];

// The receive buffer shared by every exchange.
extern uint8_t rawdata[RAWDATA_SIZE];

// Sum of bytes 0 to cmd[1] + 2, modulo 256.
uint8_t get_checksum(const uint8_t* cmd);

// Sets a packet's checksum byte (at cmd[1] + 3).
void put_checksum(uint8_t* cmd);

// First position in str[0..len) where the four bytes of cmd occur, or -1.
int find_cmd(const uint8_t* str, int len, const uint8_t* cmd);

// n bytes in hexadecimal for the user, "10 07 01 ..." (at most shown bytes,
// then " ..." for the rest).
std::string hex_bytes(const uint8_t* p, size_t n, size_t shown = SIZE_MAX);

// Puts the stored bytes back into every template (tests start from them).
void reset_templates();
