// The error message box of the original tools.
//
// On Windows every caught failure showed a modal box without owner, caption "Error" and the
// error icon. Here it is one line on the error stream, "Error: " followed by the text (UTF-8;
// the text already ends with a line feed), flushed at once. Tests replace the sink to capture
// the reports.
#ifndef CORVANE_PLATFORM_ERROR_BOX_H
#define CORVANE_PLATFORM_ERROR_BOX_H

#include <functional>
#include <string>

namespace platform {

using ErrorBoxSink = std::function<void(const std::string& text)>;

// Shows one error report through the current sink.
void ShowErrorBox(const std::string& text);

// Replaces the sink and returns the one it replaces; an empty sink restores the error stream.
ErrorBoxSink SetErrorBoxSink(ErrorBoxSink sink);

}  // namespace platform

#endif
