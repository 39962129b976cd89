// The style sheet step: writes "style1.css" of the result site.
//
// The sheet lays out the page frame (ids "wrap", "header", "mainWrap", "sideWrap", "footer",
// class "clear") and colours the cells and rows of the unit tables (classes "OK", "NG",
// "Warning", "NON", "NORM" and "ROW_NG"). It is plain ASCII.
#ifndef CORVANE_FINISHING_OUTPUT_CSS_H
#define CORVANE_FINISHING_OUTPUT_CSS_H

#include <string>

// Writes the style sheet to `path` (truncated first), followed by "<br>" and a line end, as
// every page is written; each line feed reaches the disk as CR LF. A file that cannot be
// written is reported once on the error stream with its path.
void OutputCSS(const std::string& path);

#endif
