// ALT-U on the channel screen: each kind of step taken back byte for byte,
// the status line naming it, and the depth of the history.
#include "image/change_record.h"
#include "editors/undo.h"

#include "tests/editors/editor_fixture.h"

#include <functional>

namespace {

class undo_test : public editor_test {
protected:
    void SetUp() override
    {
        editor_test::SetUp();
        three_channels_unsorted();
    }

    std::string status() const { return wtext(22, maxdispy - 4, 40); }
};

// The first byte where two images differ, -1 when none: short failure text.
int first_difference(const std::string& a, const std::string& b)
{
    for (size_t i = 0; i < a.size() && i < b.size(); i++)
        if (a[i] != b[i])
            return int(i);
    return a.size() == b.size() ? -1 : int(std::min(a.size(), b.size()));
}

TEST_F(undo_test, every_kind_of_step_is_taken_back_byte_for_byte)
{
    dir.put("IMPORT.CSV", "header line\n3,x,446.00625,x,x,x,PMR1,\n");
    struct {
        const char* name;
        std::vector<const char*> keys;   // from A0:00, column FREQUENCY
        const char* undone;
    } const cases[] = {
        {"frequency", {"Down", "1", "2", "9", ".", "5", "Up"}, "Undone: edit of channel A0:01"},
        {"mode typed twice", {"Right", "Space", "Space"}, "Undone: edit of channel A0:00"},
        {"insert", {"Down", "Insert"}, "Undone: insert at A0:01"},
        {"delete", {"Delete"}, "Undone: delete at A0:00"},
        {"sort", {"ALT-S"}, "Undone: sort of 0000 to 0039"},
        {"PMR toggle", {"Down", "Down", "ALT-P"}, "Undone: PMR toggle of A0:02"},
        {"import", {"SHIFT-CTRL-ALT-I", "Enter", "Space"}, "Undone: import"},
        {"VFO editor", {"ALT-E", "Enter", "1", "4", "5", "Enter", "Esc"}, "Undone: edit of the VFOs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        const std::string before = image();
        for (const char* k : c.keys)
            con.push_key(k);
        run();
        ASSERT_NE(first_difference(image(), before), -1);
        forget_changes();
        keys({"ALT-U"});
        EXPECT_EQ(first_difference(image(), before), -1);
        EXPECT_EQ(status().substr(0, std::strlen(c.undone)), c.undone);
        EXPECT_EQ(area_changed(area_chan) | area_changed(area_pmr) | area_changed(area_vfo), 1);   // what was put back goes out in the next fast write
        // The table shows the image taken back, and the next key brings the
        // interface status back.
        EXPECT_EQ(wtext(62, 1, 8), label_of(0));
        keys({"Right"});
        EXPECT_EQ(status(), "Interface Status: Idle" + std::string(18, ' '));
        keys({"ALT-U"});
        EXPECT_EQ(status().substr(0, 16), "Nothing to undo.");
        undo_forget();
    }
}

TEST_F(undo_test, a_hundred_steps_are_kept_and_a_load_ends_the_history)
{
    start();
    std::vector<std::string> images = {image()};
    for (int i = 0; i < 105; i++) {
        keys({"Insert"});
        images.push_back(image());
    }
    for (int i = 0; i < 100; i++)
        keys({"ALT-U"});
    EXPECT_EQ(first_difference(image(), images[5]), -1);
    EXPECT_EQ(undo_depth(), 0);

    keys({"Insert"});
    const std::string file = image();
    dir.put("OTHER.DAT", file);
    keys({"F8", "Space"});   // saved: the load below puts nothing at risk
    con.push_key("F7");
    con.push_text("OTHER.DAT");
    con.push_key("Enter");
    run();
    EXPECT_EQ(undo_depth(), 0);
    keys({"ALT-U"});
    EXPECT_EQ(first_difference(image(), file), -1);
}

}  // namespace
