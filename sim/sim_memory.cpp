#include "sim/sim_memory.h"

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Offsets of the sections in the layout.
constexpr int VFO = 0, PMR = 14, PRIO = 216, SYSTEM = 230, CHANNEL = 252, PMS = 19452,
              PASS = 19892, BANDPLAN = 23892, BANNER = 25492, LINKS = 25528;

void put_freq(uint8_t* p, uint32_t ten_hz)
{
    p[0] = uint8_t(ten_hz >> 24);
    p[1] = uint8_t(ten_hz >> 16);
    p[2] = uint8_t(ten_hz >> 8);
    p[3] = uint8_t(ten_hz);
}

uint32_t mhz(double f)
{
    return uint32_t(f * 100000.0 + 0.5);
}

void put_channel(uint8_t* mem, int ch, double f, uint8_t mode, uint8_t step, const char* label)
{
    uint8_t* p = mem + CHANNEL + 16 * ch;
    std::memset(p, 0, 16);
    put_freq(p, mhz(f));
    p[4] = mode;
    p[5] = step;
    p[6] = 0x01;
    std::memset(p + 8, ' ', 8);
    std::memcpy(p + 8, label, std::strlen(label) < 8 ? std::strlen(label) : 8);
}

void clear_channel(uint8_t* mem, int ch)
{
    uint8_t* p = mem + CHANNEL + 16 * ch;
    std::memset(p, 0, 16);
    put_freq(p, 10000);
    p[4] = 7;
    p[5] = 21;
    std::memcpy(p + 8, "********", 8);
}

void fill_common(uint8_t* mem)
{
    std::memset(mem, 0, SIM_MEMORY_SIZE);
    // VFOs: 145.500 and 433.500 MHz, NFM, 12.5 kHz steps.
    put_freq(mem + VFO, mhz(145.5));
    mem[VFO + 4] = 2;
    mem[VFO + 5] = 9;
    mem[VFO + 6] = 0x01;
    put_freq(mem + VFO + 7, mhz(433.5));
    mem[VFO + 11] = 2;
    mem[VFO + 12] = 9;
    mem[VFO + 13] = 0x01;
    // PMR list: empty, header count 0 in both bytes of entry 0.
    for (int i = 1; i <= 100; i++)
        mem[PMR + 2 * i] = mem[PMR + 2 * i + 1] = 0xFF;
    // Priority: 121.500 MHz AM.
    put_freq(mem + PRIO, mhz(121.5));
    mem[PRIO + 4] = 1;
    mem[PRIO + 5] = 12;
    // System: timers off, mid contrast, English, clock on.
    uint8_t* s = mem + SYSTEM;
    s[0] = s[2] = 0xFF;
    s[4] = 3;
    s[5] = 8;
    s[19] = 0xA0;
    s[20] = 0x41;
    // Bandplan: 100 band edges from 0.1 MHz up, each with a mode and step.
    for (int i = 0; i < 100; i++) {
        uint8_t* b = mem + BANDPLAN + 16 * i;
        b[0] = uint8_t(i);
        b[1] = uint8_t(i + 1);
        put_freq(b + 2, mhz(0.1 + i * 20.0));
        b[6] = uint8_t(i % 8);
        b[7] = uint8_t(i % 22);
    }
    // PMS ranges P0..p9 across the air band and above.
    for (int r = 0; r < 20; r++) {
        uint8_t* p = mem + PMS + 22 * r;
        put_freq(p, mhz(118.0 + r * 10.0));
        put_freq(p + 4, mhz(127.0 + r * 10.0));
        p[8] = 2;
        p[9] = 5;
        char label[9];
        std::snprintf(label, sizeof label, "RANGE %02d", r);
        std::memcpy(p + 12, label, 8);
    }
    // Link table: unset.
    std::memset(mem + LINKS, 0xFF, 128);
    // Three banner lines of 12 characters each.
    std::memcpy(mem + BANNER, "   DJ-X10   " "  WIDE BAND " "  RECEIVER  ", 36);
    for (int ch = 0; ch < 1200; ch++)
        clear_channel(mem, ch);
}

}  // namespace

