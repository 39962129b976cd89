/*
 * Files each path of two or more units under its first two units as it is, and under its last two
 * units turned.
 */
#include "model/path_ends.h"

PathEnds::PathEnds(cULList* PathList) : uses_(2 * static_cast<size_t>(PathList->count)) {
  for (cUnitList* path : *PathList) {
    if (path->count < 2) continue;
    cULPart* head = path->first->next;
    uses_.Add({head->unit, head->next->unit}, Use{path, false});
    uses_.Add({path->last->unit, path->last->prev->unit}, Use{path, true});
  }
  uses_.Seal();
}
