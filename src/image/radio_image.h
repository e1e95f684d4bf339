// The receiver's whole memory as one packed record. This record is also the
// data file, byte for byte, and record by record the receiver's own format.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr int IMAGE_SIZE = 25656;
inline constexpr int NUM_CHANNELS = 1200;
inline constexpr int CHANNELS_PER_BANK = 40;
inline constexpr int NUM_BANKS = 30;
inline constexpr int NUM_PMR = 100;        // list positions 1..100; entry 0 is the count
inline constexpr int NUM_PMS = 20;
inline constexpr int NUM_PASS = 1000;      // 20 pass banks of 50 slots
inline constexpr int PASS_PER_BANK = 50;
inline constexpr int NUM_BANDPLAN = 100;
inline constexpr int BANNER_SIZE = 36;
inline constexpr int NUM_LINKS = 32;
inline constexpr int LINK_RECORDS = 30;  // entries the receiver has; 30 and 31 have no record
inline constexpr int LABEL_SIZE = 8;

inline bool valid_channel(int chan)
{
    return chan >= 0 && chan < NUM_CHANNELS;
}

// Flag bits of the flags byte of channels, VFOs and PMS ranges.
inline constexpr uint8_t FLAG_INUSE = 0x01;
inline constexpr uint8_t FLAG_BIT1 = 0x02;   // cleared whenever a frequency is stored
inline constexpr uint8_t FLAG_SKIP = 0x04;
inline constexpr uint8_t FLAG_AUTOSTEP = 0x20;
inline constexpr uint8_t FLAG_AUTOMODE = 0x40;
inline constexpr uint8_t FLAG_ATT = 0x80;

struct vfo_rec {                 // 7 bytes
    uint8_t freq[4];             // +0  packed frequency
    uint8_t mode;                // +4  mode code
    uint8_t step;                // +5  step code
    uint8_t flags;               // +6  FLAG_* bits
};

struct pmr_entry {               // 2 bytes
    uint8_t bank[2];             // bank code (0xFF empty), channel in bank 0..39
};

struct prio_rec {                // 14 bytes
    uint8_t freq[4];             // +0
    uint8_t mode;                // +4
    uint8_t step;                // +5  low nibble step code, high nibble kept
    uint8_t priobank;            // +6
    uint8_t priochan;            // +7
    uint8_t data7, data8, data9, dataA, dataB, dataC;  // +8..+13, kept
};

struct system_rec {              // 22 bytes
    uint8_t ontimer[2];          // +0  0xFF off, else hours, minutes
    uint8_t offtimer[2];         // +2
    uint8_t slevel;              // +4  bits 0-2 S-meter scan level
    uint8_t lcd;                 // +5  LCD contrast
    uint8_t mrlink[6];           // +6  MR link bits
    uint8_t pmslink[4];          // +12 PMS link bits
    uint8_t memsel;              // +16 mode select scan (mode code)
    uint8_t optionlevel;         // +17
    uint8_t prio;                // +18 user level, scan mode, scan skip, priority mode
    uint8_t clock;               // +19 battery saver, key beep, language, clock display
    uint8_t channelscope;        // +20 scope (one set bit), magnification bits 4-6
    uint8_t dataE;               // +21 kept
};

struct channel_rec {             // 16 bytes
    uint8_t freq[4];             // +0
    uint8_t mode;                // +4
    uint8_t step;                // +5
    uint8_t flags;               // +6
    uint8_t padding;             // +7  kept
    char label[LABEL_SIZE];      // +8  any bytes, no terminator of its own
};

struct pms_rec {                 // 22 bytes
    uint8_t lowfreq[4];          // +0
    uint8_t highfreq[4];         // +4
    uint8_t mode;                // +8
    uint8_t step;                // +9
    uint8_t flags;               // +10
    uint8_t padding;             // +11 kept
    char label[LABEL_SIZE];      // +12
    uint8_t lastpointer;         // +20 pass slots in use in this range's bank
    uint8_t unknown;             // +21 kept
};

struct pass_rec {                // 4 bytes
    uint8_t freq[4];             // 0 = unused slot
};

struct bandplan_rec {            // 16 bytes
    uint8_t thisslot[2];         // +0  kept
    uint8_t lowfreq[4];          // +2  lower band edge
    uint8_t mode;                // +6
    uint8_t step;                // +7
    uint8_t filter;              // +8  kept
    uint8_t bandflags;           // +9  kept
    uint8_t offsetfreq[2];       // +10 kept
    uint8_t linkstep;            // +12 kept
    uint8_t nextslot[3];         // +13 kept
};

struct link_rec {                // 4 bytes
    uint8_t freq[4];             // first byte 0xFF = unset
};

