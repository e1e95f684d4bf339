/*
 * Holds the packet templates and the shared receive buffer, and does the checksum, search and hex
 * work on packets. The templates are filled during static initialization and can be refilled
 * later. The length byte at index 1 drives the checksum code, so it must be right before a
 * checksum is computed or placed.
 */
#include "clone/packet.h"

#include <cstdio>
#include <cstring>

// The length 0x0C counts the 12 text bytes; header and text add up to 0x2AE, hence the final 0xAE.
uint8_t clone_start[16] = {0x02, 0x0C, 0x01, 'X', 'H', '6', '0', '5', ' ',
                           'V', '0', '0', '.', '0', '0', 0xAE};
uint8_t clone_end[4] = {0x00, 0x00, 0x01, 0x01};

// Read requests as stored. readpms and readlinktable carry checksums that do
// not match; their senders recompute the checksum before every send.
uint8_t readvfoa[4], readvfob[4], readpmrdata[4], readprio[4], readsystem[4],
    readchannel[4], readpms[4], readpmspass[4], readbandplan[4], readbanner[4],
    readlinktable[4];

// Each size is the payload length plus 4, for the header and the checksum: 7 + 4 = 11 for VFO A.
uint8_t writevfoa[11], writevfob[11], writepmrdata[6], writeprio[18],
    writesystem[26], writechannel[20], writepms[26], writepmspass[8],
    writebandplan[20], writebanner[40], writelinktable[8];

uint8_t rawdata[RAWDATA_SIZE];

namespace {

void set4(uint8_t* t, uint8_t a, uint8_t b, uint8_t c, uint8_t d)
{
    t[0] = a;
    t[1] = b;
    t[2] = c;
    t[3] = d;
}

// Clears payload and checksum too, so a packet built on the template needs put_checksum once its
// payload is in.
template <int N>
void set_header(uint8_t (&t)[N], uint8_t cmd, uint8_t len, uint8_t index)
{
    static_assert(N >= 4);
    std::memset(t, 0, N);
    t[0] = cmd;
    t[1] = len;
    t[2] = index;
}

// Its constructor fills the templates before main starts.
struct templates_init {
    templates_init() { reset_templates(); }
} init_once;

}  // namespace

void reset_templates()
{
    set4(readvfoa, 0x10, 0x00, 0x01, 0x11);
    set4(readvfob, 0x11, 0x00, 0x01, 0x12);
    set4(readpmrdata, 0x12, 0x00, 0x01, 0x13);
    set4(readprio, 0x13, 0x00, 0x01, 0x14);
    set4(readsystem, 0x14, 0x00, 0x01, 0x15);
    set4(readchannel, 0x20, 0x00, 0x28, 0x48);
    set4(readpms, 0x3E, 0x00, 0x01, 0x00);
    set4(readpmspass, 0x52, 0x00, 0x32, 0x84);
    set4(readbandplan, 0x15, 0x00, 0x64, 0x79);
    set4(readbanner, 0x16, 0x00, 0x01, 0x17);
    set4(readlinktable, 0x17, 0x00, 0x1E, 0x25);

    set_header(writevfoa, 0x90, 0x07, 0x01);
    set_header(writevfob, 0x91, 0x07, 0x01);
    set_header(writepmrdata, 0x92, 0x02, 0x01);
    set_header(writeprio, 0x93, 0x0E, 0x01);
    set_header(writesystem, 0x94, 0x16, 0x01);
    set_header(writechannel, 0xA0, 0x10, 0x28);
    set_header(writepms, 0xBE, 0x16, 0x01);
    set_header(writepmspass, 0xD2, 0x04, 0x32);
    set_header(writebandplan, 0x95, 0x10, 0x64);
    set_header(writebanner, 0x96, 0x24, 0x01);
    set_header(writelinktable, 0x97, 0x04, 0x1E);
}

uint8_t get_checksum(const uint8_t* cmd)
{
    unsigned sum = 0;
    for (int i = 0; i < cmd[1] + HEADERLEN; i++)
        sum += cmd[i];
    return uint8_t(sum);
}

void put_checksum(uint8_t* cmd)
{
    // The buffer must hold cmd[1] + 4 bytes: a length of 7 puts the checksum at index 10.
    cmd[cmd[1] + HEADERLEN] = get_checksum(cmd);
}

int find_cmd(const uint8_t* str, int len, const uint8_t* cmd)
{
    // Only four bytes are compared, so a longer packet such as clone_start is found by its header
    // and first payload byte. A len below 4 gives -1.
    for (int i = 0; i + 4 <= len; i++)
        if (std::memcmp(str + i, cmd, 4) == 0)
            return i;
    return -1;
}

std::string hex_bytes(const uint8_t* p, size_t n, size_t shown)
{
    std::string s;
    // Room for exactly a space, two digits and the terminating null.
    char b[4];
    for (size_t i = 0; i < n && i < shown; i++) {
        std::snprintf(b, sizeof b, i ? " %02x" : "%02x", p[i]);
        s += b;
    }
    if (n > shown)
        s += " ...";
    return s;
}
