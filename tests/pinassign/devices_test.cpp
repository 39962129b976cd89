// The built-in device knowledge: every table holds its rows in order, the tables that the
// pin-assignment step reads hold exactly their entries, and the Japanese texts are CP932.
#include "pinassign/devices/device_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace {

using testing_support::J;
using Row = std::vector<std::string>;
using Rows = std::vector<Row>;

// Turns a fixed-width table into rows of strings, so that tables of any width compare and print
// the same way in ExpectShapes.
template <size_t N>
Rows RowsOf(const std::vector<std::array<std::string, N>>& table) {
  Rows rows;
  for (const auto& row : table)
    rows.emplace_back(row.begin(), row.end());
  return rows;
}

// A list reads as rows of one entry.
Rows RowsOf(const std::vector<std::string>& list) {
  Rows rows;
  for (const std::string& entry : list)
    rows.push_back({entry});
  return rows;
}

// One table under check: the name used in failure traces, its rows, the expected row count, and
// the expected first and last rows.
struct TableCase {
  std::string name;
  Rows rows;
  size_t count;
  Row first;
  Row last;
};

// The count is checked with ASSERT so that front() and back() are never read from an empty table.
// An ASSERT failure returns from this helper, so every case after a failing count goes unchecked
// in that call.
void ExpectShapes(const std::vector<TableCase>& cases) {
  for (const TableCase& c : cases) {
    // Every failure inside this iteration is reported with the table's name attached.
    SCOPED_TRACE(c.name);
    ASSERT_EQ(c.rows.size(), c.count);
    EXPECT_EQ(c.rows.front(), c.first);
    EXPECT_EQ(c.rows.back(), c.last);
  }
}

// Collects column 0 of every pin-function row into a set. Repeated names, such as the "LVDS+" rows
// for In and for Out, collapse to one entry.
std::set<std::string> NamesOf(const PinFunctionTable& functions) {
  std::set<std::string> names;
  for (const auto& row : functions)
    names.insert(row[0]);
  return names;
}

