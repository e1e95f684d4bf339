// An edit in each section editor, then a fast write: the simulated receiver
// gets exactly the edited section and nothing else.
#include "editors/vfo_editor.h"
#include "tests/editors/section_editor_fixture.h"

namespace {

using section_fast_write_test = section_editor_test;

TEST_F(section_fast_write_test, a_fast_write_carries_exactly_the_edited_section)
{
    struct {
        const char* name;
        void (*editor)();
        const char* keys;
        const char* lands;      // the receiver's bytes that now hold the image
    } cases[] = {
        {"VFO", edit_vfo, "'145 Esc", "0-13"},
        {"PMR", edit_pmr, "'B2-05 Esc", "14-215"},
        {"priority", edit_priority, "'433 Esc", "216-229"},
        {"system", edit_system, "'2400 Esc", "230-251"},
        {"PMS range", edit_pms, "'118 Esc", "19452-23891"},
        {"pass list", edit_pms, "Enter '118 Esc Esc", "19452-23891"},
        {"bandplan", edit_bandplan, "PageDn '108 Esc", "23892-25491"},
    };
    for (auto& c : cases) {
        restart();
        ASSERT_TRUE(edit(c.editor, c.keys)) << c.name;
        EXPECT_EQ(fast_write_lands(), c.lands) << c.name;
    }
}

}  // namespace
