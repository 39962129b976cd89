// Code page 932 for the fixed Japanese texts.
//
// The sources hold every Japanese text in UTF-8. Texts that reach a file (data file, pages,
// style sheet) must be the code-page-932 bytes the original tools wrote, so each such text is
// converted once, when the constant that holds it is built. Console and error-box texts stay
// UTF-8. Values read from files are never converted.
#ifndef CORVANE_PLATFORM_ENCODING_H
#define CORVANE_PLATFORM_ENCODING_H

#include <string>
#include <string_view>

namespace platform {

// The code-page-932 bytes of a UTF-8 text. Aborts on a text that has no CP932 form: such a
// text is a fault of the program, not of its input.
std::string Cp932(std::string_view utf8);

}  // namespace platform

#endif
