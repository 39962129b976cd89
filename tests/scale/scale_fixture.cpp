/*
 * Generates the shared medium board once and turns a loaded model into text, so that two loads can
 * be compared byte for byte. SameBytes reports where two such texts first differ. DescribeLinks
 * names each unit by its index in UA, so the text depends on the links and on the order of every
 * list.
 */
#include "tests/scale/scale_fixture.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "model/keywords.h"
#include "tests/support/test_support.h"

namespace scale_test {

const BoardFiles& MediumBoard() {
  // The directory and the file set are static and live until the program ends, so every test in
  // the program reads the same generated board; a null `dir` means the board is not made yet.
  static std::unique_ptr<testing_support::TempDir> dir;
  static BoardFiles files;
  if (!dir) {
    dir = std::make_unique<testing_support::TempDir>();
    BoardSpec spec;
    spec.parts = 300;
    spec.pins_per_part = 8;
    spec.seed = 8;
    files = GenerateBoard(spec, dir->Path());
  }
  return files;
}

testing::AssertionResult SameBytes(const std::string& got, const std::string& want) {
  if (got == want) return testing::AssertionSuccess();
  // `at` is the first differing index within the common length. When one text is a prefix of the
  // other, it equals the shorter size. For example, "ab\ncd" against "ab\nce" gives 4.
  size_t at =
      std::mismatch(got.begin(), got.begin() + std::min(got.size(), want.size()), want.begin())
          .first -
      got.begin();
  // The search starts one byte before `at`, so a newline at `at` itself is not taken as the line's
  // start. For the example above it finds the '\n' at 2, and the line starts at 3.
  size_t line_start = got.rfind('\n', at == 0 ? 0 : at - 1);
  line_start = line_start == std::string::npos ? 0 : line_start + 1;
  // Both texts are cut from the same start offset, which is sound because they agree on every byte
  // before `at`.
  auto line_at = [&](const std::string& text) {
    size_t end = text.find('\n', line_start);
    return text.substr(line_start, end == std::string::npos ? std::string::npos : end - line_start);
  };
  return testing::AssertionFailure()
         << "the texts part at byte " << at << " (sizes " << got.size() << " and " << want.size()
         << ")\n  got:  " << line_at(got) << "\n  want: " << line_at(want);
}

std::string DescribeLinks(const ProjectRoots& roots) {
  // Maps each unit pointer to its index in UA. emplace keeps the first index when a pointer
  // appears twice.
  std::unordered_map<const cUnit*, int> place;
  int n = 0;
  for (cUnit* u : *roots.UA)
    place.emplace(u, n++);
  auto name = [&](const cUnit* u) {
    if (u == nullptr) return std::string("null");
    auto hit = place.find(u);
    // A unit outside UA is shown as "?" followed by its TYPE, so a link that leaves the list still
    // tells which kind of unit it reached.
    return hit == place.end() ? "?" + u->GetData(kw::unitkey::TYPE) : std::to_string(hit->second);
  };
  auto names = [&](cUnitList* list) {
    std::string text;
    for (cUnit* u : *list)
      text += " " + name(u);
    return text;
  };
  std::string text;
  for (cCon* c : *roots.CA)
    text += "con " + name(c->A) + " " + name(c->B) + "\n";
  for (cUnitList* path : *roots.PathList)
    text += "path" + names(path) + "\n";
  for (cObject* o : *roots.ObjectList) {
    text +=
        "object " + name(o->unit) + " " + o->GetObjectType() + "\n units" + names(o->units) + "\n";
    for (cPin* pin : *o->pins) {
      text += " pin " + name(pin->unit) + "\n";
      for (cUnitList* path : *pin->paths)
        text += "  path" + names(path) + "\n";
    }
  }
  return text;
}

}  // namespace scale_test
