// The channel screen's operations on many channels: CTRL-F and CTRL-G, the
// range edits ALT-A and ALT-X, ALT-C and ALT-V, EDIT, SWAP BANKS and
// DUPLICATES; each as one undo step that marks exactly the records it
// changed.
#include "clone/record_transfer.h"
#include "image/change_record.h"
#include "editors/find_dialog.h"
#include "editors/list_dialogs.h"
#include "listops/pmr_list.h"
#include "tests/editors/changed_records.h"
#include "tests/editors/editor_fixture.h"
#include "tests/editors/section_editor_fixture.h"

#include <set>
#include <utility>
#include <vector>

namespace {

// Channels 0 to 2 and 1199 are in use at the start of each test. 1199 is C9:39, the last of 30
// banks of 40, so searches have to cross the whole list and pastes can run into its end.
class list_dialogs_test : public editor_test {
protected:
    void SetUp() override
    {
        editor_test::SetUp();
        three_channels_unsorted();
        set_channel(1199, 43312500, 1, 5, FLAG_INUSE, "LAST    ");
        // The last search and the copied range outlive a test, so both are dropped here; the cases
        // that expect no search yet or nothing to paste depend on it.
        forget_search();
        forget_copy();
    }
    void TearDown() override
    {
        forget_copy();
        editor_test::TearDown();
    }

    // Callers compare just the start of this text, since the row is read at a fixed width of 50
    // cells.
    std::string status() const { return wtext(22, maxdispy - 4, 50); }

