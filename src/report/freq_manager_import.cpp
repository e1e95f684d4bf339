// The SDR frequency manager's lists: {"lists": {NAME: {"bookmarks": {KEY:
// {"frequency": Hz, "bandwidth": Hz, "mode": N}}}}}, the bookmark's key
// being its name. Read in file order, every list or the one asked for.
#include "report/foreign_list.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstring>

namespace {

using json = nlohmann::ordered_json;

// The program's demodulator numbers: 0 NFM, 1 WFM, 2 AM, 3 DSB (heard as
// AM), 4 USB, 5 CW, 6 LSB; 7 (raw) and others the receiver has no mode for.
int mode_of(long long n)
{
    constexpr int modes[7] = {2, 3, 1, 1, 4, 6, 5};
    return n >= 0 && n < 7 ? modes[n] : -1;
}

// The library's message without its "[json.exception.parse_error.101] ".
std::string library_message(const char* what)
{
    const char* text = std::strstr(what, "] ");
    return text ? text + 2 : what;
}

std::string list_names(const json& lists)
{
    std::string out;
    for (const auto& [name, l] : lists.items())
        out += (out.empty() ? "" : ", ") + name;
    return out;
}

// The name a bookmark had before the list made it unique: "Tower (2)" is
// "Tower" when the same list holds a "Tower" too; " (2)" is "" beside a "".
std::string_view own_name(std::string_view name, const json& bookmarks)
{
    if (name.size() < 4 || name.back() != ')')
        return name;
    size_t at = name.size() - 2;
    while (at > 0 && name[at] >= '0' && name[at] <= '9')
        at--;
    if (at + 2 == name.size() || at < 1 || name[at] != '(' || name[at - 1] != ' ')
        return name;
    const std::string_view base = name.substr(0, at - 1);
    return bookmarks.contains(std::string(base)) ? base : name;
}

void read_list(const std::string& list, const json& body, foreign_list& out)
{
    const auto problem = [&](const std::string& where, const json* value, const char* why) {
        const std::string v = value == nullptr ? "" : value->is_string() ? value->get<std::string>() : value->dump();
        out.problems.push_back({0, where, v, why});
    };
    const auto bookmarks = body.is_object() ? body.find("bookmarks") : body.end();
    if (!body.is_object() || bookmarks == body.end() || !bookmarks->is_object()) {
        problem("list " + list, nullptr, "no \"bookmarks\" object");
        return;
    }
    for (const auto& [name, b] : bookmarks->items()) {
        const std::string where = "list " + list + ", bookmark \"" + name + "\"";
        const auto freq = b.is_object() ? b.find("frequency") : b.end();
        const auto mode = b.is_object() ? b.find("mode") : b.end();
        if (freq == b.end() || !freq->is_number() || freq->get<double>() < 0) {
            problem(where + ", frequency", freq == b.end() ? nullptr : &*freq, "no number of Hz where the frequency stands");
            continue;
        }
        const double m = mode != b.end() && mode->is_number() ? mode->get<double>() : -1;
        if (m < 0 || m != std::floor(m)) {
            problem(where + ", mode", mode == b.end() ? nullptr : &*mode, "no mode number");
            continue;
        }
        const double hz = freq->get<double>();
        const uint32_t f = hz / 10 >= 4294967295.0 ? UINT32_MAX : static_cast<uint32_t>(std::llround(hz / 10));
        if (!can_hold(f, out))
            continue;
        const int code = mode_of(static_cast<long long>(m));
        if (code < 0) {
            out.not_taken[NO_SUCH_MODE]++;
            continue;
        }
        out.channels.push_back(list_channel(f, uint8_t(code), own_name(name, *bookmarks)));
    }
}

}  // namespace

int read_freq_manager(std::string_view text, const list_filters& filters, foreign_list& out)
{
    json doc;
    try {
        doc = json::parse(text.begin(), text.end());
    } catch (const json::exception& e) {   // parse_error, or out_of_range for a number beyond a double
        out.error = "broken JSON: " + library_message(e.what());
        return -1;
    }
    const auto lists = doc.is_object() ? doc.find("lists") : doc.end();
    if (lists == doc.end() || !lists->is_object()) {
        out.error = "JSON without the frequency manager's \"lists\"";
        return -1;
    }
    if (!filters.list.empty() && lists->find(filters.list) == lists->end()) {
        out.error = "no list is named " + filters.list + " (the lists: " + list_names(*lists) + ")";
        return -1;
    }
    for (const auto& [name, body] : lists->items()) {
        if (filters.list.empty() || name == filters.list)
            read_list(name, body, out);
        else if (body.is_object() && body.contains("bookmarks") && body["bookmarks"].is_object())
            out.left_by_filters += int(body["bookmarks"].size());
    }
    return out.problems.empty() ? 0 : -1;
}
