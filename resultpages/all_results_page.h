// The all-results page, the top page of the result site ("Result.html"): a table of every
// check result of the project, then one table each of all ICs, units, connectors and
// oscillators, listed in the natural order of their keys.
#ifndef CORVANE_RESULTPAGES_ALL_RESULTS_PAGE_H
#define CORVANE_RESULTPAGES_ALL_RESULTS_PAGE_H

#include <string>

#include "model/unit.h"

// Writes the page to `path` from the unit array and the all-results list; the project is
// not changed.
void OutTXT_AllResultList(cUnitList* UA, cUnitList* AllResultList, const std::string& path);

#endif