    // Types the keys; true when the loop is still waiting in a dialog when
    // they ran out (its window open for the test to read).
    bool stuck(std::initializer_list<const char*> names)
    {
        for (const char* n : names)
            con.push_key(n);
        // The whole script is queued before run(), and running out inside a dialog arrives as an
        // exception that skips the dialog's own closing. A caller therefore reads the screen first
        // and then calls unstick() before it sends more keys.
        try {
            run();
        } catch (const headless_console::out_of_keys&) {
            return true;
        }
        return false;
    }
    // Closes the windows of the dialog the script left waiting.
    static void unstick()
    {
        // The first window is the main one and has to stay; the dialogs stacked above it go from
        // the top down.
        while (num_onscreen > 1)
            close_window();
    }
    void find(const char* query)
    {
        // The key and the text are just queued here; keys() adds Enter and runs the loop over the
        // lot.
        con.push_key("CTRL-F");
        con.push_text(query);
        keys({"Enter"});
    }
};

TEST_F(list_dialogs_test, find_goes_to_the_next_match_and_says_which_it_is)
{
    start();
    // The steps build on each other: 430-450 matches 0, 2 and 1199, and the search starts after
    // the current channel. From 1 it reaches 2, CTRL-G then 1199, and the next CTRL-G wraps round
    // to 0. A lone match is found again by going all the way round.
    const struct {
        const char* query;   // nullptr: CTRL-G
        int chan;
        const char* note;
    } steps[] = {
        {"145.5", 1, "match 1 of 1"},
        {"430-450", 2, "match 2 of 3"},
        {nullptr, 1199, "match 3 of 3"},
        {nullptr, 0, "match 1 of 3, from A0:00 again after C9:39"},
        {"two-m", 1, "match 1 of 1"},
        {nullptr, 1, "match 1 of 1, from A0:00 again after C9:39"},
    };
    for (const auto& s : steps) {
        if (s.query)
            find(s.query);
        else
            keys({"CTRL-G"});
        EXPECT_EQ(current(), s.chan) << (s.query ? s.query : "CTRL-G");
        EXPECT_EQ(status().substr(0, std::strlen(s.note)), s.note);
        EXPECT_EQ(t.bookmark, s.chan - s.chan % 40) << "the match's bank is shown";
    }
}

TEST_F(list_dialogs_test, a_find_that_finds_nothing_or_cannot_be_read_says_so_and_moves_nothing)
{
    start();
    EXPECT_TRUE(stuck({"Down", "CTRL-G"}));
    EXPECT_TRUE(on_screen("No search yet: CTRL-F finds a channel,"));
    unstick();
    // The order counts: 999 is readable and becomes the remembered query, then the two that cannot
    // be read must leave it in place for the CTRL-G after the loop. The cursor was moved to
    // channel 1 beforehand, so a jump to 0 would show.
    const struct {
        const char* query;
        const char* shown;
    } cases[] = {
        {"999", "No channel matches 999."},
        {"146-144", "146-144: the range starts above its end"},
        {"  ", "Nothing to find: type a frequency"},
    };
    for (const auto& c : cases) {
        con.push_key("CTRL-F");
        con.push_text(c.query);
        EXPECT_TRUE(stuck({"Enter"})) << c.query;
        EXPECT_TRUE(on_screen(c.shown)) << c.query;
        unstick();
        EXPECT_EQ(current(), 1) << c.query;
    }
    EXPECT_TRUE(stuck({"CTRL-G"})) << "the unreadable queries left the last one";
    EXPECT_TRUE(on_screen("No channel matches 999."));
}

TEST_F(list_dialogs_test, control_keys_in_the_label_column_leave_the_label_alone)
{
    start();
    const std::string before = image();
    // Left from FREQUENCY goes to LABEL, where letters are typed into the text. No search is
    // remembered, so CTRL-G opens a notice, and the second Esc closes it.
    keys({"Left", "CTRL-F", "Esc", "CTRL-G", "Esc"});
    EXPECT_EQ(t.x_index, COL_LABEL);
    EXPECT_EQ(image(), before);
}

// Each operation from the keys alone: the records it marks, the image after
// ALT-U back as it was, and the step's name.
TEST_F(list_dialogs_test, each_operation_is_one_undo_step_marking_exactly_what_it_changed)
{
    const int ch = sec_channels, pmr = sec_pmr;
    // A0:02 is listed: slot 100, PMR record 99; the header is record 100.
    add_to_pmr(2);
    // The SKIP case copies this flag from A0:00 into 0001 - 0002, so there the source channel lies
    // outside the range it changes.
    x10.channel[0].flags |= FLAG_SKIP;
    // A clear marks all 40 slots although 3 are in use, and dropping the listed A0:02 also changes
    // its PMR entry and the header.
    std::set<record> bank_a0{{pmr, 99}, {pmr, 100}};
    for (int c = 0; c < 40; c++)
        bank_a0.insert({ch, c});
    // marked holds differences, not slots visited. ALT-A from A0:01 marks 0 and 2 because 1
    // already has the mode. Pasting A0 to A1 marks 40 to 42, as the other 37 slots do not change,
    // and PMR record 98 takes the listing of A1:02. The swap with B1, which starts at channel 11 *
    // 40 = 440, rewrites PMR record 99 in place, so header 100 stays unmarked.
    struct {
        const char* name;
        std::vector<const char*> keys;   // from A0:00, column FREQUENCY, sort range 0000 - 0039
        std::set<record> marked;
        const char* undone;              // nullptr: no step
    } const cases[] = {
        {"MODE of A0:01 to the bank", {"Down", "Right", "ALT-A", "Y"}, {{ch, 0}, {ch, 2}},
         "Undone: MODE to NFM in 0000 - 0039"},
        {"ALT-A answered N", {"Right", "ALT-A", "N"}, {}, nullptr},
        {"ALT-A in the LABEL column", {"Left", "ALT-A", "Esc"}, {}, nullptr},
        {"SKIP on over A0:01..A0:02",
         {"Down", "ALT-T", "Down", "ALT-B", "Up", "Up", "Right", "Right", "Right", "ALT-A", "Y"},
         {{ch, 1}, {ch, 2}}, "Undone: SKIP to Yes in 0001 - 0002"},
        {"clear the bank", {"ALT-X", "Y"}, bank_a0, "Undone: clear of 0000 - 0039"},
        {"clear of the listed channel", {"Down", "Down", "ALT-T", "ALT-B", "ALT-X", "Y"},
         {{ch, 2}, {pmr, 99}, {pmr, 100}}, "Undone: clear of 0002 - 0002"},
        {"range upside down", {"Down", "ALT-T", "Up", "ALT-B", "ALT-X", "Esc"}, {}, nullptr},
        {"bank A0 to A1", {"ALT-C", "PageDn", "ALT-V"}, {{ch, 40}, {ch, 41}, {ch, 42}, {pmr, 98}, {pmr, 100}},
         "Undone: paste of 40 channels at A1:00"},
        {"paste over channels in use, N", {"ALT-C", "Down", "ALT-V", "N"}, {}, nullptr},
        {"paste cut at C9:39, over C9:39 in use", {"ALT-C", "CTRL-PageDn", "Up", "ALT-V", "Y", "Y"}, {{ch, 1198}, {ch, 1199}},
         "Undone: paste of 2 channels at C9:38"},
        {"paste with nothing copied", {"ALT-V", "Esc"}, {}, nullptr},
        {"swap A0 with B1", {"ALT-E", "A", "B", "1", "Enter"},
         {{ch, 0}, {ch, 1}, {ch, 2}, {ch, 440}, {ch, 441}, {ch, 442}, {pmr, 99}}, "Undone: swap of banks A0 and B1"},
        {"swap with a bank that is not there", {"ALT-E", "A", "D", "1", "Enter", "Esc"}, {}, nullptr},
    };
    const radio_image base = x10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The image goes back first because the calls after it declare it saved and held by the
        // receiver, the state that changed() is then measured from.
        x10 = base;
        forget_copy();
        undo_forget();
        mark_image_saved();
        receiver_holds_image(x10);
        cleanup();
        open_window(main_window_def());
        sort_top = 0;
        sort_bottom = 39;
        start();
        const std::string before = image();
        for (const char* k : c.keys)
            con.push_key(k);
        run();
        EXPECT_EQ(changed(), c.marked);
        // Refused or cancelled operations leave no step, so ALT-U has nothing to take back.
        if (!c.undone)
            continue;
        keys({"ALT-U"});
        EXPECT_EQ(status().substr(0, std::strlen(c.undone)), c.undone);
        EXPECT_EQ(image(), before);
        EXPECT_EQ(undo_depth(), 0) << "one step";
    }
}

