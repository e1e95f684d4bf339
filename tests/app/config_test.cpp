/*
 * Writes small settings files, has them read by read_config or load_config, and compares the
 * global settings and the told problem with what each case expects. The fixture puts the defaults
 * back and owns a folder for the files; some checks copy the globals into a config_settings and
 * compare them as a whole. The later tests cover where the file is looked for, names too long to
 * hold, a FIFO and random bytes.
 */
#include "app/config.h"

#include "base/settings.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The settings the configuration file can change, for comparing at once.
struct config_settings {
    int port, wr, rd, fast, autoband, t, noise, roll, fifty, first, dtr, rts;
    std::string data, text, com[NUM_COMSLOTS];

    static config_settings current()
    {
        // The values go in by position, so their order must be that of the fields: two swapped
        // numbers would still compile. The last {} leaves com empty for the loop to fill.
        config_settings s{portnum, wrdelayfactor, rddelayfactor, fastclone,  autobandplan, rir10t, noisy,
                          rollover, fiftylines,   csvfirst,      dtrline,    rtsline,      infspc,
                          textoutfspc, {}};
        for (int i = 0; i < NUM_COMSLOTS; i++)
            s.com[i] = com_device[i];
        return s;
    }
    // Compares every field, so a key that changes another of these settings besides its own fails
    // its case.
    bool operator==(const config_settings&) const = default;
};

// GoogleTest finds this by its argument type and prints both sides with it when a comparison
// fails.
std::ostream& operator<<(std::ostream& os, const config_settings& s)
{
    return os << "port " << s.port << " wr " << s.wr << " rd " << s.rd << " fast " << s.fast << " auto "
              << s.autoband << " t " << s.t << " noisy " << s.noise << " roll " << s.roll << " fifty " << s.fifty << " csvfirst " << s.first << " dtr " << s.dtr << " rts " << s.rts
              << " data '" << s.data << "' text '" << s.text << "' com1 '" << s.com[0] << "' com3 '" << s.com[2]
              << "' com4 '" << s.com[3] << "'";
}

// A literal with its zero bytes.
template <size_t N>
std::string bytes(const char (&text)[N])
{
    // N counts the zero that ends the literal, so one is taken off. Built from the bare pointer,
    // the string would stop at the first zero byte, and the binary garbage case starts with one.
    return std::string(text, N - 1);
}

struct config_case {
    const char* name;
    std::string content;
    std::function<void(config_settings&)> expect;   // changes from the defaults
};

class Config : public ::testing::Test {
protected:
    void SetUp() override
    {
        set_default_settings();
        fiftylines = 0;
    }
    // Reads content as RIR10.INI, by its plain name in the test's folder,
    // over the defaults.
    void read_ini_here(const std::string& content)
    {
        // Starting from the defaults keeps the cases independent of their order. The plain name
        // matters to the callers: the problem text begins with the name read_config was given.
        set_default_settings();
        in_directory here(dir_.path());
        dir_.put("RIR10.INI", content);
        read_config("RIR10.INI");
    }
    temp_dir dir_;
};

