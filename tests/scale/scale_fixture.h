// What the scale tests share: one generated medium board per test program, the model as text,
// and a comparison of two texts that names the first line where they part.
#ifndef CORVANE_TESTS_SCALE_SCALE_FIXTURE_H
#define CORVANE_TESTS_SCALE_SCALE_FIXTURE_H

#include <gtest/gtest.h>

#include <string>

#include "bench/board_generator.h"
#include "model/frame.h"

namespace scale_test {

// A board of 300 parts of 8 pins with every corner case the walks decide by order, made once
// per test program in a temporary directory.
const BoardFiles& MediumBoard();

// The model as text: every connection's ends, every path, every object with its units and its
// pins with their paths, units named by their place in `UA` ("?" and the type for a unit in no
// list).
std::string DescribeLinks(const ProjectRoots& roots);

// Success when `got` and `want` are the same bytes; otherwise the first differing line of each.
testing::AssertionResult SameBytes(const std::string& got, const std::string& want);

}  // namespace scale_test

#endif
