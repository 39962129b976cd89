/*
 * Each index is filled in one pass over its list and then sealed, so lookups can begin.
 */
#include "model/grouped_units.h"

#include "model/keywords.h"

PartMembers::PartMembers(cUnitList* UA) : units_(static_cast<size_t>(UA->count)) {
  for (cUnit* v : *UA)
    if (v->DataText(kw::unitkey::TYPE) != kw::unittype::Ref)
      units_.Add(v->DataText(kw::unitkey::DEVKEY), v);
  units_.Seal();
}

FarEnds::FarEnds(cConList* CA) : ends_(2 * static_cast<size_t>(CA->count)) {
  for (cCon* c : *CA) {
    ends_.Add(c->A, c->B);
    // A connection from a unit to itself is added once, so that unit lists itself only once.
    if (c->B != c->A) ends_.Add(c->B, c->A);
  }
  ends_.Seal();
}
