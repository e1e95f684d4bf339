#include "editors/key_table.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless_console.h"
#include "platform/pc_keys.h"
#include "tests/ui/info_fixture.h"
#include "winlib/wdefs.h"
#include "winlib/windows.h"

namespace {

using key_help_test = info_screen_test;

TEST_F(key_help_test, key_help_pages)
{
    open_window(WIN_HELP);      // interior from (11, 5)
    for (int page = 1; page <= 4; page++)
        con.push_key("Enter");
    main_options();
    EXPECT_EQ(num_onscreen, 1) << "the fourth page's key closed the help";
    open_window(WIN_HELP);
    con.push_key("Enter");
    con.push_key("Enter");
    EXPECT_THROW(main_options(), headless_console::out_of_keys);
    // The third page as it waited for its key.
    EXPECT_EQ(con.text_at(13, 6, 6), "PageUp");
    EXPECT_EQ(con.attr_at(13, 6), 31);
    EXPECT_EQ(con.text_at(21, 6, 30), "Jump to previous channel bank.");
    EXPECT_EQ(con.attr_at(21, 6), 30);
    EXPECT_EQ(con.text_at(13, 13, 49), "Arrow keys, ENTER, TAB, SHIFT/TAB to move around.");
    EXPECT_EQ(con.attr_at(40, 13), 31);
    EXPECT_EQ(con.text_at(13, 7, 6), "PageDn");
    // The section editors' keys below, each whole inside the window and
    // above its prompt.
    struct {
        int row;
        const char* key;
        int column;
        const char* text;
    } editor_keys[] = {
        {12, "SPACE", 10, "Cycle a value, toggle a switch or clear a slot."},
        {13, "ENTER", 10, "Edit the Scan Pass List of a PMS range."},
        {14, "PageUp/PageDn", 16, "Page the bandplan or a Scan Pass List."},
        {15, "B1-05", 10, "Enter a PMR entry as BANK-CHANNEL."},
    };
    EXPECT_EQ(con.text_at(13, 5 + 11, 48), "In the editors of F3 to F6 and of the EDIT menu:");
    for (auto& k : editor_keys) {
        EXPECT_EQ(con.text_at(13, 5 + k.row, int(std::strlen(k.key))), k.key);
        EXPECT_EQ(con.attr_at(13, 5 + k.row), 31) << k.key;
        EXPECT_EQ(con.text_at(11 + k.column, 5 + k.row, int(std::strlen(k.text))), k.text);
        EXPECT_EQ(con.attr_at(11 + k.column, 5 + k.row), 30) << k.key;
    }
    EXPECT_EQ(con.text_at(29, 21, 23), "Press a key to continue");
}

TEST_F(key_help_test, key_help_page_two_columns)
{
    open_window(WIN_HELP);
    con.push_key("Enter");
    try {
        main_options();
    } catch (const headless_console::out_of_keys&) {
        // Stopped waiting on the second page, which was presented last.
    }
    EXPECT_EQ(con.text_at(13, 6, 5), "ALT-I");
    EXPECT_EQ(con.text_at(20, 6, 20), "Program Information.");
    EXPECT_EQ(con.text_at(13, 13, 16), "SHIFT/CTRL/ALT-I");
    EXPECT_EQ(con.text_at(31, 13, 22), "Import ASCII datafile.");
    EXPECT_EQ(con.attr_at(31, 13), 30);
}

// A key help line too long for the window runs on into the next row, whose
// interior then starts at its first column instead of the third, or it
// fills the row up to the border.
TEST_F(key_help_test, every_key_help_line_stays_inside_the_window)
{
    const int x0 = window_data[WIN_HELP * WDEF_SIZE + WD_X] + 1, y0 = window_data[WIN_HELP * WDEF_SIZE + WD_Y] + 1;
    const int width = window_data[WIN_HELP * WDEF_SIZE + WD_WIDTH] - 1;
    const int height = window_data[WIN_HELP * WDEF_SIZE + WD_HEIGHT] - 1;
    for (int page = 1; page <= 4; page++) {
        cleanup();
        open_window(WIN_MAIN25);
        open_window(WIN_HELP);
        for (int k = 1; k < page; k++)
            con.push_key("Enter");
        try {
            main_options();
        } catch (const headless_console::out_of_keys&) {
            // The page waits for its key, drawn.
        }
        int lines = 0;
        for (int y = 0; y < height; y++) {
            const std::string row = con.text_at(x0, y0 + y, width);
            if (row.find_first_not_of(' ') == std::string::npos)
                continue;
            lines++;
            EXPECT_EQ(row.substr(0, 2), "  ") << "page " << page << ": " << row;
            EXPECT_EQ(row.back(), ' ') << "page " << page << ": " << row;
        }
        EXPECT_GE(lines, 8) << "page " << page;
    }
}

// Which entry of the table a key runs on the channel screen.
TEST(key_table, channel_keys_by_stroke_and_modifiers)
{
    struct {
        const char* key;
        const char* entry;   // the entry's key names, nullptr: none
    } cases[] = {
        {"ALT-I", "ALT-I"},
        {"SHIFT-CTRL-ALT-I", "SHIFT-CTRL-ALT-I"},
        {"SHIFT-CTRL-ALT-R", "ALT-F, ALT-E, ALT-R"},   // no SHIFT/CTRL/ALT-R: the menu
        {"CTRL-Home", "CTRL-PageUp, CTRL-PageDn"},      // the same stroke as CTRL-PageUp
        {"Tab", "Up, Down, Left, Right, Enter, Tab, ShiftTab"},
        {"Esc", "Esc"},
        {"+", nullptr},
        {"x", nullptr},
        {"Space", nullptr},
        {"F11", nullptr},
    };
    for (const auto& c : cases) {
        key_stroke s{};
        ASSERT_TRUE(key_by_name(c.key, &s)) << c.key;
        const key_press k = s.ch == 0 ? key_press::scan_key(s.scan, s.mods) : key_press::character(s.ch, s.mods);
        const key_entry* e = channel_key(k);
        if (!c.entry)
            EXPECT_EQ(e, nullptr) << c.key;
        else
            EXPECT_TRUE(e && std::strcmp(e->keys, c.entry) == 0) << c.key << ": " << (e ? e->keys : "none");
    }
}

// The README's Keys table and the KEYS section of rir10(1) name the keys of
// the channel screen that the table has, no more and no fewer (the manual
// tells the keys typed into a cell in its prose, not as keys of their own).

std::string read_file(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string upper(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

void replace_all(std::string& s, const std::string& from, const std::string& to)
{
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

// One name as the table writes it: "SHIFT/CTRL/ALT-I" and "CTRL-ALT-I" are
// SHIFT-CTRL-ALT-I, "SHIFT/TAB" is ShiftTab, "Arrows" the four arrows.
void add_name(std::string name, std::string& prefix, std::set<std::string>& out)
{
    while (!name.empty() && name.front() == ' ')
        name.erase(0, 1);
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    if (const size_t in = name.find(" in "); in != std::string::npos)
        name.erase(in);   // "letters in the LABEL column"
    if (name.empty())
        return;
    name = upper(name);
    if (name[0] == '-' && name.size() > 1)
        name = prefix + name.substr(1);   // "SHIFT/CTRL/ALT-I, -E, -F"
    replace_all(name, "SHIFT/CTRL/ALT-", "SHIFT-CTRL-ALT-");
    if (name.rfind("CTRL-ALT-", 0) == 0)
        name = "SHIFT-" + name;
    if (name == "SHIFT/TAB" || name == "SHIFT-TAB")
        name = "SHIFTTAB";
    if (name == "ARROWS") {
        for (const char* a : {"UP", "DOWN", "LEFT", "RIGHT"})
            out.insert(a);
        return;
    }
    const size_t dash = name.rfind('-');
    prefix = dash != std::string::npos && dash + 1 < name.size() ? name.substr(0, dash + 1) : "";
    out.insert(name);
}

// The key names of a list such as "CTRL-PageUp, CTRL-PageDn (or CTRL-Home,
// CTRL-End)" or "digits and `.`".
std::set<std::string> names_of(std::string list)
{
    replace_all(list, "\\-", "-");
    replace_all(list, "\\&", "");
    replace_all(list, "`", "");
    replace_all(list, "\"", "");
    replace_all(list, "(or ", ", ");
    replace_all(list, "(", ", ");
    replace_all(list, ")", "");
    replace_all(list, " or ", ", ");
    replace_all(list, " and ", ", ");
    std::set<std::string> out;
    std::string prefix;
    size_t from = 0;
    for (;;) {
        const size_t comma = list.find(',', from);
        add_name(list.substr(from, comma == std::string::npos ? std::string::npos : comma - from), prefix, out);
        if (comma == std::string::npos)
            break;
        from = comma + 1;
    }
    return out;
}

std::set<std::string> table_names(bool with_cell_keys)
{
    std::set<std::string> out;
    for (const key_entry& e : key_table()) {
        const bool listed = e.where == key_place::channel_screen || e.where == key_place::everywhere ||
                            (with_cell_keys && e.where == key_place::channel_cell);
        if (listed)
            for (const std::string& n : names_of(e.keys))
                out.insert(n);
    }
    return out;
}

std::string joined(const std::set<std::string>& s)
{
    std::string out;
    for (const std::string& n : s)
        out += n + " ";
    return out;
}

TEST(key_table, readme_keys_table_lists_the_channel_screen_keys)
{
    const std::string readme = read_file(std::string(RIR10_SOURCE_DIR) + "/README.md");
    const size_t section = readme.find("\n## Keys\n");
    ASSERT_NE(section, std::string::npos);
    std::istringstream lines(readme.substr(section + 1));
    std::string line;
    std::set<std::string> listed;
    bool in_table = false;
    while (std::getline(lines, line)) {
        if (line.rfind("| Key |", 0) == 0) {
            in_table = true;
            continue;
        }
        if (!in_table || line.rfind("|---", 0) == 0)
            continue;
        if (line.empty() || line[0] != '|')
            break;
        const size_t end = line.find(" |", 1);
        for (const std::string& n : names_of(line.substr(1, end - 1)))
            listed.insert(n);
    }
    EXPECT_EQ(joined(listed), joined(table_names(true)));
}

TEST(key_table, manual_page_keys_section_lists_the_channel_screen_keys)
{
    const std::string page = read_file(std::string(RIR10_SOURCE_DIR) + "/man/rir10.1");
    const size_t from = page.find("\n.SH KEYS\n");
    ASSERT_NE(from, std::string::npos);
    const size_t to = page.find("\n.SH ", from + 1);
    std::istringstream lines(page.substr(from + 1, to - from - 1));
    std::string line;
    std::set<std::string> listed;
    bool tag_next = false;
    while (std::getline(lines, line)) {
        if (line.rfind(".TP", 0) == 0) {
            tag_next = true;
            continue;
        }
        if (!tag_next)
            continue;
        tag_next = false;
        // ".B F2" or ".BR F1 \", \" ALT\-K": the tag line names the keys.
        const size_t blank = line.find(' ');
        if (blank == std::string::npos)
            continue;
        // A menu entry among the keys ("EDIT, SWAP BANKS") is no key.
        const std::string tag = line.substr(blank + 1);
        if (tag.rfind("FILE,", 0) == 0 || tag.rfind("EDIT,", 0) == 0 || tag.rfind("RADIO,", 0) == 0)
            continue;
        for (const std::string& n : names_of(line.substr(blank + 1)))
            listed.insert(n);
    }
    EXPECT_EQ(joined(listed), joined(table_names(false)));
}

}  // namespace
