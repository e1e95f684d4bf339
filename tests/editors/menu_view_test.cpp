// What the channel table shows after the menus of the menu bar were left.
#include "tests/editors/editor_fixture.h"

namespace {

class menu_view_test : public editor_test {};

TEST_F(menu_view_test, leaving_a_menu_with_esc_keeps_the_bank_in_view)
{
    for (const char* menu_key : {"ALT-F", "ALT-E", "ALT-R"}) {
        set_channel(85, 14550000, 1, 5, FLAG_INUSE, "BANK A2");
        start();
        keys({"PageDn", "PageDn", "Down", "Down", "Down", "Down", "Down"});
        ASSERT_EQ(current(), 85);
        keys({menu_key, "Esc"});
        EXPECT_EQ(t.bookmark, 80) << menu_key;
        EXPECT_EQ(current(), 85) << menu_key;
        EXPECT_EQ(wtext(0, 6, 10), "A2:05 0085") << menu_key;
        EXPECT_EQ(wtext(62, 6, 7), "BANK A2") << menu_key;
        EXPECT_EQ(attr(index_x[0], 6), HILITE) << menu_key;
        EXPECT_EQ(t.retval, 0) << menu_key;
    }
}

}  // namespace