// A bracketed key takes the next line as its value, whether the key is known or not: [COLOUR]
// swallows the first [COMPORT], and the second one gets COM4. Ports count from 0, so COM3 is 2,
// and the fourth character decides: xyz1 gives 0, while COM5 and COM change nothing. The long key
// line is 12 characters and 67 blanks, exactly one piece of 79, which leaves 77 to the next piece.
TEST_F(Config, KeysAndValues)
{
    // Delays outside their range give the default: 40 for a write delay of 500 or -5, 50 for a
    // read delay of 65836, which is 65536 + 300. A delay without digits reads as 0. Yes and no
    // must stand as whole words: "yes please" and "no." count, "Y" and "none" do not. CSV
    // positions run 40 to a group and 400 to a letter, so B0:00 is 400, C9:39 is 800 + 360 + 39 =
    // 1199, and 1200 is one too many.
    const config_case cases[] = {
        {"nothing", "", [](config_settings&) {}},
        {"write delay 500", "[WRITEDELAY]\n500\n", [](config_settings& s) { s.wr = 40; }},
        {"write delay -5", "[WRITEDELAY]\n-5\n", [](config_settings& s) { s.wr = 40; }},
        {"write delay 0", "[WRITEDELAY]\n0\n", [](config_settings& s) { s.wr = 0; }},
        {"write delay 300", "[WRITEDELAY]\n300\n", [](config_settings& s) { s.wr = 300; }},
        {"read delay overflow", "[READDELAY]\n99999999999999999999999999\n", [](config_settings& s) { s.rd = 50; }},
        {"read delay 65836 would wrap to 300 in 16 bits", "[READDELAY]\n65836\n", [](config_settings& s) { s.rd = 50; }},
        {"read delay lower case, blanks", "[readdelay]\n  120 ms\r\n", [](config_settings& s) { s.rd = 120; }},
        {"read delay without digits", "[READDELAY]\nfast\n", [](config_settings& s) { s.rd = 0; }},
        {"fastclone yes...", "[FASTCLONE]\nyes please\n", [](config_settings& s) { s.fast = 1; }},
        {"fastclone Y", "[FASTCLONE]\nY\n", [](config_settings&) {}},
        {"noisy no", "[NOISY]\nNo\r\n", [](config_settings& s) { s.noise = 0; }},
        {"noisy none", "[NOISY]\nnone\n", [](config_settings&) {}},
        {"dtr and rts off", "[DTR]\nNO\n[rts]\nno\n", [](config_settings& s) { s.dtr = s.rts = 0; }},
        {"dtr off, rts kept", "[DTR]\nno.\n[RTS]\nmaybe\n", [](config_settings& s) { s.dtr = 0; }},
        {"all options", "[AUTOBANDPLAN]\nYES\n[RIR10T]\nYes\n[ROLLOVER]\nYES\n[50LINES]\nyEs\n",
         [](config_settings& s) { s.autoband = s.t = s.roll = s.fifty = 1; }},
        {"CSV lists from B0:00", "[CSVFIRST]\n400\n", [](config_settings& s) { s.first = 400; }},
        {"CSV first beyond C9:39", "[CSVFIRST]\n1200\n", [](config_settings&) {}},
        {"later pair wins", "[FASTCLONE]\nYES\n[FASTCLONE]\nNO\n", [](config_settings&) {}},
        {"comport 3 with CR and blanks", "[COMPORT]\nCOM3\r  \n", [](config_settings& s) { s.port = 2; }},
        {"comport 5", "[COMPORT]\nCOM5\n", [](config_settings&) {}},
        {"comport short", "[COMPORT]\nCOM\n", [](config_settings&) {}},
        {"comport fourth character", "[COMPORT]\nxyz1\n", [](config_settings& s) { s.port = 0; }},
        {"data file", "[DATAFILE]\nMYRADIO.DAT\r\n", [](config_settings& s) { s.data = "MYRADIO.DAT"; }},
        {"data file punctuation cut", "[DATAFILE]\nsub/My Radio.dat. \n", [](config_settings& s) { s.data = "sub/My Radio.dat"; }},
        {"data file empty", "[DATAFILE]\n\n", [](config_settings&) {}},
        {"text out, key trailing text", "[TEXTOUT] the report\nradio.txt\n",
         [](config_settings& s) { s.text = "radio.txt"; }},
        {"comments between pairs", "; my receiver\n\n[NOISY]\nNO\nnotes [here]\n[COMPORT]\nCOM1\n",
         [](config_settings& s) { s.noise = 0, s.port = 0; }},
        {"unknown key skips its value", "[COLOUR]\n[COMPORT]\n[COMPORT]\nCOM4\n", [](config_settings& s) { s.port = 3; }},
        {"key on the last line", "[COMPORT]\nCOM3\n[WRITEDELAY]", [](config_settings& s) { s.port = 2; }},
        {"no final line feed", "[WRITEDELAY]\n123", [](config_settings& s) { s.wr = 123; }},
        {"key not in the first column", " [COMPORT]\nCOM3\n", [](config_settings&) {}},
        {"UTF-8 byte order mark before the first key", "\xEF\xBB\xBF[COMPORT]\r\nCOM3\r\n",
         [](config_settings& s) { s.port = 2; }},
        {"device", "[COM1]\n/dev/ttyUSB0\r\n[com4]\n/dev/serial/by-id/usb-x_y-if00-port0 \n",
         [](config_settings& s) { s.com[0] = "/dev/ttyUSB0", s.com[3] = "/dev/serial/by-id/usb-x_y-if00-port0"; }},
        {"device empty", "[COM2]\n  \r\n", [](config_settings&) {}},
        {"long device path read to its end",
         "[COM3]\n/dev/serial/by-path/" + std::string(100, 'p') + "\n[COMPORT]\nCOM3\n",
         [](config_settings& s) { s.com[2] = "/dev/serial/by-path/" + std::string(100, 'p'), s.port = 2; }},
        // a long line is read in pieces of 79: the second piece of this one
        // is taken as the key's value
        {"long key line", "[WRITEDELAY]" + std::string(67, ' ') + "77\n", [](config_settings& s) { s.wr = 77; }},
        // a file name is read to the end of its line: cut, it would be
        // another file
        {"long file name", "[DATAFILE]\n" + std::string(79, 'D') + "E.DAT\n[NOISY]\nNO\n",
         [](config_settings& s) { s.data = std::string(79, 'D') + "E.DAT", s.noise = 0; }},
        {"binary garbage", bytes("\0[\xff\x01[COMPORT\n\0\0\n[NOISY]\n\x80NO\n[\0COMPORT]\nCOM4\n") + "[COMPORT]\nCOM3\n",
         [](config_settings& s) { s.port = 2; }},
    };
    for (const auto& c : cases) {
        set_default_settings();
        fiftylines = 0;
        // The expectation is the defaults plus the case's own changes, so an empty function claims
        // that the file changes nothing.
        config_settings expected = config_settings::current();
        c.expect(expected);
        dir_.put("RIR10.INI", c.content);
        read_config(dir_.file("RIR10.INI").c_str());
        EXPECT_EQ(config_settings::current(), expected) << c.name;
    }
}

