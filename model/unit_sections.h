// The unit sections of the project data file: the project parameters [PP_] (cUnit2File) and
// the unit lists [FL_], [UL_] and [ARL] (cUL2File).
//
// A unit is written one line per datum, in the order of its data:
//   tag [UnitNumber:n,] UnitACT:a, InfoNumber:i, ACT:x, CAT:c, VAL:v, ;
// An empty act, category or value is written "NON", and reads back as the text "NON". A unit
// without data writes no line. The readers build new objects that the caller takes over.
#ifndef CORVANE_MODEL_UNIT_SECTIONS_H
#define CORVANE_MODEL_UNIT_SECTIONS_H

#include <string>

#include "model/unit.h"
#include "platform/input_file.h"

namespace platform {
class TextOutput;
}

// Each Save renders its section and writes it with one line end after it: to an open output
// (the controller's save), or to the file at a path, appended when the mode is exactly "add"
// and as a new file otherwise. False when the section could not be written whole.
class cUnit2File {
 public:
  static std::string Text(cUnit* u, const std::string& tag);
  static bool Save(cUnit* u, const std::string& tag, const std::string& path,
                   const std::string& mode);
  static bool Save(cUnit* u, const std::string& tag, platform::TextOutput& output);
  // Reads the file itself; a controller that reads every section passes the file it read.
  static cUnit* Load(const std::string& tag, const std::string& path);
  static cUnit* Load(const std::string& tag, const platform::InputFile& file);
};

class cUL2File {
 public:
  static std::string Text(cUnit* u, int unit_num, const std::string& tag);
  static std::string Text(cUnitList* ul, const std::string& tag);
  static bool Save(cUnitList* ul, const std::string& tag, const std::string& path,
                   const std::string& mode);
  static bool Save(cUnitList* ul, const std::string& tag, platform::TextOutput& output);
  static cUnitList* Load(const std::string& tag, const std::string& path);
  static cUnitList* Load(const std::string& tag, const platform::InputFile& file);
};

// The lines of one unit after `head` (the tag and the number items): one per datum. Shared
// with the rule section, whose head carries two numbers.
void AppendUnitRecord(std::string& out, cUnit* u, const std::string& head);

#endif
