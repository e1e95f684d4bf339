#include "app/batch.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int HELP_WIDTH = 80;       // every line fits an 80-column terminal
constexpr int SUMMARY_COLUMN = 36;   // where a summary starts beside its command
constexpr int SUMMARY_INDENT = 8;    // where it starts on lines of its own

// Prints text from column at (the cursor stands there), word by word,
// going on at column indent on new lines so that no line passes the width.
void print_wrapped(const char* text, int at, int indent)
{
    int col = at;
    bool first = true;
    while (*text) {
        while (*text == ' ')
            text++;
        const int len = static_cast<int>(std::strcspn(text, " "));
        if (len == 0)
            break;
        if (!first && col + 1 + len > HELP_WIDTH) {
            std::printf("\n%*s", indent, "");
            col = indent;
            first = true;
        }
        if (!first) {
            std::putchar(' ');
            col++;
        }
        std::printf("%.*s", len, text);
        col += len;
        text += len;
        first = false;
    }
    std::putchar('\n');
}

// Prints the bracketed options of text ("[--at FIRST] [--tag NAME]") on
// lines of their own at the summary indent, a bracket never split.
void print_options(const char* text)
{
    int col = HELP_WIDTH;
    bool first = true;
    while (*text) {
        const char* end = std::strchr(text, ']');
        const int len = end ? static_cast<int>(end - text) + 1 : static_cast<int>(std::strlen(text));
        if (col + 1 + len > HELP_WIDTH) {
            std::printf("%s%*s", first ? "" : "\n", SUMMARY_INDENT, "");
            col = SUMMARY_INDENT;
            first = false;
        } else {
            std::putchar(' ');
            col++;
        }
        std::printf("%.*s", len, text);
        col += len;
        text += len;
        while (*text == ' ')
            text++;
    }
    std::putchar('\n');
}

}  // namespace

bool asks_for_help(int argc, char** argv)
{
    for (int i = 1; i < argc; i++)
        if (std::strcmp(argv[i], "-h") == 0 || std::strcmp(argv[i], "--help") == 0)
            return true;
    return false;
}

// rir10 --help (or -h), wherever it stands on the command line
int batch_help(int, char**)
{
    std::puts("rir10: reads, edits and writes the memory of the DJ-X10 receiver.\n"
              "\n"
              "usage: rir10 [LCD | MONO | INFO | 25 | 50]   the full-screen editor\n"
              "       rir10 --COMMAND ARGUMENTS            one command, no screen:\n");
    for (int i = 0; i < num_batch_verbs; i++) {
        const batch_verb& v = batch_verbs[i];
        char left[128];
        const int n = std::snprintf(left, sizeof left, "  %s%s%s", v.name, v.args[0] ? " " : "", v.args);
        if (n < SUMMARY_COLUMN - 1) {
            std::printf("%-*s", SUMMARY_COLUMN, left);
            print_wrapped(v.summary, SUMMARY_COLUMN, SUMMARY_COLUMN);
        } else {
            std::printf("%s\n%*s", left, SUMMARY_INDENT, "");
            print_wrapped(v.summary, SUMMARY_INDENT, SUMMARY_INDENT);
        }
        if (v.more_options)
            print_options(v.more_options);
    }
    std::puts("\n"
              "--import tells the kind of FILE from what it holds. PLACE: --append (a CSV\n"
              "list after the last channel in use), --at FIRST or --replace FIRST LAST;\n"
              "the lists of other programs go after the last channel in use without one.\n"
              "FILTERS keep rows: --tag NAME (bookmarks), --list NAME (frequency\n"
              "manager), and for a schedule --on HHMM (UTC), --days Mo..Su, --language\n"
              "CODE, --target CODE, --band MHZ-MHZ.\n"
              "\n"
              "-h anywhere on the command line shows this text. An output file named -\n"
              "is standard output. Files are looked for in the current directory.\n"
              "RIR10.INI is read from there, else from $XDG_CONFIG_HOME/rir10 (by\n"
              "default ~/.config/rir10). RIR10_TRACE=FILE writes a line trace of the run.\n"
              "A command ends with exit status 0 when it succeeded (for --diff and\n"
              "--verify: when nothing differs), else 1.");
    return 0;
}
