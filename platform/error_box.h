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

// Writes one line of a report (ending in its line feed) to the error stream, after what
// standard output holds, so that the two streams read in the order things happened. For the
// tools' own reports beside the error boxes ("cannot write <path>"); no sink captures them.
void ReportLine(const std::string& line);

// Replaces the sink and returns the one it replaces; an empty sink restores the error stream.
ErrorBoxSink SetErrorBoxSink(ErrorBoxSink sink);

}  // namespace platform

#endif
