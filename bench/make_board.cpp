// make_board: writes a synthetic board (data file, parts library, symbol images) for the
// benchmark.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "bench/board_generator.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: make_board parts pins-per-part output-dir/ [seed]\n");
    return 2;
  }
  BoardSpec spec;
  // atoi turns non-numeric text into 0, and GenerateBoard then rejects it through its minimum
  // check.
  spec.parts = std::atoi(argv[1]);
  spec.pins_per_part = std::atoi(argv[2]);
  std::string dir = argv[3];
  // GenerateBoard appends file names directly to the directory, so a missing trailing slash is
  // added here.
  if (dir.empty() || dir.back() != '/') dir += '/';
  if (argc > 4) spec.seed = std::strtoull(argv[4], nullptr, 10);
  try {
    BoardFiles files = GenerateBoard(spec, dir);
    std::printf("%s: %lld units, %lld bytes\n", files.data_file.c_str(), files.units,
                files.data_bytes);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_board: %s\n", e.what());
    return 1;
  }
  return 0;
}
