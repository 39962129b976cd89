// The symbol image step: copies every file of the image source directory, sub-directories
// included, flattened into "HTML\\DATA\\IMAGES\\" of the result site.
//
// Files of the same name from different directories go to the same target; the one met later
// in the walk is the one left. The result tree must exist already: this step makes no
// directory.
#ifndef CORVANE_FINISHING_COPY_SYMBOL_IMAGES_H
#define CORVANE_FINISHING_COPY_SYMBOL_IMAGES_H

#include <string>

#include "model/unit.h"

// Copies every file found below `srcdir` into resultbase + "HTML\\DATA\\IMAGES\\" under its
// own name and extension. Both directories must end with a separator.
void _Copy_SymbolImageFile(const std::string& srcdir, const std::string& resultbase);

// A new file list of every entry of `dir` that matches `pattern` (a shell wildcard; "*"
// matches every name): one unit per file with "FTYPE" = "SYS" and "FILEPATH" = dir + name,
// in the order of the file system, and the files of each matching sub-directory (walked with
// the same pattern, depth first) at the place where it was met. A directory reached again,
// through a link, is not walked again. An entry whose name holds a backslash, file or
// directory, is passed over with a report on the error stream: `dir`'s backslashes are
// separators, a found name's are not. `dir` must end with a separator. The caller owns the
// list; a missing directory gives an empty one.
cUnitList* _AddSysLibFile(const std::string& dir, const std::string& pattern);

// Copies the bytes of `orgfpath` into `newfpath`, created or truncated. A source that cannot
// be opened leaves the target as it was; an empty source gives an empty target. A copy that
// cannot be made is reported once on the error stream. 0 when it ran to its end, whether or
// not the copy succeeded; 255 after a caught failure.
int JnFileCopyReadWrite(const std::string& orgfpath, const std::string& newfpath);

#endif
