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

// Mode and step codes as the receiver stores them.
enum : uint8_t { AM = 1, NFM = 2, WFM = 3, USB = 4, LSB = 5, CW = 6 };
enum : uint8_t {
    S100HZ = 2, S1K = 3, S5K = 5, S6K25 = 6, S9K = 7, S10K = 8, S12K5 = 9,
    S25K = 12, S50K = 14, S100K = 15,
};

struct band {
    double low;   // lower edge, MHz
    uint8_t mode, step;
};

// The bandplan by rising lower edge: each entry holds from its edge up to the
// next one. Broadcast on AM with the 9 kHz (Europe, Asia) and 10 kHz
// (Americas) medium-wave grids, the shortwave broadcast bands between
// sideband utility and amateur bands, CB, FM broadcast on WFM, the air band
// on AM, and NFM for the marine, land mobile, weather, amateur and PMR446
// channels.
const band bands[] = {
    {0.100, AM, S1K},       // LF utility, time signals
    {0.1485, AM, S9K},      // long wave broadcast
    {0.2835, AM, S1K},      // beacons
    {0.5265, AM, S9K},      // medium wave broadcast, 9 kHz grid
    {1.6065, AM, S10K},     // medium wave, 10 kHz grid up to 1705 kHz
    {1.705, USB, S1K},      // marine, fixed
    {1.800, LSB, S1K},      // 160 m amateur
    {2.000, USB, S1K},      // marine
    {2.300, AM, S5K},       // 120 m tropical broadcast
    {2.495, USB, S1K},      // time signals, utility
    {3.200, AM, S5K},       // 90 m broadcast
    {3.400, USB, S1K},      // aeronautical
    {3.500, LSB, S1K},      // 80 m amateur
    {3.900, AM, S5K},       // 75 m broadcast
    {4.000, USB, S1K},      // marine
    {4.750, AM, S5K},       // 60 m broadcast
    {5.060, USB, S1K},      // utility, 60 m amateur
    {5.900, AM, S5K},       // 49 m broadcast
    {6.200, USB, S1K},      // marine
    {7.000, LSB, S1K},      // 40 m amateur
    {7.200, AM, S5K},       // 41 m broadcast
    {7.450, USB, S1K},      // utility
    {9.400, AM, S5K},       // 31 m broadcast
    {9.900, USB, S1K},      // utility
    {10.100, CW, S100HZ},   // 30 m amateur
    {10.150, USB, S1K},     // utility
    {11.600, AM, S5K},      // 25 m broadcast
    {12.100, USB, S1K},     // marine
    {13.570, AM, S5K},      // 22 m broadcast
    {13.870, USB, S1K},     // utility, 20 m amateur
    {15.100, AM, S5K},      // 19 m broadcast
    {15.800, USB, S1K},     // utility
    {17.480, AM, S5K},      // 16 m broadcast
    {17.900, USB, S1K},     // utility, 17 m amateur
    {18.900, AM, S5K},      // 15 m broadcast
    {19.020, USB, S1K},     // utility, 15 m amateur
    {21.450, AM, S5K},      // 13 m broadcast
    {21.850, USB, S1K},     // utility, 12 m amateur
    {25.670, AM, S5K},      // 11 m broadcast
    {26.965, AM, S10K},     // CB, 40 channels
    {27.410, USB, S1K},     // utility
    {28.000, USB, S1K},     // 10 m amateur
    {29.500, NFM, S10K},    // 10 m FM
    {29.700, NFM, S12K5},   // low VHF land mobile
    {50.000, USB, S1K},     // 6 m amateur
    {51.000, NFM, S10K},    // 6 m FM
    {54.000, NFM, S12K5},   // land mobile, 4 m amateur
    {76.000, WFM, S100K},   // FM broadcast (76 MHz in Japan, 87.5 elsewhere)
    {108.000, AM, S50K},    // air navigation
    {118.000, AM, S25K},    // air band
    {137.000, NFM, S12K5},  // satellites, land mobile
    {144.000, NFM, S12K5},  // 2 m amateur
    {148.000, NFM, S12K5},  // land mobile
    {156.000, NFM, S12K5},  // marine
    {162.400, NFM, S25K},   // weather, 162.400 to 162.550
    {162.575, NFM, S12K5},  // land mobile
    {174.000, WFM, S100K},  // TV band III
    {225.000, AM, S25K},    // military air
    {400.000, NFM, S12K5},  // land mobile
    {430.000, NFM, S12K5},  // 70 cm amateur
    {440.000, NFM, S12K5},  // land mobile
    {446.000, NFM, S6K25},  // PMR446
    {446.200, NFM, S12K5},  // land mobile
    {470.000, WFM, S100K},  // UHF TV
    {806.000, NFM, S12K5},  // trunked land mobile
    {960.000, AM, S100K},   // air navigation
    {1240.000, NFM, S25K},  // 23 cm amateur
    {1300.000, NFM, S12K5}, // up to 2000 MHz
};
constexpr int NUM_BANDS = sizeof bands / sizeof bands[0];
static_assert(NUM_BANDS <= 100);

