#include "model/strings.h"

#include <algorithm>

#include "model/guard.h"

namespace {

std::string WithoutByte(std::string text, char byte) {
  text.erase(std::remove(text.begin(), text.end(), byte), text.end());
  return text;
}

}  // namespace

std::string DeleteSpace(std::string buf) {
  return Guarded("DeleteSpace(string buf)", std::string(), [&] { return WithoutByte(buf, ' '); });
}

std::string DeleteTab(std::string buf) {
  return Guarded("DeleteTab(string buf)", std::string(), [&] { return WithoutByte(buf, '\t'); });
}

int SplitNext(std::string* _target, std::string* ret, const std::string& token) {
  return Guarded("SplitNext(string* _target, string* ret, char token)", 255, [&] {
    size_t pos = _target->find(token);
    if (pos == std::string::npos) return -1;
    *ret = _target->substr(0, pos);
    _target->erase(0, pos + token.size());
    return static_cast<int>(pos);
  });
}

std::string Int2String(int num) {
  return Guarded("Int2String(int num)", std::string(), [&] { return std::to_string(num); });
}

std::vector<std::string> SplitBy(const std::string& text, char separator) {
  return Guarded("int JnFileCopyReadWrite(string orgfpath, string newfpath)",
                 std::vector<std::string>(), [&] {
                   std::vector<std::string> segments;
                   size_t start = 0;
                   for (;;) {
                     size_t stop = text.find(separator, start);
                     if (stop == std::string::npos) break;
                     segments.push_back(text.substr(start, stop - start));
                     start = stop + 1;
                   }
                   segments.push_back(text.substr(start));
                   return segments;
                 });
}
