// A channel list of 40 rows as channel-list programs write it: the 21
// columns, CRLF line ends, repeaters with duplex and tones, simplex, air
// band and broadcast rows; and what each row must become.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// The expected side of the tests. forty_channel_csv() prints its text from these same rows, so a
// change to a row changes both the list and what it must become.
struct forty_row {
    uint32_t freq;        // 10 Hz units
    uint8_t mode, step;   // the receiver's codes
    bool skip;
    std::string label;    // 8 characters
};

inline std::vector<forty_row> forty_rows()
{
    std::vector<forty_row> rows;
    for (int i = 0; i < 40; i++) {
        char label[16];
        if (i < 16) {   // 2 m repeaters, 12.5 kHz apart
            // Each format pads its label to exactly 8 characters, here 3 letters, 2 digits and 3
            // blanks.
            std::snprintf(label, sizeof label, "RPT%02d   ", i);
            // Row 4 is 14560000 + 4 * 1250 = 14565000, which is 145.65 MHz; it is skipped, as are
            // rows 9 and 14.
            rows.push_back({14560000u + uint32_t(i) * 1250u, 2, 9, i % 5 == 4, label});
        } else if (i < 24) {   // PMR446
            std::snprintf(label, sizeof label, "PMR %d   ", i - 15);
            rows.push_back({44600625u + uint32_t(i - 16) * 1250u, 2, 6, false, label});
        } else if (i < 32) {   // air band
            std::snprintf(label, sizeof label, "AIR%02d   ", i - 24);
            rows.push_back({11810000u + uint32_t(i - 24) * 2500u, 1, 12, false, label});
        } else {   // FM broadcast
            std::snprintf(label, sizeof label, "FM%02d    ", i - 32);
            rows.push_back({8810000u + uint32_t(i - 32) * 120000u, 3, 15, i == 39, label});
        }
    }
    return rows;
}

inline std::string forty_channel_csv()
{
    std::string text =
        "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,"
        "CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r\n";
    const std::vector<forty_row> rows = forty_rows();
    for (int i = 0; i < 40; i++) {
        const forty_row& r = rows[size_t(i)];
        // Code 2 stands for both FM and NFM: rows 0 to 15 are written FM, rows 16 to 23 NFM, and
        // both groups expect the same code.
        const char* mode = r.mode == 1 ? "AM" : r.mode == 3 ? "WFM" : i < 16 ? "FM" : "NFM";
        const char* step = r.step == 9 ? "12.50" : r.step == 6 ? "6.25" : r.step == 12 ? "25.00" : "100.00";
        std::string name = r.label;
        // The list carries the name without its padding, so a reader has to pad it back to 8
        // characters to match the label.
        name.erase(name.find_last_not_of(' ') + 1);
        char line[256];
        // 100000 units make 1 MHz, and the rest times 10 gives six decimals: 44600625 becomes 446
        // and 6250, printed as 446.006250 thanks to the zero padding. The repeaters' comment holds
        // a comma inside quotes, so splitting at every comma would shift the columns after it.
        std::snprintf(line, sizeof line,
                      "%d,%s,%u.%06u,%s,%s,%s,%s,88.5,023,NN,023,Tone->Tone,%s,%s,%s,%s,%s,,,,\r\n", i,
                      name.c_str(), unsigned(r.freq / 100000), unsigned(r.freq % 100000 * 10),
                      i < 16 ? "-" : "", i < 16 ? "0.600000" : "0.000000", i < 16 ? "Tone" : "",
                      i < 16 ? "103.5" : "88.5", mode, step, r.skip ? "S" : "", i < 24 ? "5.0W" : "",
                      i < 16 ? "\"club, open\"" : "");
        text += line;
    }
    return text;
}