bool locate_record(uint8_t cmd, uint8_t index, record_place* place)
{
    cmd &= 0x7F;
    const int i = index;
    auto one = [&](int off, int size) {
        if (i != 1)
            return false;
        *place = {off, size};
        return true;
    };
    if (cmd == 0x10)
        return one(VFO, 7);
    if (cmd == 0x11)
        return one(VFO + 7, 7);
    if (cmd == 0x12) {
        if (i < 1 || i > 101)
            return false;
        *place = {PMR + 2 * (i == 101 ? 0 : i), 2};   // record 101 is entry 0
        return true;
    }
    if (cmd == 0x13)
        return one(PRIO, 14);
    if (cmd == 0x14)
        return one(SYSTEM, 22);
    if (cmd == 0x15) {
        if (i < 1 || i > 100)
            return false;
        *place = {BANDPLAN + 16 * (100 - i), 16};
        return true;
    }
    if (cmd == 0x16)
        return one(BANNER, 36);
    if (cmd == 0x17) {
        if (i < 1 || i > 30)
            return false;
        *place = {LINKS + 4 * (30 - i), 4};
        return true;
    }
    if (cmd >= 0x20 && cmd <= 0x3D) {
        if (i < 1 || i > 40)
            return false;
        *place = {CHANNEL + 16 * ((cmd - 0x20) * 40 + (40 - i)), 16};
        return true;
    }
    if (cmd >= 0x3E && cmd <= 0x51)
        return one(PMS + 22 * (cmd - 0x3E), 22);
    if (cmd >= 0x52 && cmd <= 0x65) {
        if (i < 1 || i > 50)
            return false;
        *place = {PASS + 4 * ((cmd - 0x52) * 50 + (50 - i)), 4};
        return true;
    }
    return false;
}

void fill_factory_memory(uint8_t* mem)
{
    fill_common(mem);
}

void fill_default_memory(uint8_t* mem)
{
    fill_common(mem);
    struct {
        double f;
        uint8_t mode, step;
        const char* label;
    } const chans[] = {
        // Mode codes: 1 AM, 2 NFM, 3 WFM. Step codes: 5 5 kHz, 6 6.25 kHz,
        // 7 9 kHz, 8 10 kHz, 9 12.5 kHz, 12 25 kHz, 15 100 kHz.
        {118.100, 1, 12, "TOWER"}, {121.500, 1, 12, "GUARD"}, {124.350, 1, 12, "APPROACH"},
        {145.500, 2, 9, "2M CALL"}, {156.800, 2, 12, "MARINE16"}, {162.400, 2, 12, "WX1"},
        {433.500, 2, 9, "70CM CAL"}, {446.00625, 2, 6, "PMR 1"}, {446.01875, 2, 6, "PMR 2"},
        {88.100, 3, 15, "FM RADIO"}, {98.500, 3, 15, "FM 98.5"}, {0.198, 1, 7, "LW 198"},
        {6.195, 1, 5, "SW 49M"}, {9.410, 1, 5, "SW 31M"}, {27.185, 1, 8, "CB 19"},
    };
    int ch = 0;
    for (const auto& c : chans)
        put_channel(mem, ch++, c.f, c.mode, c.step, c.label);
    // Some of bank B as well, so that a read shows more than one bank.
    for (int k = 0; k < 10; k++)
        put_channel(mem, 400 + k, 430.0 + k * 0.025, 2, 12, "UHF");
    // Two pass frequencies in P0.
    put_freq(mem + PASS, mhz(119.0));
    put_freq(mem + PASS + 4, mhz(120.5));
    mem[PMS + 20] = 2;
}

bool load_memory(const std::string& path, uint8_t* mem)
{
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    const size_t n = std::fread(mem, 1, SIM_MEMORY_SIZE, f);
    std::fclose(f);
    return n > 0;
}

bool save_memory(const std::string& path, const uint8_t* mem)
{
    const std::string tmp = path + ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool ok = ::write(fd, mem, SIM_MEMORY_SIZE) == SIM_MEMORY_SIZE;
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}
