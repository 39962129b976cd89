// The key index: the unit a walk of the list finds first, for keys of every length.
#include "model/key_index.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/model/model_fixtures.h"

namespace {

using testing_support::MakeList;
using testing_support::MakeUnit;

TEST(KeyIndex, FindsWhatTheWalkFindsFirst) {
  const std::string keys[] = {"",
                              "U1",
                              std::string("N\0ul", 4),
                              "ABCDEFGHIJKLMN",
                              "ABCDEFGHIJKLMNO",  // as long as a key held in the entry itself
                              "ABCDEFGHIJKLMNP",
                              "ABCDEFGHIJKLMNOP",  // one byte longer: held apart
                              "ABCDEFGHIJKLMNOQ",
                              std::string(300, 'k')};
  cUnitList* list = new cUnitList;
  for (const std::string& key : keys)
    list->Add(MakeUnit({{"TYPE", "Pin"}, {"KEY", key}}));
  for (const std::string& key : keys)
    list->Add(MakeUnit({{"TYPE", "Pin"}, {"KEY", key}, {"NAME", "later"}}));
  list->Add(MakeUnit({{"TYPE", "Net"}}));  // no "KEY": found as "NotHit"
  list->Add(MakeUnit({{"TYPE", "Net"}, {"KEY", "NotHit"}}));

  KeyIndex index(list);
  const std::string lookups[] = {"",
                                 "U1",
                                 std::string("N\0ul", 4),
                                 std::string("N\0um", 4),
                                 "N",
                                 "ABCDEFGHIJKLMN",
                                 "ABCDEFGHIJKLMNO",
                                 "ABCDEFGHIJKLMNP",
                                 "ABCDEFGHIJKLMNOP",
                                 "ABCDEFGHIJKLMNOQ",
                                 "ABCDEFGHIJKLMNOPQ",
                                 std::string(300, 'k'),
                                 std::string(299, 'k'),
                                 "NotHit",
                                 "u1"};
  for (const std::string& key : lookups) {
    cUnit* walked = nullptr;
    for (cUnit* u : *list) {
      if (u->GetData("KEY") == key) {
        walked = u;
        break;
      }
    }
    EXPECT_EQ(index.Find(key), walked) << "key of " << key.size() << " bytes: " << key;
    EXPECT_EQ(index.FindTyped(key), walked) << "key of " << key.size() << " bytes: " << key;
  }
}

TEST(KeyIndex, FindTypedPassesOverAFirstUnitOfTypeNull) {
  cUnit* placeholder = MakeUnit({{"TYPE", "NULL"}, {"KEY", "R1"}});
  cUnit* later = MakeUnit({{"TYPE", "Ref"}, {"KEY", "R1"}});
  cUnit* long_key = MakeUnit({{"TYPE", "NULL"}, {"KEY", std::string(40, 'r')}});
  KeyIndex index(MakeList({placeholder, later, long_key}));
  EXPECT_EQ(index.Find("R1"), placeholder);
  EXPECT_EQ(index.FindTyped("R1"), nullptr) << "the first unit keeps the key, as in a walk";
  EXPECT_EQ(index.Find(std::string(40, 'r')), long_key);
  EXPECT_EQ(index.FindTyped(std::string(40, 'r')), nullptr);
  EXPECT_EQ(index.SearchUnit("R2")->GetData("TYPE"), "NULL");
}

// Each lookup of the index against the walk of the reader that uses it: SearchUnit for a
// connection end, SearchUnit then "TYPE" not "NULL" for a path key.
TEST(KeyIndex, EachLookupGivesWhatItsWalkGives) {
  cUnitList* list = MakeList({
      MakeUnit({{"TYPE", "NULL"}, {"KEY", "R1"}}),  // a first unit of type "NULL"
      MakeUnit({{"TYPE", "Ref"}, {"KEY", "R1"}}),
      MakeUnit({{"KEY", "U1"}}),  // no "TYPE"
      MakeUnit({{"TYPE", "Pin"}, {"KEY", "U1"}}),
      MakeUnit({{"TYPE", "NULL"}}),  // no "KEY", and of type "NULL": "NotHit" finds it
      MakeUnit({{"TYPE", "Net"}}),
      MakeUnit({{"TYPE", "Net"}, {"KEY", "NotHit"}}),
      MakeUnit({{"TYPE", "Pin"}, {"KEY", "P1"}}),
      MakeUnit({{"TYPE", "Pin"}, {"KEY", "P1"}, {"TYPE", "NULL"}}),
      MakeUnit({{"TYPE", "Pin"}, {"KEY", ""}}),
  });
  KeyIndex index(list);
  for (const std::string key : {"R1", "U1", "NotHit", "P1", "", "R2", "r1", "NULL"}) {
    SCOPED_TRACE("key [" + key + "]");
    cUnit* walked = nullptr;
    for (cUnit* u : *list) {
      if (u->GetData("KEY") == key) {
        walked = u;
        break;
      }
    }
    EXPECT_EQ(index.Find(key), walked);
    cUnit* typed = walked != nullptr && walked->GetData("TYPE") != "NULL" ? walked : nullptr;
    EXPECT_EQ(index.FindTyped(key), typed);
    cUnit* searched = index.SearchUnit(key);
    if (walked != nullptr) {
      EXPECT_EQ(searched, walked);
      continue;
    }
    // A miss gives what SearchUnit's walk gives: a new unit of "TYPE" "NULL", in no list.
    EXPECT_EQ(model_fixtures::DataOf(searched), (model_fixtures::Data{{"TYPE", "NULL", "NotHit"}}));
    EXPECT_NE(index.SearchUnit(key), searched) << "each miss makes a unit of its own";
    for (cUnit* u : *list)
      EXPECT_NE(u, searched);
  }
}

TEST(KeyIndex, AnEmptyListFindsNothing) {
  KeyIndex index(new cUnitList);
  EXPECT_EQ(index.Find("NotHit"), nullptr);
  EXPECT_EQ(index.FindTyped(""), nullptr);
}

}  // namespace
