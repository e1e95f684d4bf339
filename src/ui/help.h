// Help: the one-line help texts of the fields and the field help pages, all
// written into the HELP window the caller opened. The editors draw the key
// help pages from their table of keys.
#pragma once

extern const char chanfreqhelp[];
extern const char freqhelp[];
extern const char modehelp[];
extern const char stephelp[];
extern const char atthelp[];
extern const char labelhelp[];
extern const char skiphelp[];
extern const char automodehelp[];
extern const char autostephelp[];
extern const char bannerhelp[];
extern const char mrlinkhelp[];
extern const char pmslinkhelp[];
extern const char loadhelp[];
extern const char importnamehelp[];
extern const char schedulehourhelp[];
extern const char importplacehelp[];
extern const char printlisthelp[];
extern const char lowfreqhelp[];
extern const char highfreqhelp[];
extern const char pmsskiphelp[];
extern const char passbankhelp[];
extern const char priochanhelp[];
extern const char pmrhelp[];
extern const char bandedgehelp[];
extern const char systemontimerhelp[];
extern const char systemofftimerhelp[];
extern const char systempriomodehelp[];
extern const char systemscanmodehelp[];
extern const char systemscanskiphelp[];
extern const char systemclockhelp[];
extern const char systembeephelp[];
extern const char systembatteryhelp[];
extern const char systemmselhelp[];
extern const char systemmrlinkhelp[];
extern const char systempmslinkhelp[];
extern const char systemlcdhelp[];
extern const char systemsmeterhelp[];
extern const char systemuserlevelhelp[];
extern const char systemchanscopehelp[];
extern const char systemscopemaghelp[];
extern const char systemoptionlevelhelp[];
extern const char systemlanguagehelp[];
extern const char unusedhelp[];

// Field help: lines at column 2 of the current window in the current colour.
void help_chan_freq();
void help_freq();
void help_mode();
void help_step();
void help_autostep();
void help_skip();
void help_automode();
void help_att();
void help_label();
void help_banner();
void help_mrlink();
void help_pmslink();
void help_lowfreq();
void help_highfreq();
void help_pmr();
// A slot of a PMS scan pass list: the frequency help, then SPACE, paging
// and the sort on closing.
void help_pass();

// The section editors' field help beyond the channel columns': what each
// value does on the receiver and the values it takes.
void help_priochan();
void help_scanpass();
void help_band_edge();
void help_system_ontimer();
void help_system_offtimer();
void help_system_clock();
void help_system_beep();
void help_system_battery();
void help_system_memsel();
void help_system_scanskip();
void help_system_smeter();
void help_system_lcd();
void help_system_optionlevel();
void help_system_userlevel();
void help_system_chanscope();
void help_system_scopemag();
void help_system_language();
void help_system_priomode();
void help_system_scanmode();
