#include "model/project.h"

#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "model/error_texts.h"
#include "model/grouped_units.h"
#include "model/guard.h"
#include "model/key_index.h"
#include "model/keywords.h"
#include "model/link_sections.h"
#include "model/path_ends.h"
#include "model/pins_by_unit.h"
#include "model/section_file.h"
#include "model/strings.h"
#include "model/unit_sections.h"
#include "platform/error_box.h"
#include "platform/file_replacement.h"
#include "platform/input_file.h"
#include "platform/text_file.h"

namespace {

// Gives each pin of `o` the paths that leave o's unit through the pin's unit, as a walk of the
// path list per pin would (cPathList2Object::_Add_PathList2Object).
void AttachPaths(cObject* o, const PathEnds& ends) {
  const PinsByUnit pins(o->pins);
  for (cUnit* c : *o->units) {
    const PathEnds::Uses uses = ends.Leaving(o->unit, c);
    // Most units have no path leaving through them: the lookup answers before their data.
    if (uses.empty()) continue;
    if (c->GetData(kw::unitkey::TYPE) != kw::unittype::Pin) continue;
    cPin* pin = pins.Of(c);
    // Every gathered unit has a pin; a unit without one would only get a pin in no list.
    if (pin == nullptr || pin->paths->count != 0) continue;
    for (const PathEnds::Use& use : uses) {
      if (use.reversed) {
        AdoptList(pin->paths, CopyUAOrderReplace(use.path));  // a new list: no copy of it
      } else {
        pin->paths->Add(use.path);
      }
    }
  }
}

}  // namespace

ProjectRoots ProjectRoots::MakeEmpty() {
  ProjectRoots roots;
  roots.PrjParam = new cUnit;
  roots.FileList = new cUnitList;
  roots.UA = new cUnitList;
  roots.CA = new cConList;
  roots.PathList = new cULList;
  roots.RuleList = new cULList;
  roots.ObjectList = new cObjectList;
  roots.AllResultList = new cUnitList;
  return roots;
}

bool cPrjCtrl::LoadPrjFile(ProjectRoots& roots, const std::string& path) {
  return LoadPrjFile(roots.UA, roots.CA, roots.PrjParam, roots.FileList, roots.ObjectList,
                     roots.PathList, roots.RuleList, roots.AllResultList, path);
}

bool cPrjCtrl::SavePrjFile(const ProjectRoots& roots, const std::string& path) {
  return SavePrjFile(roots.UA, roots.CA, roots.PrjParam, roots.FileList, roots.ObjectList,
                     roots.PathList, roots.RuleList, roots.AllResultList, path);
}

bool cPrjCtrl::LoadPrjFile(cUnitList* UA, cConList* CA, cUnit* PrjParam, cUnitList* FileList,
                           cObjectList* ObjectList, cULList* PathList, cULList* RuleList,
                           cUnitList* AllResultList, const std::string& path) {
  // One read for all sections: each reader passes over this one version of the file.
  const platform::InputFile file(path);
  if (file.GetState() == platform::InputFile::State::kFailed) {
    platform::ShowErrorBox("cannot read " + path + ": " + std::strerror(file.Error()) + "\n");
    return false;
  }
  return Guarded(errtext::cPrjCtrl_LoadPrjFile, true, [&] {
    TakeSectionLoss();  // one noted by a reader called alone is none of this load's
    // A section that its reader could not read whole ends the load here: the reader's empty
    // result saved in its place would lose the section from the file.
    auto whole = [&] {
      std::optional<SectionLoss> loss = TakeSectionLoss();
      if (!loss) return true;
      platform::ShowErrorBox("cannot read " + path + ": " + loss->Describe() +
                             "; nothing is saved\n");
      return false;
    };
    // Each reader's result is new and seen by nothing else: its elements are moved into the
    // root, which is what adding copies of them would give.
    PrjParam->AddRange(cUnit2File::Load(kw::section::PP, file));
    if (!whole()) return false;
    MoveUnits(FileList, cUL2File::Load(kw::section::FL, file));
    if (!whole()) return false;
    MoveUnits(UA, cUL2File::Load(kw::section::UL, file));
    if (!whole()) return false;
    MoveConnections(CA, cCon2File::Load(kw::section::CL, file));
    if (!whole()) return false;
    KeyIndex keys(UA);  // UA stays as it is until the paths are read
    LinkCA2UA(keys, CA);
    MoveLists(PathList, cPath2File::Load(keys, kw::section::PL, file));
    if (!whole()) return false;
    MoveObjects(ObjectList, Make_ObjectList(UA, CA));
    MoveLists(RuleList, cULL2File::Load(kw::section::RL, file));
    if (!whole()) return false;
    cPL2OL::_link(ObjectList, PathList);
    MoveUnits(AllResultList, cUL2File::Load(kw::section::ARL, file));
    return whole();
  });
}

