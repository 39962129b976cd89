/*
 * Matches a part's model against the rows of a part-pattern table using one of two wildcard rules.
 * It gives back the package key of the first row that matches. Each function runs its work inside
 * Guarded, with false as the result when that work fails.
 */
#include "pinassign/family_judge.h"

#include <vector>

#include "model/error_texts.h"
#include "model/guard.h"
#include "model/keywords.h"
#include "model/strings.h"

bool MatchAsterSplit(const std::string& model, const std::string& pattern) {
  return Guarded(errtext::MatchAsterSplit, false, [&] {
    std::vector<std::string> segments = SplitBy(pattern, '*');
    // A split always yields a segment; none means the split itself failed and was reported.
    if (segments.empty()) return false;
    size_t from = 0;
    for (const std::string& segment : segments) {
      size_t at = model.find(segment, from);
      if (at == std::string::npos) return false;
      // The next segment is searched from the end of this one, so segments may not overlap.
      // "XC6SLX*CSG" against "XC6SLX45-2CSG324" finds "XC6SLX" at 0, then "CSG" at 10. "AB*BC"
      // against "ABC" fails, because "BC" is searched from index 2.
      from = at + segment.size();
    }
    return true;
  });
}

bool MatchAsterCount(const std::string& model, const std::string& pattern) {
  return Guarded(errtext::MatchAsterCount, false, [&] {
    // The length check keeps model[i] within the model. "XC6S**" against "XC6SL" is false, and
    // "XC6S*" against "XC6SLX" is true, because bytes past the pattern are not compared.
    if (model.size() < pattern.size()) return false;
    for (size_t i = 0; i < pattern.size(); ++i)
      if (pattern[i] != '*' && pattern[i] != model[i]) return false;
    return true;
  });
}

bool cACycIII::judge(const PartPatternTable& rows, const std::string& model,
                     std::string& package_key) {
  return Guarded(errtext::cACycIII_judge, false, [&] {
    // Rows are tried in table order, so an earlier row that also accepts the model takes
    // precedence over a later one.
    for (const auto& [pattern, package, mode] : rows) {
      bool accepted = false;
      if (mode == kw::matchmode::AsterSplit0)
        accepted = MatchAsterSplit(model, pattern);
      else if (mode == kw::matchmode::AsterCount0)
        accepted = MatchAsterCount(model, pattern);
      if (accepted) {
        package_key = package;
        return true;
      }
    }
    return false;
  });
}
