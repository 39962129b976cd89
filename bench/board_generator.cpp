/*
 * Builds a synthetic board from a BoardSpec and writes three outputs: a data file with CR LF line
 * endings, an SQLite parts library and a directory of filler images. GenerateBoard has Board draw
 * the parts first and then the nets from one seeded Random. The Write methods then emit the data
 * file's sections in a fixed order, each section ending with an empty line. Every random draw
 * happens in a fixed sequence, so the same spec always produces the same bytes. The library uses
 * its own Random, derived from the same seed, so its rows do not depend on how many draws the
 * board made.
 */
#include "bench/board_generator.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/encoding.h"

namespace {

// A small generator of its own, so that a seed gives the same board with any library.
class Random {
 public:
  // Multiplying by the step and adding one means seed 0 still starts from state 1.
  explicit Random(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ULL + 1) {}
  // Each call advances the state by a fixed step and then scrambles a copy of it with two
  // xor-shift-multiply rounds and a final xor-shift. The state itself is only ever incremented, so
  // the sequence depends on the seed alone.
  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // 0 <= result < n
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }
  // Chance(30) is true when Below(100) gives 0 to 29, which is 30 of the 100 possible remainders.
  bool Chance(int percent) { return Below(100) < percent; }
  template <typename T>
  const T& Pick(const std::vector<T>& items) {
    // Uses exactly one draw. items must not be empty.
    return items[static_cast<size_t>(Below(static_cast<int>(items.size())))];
  }
  template <typename T>
  void Shuffle(std::vector<T>& items) {
    // A Fisher-Yates shuffle from the back: the item at i-1 swaps with a random position in
    // 0..i-1. A call therefore uses size-1 draws, and a vector of 0 or 1 items uses none.
    for (size_t i = items.size(); i > 1; --i)
      std::swap(items[i - 1], items[static_cast<size_t>(Below(static_cast<int>(i)))]);
  }

 private:
  uint64_t state_;
};

// A kind of part: its "RTYPE", the prefix of its keys, how often it occurs, its models.
struct PartKind {
  const char* rtype;
  const char* prefix;
  // MakeParts picks a kind with probability weight divided by the sum of all weights, which is 100
  // for the table below.
  int weight;
  // Picked uniformly for each part, so a model listed twice is twice as likely.
  std::vector<const char*> models;
  const char* maker;
  // One entry is picked for each part's VALUE datum. Kinds without a value list only "-".
  std::vector<const char*> values;
};

// The design models of the "EP3C" family that the library knows, and some it does not.
const std::vector<const char*> kFamilyModels = {"EP3C16F484C8", "EP3C25F324C8", "EP3C40F484I7",
                                                "EP3C5E144C8N"};

// Built once, on the first call. Parts keep pointers into this vector, and the function-local
// static keeps it alive for the rest of the program.
const std::vector<PartKind>& PartKinds() {
  static const std::vector<PartKind> kinds = {
      {"IC",
       "IC",
       12,
       // Half of the ICs are of the family; "xEP3Cy-TEST" is too, "ep3c10e144" is not.
       {"EP3C16F484C8", "EP3C25F324C8", "EP3C40F484I7", "EP3C5E144C8N", "xEP3Cy-TEST",
        "EP3C16F484C8", "ep3c10e144", "SN74LVC245APW", "LM3940IMP-3.3", "ADV7123KSTZ", "MAX3232CSE",
        "M25P16-VMN6P"},
       "MAKER_A",
       {"-"}},
      {"U", "U", 4, {"TPS54331DR", "XC6SLX9-2TQG144C", "DS90CR287MTD"}, "MAKER_B", {"-"}},
      {"CN", "CN", 4, {"DF13-8P-1.25DSA", "53398-0871"}, "MAKER_C", {"-"}},
      {"X", "X", 2, {"SG-8002JF", "FA-238"}, "MAKER_D", {"25MHz", "50MHz", "32.768kHz"}},
      {"R", "R", 35, {"RK73H1JTTD", "ERJ-2RKF"}, "MAKER_E", {"10k", "4.7k", "33", "0", "1M"}},
      {"C", "C", 30, {"GRM188B11", "GRM155R71"}, "MAKER_F", {"0.1u", "10u", "22p", "1u"}},
      {"L", "L", 5, {"BLM18PG", "LQH32"}, "MAKER_G", {"600ohm", "10uH"}},
      {"Q", "Q", 4, {"2SC4116", "RN1902"}, "MAKER_H", {"-"}},
      {"D", "D", 4, {"1SS355", "RB751V40"}, "MAKER_I", {"-"}},
  };
  return kinds;
}

