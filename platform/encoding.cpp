/*
 * Converts UTF-8 text to code page 932 through iconv, opening a fresh conversion descriptor on
 * each call.
 */
#include "platform/encoding.h"

#include <iconv.h>

#include <cstdio>
#include <cstdlib>

namespace platform {

std::string Cp932(std::string_view utf8) {
  iconv_t cd = iconv_open("CP932", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    std::fputs("iconv has no CP932 conversion\n", stderr);
    std::abort();
  }
  // No UTF-8 character turns into more CP932 bytes than it has (three-byte kana becomes two), so
  // this size always has room.
  std::string out(utf8.size() * 2 + 4, '\0');
  char* in_ptr = const_cast<char*>(utf8.data());
  size_t in_left = utf8.size();
  char* out_ptr = out.data();
  size_t out_left = out.size();
  if (iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left) == static_cast<size_t>(-1)) {
    std::fprintf(stderr, "text has no CP932 form: %.*s\n", static_cast<int>(utf8.size()),
                 utf8.data());
    std::abort();
  }
  iconv_close(cd);
  // What is left in out_left is unwritten tail, cut off here.
  out.resize(out.size() - out_left);
  return out;
}

}  // namespace platform
