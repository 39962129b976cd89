#include "finishing/browse_result.h"

#include "model/error_texts.h"
#include "model/guard.h"
#include "model/strings.h"
#include "platform/shell.h"
#include "textfiles/text_helpers.h"

void BrowseResult(const std::string& path) {
  Guarded(errtext::BrowseResult, [&] {
    std::string page = Replace(path, "\\", "/");
    // The opener reads a word that begins with "-" as an option of its own; "./" in front
    // keeps such a page a page.
    if (!page.empty() && page[0] == '-') page = "./" + page;
    TraceLog(page);
    platform::OpenWithDesktop(page);
  });
}