// Repeats weight the pick: "IO" comes out two times in six.
const std::vector<const char*> kIoTypes = {"In", "IO", "IO", "Out", "NC", "Power"};
// A connected pin's R_TERMS joins one to three of these tokens with spaces.
const std::vector<const char*> kTermTokens = {
    "DirectH", "DirectL", "PD",      "PU",  "PATHCAP", "NonConnect", "i-IC",
    "io-IC",   "o-IC",    "R-IC",    "C-D", "_L_i-IC", "L-Q",        "x-U",
    "y-CN",    "OPEN",    "THROUGH", "NM",  "SIGxx",   "_LCR_o-IC",  "PATH_NOTMATCH"};
// "OK" appears three times in seven, so it is the most likely judgement.
const std::vector<const char*> kJudgements = {"OK", "OK", "OK", "NG", "Warning", "NON", "-"};

// The data file as the tools write it: every line ends with CR LF, the file begins with an
// empty line and every section is followed by one.
class DataFileWriter {
 public:
  // Binary mode passes CR LF through unchanged. The file's leading empty line is buffered at once.
  explicit DataFileWriter(const std::string& path) : path_(path) {
    file_ = std::fopen(path.c_str(), "wb");
    if (file_ == nullptr) throw std::runtime_error("cannot write " + path);
    buffer_.reserve(1 << 20);
    EndLine();
  }
  // Does not flush. Only Close writes the buffered tail.
  ~DataFileWriter() {
    if (file_ != nullptr) std::fclose(file_);
  }

  // One line of a unit record: tag, numbers, then the datum.
  void Datum(const std::string& head, int info_number, const std::string& act,
             const std::string& cat, const std::string& val) {
    // Datum("[PP_]", 0, "NotHit", "Editor", "x") writes
    // "[PP_]UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:Editor,VAL:x,;". An empty act or value is
    // written as NON.
    buffer_ += head;
    buffer_ += "UnitACT:NON,InfoNumber:";
    buffer_ += std::to_string(info_number);
    buffer_ += ",ACT:";
    buffer_ += act.empty() ? "NON" : act;
    buffer_ += ",CAT:";
    buffer_ += cat;
    buffer_ += ",VAL:";
    buffer_ += val.empty() ? "NON" : val;
    buffer_ += ",;";
    EndLine();
  }
  void Raw(const std::string& line) {
    buffer_ += line;
    EndLine();
  }
  // An empty line closes a section.
  void EndSection() { EndLine(); }

  // Flushes the tail, closes the file and returns the total number of bytes handed to fwrite.
  // file_ is cleared even when fclose fails, so the destructor never closes it a second time.
  long long Close() {
    Flush();
    if (std::fclose(file_) != 0) {
      file_ = nullptr;
      throw std::runtime_error("cannot write " + path_);
    }
    file_ = nullptr;
    return written_;
  }

 private:
  // Flushes only at line ends, once the buffer passes 1 << 20 bytes, so each write holds whole
  // lines.
  void EndLine() {
    buffer_ += "\r\n";
    if (buffer_.size() > (1 << 20)) Flush();
  }
  // A short fwrite throws. written_ counts only buffers that were fully written.
  void Flush() {
    if (std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size())
      throw std::runtime_error("cannot write " + path_);
    written_ += static_cast<long long>(buffer_.size());
    buffer_.clear();
  }

  std::string path_;
  std::FILE* file_ = nullptr;
  std::string buffer_;
  long long written_ = 0;
};

// A unit as an ordered list of (act, category, value).
struct Datum {
  // act is "NotHit" for every datum that Set adds.
  std::string act, cat, val;
};
using UnitData = std::vector<Datum>;

// Data are appended in call order, and that order becomes the InfoNumber sequence in the file.
void Set(UnitData& unit, const std::string& cat, const std::string& val) {
  unit.push_back({"NotHit", cat, val});
}

struct Part {
  const PartKind* kind;
  std::string key;
  std::string model;
  // When false, the part's KEY datum and its pins' DEVKEY are left out. key is still used for pin
  // keys and paths.
  bool has_key = true;
  UnitData data;
  std::vector<int> pin_nets;  // the net of each pin, -1 when the pin is open
};

struct PinRef {
  int part;
  int pin;
};

// Pins are 0-based in the program and 1-based in the file: pin 0 is written as "1".
std::string PinName(int pin) {
  return std::to_string(pin + 1);
}

// Pin 2 of part "R12" is "R12.3".
std::string PinKey(const Part& part, int pin) {
  return part.key + "." + PinName(pin);
}

// Pads with zeros to five digits: net 42 becomes "N00042". Net 123456 keeps all six digits as
// "N123456".
std::string NetKey(int net) {
  std::string digits = std::to_string(net);
  return "N" + std::string(digits.size() < 5 ? 5 - digits.size() : 0, '0') + digits;
}

