// Answers that are complete on the line but wrong in their header, length or
// checksum: the simulated receiver cannot send these, a scripted line can.
#include "clone/exchange.h"
#include "clone/record_attempts.h"
#include "clone/session.h"
#include "clone_fixture.h"
#include "tests/support/with_sum.h"

#include <algorithm>
#include <deque>

namespace {

// Echoes every byte; answers the n-th read request with answers[n] when
// there is one, with the right answer of VFO A otherwise.
struct scripted_line final : serial_line {
    virtual_clock& clk;
    // Indexed by requests, which must go back to 0 with each new script. A request past the end
    // gets good(), so a single bad entry means wrong once and right from then on.
    std::vector<std::vector<uint8_t>> answers;
    std::deque<uint8_t> inbox;
    int requests = 0;
    explicit scripted_line(virtual_clock& c) : clk(c) {}

    // The bytes add up to 0x34: the header 10 07 01 gives 0x18, the payload 1 to 7 gives 0x1C. The
    // payload must match p in the test.
    static std::vector<uint8_t> good()
    {
        return with_sum({0x10, 0x07, 0x01, 1, 2, 3, 4, 5, 6, 7});
    }

    bool send(const uint8_t* p, int n) override
    {
        // The echo is queued ahead of the answer, so the reader meets its own bytes first.
        inbox.insert(inbox.end(), p, p + n);
        // A four-byte packet with a zero second byte counts as a read request; anything else sent
        // gets its echo only.
        if (n == 4 && p[1] == 0) {
            const size_t k = size_t(requests++);
            const std::vector<uint8_t> a = k < answers.size() ? answers[k] : good();
            inbox.insert(inbox.end(), a.begin(), a.end());
        }
        return true;
    }
    int receive(uint8_t* buf, int max) override
    {
        int n = 0;
        while (n < max && !inbox.empty()) {
            buf[n++] = inbox.front();
            inbox.pop_front();
        }
        return n;
    }
    line_wait wait_input(int64_t deadline, int) override
    {
        if (!inbox.empty())
            return line_wait::ready;
        // Nothing can arrive during a wait, since answers are queued inside send(). Moving the
        // virtual clock to the deadline lets an answer cut short time out without real delay.
        clk.sleep_until_us(deadline);
        return line_wait::timeout;
    }
    void flush_input() override { inbox.clear(); }
    void set_dtr(bool) override {}
    void set_rts(bool) override {}
    bool hung_up() const override { return false; }
    const char* name() const override { return "/dev/scripted"; }
};

}  // namespace

using AnswerCheck = CloneOnSimLine;

TEST_F(AnswerCheck, WrongAnswersAreAskedForAgainAndNamed)
{
    const uint8_t p[7] = {1, 2, 3, 4, 5, 6, 7};
    struct {
        const char* name;
        std::vector<uint8_t> bad;
        const char* why;
    } const cases[] = {
        {"another index", with_sum({0x10, 0x07, 0x02, 1, 2, 3, 4, 5, 6, 7}), "answer for 10 02, expected 10 01"},
        {"another command", with_sum({0x11, 0x07, 0x01, 1, 2, 3, 4, 5, 6, 7}), "answer for 11 01, expected 10 01"},
        {"one byte too many", with_sum({0x10, 0x08, 0x01, 1, 2, 3, 4, 5, 6, 7, 8}), "8 payload bytes, expected 7"},
        {"one byte too few", with_sum({0x10, 0x06, 0x01, 1, 2, 3, 4, 5, 6}), "6 payload bytes, expected 7"},
        {"wrong checksum", {0x10, 0x07, 0x01, 1, 2, 3, 4, 5, 6, 7, 0x00}, "checksum 00, expected 34"},
        {"cut short", {0x10, 0x07, 0x01, 1, 2, 3}, "answer cut short"},
        {"longer than the buffer", {0x10, 0xFF, 0x01}, "answer announces 255 bytes"},
    };
    scripted_line scripted(clk);
    // Takes the place of the fixture's simulated receiver but shares its virtual clock.
    attach_comline(&scripted);
    for (const auto& c : cases) {
        // Wrong once: asked again, and the right answer is stored.
        scripted.answers = {c.bad};
        scripted.requests = 0;
        uint8_t dest[7] = {};
        begin_session(false, 1);
        EXPECT_EQ(read_record(readvfoa, dest, 7, area_vfo, "VFO A"), 0) << c.name;
        EXPECT_EQ(0, std::memcmp(dest, p, 7)) << c.name;
        EXPECT_EQ(scripted.requests, 2) << c.name;
        EXPECT_EQ(session_failures(), 0) << c.name;

        // Wrong every time: three tries, the record untouched, the reason told.
        scripted.answers = {c.bad, c.bad, c.bad};
        scripted.requests = 0;
        // No payload here contains 0xEE, so even one byte stored from a rejected answer would
        // show.
        std::memset(dest, 0xEE, sizeof dest);
        begin_session(false, 1);
        EXPECT_EQ(read_record(readvfoa, dest, 7, area_vfo, "VFO A"), -1) << c.name;
        EXPECT_EQ(scripted.requests, 3) << c.name;
        EXPECT_TRUE(std::all_of(dest, dest + 7, [](uint8_t b) { return b == 0xEE; })) << c.name;
        // A record that fails counts once, not once per try. It is 1 again in the next case, so
        // begin_session has to clear the count.
        EXPECT_EQ(session.failed[area_vfo], 1) << c.name;
        EXPECT_EQ(session.first_failure, std::string("VFO A: ") + c.why) << c.name;
    }
    // scripted ends with this function, before TearDown runs, so the fixture's line is put back
    // first.
    attach_comline(&line);
}
