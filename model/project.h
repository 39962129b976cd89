// The project controller: loads every section of the project data file into the model roots,
// links them, and writes them back.
//
// Loading reads the file once and then the sections in the fixed order [PP_], [FL_], [UL_],
// [CL_], [PL_], [RL_], [ARL], each by its own pass over what was read: after [CL_] the connection ends are bound to
// units by "KEY", after [PL_] the object list is built, after [RL_] the paths are attached
// to the pins of the objects. Saving writes an empty first line and the sections in the same
// order, each followed by an empty line. The object list is rebuilt on every load and never
// saved.
#ifndef CORVANE_MODEL_PROJECT_H
#define CORVANE_MODEL_PROJECT_H

#include <string>

#include "model/key_index.h"
#include "model/object.h"
#include "model/unit.h"
#include "platform/text_file.h"

// The model roots of one run, each created empty and never freed.
struct ProjectRoots {
  cUnit* PrjParam;
  cUnitList* FileList;
  cUnitList* UA;
  cConList* CA;
  cULList* PathList;
  cULList* RuleList;
  cObjectList* ObjectList;
  cUnitList* AllResultList;

  // Eight new empty roots, as the frame makes them before the load.
  static ProjectRoots MakeEmpty();
};

class cPrjCtrl {
 public:
  // Reads every section of `path` into the roots (expected empty; a load appends), from one
  // read of the file. A missing file is an empty project. False, after a report, when the
  // file exists but cannot be read (the roots stay empty), and when a section cannot be read
  // whole (the load ends there, after the reader's own report, with the sections before it):
  // either way the run must not go on to save.
  static bool LoadPrjFile(cUnitList* UA, cConList* CA, cUnit* PrjParam, cUnitList* FileList,
                          cObjectList* ObjectList, cULList* PathList, cULList* RuleList,
                          cUnitList* AllResultList, const std::string& path);
  static bool LoadPrjFile(ProjectRoots& roots, const std::string& path);
  // Writes every section to `path`, whole or not at all: the sections go through one open to a
  // temporary file beside it, which then replaces it (a pipe or a device is written directly).
  // When any of it cannot be written the earlier file stays, the error is reported, and the
  // result is false. `ObjectList` is not used.
  static bool SavePrjFile(cUnitList* UA, cConList* CA, cUnit* PrjParam, cUnitList* FileList,
                          cObjectList* ObjectList, cULList* PathList, cULList* RuleList,
                          cUnitList* AllResultList, const std::string& path);
  static bool SavePrjFile(const ProjectRoots& roots, const std::string& path);
  // Builds one object per unit of TYPE "Ref" (a part) or "Net" (a net), in the order of `UA`.
  static cObjectList* Make_ObjectList(cUnitList* UA, cConList* CA);
};

// Truncates the file and writes one empty line. False when it cannot be written.
bool ClearPrjFile(const std::string& path);
// Writes the empty first line of the data file to the open output.
bool ClearPrjFile(platform::TextOutput& output);

// Binds both ends of every connection to the first unit of `UA` with the end's key, or to a
// new placeholder unit of "TYPE" "NULL" when none has it.
void LinkCA2UA(cUnitList* UA, cConList* CA);
// The same with the key index of `UA`, which the load shares with the path reader.
void LinkCA2UA(const KeyIndex& keys, cConList* CA);

class cPathList2Object {
 public:
  // Gives each pin of `o` the paths of `PathList` that leave o's unit through the pin's unit,
  // each turned so that it begins with o's unit.
  static void _Add_PathList2Object(cObject* o, cULList* PathList);
};

class cPL2OL {
 public:
  static void _link(cObjectList* ObjectList, cULList* PathList);
};

#endif
