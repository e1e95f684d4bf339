#include "app/config.h"

#include "base/settings.h"
#include "base/ascii.h"
#include "base/file_errors.h"
#include "base/file_lookup.h"
#include "base/input_files.h"
#include "base/input_open.h"
#include "base/text_pad.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

const char* config_name = CONFIG_FILE;   // the file being read, for the problems

constexpr int PIECE_SIZE = 80;   // 79 characters and the terminator

// The value line as read, and the file for keys that read on to the end of
// the physical line.
struct value_line {
    char text[PIECE_SIZE];
    std::FILE* fp;
};

// A decimal number the C library way: leading blanks, a sign, digits up to
// the first other character; no digits read as 0. Saturates instead of
// overflowing, so that a huge number stays out of every range.
long long read_number(const char* text)
{
    while (ascii_is_blank(*text))
        text++;
    bool negative = false;
    if (*text == '+' || *text == '-')
        negative = *text++ == '-';
    long long value = 0;
    for (; ascii_is_digit(*text); text++) {
        if (value < 1000000000000LL)
            value = value * 10 + (*text - '0');
    }
    return negative ? -value : value;
}

int16_t delay_value(const char* text, int16_t fallback)
{
    const long long v = read_number(text);
    return (v < 0 || v > 300) ? fallback : static_cast<int16_t>(v);
}

// YES switches on, NO switches off, anything else keeps the option.
template <typename T>
void option_value(const char* text, T& option)
{
    if (ascii_prefix_caseeq(text, "YES", 3))
        option = 1;
    else if (ascii_caseeq(text, "NO"))
        option = 0;
}

// The first problem of the last read, for the user; "" when none.
char problem[PATH_SIZE + 128] = "";

[[gnu::format(printf, 1, 2)]] void tell_problem(const char* fmt, ...)
{
    if (problem[0] != '\0')
        return;
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(problem, sizeof problem, fmt, ap);
    va_end(ap);
}

// The value line read on to the end of its physical line, which may be
// longer than a piece, into out (size bytes, at least PIECE_SIZE). False
// when it does not fit: out then holds nothing that could be used.
bool whole_line(value_line& v, char* out, size_t size)
{
    // Room for the whole line end too: the value is measured without it.
    char line[FSPC_SIZE + PIECE_SIZE];
    std::snprintf(line, sizeof line, "%s", v.text);
    size_t n = std::strlen(line);
    bool line_ended = n > 0 && line[n - 1] == '\n';
    bool too_long = false;
    char piece[PIECE_SIZE];
    while (!line_ended && std::fgets(piece, sizeof piece, v.fp) != nullptr) {
        const size_t len = std::strlen(piece);
        line_ended = len > 0 && piece[len - 1] == '\n';
        if (n + len < sizeof line) {
            std::memcpy(line + n, piece, len + 1);
            n += len;
        } else {
            too_long = true;
        }
    }
    while (n > 0 && (line[n - 1] == '\n' || line[n - 1] == '\r' || line[n - 1] == ' ' || line[n - 1] == '\t'))
        n--;
    line[n] = '\0';
    out[0] = '\0';
    if (too_long || n >= size)
        return false;
    std::memcpy(out, line, n + 1);
    return true;
}

// A file or folder name: the whole line, its trailing punctuation cut, in
// out (FSPC_SIZE bytes). A name cut short would be another file, so one too
// long to hold is refused and told: false, and out is empty.
bool file_name_value(value_line& v, char* out, const char* key)
{
    if (!whole_line(v, out, FSPC_SIZE)) {
        tell_problem("%s: the %s name is longer than %d characters; it is not used.", config_name, key,
                     FSPC_SIZE - 1);
        return false;
    }
    strip_cr(out);
    return true;
}

void set_file_name(char* setting, value_line& v, const char* key)
{
    char name[FSPC_SIZE];
    if (file_name_value(v, name, key) && name[0] != '\0')
        std::snprintf(setting, FSPC_SIZE, "%s", name);
}

