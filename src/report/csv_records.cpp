/*
 * Splits delimited text into records in one forward pass, with a quoted state in which separators
 * and line ends are plain data. The reader keeps its position and line count between calls, so
 * next goes on where it last stopped. The separator must be known before a reader is built;
 * csv_separator finds it from the header line.
 */
#include "report/csv_records.h"

csv_reader::csv_reader(std::string_view text, char separator) : text_(text), sep_(separator)
{
    if (text_.substr(0, 3) == "\xEF\xBB\xBF")
        at_ = 3;
}

bool csv_reader::next(csv_record& out)
{
    if (at_ >= text_.size())
        return false;
    out.line = line_;
    // A record starts with one empty field, so a blank line gives one empty field, not none.
    out.fields.assign(1, std::string());
    bool quoted = false;
    while (at_ < text_.size()) {
        const char c = text_[at_++];
        std::string& field = out.fields.back();
        if (quoted) {
            if (c == '"' && at_ < text_.size() && text_[at_] == '"') {
                field += '"';
                at_++;
            } else if (c == '"') {
                quoted = false;
            } else {
                // CR LF inside quotes counts as one line, at its LF; a lone CR counts by itself.
                line_ += c == '\n' || (c == '\r' && (at_ >= text_.size() || text_[at_] != '\n'));
                field += c;
            }
        } else if (c == '"' && field.find_first_not_of(" \t") == std::string::npos) {
            // An opening quote may follow blanks; they are not part of the value.
            field.clear();
            quoted = true;
        } else if (c == sep_) {
            out.fields.emplace_back();
        } else if (c == '\n' || c == '\r') {
            if (c == '\r' && at_ < text_.size() && text_[at_] == '\n')
                at_++;
            line_++;
            return true;
        } else {
            field += c;
        }
    }
    unclosed_ = quoted;
    return true;
}

char csv_separator(std::string_view header)
{
    int commas = 0, semicolons = 0;
    bool quoted = false;
    for (const char c : header) {
        if (c == '\n' || c == '\r')
            break;
        // A doubled quote flips the state twice and so leaves it as it was.
        quoted ^= c == '"';
        if (!quoted) {
            commas += c == ',';
            semicolons += c == ';';
        }
    }
    return semicolons > commas ? ';' : ',';
}
