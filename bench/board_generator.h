// Synthetic boards for the benchmark and the scale test.
//
// A board is a project data file, a parts library and a symbol-image directory, all made up
// here from a seed, so that a board of any size can be made again byte for byte. The data file
// holds parts of several kinds (ICs, some of them of the "EP3C" family, units, connectors,
// oscillators, resistors, capacitors, ...), P pin units per part with directions and path-end
// kinds, nets between the pins, the connections of every net, the paths that run part, pin,
// net, pin, part (some of them on through a second net), rules and check results. The library
// knows the pins of the "EP3C" models, most of the design's pins and a few the design lacks.
//
// The sizes grow linearly with the number of parts: about 4 nets and 7 paths per 10 pins, one
// rule per 20 parts, one check result per 2 parts. The library and the image directory keep
// one size whatever the board, as a real parts library and symbol set would.
#ifndef CORVANE_BENCH_BOARD_GENERATOR_H
#define CORVANE_BENCH_BOARD_GENERATOR_H

#include <cstdint>
#include <string>

struct BoardSpec {
  int parts = 2500;
  int pins_per_part = 8;
  uint64_t seed = 1;
  // Sprinkles the cases the straightforward walks decide by order: units that share a "KEY",
  // connections to keys no unit has, a net tied twice to one pin, paths of one unit, paths that
  // leave and re-enter a part through one pin, keys that sort alike.
  bool corner_cases = true;
};

// What GenerateBoard wrote, as paths under the directory it was given.
struct BoardFiles {
  std::string data_file;     // "board.dat"
  std::string library;       // "library.db"
  std::string image_dir;     // "images/", with a sub-directory
  long long units = 0;       // units in [UL_]
  long long data_bytes = 0;  // size of the data file
};

// Writes the board of `spec` into `dir` (which must exist and end with "/"), replacing files of
// the same names. Throws std::runtime_error when a file cannot be written.
BoardFiles GenerateBoard(const BoardSpec& spec, const std::string& dir);

#endif