// A device path: the piece already read and the rest of its physical line,
// without the trailing line end and blanks.
void set_device(int slot, value_line& v)
{
    char path[DEVICE_SIZE];
    // A path cut short would name another device, and so would the slot's
    // default: the user named a device, so no other one is opened for it.
    if (!whole_line(v, path, sizeof path)) {
        tell_problem("%s: the [COM%d] device path is longer than %d characters; COM%d has no device.", config_name,
                     slot + 1, DEVICE_SIZE - 1, slot + 1);
        com_device[slot][0] = '\0';
        return;
    }
    if (path[0] != '\0')
        std::snprintf(com_device[slot], DEVICE_SIZE, "%s", path);
}

// The value without its line end and whatever else follows its last letter
// or digit.
void cut_value(value_line& v)
{
    strip_cr(v.text);
}

void apply_comport(value_line& v)
{
    cut_value(v);
    if (std::strlen(v.text) >= 4 && v.text[3] >= '1' && v.text[3] <= '4')
        portnum = static_cast<int16_t>(v.text[3] - '1');
}
void apply_datafile(value_line& v) { set_file_name(infspc, v, "[DATAFILE] file"); }
void apply_textout(value_line& v) { set_file_name(textoutfspc, v, "[TEXTOUT] file"); }
void apply_writedelay(value_line& v) { cut_value(v); wrdelayfactor = delay_value(v.text, 40); }
void apply_readdelay(value_line& v) { cut_value(v); rddelayfactor = delay_value(v.text, 50); }
void apply_pace(value_line& v)
{
    cut_value(v);
    if (ascii_caseeq(v.text, "ANSWER")) {
        paceanswer = 1;
    } else {
        if (!ascii_caseeq(v.text, "PARTS"))
            tell_problem("%s: [PACE] is PARTS or ANSWER, not \"%.40s\"; PARTS is used.", config_name, v.text);
        paceanswer = 0;
    }
}
void apply_ackdelay(value_line& v) { cut_value(v); ackdelay = delay_value(v.text, ACKDELAY_READDELAY); }
void apply_fastclone(value_line& v) { cut_value(v); option_value(v.text, fastclone); }
void apply_autobandplan(value_line& v) { cut_value(v); option_value(v.text, autobandplan); }
void apply_rir10t(value_line& v) { cut_value(v); option_value(v.text, rir10t); }
void apply_noisy(value_line& v) { cut_value(v); option_value(v.text, noisy); }
void apply_rollover(value_line& v) { cut_value(v); option_value(v.text, rollover); }
void apply_50lines(value_line& v) { cut_value(v); option_value(v.text, fiftylines); }
void apply_verify(value_line& v) { cut_value(v); option_value(v.text, verifywrite); }
void apply_dtr(value_line& v) { cut_value(v); option_value(v.text, dtrline); }
void apply_rts(value_line& v) { cut_value(v); option_value(v.text, rtsline); }
// NO: no backups; YES: the default folder; anything else: the folder.
void apply_backups(value_line& v)
{
    char value[FSPC_SIZE];
    if (!file_name_value(v, value, "[BACKUPS] folder"))
        return;
    if (ascii_caseeq(value, "NO")) {
        backups = 0;
    } else if (ascii_caseeq(value, "YES")) {
        backups = 1;
        backupdir[0] = '\0';
    } else if (value[0] != '\0') {
        backups = 1;
        std::snprintf(backupdir, FSPC_SIZE, "%s", value);
    }
}
// RIR10_TRACE, set for this run, beats the file's standing choice.
void apply_trace(value_line& v)
{
    char name[FSPC_SIZE];
    if (file_name_value(v, name, "[TRACE] file") && name[0] != '\0' && !std::getenv("RIR10_TRACE"))
        std::snprintf(tracefspc, FSPC_SIZE, "%s", name);
}
void apply_csvfirst(value_line& v)
{
    cut_value(v);
    const long long n = read_number(v.text);
    if (n >= 0 && n < 1200)
        csvfirst = static_cast<int16_t>(n);
}
void apply_com1(value_line& v) { set_device(0, v); }
void apply_com2(value_line& v) { set_device(1, v); }
void apply_com3(value_line& v) { set_device(2, v); }
void apply_com4(value_line& v) { set_device(3, v); }

struct config_key {
    const char* key;
    void (*apply)(value_line& v);
};

