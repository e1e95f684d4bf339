/*
 * Compares two radio images record by record and turns the differences into lines of text. For a
 * record, a section function renders the fields of both images as text and hands the pairs to a
 * shared record_diff, which collects the unequal ones. finish then closes the record, adding one
 * line or nothing, and leaves the collector empty for the next. image_difference_list runs the
 * sections in a fixed order, which is also the order of the lines; image_differences keeps the
 * texts alone.
 */
#include "report/image_diff.h"

#include "image/codecs.h"
#include "image/radio_image.h"
#include "report/c_numbers.h"

#include <cstdio>
#include <cstring>
#include <utility>

namespace {

// One record of each image and the differences found in it so far.
class record_diff {
public:
    // Keeps the pointers, not copies of the names, so both strings must outlive the object.
    record_diff(const char* an, const char* bn) : a_name_(an), b_name_(bn) {}

    // A field shown as text: a difference when the texts differ.
    void field(const char* name, const std::string& a, const std::string& b)
    {
        // Equality is judged on the rendered text. Bytes that differ but print alike, such as
        // frequencies that agree to four decimals, are left to finish.
        if (a == b)
            return;
        // The separator goes between fields, not before the first: two differing fields read "mode
        // AM in a, FM in b; skip Yes in a, No in b".
        text_ += text_.empty() ? "" : "; ";
        text_ += std::string(name) + " " + a + " in " + a_name_ + ", " + b + " in " + b_name_;
    }

