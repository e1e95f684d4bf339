// Delimited text as spreadsheets and channel-list programs write it: fields
// split by one separator character, a field in double quotes may hold the
// separator, line ends and doubled quotes, and a record ends at LF, CRLF or
// CR outside quotes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct csv_record {
    int line = 0;                     // the line it starts on, 1 for the first
    std::vector<std::string> fields;  // at least one, maybe empty
};

// Reads text in order, record by record.
class csv_reader {
public:
    // A UTF-8 byte order mark at the start of text is skipped.
    csv_reader(std::string_view text, char separator);

    // The next record into out; false at the end of the text. A quote that
    // is never closed ends the text: the record holds what was read and
    // unclosed() turns true.
    bool next(csv_record& out);
    bool unclosed() const { return unclosed_; }

private:
    std::string_view text_;
    size_t at_ = 0;
    int line_ = 1;
    char sep_;
    bool unclosed_ = false;
};

// The separator of a file whose first line is header: ';' when the header
// has more semicolons than commas outside quotes (the spreadsheets of many
// locales), else ','.
char csv_separator(std::string_view header);
