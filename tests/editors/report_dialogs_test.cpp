#include "editors/csv_dialogs.h"
#include "editors/report_dialog.h"

#include <algorithm>
#include <filesystem>

#include "tests/editors/dialog_screen.h"

namespace {

class report_dialogs_test : public dialog_screen {
protected:
    // Row y of window def as centred text, the blanks around it cut.
    static std::string centred(int def, int y)
    {
        std::string s = wrow(def, y);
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
    EXPECT_EQ(window_stack(), "35 30 0");
    EXPECT_EQ(centred(WIN_ERROR, 1), "Can't open output file.");
    EXPECT_EQ(centred(WIN_ERROR, 2), "No such file or directory");
    cleanup();
    open_window(main_window_def());
    EXPECT_TRUE(run(dump_data, {"x"}));
    EXPECT_EQ(window_stack(), "35");
}

TEST_F(report_dialogs_test, export_reports_both_limits_even_for_a_reversed_range)
{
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
    std::filesystem::create_directory(dir.file("export.csv"));
    EXPECT_FALSE(run([] { export_csv_file(0, 39); }));
    EXPECT_EQ(window_stack(), "35 0");
    EXPECT_EQ(centred(WIN_ERROR, 1), "Can't open EXPORT.CSV.");
    EXPECT_NE(wrow(WIN_ERROR, 2), "");
}

TEST_F(report_dialogs_test, import_applies_the_file_or_says_it_cannot_open_it)
{
    EXPECT_FALSE(run(import_csv_file));
    EXPECT_EQ(window_stack(), "35 0");
    EXPECT_EQ(centred(WIN_ERROR, 1), "Can't open IMPORT.CSV.");
    cleanup();
    open_window(main_window_def());

    dir.put("import.csv", "header\n2,x,145.5,,,,NEW,\n");
    EXPECT_FALSE(run(import_csv_file));
    EXPECT_EQ(window_stack(), "35 30");
    EXPECT_EQ(centred(WIN_RESULT, 1), "IMPORT.CSV imported successfully.");
    EXPECT_EQ(get_long_freq(x10.channel[1].freq), 14550000u);
    EXPECT_EQ(std::string(x10.channel[1].label, 3), "NEW");
    EXPECT_EQ(delta_chan, 1);
}

}  // namespace