// Make must run before Write. The writers read parts_ and nets_ and share random_, so the order of
// the writer calls fixes the file's bytes.
class Board {
 public:
  Board(const BoardSpec& spec) : spec_(spec), random_(spec.seed) {}

  void Make() {
    MakeParts();
    MakeNets();
  }

  // The sections follow in this fixed order. units() is meaningful only after this call, because
  // WriteUnits does the counting.
  long long Write(const std::string& path) {
    DataFileWriter out(path);
    WriteProjectParameters(out);
    WriteFileList(out);
    WriteUnits(out);
    WriteConnections(out);
    WritePaths(out);
    WriteRules(out);
    WriteResults(out);
    return out.Close();
  }

  long long units() const { return units_; }

 private:
  // Works in two passes. First every part draws its kind. Then each kind's reference numbers
  // 1..count are shuffled and handed out in part order, so each number is used once before the
  // corner-case overrides apply.
  void MakeParts() {
    const std::vector<PartKind>& kinds = PartKinds();
    int total_weight = 0;
    for (const PartKind& kind : kinds)
      total_weight += kind.weight;
    std::vector<int> kind_of(static_cast<size_t>(spec_.parts));
    std::vector<int> count(kinds.size(), 0);
    for (int& k : kind_of) {
      // Weighted pick: a draw of 20 passes IC (20 → 8), U (8 → 4) and CN (4 → 0), then stops at X,
      // because 0 is below X's weight of 2.
      int draw = random_.Below(total_weight);
      k = 0;
      while (draw >= kinds[static_cast<size_t>(k)].weight)
        draw -= kinds[static_cast<size_t>(k++)].weight;
      ++count[static_cast<size_t>(k)];
    }
    // Reference numbers in shuffled order, so that the unit array is not sorted by key.
    std::vector<std::vector<int>> numbers(kinds.size());
    for (size_t k = 0; k < kinds.size(); ++k) {
      for (int n = 1; n <= count[k]; ++n)
        numbers[k].push_back(n);
      random_.Shuffle(numbers[k]);
    }
    std::vector<size_t> used(kinds.size(), 0);
    parts_.reserve(static_cast<size_t>(spec_.parts));
    for (int i = 0; i < spec_.parts; ++i) {
      size_t k = static_cast<size_t>(kind_of[static_cast<size_t>(i)]);
      const PartKind& kind = kinds[k];
      // used[k] never passes count[k], because exactly count[k] parts drew kind k.
      int number = numbers[k][used[k]++];
      Part part;
      part.kind = &kind;
      std::string rtype = kind.rtype;
      // With corner cases, U numbers pair up: 1 → U1A, 2 → U1B, 3 → U2A.
      if (rtype == "U" && spec_.corner_cases) {
        // Sections of one unit: "U3A" and "U3B" sort alike and keep their order.
        part.key = std::string(kind.prefix) + std::to_string((number + 1) / 2) +
                   (number % 2 == 1 ? "A" : "B");
      } else {
        part.key = kind.prefix + std::to_string(number);
      }
      // Part 101 copies the key of part 100, part 202 copies that of part 201, and so on.
      if (spec_.corner_cases && i > 0 && i % 101 == 0) part.key = parts_.back().key;  // shared
      if (spec_.corner_cases && i == 7) part.key = "CN";   // a key with one run
      if (spec_.corner_cases && i == 8) part.key = "CN0";  // sorts as "CN"
      if (spec_.corner_cases && i == 9) part.has_key = false;
      part.model = random_.Pick(kind.models);
      // Parts 7 and 8 get RTYPE "CN" to match their forced keys, whatever kind they drew.
      const char* rtype_value = (i == 7 || i == 8) && spec_.corner_cases ? "CN" : kind.rtype;
      UnitData& d = part.data;
      Set(d, "TYPE", "Ref");
      if (part.has_key) Set(d, "KEY", part.key);
      Set(d, "RTYPE", rtype_value);
      Set(d, "REFNUM", std::to_string(number));
      Set(d, "REF", kind.prefix);
      Set(d, "MODEL", part.model);
      Set(d, "MAKER", kind.maker);
      // Draws 0 to 4 (5%) write IMP 0, draws 5 to 7 (3%) write nothing, and draws 8 to 99 (92%)
      // write IMP 1.
      int imp = random_.Below(100);
      if (imp < 5) {
        Set(d, "IMP", "0");
      } else if (imp >= 8) {
        Set(d, "IMP", "1");
      }  // else no "IMP" datum, which counts as fitted
      Set(d, "VALUE", random_.Pick(kind.values));
      Set(d, "PACKAGE", "PKG" + std::to_string(spec_.pins_per_part));
      Set(d, "PinCount", std::to_string(spec_.pins_per_part));
      // Chance is drawn for every part, but Pick only when Chance succeeds, so the number of draws
      // per part varies.
      if (random_.Chance(30)) Set(d, "Status", random_.Pick(kJudgements));
      // Every pin starts open (-1). MakeNets fills in the nets.
      part.pin_nets.assign(static_cast<size_t>(spec_.pins_per_part), -1);
      parts_.push_back(std::move(part));
    }
  }

