// The browse step: opens a page of the result site with the program the desktop associates
// with it, and does not wait for the viewer.
#ifndef CORVANE_FINISHING_BROWSE_RESULT_H
#define CORVANE_FINISHING_BROWSE_RESULT_H

#include <string>

// Hands `path`, every backslash turned into "/", to the desktop's opener and returns at
// once. Whether the page exists or anything opens is not examined.
void BrowseResult(const std::string& path);

#endif
