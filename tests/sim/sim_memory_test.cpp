#include "sim/sim_memory.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

constexpr int CHANNELS = 252, BANDPLAN = 23892;

uint32_t freq_at(const uint8_t* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// The receiver's lookup: the highest entry whose lower edge is not above f.
const uint8_t* band_of(const uint8_t* mem, uint32_t f)
{
    for (int i = 99; i >= 0; i--) {
        const uint8_t* b = mem + BANDPLAN + 16 * i;
        if (f >= freq_at(b + 2))
            return b;
    }
    return nullptr;
}

class DemoMemory : public ::testing::Test {
protected:
    void SetUp() override { fill_default_memory(mem); }
    uint8_t mem[SIM_MEMORY_SIZE];
};

}  // namespace

TEST_F(DemoMemory, BandplanGivesTheUsualModeAndStepOfEachBand)
{
    struct {
        uint32_t f;   // 10 Hz units
        uint8_t mode, step;
    } const cases[] = {
        {19800, 1, 7},        // long wave: AM 9 kHz
        {99900, 1, 7},        // medium wave: AM 9 kHz
        {165000, 1, 8},       // medium wave above 1606.5 kHz: AM 10 kHz
        {619500, 1, 5},       // 49 m broadcast: AM 5 kHz
        {710000, 5, 3},       // 40 m amateur: LSB 1 kHz
        {1420000, 4, 3},      // 20 m amateur: USB 1 kHz
        {2718500, 1, 8},      // CB: AM 10 kHz
        {9850000, 3, 15},     // FM broadcast: WFM 100 kHz
        {12500000, 1, 12},    // air band: AM 25 kHz
        {14550000, 2, 9},     // 2 m: NFM 12.5 kHz
        {15680000, 2, 9},     // marine: NFM 12.5 kHz
        {16245000, 2, 12},    // weather: NFM 25 kHz
        {43350000, 2, 9},     // 70 cm: NFM 12.5 kHz
        {44605000, 2, 6},     // PMR446: NFM 6.25 kHz
    };
    for (const auto& c : cases) {
        const uint8_t* b = band_of(mem, c.f);
        ASSERT_NE(b, nullptr) << c.f;
        EXPECT_EQ(b[6], c.mode) << c.f;
        EXPECT_EQ(b[7], c.step) << c.f;
    }
    EXPECT_EQ(band_of(mem, 9999), nullptr);   // below 0.1 MHz nothing applies
    for (int i = 1; i < 100; i++) {
        const uint32_t low = freq_at(mem + BANDPLAN + 16 * i + 2);
        EXPECT_TRUE(low == 0xFFFFFFFF || low > freq_at(mem + BANDPLAN + 16 * (i - 1) + 2)) << i;
    }
}

// Space on AS or AM takes the step or mode from the bandplan: on the demo's
// channels it changes nothing.
TEST_F(DemoMemory, ChannelsCarryTheirBandsModeAndStep)
{
    int in_use = 0;
    for (int ch = 0; ch < 1200; ch++) {
        const uint8_t* p = mem + CHANNELS + 16 * ch;
        if (!(p[6] & 0x01))
            continue;
        in_use++;
        const uint8_t* b = band_of(mem, freq_at(p));
        ASSERT_NE(b, nullptr) << ch;
        EXPECT_EQ(p[4], b[6]) << "channel " << ch;
        EXPECT_EQ(p[5], b[7]) << "channel " << ch;
    }
    EXPECT_GE(in_use, 60);
}