  // Shuffles every (part, pin) reference and then cuts the list into runs. Each step draws a net
  // size; then, 3% of the time, it skips one pin as open instead. The last net can be shorter than
  // its drawn size when the pins run out.
  void MakeNets() {
    std::vector<PinRef> pins;
    for (int p = 0; p < spec_.parts; ++p)
      for (int q = 0; q < spec_.pins_per_part; ++q)
        pins.push_back({p, q});
    random_.Shuffle(pins);
    size_t at = 0;
    while (at < pins.size()) {
      int draw = random_.Below(100);
      // The size is 1 for 2% of draws, 2 for 70%, 3 for 20% and 4 for 8%. It is drawn even when
      // the step then leaves a pin open.
      size_t size = draw < 2 ? 1 : draw < 72 ? 2 : draw < 92 ? 3 : 4;
      if (random_.Chance(3)) {  // an open pin
        ++at;
        continue;
      }
      // Net numbers are dense, so net n is nets_[n]. Each shuffled pin is taken once, so a pin
      // belongs to at most one net.
      int net = static_cast<int>(nets_.size());
      std::vector<PinRef> members;
      for (size_t i = 0; i < size && at < pins.size(); ++i, ++at) {
        members.push_back(pins[at]);
        parts_[static_cast<size_t>(pins[at].part)].pin_nets[static_cast<size_t>(pins[at].pin)] =
            net;
      }
      nets_.push_back(std::move(members));
    }
  }

  void WriteProjectParameters(DataFileWriter& out) {
    const std::vector<std::pair<std::string, std::string>> params = {
        {"PrjPath", "C:\\work\\board\\board.cvp"},
        {"PrjFilename", "board"},
        {"Editor", platform::Cp932("設計者")},
        {"ResultType", "HTML"},
        {"PSD_CV_ImportNet", "PASSED"},
    };
    // Every parameter shares the head "[PP_]" with no unit number. InfoNumber counts them 0 to 4.
    int n = 0;
    for (const auto& [cat, val] : params)
      out.Datum("[PP_]", n++, "NotHit", cat, val);
    out.EndSection();
  }

  void WriteFileList(DataFileWriter& out) {
    const std::vector<std::pair<std::string, std::string>> files = {
        {"NET", "C:\\work\\board\\board.net"},
        {"BOM", "C:\\work\\board\\board_bom.csv"},
        {"PRJ", "C:\\work\\board\\board.cvp"},
    };
    // Each file becomes one unit with FTYPE at InfoNumber 0 and FILEPATH at 1, under UnitNumber 0,
    // 1 and 2.
    int n = 0;
    for (const auto& [kind, path] : files) {
      std::string head = "[FL_]UnitNumber:" + std::to_string(n++) + ",";
      out.Datum(head, 0, "NotHit", "FTYPE", kind);
      out.Datum(head, 1, "NotHit", "FILEPATH", path);
    }
    out.EndSection();
  }

  void Unit(DataFileWriter& out, const UnitData& data) {
    // Unit numbers run on across all calls, so [UL_] units are numbered consecutively. InfoNumber
    // restarts at 0 for each unit.
    std::string head = "[UL_]UnitNumber:" + std::to_string(units_++) + ",";
    int n = 0;
    for (const Datum& d : data)
      out.Datum(head, n++, d.act, d.cat, d.val);
  }

  // Draws fresh random values on every call. It must be called once per pin in the fixed write
  // order for the output to repeat.
  UnitData PinData(const Part& part, int pin) {
    UnitData d;
    Set(d, "TYPE", "Pin");
    Set(d, "KEY", PinKey(part, pin));
    if (part.has_key) Set(d, "DEVKEY", part.key);
    Set(d, "PIN", PinName(pin));
    Set(d, "MODEL", part.model);
    const char* io = random_.Pick(kIoTypes);
    Set(d, "IOTYPE", io);
    Set(d, "NAME", std::string(io) + "_" + std::to_string(pin + 1));
    std::string terms;
    // Open pins always get "NonConnect". Connected pins get one to three random tokens, and those
    // can include "NonConnect" as well.
    if (part.pin_nets[static_cast<size_t>(pin)] < 0) {
      terms = "NonConnect";
    } else {
      int tokens = 1 + random_.Below(3);
      for (int t = 0; t < tokens; ++t) {
        if (t > 0) terms += ' ';
        terms += random_.Pick(kTermTokens);
      }
    }
    Set(d, "R_TERMS", terms);
    Set(d, "SIG", random_.Chance(20) ? "POW" : "SIG");
    if (random_.Chance(40)) Set(d, "stLOGIC", random_.Pick(kJudgements));
    return d;
  }