const config_key keys[] = {
    {"[COMPORT]", apply_comport},
    {"[DATAFILE]", apply_datafile},
    {"[TEXTOUT]", apply_textout},
    {"[WRITEDELAY]", apply_writedelay},
    {"[READDELAY]", apply_readdelay},
    {"[PACE]", apply_pace},
    {"[ACKDELAY]", apply_ackdelay},
    {"[FASTCLONE]", apply_fastclone},
    {"[AUTOBANDPLAN]", apply_autobandplan},
    {"[RIR10T]", apply_rir10t},
    {"[NOISY]", apply_noisy},
    {"[ROLLOVER]", apply_rollover},
    {"[50LINES]", apply_50lines},
    {"[VERIFY]", apply_verify},
    {"[DTR]", apply_dtr},
    {"[RTS]", apply_rts},
    {"[BACKUPS]", apply_backups},
    {"[TRACE]", apply_trace},
    {"[CSVFIRST]", apply_csvfirst},
    {"[COM1]", apply_com1},
    {"[COM2]", apply_com2},
    {"[COM3]", apply_com3},
    {"[COM4]", apply_com4},
};

// The folder of the user's configuration files, as the XDG base directory
// rules name it; empty when the environment names none.
std::string user_config_home()
{
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg != nullptr && xdg[0] == '/')
        return xdg;
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0')
        return "";
    return std::string(home) + "/.config";
}

}  // namespace

int find_config(char* out, size_t outsize)
{
    if (find_file(CONFIG_FILE, out, outsize) == 0)
        return 0;
    const std::string home = user_config_home();
    if (!home.empty() && find_file((home + "/rir10/" + CONFIG_FILE).c_str(), out, outsize) == 0)
        return 0;
    if (outsize > 0)
        out[0] = '\0';
    return -1;
}

void load_config()
{
    char path[PATH_SIZE];
    if (find_config(path, sizeof path) == 0) {
        read_config(path);
    } else {
        config_read[0] = '\0';
        problem[0] = '\0';
    }
}

void read_config(const char* str)
{
    problem[0] = '\0';
    config_name = str;
    config_read[0] = '\0';
    char found[PATH_SIZE];
    find_file(str, found, sizeof found);
    std::FILE* fp = open_input_file(str);
    if (fp == nullptr) {
        // A missing file is the usual case and says nothing; one that is
        // there but is no file is named, or the user wonders why it is
        // not taken.
        if (errno != ENOENT && errno != ENOTDIR)
            tell_problem("%s: %s; the settings are the defaults.", str, file_error_text(errno));
        return;
    }
    std::snprintf(config_read, sizeof config_read, "%s", found);
    note_input(input_role::config, found, fileno(fp));
    // An editor that saves UTF-8 may put a byte order mark in front of the
    // first key; it is no text of the file.
    char keyline[PIECE_SIZE];
    if (std::fread(keyline, 1, 3, fp) != 3 || std::memcmp(keyline, "\xEF\xBB\xBF", 3) != 0)
        std::rewind(fp);
    while (std::fgets(keyline, sizeof keyline, fp) != nullptr) {
        if (keyline[0] != '[')
            continue;
        value_line v{};
        v.fp = fp;
        if (std::fgets(v.text, sizeof v.text, fp) == nullptr)
            break;   // a key on the last line has no value
        for (const auto& k : keys) {
            if (ascii_prefix_caseeq(keyline, k.key, std::strlen(k.key))) {
                k.apply(v);
                break;
            }
        }
    }
    std::fclose(fp);
}

std::string config_source()
{
    if (config_read[0] != '\0') {
        std::error_code ec;
        const std::filesystem::path p = std::filesystem::absolute(config_read, ec);
        return ec ? std::string(config_read) : p.lexically_normal().string();
    }
    const std::string home = user_config_home();
    if (home.empty())
        return std::string("none: no ") + CONFIG_FILE + " here, and HOME is unset, so no ~/.config/rir10/" +
               CONFIG_FILE + " could be looked for";
    return std::string("none: no ") + CONFIG_FILE + " here or in " + home + "/rir10";
}

const char* config_problem()
{
    return problem;
}
