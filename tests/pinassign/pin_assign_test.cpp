// The pin-assignment step: which objects it takes, and the "stDBHIT" marks it sets.
#include "pinassign/pin_assign.h"

#include <gtest/gtest.h>

#include "model/project.h"
#include "tests/pinassign/library_fixture.h"
#include "tests/support/test_support.h"

namespace {

using pinassign_test::Data;
using pinassign_test::DataOf;
using pinassign_test::kLibrarySchema;
using pinassign_test::MakeLibrary;
using pinassign_test::MakeUnit;
using testing_support::TempDir;

// The model that the library maps to pin model C16. A Ref is looked up only when it carries
// exactly this text, as the untouched lowercase U4 below shows.
const char kFpga[] = "EP3C16F484C8";

// A design as the load leaves it: the unit array, its connections and the object list.
struct Design {
  // The test relies on units staying in the order they are added, which lets it tell the design's
  // units from the ones the step appends.
  cUnitList* UA = new cUnitList;
  cConList* CA = new cConList;
  // This stays null until Link builds it from UA and CA; the step is handed both this list and UA.
  cObjectList* ObjectList = nullptr;

  // Builds a unit from key-value data and appends it to UA. It returns the unit so the test can
  // read that unit's data after the step.
  cUnit* Add(const Data& data) {
    cUnit* unit = MakeUnit(data);
    UA->Add(unit);
    return unit;
  }
  // Call this once every unit and connection is added: LinkCA2UA ties CA to UA first, and the
  // object list is then made from the two linked arrays.
  void Link() {
    LinkCA2UA(UA, CA);
    ObjectList = cPrjCtrl::Make_ObjectList(UA, CA);
  }
};

// In this library the model maps to C16, with A1 in bank 1 (plus a voltage), B1 in bank 2 and C1
// in bank 3. U1 below already names A1 and B1, so only C1 is new to it.
std::string Library(const TempDir& dir) {
  std::string path = dir / "parts.db";
  MakeLibrary(path, std::string(kLibrarySchema) +
                        "INSERT INTO lib_u2c VALUES ('EP3C16F484C8', 'C16');\n"
                        "INSERT INTO lib_ic_pin (PMODEL, PIN, BANK, VOLT)"
                        " VALUES ('C16', 'A1', '1', '3.3V');\n"
                        "INSERT INTO lib_ic_pin (PMODEL, PIN, BANK) VALUES ('C16', 'B1', '2');\n"
                        "INSERT INTO lib_ic_pin (PMODEL, PIN, BANK) VALUES ('C16', 'C1', '3');\n");
  return path;
}

// Builds a unit for a part's pin. Pin("U1", "A1") gives KEY U1.A1 and DEVKEY U1, of type Pin and
// model kFpga unless those are passed.
Data Pin(const std::string& part, const std::string& pin, const std::string& type = "Pin",
         const std::string& model = kFpga) {
  return {
      {"TYPE", type}, {"KEY", part + "." + pin}, {"DEVKEY", part}, {"PIN", pin}, {"MODEL", model}};
}

TEST(PinAssignObjectList, LooksUpTheFittedPartsOfTheFamilyOnly) {
  TempDir dir;
  std::string library = Library(dir);
  Design d;
  cUnit* u1 = d.Add({{"TYPE", "Ref"}, {"KEY", "U1"}, {"MODEL", kFpga}, {"IMP", "1"}});
  cUnit* u1_a1 = d.Add(Pin("U1", "A1"));
  // Not a pin: neither marked nor looked up, but its "PIN" keeps B1 from being added.
  cUnit* u1_b1 = d.Add(Pin("U1", "B1", "Term"));
  // IMP of 0 leaves this part, and its pin U2.A1, exactly as they were.
  cUnit* u2 = d.Add({{"TYPE", "Ref"}, {"KEY", "U2"}, {"MODEL", kFpga}, {"IMP", "0"}});
  cUnit* u2_a1 = d.Add(Pin("U2", "A1"));
  // This model is not the family's, so the part and its pin stay untouched.
  cUnit* u3 = d.Add({{"TYPE", "Ref"}, {"KEY", "U3"}, {"MODEL", "XC6SLX9"}, {"IMP", "1"}});
  cUnit* u3_a1 = d.Add(Pin("U3", "A1"));
  cUnit* u4 = d.Add({{"TYPE", "Ref"}, {"KEY", "U4"}, {"MODEL", "ep3c16f484c8"}});
  // A part without "IMP" is looked up.
  cUnit* u5 = d.Add({{"TYPE", "Ref"}, {"KEY", "U5"}, {"MODEL", kFpga}});
  // A net is never looked up, whatever its units hold.
  cUnit* n1 = d.Add({{"TYPE", "Net"}, {"KEY", "N1"}, {"MODEL", kFpga}});
  // It has a model and a pin but no DEVKEY, and it belongs to the net through the connection
  // below, so the step leaves it alone.
  cUnit* n1_a1 = d.Add({{"TYPE", "Pin"}, {"KEY", "N1P"}, {"PIN", "A1"}, {"MODEL", kFpga}});
  d.CA->Add(nullptr, nullptr, "N1", "N1P");
  d.Link();
  // Both are saved before the call. The pointers give each untouched unit's place, the data gives
  // what it must still hold, and the size marks where appended units begin.
  std::vector<cUnit*> before;
  std::vector<Data> data_before;
  for (cUnit* unit : *d.UA) {
    before.push_back(unit);
    data_before.push_back(DataOf(unit));
  }

  EXPECT_TRUE(PinAssign_ObjectList(d.ObjectList, d.UA, library));

  EXPECT_EQ(DataOf(u1), (Data{{"TYPE", "Ref"},
                              {"KEY", "U1"},
                              {"MODEL", kFpga},
                              {"IMP", "1"},
                              {"ObjectType", "Part"},
                              {"stDBHIT", "OK"}}));
  // The pin gains stDBHIT and the BANK of library row A1; the row's VOLT does not reach the unit.
  EXPECT_EQ(DataOf(u1_a1), (Data{{"TYPE", "Pin"},
                                 {"KEY", "U1.A1"},
                                 {"DEVKEY", "U1"},
                                 {"PIN", "A1"},
                                 {"MODEL", kFpga},
                                 {"stDBHIT", "OK"},
                                 {"BANK", "1"}}));
  // Each unit is matched to its saved data by its place in the unit array.
  for (cUnit* untouched : {u1_b1, u2, u2_a1, u3, u3_a1, u4, n1, n1_a1}) {
    size_t at = std::find(before.begin(), before.end(), untouched) - before.begin();
    EXPECT_EQ(DataOf(untouched), data_before[at]) << untouched->GetData("KEY");
  }
  EXPECT_EQ(u5->GetData("stDBHIT"), "OK");

  // The library's further pins come after every unit of the design, part after part.
  std::vector<std::string> added;
  int index = 0;
  for (cUnit* unit : *d.UA)
    if (index++ >= static_cast<int>(before.size())) added.push_back(unit->GetData("KEY"));
  // U1 lacks only C1, because A1 is its pin and the Term names B1. U5 has no pins, so it gets all
  // three in library order.
  EXPECT_EQ(added, (std::vector<std::string>{"U1.C1", "U5.A1", "U5.B1", "U5.C1"}));
}

TEST(PinAssignObjectList, MarksEveryTakenPartAndPinWhateverTheLibraryHolds) {
  TempDir dir;
  const std::vector<std::pair<std::string, std::string>> libraries = {
      {"a library without the model", Library(dir)},
      {"no library", dir / "missing.db"},
  };
  for (const auto& [what, library] : libraries) {
    Design d;
    // EP3C25 is absent from both libraries, so no pin model is found for U9.
    cUnit* part = d.Add({{"TYPE", "Ref"}, {"KEY", "U9"}, {"MODEL", "EP3C25"}, {"IMP", "1"}});
    cUnit* a1 = d.Add(Pin("U9", "A1", "Pin", "EP3C25"));
    cUnit* a2 = d.Add(Pin("U9", "A2", "Pin", "EP3C25"));
    d.Link();

    testing::internal::CaptureStdout();
    EXPECT_TRUE(PinAssign_ObjectList(d.ObjectList, d.UA, library));
    std::string out = testing::internal::GetCapturedStdout();

    for (cUnit* unit : {part, a1, a2}) {
      EXPECT_EQ(unit->GetData("stDBHIT"), "OK") << what;
      // BANK reads NotHit because no library row reached these units.
      EXPECT_EQ(unit->GetData("BANK"), "NotHit") << what;
    }
    // The count stays 3: no pin is appended when the model is not found.
    EXPECT_EQ(d.UA->count, 3) << what;
    // One connection for each pin and one for the part.
    std::string line =
        library == dir / "missing.db" ? "エラーメッセージ: unable to open database file\n" : "";
    EXPECT_EQ(out, line + line + line) << what;
  }
}

}  // namespace