  void WriteUnits(DataFileWriter& out) {
    // Some nets stand before the parts, the rest after them.
    auto net_unit = [&](int net) {
      UnitData d;
      Set(d, "TYPE", "Net");
      Set(d, "KEY", NetKey(net));
      Set(d, "NAME", "SIG_" + std::to_string(net));
      Unit(out, d);
    };
    // With corner cases, nets 0, 97, 194 and so on are written before all the parts. Every other
    // net is written after them.
    std::vector<bool> early(nets_.size(), false);
    if (spec_.corner_cases)
      for (size_t n = 0; n < nets_.size(); n += 97)
        early[n] = true;
    for (size_t n = 0; n < nets_.size(); ++n)
      if (early[n]) net_unit(static_cast<int>(n));
    for (size_t p = 0; p < parts_.size(); ++p) {
      const Part& part = parts_[p];
      // Parts 5, 18, 31 and so on write their pins before their own unit, even without corner
      // cases, so a pin can come before its part.
      bool pins_first = p % 13 == 5;
      if (!pins_first) Unit(out, part.data);
      for (int q = 0; q < spec_.pins_per_part; ++q)
        Unit(out, PinData(part, q));
      if (pins_first) Unit(out, part.data);
    }
    for (size_t n = 0; n < nets_.size(); ++n)
      if (!early[n]) net_unit(static_cast<int>(n));
    out.EndSection();
  }

  void WriteConnections(DataFileWriter& out) {
    std::vector<std::string> deferred;
    // Each line is written either net first (70%) or pin first (30%). In either case, 10% of lines
    // are held back and written after all the nets.
    auto connection = [&](const std::string& a, const std::string& b) {
      std::string line =
          "[CL_]KEY_A:" + a + ",KEY_B:" + b + ",CON_A:" + a + ",CON_B:" + b + ",AGAIN:false,;";
      if (random_.Chance(10)) {
        deferred.push_back(line);  // out of net order
      } else {
        out.Raw(line);
      }
    };
    for (size_t n = 0; n < nets_.size(); ++n) {
      std::string net = NetKey(static_cast<int>(n));
      for (const PinRef& member : nets_[n]) {
        std::string pin = PinKey(parts_[static_cast<size_t>(member.part)], member.pin);
        if (random_.Chance(30)) {
          connection(pin, net);
        } else {
          connection(net, pin);
        }
      }
      if (!spec_.corner_cases) continue;
      // This applies to nets 3, 203, 403 and so on.
      if (n % 200 == 3) {  // the net tied twice to its first pin
        const PinRef& first = nets_[n].front();
        connection(net, PinKey(parts_[static_cast<size_t>(first.part)], first.pin));
      }
      if (n % 300 == 4) connection(net, "NOPART.1");  // a key that no unit has
    }
    for (const std::string& line : deferred)
      out.Raw(line);
    out.EndSection();
  }

  // For every unordered pair of a net's members, one line runs part, pin, net, pin, part. A net of
  // k members gives k(k-1)/2 lines, so 3 lines for k = 3.
  void WritePaths(DataFileWriter& out) {
    auto item = [](const std::string& key) { return "PLKEY:" + key + ","; };
    for (size_t n = 0; n < nets_.size(); ++n) {
      const std::vector<PinRef>& members = nets_[n];
      std::string net = NetKey(static_cast<int>(n));
      for (size_t a = 0; a < members.size(); ++a) {
        for (size_t b = a + 1; b < members.size(); ++b) {
          const Part& from = parts_[static_cast<size_t>(members[a].part)];
          const Part& to = parts_[static_cast<size_t>(members[b].part)];
          std::string line = "[PL_]" + item(from.key) + item(PinKey(from, members[a].pin)) +
                             item(net) + item(PinKey(to, members[b].pin)) + item(to.key);
          // Some paths go on through the far part's next pin and its net.
          int next_pin = (members[b].pin + 1) % spec_.pins_per_part;
          // The far pin's successor wraps to pin 0 after the last pin. The path is not extended
          // when that pin is open (-1) or lies on the same net.
          int next_net = to.pin_nets[static_cast<size_t>(next_pin)];
          if (next_net >= 0 && static_cast<size_t>(next_net) != n && random_.Chance(15)) {
            // Uses the first member of the next net that sits on another part. If every member is
            // on the far part, nothing is added.
            for (const PinRef& far : nets_[static_cast<size_t>(next_net)]) {
              if (far.part == members[b].part) continue;
              const Part& end = parts_[static_cast<size_t>(far.part)];
              line += item(PinKey(to, next_pin)) + item(NetKey(next_net)) +
                      item(PinKey(end, far.pin)) + item(end.key);
              break;
            }
          }
          out.Raw(line + ";");
        }
      }
      if (!spec_.corner_cases) continue;
      // Every net has at least one member, because a run starts only while pins remain.
      const Part& first = parts_[static_cast<size_t>(members.front().part)];
      std::string pin = PinKey(first, members.front().pin);
      if (n % 150 == 7)  // leaves and re-enters the part through one pin
        out.Raw("[PL_]" + item(first.key) + item(pin) + item(net) + item(pin) + item(first.key) +
                ";");
      if (n % 170 == 8) out.Raw("[PL_]" + item(first.key) + ";");  // one unit
      if (n % 190 == 9)  // a key that no unit has drops out of the path
        out.Raw("[PL_]" + item(first.key) + item("NOPART.1") + item(pin) + item(net) + ";");
      // A path line with no items at all.
      if (n % 210 == 10) out.Raw("[PL_];");
      if (n % 200 == 3)  // from the net through the pin it is tied to twice
        out.Raw("[PL_]" + item(net) + item(pin) + item(first.key) + ";");
    }
    out.EndSection();
  }