bool cPrjCtrl::SavePrjFile(cUnitList* UA, cConList* CA, cUnit* PrjParam, cUnitList* FileList,
                           cObjectList*, cULList* PathList, cULList* RuleList,
                           cUnitList* AllResultList, const std::string& path) {
  // A save that fails without an exception is reported here; one that throws is reported by
  // the handler itself, so the report is shown once either way. Then the line that says where
  // and why.
  bool thrown = false;
  auto after_exception = [&] {
    thrown = true;
    return false;
  };
  std::string failure;
  bool saved = Guarded(errtext::cPrjCtrl_SavePrjFile, after_exception, [&] {
    // Written beside the target, through one open, and moved over it at the end, so that a
    // save that fails part way leaves the earlier file as it was.
    platform::FileReplacement replacement(path);
    platform::TextOutput& output = replacement.Output();
    bool written = output.IsOpen() && ClearPrjFile(output) &&
                   cUnit2File::Save(PrjParam, kw::section::PP, output) &&
                   cUL2File::Save(FileList, kw::section::FL, output) &&
                   cUL2File::Save(UA, kw::section::UL, output) &&
                   cCon2File::Save(CA, kw::section::CL, output) &&
                   cPath2File::Save(PathList, kw::section::PL, output) &&
                   cULL2File::Save(RuleList, kw::section::RL, output) &&
                   cUL2File::Save(AllResultList, kw::section::ARL, output);
    if (written && replacement.Commit()) return true;
    failure = replacement.Failure();
    return false;
  });
  if (!saved) {
    if (!thrown) ReportFailure(errtext::cPrjCtrl_SavePrjFile);
    if (failure.empty()) failure = "a section could not be written whole";
    platform::ShowErrorBox("cannot write " + path + ": " + failure + "\n");
  }
  return saved;
}

bool ClearPrjFile(const std::string& path) {
  return SaveToFile(path, "", [](platform::TextOutput& output) { return ClearPrjFile(output); });
}

bool ClearPrjFile(platform::TextOutput& output) {
  return Guarded(errtext::ClearPrjFile, false, [&] { return output.Write("\n"); });
}

void LinkCA2UA(cUnitList* UA, cConList* CA) {
  Guarded(errtext::LinkCA2UA_UnitList, [&] { LinkCA2UA(KeyIndex(UA), CA); });
}

void LinkCA2UA(const KeyIndex& keys, cConList* CA) {
  Guarded(errtext::LinkCA2UA_KeyIndex, [&] {
    for (cCon* c : *CA) {
      c->A = keys.SearchUnit(c->keyA);
      c->B = keys.SearchUnit(c->keyB);
    }
  });
}

cObjectList* cPrjCtrl::Make_ObjectList(cUnitList* UA, cConList* CA) {
  return Guarded(
      errtext::cPrjCtrl_Make_ObjectList, [] { return new cObjectList; },
      [&] {
        TraceLog("Make_ObjectList");
        // No unit's "DEVKEY" changes while the objects are built.
        const PartMembers part_members(UA);
        const FarEnds far_ends(CA);

        cObjectList* result = new cObjectList;
        for (cUnit* u : *UA) {
          std::string type = u->GetData(kw::unitkey::TYPE);
          bool part = type == kw::unittype::Ref;
          if (!part && type != kw::unittype::Net) continue;
          // The object and each pin are added as copies that share their lists, so the
          // originals can live here.
          cObject o(u);
          PartMembers::Members members;
          if (part) {
            o.SetObjectType(kw::objtype::Part);
            members = part_members.Of(u->DataText(kw::unitkey::KEY));
          } else {
            o.SetObjectType(kw::objtype::Net);
            o.units->Add(u);
            members = far_ends.Of(u);
          }
          for (cUnit* v : members) {
            o.units->Add(v);
            cPin pin(v);
            o.pins->Add(&pin);
          }
          result->Add(&o);
        }
        return result;
      });
}

void cPathList2Object::_Add_PathList2Object(cObject* o, cULList* PathList) {
  Guarded(errtext::cPathList2Object_Add_PathList2Object,
          [&] { AttachPaths(o, PathEnds(PathList)); });
}

void cPL2OL::_link(cObjectList* ObjectList, cULList* PathList) {
  Guarded(errtext::cPL2OL_link, [&] {
    TraceLog(std::string(55, '-') + " PathListをObjectListに添付");
    PathEnds ends(PathList);
    for (cObject* o : *ObjectList)
      Guarded(errtext::cPL2OL_link_Object, [&] { AttachPaths(o, ends); });
  });
}
