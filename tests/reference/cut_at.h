// A text cut at every separator byte, the one splitting that the reference walks and the fuzz
// checks' input readers share.
#ifndef CORVANE_TESTS_REFERENCE_CUT_AT_H
#define CORVANE_TESTS_REFERENCE_CUT_AT_H

#include <string>
#include <vector>

namespace reference {

// The parts of `text` between the separators, empty ones included: n separators give n + 1
// parts.
inline std::vector<std::string> CutAt(const std::string& text, char separator) {
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == separator)
      parts.emplace_back();
    else
      parts.back() += c;
  }
  return parts;
}

}  // namespace reference

#endif
