// The load binds connections, builds the objects and attaches the paths exactly as the
// reference walks (tests/reference) do, on a board with every case those walks decide by order.
#include <gtest/gtest.h>

#include "model/project.h"
#include "tests/reference/load_walks.h"
#include "tests/scale/scale_fixture.h"
#include "tests/support/test_support.h"

namespace {

using scale_test::MediumBoard;
using scale_test::SameBytes;

ProjectRoots FastLoad(const std::string& path) {
  ProjectRoots r = ProjectRoots::MakeEmpty();
  cPrjCtrl::LoadPrjFile(r, path);
  return r;
}

ProjectRoots ReferenceLoad(const std::string& path) {
  ProjectRoots r = ProjectRoots::MakeEmpty();
  reference::LoadPrjFile(r, path);
  return r;
}

std::string Saved(const ProjectRoots& r, const std::string& path) {
  EXPECT_TRUE(cPrjCtrl::SavePrjFile(r, path));
  return testing_support::ReadFile(path);
}

TEST(ScaleLoadWalks, LinksObjectsAndPinPathsAreThoseOfTheWalks) {
  const std::string board = MediumBoard().data_file;
  std::string fast = scale_test::DescribeLinks(FastLoad(board));
  std::string walked = scale_test::DescribeLinks(ReferenceLoad(board));
  EXPECT_TRUE(SameBytes(fast, walked));

  // The board holds the cases that only the order of the walks decides.
  EXPECT_NE(walked.find(" ?NULL"), std::string::npos) << "a connection to a key no unit has";
  EXPECT_NE(walked.find("object 0 Net"), std::string::npos) << "a net before the parts";
}

// The walks above share the section readers with the load; the board's own count holds the
// readers to what was written.
TEST(ScaleLoadWalks, EveryUnitOfTheBoardIsLoaded) {
  ProjectRoots loaded = FastLoad(MediumBoard().data_file);
  EXPECT_EQ(loaded.UA->count, MediumBoard().units);
}

TEST(ScaleLoadWalks, SavedDataFileIsThatOfTheWalks) {
  testing_support::TempDir dir;
  const std::string board = MediumBoard().data_file;
  EXPECT_TRUE(SameBytes(Saved(FastLoad(board), dir / "fast.dat"),
                        Saved(ReferenceLoad(board), dir / "walked.dat")));
}

}  // namespace