  void WriteRules(DataFileWriter& out) {
    const std::vector<std::vector<Datum>> templates = {
        {{"<ssContain>", "NAME", "IO_* In_*"}, {"NotHit", "TYPE", "Pin"}},
        {{"<ssMojiTanni>", "KEY", "R**"}, {"NotHit", "RTYPE", "R"}, {"NotHit", "IMP", "1"}},
        {{"NotHit", "MODEL", "EP3C*"}, {"NotHit", "TYPE", "Ref"}},
        {{"NotHit", "R_TERMS", "*PU*"}},
    };
    // Makes parts/20 rules, at least one, so 2500 parts give 125 rules. Each rule has one to three
    // units built from a random template. UnitNumber runs across all rules, and ULNumber names the
    // rule.
    int rules = spec_.parts / 20 > 0 ? spec_.parts / 20 : 1;
    int unit_number = 0;
    for (int r = 0; r < rules; ++r) {
      int units = 1 + random_.Below(3);
      for (int u = 0; u < units; ++u) {
        std::string head = "[RL_]UnitNumber:" + std::to_string(unit_number++) +
                           ",ULNumber:" + std::to_string(r) + ",";
        int n = 0;
        out.Datum(head, n++, "NotHit", "R_RULENO", std::to_string(r));
        for (const Datum& d : templates[static_cast<size_t>(random_.Below(4))])
          out.Datum(head, n++, d.act, d.cat, d.val);
      }
    }
    out.EndSection();
  }

  void WriteResults(DataFileWriter& out) {
    const std::vector<std::string> titles = {platform::Cp932("プルアップ確認"),
                                             platform::Cp932("電源電圧確認"),
                                             platform::Cp932("未接続入力")};
    // Makes parts/2 results, at least one. Each targets a random part, so a part can be targeted
    // several times or not at all. Rule numbers repeat every 40 results, categories every 7 and
    // titles every 3.
    int results = spec_.parts / 2 > 0 ? spec_.parts / 2 : 1;
    for (int r = 0; r < results; ++r) {
      const Part& part = parts_[static_cast<size_t>(random_.Below(spec_.parts))];
      std::string head = "[ARL]UnitNumber:" + std::to_string(r) + ",";
      int n = 0;
      out.Datum(head, n++, "NotHit", "R_RULENO", std::to_string(r % 40));
      out.Datum(head, n++, "NotHit", "R_CATEGORY", "CAT" + std::to_string(r % 7));
      out.Datum(head, n++, "NotHit", "R_TITLE", titles[static_cast<size_t>(r) % titles.size()]);
      out.Datum(head, n++, "NotHit", "R_TARGET", part.key);
      out.Datum(head, n++, "NotHit", "R_JUDGE", random_.Pick(kJudgements));
      out.Datum(head, n++, "NotHit", "R_JOTAI",
                "<A Href=($DATA_DIR)EachDevice_" + part.key + ".html>" + part.key + "</A>");
      out.Datum(head, n++, "NotHit", "R_JOTAI_SHOSAI", "pins " + std::to_string(r % 9));
      out.Datum(head, n++, "NotHit", "R_KIKAKU", "3.3V");
    }
    out.EndSection();
  }

  BoardSpec spec_;
  Random random_;
  std::vector<Part> parts_;
  std::vector<std::vector<PinRef>> nets_;
  // Counts the [UL_] units as Unit writes them. units() returns it.
  long long units_ = 0;
};

// SQLITE_DONE also passes, because sqlite3_step returns it after a successful insert.
void Check(sqlite3* db, int result, const std::string& what) {
  if (result != SQLITE_OK && result != SQLITE_DONE)
    throw std::runtime_error(what + ": " + sqlite3_errmsg(db));
}

