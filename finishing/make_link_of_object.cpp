#include "finishing/make_link_of_object.h"

#include "model/guard.h"
#include "model/keywords.h"

void MakeLinkOfObject(cUnitList* list) {
  Guarded("ULStr_SimpleSymbolHTML(cUnit* me, string mode)", [&] {
    for (cUnit* u : *list)
      u->SetData(kw::unitkey::Linked, "EachDevice_" + u->GetData(kw::unitkey::KEY) + ".html");
  });
}
