// The string helpers of the model and the trace sink.
#ifndef CORVANE_MODEL_STRINGS_H
#define CORVANE_MODEL_STRINGS_H

#include <string>
#include <string_view>
#include <vector>

// `buf` without any blank (byte 32); tabs and the full-width blank stay.
std::string DeleteSpace(std::string buf);

// `buf` without any tab (byte 9); blanks stay.
std::string DeleteTab(std::string buf);

// Reads an int as the stream extraction of one does: leading white space, one sign, then the
// digits up to the first other byte. False when no digit follows the sign or the number does
// not fit a signed 32-bit integer.
bool ReadStreamInt(std::string_view text, int& number);

// Removes every byte `c` from `text`, in place: what DeleteSpace and DeleteTab do, for a
// caller that holds the text already.
void EraseByte(std::string& text, char c);

// Cuts the text before the first `token` off `*_target` into `*ret` and returns its position.
// Without an occurrence it returns -1 and leaves both strings as they were. `token` must not
// be empty. 255 after a caught failure.
int SplitNext(std::string* _target, std::string* ret, const std::string& token);

// The decimal text of `num`, as a stream writes an int.
std::string Int2String(int num);

// Cuts `text` at every `separator` into the segments between them, empty ones kept: n
// separators always give n + 1 segments, the empty text one empty segment. The pin-assignment
// step splits patterns at "*", the path-end icons split "R_TERMS" at blanks. An empty list
// after a caught failure.
std::vector<std::string> SplitBy(const std::string& text, char separator);

// The trace sink: takes a debug text and discards it.
inline void TraceLog(const std::string&) {}

#endif
