// The result directory step: makes the directory tree of the result site.
//
// Under the base directory: "HTML\\", its "DATA\\" and that one's "IMAGES\\". The page, style
// sheet and image tools only write into this tree and make no directory themselves, so this
// step runs before them.
#ifndef CORVANE_FINISHING_MAKE_RESULT_DIR_H
#define CORVANE_FINISHING_MAKE_RESULT_DIR_H

#include <string>

// The directories of the result site under a result base directory, in the Windows form:
// base + "HTML\\", its "DATA\\" and that one's "IMAGES\\".
struct ResultTree {
  std::string html, data, images;
};
ResultTree ResultTreeOf(const std::string& base);

// Groups the preparation operations of the result site; it has no data and no instances.
class cPrepResult {
 public:
  // Makes `base`, base + "HTML\\", then "DATA\\" and "IMAGES\\" below it, each parent before
  // its child. `base` is joined by plain concatenation, so it must end with a separator.
  static void _Make_ResultDir(const std::string& base);
};

// Makes the one directory level `path` unless something exists there already (a plain file
// of that name counts as made). Parents are never made. A level that cannot be made is
// reported once on the error stream with its path.
void JnMkDir(const std::string& path);

#endif
