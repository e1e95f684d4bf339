// Fixed-width texts, for the 8-byte labels that carry no terminator of their
// own, and the trimming of texts read from files.
#pragma once

// Blanks from the end of the text in dstr (its first zero byte) up to
// position len - 1. Writes no terminator: the caller's buffer already has
// zero bytes beyond len, or the caller takes exactly len characters.
void pad(char* dstr, int len);

// Copies sstr into dstr up to its first zero byte or len characters, then
// fills with blanks up to len. dstr holds len + 1 bytes zeroed by the caller,
// so the result is a text of exactly len characters.
void strncpypad(char* dstr, const char* sstr, int len);

// Cuts str after its last letter or digit.
void strip_cr(char* str);