struct scan_range {
    double low, high;
    uint8_t mode, step;
    const char* label;
};

const scan_range ranges[20] = {
    {118.000, 136.975, AM, S25K, "AIRBAND"},  {156.000, 162.025, NFM, S12K5, "MARINE"},
    {144.000, 146.000, NFM, S12K5, "2M"},     {430.000, 440.000, NFM, S12K5, "70CM"},
    {446.000, 446.200, NFM, S6K25, "PMR446"}, {26.965, 27.405, AM, S10K, "CB"},
    {87.500, 108.000, WFM, S100K, "FM BCAST"}, {162.400, 162.550, NFM, S25K, "WEATHER"},
    {225.000, 400.000, AM, S25K, "MIL AIR"},  {450.000, 470.000, NFM, S12K5, "UHF LMR"},
    {0.531, 1.602, AM, S9K, "MW"},            {5.900, 6.200, AM, S5K, "SW 49M"},
    {7.200, 7.450, AM, S5K, "SW 41M"},        {9.400, 9.900, AM, S5K, "SW 31M"},
    {11.600, 12.100, AM, S5K, "SW 25M"},      {15.100, 15.800, AM, S5K, "SW 19M"},
    {28.000, 29.700, USB, S1K, "10M"},        {50.000, 54.000, USB, S1K, "6M"},
    {68.000, 88.000, NFM, S12K5, "VHF LOW"},  {1240.000, 1300.000, NFM, S25K, "23CM"},
};

// The bands above, then unused slots whose lower edge never matches.
void fill_bandplan(uint8_t* mem)
{
    for (int i = 0; i < 100; i++) {
        uint8_t* b = mem + BANDPLAN + 16 * i;
        if (i < NUM_BANDS) {
            b[0] = uint8_t(i);
            b[1] = uint8_t(i + 1);
            put_freq(b + 2, mhz(bands[i].low));
            b[6] = bands[i].mode;
            b[7] = bands[i].step;
        } else {
            std::memset(b, 0xFF, 16);
            b[6] = 7;   // Auto
            b[7] = 0;   // Auto
        }
    }
}

// The scan ranges above, one to each of the 20 PMS records.
void fill_scan_ranges(uint8_t* mem)
{
    for (int r = 0; r < 20; r++) {
        uint8_t* p = mem + PMS + 22 * r;
        put_freq(p, mhz(ranges[r].low));
        put_freq(p + 4, mhz(ranges[r].high));
        p[8] = ranges[r].mode;
        p[9] = ranges[r].step;
        std::memset(p + 12, ' ', 8);
        std::memcpy(p + 12, ranges[r].label, std::strlen(ranges[r].label));
    }
}