struct radio_image {
    vfo_rec vfo[2];                        // 0
    pmr_entry pmrdata[NUM_PMR + 1];        // 14
    prio_rec prio;                         // 216
    system_rec systembits;                 // 230
    channel_rec channel[NUM_CHANNELS];     // 252
    pms_rec pms[NUM_PMS];                  // 19452
    pass_rec pmspass[NUM_PASS];            // 19892
    bandplan_rec bandplan[NUM_BANDPLAN];   // 23892
    char bannerdata[BANNER_SIZE];          // 25492
    link_rec linktable[NUM_LINKS];         // 25528
};

static_assert(sizeof(vfo_rec) == 7);
static_assert(offsetof(vfo_rec, mode) == 4 && offsetof(vfo_rec, step) == 5 && offsetof(vfo_rec, flags) == 6);
static_assert(sizeof(pmr_entry) == 2);
static_assert(sizeof(prio_rec) == 14);
static_assert(offsetof(prio_rec, mode) == 4 && offsetof(prio_rec, step) == 5);
static_assert(offsetof(prio_rec, priobank) == 6 && offsetof(prio_rec, priochan) == 7);
static_assert(offsetof(prio_rec, data7) == 8 && offsetof(prio_rec, dataC) == 13);
static_assert(sizeof(system_rec) == 22);
static_assert(offsetof(system_rec, offtimer) == 2 && offsetof(system_rec, slevel) == 4);
static_assert(offsetof(system_rec, lcd) == 5 && offsetof(system_rec, mrlink) == 6);
static_assert(offsetof(system_rec, pmslink) == 12 && offsetof(system_rec, memsel) == 16);
static_assert(offsetof(system_rec, optionlevel) == 17 && offsetof(system_rec, prio) == 18);
static_assert(offsetof(system_rec, clock) == 19 && offsetof(system_rec, channelscope) == 20);
static_assert(offsetof(system_rec, dataE) == 21);
static_assert(sizeof(channel_rec) == 16);
static_assert(offsetof(channel_rec, mode) == 4 && offsetof(channel_rec, step) == 5);
static_assert(offsetof(channel_rec, flags) == 6 && offsetof(channel_rec, padding) == 7);
static_assert(offsetof(channel_rec, label) == 8);
static_assert(sizeof(pms_rec) == 22);
static_assert(offsetof(pms_rec, highfreq) == 4 && offsetof(pms_rec, mode) == 8);
static_assert(offsetof(pms_rec, step) == 9 && offsetof(pms_rec, flags) == 10);
static_assert(offsetof(pms_rec, padding) == 11 && offsetof(pms_rec, label) == 12);
static_assert(offsetof(pms_rec, lastpointer) == 20 && offsetof(pms_rec, unknown) == 21);
static_assert(sizeof(pass_rec) == 4);
static_assert(sizeof(bandplan_rec) == 16);
static_assert(offsetof(bandplan_rec, lowfreq) == 2 && offsetof(bandplan_rec, mode) == 6);
static_assert(offsetof(bandplan_rec, step) == 7 && offsetof(bandplan_rec, filter) == 8);
static_assert(offsetof(bandplan_rec, bandflags) == 9 && offsetof(bandplan_rec, offsetfreq) == 10);
static_assert(offsetof(bandplan_rec, linkstep) == 12 && offsetof(bandplan_rec, nextslot) == 13);
static_assert(sizeof(link_rec) == 4);
static_assert(offsetof(radio_image, vfo) == 0);
static_assert(offsetof(radio_image, pmrdata) == 14);
static_assert(offsetof(radio_image, prio) == 216);
static_assert(offsetof(radio_image, systembits) == 230);
static_assert(offsetof(radio_image, channel) == 252);
static_assert(offsetof(radio_image, pms) == 19452);
static_assert(offsetof(radio_image, pmspass) == 19892);
static_assert(offsetof(radio_image, bandplan) == 23892);
static_assert(offsetof(radio_image, bannerdata) == 25492);
static_assert(offsetof(radio_image, linktable) == 25528);
static_assert(sizeof(radio_image) == IMAGE_SIZE);
static_assert(NUM_BANKS * CHANNELS_PER_BANK == NUM_CHANNELS);

// The one radio image of the program; zero at start.
extern radio_image x10;

// Every byte of x10 is zero, as at start-up.
bool image_blank();

// Two channels hold the same: every byte alike, except that a label cut
// short by a zero byte counts as that text padded with blanks (the channel
// screen pads a label when the cursor leaves it).
bool same_channel(const channel_rec& a, const channel_rec& b);

// a and b hold the same: every byte alike, the channels as same_channel
// compares them.
bool same_contents(const radio_image& a, const radio_image& b);