    // Closes the record: its line into out when anything differed. Bytes
    // that differ where no field told it are named as such.
    void finish(const char* what, const void* a, const void* b, size_t size, std::vector<image_difference>& out,
                diff_part part, int index = 0)
    {
        // The raw bytes matter just when no field differed, so a record with a named difference
        // gets no extra note about other bytes. size must cover the whole record for this to catch
        // them.
        if (text_.empty() && std::memcmp(a, b, size) != 0)
            text_ = "other bytes differ (not shown in the report)";
        if (!text_.empty())
            out.push_back({std::string(what) + ": " + text_, part, index});
        // One record_diff serves all the records; without this the text would run on into the next
        // line.
        text_.clear();
    }

private:
    const char* a_name_;
    const char* b_name_;
    std::string text_;
};

std::string freq(const uint8_t* f)
{
    char t[24];
    std::snprintf(t, sizeof t, "%.4f", get_freq(f));
    return t;
}

std::string hex(unsigned v)
{
    char t[8];
    std::snprintf(t, sizeof t, "%02X", v & 0xFF);
    return t;
}

std::string num(int v)
{
    return std::to_string(v);
}

// len must be at most 64, the size of the buffer. The loop counts len bytes and does not stop at a
// terminator, so whatever follows a short text within len is shown too.
std::string quoted(const char* text, int len)
{
    char padded[64] = {};
    strncpypad(padded, text, len);
    // Any byte may stand in a label; one outside printable ASCII is shown
    // as \xNN, so that a line stays one line and no terminal takes it for
    // a control sequence.
    std::string s = "\"";
    for (int i = 0; i < len; i++) {
        // Without the unsigned cast, a byte such as 0x80 could reach the format as a negative int
        // and print as ffffff80 instead of 80.
        const unsigned char c = static_cast<unsigned char>(padded[i]);
        if (c < 0x20 || c >= 0x7F) {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\x%02x", c);
            s += esc;
        } else {
            s += char(c);
        }
    }
    return s + "\"";
}

std::string yes_no(uint8_t flags, uint8_t bit)
{
    return (flags & bit) ? "Yes" : "No";
}

std::string trimmed(const char* text)
{
    std::string s(text);
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

// PMR_EMPTY in the bank code marks a free slot whatever its channel byte holds. Two free slots
// therefore give the same text, and a differing channel byte shows up through finish.
std::string pmr_text(const pmr_entry& e)
{
    if (e.bank[0] == PMR_EMPTY)
        return "**-**";
    char name[3], t[16];
    bank_name_of_code(name, e.bank[0]);
    std::snprintf(t, sizeof t, "%s-%02d", name, e.bank[1]);
    return t;
}

std::string timer(const uint8_t* t)
{
    char buf[8];
    return timer_text(t, buf, int(sizeof buf));
}

std::string bytes_hex(const uint8_t* p, int n)
{
    std::string s;
    for (int i = 0; i < n; i++) {
        if (i)
            s += ' ';
        s += hex(p[i]);
    }
    return s;
}

void vfos(const radio_image& a, const radio_image& b, record_diff& d, std::vector<image_difference>& out)
{
    for (int v = 0; v < 2; v++) {
        const vfo_rec &x = a.vfo[v], &y = b.vfo[v];
        d.field("frequency", freq(x.freq), freq(y.freq));
        d.field("mode", trimmed(mode_text(x.mode)), trimmed(mode_text(y.mode)));
        d.field("step", trimmed(step_text(x.step)), trimmed(step_text(y.step)));
        d.field("auto step", yes_no(x.flags, FLAG_AUTOSTEP), yes_no(y.flags, FLAG_AUTOSTEP));
        d.field("auto mode", yes_no(x.flags, FLAG_AUTOMODE), yes_no(y.flags, FLAG_AUTOMODE));
        d.field("attenuator", yes_no(x.flags, FLAG_ATT), yes_no(y.flags, FLAG_ATT));
        d.finish(v == 0 ? "VFO A" : "VFO B", &x, &y, sizeof x, out, diff_part::vfo, v);
    }
}

void pmr(const radio_image& a, const radio_image& b, record_diff& d, std::vector<image_difference>& out)
{
    // Slot 0 is a header: its bank[0] holds the count, not a bank code, so it is closed as a
    // record of its own before the loop.
    d.field("count", num(a.pmrdata[0].bank[0]), num(b.pmrdata[0].bank[0]));
    d.finish("PMR list", &a.pmrdata[0], &b.pmrdata[0], sizeof(pmr_entry), out, diff_part::pmr);
    for (int p = 1; p <= NUM_PMR; p++) {
        // The pages run backwards through the array: p = 1 is PG00 in slot NUM_PMR, and p =
        // NUM_PMR is the last page in slot 1. filewrite_pmrdata uses the same mapping, so both
        // name a page alike.
        const pmr_entry &x = a.pmrdata[NUM_PMR + 1 - p], &y = b.pmrdata[NUM_PMR + 1 - p];
        d.field("channel", pmr_text(x), pmr_text(y));
        char what[16];
        std::snprintf(what, sizeof what, "PMR PG%02d", p - 1);
        d.finish(what, &x, &y, sizeof x, out, diff_part::pmr);
    }
}

void priority(const radio_image& a, const radio_image& b, record_diff& d, std::vector<image_difference>& out)
{
    const prio_rec &x = a.prio, &y = b.prio;
    d.field("frequency", freq(x.freq), freq(y.freq));
    d.field("mode", trimmed(mode_text(x.mode)), trimmed(mode_text(y.mode)));
    // The step is in the low four bits. A difference in the upper four changes no field text and
    // is reported as other bytes if nothing else differs.
    d.field("step", trimmed(step_text(x.step & 0x0F)), trimmed(step_text(y.step & 0x0F)));
    d.field("bank", hex(x.priobank), hex(y.priobank));
    d.field("channel", hex(x.priochan), hex(y.priochan));
    d.finish("priority", &x, &y, sizeof x, out, diff_part::priority);
}

// Several settings share a byte, so they are split by mask before they are compared. Bits outside
// the masks can reach the list through finish alone.
void system(const radio_image& a, const radio_image& b, record_diff& d, std::vector<image_difference>& out)
{
    const system_rec &x = a.systembits, &y = b.systembits;
    d.field("battery saver", trimmed(on_off_text(x.clock & SYS_BATTERY_SAVER)), trimmed(on_off_text(y.clock & SYS_BATTERY_SAVER)));
    d.field("keypad beep", trimmed(on_off_text(!(x.clock & SYS_BEEP_OFF))), trimmed(on_off_text(!(y.clock & SYS_BEEP_OFF))));
    d.field("language", (x.clock & SYS_ENGLISH) ? "English" : "Japanese", (y.clock & SYS_ENGLISH) ? "English" : "Japanese");
    d.field("clock", trimmed(on_off_text(x.clock & SYS_CLOCK_SHOWN)), trimmed(on_off_text(y.clock & SYS_CLOCK_SHOWN)));
    d.field("LCD contrast", num(x.lcd), num(y.lcd));
    d.field("user level", (x.prio & SYS_EXPERT) ? "Expert" : "Beginner", (y.prio & SYS_EXPERT) ? "Expert" : "Beginner");
    d.field("mode select scan", trimmed(mode_text(x.memsel)), trimmed(mode_text(y.memsel)));
    d.field("scan skip", trimmed(on_off_text(x.prio & SYS_SCAN_SKIP)), trimmed(on_off_text(y.prio & SYS_SCAN_SKIP)));
    d.field("scan level", num(x.slevel & 0x07), num(y.slevel & 0x07));
    // channelscope holds two values: the scope in bits 0 to 2 and the magnification in bits 4 to
    // 6. With 0x21, bitposition gets 1 and scopesize_text gets 2.
    d.field("channel scope", trimmed(scope_text(bitposition(x.channelscope & 0x07))),
            trimmed(scope_text(bitposition(y.channelscope & 0x07))));
    d.field("scope magnification", trimmed(scopesize_text((x.channelscope >> 4) & 0x07)),
            trimmed(scopesize_text((y.channelscope >> 4) & 0x07)));
    d.field("priority mode", trimmed(bst_text(get_bst(x.prio, 0x30, 4))), trimmed(bst_text(get_bst(y.prio, 0x30, 4))));
    d.field("scan mode", trimmed(bst_text(get_bst(x.prio, 0x06, 1))), trimmed(bst_text(get_bst(y.prio, 0x06, 1))));
    d.field("on timer", timer(x.ontimer), timer(y.ontimer));
    d.field("off timer", timer(x.offtimer), timer(y.offtimer));
    d.field("option level", num(x.optionlevel), num(y.optionlevel));
    d.field("MR link bits", bytes_hex(x.mrlink, 6), bytes_hex(y.mrlink, 6));
    d.field("PMS link bits", bytes_hex(x.pmslink, 4), bytes_hex(y.pmslink, 4));
    d.finish("system", &x, &y, sizeof x, out, diff_part::system);
}

void channels(const radio_image& a, const radio_image& b, record_diff& d, std::vector<image_difference>& out)
{
    for (int c = 0; c < NUM_CHANNELS; c++) {
        const channel_rec &x = a.channel[c], &y = b.channel[c];
        // finish would add nothing for equal records, so this test just saves building their
        // texts.
        if (std::memcmp(&x, &y, sizeof x) == 0)
            continue;
        // A channel not in use counts as empty whatever frequency its bytes still hold, so two
        // empty channels do not differ in this field. The fields after it are compared regardless
        // of FLAG_INUSE.
        d.field("frequency", (x.flags & FLAG_INUSE) ? freq(x.freq) : "empty",
                (y.flags & FLAG_INUSE) ? freq(y.freq) : "empty");
        d.field("mode", trimmed(mode_text(x.mode)), trimmed(mode_text(y.mode)));
        d.field("step", trimmed(step_text(x.step)), trimmed(step_text(y.step)));
        d.field("skip", yes_no(x.flags, FLAG_SKIP), yes_no(y.flags, FLAG_SKIP));
        d.field("auto step", yes_no(x.flags, FLAG_AUTOSTEP), yes_no(y.flags, FLAG_AUTOSTEP));
        d.field("auto mode", yes_no(x.flags, FLAG_AUTOMODE), yes_no(y.flags, FLAG_AUTOMODE));
        d.field("attenuator", yes_no(x.flags, FLAG_ATT), yes_no(y.flags, FLAG_ATT));
        d.field("label", quoted(x.label, LABEL_SIZE), quoted(y.label, LABEL_SIZE));
        char name[8], what[24];
        channel_name(name, c);
        std::snprintf(what, sizeof what, "channel %s", name);
        d.finish(what, &x, &y, sizeof x, out, diff_part::channel, c);
    }
}

void pms(const radio_image& a, const radio_image& b, record_diff& d, std::vector<image_difference>& out)
{
    for (int r = 0; r < NUM_PMS; r++) {
        const pms_rec &x = a.pms[r], &y = b.pms[r];
        d.field("low edge", freq(x.lowfreq), freq(y.lowfreq));
        d.field("high edge", freq(x.highfreq), freq(y.highfreq));
        d.field("mode", trimmed(mode_text(x.mode)), trimmed(mode_text(y.mode)));
        d.field("step", trimmed(step_text(x.step)), trimmed(step_text(y.step)));
        d.field("label", quoted(x.label, LABEL_SIZE), quoted(y.label, LABEL_SIZE));
        d.field("pass slots used", num(x.lastpointer), num(y.lastpointer));
        char what[16];
        std::snprintf(what, sizeof what, "PMS %c%d", pms_letter(r), r % 10);
        d.finish(what, &x, &y, sizeof x, out, diff_part::pms, r);
    }
    for (int s = 0; s < NUM_PASS; s++) {
        const pass_rec &x = a.pmspass[s], &y = b.pmspass[s];
        if (std::memcmp(&x, &y, sizeof x) == 0)
            continue;
        d.field("frequency", freq(x.freq), freq(y.freq));
        // Pass slots lie bank after bank in one array, so division gives the bank and the
        // remainder the slot. The bank is passed on as the index, which ties the line to the PMS
        // range that owns the slot.
        const int bank = s / PASS_PER_BANK;
        char what[32];
        std::snprintf(what, sizeof what, "PMS pass %c%d slot %02d", pms_letter(bank), bank % 10, s % PASS_PER_BANK);
        d.finish(what, &x, &y, sizeof x, out, diff_part::pms, bank);
    }
}

void bandplan(const radio_image& a, const radio_image& b, record_diff& d, std::vector<image_difference>& out)
{
    // Entries are paired by position, so one entry inserted near the start can make the shifted
    // ones after it differ as well.
    for (int i = 0; i < NUM_BANDPLAN; i++) {
        const bandplan_rec &x = a.bandplan[i], &y = b.bandplan[i];
        d.field("lower edge", freq(x.lowfreq), freq(y.lowfreq));
        d.field("mode", trimmed(mode_text(x.mode)), trimmed(mode_text(y.mode)));
        d.field("step", trimmed(step_text(x.step)), trimmed(step_text(y.step)));
        char what[16];
        std::snprintf(what, sizeof what, "bandplan %03d", i);
        d.finish(what, &x, &y, sizeof x, out, diff_part::bandplan, i);
    }
}

void banner_and_links(const radio_image& a, const radio_image& b, record_diff& d, std::vector<image_difference>& out)
{
    d.field("text", quoted(a.bannerdata, BANNER_SIZE), quoted(b.bannerdata, BANNER_SIZE));
    d.finish("banner", a.bannerdata, b.bannerdata, BANNER_SIZE, out, diff_part::banner);
    for (int i = 0; i < NUM_LINKS; i++) {
        const link_rec &x = a.linktable[i], &y = b.linktable[i];
        // A first byte of 0xFF marks the entry unset, so its bytes are not decoded as a frequency.
        d.field("frequency", x.freq[0] == 0xFF ? "unset" : freq(x.freq), y.freq[0] == 0xFF ? "unset" : freq(y.freq));
        char what[24];
        std::snprintf(what, sizeof what, "link table %02d", i);
        d.finish(what, &x, &y, sizeof x, out, diff_part::link, i);
    }
}

}  // namespace

std::vector<image_difference> image_difference_list(const radio_image& a, const radio_image& b, const char* a_name,
                                                    const char* b_name)
{
    std::vector<image_difference> out;
    if (std::memcmp(&a, &b, sizeof a) == 0)
        return out;
    // Must stay alive until the last section has run: the frequencies are formatted with snprintf,
    // whose decimal sign follows the locale.
    const c_numbers c_locale;
    record_diff d(a_name, b_name);
    vfos(a, b, d, out);
    pmr(a, b, d, out);
    priority(a, b, d, out);
    system(a, b, d, out);
    channels(a, b, d, out);
    pms(a, b, d, out);
    bandplan(a, b, d, out);
    banner_and_links(a, b, d, out);
    return out;
}

std::vector<std::string> image_differences(const radio_image& a, const radio_image& b, const char* a_name,
                                           const char* b_name)
{
    std::vector<std::string> out;
    // The list is a temporary that lives until the loop ends. d is a non-const reference, so that
    // the text can be moved out of it and not copied.
    for (image_difference& d : image_difference_list(a, b, a_name, b_name))
        out.push_back(std::move(d.text));
    return out;
}
