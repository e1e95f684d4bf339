// The connection test against the simulated receiver, healthy and in the
// faults a first contact meets, each with its verdict.
#include "clone/probe.h"
#include "clone_fixture.h"
#include "tests/support/fake_root.h"

using Probe = CloneOnSimLine;

namespace {

bool has_line(const probe_report& r, const std::string& start)
{
    for (const std::string& l : r.lines)
        if (l.rfind(start, 0) == 0)
            return true;
    return false;
}

}  // namespace

TEST_F(Probe, VerdictForEachKindOfLine)
{
    struct {
        const char* name;
        bool no_echo, silent;
        std::vector<sim_fault> faults;
        bool ok;
        const char* verdict;     // the start of the verdict
        const char* detail;      // the start of another line that must be there
    } const cases[] = {
        {"healthy", false, false, {}, true, PROBE_READY,
         "Answer:   10 07 01 "},
        {"no echo", true, true, {}, false, "No echo: check that the cable is plugged in",
         "Echo:     nothing came back"},
        {"answers without echo", true, false, {}, false,
         "The receiver answers, but the cable gives back nothing of what is sent",
         "Echo:     nothing of what was sent came back"},
        {"echo, no answer", false, true, {}, false, "The cable answers but the receiver does not: switch it on",
         "Receiver: no answer to the start packet"},
        {"start only", false, false, {{sim_fault::drop, 0x10, 0x01, 0}}, false,
         "The receiver answered the start but not the read", "VFO A:    the request came back after 0 ms; no answer"},
        {"bad checksum", false, false, {{sim_fault::corrupt, 0x10, 0x01, 0}}, false,
         "The receiver's answer was spoilt (checksum ", "Answer:   10 07 01 "},
        {"a little late", false, false, {{sim_fault::delay, 0x10, 0x01, 1, 400}}, true, PROBE_READY,
         "VFO A:    the request came back after 0 ms; the answer came after 400 ms"},
        {"slow", false, false, {{sim_fault::delay, 0x10, 0x01, 1, 700}}, true,
         "Receiver found: a full read works, but the answer took 700 ms of the 1075 a read waits; "
         "[READDELAY] 200 gives it room.", "VFO A:    "},
        {"too late", false, false, {{sim_fault::delay, 0x10, 0x01, 1, 1200}}, false,
         "The receiver answers after 1200 ms, later than a read waits (1075 ms): [READDELAY] 300 gives it room.",
         "Answer:   "},
        {"far too late", false, false, {{sim_fault::delay, 0x10, 0x01, 1, 1900}}, false,
         "The receiver answers after 1900 ms, later than a read waits (1075 ms): check the cable and the adapter.",
         "VFO A:    "},
    };
    for (const auto& c : cases) {
        rx.packets.clear();
        rx.no_echo = c.no_echo;
        rx.silent = c.silent;
        rx.faults = c.faults;
        const probe_report r = probe_receiver();
        std::string all;
        for (const std::string& l : r.lines)
            all += l + "\n";
        EXPECT_EQ(r.ok, c.ok) << c.name << "\n" << all;
        EXPECT_EQ(r.verdict.rfind(c.verdict, 0), 0u) << c.name << "\n" << all;
        EXPECT_EQ(r.lines.back(), "Verdict:  " + r.verdict) << c.name;
        EXPECT_TRUE(has_line(r, c.detail)) << c.name << "\n" << all;
        EXPECT_TRUE(has_line(r, "Device:   /dev/simulated (COM2)")) << c.name;
        EXPECT_EQ(rx.records_written, 0) << c.name;
        EXPECT_FALSE(rx.in_session) << c.name;   // a receiver that answered got the end packet
    }
}

// The handshake, one read request, its acknowledge and the end packet:
// nothing is written, and the image stays as it was.
TEST_F(Probe, ReadsOneRecordAndWritesNothing)
{
    const probe_report r = probe_receiver();
    ASSERT_TRUE(r.ok) << r.verdict;
    EXPECT_EQ(headers(), (std::vector<std::string>{"02 0c 01", "02 0c 01", "10 00 01", "00 00 01"}));
    EXPECT_EQ(rx.acks, 1);
    const radio_image zero{};
    EXPECT_EQ(std::memcmp(&x10, &zero, sizeof x10), 0);
    const std::vector<uint8_t> payload = answer_payload({0x10, 0x00, 0x01, 0x11});
    char expect[64] = "Answer:   10 07 01";
    for (uint8_t b : payload)
        std::snprintf(expect + std::strlen(expect), sizeof expect - std::strlen(expect), " %02x", b);
    EXPECT_TRUE(has_line(r, expect)) << expect;
    EXPECT_TRUE(has_line(r, "Line:     9600 baud, 8 data bits, no parity, 1 stop bit"));
    EXPECT_TRUE(has_line(r, "Echo:     the start packet came back after 0 ms"));
}

// No port to open: the verdict says why and what to do, and nothing is sent.
TEST_F(Probe, PortThatCannotBeOpenedIsTold)
{
    fake_sysroot root;
    attach_comline(nullptr);
    const probe_report r = probe_receiver();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.verdict.rfind("The port cannot be opened. /dev/ttyS1 does not exist.", 0), 0u) << r.verdict;
    EXPECT_TRUE(has_line(r, "It is:    nothing: the device does not exist"));
    EXPECT_TRUE(rx.packets.empty());
    attach_comline(&line);
}

// The slot's device is missing and two adapters are plugged in: the
// verdict says how to pick the cable's, for the editor and for the file.
TEST_F(Probe, SeveralAdaptersAreToldHowToChoose)
{
    fake_sysroot root;
    test_pty a, b;
    root.adapter(a.path, "ttyUSB0", "usb-A-port0");
    root.adapter(b.path, "ttyUSB1", "usb-B-port0");
    attach_comline(nullptr);
    const probe_report r = probe_receiver();
    attach_comline(&line);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.verdict, "Several USB serial adapters are plugged in: choose the cable's with F2, or name it as "
                         "[COM2] in RIR10.INI.");
    EXPECT_TRUE(has_line(r, "          /dev/ttyS1 (COM2) does not exist. USB serial adapters: "
                            "/dev/serial/by-id/usb-A-port0, /dev/serial/by-id/usb-B-port0."));
    EXPECT_STREQ(com_device[1], "/dev/ttyS1");
    EXPECT_TRUE(rx.packets.empty());
}
