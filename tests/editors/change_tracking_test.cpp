// Record-level change tracking: with the receiver known to hold the image,
// each edit path marks exactly the records whose bytes it changed, and a
// load marks what differs (everything while nothing is known).
#include "clone/record_transfer.h"
#include "image/change_record.h"
#include "image/data_file.h"
#include "tests/editors/changed_records.h"
#include "tests/editors/editor_fixture.h"

#include <set>
#include <utility>

namespace {

class change_tracking_test : public editor_test {
protected:
    void SetUp() override
    {
        editor_test::SetUp();
        three_channels_unsorted();
        mark_image_saved();
    }
};

TEST_F(change_tracking_test, each_edit_path_marks_the_records_it_changed)
{
    dir.put("IMPORT.CSV", "header line\n5,x,446.00625,x,x,x,PMR2,\n");
    // Sections by table row: channels and the PMR list. PMR record r is
    // list entry r + 1; record 100 is the header, entry 0.
    const int ch = sec_channels, pmr = sec_pmr;
    struct {
        const char* name;
        std::vector<const char*> keys;
        std::set<record> marked;
    } const cases[] = {
        {"mode of A0:01", {"Down", "Right", "Space"}, {{ch, 1}}},
        {"frequency typed, then left", {"Down", "Down", "1", "4", "4", ".", "8", "Down"}, {{ch, 2}}},
        {"a frequency typed as it was", {"1", "4", "5", ".", "5", "Down"}, {}},
        {"insert at A0:01", {"Down", "Insert"}, {{ch, 1}, {ch, 2}, {ch, 3}}},
        // C9:39 becomes a cleared channel.
        {"delete at A0:00", {"Delete"}, {{ch, 0}, {ch, 1}, {ch, 2}, {ch, 1199}}},
        // The empty channels (frequency 0) go first.
        {"sort of bank A0", {"ALT-S"}, {{ch, 0}, {ch, 1}, {ch, 2}, {ch, 37}, {ch, 38}, {ch, 39}}},
        {"PMR toggle of A0:02", {"Down", "Down", "ALT-P"}, {{pmr, 99}, {pmr, 100}}},
        {"import of one line", {"SHIFT-CTRL-ALT-I", "Enter", "Space"}, {{ch, 4}}},
        {"moving over the table", {"Down", "Down", "Down", "Down", "Up", "PageDn", "PageUp"}, {}},
    };
    set_channel(0, 14550000, 1, 5, FLAG_INUSE, "PMR1    ");
    const radio_image base = x10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        x10 = base;
        mark_image_saved();
        receiver_holds_image(x10);
        cleanup();
        open_window(main_window_def());
        start();
        for (const char* k : c.keys)
            con.push_key(k);
        run();
        EXPECT_EQ(changed(), c.marked);
    }
}

TEST_F(change_tracking_test, a_load_marks_what_differs_and_everything_while_nothing_is_known)
{
    radio_image other = x10;
    other.vfo[1].mode = 4;
    other.pmspass[999].freq[3] = 9;
    dir.put("OTHER.DAT", std::string(reinterpret_cast<const char*>(&other), sizeof other));
    start();
    con.push_key("F7");
    con.push_text("OTHER.DAT");
    keys({"Enter"});
    EXPECT_EQ(changed_records(FULL_TRANSFER), records_in(FULL_TRANSFER)) << "nothing transferred: all of it";

    receiver_holds_image(x10);
    other.channel[7].label[0] = 'Q';
    dir.put("OTHER.DAT", std::string(reinterpret_cast<const char*>(&other), sizeof other));
    con.push_key("F7");
    con.push_text("OTHER.DAT");
    keys({"Enter"});
    EXPECT_EQ(changed(), (std::set<record>{{sec_channels, 7}}));
}

}  // namespace
