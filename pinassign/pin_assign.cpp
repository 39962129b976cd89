/*
 * Runs the pin-assignment step: PinAssign_ObjectList filters the object list down to fitted
 * Cyclone III parts, and Add_Lib2Object marks each one and its pin units, then runs the pin-form
 * lookup on every pin unit before the part-form lookup on the part. The LibraryRun overload lets
 * one connection serve a whole run, while the path overload opens its own.
 */
#include "pinassign/pin_assign.h"

#include "model/error_texts.h"
#include "model/guard.h"
#include "model/keywords.h"
#include "pinassign/devices/device_tables.h"
#include "pinassign/family_judge.h"
#include "pinassign/parts_library.h"

namespace {

// "IMP" of a part that is not fitted on the board.
const char kNotFitted[] = "0";

}  // namespace

bool PinAssign_ObjectList(cObjectList* ObjectList, cUnitList* UA, const std::string& db_path) {
  return Guarded(errtext::PinAssign_ObjectList, false, [&] {
    // One connection for every lookup of the run, opened at the first.
    LibraryRun library(db_path);
    for (cObject* object : *ObjectList) {
      std::string model = object->unit->GetData(kw::unitkey::MODEL);
      std::string imp = object->unit->GetData(kw::unitkey::IMP);
      // Unfitted parts and objects that are not parts are passed over without any library access.
      if (imp == kNotFitted) continue;
      if (object->GetObjectType() != kw::objtype::Part) continue;
      std::string package_key;  // not used by this step
      // Only a model for which judge returns true goes on to the lookups; the package key it fills
      // is discarded.
      if (!cACycIII::judge(ACycIII_PartPattern, model, package_key)) continue;
      Add_Lib2Object(object, UA, library);
    }
    return true;
  });
}

void Add_Lib2Object(cObject* part, cUnitList* UA, const std::string& db_path) {
  Guarded(errtext::Add_Lib2Object_DbPath, [&] {
    LibraryRun library(db_path);
    Add_Lib2Object(part, UA, library);
  });
}

void Add_Lib2Object(cObject* part, cUnitList* UA, LibraryRun& library) {
  Guarded(errtext::Add_Lib2Object_LibraryRun, [&] {
    part->unit->SetData(kw::statuskey::stDBHIT, kw::judge::OK);
    for (cUnit* unit : *part->units) {
      if (unit->GetData(kw::unitkey::TYPE) != kw::unittype::Pin) continue;
      // The mark comes before the lookup, so a pin unit with no library row still reads "OK".
      unit->SetData(kw::statuskey::stDBHIT, kw::judge::OK);
      Add_Lib2RefUnit(unit, ACycIII_PinColumnKeys, library);
    }
    // This runs after the pin loop, and its new units go to `UA` only, so the loop above never
    // sees them.
    Add_Lib2RefUnit(part, UA, ACycIII_PinColumnKeys, library);
  });
}

StepTool PinAssignTool(const char* name) {
  return {name,
          {"parts-library"},
          [](const ProjectRoots& roots, const std::vector<std::string>& operands) {
            // The tool's single operand is the library path; the step's boolean result is dropped.
            PinAssign_ObjectList(roots.ObjectList, roots.UA, operands[0]);
          }};
}
