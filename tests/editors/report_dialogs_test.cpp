/*
 * Runs the text report, the CSV export and the CSV import through their dialogs, checking the
 * windows shown, the files written and the channels changed. When the scripted keys run out while
 * a dialog still waits, run returns false and the windows stay open for reading; with enough keys
 * it returns true and the main window is left alone. After a false return, cleanup and open_window
 * rebuild the screen before the next run. Imports that are refused or cancelled are compared with
 * a copy of the image, byte by byte.
 */
#include "image/change_record.h"
#include "editors/csv_dialogs.h"
#include "editors/report_dialog.h"
#include "base/input_files.h"
#include "image/data_file.h"
#include "report/csv_export.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "tests/editors/dialog_screen.h"

namespace {

// The import as Ctrl+Alt+I starts it with the cursor on A0:00.
void import_at_a0()
{
    import_csv_file(0);
}

class report_dialogs_test : public dialog_screen {
protected:
    // Row y of window def as centred text, the blanks around it cut.
    static std::string centred(int def, int y)
    {
        std::string s = wrow(def, y);
        // A row without text has no first non-blank, and substr would throw on npos; starting at
        // s.size() gives an empty string instead.
        return s.substr(s.find_first_not_of(' ') == std::string::npos ? s.size() : s.find_first_not_of(' '));
    }
};

TEST_F(report_dialogs_test, dump_text_writes_the_report_and_says_where)
{
    EXPECT_FALSE(run(dump_data));
    EXPECT_EQ(window_stack(), "35 30");
    EXPECT_EQ(centred(WIN_RESULT, 1), "Data Written to RIR10.OUT.");
    EXPECT_EQ(centred(WIN_RESULT, 4), "Press a key to continue");
    EXPECT_EQ(read_file(dir.file("RIR10.OUT")).substr(0, 25), "RIR10 Datafile Contents:\n");
    cleanup();
    open_window(main_window_def());
    EXPECT_TRUE(run(dump_data, {"x"}));
    EXPECT_EQ(window_stack(), "35");
}

TEST_F(report_dialogs_test, a_long_report_name_shows_its_end_within_the_line)
{
    // The name has 74 characters, too many for the line, so its front gives way to "..." and the
    // end stays readable. The file itself must still get the full name.
    const std::string name = std::string(70, 'r') + ".OUT";
    std::snprintf(textoutfspc, FSPC_SIZE, "%s", name.c_str());
    EXPECT_FALSE(run(dump_data));
    const std::string line = wrow(WIN_RESULT, 1);
    EXPECT_EQ(centred(WIN_RESULT, 1).substr(0, 19), "Data Written to ...");
    EXPECT_EQ(line.substr(line.size() - 10), "rrrrr.OUT.");
    EXPECT_EQ(wrow(WIN_RESULT, 2), "");
    EXPECT_TRUE(dir.exists(name));
}

TEST_F(report_dialogs_test, a_report_that_cannot_be_written_is_told_and_an_old_file_stays)
{
    std::snprintf(textoutfspc, FSPC_SIZE, "%s", "no-such-dir/RIR10.OUT");
    EXPECT_FALSE(run(dump_data));
    // The result window is already open when the report fails, so the error (0) lies on top of it
    // (30); a failed export shows the error alone.
    EXPECT_EQ(window_stack(), "35 30 0");
    EXPECT_EQ(centred(WIN_ERROR, 1), "Can't open output file.");
    EXPECT_EQ(centred(WIN_ERROR, 2), "No such file or directory");
    cleanup();
    open_window(main_window_def());
    EXPECT_TRUE(run(dump_data, {"x"}));
    EXPECT_EQ(window_stack(), "35");
}

// The report never replaces the data file the image came from.
TEST_F(report_dialogs_test, a_report_over_the_data_file_is_refused_naming_both)
{
    // The file on disk, the name it is loaded by and the report's name differ in case alone. The
    // refusal must see them as one file, or the report would overwrite the data.
    dir.put("Radio.dat", std::string(25656, 'D'));
    ASSERT_EQ(read_struct("RADIO.DAT"), 0);
    std::snprintf(textoutfspc, FSPC_SIZE, "%s", "radio.DAT");
    EXPECT_FALSE(run(dump_data));
    EXPECT_EQ(centred(WIN_ERROR, 1), "Can't open output file.");
    EXPECT_EQ(centred(WIN_ERROR, 2), "radio.DAT: it is the data file RADIO.DAT");
    EXPECT_EQ(read_file(dir.file("Radio.dat")), std::string(25656, 'D'));
    forget_inputs();
}

TEST_F(report_dialogs_test, export_reports_both_limits_even_for_a_reversed_range)
{
    // The line counts are the header plus one line for each channel in use: channel 3 makes two
    // lines for 0 - 39, and the other ranges leave just the header. The message repeats the limits
    // as given, 0050 - 0010 included.
    insert_freq(x10.channel[3].freq, 14550000);
    x10.channel[3].flags = FLAG_INUSE;
    struct {
        int low, high;
        const char* message;
        size_t lines;
    } cases[] = {
        {0, 39, "Channels 0000 - 0039 exported to EXPORT.CSV", 2},
        {40, 79, "Channels 0040 - 0079 exported to EXPORT.CSV", 1},
        {50, 10, "Channels 0050 - 0010 exported to EXPORT.CSV", 1},
    };
    for (auto& c : cases) {
        cleanup();
        open_window(main_window_def());
        EXPECT_FALSE(run([&] { export_csv_file(c.low, c.high); }));
        EXPECT_EQ(window_stack(), "35 30");
        EXPECT_EQ(centred(WIN_RESULT, 1), c.message);
        const std::string csv = read_file(dir.file("export.csv"));
        EXPECT_EQ(size_t(std::count(csv.begin(), csv.end(), '\n')), c.lines) << c.message;
    }
    cleanup();
    open_window(main_window_def());
    EXPECT_TRUE(run([] { export_csv_file(0, 39); }, {"x"}));
    EXPECT_EQ(window_stack(), "35");
}

TEST_F(report_dialogs_test, an_export_that_cannot_be_written_is_told)
{
    // A directory under the export's name makes opening it for writing fail. The reason comes from
    // the system, so the check on the second line asks only that there is one.
    std::filesystem::create_directory(dir.file("export.csv"));
    EXPECT_FALSE(run([] { export_csv_file(0, 39); }));
    EXPECT_EQ(window_stack(), "35 0");
    EXPECT_EQ(centred(WIN_ERROR, 1), "Can't open EXPORT.CSV.");
    EXPECT_NE(wrow(WIN_ERROR, 2), "");
}

TEST_F(report_dialogs_test, import_applies_the_file_or_says_it_cannot_open_it)
{
    EXPECT_FALSE(run(import_at_a0, {"Enter"}));
    EXPECT_EQ(window_stack(), "35 0");
    EXPECT_EQ(centred(WIN_ERROR, 1), "Can't open IMPORT.CSV.");
    EXPECT_EQ(centred(WIN_ERROR, 2), "No such file here: copy the CSV list in as IMPORT.CSV.");
    cleanup();
    open_window(main_window_def());

    // In this format the first column is the channel number counted from 1: the row for 2 sets
    // channel[1].
    dir.put("import.csv", "header\n2,x,145.5,,,,NEW,\n");
    EXPECT_FALSE(run(import_at_a0, {"Enter"}));
    EXPECT_EQ(window_stack(), "35 30");
    EXPECT_EQ(centred(WIN_RESULT, 1), "IMPORT.CSV imported successfully.");
    EXPECT_EQ(get_long_freq(x10.channel[1].freq), 14550000u);
    EXPECT_EQ(std::string(x10.channel[1].label, 3), "NEW");
    EXPECT_EQ(area_changed(area_chan), 1);
}

// Its own export read back as IMPORT.CSV: nothing changes, and the window
// says why and how channels are moved instead.
TEST_F(report_dialogs_test, import_of_an_export_changes_nothing_and_says_why)
{
    // An export puts the frequency first, so 1000 MHz starts its row with digits that could pass
    // for a channel number below NUM_CHANNELS. The import must still recognise the file as an
    // export.
    insert_freq(x10.channel[3].freq, 100000000);
    x10.channel[3].flags = FLAG_INUSE;
    ASSERT_EQ(write_export_file(dir.file("IMPORT.CSV").c_str(), 0, 39), 0);
    const radio_image before = x10;
    EXPECT_FALSE(run(import_at_a0, {"Enter"}));
    EXPECT_EQ(window_stack(), "35 30");
    // The message is wrapped over several rows; joining them with single blanks makes the check
    // independent of where the lines break.
    std::string shown;
    for (int y = 0; y < 4; y++)
        if (const std::string row = centred(WIN_RESULT, y); !row.empty())
            shown += (shown.empty() ? "" : " ") + row;
    EXPECT_EQ(shown, "IMPORT.CSV holds no channel numbers: it looks like an export, which cannot be imported as "
                     "it stands; export with C to move channels");
    EXPECT_EQ(std::memcmp(&before, &x10, sizeof x10), 0);
    EXPECT_EQ(area_changed(area_chan), 0);
}

TEST_F(report_dialogs_test, the_export_dialog_asks_for_the_format)
{
    insert_freq(x10.channel[3].freq, 14550000);
    x10.channel[3].flags = FLAG_INUSE;
    std::memcpy(x10.channel[3].label, "CALL    ", 8);
    EXPECT_FALSE(run([] { export_csv_dialog(0, 39); }));
    EXPECT_EQ(window_stack(), "35 30");
    EXPECT_EQ(wrow(WIN_RESULT, 0), " Export channels 0000 - 0039 to EXPORT.CSV as");
    EXPECT_EQ(centred(WIN_RESULT, 4), "Press R, C, G, S or ESC");

    // Enter takes the same format as R. The case for C must stay last, because the check after the
    // loop reads the export.csv it leaves behind.
    const struct {
        const char* key;
        const char* starts;   // the file afterwards; nullptr: not written
        const char* file = "export.csv";
    } cases[] = {
        {"Esc", nullptr},
        {"Enter", " 145.5000,"},
        {"r", " 145.5000,"},
        {"g", "# Tag name          ;  color\nA0 ", "export-bookmarks.csv"},
        {"s", "{\n    \"bookmarkDisplayMode\": 1,\n    \"lists\": {\n        \"A0\"", "export-lists.json"},
        {"c", "Location,Name,Frequency,Duplex,"},
    };
    for (const auto& c : cases) {
        // Removing the old file first makes sure that what is found afterwards was written by this
        // case, and that Esc really wrote nothing.
        std::filesystem::remove(dir.file(c.file));
        cleanup();
        open_window(main_window_def());
        push({c.key});
        if (c.starts)
            push({"x"});   // for the result
        EXPECT_TRUE(run([] { export_csv_dialog(0, 39); })) << c.key;
        EXPECT_EQ(window_stack(), "35") << c.key;
        if (c.starts == nullptr) {
            EXPECT_FALSE(dir.exists(c.file)) << c.key;
            continue;
        }
        const std::string csv = read_file(dir.file(c.file));
        EXPECT_EQ(csv.substr(0, std::strlen(c.starts)), c.starts) << c.key;
    }
    EXPECT_NE(read_file(dir.file("export.csv")).find("\n3,CALL,145.500000,"), std::string::npos);
}

TEST_F(report_dialogs_test, a_channel_list_asks_where_then_sets_its_channels)
{
    insert_freq(x10.channel[7].freq, 14500000);
    x10.channel[7].flags = FLAG_INUSE;
    // Channel 7 is the last in use, so appending starts at A0:08. Of the two rows only RPT has a
    // Duplex value, hence 1 row ignored, and its FM is stored as mode 2, which the editors show as
    // NFM.
    dir.put("IMPORT.CSV", "Location,Name,Frequency,Duplex,Mode\n0,TWR,118.1,,AM\n1,RPT,145.6,-,FM\n");
    EXPECT_FALSE(run(import_at_a0, {"Enter"}));
    EXPECT_EQ(window_stack(), "35 30");
    EXPECT_EQ(wrow(WIN_RESULT, 1), " L: each at its Location, Location 0 at A0:00");
    EXPECT_EQ(wrow(WIN_RESULT, 2), " A: from A0:08 on, after the last channel in use");

    cleanup();
    open_window(main_window_def());
    EXPECT_FALSE(run(import_at_a0, {"Enter", "a"}));
    EXPECT_EQ(window_stack(), "35 30");
    EXPECT_EQ(centred(WIN_RESULT, 1), "2 channels set, A0:08 - A0:09.");
    EXPECT_EQ(centred(WIN_RESULT, 2), "Duplex and tones of 1 row ignored.");
    EXPECT_EQ(std::string(x10.channel[8].label, 8), "TWR     ");
    EXPECT_EQ(x10.channel[9].mode, 2);

    cleanup();
    open_window(main_window_def());
    // The import before this one changed channels; settling the area first means the 0 below
    // speaks for the Esc run alone.
    settle_area(area_chan);
    EXPECT_TRUE(run(import_at_a0, {"Enter", "Esc"}));   // ESC: nothing
    EXPECT_EQ(window_stack(), "35");
    EXPECT_EQ(area_changed(area_chan), 0);
}

TEST_F(report_dialogs_test, a_channel_list_with_bad_rows_is_shown_and_not_applied)
{
    std::string text = "Location,Name,Frequency,Mode\n0,OK,145.5,FM\n";
    for (int i = 1; i <= 20; i++)
        text += std::to_string(i) + ",BAD,14" + std::to_string(i) + ".5,D\xC3\xA9\n";   // a mode with é
    dir.put("IMPORT.CSV", text);
    const radio_image before = x10;
    EXPECT_FALSE(run(import_at_a0, {"Enter", "l"}));
    EXPECT_EQ(window_stack(), "35 38");
    EXPECT_EQ(centred(WIN_CSV_PROBLEMS, 0), "Nothing was imported: 20 row problems in IMPORT.CSV.");
    EXPECT_EQ(wrow(WIN_CSV_PROBLEMS, 2),
              " line 3, Mode \"D??\": not AM, FM, NFM, WFM, USB, LSB, CW or Auto");
    EXPECT_EQ(wrow(WIN_CSV_PROBLEMS, 14).substr(0, 20), " line 15, Mode \"D??\"");
    EXPECT_EQ(wrow(WIN_CSV_PROBLEMS, 15), " ... and 7 more (rir10 --import lists them all).");
    EXPECT_EQ(std::memcmp(&before, &x10, sizeof x10), 0);
    EXPECT_EQ(area_changed(area_chan), 0);
}

// 14 rows replace the sort limits 0040 - 0079: in file order from 0040, the
// other 26 channels emptied, after a question with the counts in use.
TEST_F(report_dialogs_test, a_channel_list_replaces_the_sort_limits_after_asking)
{
    // The even channels 38 to 80 are in use. The 14 rows cover 40 - 53, where 7 are in use, and 54
    // - 79 holds 13 more to be emptied; 38 and 80 lie just outside the limits and must survive.
    for (int c = 38; c < 82; c += 2) {
        insert_freq(x10.channel[c].freq, 14500000 + uint32_t(c) * 1250);
        x10.channel[c].flags = FLAG_INUSE;
    }
    std::string text = "Location,Name,Frequency,Mode\n";
    // Locations 100 to 113 have no effect with R: the rows go to 40 onwards in file order.
    for (int i = 0; i < 14; i++)
        text += std::to_string(100 + i) + ",N" + std::to_string(i) + ",446.0" + std::to_string(i % 10) + ",FM\n";
    dir.put("IMPORT.CSV", text);
    sort_top = 40;
    sort_bottom = 79;
    const radio_image before = x10;
    EXPECT_FALSE(run(import_at_a0, {"Enter", "r"}));
    EXPECT_EQ(wrow(WIN_RESULT, 0), " The list's 14 channels replace 0040 - 0079:");
    EXPECT_EQ(wrow(WIN_RESULT, 1), " 7 channels in use replaced, 13 more emptied.");
    cleanup();
    open_window(main_window_def());
    EXPECT_TRUE(run(import_at_a0, {"Enter", "r", "n"}));
    EXPECT_EQ(std::memcmp(&before, &x10, sizeof x10), 0);

    cleanup();
    open_window(main_window_def());
    EXPECT_FALSE(run(import_at_a0, {"Enter", "r", "y"}));
    EXPECT_EQ(centred(WIN_RESULT, 1), "14 channels set, 0040 - 0079, the rest emptied.");
    for (int c = 0; c < NUM_CHANNELS; c++) {
        if (c < 40 || c > 79) {
            EXPECT_EQ(std::memcmp(&x10.channel[c], &before.channel[c], sizeof(channel_rec)), 0) << c;
        } else if (c < 54) {
            // Three characters are compared, so the one-digit names N0 to N9 need the blank that
            // pads their label.
            EXPECT_EQ(std::string(x10.channel[c].label, 3), std::string("N") + std::to_string(c - 40) + (c - 40 < 10 ? " " : ""))
                << c;
        } else {
            EXPECT_EQ(x10.channel[c].flags & FLAG_INUSE, 0) << c;
            EXPECT_EQ(std::string(x10.channel[c].label, 8), "********") << c;
        }
    }
}

// At its Locations, a list over channels in use says how many first; R
// then empties the channels in use between the list's that it does not
// name, Y keeps them.
TEST_F(report_dialogs_test, a_channel_list_at_its_locations_says_what_it_overwrites)
{
    // Channels 0 to 9 are in use and the list names 1, 2, 8 and 12. Three of those are in use, and
    // between 1 and 12 the unnamed ones in use are 3, 4, 5, 6, 7 and 9, which makes 6; channel 0
    // lies outside the span and is not counted.
    for (int c = 0; c < 10; c++) {
        insert_freq(x10.channel[c].freq, 14500000);
        x10.channel[c].flags = FLAG_INUSE;
    }
    dir.put("IMPORT.CSV", "Location,Name,Frequency\n1,A,118.1\n2,B,118.2\n8,C,118.8\n12,D,119.2\n");
    const radio_image before = x10;
    EXPECT_FALSE(run(import_at_a0, {"Enter", "l"}));
    EXPECT_EQ(wrow(WIN_RESULT, 0), " The list sets 4 channels, A0:01 - A0:12,");
    EXPECT_EQ(wrow(WIN_RESULT, 1), " 3 of them in use; 6 others in use between them.");
    EXPECT_EQ(wrow(WIN_RESULT, 3), " R: replace A0:01 - A0:12, the others emptied");
    cleanup();
    open_window(main_window_def());
    EXPECT_TRUE(run(import_at_a0, {"Enter", "l", "Esc"}));
    EXPECT_EQ(std::memcmp(&before, &x10, sizeof x10), 0);

    for (const char* answer : {"y", "r"}) {
        // Both answers start from the same image; without this, R would run on channels already
        // set by Y.
        x10 = before;
        cleanup();
        open_window(main_window_def());
        EXPECT_FALSE(run(import_at_a0, {"Enter", "l", answer}));
        EXPECT_EQ(centred(WIN_RESULT, 1), "4 channels set, A0:01 - A0:12.");
        EXPECT_EQ(x10.channel[0].flags & FLAG_INUSE, FLAG_INUSE);   // outside the list's span
        EXPECT_EQ(x10.channel[12].label[0], 'D');
        for (const int c : {3, 4, 5, 6, 7, 9})
            EXPECT_EQ(x10.channel[c].flags & FLAG_INUSE, *answer == 'y' ? FLAG_INUSE : 0) << answer << c;
    }
}

}  // namespace
