// The built-in device knowledge of the pin-assignment tools: the kinds of table, and the
// tables of every device family.
//
// The knowledge is data. Every table is a constant built before main runs and never changed;
// a reader takes its own copy. Japanese texts are code-page-932 bytes, like every fixed text
// that can reach a file.
#ifndef CORVANE_PINASSIGN_DEVICES_DEVICE_TABLES_H
#define CORVANE_PINASSIGN_DEVICES_DEVICE_TABLES_H

#include <array>
#include <string>
#include <vector>

// Rows of (part-number pattern with "*" wildcards, package key, match mode), in priority order.
using PartPatternTable = std::vector<std::array<std::string, 3>>;
// Rows of (family key, rule name, explanation).
using RuleTextTable = std::vector<std::array<std::string, 3>>;
// Rows of (NAME, IOTYPE, SIG, LOGIC, VOLT, SETUMEI), one per pin function.
using PinFunctionTable = std::vector<std::array<std::string, 6>>;
// The NAME of the pin function at each pin (or ball) of a package, from pin 1.
using PackagePinout = std::vector<std::string>;
// Ball names of a grid package, row after row ("A1", "A2", ...).
using BallList = std::vector<std::string>;
// Data keys of pin columns, in column order.
using PinColumnKeys = std::vector<std::string>;
// Fixed slots of (mode-pin pattern, mode name, configuration voltage, mode key); the slots
// after the last mode hold empty strings.
using ConfigModeTable = std::vector<std::array<std::string, 4>>;

// Family "ACycIII": Cyclone III FPGAs.
extern const PartPatternTable ACycIII_PartPattern;
extern const PinColumnKeys ACycIII_PinColumnKeys;

#endif
