// The anchor of bench_screen_bytes: a small ncurses program that shows a
// table of 1,200 channels as the channel screen does (a menu bar, a frame,
// fifteen rows, the cursor's row in reverse, a panel and a help line) and
// moves over it with the same keys, so that its bytes per key show what a
// well-tuned curses program sends for the same screen. It draws every row
// again and lets curses find what moved.
//
//   curses_table        (q ends it)
#include <curses.h>

#include <clocale>
#include <cstdio>

namespace {

constexpr int CHANNELS = 1200, ROWS = 15, BANK = 40;

void draw(int top, int cursor)
{
    attrset(COLOR_PAIR(2));
    mvprintw(0, 0, "%-80s", " FILE   EDIT   RADIO                                        Using COM2  F1=HELP");
    attrset(COLOR_PAIR(1));
    mvprintw(1, 1, "%-78s", "BK:CH CHAN  FREQUENCY  MODE  STEP     SKIP   AS    AM    ATT  LABEL");
    for (int r = 0; r < ROWS; r++) {
        int ch = top + r;
        attrset(ch == cursor ? COLOR_PAIR(3) : COLOR_PAIR(1));
        mvprintw(2 + r, 1, "%c%d:%02d %04d   %3d.%04d  NFM   12.5k    No     No    No    No   CH%04d       ",
                 'A' + ch / 400, ch / 40 % 10, ch % 40, ch, 100 + ch % 900, (ch * 125) % 10000, ch);
    }
    attrset(COLOR_PAIR(1));
    mvhline(17, 1, ACS_HLINE, 78);
    mvprintw(20, 2, "%-76s", "Interface Status: Idle");
    mvprintw(22, 2, "%-76s", "0000 Channels Used    0000 PMS Scan Pass Slots Used   0000 - 0039 Sort limit");
    attrset(COLOR_PAIR(4));
    mvprintw(24, 0, "%-79s", " Enter a frequency between .1 and 2000MHz or SPACE to clear.");
}

}  // namespace

int main()
{
    std::setlocale(LC_ALL, "");
    initscr();
    cbreak();
    noecho();
    keypad(stdscr, TRUE);
    idlok(stdscr, TRUE);   // let curses scroll rows that moved
    curs_set(0);
    start_color();
    init_pair(1, COLOR_YELLOW, COLOR_BLUE);
    init_pair(2, COLOR_BLACK, COLOR_WHITE);
    init_pair(3, COLOR_BLUE, COLOR_WHITE);
    init_pair(4, COLOR_GREEN, COLOR_BLACK);
    bkgd(COLOR_PAIR(1));
    attrset(COLOR_PAIR(1));
    box(stdscr, 0, 0);
    int top = 0, cursor = 0;
    for (;;) {
        draw(top, cursor);
        refresh();
        int k = getch();
        if (k == 'q')
            break;
        if (k == KEY_DOWN && cursor + 1 < CHANNELS) {
            cursor++;
            if (cursor >= top + ROWS)
                top++;
        } else if (k == KEY_UP && cursor > 0) {
            cursor--;
            if (cursor < top)
                top--;
        } else if (k == KEY_NPAGE && top + BANK < CHANNELS) {
            top += BANK;
            cursor += BANK;
        } else if (k == KEY_PPAGE && top >= BANK) {
            top -= BANK;
            cursor -= BANK;
        } else if (k == KEY_HOME) {
            top = cursor = cursor / BANK * BANK;
        } else if (k == 12) {   // CTRL-L: the whole screen again
            clearok(curscr, TRUE);
        }
    }
    endwin();
    return 0;
}
