// The unit-list top page ("ResultAllDeviceTop.html" in the site's "DATA\" directory): one
// table with the status of every unit; and the path-end icons of the pin units.
//
// "R_TERMS" of a pin holds its path-end kinds separated by blanks. Each kind becomes an icon
// linked to the pin's own page, or stays as text followed by a blank when no icon fits; the
// row is stored as the pin's "PATH_TERMS", placeholders unresolved, and reaches the saved
// project and the pages that show that column.
#ifndef CORVANE_RESULTPAGES_UNIT_LIST_TOP_H
#define CORVANE_RESULTPAGES_UNIT_LIST_TOP_H

#include <string>

#include "model/unit.h"

// Sets the path-end icons of every pin unit of `UA`, then writes the page to `path`.
void OutTXT_ObjectListTop(cUnitList* UA, const std::string& path);

// MakePathTermsIcons for every unit of `list`, in list order. No handler of its own.
void MakePathTermsIconsAll(cUnitList* list);

// Sets "PATH_TERMS" from "R_TERMS" when the unit's "TYPE" is "Pin"; other units are left
// as they are.
void MakePathTermsIcons(cUnit* unit);

#endif
