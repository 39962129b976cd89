/*
 * Clears, appends to and reports on text files through the platform layer, and replaces, trims and
 * parses strings. Every helper except OutTxtRet and ReportUnwritableFile runs its body through
 * Guarded, with its own error text and a fallback result.
 */
#include "textfiles/text_helpers.h"

#include "model/error_texts.h"
#include "model/guard.h"
#include "model/strings.h"
#include "platform/error_box.h"
#include "platform/text_file.h"

bool result_file_clear(const std::string& fn) {
  return Guarded(errtext::result_file_clear, false, [&] { return platform::TruncateFile(fn); });
}

// No handler of its own: a failure here is left to the caller's.
bool OutTxtRet(const std::string& fn, const std::string& txt, bool fHTML) {
  return platform::WriteTextFile(fn, {txt, fHTML ? "<br>\n" : "\n"}, /*append=*/true);
}

void ReportUnwritableFile(const std::string& path) {
  platform::ReportLine("cannot write " + path + "\n");
}

std::string Replace(std::string TargetStr, const std::string& OlrStr, const std::string& NewStr) {
  return Guarded(errtext::Replace, std::string(), [&] {
    // Without this check, an empty pattern would be found again at the same position each time,
    // and the loop below would never end.
    if (OlrStr.empty()) return TargetStr;
    size_t pos = TargetStr.find(OlrStr);
    if (pos == std::string::npos) return TargetStr;
    // Built into a new text so a path with many placeholders stays linear.
    std::string out;
    size_t from = 0;
    while (pos != std::string::npos) {
      out.append(TargetStr, from, pos - from);
      out += NewStr;
      // Searching resumes past the match, so for "aaa" with "aa" there is one replacement and the
      // trailing "a" is kept.
      from = pos + OlrStr.size();
      pos = TargetStr.find(OlrStr, from);
    }
    out.append(TargetStr, from, std::string::npos);
    return out;
  });
}

std::string TrimLeft(std::string _target) {
  return Guarded(errtext::TrimLeft, std::string(), [&] {
    size_t start = _target.find_first_not_of(' ');
    // An all-blank or empty input returns an empty string.
    return start == std::string::npos ? std::string() : _target.substr(start);
  });
}

std::string TrimRight(std::string _target) {
  return Guarded(errtext::TrimRight, std::string(), [&] {
    size_t stop = _target.find_last_not_of(' ');
    return stop == std::string::npos ? std::string() : _target.substr(0, stop + 1);
  });
}

int String2Int(const std::string& buf) {
  return Guarded(errtext::String2Int, 255, [&] {
    int number = 0;
    // An unreadable number gives 0; 255 is only Guarded's fallback.
    return ReadStreamInt(buf, number) ? number : 0;
  });
}