// Every entry of each pinout must be the NAME of one of the family's pin functions.
void ExpectPinoutsUseFunctions(const std::vector<const PackagePinout*>& pinouts,
                               const PinFunctionTable& functions) {
  const std::set<std::string> names = NamesOf(functions);
  // The set is built once per call and shared by every pinout checked against it.
  for (size_t i = 0; i < pinouts.size(); ++i) {
    for (size_t pin = 0; pin < pinouts[i]->size(); ++pin) {
      // A count of 1 means the name exists among the functions. The pinout and pin numbers are
      // printed one-based.
      EXPECT_EQ(names.count((*pinouts[i])[pin]), 1u)
          << "pinout " << i + 1 << " pin " << pin + 1 << ": " << (*pinouts[i])[pin];
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The tables that the pin-assignment step reads

TEST(DeviceTablesTest, CycloneIIIPartPatternsAcceptEveryModelHoldingEP3C) {
  // Copying into a local PartPatternTable checks the declared type. The expected value pins the
  // table to exactly one row.
  const PartPatternTable copy = ACycIII_PartPattern;
  EXPECT_EQ(RowsOf(copy), (Rows{{"EP3C", "EP3C", "AsterSplit0"}}));
  // The part-key constant must hold the same text as the table row, so the two cannot drift apart.
  EXPECT_EQ(devkw::ACycIII::partkey::EP3C, "EP3C");
}

TEST(DeviceTablesTest, CycloneIIIPinColumnKeysAreTheTwelveLibraryColumnsInOrder) {
  // Order matters here, since PinColumnKeys is compared entry by entry, all twelve of them.
  const PinColumnKeys copy = ACycIII_PinColumnKeys;
  EXPECT_EQ(copy, (PinColumnKeys{"BANK", "VREFB_GROUP", "NAME", "OP_FUNC", "CFG_FUNC", "DQSX8X9",
                                 "DQSX16X18", "DQSX32X36", "IOTYPE", "SIG", "LOGIC", "VOLT"}));
}

// ---------------------------------------------------------------------------------------------
// FPGA families

TEST(DeviceTablesTest, FpgaTablesHoldTheirRowsInOrder) {
  // ACycIII_ConfigMode has 16 rows, and its last row is entirely empty. Each rule-text table
  // starts with a row that differs from the other family's only in column 0, which names the
  // family.
  ExpectShapes({
      {"ACycIII_RuleText",
       RowsOf(ACycIII_RuleText),
       37,
       {"ACycIII", J("MSEL電圧判定"), J("MSELのHigh信号の供給元電圧が2.5Vであるかを判定します。")},
       {"ACycIII", J("AP：同一FLASHメモリ接続"),
        J("FLASHメモリ接続が同一のFLASHメモリに接続されていること。")}},
      {"ACycIII_ConfigMode",
       RowsOf(ACycIII_ConfigMode),
       16,
       {"LLLL", "Passive Serial Standard (PS Standard POR)", "3.3/3.0/2.5V", "PS"},
       {"", "", "", ""}},
      {"XSprtnVI_PartPattern",
       RowsOf(XSprtnVI_PartPattern),
       1,
       {"XC6SLX", "XC6SLX", "AsterSplit0"},
       {"XC6SLX", "XC6SLX", "AsterSplit0"}},
      {"XSprtnVI_RuleText",
       RowsOf(XSprtnVI_RuleText),
       36,
       {"XSprtnVI", J("MSEL電圧判定"), J("MSELのHigh信号の供給元電圧が2.5Vであるかを判定します。")},
       {"XSprtnVI", J("AP：同一FLASHメモリ接続"),
        J("FLASHメモリ接続が同一のFLASHメモリに接続されていること。")}},
      {"XSprtnVI_ConfigMode",
       RowsOf(XSprtnVI_ConfigMode),
       4,
       {"LL", J("マスター SelectMAP/BPI"), "", "MasterSelectMAP"},
       {"HH", J("スレーブ シリアル"), "", "SlaveSerial"}},
  });
  // XSprtnVI has seven column keys; the shared ones, such as NAME and BANK, are in the same order
  // as in the ACycIII list.
  EXPECT_EQ(XSprtnVI_PinColumnKeys,
            (PinColumnKeys{"BANK", "BUFIO2", "NAME", "IOTYPE", "SIG", "LOGIC", "VOLT"}));
}

// The first 15 slots each hold a four-character key in column 0 and one of the four mode keys in
// column 3. Slot 16 is all empty.
TEST(DeviceTablesTest, CycloneIIIConfigModesFillFifteenSlotsAndLeaveTheLastEmpty) {
  const std::set<std::string> mode_keys = {"AS", "AP", "PS", "PP"};
  // slot runs from 0 to 14, while SCOPED_TRACE prints slot + 1 so that failures read one-based.
  for (size_t slot = 0; slot < 15; ++slot) {
    SCOPED_TRACE(slot + 1);
    EXPECT_EQ(ACycIII_ConfigMode[slot][0].size(), 4u);
    EXPECT_EQ(mode_keys.count(ACycIII_ConfigMode[slot][3]), 1u);
  }
  EXPECT_EQ(ACycIII_ConfigMode[15], (std::array<std::string, 4>{"", "", "", ""}));
  // RowsOf index 14 is the fifteenth slot, the last one filled.
  EXPECT_EQ(RowsOf(ACycIII_ConfigMode)[14],
            (Row{"HHHH", "Fast Passive Parallel Fast (FPP Fast POR)", "1.8/1.5V", "PP"}));
  // All four XSprtnVI modes leave column 2 empty.
  for (const auto& slot : XSprtnVI_ConfigMode)
    EXPECT_EQ(slot[2], "");
}

TEST(DeviceTablesTest, CommaTokenOfCycloneIIIPinNamesIsKeptAsItIs) {
  // The "[COMMA]" token stays in the constant's text as written; it is not turned into a comma.
  EXPECT_EQ(devkw::ACycIII::pin::FLASH_nCE_nCSO, "FLASH_nCE[COMMA] nCSO");
  EXPECT_EQ(devkw::ACycIII::pin::DATA1_ASDO, "DATA1[COMMA] ASDO");
}

TEST(DeviceTablesTest, SpartanShareRuleTextsWithCycloneIIIInTheirOwnRows) {
  // Which rows the two families share: XSprtnVI rows 0..8 match ACycIII rows 0..8. XSprtnVI rows
  // 33..35 match ACycIII rows 34..36, shifted by one, which fits ACycIII holding 37 rows to
  // XSprtnVI's 36.
  struct Shared {
    size_t spartan_row;
    size_t cyclone_row;
  };
  std::vector<Shared> shared;
  for (size_t row = 0; row < 9; ++row)
    shared.push_back({row, row});
  for (size_t row = 33; row < 36; ++row)
    shared.push_back({row, row + 1});
  for (const Shared& s : shared) {
    SCOPED_TRACE(s.spartan_row + 1);
    // Only columns 1 and 2 are shared; column 0 always names the family of the table.
    EXPECT_EQ(XSprtnVI_RuleText[s.spartan_row][0], "XSprtnVI");
    EXPECT_EQ(XSprtnVI_RuleText[s.spartan_row][1], ACycIII_RuleText[s.cyclone_row][1]);
    EXPECT_EQ(XSprtnVI_RuleText[s.spartan_row][2], ACycIII_RuleText[s.cyclone_row][2]);
  }
  // The two rule constants are separate objects, even though their texts come from shared rows.
  EXPECT_NE(&devkw::XSprtnVI::rule::MSEL_Voltage, &devkw::ACycIII::rule::MSEL_Voltage);
}

TEST(DeviceTablesTest, SpartanPinsWithTwoRolesHoldTheSameText) {
  namespace pin = devkw::XSprtnVI::pin;
  EXPECT_EQ(pin::DIN, "IO_L3P_D0_DIN_MISO_MISO1_2");
  EXPECT_EQ(pin::D0, pin::DIN);
  EXPECT_EQ(pin::MOSI, "IO_L3N_MOSI_CSI_B_MISO0_2");
  EXPECT_EQ(pin::CSI_B, pin::MOSI);
  EXPECT_EQ(pin::M0, "IO_L1N_M0_CMPMISO_2");
  EXPECT_EQ(pin::A23, "IO_L29P_A23_M1A13_1");
  namespace other = devkw::XSprtnVI::other;
  // The six constants are compared as one row, so a mismatch shows all of them side by side.
  EXPECT_EQ((Row{other::NA, other::NOPAD_UNCONNECTED, other::Num101, other::Num123, other::Num245,
                 other::Num267}),
            (Row{"NA", "NOPAD/UNCONNECTED", "101", "123", "245", "267"}));
}

// ---------------------------------------------------------------------------------------------
// Serial flash and regulator families

TEST(DeviceTablesTest, FlashAndRegulatorTablesHoldTheirRowsInOrder) {
  // Each pinout is read as one-entry rows, so first and last give its first and last pin names.
  // MEM_Pinout4..7 each hold 24 pins that start and end with "NC".
  ExpectShapes({
      {"MEM_RuleText",
       RowsOf(MEM_RuleText),
       10,
       {"MEM", J("SCLKのIC接続"), J("IC_O/IO端子に接続されていること。")},
       {"MEM", J("nWPのIC接続"), J("IC_O/IO端子に接続されていること。")}},
      {"MEM_PartPattern",
       RowsOf(MEM_PartPattern),
       27,
       {"M25P*MN", "M25_M95_BR25_SO8", "AsterSplit0"},
       {"N25Q*******14", "N25Q_14_4x6", "AsterCount0"}},
      {"MEM_PinFunction1",
       RowsOf(MEM_PinFunction1),
       21,
       {"nCS", "In", "SIG", "", "", "S# : Chip select."},
       {"DNU", "NC", "NC", "", "", "DNU : Do not use."}},
      {"MEM_PinFunction2",
       RowsOf(MEM_PinFunction2),
       9,
       {"nCS", "In", "SIG", "", "", "Chip select."},
       {"NC", "NC", "NC", "", "", "No connect."}},
      {"MEM_Pinout1", RowsOf(MEM_Pinout1), 8, {"nCS"}, {"VCC"}},
      {"MEM_Pinout2", RowsOf(MEM_Pinout2), 10, {"nCS"}, {"VSS"}},
      {"MEM_Pinout3", RowsOf(MEM_Pinout3), 9, {"nCS"}, {"VSS"}},
      {"MEM_Pinout4", RowsOf(MEM_Pinout4), 24, {"NC"}, {"NC"}},
      {"MEM_Pinout5", RowsOf(MEM_Pinout5), 24, {"NC"}, {"NC"}},
      {"MEM_Pinout6", RowsOf(MEM_Pinout6), 24, {"NC"}, {"NC"}},
      {"MEM_Pinout7", RowsOf(MEM_Pinout7), 24, {"NC"}, {"NC"}},
      {"MEM_Pinout8", RowsOf(MEM_Pinout8), 16, {"nHOLD"}, {"SCLK"}},
      {"MEM_Pinout9", RowsOf(MEM_Pinout9), 16, {"DQ3_nRESET_nHOLD"}, {"SCLK"}},
      {"MEM_Pinout10", RowsOf(MEM_Pinout10), 16, {"DQ3_nHOLD"}, {"SCLK"}},
      {"MEM_Pinout11", RowsOf(MEM_Pinout11), 8, {"nCS"}, {"VCC"}},
      {"MEM_PinColumnKeys", RowsOf(MEM_PinColumnKeys), 6, {"NAME"}, {"SETUMEI"}},
      {"TOREX_RuleText",
       RowsOf(TOREX_RuleText),
       2,
       {"TOREX", J("CEのIC接続"), J("IC_O/IO/PU/DirectH端子に接続されていること。")},
       {"TOREX", J("CEMODEのIC接続"), J("IC_O/IO/PU/DirectH端子に接続されていること。")}},
      {"TOREX_PartPattern",
       RowsOf(TOREX_PartPattern),
       52,
       {"XCL101*BR", "XCL101", "AsterSplit0"},
       {"XC6120****NR", "XCL6120_NR", "AsterCount0"}},
      {"TOREX_PinFunction",
       RowsOf(TOREX_PinFunction),
       12,
       {"PVSS", "In", "POW", "L", "", "Ground"},
       {"NC", "NC", "NC", "", "", "No connect."}},
      {"TOREX_Pinout1", RowsOf(TOREX_Pinout1), 9, {"LX"}, {"VSS"}},
      {"TOREX_Pinout2", RowsOf(TOREX_Pinout2), 10, {"PVSS"}, {"L2"}},
      {"TOREX_Pinout3", RowsOf(TOREX_Pinout3), 9, {"VIN"}, {"L2"}},
      {"TOREX_Pinout4", RowsOf(TOREX_Pinout4), 9, {"LX"}, {"VSS"}},
      {"TOREX_Pinout5", RowsOf(TOREX_Pinout5), 5, {"VIN"}, {"VOUT"}},
      {"TOREX_Pinout6", RowsOf(TOREX_Pinout6), 5, {"CE"}, {"VOUT"}},
      {"TOREX_Pinout7", RowsOf(TOREX_Pinout7), 5, {"NC"}, {"VOUT"}},
      {"TOREX_Pinout8", RowsOf(TOREX_Pinout8), 6, {"VOUT"}, {"VIN"}},
      {"TOREX_Pinout9", RowsOf(TOREX_Pinout9), 6, {"VIN"}, {"CE"}},
      {"TOREX_Pinout10", RowsOf(TOREX_Pinout10), 8, {"VOUT"}, {"VIN"}},
      {"TOREX_Pinout11", RowsOf(TOREX_Pinout11), 4, {"VOUT"}, {"VIN"}},
      {"TOREX_Pinout12", RowsOf(TOREX_Pinout12), 4, {"VOUT"}, {"VIN"}},
      {"TOREX_Pinout13", RowsOf(TOREX_Pinout13), 4, {"CE"}, {"VIN"}},
      {"TOREX_Pinout14", RowsOf(TOREX_Pinout14), 4, {"VOUT"}, {"VIN"}},
      {"TOREX_Pinout15", RowsOf(TOREX_Pinout15), 3, {"VOUT"}, {"VIN"}},
      {"TOREX_Pinout16", RowsOf(TOREX_Pinout16), 3, {"VSS"}, {"VOUT"}},
      {"TOREX_Pinout17", RowsOf(TOREX_Pinout17), 3, {"VOUT"}, {"VIN"}},
      {"TOREX_Pinout18", RowsOf(TOREX_Pinout18), 3, {"VSS"}, {"VOUT"}},
      {"TOREX_Pinout19", RowsOf(TOREX_Pinout19), 3, {"VSS"}, {"VIN"}},
      {"TOREX_Pinout20", RowsOf(TOREX_Pinout20), 6, {"VIN"}, {"NC"}},
      {"TOREX_Pinout21", RowsOf(TOREX_Pinout21), 3, {"VOUT"}, {"VIN"}},
      {"TOREX_Pinout22", RowsOf(TOREX_Pinout22), 3, {"VSS"}, {"VOUT"}},
      {"TOREX_Pinout23", RowsOf(TOREX_Pinout23), 3, {"VOUT"}, {"VSS"}},
      {"TOREX_Pinout24", RowsOf(TOREX_Pinout24), 3, {"VSS"}, {"VIN"}},
      {"TOREX_Pinout25", RowsOf(TOREX_Pinout25), 6, {"VIN"}, {"VOUT"}},
      {"TOREX_Pinout26", RowsOf(TOREX_Pinout26), 3, {"VIN"}, {"VSS"}},
      {"TOREX_Pinout27", RowsOf(TOREX_Pinout27), 4, {"NC"}, {"VIN"}},
  });
}

TEST(DeviceTablesTest, PinoutGivenByItsNonNcPinsHoldsEveryPin) {
  // The full 24 entries fix every non-NC pin at its index, for example nCS at index 10 and SCLK at
  // index 5.
  EXPECT_EQ(MEM_Pinout6,
            (PackagePinout{"NC",      "NC",  "DNU_nRESET", "NC", "NC",  "SCLK",
                           "VSS",     "VCC", "NC",         "NC", "nCS", "NC",
                           "DQ2_nWP", "NC",  "NC",         "SO", "SI",  "DQ3_nRESET_nHOLD",
                           "NC",      "NC",  "NC",         "NC", "NC",  "NC"}));
}

TEST(DeviceTablesTest, AsterCountPatternsHaveOneStarPerCharacterTheyLeaveOpen) {
  // For each AsterCount0 row, the pattern must start with a listed prefix and hold the listed
  // number of '*'. For example, "N25Q*******F4" has 7, "MT25Q*********SF" has 9, and
  // "XC6120****HR" has 4.
  struct StarCase {
    std::string prefix;
    // long matches the signed result of std::count, so EXPECT_EQ compares values of the same
    // signedness.
    long stars;
  };
  const std::vector<StarCase> cases = {{"MT25Q", 9}, {"N25Q", 7}, {"XC6", 4}};
  size_t checked = 0;
  for (const PartPatternTable* table : {&MEM_PartPattern, &TOREX_PartPattern}) {
    for (const auto& row : *table) {
      // Rows of any other kind in column 2 are skipped and not counted.
      if (row[2] != "AsterCount0") continue;
      SCOPED_TRACE(row[0]);
      auto match = std::find_if(cases.begin(), cases.end(), [&](const StarCase& c) {
        // compare(0, prefix.size(), prefix) == 0 is a prefix test. The first case whose prefix
        // matches is taken.
        return row[0].compare(0, c.prefix.size(), c.prefix) == 0;
      });
      // An unknown prefix stops the test here, before end() could be dereferenced.
      ASSERT_NE(match, cases.end());
      EXPECT_EQ(std::count(row[0].begin(), row[0].end(), '*'), match->stars);
      ++checked;
    }
  }
  // The total of 46 fixes how many rows across both tables use AsterCount0, so a row that is
  // switched to or from it is caught.
  EXPECT_EQ(checked, 10u + 36u);
  EXPECT_EQ(MEM_PartPattern[17][0], "N25Q*******F4");
  EXPECT_EQ(MEM_PartPattern[21][0], "MT25Q*********SF");
  EXPECT_EQ(TOREX_PartPattern[50][0], "XC6120****HR");
}

TEST(DeviceTablesTest, FlashAndRegulatorPinoutsNameOnlyKnownPinFunctions) {
  // Every MEM pinout, including the combined names such as "DQ3_nHOLD", is checked against
  // MEM_PinFunction1 alone.
  ExpectPinoutsUseFunctions(
      {&MEM_Pinout1, &MEM_Pinout2, &MEM_Pinout3, &MEM_Pinout4, &MEM_Pinout5, &MEM_Pinout6,
       &MEM_Pinout7, &MEM_Pinout8, &MEM_Pinout9, &MEM_Pinout10, &MEM_Pinout11},
      MEM_PinFunction1);
  ExpectPinoutsUseFunctions(
      {&TOREX_Pinout1,  &TOREX_Pinout2,  &TOREX_Pinout3,  &TOREX_Pinout4,  &TOREX_Pinout5,
       &TOREX_Pinout6,  &TOREX_Pinout7,  &TOREX_Pinout8,  &TOREX_Pinout9,  &TOREX_Pinout10,
       &TOREX_Pinout11, &TOREX_Pinout12, &TOREX_Pinout13, &TOREX_Pinout14, &TOREX_Pinout15,
       &TOREX_Pinout16, &TOREX_Pinout17, &TOREX_Pinout18, &TOREX_Pinout19, &TOREX_Pinout20,
       &TOREX_Pinout21, &TOREX_Pinout22, &TOREX_Pinout23, &TOREX_Pinout24, &TOREX_Pinout25,
       &TOREX_Pinout26, &TOREX_Pinout27},
      TOREX_PinFunction);
}

// ---------------------------------------------------------------------------------------------
// LVDS link families

TEST(DeviceTablesTest, LvdsTablesHoldTheirRowsInOrder) {
  // CL_BallList1 holds 49 entries and CL_BallList2 holds 64, the sizes that
  // BallListsNameTheGridRowAfterRow rebuilds as grids.
  ExpectShapes({
      {"CL_PartPattern",
       RowsOf(CL_PartPattern),
       13,
       {"THC63LVDM83E", "THC63LVD_VFBGA49_TX", "AsterSplit0"},
       {"DS90CR288*SLC", "DS90CR286_8_FBGA64_RX", "AsterSplit0"}},
      {"CL_RuleText",
       RowsOf(CL_RuleText),
       7,
       {"CL", J("TxINのIC接続"), J("IC_O/IO端子に接続されていること。")},
       {"CL", J("nPWRDWNのIC接続"), J("H固定か、IC_O/IO端子とPUに接続されていること。")}},
      {"CL_PinFunction",
       RowsOf(CL_PinFunction),
       35,
       {"GND", "In", "POW", "L", "", "Ground for LVCMOS/TTL"},
       {"NC", "NC", "NC", "", "", "Not connect"}},
      {"CL_BallList1", RowsOf(CL_BallList1), 49, {"A1"}, {"G7"}},
      {"CL_BallList2", RowsOf(CL_BallList2), 64, {"A1"}, {"H8"}},
      {"CL_Pinout1", RowsOf(CL_Pinout1), 64, {"TxIN"}, {"TxIN"}},
      {"CL_Pinout2", RowsOf(CL_Pinout2), 64, {"RxOUT"}, {"RxIN3+"}},
      {"CL_Pinout3", RowsOf(CL_Pinout3), 49, {"TxIN"}, {"nPWR DWN"}},
      {"CL_Pinout4", RowsOf(CL_Pinout4), 56, {"VCC"}, {"TxIN"}},
      {"CL_Pinout5", RowsOf(CL_Pinout5), 56, {"RxOUT"}, {"VCC"}},
      {"CL_Pinout6", RowsOf(CL_Pinout6), 48, {"RxOUT"}, {"VCC"}},
      {"CLCN_PartPattern",
       RowsOf(CLCN_PartPattern),
       4,
       {"HDR-EC26", "HDR_TX", "AsterSplit0"},
       {"12226", "3M_TX", "AsterSplit0"}},
      {"CLCN_RuleText",
       RowsOf(CLCN_RuleText),
       13,
       {"CLCN", J("XxPのIC接続"), J("IC_O/IO端子に接続されていること。")},
       {"CLCN", J("100OHM終端接続"), J("100OHMを介して反対の100OHM端子に接続されていること。")}},
      {"CLCN_PinFunction",
       RowsOf(CLCN_PinFunction),
       51,
       {"SHIELD", "In", "POW", "L", "", "Ground"},
       {"NC", "NC", "NC", "", "", "Not connect"}},
      {"CLCN_Pinout1", RowsOf(CLCN_Pinout1), 26, {"SHIELD"}, {"SHIELD"}},
      {"CLCN_Pinout2", RowsOf(CLCN_Pinout2), 26, {"SHIELD"}, {"SHIELD"}},
      {"CLCN_Pinout3", RowsOf(CLCN_Pinout3), 26, {"SHIELD"}, {"SHIELD"}},
      {"CLCN_Pinout4", RowsOf(CLCN_Pinout4), 26, {"SHIELD"}, {"SHIELD"}},
  });
}

TEST(DeviceTablesTest, BallListsNameTheGridRowAfterRow) {
  // Each ball list is rebuilt row-major: letters from 'A' to last_row, then columns from 1. For
  // example, 'G' with 7 columns gives A1..A7 through G1..G7, 49 balls, and 'H' with 8 gives 64.
  struct Grid {
    const BallList* balls;
    char last_row;
    int columns;
  };
  for (const Grid& grid : {Grid{&CL_BallList1, 'G', 7}, Grid{&CL_BallList2, 'H', 8}}) {
    BallList expected;
    for (char row = 'A'; row <= grid.last_row; ++row) {
      for (int column = 1; column <= grid.columns; ++column) {
        expected.push_back(std::string(1, row) + std::to_string(column));
      }
    }
    EXPECT_EQ(*grid.balls, expected);
  }
}

TEST(DeviceTablesTest, PinoutGivenAsRunsHoldsEveryBall) {
  // CL_Pinout3 holds 49 entries, as many as CL_BallList1. CL_Pinout6 holds 48.
  EXPECT_EQ(
      CL_Pinout3,
      (PackagePinout{"TxIN", "TxIN", "TxIN", "TxIN",    "TxIN",     "TxIN",      "TxIN",
                     "TxIN", "TxIN", "TxIN", "TxIN",    "TxIN",     "TxOUT0-",   "TxOUT0+",
                     "TxIN", "TxIN", "GND",  "VCC",     "RS",       "TxOUT1-",   "TxOUT1+",
                     "TxIN", "TxIN", "GND",  "IOVCC",   "LVDS VCC", "TxOUT2-",   "TxOUT2+",
                     "TxIN", "TxIN", "GND",  "PLL VCC", "R/F",      "TxCLKOUT-", "TxCLKOUT+",
                     "TxIN", "TxIN", "TxIN", "TxIN",    "TxIN",     "TxOUT3-",   "TxOUT3+",
                     "TxIN", "TxIN", "TxIN", "TxIN",    "TxIN",     "TxIN",      "nPWR DWN"}));
  EXPECT_EQ(CL_Pinout6,
            (PackagePinout{"RxOUT",    "RxOUT",   "GND",     "RxOUT",    "RxOUT",     "NC",
                           "LVDS GND", "RxIN0-",  "RxIN0+",  "RxIN1-",   "RxIN1+",    "LVDS VCC",
                           "LVDS GND", "RxIN2-",  "RxIN2+",  "RxCLKIN-", "RxCLKIN+",  "LVDS GND",
                           "PLL GND",  "PLL VCC", "PLL GND", "nPWR DWN", "RxCLK OUT", "RxOUT",
                           "GND",      "RxOUT",   "RxOUT",   "VCC",      "RxOUT",     "RxOUT",
                           "RxOUT",    "GND",     "RxOUT",   "RxOUT",    "RxOUT",     "VCC",
                           "RxOUT",    "GND",     "RxOUT",   "RxOUT",    "RxOUT",     "VCC",
                           "RxOUT",    "GND",     "RxOUT",   "RxOUT",    "RxOUT",     "VCC"}));
}

TEST(DeviceTablesTest, TwoPatternsCanLeadToOnePackageKey) {
  // Rows 4 and 5 hold different patterns but the same column-1 text, as do CLCN rows 0 and 1.
  EXPECT_EQ(RowsOf(CL_PartPattern)[4], (Row{"DS90CR285*MT", "DS90CR285_7_TSSOP56", "AsterSplit0"}));
  EXPECT_EQ(RowsOf(CL_PartPattern)[5], (Row{"DS90CR287*MT", "DS90CR285_7_TSSOP56", "AsterSplit0"}));
  EXPECT_EQ(CLCN_PartPattern[0][1], "HDR_TX");
  EXPECT_EQ(CLCN_PartPattern[1][1], "HDR_TX");
  // The constant's name spells the digit out because a C++ identifier cannot begin with one; its
  // text still starts with "3".
  EXPECT_EQ(devkw::CLCN::package::ThreeM_TX, "3M_TX");
}

TEST(DeviceTablesTest, ConnectorHasAnLvdsPairForEachDirection) {
  // "LVDS+" and "LVDS-" each appear twice in column 0, once with "In" and once with "Out" in
  // column 1.
  const Rows rows = RowsOf(CLCN_PinFunction);
  EXPECT_EQ(rows[1], (Row{"LVDS+", "In", "LVDS+", "", "", "LVDS data output +"}));
  EXPECT_EQ(rows[2], (Row{"LVDS-", "In", "LVDS-", "", "", "LVDS data output -"}));
  EXPECT_EQ(rows[3], (Row{"LVDS", "In", "LVDS", "", "", "LVDS data output + or -"}));
  EXPECT_EQ(rows[4], (Row{"LVDS+", "Out", "LVDS+", "", "", "LVDS data input +"}));
  EXPECT_EQ(rows[5], (Row{"LVDS-", "Out", "LVDS-", "", "", "LVDS data input -"}));
  namespace pin = devkw::CLCN::pin;
  // The direction constants hold equal text but are distinct objects, as the address check
  // confirms.
  EXPECT_EQ(pin::LVDSP_Out, pin::LVDSP_In);
  EXPECT_EQ(pin::LVDSM_Out, pin::LVDSM_In);
  EXPECT_NE(&pin::LVDSP_Out, &pin::LVDSP_In);
}

TEST(DeviceTablesTest, ConnectorPolarityPinoutHoldsEveryPin) {
  // The other three connector pinouts differ at single positions, checked by index just below: 6
  // holds "SerTC+" or "100OHM1", and 19 holds "100OHM2".
  EXPECT_EQ(CLCN_Pinout1,
            (PackagePinout{"SHIELD", "LVDS-", "LVDS-", "LVDS-", "LVDS-", "LVDS-",  "LVDS+",
                           "LVDS-",  "LVDS-", "LVDS",  "LVDS-", "LVDS",  "SHIELD", "SHIELD",
                           "LVDS+",  "LVDS+", "LVDS+", "LVDS+", "LVDS+", "LVDS-",  "LVDS+",
                           "LVDS+",  "LVDS",  "LVDS+", "LVDS",  "SHIELD"}));
  EXPECT_EQ(CLCN_Pinout2[6], "SerTC+");
  EXPECT_EQ(CLCN_Pinout3[6], "100OHM1");
  EXPECT_EQ(CLCN_Pinout4[19], "100OHM2");
}

TEST(DeviceTablesTest, LvdsPinoutsNameOnlyKnownPinFunctions) {
  // Each pinout is checked against its own family's function table only.
  ExpectPinoutsUseFunctions(
      {&CL_Pinout1, &CL_Pinout2, &CL_Pinout3, &CL_Pinout4, &CL_Pinout5, &CL_Pinout6},
      CL_PinFunction);
  ExpectPinoutsUseFunctions({&CLCN_Pinout1, &CLCN_Pinout2, &CLCN_Pinout3, &CLCN_Pinout4},
                            CLCN_PinFunction);
}

// ---------------------------------------------------------------------------------------------
// Every family

TEST(DeviceTablesTest, PinFunctionsLeaveOnlyVoltAndLogicEmpty) {
  // Column rules for all five tables: columns 0, 1, 2 and 5 are never empty, and column 4 is
  // always empty.
  for (const PinFunctionTable* table : {&MEM_PinFunction1, &MEM_PinFunction2, &TOREX_PinFunction,
                                        &CL_PinFunction, &CLCN_PinFunction}) {
    for (const auto& row : *table) {
      SCOPED_TRACE(row[0]);
      EXPECT_FALSE(row[0].empty());
      EXPECT_FALSE(row[1].empty());
      EXPECT_FALSE(row[2].empty());
      // Column 3 is either empty or "L"/"H" on a "POW" row. For example,
      // {"GND","In","POW","L",...} passes, while a "SIG" row with "L" would fail.
      EXPECT_TRUE(row[3].empty() || (row[2] == "POW" && (row[3] == "L" || row[3] == "H")));
      EXPECT_EQ(row[4], "");
      EXPECT_FALSE(row[5].empty());
    }
  }
}

TEST(DeviceTablesTest, JapaneseTextsAreCodePage932) {
  struct BytesCase {
    std::string text;
    std::string bytes;
  };
  // The expected strings are written as byte escapes, so the check is on exact bytes whatever
  // encoding the source file uses. One literal is split before "16" because a hex escape goes on
  // absorbing hex digits. substr(0, 4) keeps "25" plus the two bytes of one double-byte character.
  const std::vector<BytesCase> cases = {
      // "：" 81 46, "の" 82 CC
      {devkw::ACycIII::rule::Config_nSTATUS_PullUp, "Config\x81\x46nSTATUS\x82\xCCPullUp"},
      // "×" 81 7E
      {ACycIII_ConfigMode[4][1],
       "Active Parallel \x81\x7E"
       "16 Fast (AP Fast POR)"},
      // "Ω" 83 B6
      {ACycIII_RuleText[15][2].substr(0, 4), "25\x83\xB6"},
      // "接続" 90 DA 91 B1
      {devkw::CL::rule::TxIN_IC, "TxIN\x82\xCCIC\x90\xDA\x91\xB1"},
      // "終端" 8F 49 92 5B
      {devkw::CLCN::rule::Termination100OHM, "100OHM\x8F\x49\x92\x5B\x90\xDA\x91\xB1"},
      // "マスター" 83 7D 83 58 83 5E 81 5B
      {XSprtnVI_ConfigMode[0][1], "\x83\x7D\x83\x58\x83\x5E\x81\x5B SelectMAP/BPI"},
  };
  // Each text must equal its expected bytes exactly, with no conversion applied to either side.
  for (const BytesCase& c : cases)
    EXPECT_EQ(c.text, c.bytes);
}

}  // namespace
