/*
 * Implements connections, pins and objects and their three lists. Each list holds its sentinel as
 * a member, and Add always links in a new node built from the source through AppendNode. Pins and
 * objects made by a list share the source's unit and lists rather than copying them. Each
 * constructor and Add runs its body under Guarded with its own error text.
 */
#include "model/object.h"

#include "model/error_texts.h"
#include "model/guard.h"
#include "model/keywords.h"
#include "model/strings.h"

cCon::cCon() = default;

cCon::cCon(cUnit* A, cUnit* B, const std::string& keyA, const std::string& keyB, bool again,
           cCon* prev, cCon* next) {
  // A and B keep whatever is passed here; cConList::Add always passes null for both.
  Guarded(errtext::cCon_cCon, [&] {
    this->A = A;
    this->B = B;
    this->keyA = keyA;
    this->keyB = keyB;
    this->again = again;
    this->prev = prev;
    this->next = next;
  });
}

cConList::cConList() {
  // An empty list has first and last both at the sentinel, so AppendNode can always link after
  // last.
  first = last = &sentinel_;
}

void cConList::Add(cUnit*, cUnit*, const std::string& keyA, const std::string& keyB) {
  Guarded(errtext::cConList_Add,
          [&] { AppendNode(this, new cCon(nullptr, nullptr, keyA, keyB, false, last, nullptr)); });
}

void cConList::Add(cCon* c) {
  // Only the two keys are passed on, so a loaded connection's again flag never reaches the list.
  Add(nullptr, nullptr, c->keyA, c->keyB);
}

void cConList::AddRange(cConList* p) {
  Guarded(errtext::cConList_AddRange, [&] {
    for (cCon* c : *p)
      Add(c);
  });
}

cPin::cPin() {
  // The members are nulled before Guarded so that an allocation that throws leaves the ones not
  // yet made null, not indeterminate.
  unit = nullptr;
  paths = nullptr;
  units = nullptr;
  Guarded(errtext::cPin_cPin, [&] {
    unit = new cUnit;
    paths = new cULList;
    units = new cUnitList;
  });
}

cPin::cPin(cPin* src, cPin* prev)
    : unit(src->unit), paths(src->paths), units(src->units), prev(prev) {}

cPin::cPin(cUnit* unit) {
  this->unit = unit;
  paths = nullptr;
  units = nullptr;
  Guarded(errtext::cPin_cPin_Unit, [&] {
    paths = new cULList;
    units = new cUnitList;
  });
}

// The value returned here initialises each list's sentinel_, so every sentinel points at these
// same static objects.
cPin cPinList::SharedSentinel() {
  // Built on first use and never on the heap, for the reason of cUnitList's sentinel unit.
  static cUnit unit;
  static cULList paths;
  static cUnitList units;
  return cPin(&unit, &paths, &units);
}

cPinList::cPinList() {
  first = last = &sentinel_;
}

void cPinList::Add(cPin* p) {
  Guarded(errtext::cPinList_Add, [&] {
    TraceLog("void cPinList::Add(cPin* p)");
    AppendNode(this, new cPin(p, last));
  });
}

cPin* cPinList::U2P(cUnit* u) {
  return Guarded(
      errtext::cPinList_U2P, [] { return new cPin; },
      [&] {
        TraceLog("cPin* cPinList::U2P(cUnit* u)");
        // This is a linear search by pointer, so a large object costs one pass over its pins per
        // lookup.
        for (cPin* pin : *this)
          if (pin->unit == u) return pin;
        // The miss pin is made anew on each call and is never added to the list.
        cPin* miss = new cPin;
        miss->unit = new cUnit;
        miss->unit->SetData(kw::unitkey::TYPE, kw::nulltype::Null);
        return miss;
      });
}

cObject::cObject() {
  unit = nullptr;
  units = nullptr;
  pins = nullptr;
  Guarded(errtext::cObject_cObject, [&] {
    unit = new cUnit;
    units = new cUnitList;
    pins = new cPinList;
  });
}

cObject::cObject(cUnit* unit) {
  this->unit = unit;
  units = nullptr;
  pins = nullptr;
  Guarded(errtext::cObject_cObject_Unit, [&] {
    units = new cUnitList;
    pins = new cPinList;
  });
}

cObject::cObject(cObject* src, cObject* prev) {
  unit = src->unit;
  units = src->units;
  pins = src->pins;
  this->prev = prev;
  Guarded(errtext::cObject_cObject_Copy, [&] { SetObjectType(src->GetObjectType()); });
}

std::string cObject::GetObjectType() const {
  return unit->GetData(kw::unitkey::ObjectType);
}

void cObject::SetObjectType(const std::string& type) {
  unit->SetData(kw::unitkey::ObjectType, type);
}

cObject cObjectList::SharedSentinel() {
  // Built on first use and never on the heap, for the reason of cUnitList's sentinel unit.
  static cUnit unit;
  static cUnitList units;
  static cPinList pins;
  return cObject(&unit, &units, &pins);
}

cObjectList::cObjectList() {
  first = last = &sentinel_;
}

void cObjectList::Add(cObject* o) {
  Guarded(errtext::cObjectList_Add, [&] { AppendNode(this, new cObject(o, last)); });
}

void cObjectList::AddRange(cObjectList* p) {
  // Unlike Add, the loop itself has no Guarded; each Add guards itself.
  for (cObject* o : *p)
    Add(o);
}

void MoveConnections(cConList* into, cConList* from) {
  // The sentinel of `from` stays in `from`, so `from` can still be walked and appended to.
  MoveElements(into, from);
}

void MoveObjects(cObjectList* into, cObjectList* from) {
  MoveElements(into, from);
}