// The two keys treat a bad value differently. An unknown [PACE] word gives 0, the same as PARTS,
// and is told; a delay of 301 becomes ACKDELAY_READDELAY and one without digits 0, both untold. An
// absent key leaves the UNSET value, which keeps it apart from a chosen 0.
TEST_F(Config, PaceAndAckDelay)
{
    const struct {
        const char* content;
        int pace, ack;         // what they are after reading
        bool told;             // a problem is told
    } cases[] = {
        {"", PACE_UNSET, ACKDELAY_UNSET, false},
        {"[PACE]\nANSWER\n[ACKDELAY]\n20\n", 1, 20, false},
        {"[pace]\nparts\r\n", 0, ACKDELAY_UNSET, false},
        {"[PACE]\nFAST\n", 0, ACKDELAY_UNSET, true},
        {"[ACKDELAY]\n0\n", PACE_UNSET, 0, false},
        {"[ACKDELAY]\n301\n", PACE_UNSET, ACKDELAY_READDELAY, false},
        {"[ACKDELAY]\nsoon\n", PACE_UNSET, 0, false},
    };
    for (const auto& c : cases) {
        read_ini_here(c.content);
        EXPECT_EQ(int(paceanswer), c.pace) << c.content;
        EXPECT_EQ(ackdelay, c.ack) << c.content;
        EXPECT_EQ(config_problem()[0] != '\0', c.told) << c.content << config_problem();
        if (c.told) {
            EXPECT_NE(std::string(config_problem()).find("[PACE] is PARTS or ANSWER"), std::string::npos);
        }
    }
}

TEST_F(Config, MissingFileKeepsDefaultsAndNameIsFoundInAnyCase)
{
    const config_settings defaults = config_settings::current();
    read_config(dir_.file("RIR10.INI").c_str());
    EXPECT_EQ(config_settings::current(), defaults);
    // Linux file names differ by letter case, so opening RIR10.INI directly would miss this file:
    // read_config has to search for the name.
    dir_.put("rir10.ini", "[COMPORT]\nCOM4\n");
    read_config(dir_.file("RIR10.INI").c_str());
    EXPECT_EQ(portnum, 3);
}

