// The names of the parts-library database that the pin-assignment lookups rely on: two tables
// and four columns. Every other name of the library is its own affair. Only the pin-assignment
// tools carry these words, so they stand here and not among the shared keyword constants.
#ifndef CORVANE_PINASSIGN_LIBRARY_NAMES_H
#define CORVANE_PINASSIGN_LIBRARY_NAMES_H

namespace kw {

// Parts-library names
namespace libname {
inline constexpr char lib_ic_pin[] = "lib_ic_pin";  // table: one row per pin of a library model
inline constexpr char lib_u2c[] = "lib_u2c";        // table: maps design models to library models
inline constexpr char UMODEL[] = "UMODEL";          // the design model, as in a part's "MODEL"
inline constexpr char CMODEL[] = "CMODEL";          // the library model a design model maps to
inline constexpr char PMODEL[] = "PMODEL";          // the library model of a pin row
inline constexpr char PIN[] = "PIN";                // the pin name, as in a pin unit's "PIN"
}  // namespace libname

}  // namespace kw

#endif
