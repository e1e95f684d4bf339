// What the section editors do with a typed value, field by field: a value
// the field can hold is taken (the help line stays the field's own), any
// other is refused on the help line and the old value kept; a PMR position
// is emptied instead, and says so.
#include "editors/section_views.h"
#include "ui/help.h"
#include "tests/editors/section_editor_fixture.h"

namespace {

void pass_list_0()
{
    edit_pass_list(0);
}

class typed_values_test : public section_editor_test {
protected:
    void prepare() override
    {
        insert_freq(x10.pms[0].lowfreq, 11800000);
        insert_freq(x10.pmspass[0].freq, 0);
    }
};

TEST_F(typed_values_test, every_field_takes_its_values_and_tells_why_it_refuses_the_others)
{
    struct {
        void (*editor)();
        int window;
        const char* keys;
        const char* help;     // the help line afterwards
        bool kept;            // the image as it was (a refused value)
    } cases[] = {
        {edit_system, WIN_SYSTEM, "'2359", systemontimerhelp, false},
        {edit_system, WIN_SYSTEM, "'2400", systemontimerhelp, false},
        {edit_system, WIN_SYSTEM, "'2599", "2599 is no time: hours 00-23, minutes 00-59, or 2400 for Off.", true},
        {edit_system, WIN_SYSTEM, "'1270", "1270 is no time: hours 00-23, minutes 00-59, or 2400 for Off.", true},
        {edit_system, WIN_SYSTEM, "'999", systemontimerhelp, true},    // still being typed
        {edit_system, WIN_SYSTEM, "Down '99 Right", "99 is no time: hours 00-23, minutes 00-59, or 2400 for Off.", true},
        {edit_pms, WIN_PMS25, "'137", lowfreqhelp, false},
        {edit_pms, WIN_PMS25, "'3000", "3000 is no frequency: .1 to 2000 MHz.", true},
        {edit_pms, WIN_PMS25, "Right '0 Down", "0 is no frequency: .1 to 2000 MHz.", true},
        {edit_pms, WIN_PMS25, "Right '.", highfreqhelp, true},
        {pass_list_0, WIN_PASS25, "'2000.1", "2000.1 is no frequency: .1 to 2000 MHz.", true},
        {edit_bandplan, WIN_BANDPLAN, "'0.05 Down", "0.05 is no frequency: .1 to 2000 MHz.", true},
        {edit_bandplan, WIN_BANDPLAN, "Space", "The entry is unused now: it matches no frequency.", false},
        {edit_priority, WIN_PRIORITY, "Left 'B3:17", priochanhelp, false},
        {edit_priority, WIN_PRIORITY, "Left 'c9-39", priochanhelp, false},
        {edit_priority, WIN_PRIORITY, "Left 'D1:05", "D1:05 names no channel: A0:00 to C9:39.", true},
        {edit_priority, WIN_PRIORITY, "Left 'A0:40", "A0:40 names no channel: A0:00 to C9:39.", true},
        {edit_priority, WIN_PRIORITY, "Left 'B3 Right", "B3 names no channel: A0:00 to C9:39.", true},
        {edit_pmr, WIN_PMRDATA, "'B3:17", pmrhelp, false},
        {edit_pmr, WIN_PMRDATA, "'B3-17", pmrhelp, false},
        {edit_pmr, WIN_PMRDATA, "'A0-40", "A0-40 names no channel (A0-00 to C9-39): the slot is left empty.", false},
        {edit_pmr, WIN_PMRDATA, "'C Down", "C names no channel (A0-00 to C9-39): the slot is left empty.", false},
    };
    for (auto& c : cases) {
        restart();
        const std::string before = image();
        EXPECT_FALSE(edit(c.editor, c.keys)) << c.keys;
        EXPECT_EQ(wbottom(c.window, int(std::strlen(c.help))), c.help) << c.keys;
        EXPECT_EQ(image() == before, c.kept) << c.keys;
    }
}

TEST_F(typed_values_test, an_unused_bandplan_entry_is_shown_as_unused)
{
    EXPECT_FALSE(edit(edit_bandplan, "Down Space"));
    EXPECT_EQ(get_long_freq(x10.bandplan[1].lowfreq), 0xFFFFFFFFu);
    EXPECT_EQ(wtext(WIN_BANDPLAN, 7, 2, 9), "   unused");
    EXPECT_EQ(flags(), "000000100");
}

}  // namespace
