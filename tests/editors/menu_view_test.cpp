// What the channel table shows after the menus of the menu bar: the bank in
// view stays, unless the FILE menu's load entry ran.
#include "tests/editors/editor_fixture.h"

namespace {

class menu_view_test : public editor_test {};

TEST_F(menu_view_test, only_the_load_entry_returns_to_bank_a0)
{
    struct {
        std::initializer_list<const char*> keys;
        int bookmark;
    } cases[] = {
        {{"ALT-F", "Esc"}, 80},
        {{"ALT-E", "Esc"}, 80},
        {{"ALT-R", "Esc"}, 80},
        {{"ALT-F", "Right", "v", "Esc"}, 80},     // the VFO editor, entry 0 of EDIT
        {{"ALT-F", "Left", "r", "Esc"}, 80},      // the READ sub-menu, entry 0 of RADIO
        {{"ALT-E", "Left", "l", "Esc"}, 0},       // LOAD reached from the EDIT menu
    };
    set_channel(5, 12150000, 1, 5, FLAG_INUSE, "BANK A0");
    set_channel(85, 14550000, 1, 5, FLAG_INUSE, "BANK A2");
    for (auto& c : cases) {
        const std::string name = *c.keys.begin() + std::string(" ") + std::to_string(c.keys.size());
        start();
        keys({"PageDn", "PageDn", "Down", "Down", "Down", "Down", "Down"});
        ASSERT_EQ(current(), 85);
        for (const char* k : c.keys)
            con.push_key(k);
        run();
        EXPECT_EQ(t.bookmark, c.bookmark) << name;
        EXPECT_EQ(t.retval, 0) << name;
        // The table shows the bank that edits reach, the cursor on row 5.
        const int chan = c.bookmark + 5;
        EXPECT_EQ(current(), chan) << name;
        EXPECT_EQ(wtext(62, 6, 7), chan == 85 ? "BANK A2" : "BANK A0") << name;
        EXPECT_EQ(attr(index_x[0], 6), HILITE) << name;
    }
}

}  // namespace