TEST_F(list_dialogs_test, each_question_names_what_it_changes)
{
    start();
    EXPECT_TRUE(stuck({"Down", "Right", "ALT-A"}));
    EXPECT_TRUE(on_screen("Set MODE to NFM in 3 channels of 0000 - 0039? (Y/N)"));
    unstick();
    EXPECT_TRUE(stuck({"ALT-X"}));
    EXPECT_TRUE(on_screen("Clear 0000 - 0039? 3 channels in use there become"));
    unstick();
    // The 40 copied slots would land on 1 to 40, where channels 1 and 2 are in use.
    EXPECT_TRUE(stuck({"ALT-C", "ALT-V"}));   // at A0:01
    EXPECT_TRUE(on_screen("2 channels in use are overwritten, A0:01 (145.5000")) << "the count and the first";
    unstick();
    // The copy made above is still held. From channel 1198 there is room for 1200 - 1198 = 2
    // channels.
    EXPECT_TRUE(stuck({"CTRL-PageDn", "Up", "ALT-V"}));
    EXPECT_TRUE(on_screen("Only 2 of the 40 channels fit from C9:38 to C9:39."));
    EXPECT_TRUE(on_screen("Paste those 2? (Y/N)"));
    unstick();
    // ALT-T sets the top limit at channel 3 and ALT-B the bottom one row higher at 2, which leaves
    // the range upside down.
    EXPECT_TRUE(stuck({"CTRL-PageUp", "Down", "Down", "Down", "ALT-T", "Up", "ALT-B", "ALT-X"}));
    EXPECT_TRUE(on_screen("The top limit 0003 (ALT-T) is past"));
    EXPECT_TRUE(on_screen("the bottom limit 0002 (ALT-B). Nothing was changed."));
}

