// A small terminal for the tests of what the screen writer sends: it applies
// the output to a grid of cells as an xterm would, for the sequences the
// writer uses (cursor moves, CR, LF, BS, erase, graphic renditions, the
// line-drawing set, scroll regions with LF, ESC M, CSI S and CSI T), and
// fails on any other, so that a test compares what a terminal would show.
#pragma once

#include <string>
#include <vector>

class vt_screen {
public:
    // The scroll region starts as the whole screen, and the cells start as blanks in the default
    // rendition.
    vt_screen(int cols, int rows) : cols_(cols), rows_(rows), cells_(size_t(cols * rows)), bottom_(rows - 1) {}

    // Applies bytes; false (and what() says why) on a sequence it does not know.
    bool apply(const std::string& bytes)
    {
        // No step in the loop header: each branch moves i past what it consumed, and escape() does
        // so through its pointer.
        for (size_t i = 0; i < bytes.size();) {
            unsigned char c = static_cast<unsigned char>(bytes[i]);
            if (c == 0x1b) {
                if (!escape(bytes, &i))
                    return false;
            } else if (c == '\r') {
                x_ = 0, i++;
            } else if (c == '\n') {
                line_feed(), i++;
            } else if (c == '\b') {
                if (x_ > 0)
                    x_--;
                i++;
            } else if (c < 0x20) {
                return fail("control byte " + std::to_string(c));
            } else {
                // The lead byte gives the length of a UTF-8 character, so E2 94 80 is taken as one
                // glyph of three bytes. Every glyph fills one cell, whatever its width.
                size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
                put(bytes.substr(i, len));
                i += len;
            }
        }
        return true;
    }

    // One cell: its glyph (in the line-drawing set, marked so) and the
    // rendition it was written in.
    std::string cell(int x, int y) const
    {
        // A bold A in colour 7 on colour 4 reads "A|7/4b"; a q from the line-drawing set with no
        // attributes reads "acs:q|default/default".
        const cell_t& c = cells_[size_t(y * cols_ + x)];
        return c.glyph + '|' + c.rendition;
    }

    // Every cell of rows 0..rows-1, for comparing two terminals.
    std::string picture(int rows) const
    {
        // A tab ends each cell and a newline each row. rows must not exceed the height given to
        // the constructor.
        std::string s;
        for (int y = 0; y < rows; y++) {
            for (int x = 0; x < cols_; x++)
                s += cell(x, y) + '\t';
            s += '\n';
        }
        return s;
    }

    const std::string& what() const { return why_; }

private:
    struct rendition_t {
        std::string fg = "default", bg = "default";
        bool bold = false, underline = false, blink = false, reverse = false;
        std::string text() const
        {
            // Blink is marked k because b already means bold. Two renditions give the same text
            // only when all six fields agree.
            return fg + "/" + bg + (bold ? "b" : "") + (underline ? "u" : "") + (blink ? "k" : "") +
                   (reverse ? "r" : "");
        }
    };
    struct cell_t {
        std::string glyph = " ";
        std::string rendition = rendition_t().text();
    };

    // Returns false so that a caller can record the reason and give up in one statement.
    bool fail(const std::string& why)
    {
        why_ = why;
        return false;
    }

    void put(const std::string& glyph)
    {
        // A glyph in the last column leaves the cursor there, and only the next glyph wraps. On 80
        // columns the 80th glyph lands at x 79 and the 81st at x 0 one row down. Wrapping at once
        // would scroll the screen as soon as its bottom right cell was filled.
        if (wrap_pending_) {
            x_ = 0;
            line_feed();
            wrap_pending_ = false;
        }
        cell_t& c = cells_[size_t(y_ * cols_ + x_)];
        // The prefix keeps a drawn line apart from the plain letter that selects it.
        c.glyph = line_drawing_ ? "acs:" + glyph : glyph;
        c.rendition = sgr_.text();
        if (x_ + 1 < cols_)
            x_++;
        else
            wrap_pending_ = true;
    }

    // The erased cells take the current background, as on terminals that
    // erase in it.
    cell_t blank() const
    {
        // Only the background is taken over; a bold or underline still in force does not mark
        // erased cells.
        cell_t c;
        rendition_t r;
        r.bg = sgr_.bg;
        c.rendition = r.text();
        return c;
    }

    void scroll_up(int n)
    {
        for (int k = 0; k < n; k++) {
            // Runs downwards so that each row is read before it is overwritten. Rows outside top_
            // to bottom_ stay as they are.
            for (int y = top_; y < bottom_; y++)
                for (int x = 0; x < cols_; x++)
                    cells_[size_t(y * cols_ + x)] = cells_[size_t((y + 1) * cols_ + x)];
            for (int x = 0; x < cols_; x++)
                cells_[size_t(bottom_ * cols_ + x)] = blank();
        }
    }

    void scroll_down(int n)
    {
        for (int k = 0; k < n; k++) {
            // Runs upwards for the same reason: going down would copy the top row over the whole
            // region.
            for (int y = bottom_; y > top_; y--)
                for (int x = 0; x < cols_; x++)
                    cells_[size_t(y * cols_ + x)] = cells_[size_t((y - 1) * cols_ + x)];
            for (int x = 0; x < cols_; x++)
                cells_[size_t(top_ * cols_ + x)] = blank();
        }
    }

    void line_feed()
    {
        wrap_pending_ = false;
        // Only the region's bottom row scrolls. Below the region the cursor moves down and stops
        // at the last row. The column is kept, since LF does not imply CR.
        if (y_ == bottom_)
            scroll_up(1);
        else if (y_ + 1 < rows_)
            y_++;
    }