void fill_common(uint8_t* mem)
{
    std::memset(mem, 0, SIM_MEMORY_SIZE);
    // VFOs: 145.500 and 433.500 MHz, NFM, 12.5 kHz steps.
    put_freq(mem + VFO, mhz(145.5));
    mem[VFO + 4] = NFM;
    mem[VFO + 5] = S12K5;
    mem[VFO + 6] = 0x01;
    put_freq(mem + VFO + 7, mhz(433.5));
    mem[VFO + 11] = NFM;
    mem[VFO + 12] = S12K5;
    mem[VFO + 13] = 0x01;
    // PMR list: empty, header count 0 in both bytes of entry 0.
    for (int i = 1; i <= 100; i++)
        mem[PMR + 2 * i] = mem[PMR + 2 * i + 1] = 0xFF;
    // Priority: 121.500 MHz AM.
    put_freq(mem + PRIO, mhz(121.5));
    mem[PRIO + 4] = AM;
    mem[PRIO + 5] = S25K;
    // System: timers off, mid contrast, English, clock on.
    uint8_t* s = mem + SYSTEM;
    s[0] = s[2] = 0xFF;
    s[4] = 3;
    s[5] = 8;
    s[19] = 0xA0;
    s[20] = 0x41;
    fill_bandplan(mem);
    fill_scan_ranges(mem);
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

namespace {

// A channel of the demonstration memory.
struct memory {
    double f;
    uint8_t mode, step;
    const char* label;
};
// Each group starts a bank of its own, as a listener sorts them.
constexpr memory broadcast[] = {
    {0.198, AM, S9K, "LW 198"},       {0.693, AM, S9K, "MW 693"},
    {0.909, AM, S9K, "MW 909"},       {1.215, AM, S9K, "MW 1215"},
    {1.620, AM, S10K, "MW 1620"},     {1.700, AM, S10K, "MW 1700"},
    {5.000, AM, S5K, "TIME 5"},       {6.195, AM, S5K, "SW 49M"},
    {7.325, AM, S5K, "SW 41M"},       {9.410, AM, S5K, "SW 31M"},
    {11.955, AM, S5K, "SW 25M"},      {15.400, AM, S5K, "SW 19M"},
    {3.700, LSB, S1K, "80M SSB"},     {7.100, LSB, S1K, "40M SSB"},
    {10.110, CW, S100HZ, "30M CW"},   {14.200, USB, S1K, "20M SSB"},
    {26.965, AM, S10K, "CB 1"},       {27.065, AM, S10K, "CB 9"},
    {27.185, AM, S10K, "CB 19"},      {88.100, WFM, S100K, "FM 88.1"},
    {93.500, WFM, S100K, "FM 93.5"},  {98.500, WFM, S100K, "FM 98.5"},
    {104.800, WFM, S100K, "FM 104.8"},
};
// The 132.010 and 135.440 channels of the 8.33 kHz air band grid sit
// between the 25 kHz steps; there is no 8.33 kHz step code.
constexpr memory air[] = {
    {118.100, AM, S25K, "TOWER"},     {119.725, AM, S25K, "APPROACH"},
    {121.500, AM, S25K, "GUARD"},     {121.900, AM, S25K, "GROUND"},
    {123.450, AM, S25K, "AIR2AIR"},   {124.350, AM, S25K, "RADAR"},
    {128.600, AM, S25K, "AREA CTL"},  {132.00833, AM, S25K, "CTL 8.33"},
    {135.44167, AM, S25K, "UAC 8.33"}, {243.000, AM, S25K, "MIL GRD"},
};
constexpr memory marine[] = {
    {156.800, NFM, S12K5, "MARINE16"}, {156.300, NFM, S12K5, "MARINE06"},
    {156.650, NFM, S12K5, "MARINE13"}, {157.100, NFM, S12K5, "MARINE22"},
    {162.550, NFM, S25K, "WX1"},      {162.400, NFM, S25K, "WX2"},
    {162.475, NFM, S25K, "WX3"},      {162.425, NFM, S25K, "WX4"},
    {162.450, NFM, S25K, "WX5"},      {162.500, NFM, S25K, "WX6"},
    {162.525, NFM, S25K, "WX7"},
};
constexpr memory amateur[] = {
    {145.500, NFM, S12K5, "2M CALL"}, {146.520, NFM, S12K5, "2M SMPLX"},
    {144.800, NFM, S12K5, "APRS EU"}, {144.390, NFM, S12K5, "APRS US"},
    {145.800, NFM, S12K5, "ISS"},     {433.500, NFM, S12K5, "70CM CAL"},
    {435.000, NFM, S12K5, "SAT 70CM"}, {439.975, NFM, S12K5, "RPT OUT"},
};
constexpr memory land_mobile[] = {
    {152.480, NFM, S12K5, "TAXI"},    {155.160, NFM, S12K5, "RESCUE"},
    {460.125, NFM, S12K5, "SECURITY"}, {461.0375, NFM, S12K5, "BUS OPS"},
};

}  // namespace

void fill_default_memory(uint8_t* mem)
{
    fill_common(mem);
    int ch = 0;
    auto bank = [&](const memory* list, int n) {
        for (int k = 0; k < n; k++)
            put_channel(mem, ch + k, list[k].f, list[k].mode, list[k].step, list[k].label);
        ch += 40;
    };
    bank(broadcast, sizeof broadcast / sizeof broadcast[0]);
    bank(air, sizeof air / sizeof air[0]);
    bank(marine, sizeof marine / sizeof marine[0]);
    bank(land_mobile, sizeof land_mobile / sizeof land_mobile[0]);
    // The PMR446 channels and the amateur bands in bank B0, so that a read
    // shows more than one letter of banks.
    ch = 400;
    memory pmr[8];
    for (int k = 0; k < 8; k++) {
        static const char* const names[] = {"PMR 1", "PMR 2", "PMR 3", "PMR 4",
                                            "PMR 5", "PMR 6", "PMR 7", "PMR 8"};
        pmr[k] = {446.00625 + k * 0.0125, NFM, S6K25, names[k]};
    }
    bank(pmr, 8);
    bank(amateur, sizeof amateur / sizeof amateur[0]);
    // Two pass frequencies in the air band range.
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