TEST_F(list_dialogs_test, a_paste_into_a_full_pmr_list_says_which_stay_out)
{
    // Channel 0 and channels 600 to 698 make 100 entries, which fills the list. Channel 40, the
    // copy of the listed channel 0, then finds no slot.
    add_to_pmr(0);
    for (int c = 600; c < 699; c++)
        add_to_pmr(c);
    start();
    EXPECT_TRUE(stuck({"ALT-C", "PageDn", "ALT-V"}));
    EXPECT_TRUE(on_screen("The PMR list is full: 1 pasted channel"));
    EXPECT_EQ(is_in_pmr(40), 0);
    EXPECT_EQ(std::string(x10.channel[40].label, 4), "PMR1") << "pasted all the same";
}

TEST_F(list_dialogs_test, duplicates_lists_each_frequency_and_enter_goes_to_the_channel)
{
    // Frequencies are in units of 10 Hz, so 14550000 shows as 145.5000 MHz. Channel 50 is 40 + 10,
    // hence A1:10.
    set_channel(50, 14550000, 2, 5, FLAG_INUSE, "AGAIN   ");
    set_channel(1199, 43400000, 1, 5, FLAG_INUSE, "LAST    ");
    start();
    EXPECT_TRUE(stuck({"ALT-E", "D"}));
    EXPECT_TRUE(on_screen("1 frequency is in more than one channel in use:"));
    EXPECT_TRUE(on_screen("145.5000 MHz in 2 channels:"));
    EXPECT_TRUE(on_screen("  A1:10 0050:  145.5000  NFM   5 KHz    No     No    No    No   AGAIN   "));
    unstick();
    keys({"ALT-E", "D", "Down", "Down", "Enter"});
    EXPECT_EQ(current(), 50);
    EXPECT_EQ(t.bookmark, 40);

    // At 145.6000 the channel no longer shares its frequency with A0:01, so no repeat is left to
    // list.
    set_channel(50, 14560000, 2, 5, FLAG_INUSE, "AGAIN   ");
    EXPECT_TRUE(stuck({"ALT-E", "D"}));
    EXPECT_TRUE(on_screen("No frequency is in more than one channel in use."));
}

// The fast write after a paste: the simulated receiver gets exactly the
// pasted channel records, nothing else.
class paste_fast_write_test : public section_editor_test {
protected:
    // The test below expects channel records alone to be sent, so the PMR list is put in a fixed
    // state that the paste does not alter.
    void prepare() override
    {
        std::memset(x10.pmrdata, 0xFF, sizeof x10.pmrdata);
        x10.pmrdata[0].bank[0] = x10.pmrdata[0].bank[1] = 0;
    }
};

TEST_F(paste_fast_write_test, sends_the_pasted_records_and_no_others)
{
    forget_copy();
    sort_top = 0;
    sort_bottom = 39;
    copy_sort_range();
    term_state t;
    // A2:05: the filled image repeats every 16 channels, so a paste there
    // changes every record it lands on.
    t.bookmark = 80;
    // 80 + 5 = 85 is no multiple of 16, so source and target differ in each of the 40 records. At
    // channel 80 the paste would write identical data and leave nothing to send.
    t.y_index = 5;
    t.max_y_index = ch_winsize;
    const radio_image before = x10;
    ASSERT_TRUE(run([&] { paste_at_cursor(t); }, {"Y"}));
    forget_copy();
    // Channels 85 to 124 take 16 bytes each from offset 252: 1612 to 2251, which is 640 bytes in
    // one unbroken run.
    const int first = 252 + 85 * 16, last = 252 + 125 * 16 - 1;
    EXPECT_EQ(fast_write_lands(before), std::to_string(first) + "-" + std::to_string(last));
}

}  // namespace