// On failure, the message starts with the SQL text that failed.
void Exec(sqlite3* db, const std::string& sql) {
  Check(db, sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), sql);
}

// The parts library: lib_u2c maps design models to library models, lib_ic_pin holds a row per
// library pin. The family models know pins 1 .. P-1 of the design (pin P is missing) and three
// pins beyond it; a second design model "<model>-ES" that contains the first gives the pin
// lookup two rows per pin. The other models pad the library to a realistic size.
void WriteLibrary(const BoardSpec& spec, const std::string& path) {
  // Removes any old file so the tables are created afresh. The result is ignored, so a missing
  // file is not an error.
  std::remove(path.c_str());
  sqlite3* db = nullptr;
  // sqlite3_open can return a handle even when it fails, so the handle is closed here.
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
    sqlite3_close(db);
    throw std::runtime_error("cannot write " + path);
  }
  try {
    // The batch ends with BEGIN, so all inserts run in one transaction that is committed after the
    // last row.
    Exec(db,
         "CREATE TABLE lib_u2c (UMODEL TEXT, CMODEL TEXT);"
         "CREATE TABLE lib_ic_pin (PMODEL TEXT, PIN TEXT, BANK TEXT, VREFB_GROUP TEXT, NAME TEXT,"
         " OP_FUNC TEXT, CFG_FUNC TEXT, DQSX8X9 TEXT, DQSX16X18 TEXT, DQSX32X36 TEXT,"
         " IOTYPE TEXT, SIG TEXT, LOGIC TEXT, VOLT TEXT);"
         "CREATE INDEX lib_u2c_umodel ON lib_u2c (UMODEL);"
         "CREATE INDEX lib_u2c_cmodel ON lib_u2c (CMODEL);"
         "CREATE INDEX lib_ic_pin_model_pin ON lib_ic_pin (PMODEL, PIN);"
         "BEGIN;");
    sqlite3_stmt* map = nullptr;
    sqlite3_stmt* pin = nullptr;
    Check(db, sqlite3_prepare_v2(db, "INSERT INTO lib_u2c VALUES (?1, ?2)", -1, &map, nullptr),
          "prepare");
    Check(db,
          sqlite3_prepare_v2(db,
                             "INSERT INTO lib_ic_pin VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9,"
                             " ?10, ?11, ?12, ?13, ?14)",
                             -1, &pin, nullptr),
          "prepare");
    // SQLITE_TRANSIENT makes SQLite copy the strings before the temporaries go away. reset
    // prepares the statement for the next row.
    auto add_map = [&](const std::string& umodel, const std::string& cmodel) {
      sqlite3_bind_text(map, 1, umodel.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(map, 2, cmodel.c_str(), -1, SQLITE_TRANSIENT);
      Check(db, sqlite3_step(map), "insert");
      sqlite3_reset(map);
    };
    // A separate sequence, so the library rows do not depend on how many draws the board made.
    Random random(spec.seed ^ 0x5EED);
    // `all_null`: a pin whose eleven copied columns are all NULL.
    auto add_pin = [&](const std::string& model, const char* pin_name, int n, bool all_null) {
      sqlite3_bind_text(pin, 1, model.c_str(), -1, SQLITE_TRANSIENT);
      if (pin_name != nullptr) {
        sqlite3_bind_text(pin, 2, pin_name, -1, SQLITE_TRANSIENT);
      } else {
        sqlite3_bind_null(pin, 2);
      }
      // Values are derived from n. For example, n = 10 gives BANK "3", NAME "IO_DIFFIO_L10p",
      // IOTYPE "IO", SIG "POW" and LOGIC "H".
      const std::string columns[12] = {std::to_string(1 + n % 8),
                                       "VREFB" + std::to_string(1 + n % 8) + "N0",
                                       "IO_DIFFIO_L" + std::to_string(n) + (n % 2 ? "n" : "p"),
                                       "OPF" + std::to_string(n % 5),
                                       "CFG" + std::to_string(n % 3),
                                       "DQS" + std::to_string(n % 4) + "L",
                                       "DQ" + std::to_string(n % 6),
                                       "DQ3" + std::to_string(n % 2),
                                       n % 4 ? "IO" : "In",
                                       n % 5 ? "SIG" : "POW",
                                       n % 3 ? "H" : "L",
                                       "3.3V"};
      // Column c goes to parameter c + 3, after model and pin. all_null leaves only VOLT (c = 11)
      // set. Otherwise CFG_FUNC (c = 4) and DQSX32X36 (c = 7) are each NULL 40% of the time.
      for (int c = 0; c < 12; ++c) {
        // Some columns are NULL: the value an earlier row gave then stays.
        if (all_null && c < 11) {
          sqlite3_bind_null(pin, c + 3);
        } else if ((c == 4 || c == 7) && random.Chance(40)) {
          sqlite3_bind_null(pin, c + 3);
        } else {
          sqlite3_bind_text(pin, c + 3, columns[c].c_str(), -1, SQLITE_TRANSIENT);
        }
      }
      Check(db, sqlite3_step(pin), "insert");
      sqlite3_reset(pin);
    };
    int p = spec.pins_per_part;
    for (size_t m = 0; m < kFamilyModels.size(); ++m) {
      std::string model = kFamilyModels[m];
      std::string library_model = "LIB_" + model;
      add_map(model, library_model);
      add_map(model + "-ES", library_model + "_ES");
      if (m == 0) add_map("ep3c16f484c8-lc", library_model + "_LC");  // LIKE ignores case
      // Every family model gets pin rows under all three library names. Only the first family
      // model also maps a lower-case design model to the _LC name.
      for (const std::string& lm : {library_model, library_model + "_ES", library_model + "_LC"}) {
        // For 8 pins per part, this writes library pins 1 to 7 and 9 to 11, then pin 12 with its
        // copied columns all NULL.
        for (int q = 1; q < p + 3 + 1; ++q) {
          if (q == p) continue;
          // The suffixes "_ES" and "_LC" each add three characters, so all three copies of a pin
          // get the same n and differ only in their random NULLs.
          add_pin(lm, std::to_string(q).c_str(), q + static_cast<int>(m) + (lm.size() % 3), false);
        }
        add_pin(lm, std::to_string(p + 4).c_str(), 0, true);
      }
      add_pin(library_model, std::to_string(p + 1).c_str(), 99, false);  // one pin in two rows
      add_pin(library_model, nullptr, 5, false);                         // a row without a pin
    }
    // Forty padding models of 64 pins each, 2560 rows in all, each mapped one to one.
    for (int m = 0; m < 40; ++m) {
      std::string model = "PAD" + std::to_string(m) + "-QFP64";
      add_map(model, "LIB_" + model);
      for (int q = 1; q <= 64; ++q)
        add_pin("LIB_" + model, std::to_string(q).c_str(), q, false);
    }
    sqlite3_finalize(map);
    sqlite3_finalize(pin);
    Exec(db, "COMMIT;");
  } catch (...) {
    sqlite3_close(db);
    throw;
  }
  // A failed close is reported as a failed write.
  if (sqlite3_close(db) != SQLITE_OK) throw std::runtime_error("cannot write " + path);
}

