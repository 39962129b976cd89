// Text-file and string helpers shared by the page tools and the finishing tools.
//
// Every page and the style sheet reach the disk as result_file_clear, then one OutTxtRet of
// the whole text, built in memory first. Texts are code-page-932 bytes and are never
// converted; line feeds reach the disk as CR LF.
#ifndef CORVANE_TEXTFILES_TEXT_HELPERS_H
#define CORVANE_TEXTFILES_TEXT_HELPERS_H

#include <string>

// Creates the file empty or cuts it to zero length. False when it cannot be opened (the
// original said nothing; callers report an unwritable output once, see ReportUnwritableFile).
bool result_file_clear(const std::string& fn);

// Appends `txt`, then "<br>" when `fHTML`, then one line end, in a single write. False when
// the file cannot be opened or written.
bool OutTxtRet(const std::string& fn, const std::string& txt, bool fHTML);

// Writes one line "cannot write <path>" on the error stream: the report of an output file
// that a tool was asked to make and could not.
void ReportUnwritableFile(const std::string& path);

// `TargetStr` with every occurrence of `OlrStr` replaced by `NewStr`; the inserted text is
// never searched again. An empty `OlrStr` changes nothing.
std::string Replace(std::string TargetStr, const std::string& OlrStr, const std::string& NewStr);

// Without leading (trailing) blanks; tabs and other white space stay.
std::string TrimLeft(std::string _target);
std::string TrimRight(std::string _target);

// The decimal number at the start of `buf`, as a stream reads an int: leading white space,
// one sign, digits up to the first other byte. 0 when no digit follows or it does not fit.
int String2Int(const std::string& buf);

#endif
