// Texts of the language table by number, and the in-place replacement they use.
#pragma once

// The text with that id, backslash-n sequences turned into line breaks (the stored record is
// rewritten once). An id with no row gives "待本地化<id>". The pointer stays valid for the life
// of the process (until a table reload).
const char* localLanguage(int id);

// Replaces every `from` in the zero-terminated `text` by `to`, in place. The text never grows:
// when `to` is longer than `from`, or `from` is empty, the text is left unchanged.
void StrReplaceB(char* text, const char* from, const char* to);
