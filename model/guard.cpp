/*
 * Counts and shows reported failures; the count only grows for the life of the process.
 */
#include "model/guard.h"

#include <string>

#include "platform/error_box.h"

namespace {

int failures = 0;

}  // namespace

int ReportedFailures() {
  return failures;
}

void ReportFailure(const char* signature) {
  ++failures;
  platform::ShowErrorBox(std::string("[") + signature + "] *** error  異常発生\n");
}
