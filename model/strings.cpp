/*
 * Implements the model's text helpers: a range-checked int reader, byte removal, splitting and
 * number text. Every helper except ReadStreamInt and EraseByte runs under Guarded with its own
 * error text and fallback result.
 */
#include "model/strings.h"

#include <algorithm>
#include <cctype>
#include <climits>

#include "model/error_texts.h"
#include "model/guard.h"

bool ReadStreamInt(std::string_view text, int& number) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
    ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  size_t digits_start = i;
  long long magnitude = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    magnitude = magnitude * 10 + (text[i] - '0');
    // Stops once past INT_MAX + 1, the most that INT_MIN needs, so long digit runs cannot
    // overflow; "2147483648" passes here and fails below unless negative.
    if (magnitude > static_cast<long long>(INT_MAX) + 1) return false;
  }
  if (i == digits_start) return false;
  long long value = negative ? -magnitude : magnitude;
  if (value > INT_MAX || value < INT_MIN) return false;
  number = static_cast<int>(value);
  return true;
}

void EraseByte(std::string& text, char c) {
  if (text.find(c) == std::string::npos) return;
  text.erase(std::remove(text.begin(), text.end(), c), text.end());
}

std::string DeleteSpace(std::string buf) {
  return Guarded(errtext::DeleteSpace, std::string(), [&] {
    EraseByte(buf, ' ');
    return buf;
  });
}

std::string DeleteTab(std::string buf) {
  return Guarded(errtext::DeleteTab, std::string(), [&] {
    EraseByte(buf, '\t');
    return buf;
  });
}

int SplitNext(std::string* _target, std::string* ret, const std::string& token) {
  return Guarded(errtext::SplitNext, 255, [&] {
    size_t pos = _target->find(token);
    // On a miss both strings stay unchanged; on a hit `ret` gets the text before the token and the
    // target loses it through the token.
    if (pos == std::string::npos) return -1;
    *ret = _target->substr(0, pos);
    _target->erase(0, pos + token.size());
    return static_cast<int>(pos);
  });
}

std::string Int2String(int num) {
  return Guarded(errtext::Int2String, std::string(), [&] { return std::to_string(num); });
}

std::vector<std::string> SplitBy(const std::string& text, char separator) {
  return Guarded(errtext::SplitBy, std::vector<std::string>(), [&] {
    std::vector<std::string> segments;
    size_t start = 0;
    for (;;) {
      size_t stop = text.find(separator, start);
      if (stop == std::string::npos) break;
      segments.push_back(text.substr(start, stop - start));
      start = stop + 1;
    }
    // The text after the last separator is always a segment: "a,,b" gives "a", "", "b", and ""
    // gives one empty segment.
    segments.push_back(text.substr(start));
    return segments;
  });
}
