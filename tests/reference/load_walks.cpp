/*
 * Reference load of a project file. Each section is read and appended to its root list, then the
 * links between the lists are built by whole-list searches. LoadPrjFile fixes the order:
 * connections are linked to units before Make_ObjectList reads their A and B ends, paths are read
 * after the units they name, and AttachPaths runs once both the object list and the path list
 * exist.
 */
#include "tests/reference/load_walks.h"

#include "model/keywords.h"
#include "model/link_sections.h"
#include "model/section_file.h"
#include "model/unit_sections.h"

namespace reference {

using namespace kw;

void LoadPrjFile(const ProjectRoots& r, const std::string& path) {
  r.PrjParam->AddRange(cUnit2File::Load(section::PP, path));
  r.FileList->AddRange(cUL2File::Load(section::FL, path));
  r.UA->AddRange(cUL2File::Load(section::UL, path));
  r.CA->AddRange(cCon2File::Load(section::CL, path));
  reference::LinkCA2UA(r.UA, r.CA);  // not the controller's, which the arguments also find
  r.PathList->AddRange(LoadPaths(r.UA, path));
  r.ObjectList->AddRange(Make_ObjectList(r.UA, r.CA));
  r.RuleList->AddRange(cULL2File::Load(section::RL, path));
  AttachPaths(r.ObjectList, r.PathList);
  r.AllResultList->AddRange(cUL2File::Load(section::ARL, path));
}

void LinkCA2UA(cUnitList* UA, cConList* CA) {
  for (cCon* c : *CA) {
    c->A = UA->SearchUnit(unitkey::KEY, c->keyA);
    c->B = UA->SearchUnit(unitkey::KEY, c->keyB);
  }
}

cULList* LoadPaths(cUnitList* UA, const std::string& path) {
  cULList* result = new cULList;
  const platform::InputFile file(path);
  SectionReader reader(file, section::PL);
  std::string_view rest;
  while (reader.NextLine(rest)) {
    cUnitList* units = new cUnitList;
    ForEachItem(rest, [&](const SectionItem& item) {
      if (item.key != item::PLKEY) return;
      cUnit* u = UA->SearchUnit(unitkey::KEY, std::string(item.value));
      // A key whose found unit is of Null type is left out of the path.
      if (u->GetData(unitkey::TYPE) != nulltype::Null) units->Add(u);
    });
    // A line that named no known unit gives no path.
    if (units->count > 0) result->Add(units);
  }
  return result;
}

namespace {

void Gather(cObject* o, cUnit* v) {
  o->units->Add(v);
  o->pins->Add(new cPin(v));
}

}  // namespace

cObjectList* Make_ObjectList(cUnitList* UA, cConList* CA) {
  cObjectList* result = new cObjectList;
  for (cUnit* u : *UA) {
    // A part gathers every non-Ref unit whose DEVKEY is its KEY. A net holds its own unit and then
    // the far end of each connection that touches it.
    if (u->GetData(unitkey::TYPE) == unittype::Ref) {
      cObject* o = new cObject;
      o->unit = u;
      u->SetData(unitkey::ObjectType, objtype::Part);
      for (cUnit* v : *UA)
        if (v->GetData(unitkey::DEVKEY) == u->GetData(unitkey::KEY) &&
            v->GetData(unitkey::TYPE) != unittype::Ref)
          Gather(o, v);
      result->Add(o);
    } else if (u->GetData(unitkey::TYPE) == unittype::Net) {
      cObject* o = new cObject;
      o->unit = u;
      o->SetObjectType(objtype::Net);
      o->units->Add(u);
      for (cCon* c : *CA) {
        if (c->A == u) {
          Gather(o, c->B);
        } else if (c->B == u) {
          Gather(o, c->A);
        }
      }
      result->Add(o);
    }
  }
  return result;
}

void AttachPaths(cObjectList* ObjectList, cULList* PathList) {
  for (cObject* o : *ObjectList) {
    for (cUnit* c : *o->units) {
      if (c->GetData(unitkey::TYPE) != unittype::Pin) continue;
      cPin* pin = o->pins->U2P(c);
      // A pin that already holds paths is passed over.
      if (pin->paths->count != 0) continue;
      for (cUnitList* path : *PathList) {
        // A path needs at least two units to hold both the object unit and the pin.
        if (path->count < 2) continue;
        cULPart* head = path->first->next;
        // A path whose node after first holds the object unit, with the pin in the node after
        // that, is added as it is. A path whose last node holds the object unit, with the pin in
        // the node before it, is added as a CopyUAOrderReplace copy. One path can do both.
        if (head->unit == o->unit && head->next->unit == c) pin->paths->Add(path);
        if (path->last->unit == o->unit && path->last->prev->unit == c)
          pin->paths->Add(CopyUAOrderReplace(path));
      }
    }
  }
}

}  // namespace reference
