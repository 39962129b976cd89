/*
 * Sends error reports to a sink that can be replaced, held in a single function-local static, and
 * falls back to the error stream when no sink is set.
 */
#include "platform/error_box.h"

#include <cstdio>
#include <utility>

namespace platform {

namespace {

ErrorBoxSink& CurrentSink() {
  static ErrorBoxSink sink;
  return sink;
}

}  // namespace

void ShowErrorBox(const std::string& text) {
  // An empty std::function tests false, so the default goes to the stream.
  if (const ErrorBoxSink& sink = CurrentSink()) {
    sink(text);
    return;
  }
  ReportLine("Error: " + text);
}

void ReportLine(const std::string& line) {
  std::fflush(stdout);
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

ErrorBoxSink SetErrorBoxSink(ErrorBoxSink sink) {
  return std::exchange(CurrentSink(), std::move(sink));
}

}  // namespace platform
