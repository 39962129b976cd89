// The linked sections of the project data file: connections [CL_] (cCon2File), paths [PL_]
// (cPath2File) and rules [RL_] (cULL2File).
//
//   [CL_]KEY_A:a,KEY_B:b,CON_A:a,CON_B:b,AGAIN:false,;   one line per connection
//   [PL_]PLKEY:k1,PLKEY:k2,;                             one line per path
//   [RL_]UnitNumber:n,ULNumber:r,UnitACT:..,InfoNumber:..,ACT:..,CAT:..,VAL:..,;
//
// The rule section numbers its units with one running count over the whole section, so two
// units written one after the other always carry different numbers, also where a rule of a
// single unit is followed by the next rule; that is what the reader needs to read every rule
// back unchanged.
#ifndef CORVANE_MODEL_LINK_SECTIONS_H
#define CORVANE_MODEL_LINK_SECTIONS_H

#include <string>

#include "model/object.h"
#include "model/key_index.h"
#include "model/unit.h"
#include "platform/input_file.h"

namespace platform {
class TextOutput;
}

std::string Bool2String(bool flag);

// The Save operations are those of the unit sections (model/unit_sections.h): to an open
// output, or to the file at a path with a mode.

class cCon2File {
 public:
  static std::string Text(cConList* list, const std::string& tag);
  static bool Save(cConList* list, const std::string& tag, const std::string& path,
                   const std::string& mode);
  static bool Save(cConList* list, const std::string& tag, platform::TextOutput& output);
  static cConList* Load(const std::string& tag, const std::string& path);
  static cConList* Load(const std::string& tag, const platform::InputFile& file);
};

// Parses the text of one connection line after its tag into a new connection.
cCon* _1Gyo2Con(const std::string& text);

class cPath2File {
 public:
  static std::string _text(cUnit* u);
  static std::string Text(cULList* ull, const std::string& tag);
  static bool Save(cULList* ull, const std::string& tag, const std::string& path,
                   const std::string& mode);
  static bool Save(cULList* ull, const std::string& tag, platform::TextOutput& output);
  // Resolves every "PLKEY" to the first unit of `UA` with that "KEY"; keys that match no unit
  // are dropped, and a path left without units gives no path.
  static cULList* Load(cUnitList* UA, const std::string& tag, const std::string& path);
  // The same with the key index of the unit array, on the file the controller read.
  static cULList* Load(const KeyIndex& keys, const std::string& tag,
                       const platform::InputFile& file);
};

class cULL2File {
 public:
  static std::string Text(cUnit* u, int ul_num, int unit_num, const std::string& tag);
  static std::string Text(cULList* ull, const std::string& tag);
  static bool Save(cULList* ull, const std::string& tag, const std::string& path,
                   const std::string& mode);
  static bool Save(cULList* ull, const std::string& tag, platform::TextOutput& output);
  static cULList* Load(const std::string& tag, const std::string& path);
  static cULList* Load(const std::string& tag, const platform::InputFile& file);
};

// Checks that the file was opened for reading: writes "opened " + path on the log stream, or
// throws a system error "failed to open " + path.
void OpenInFile(const platform::InputFile& file);

#endif