    // Handles the sequence that starts at b[*i] and, on success, leaves *i just past it. A
    // sequence cut off at the end of b is a failure, so apply() needs whole sequences in each
    // call.
    bool escape(const std::string& b, size_t* i)
    {
        if (*i + 1 >= b.size())
            return fail("ESC at the end");
        char k = b[*i + 1];
        if (k == '(' && *i + 2 < b.size()) {
            // ESC ( 0 selects the line-drawing set; any other final byte goes back to plain
            // characters.
            line_drawing_ = b[*i + 2] == '0';
            *i += 3;
            return true;
        }
        // Reverse line feed, the mirror of line_feed(): at the region's top row the contents move
        // down instead of the cursor moving up.
        if (k == 'M') {
            wrap_pending_ = false;
            if (y_ == top_)
                scroll_down(1);
            else if (y_ > 0)
                y_--;
            *i += 2;
            return true;
        }
        if (k != '[')
            return fail(std::string("ESC ") + k);
        size_t j = *i + 2;
        bool private_mode = j < b.size() && b[j] == '?';
        if (private_mode)
            j++;
        // An omitted parameter is kept as -1, so that arg() can tell it from a written 0: CSI ;5H
        // gives -1 and 5, and a bare CSI H gives a single -1.
        std::vector<int> p;
        std::string num;
        bool have = false;
        for (; j < b.size() && ((b[j] >= '0' && b[j] <= '9') || b[j] == ';'); j++) {
            if (b[j] == ';') {
                p.push_back(have ? std::stoi(num) : -1);
                num.clear();
                have = false;
            } else {
                num += b[j];
                have = true;
            }
        }
        p.push_back(have ? std::stoi(num) : -1);
        if (j >= b.size())
            return fail("CSI at the end");
        char f = b[j];
        *i = j + 1;
        auto arg = [&](size_t n, int def) { return n < p.size() && p[n] >= 0 ? p[n] : def; };
        // Private modes set or reset terminal options that have no place in the grid, so they are
        // accepted without effect.
        if (private_mode)
            return f == 'h' || f == 'l' ? true : fail("CSI ? " + std::string(1, f));
        // A colour change between the glyph in the last column and the next one must not cancel
        // the wrap; the other sequences do.
        if (f != 'm')
            wrap_pending_ = false;
        switch (f) {
        case 'H':
            // Positions are sent from 1 and kept from 0: CSI 5;10H gives y_ 4 and x_ 9.
            y_ = arg(0, 1) - 1, x_ = arg(1, 1) - 1;
            return true;
        case 'A':
            y_ -= arg(0, 1);
            return true;
        case 'B':
            y_ += arg(0, 1);
            return true;
        case 'C':
            x_ += arg(0, 1);
            return true;
        case 'D':
            x_ -= arg(0, 1);
            return true;
        case 'J':
            // Only the erase of the whole screen is known. It leaves the cursor where it was.
            if (arg(0, 0) != 2)
                return fail("CSI J other than 2");
            for (cell_t& c : cells_)
                c = blank();
            return true;
        case 'r':
            // Both margins are inclusive: CSI 2;24r gives top_ 1 and bottom_ 23, and a bare CSI r
            // restores the full height. Setting them also sends the cursor home.
            top_ = arg(0, 1) - 1, bottom_ = arg(1, rows_) - 1;
            x_ = y_ = 0;
            return true;
        case 'S':
            scroll_up(arg(0, 1));
            return true;
        case 'T':
            scroll_down(arg(0, 1));
            return true;
        case 'm':
            return rendition(p);
        default:
            return fail("CSI " + std::string(1, f));
        }
    }

    bool rendition(const std::vector<int>& p)
    {
        // Applied from left to right, so 0;1;34 resets, then sets bold and foreground 4. An
        // omitted parameter counts as 0, which makes a bare CSI m a reset.
        for (int n : p) {
            if (n <= 0)
                sgr_ = rendition_t();
            else if (n == 1)
                sgr_.bold = true;
            else if (n == 4)
                sgr_.underline = true;
            else if (n == 5)
                sgr_.blink = true;
            else if (n == 7)
                sgr_.reverse = true;
            else if (n == 22)
                sgr_.bold = false;
            else if (n == 24)
                sgr_.underline = false;
            else if (n == 25)
                sgr_.blink = false;
            else if (n == 27)
                sgr_.reverse = false;
            else if (n >= 30 && n <= 37)
                sgr_.fg = std::to_string(n - 30);
            else if (n >= 90 && n <= 97)
                sgr_.fg = "bright" + std::to_string(n - 90);
            else if (n == 39)
                sgr_.fg = "default";
            else if (n >= 40 && n <= 47)
                sgr_.bg = std::to_string(n - 40);
            else if (n == 49)
                sgr_.bg = "default";
            else
                return fail("SGR " + std::to_string(n));
        }
        return true;
    }

    int cols_, rows_;
    std::vector<cell_t> cells_;
    int x_ = 0, y_ = 0;
    // First and last row of the scroll region, counted from 0, both inside it.
    int top_ = 0, bottom_;
    // Set while the cursor rests on a last column already written; see put().
    bool wrap_pending_ = false;
    bool line_drawing_ = false;
    // The rendition for glyphs still to come; cells already written keep their own.
    rendition_t sgr_;
    std::string why_;
};
