/*
 * Reference matchers for device-family judgement: Judge walks the table rows in order and gives
 * each row's pattern to the matcher its mode names, so the first accepting row wins.
 */
#include "tests/reference/family_judge_walks.h"

#include "tests/reference/cut_at.h"

namespace reference {

bool MatchAsterSplit(const std::string& model, const std::string& pattern) {
  std::string rest = model;
  for (const std::string& segment : CutAt(pattern, '*')) {
    size_t p = rest.find(segment);
    if (p == std::string::npos) return false;
    // Later segments are searched only after this one's end; an empty segment, from a leading,
    // trailing or doubled "*", is found at 0.
    rest = rest.substr(p + segment.size());
  }
  return true;
}

bool MatchAsterCount(const std::string& model, const std::string& pattern) {
  if (model.size() < pattern.size()) return false;
  for (size_t i = 0; i < pattern.size(); ++i)
    if (pattern[i] != '*' && pattern[i] != model[i]) return false;
  return true;
}

bool Judge(const PartPatternTable& rows, const std::string& model, std::string& package_key) {
  for (const auto& row : rows) {
    bool accepted = (row[2] == "AsterSplit0" && MatchAsterSplit(model, row[0])) ||
                    (row[2] == "AsterCount0" && MatchAsterCount(model, row[0]));
    if (accepted) {
      package_key = row[1];
      return true;
    }
  }
  return false;
}

}  // namespace reference
