// Names of records as the progress texts and failure messages show them.
#pragma once

// Bank letter ('A', 'B', 'C') and digit of channel ch (0..1199).
char channel_bank_letter(int ch);
int channel_bank_digit(int ch);

// PMS range or pass bank b (0..19): 'P' for 0..9, 'p' for 10..19, digit b % 10.
char pms_letter(int b);