// An environment variable set, or unset, for one scope.
class scoped_env {
public:
    // A null value unsets the variable. The old value is copied into a string first, because the
    // pointer from getenv may not outlive the change.
    scoped_env(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // The optional keeps a variable that was empty apart from one that was not set, and each comes
    // back as it was.
    ~scoped_env() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
    scoped_env(const scoped_env&) = delete;
    scoped_env& operator=(const scoped_env&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the callers pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST_F(Config, CurrentDirectoryFirstThenTheUsersConfigFolder)
{
    enum xdg_setting { XDG_ABSOLUTE, XDG_UNSET, XDG_EMPTY, XDG_RELATIVE };
    struct {
        const char* name;
        xdg_setting xdg;
        std::vector<std::string> files;   // relative to the test's folder
        int port;                         // portnum afterwards
        std::string read;                 // config_read, relative to the folder
    } cases[] = {
        {"none", XDG_ABSOLUTE, {}, 1, ""},
        {"current directory only", XDG_ABSOLUTE, {"cwd/RIR10.INI"}, 0, "RIR10.INI"},
        {"XDG only, any letter case", XDG_ABSOLUTE, {"xdg/rir10/rir10.ini"}, 2, "xdg/rir10/rir10.ini"},
        {"both: the current directory wins", XDG_ABSOLUTE, {"cwd/RIR10.INI", "xdg/rir10/RIR10.INI"}, 0, "RIR10.INI"},
        {"XDG_CONFIG_HOME names its folder, not ~/.config", XDG_ABSOLUTE, {"home/.config/rir10/RIR10.INI"}, 1, ""},
        {"XDG_CONFIG_HOME unset: ~/.config", XDG_UNSET, {"home/.config/rir10/RIR10.INI"}, 3,
         "home/.config/rir10/RIR10.INI"},
        {"XDG_CONFIG_HOME empty: ~/.config", XDG_EMPTY, {"home/.config/rir10/RIR10.INI"}, 3,
         "home/.config/rir10/RIR10.INI"},
        {"XDG_CONFIG_HOME relative is ignored", XDG_RELATIVE, {"cwd/xdg/rir10/RIR10.INI"}, 1, ""},
    };
    // Each file sets the port of its place: the current directory COM1,
    // XDG_CONFIG_HOME COM3, ~/.config COM4.
    auto content = [](const std::string& file) {
        // COM2 is left out because port 1 is the default and must mean that nothing was read. The
        // file of the relative case, cwd/xdg/rir10/RIR10.INI, matches neither prefix and gets
        // COM4, so reading it would show as 3.
        const char* port = file.rfind("cwd/RIR10", 0) == 0 ? "COM1" : file.rfind("xdg/", 0) == 0 ? "COM3" : "COM4";
        return std::string("[COMPORT]\n") + port + "\n";
    };
    for (const auto& c : cases) {
        temp_dir t;
        for (const char* sub : {"cwd", "home", "xdg"})
            std::filesystem::create_directories(t.file(sub));
        for (const auto& f : c.files) {
            std::filesystem::create_directories(std::filesystem::path(t.file(f)).parent_path());
            t.put(f, content(f));
        }
        const std::string xdg = t.file("xdg");
        // With HOME inside the test's folder, the settings of the user who runs the tests cannot
        // be found.
        scoped_env home("HOME", t.file("home").c_str());
        scoped_env config_home("XDG_CONFIG_HOME", c.xdg == XDG_ABSOLUTE ? xdg.c_str()
                                                  : c.xdg == XDG_EMPTY  ? ""
                                                  : c.xdg == XDG_RELATIVE ? "xdg"
                                                                          : nullptr);
        // From here the relative value xdg would lead to cwd/xdg, where that case has put a file;
        // it must still be ignored.
        in_directory cwd(t.file("cwd"));
        set_default_settings();
        load_config();
        EXPECT_EQ(portnum, c.port) << c.name;
        // config_read holds the plain name for the current directory and the full path for the
        // other places; empty means no file was read.
        const std::string expected_read = c.read.empty() || c.read == "RIR10.INI" ? c.read : t.file(c.read);
        EXPECT_EQ(config_read, expected_read) << c.name;
    }
}

// A device path too long to hold is refused whole and leaves the slot
// without a device: a cut one, or the slot's default, would be another one.
TEST_F(Config, OverlongDevicePathIsRefusedAndTold)
{
    // The 5 characters of /dev/ and 250 more make 255, the longest path held; the next one has
    // 256.
    const std::string fits = "/dev/" + std::string(250, 'p');
    const std::string over = "/dev/" + std::string(251, 'p');
    // The line of 5000 letters ends in /dev/x, so a reader that kept the tail of an overlong line
    // would show it in COM2.
    struct {
        const char* name;
        std::string content;
        std::string com2;      // afterwards
        const char* problem;   // "" for none
        int port;              // the pairs after a refused one still count
    } cases[] = {
        {"255 characters", "[COM2]\n" + fits + "\r\n", fits, "", 1},
        {"256 characters", "[COM2]\n" + over + "\n[COMPORT]\nCOM3\n", "",
         "RIR10.INI: the [COM2] device path is longer than 255 characters; COM2 has no device.", 2},
        {"far too long", "[COM2]\n" + std::string(5000, 'q') + "/dev/x\n[COMPORT]\nCOM4\n", "",
         "RIR10.INI: the [COM2] device path is longer than 255 characters; COM2 has no device.", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        read_ini_here(c.content);
        EXPECT_EQ(com_device[1], c.com2);
        EXPECT_STREQ(config_problem(), c.problem);
        EXPECT_EQ(portnum, c.port);
    }
}

// A file name too long to hold is refused whole, as a device path is.
TEST_F(Config, OverlongFileNameIsRefusedAndTold)
{
    // 4 + 247 + 4 makes 255 characters; the blank after the name in the first case is cut off and
    // does not count. Unlike a device path, a refused name leaves the default in place.
    const std::string fits = "sub/" + std::string(247, 'n') + ".DAT";
    const std::string over = "sub/" + std::string(248, 'n') + ".DAT";
    struct {
        const char* name;
        std::string content;
        std::string data;      // afterwards
        std::string text;
        const char* problem;   // "" for none
    } cases[] = {
        {"255 characters", "[DATAFILE]\n" + fits + " \r\n", fits, "RIR10.OUT", ""},
        {"256 characters", "[DATAFILE]\n" + over + "\n[TEXTOUT]\nR.TXT\n", "RIR10.DAT", "R.TXT",
         "RIR10.INI: the [DATAFILE] file name is longer than 255 characters; it is not used."},
        {"far too long", "[TEXTOUT]\n" + std::string(5000, 'q') + ".OUT\n[DATAFILE]\nD.DAT\n", "D.DAT", "RIR10.OUT",
         "RIR10.INI: the [TEXTOUT] file name is longer than 255 characters; it is not used."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        read_ini_here(c.content);
        EXPECT_EQ(infspc, c.data);
        EXPECT_EQ(textoutfspc, c.text);
        EXPECT_STREQ(config_problem(), c.problem);
    }
}

// A FIFO named RIR10.INI, even one some program holds open without writing,
// must not stop the start-up.
TEST_F(Config, FifoIsNotReadAndTold)
{
    in_directory here(dir_.path());
    ASSERT_EQ(mkfifo("RIR10.INI", 0600), 0);
    // Opening the reading end without blocking returns at once, and then the writing end opens
    // too; the other way round it would wait for a reader. With the writer open and silent, a
    // plain read of the FIFO would wait without end.
    const int rd = open("RIR10.INI", O_RDONLY | O_NONBLOCK);
    const int wr = open("RIR10.INI", O_WRONLY);
    const config_settings defaults = config_settings::current();
    // Asked for in lower case while the FIFO's name is in capitals; the problem text repeats the
    // name as asked.
    read_config("rir10.ini");
    EXPECT_EQ(config_settings::current(), defaults);
    EXPECT_STREQ(config_problem(), "rir10.ini: it is a FIFO, not a file; the settings are the defaults.");
    close(wr);
    close(rd);
    std::filesystem::remove("RIR10.INI");
    read_config("rir10.ini");
    EXPECT_STREQ(config_problem(), "");   // a missing file is no problem
}

TEST_F(Config, VeryLongAndRandomFilesDoNotCrash)
{
    std::string big;
    // 7919 is odd, so each run of 256 steps yields every byte value once, line feeds and brackets
    // among them. The largest product, about 1.58 billion, still fits a 32-bit int.
    for (int i = 0; i < 200000; i++)
        big += static_cast<char>((i * 7919) % 256);
    // The line feed puts [WRITEDELAY] in the first column. Reading 7 shows that the reader is
    // still in step after the random bytes, and the 100000 brackets that follow never close a key.
    dir_.put("RIR10.INI", big + "\n[WRITEDELAY]\n7\n" + std::string(100000, '[') + "\n");
    read_config(dir_.file("RIR10.INI").c_str());
    EXPECT_EQ(wrdelayfactor, 7);
}

}  // namespace