// Writes "BM" followed by 0x5a filler bytes up to size bytes in total. The file is closed before
// the write result is checked.
void WriteImage(const std::string& path, int size) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) throw std::runtime_error("cannot write " + path);
  std::string bytes = "BM";
  bytes.resize(static_cast<size_t>(size), '\x5a');
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  if (std::fclose(file) != 0 || !written) throw std::runtime_error("cannot write " + path);
}

// The results of mkdir are ignored, so existing directories are reused. dir must end with "/"
// because names are appended to it directly.
void WriteImages(const std::string& dir) {
  mkdir(dir.c_str(), 0777);
  mkdir((dir + "more/").c_str(), 0777);
  const char* names[] = {"A_res_yoko_40x25.bmp",
                         "A_cap_yoko_40x25.bmp",
                         "A_ind_yoko_40x25.bmp",
                         "A_ic_yoko_40x25.bmp",
                         "A_cn_yoko_40x25.bmp",
                         "A_tr_yoko_40x25.bmp",
                         "A_xxx_yoko_40x25.bmp",
                         "A_tansi_yoko_hidari_20x25.bmp",
                         "A_tansi_yoko_migi_20x25.bmp",
                         "A_tansi_yoko_20x25.bmp",
                         "A_net_hidari_migi_40x25.bmp",
                         "DirectH.bmp",
                         "pu.bmp",
                         "OPEN.bmp"};
  int n = 0;
  for (const char* name : names)
    WriteImage(dir + name, 3000 + 100 * n++);
  WriteImage(dir + "more/IC_i.bmp", 3100);
  WriteImage(dir + "more/NonConnect.bmp", 3200);
}

}  // namespace

BoardFiles GenerateBoard(const BoardSpec& spec, const std::string& dir) {
  // The spec is checked before any file is written.
  if (spec.parts < 10 || spec.pins_per_part < 2)
    throw std::runtime_error("a board needs at least 10 parts of 2 pins");
  BoardFiles files;
  files.data_file = dir + "board.dat";
  files.library = dir + "library.db";
  files.image_dir = dir + "images/";
  Board board(spec);
  board.Make();
  files.data_bytes = board.Write(files.data_file);
  // Read after Write, because the unit count is made while the data file is written.
  files.units = board.units();
  WriteLibrary(spec, files.library);
  WriteImages(files.image_dir);
  return files;
}
