// Family "CL": LVDS serializers and deserializers. Its keyword constants and tables, in the
// order they are built.
#include "pinassign/devices/device_tables.h"

#include "model/keywords.h"
#include "pinassign/devices/pinout_builders.h"
#include "platform/encoding.h"

namespace {
namespace package = devkw::CL::package;
namespace rule = devkw::CL::rule;
namespace pin = devkw::CL::pin;
namespace io = kw::iotype;
namespace sig = kw::sigkind;
namespace logic = kw::logic;
using devkw::CL::FamilyKey;
using kw::matchmode::AsterSplit0;
using platform::Cp932;
}  // namespace

// Package keys
namespace devkw::CL::package {
// Package keys are the second column of CL_PartPattern. Each key's text is its own name, and the
// pattern rows copy these strings at start-up. Constants of one file are built in the order they
// are written, so every key must stay defined above CL_PartPattern.
const std::string THC63LVD_VFBGA49_TX = "THC63LVD_VFBGA49_TX";
// Only one pattern row leads to this key, and the same holds for the receiver key below it.
const std::string THC63LVD_TSSOP56_TX = "THC63LVD_TSSOP56_TX";
const std::string THC63LVD_TSSOP56_RX = "THC63LVD_TSSOP56_RX";
// Two pattern rows lead here, both ending in *MT; the rows with the same prefixes that end in *SLC
// lead to the FBGA64 transmitter key instead.
const std::string DS90CR285_7_TSSOP56 = "DS90CR285_7_TSSOP56";
const std::string DS90CR286_8_TSSOP56 = "DS90CR286_8_TSSOP56";
const std::string DS90CR216_TSSOP48_TX = "DS90CR216_TSSOP48_TX";
// Like its TSSOP counterpart, two rows lead here, but only the ones ending in *SLC.
const std::string DS90CR285_7_FBGA64_TX = "DS90CR285_7_FBGA64_TX";
const std::string DS90CR286_8_FBGA64_RX = "DS90CR286_8_FBGA64_RX";
}  // namespace devkw::CL::package

// Rows are kept in priority order, and all 13 use the same match mode. Nine patterns hold a '*'
// wildcard. For one part-number prefix, the row ending in *MT and the row ending in *SLC carry
// different keys, so the text after the wildcard alone picks the package. The four rows without a
// wildcard spell out the whole pattern, and two of them share one key.
const PartPatternTable CL_PartPattern = {
    {"THC63LVDM83E", package::THC63LVD_VFBGA49_TX, AsterSplit0},
    {"THC63LVDM87", package::THC63LVD_VFBGA49_TX, AsterSplit0},
    {"THC63LVDM83D", package::THC63LVD_TSSOP56_TX, AsterSplit0},
    {"THC63LVDF84B", package::THC63LVD_TSSOP56_RX, AsterSplit0},
    {"DS90CR285*MT", package::DS90CR285_7_TSSOP56, AsterSplit0},
    {"DS90CR287*MT", package::DS90CR285_7_TSSOP56, AsterSplit0},
    {"DS90CR286*MT", package::DS90CR286_8_TSSOP56, AsterSplit0},
    {"DS90CR288*MT", package::DS90CR286_8_TSSOP56, AsterSplit0},
    {"DS90CR216*MT", package::DS90CR216_TSSOP48_TX, AsterSplit0},
    {"DS90CR285*SLC", package::DS90CR285_7_FBGA64_TX, AsterSplit0},
    {"DS90CR287*SLC", package::DS90CR285_7_FBGA64_TX, AsterSplit0},
    {"DS90CR286*SLC", package::DS90CR286_8_FBGA64_RX, AsterSplit0},
    {"DS90CR288*SLC", package::DS90CR286_8_FBGA64_RX, AsterSplit0},
};

// Family key
namespace devkw::CL {
// The first column of every CL_RuleText row copies this string, so it must be defined above that
// table. If it were moved below, the rows would copy a string not yet built.
const std::string FamilyKey = "CL";
}  // namespace devkw::CL

// Rule names
namespace devkw::CL::rule {
// Rule names pass through Cp932 so they hold code-page-932 bytes, like every fixed text. Each of
// the seven names keys exactly one row of CL_RuleText. A text reads as the pin name followed by a
// suffix meaning connection to an IC.
const std::string TxIN_IC = Cp932("TxINのIC接続");
const std::string TxCLKIN_IC = Cp932("TxCLKINのIC接続");
const std::string RxOUT_IC = Cp932("RxOUTのIC接続");
const std::string RxCLKOUT_IC = Cp932("RxCLKOUTのIC接続");
// The rule text writes this pin as RF, while pin::R_F is R/F, so rule names need not spell a pin
// the way the pin names do.
const std::string RF_IC = Cp932("RFのIC接続");
const std::string RS_IC = Cp932("RSのIC接続");
// Likewise, nPWRDWN here has no blank, unlike pin::nPWR_DWN.
const std::string nPWRDWN_IC = Cp932("nPWRDWNのIC接続");
}  // namespace devkw::CL::rule

// Each explanation is the connection the rule asks for. The device inputs TxIN and TxCLKIN must
// meet an IC_O/IO terminal, and the outputs RxOUT and RxCLKOUT an IC_I/IO terminal. RF and RS may
// instead be tied high or low. nPWRDWN may only be tied high, or else it needs both an IC_O/IO
// terminal and a pull-up (PU).
const RuleTextTable CL_RuleText = {
    {FamilyKey, rule::TxIN_IC, Cp932("IC_O/IO端子に接続されていること。")},
    {FamilyKey, rule::TxCLKIN_IC, Cp932("IC_O/IO端子に接続されていること。")},
    {FamilyKey, rule::RxOUT_IC, Cp932("IC_I/IO端子に接続されていること。")},
    {FamilyKey, rule::RxCLKOUT_IC, Cp932("IC_I/IO端子に接続されていること。")},
    {FamilyKey, rule::RF_IC, Cp932("H/L固定か、IC_O/IO端子に接続されていること。")},
    {FamilyKey, rule::RS_IC, Cp932("H/L固定か、IC_O/IO端子に接続されていること。")},
    {FamilyKey, rule::nPWRDWN_IC, Cp932("H固定か、IC_O/IO端子とPUに接続されていること。")},
};

// Pin names
namespace devkw::CL::pin {
// Pin texts are the NAME column of CL_PinFunction and the entries of the pinouts. Each of the 35
// constants here has exactly one row there, though the rows run in a different order: PLL VCC
// comes before PLL GND.
const std::string GND = "GND";
const std::string VCC = "VCC";
// Only the 49-ball transmitter pinout CL_Pinout3 uses IOVCC, and likewise only it uses RS and R/F.
const std::string IOVCC = "IOVCC";
// Texts may hold blanks, as here and in nPWR DWN, TxCLK IN and RxCLK OUT, and a lookup must use
// the text with its blank.
const std::string PLL_GND = "PLL GND";
const std::string PLL_VCC = "PLL VCC";
const std::string LVDS_GND = "LVDS GND";
const std::string LVDS_VCC = "LVDS VCC";
const std::string RS = "RS";
const std::string R_F = "R/F";
const std::string nPWR_DWN = "nPWR DWN";
// Data and clock pairs are separate + and - names, and the pinouts need not place the two halves
// side by side: CL_Pinout1 has TxOUT3+ at ball 8 and TxOUT3- at ball 14.
const std::string TxOUT0P = "TxOUT0+";
const std::string TxOUT0M = "TxOUT0-";
const std::string TxOUT1P = "TxOUT1+";
const std::string TxOUT1M = "TxOUT1-";
const std::string TxOUT2P = "TxOUT2+";
const std::string TxOUT2M = "TxOUT2-";
const std::string TxOUT3P = "TxOUT3+";
const std::string TxOUT3M = "TxOUT3-";
const std::string TxCLKOUTP = "TxCLKOUT+";
const std::string TxCLKOUTM = "TxCLKOUT-";
// This one name covers every parallel data input. A run such as {59, 64, TxIN} in CL_Pinout1 fills
// six balls with it.
const std::string TxIN = "TxIN";
const std::string TxCLK_IN = "TxCLK IN";
const std::string RxIN0P = "RxIN0+";
const std::string RxIN0M = "RxIN0-";
const std::string RxIN1P = "RxIN1+";
const std::string RxIN1M = "RxIN1-";
const std::string RxIN2P = "RxIN2+";
const std::string RxIN2M = "RxIN2-";
const std::string RxIN3P = "RxIN3+";
const std::string RxIN3M = "RxIN3-";
const std::string RxCLKINP = "RxCLKIN+";
const std::string RxCLKINM = "RxCLKIN-";
// The receiver counterpart of TxIN: every parallel data output of CL_Pinout2, CL_Pinout5 and
// CL_Pinout6 is RxOUT.
const std::string RxOUT = "RxOUT";
const std::string RxCLK_OUT = "RxCLK OUT";
// Only CL_Pinout1, CL_Pinout2 and CL_Pinout6 use it. Its row is the one whose IOTYPE and SIG are
// both NC.
const std::string NC = "NC";
}  // namespace devkw::CL::pin

// All seven power rows are io::In with sig::POW, and their LOGIC gives the level: L for the three
// grounds, H for the four supplies. Signal rows leave LOGIC empty, and no row fills VOLT. LVDS
// pins split by polarity into sig::LVDSPlus and sig::LVDSMinus. Transmitter outputs are io::Out
// and receiver inputs io::In, so TxOUT0- is Out with LVDSMinus.
const PinFunctionTable CL_PinFunction = {
    {pin::GND, io::In, sig::POW, logic::L, "", "Ground for LVCMOS/TTL"},
    {pin::VCC, io::In, sig::POW, logic::H, "", "Power Input"},
    {pin::IOVCC, io::In, sig::POW, logic::H, "", "Power Input for digital circuitry"},
    {pin::PLL_VCC, io::In, sig::POW, logic::H, "", "Power Input for PLL"},
    {pin::PLL_GND, io::In, sig::POW, logic::L, "", "Ground for PLL"},
    {pin::LVDS_VCC, io::In, sig::POW, logic::H, "", "Power Input for LVDS"},
    {pin::LVDS_GND, io::In, sig::POW, logic::L, "", "Ground for LVDS"},
    {pin::nPWR_DWN, io::In, sig::SIG, "", "", "Power down. H:Norm"},
    {pin::R_F, io::In, sig::SIG, "", "", "Select edge of Input clock. H:Rise"},
    {pin::RS, io::In, sig::SIG, "", "", "LVDS Swing mode. H:350mV/L:200mV"},
    {pin::TxOUT0P, io::Out, sig::LVDSPlus, "", "", "LVDS data output"},
    {pin::TxOUT0M, io::Out, sig::LVDSMinus, "", "", "LVDS data output"},
    {pin::TxOUT1P, io::Out, sig::LVDSPlus, "", "", "LVDS data output"},
    {pin::TxOUT1M, io::Out, sig::LVDSMinus, "", "", "LVDS data output"},
    {pin::TxOUT2P, io::Out, sig::LVDSPlus, "", "", "LVDS data output"},
    {pin::TxOUT2M, io::Out, sig::LVDSMinus, "", "", "LVDS data output"},
    {pin::TxOUT3P, io::Out, sig::LVDSPlus, "", "", "LVDS data output"},
    {pin::TxOUT3M, io::Out, sig::LVDSMinus, "", "", "LVDS data output"},
    {pin::TxCLKOUTP, io::Out, sig::LVDSPlus, "", "", "LVDS clock output"},
    {pin::TxCLKOUTM, io::Out, sig::LVDSMinus, "", "", "LVDS clock output"},
    {pin::TxIN, io::In, sig::SIG, "", "", "TTL/LVCMOS Data input"},
    {pin::TxCLK_IN, io::In, sig::SIG, "", "", "TTL/LVCMOS Clock input"},
    {pin::RxIN0P, io::In, sig::LVDSPlus, "", "", "LVDS data input"},
    {pin::RxIN0M, io::In, sig::LVDSMinus, "", "", "LVDS data input"},
    {pin::RxIN1P, io::In, sig::LVDSPlus, "", "", "LVDS data input"},
    {pin::RxIN1M, io::In, sig::LVDSMinus, "", "", "LVDS data input"},
    {pin::RxIN2P, io::In, sig::LVDSPlus, "", "", "LVDS data input"},
    {pin::RxIN2M, io::In, sig::LVDSMinus, "", "", "LVDS data input"},
    {pin::RxIN3P, io::In, sig::LVDSPlus, "", "", "LVDS data input"},
    {pin::RxIN3M, io::In, sig::LVDSMinus, "", "", "LVDS data input"},
    {pin::RxCLKINP, io::In, sig::LVDSPlus, "", "", "LVDS clock input"},
    {pin::RxCLKINM, io::In, sig::LVDSMinus, "", "", "LVDS clock input"},
    {pin::RxOUT, io::Out, sig::SIG, "", "", "TTL/LVCMOS Data output"},
    {pin::RxCLK_OUT, io::Out, sig::SIG, "", "", "TTL/LVCMOS Clock output"},
    {pin::NC, io::NC, sig::NC, "", "", "Not connect"},
};

// clang-format off
// Ball names of the 7-by-7 and the 8-by-8 grid.
const BallList CL_BallList1 = {
    "A1", "A2", "A3", "A4", "A5", "A6", "A7",
    "B1", "B2", "B3", "B4", "B5", "B6", "B7",
    "C1", "C2", "C3", "C4", "C5", "C6", "C7",
    "D1", "D2", "D3", "D4", "D5", "D6", "D7",
    "E1", "E2", "E3", "E4", "E5", "E6", "E7",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7",
    "G1", "G2", "G3", "G4", "G5", "G6", "G7",
};
// clang-format on

// clang-format off
const BallList CL_BallList2 = {
    "A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8",
    "B1", "B2", "B3", "B4", "B5", "B6", "B7", "B8",
    "C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8",
    "D1", "D2", "D3", "D4", "D5", "D6", "D7", "D8",
    "E1", "E2", "E3", "E4", "E5", "E6", "E7", "E8",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8",
    "G1", "G2", "G3", "G4", "G5", "G6", "G7", "G8",
    "H1", "H2", "H3", "H4", "H5", "H6", "H7", "H8",
};
// clang-format on

// The pinouts, as runs of positions (first, last, pin function). Every parallel data pin is
// entered as "TxIN" or "RxOUT": the pinouts do not tell the data bits apart. A grid pinout
// goes with the ball list of its size; nothing else ties pinouts to ball lists or package keys.
//
// Transmitter, 64 balls, in the order of CL_BallList2.
// clang-format off
const PackagePinout CL_Pinout1 = PinoutOfRuns({
    {1, 1, pin::TxIN}, {2, 2, pin::TxOUT0M}, {3, 3, pin::TxOUT0P}, {4, 5, pin::LVDS_VCC},
    {6, 6, pin::TxCLKOUTM}, {7, 7, pin::TxCLKOUTP}, {8, 8, pin::TxOUT3P}, {9, 10, pin::TxIN},
    {11, 12, pin::LVDS_GND}, {13, 13, pin::TxOUT2M}, {14, 14, pin::TxOUT3M},
    {15, 15, pin::LVDS_GND}, {16, 16, pin::NC}, {17, 17, pin::TxIN}, {18, 19, pin::NC},
    {20, 20, pin::TxOUT1M}, {21, 21, pin::TxOUT2P}, {22, 22, pin::PLL_GND}, {23, 23, pin::PLL_VCC},
    {24, 24, pin::TxCLK_IN}, {25, 26, pin::TxIN}, {27, 27, pin::GND}, {28, 28, pin::TxOUT1P},
    {29, 29, pin::LVDS_GND}, {30, 30, pin::PLL_GND}, {31, 31, pin::nPWR_DWN}, {32, 32, pin::TxIN},
    {33, 33, pin::VCC}, {34, 35, pin::TxIN}, {36, 36, pin::GND}, {37, 37, pin::TxIN},
    {38, 38, pin::VCC}, {39, 39, pin::TxIN}, {40, 40, pin::GND}, {41, 41, pin::TxIN},
    {42, 43, pin::NC}, {44, 45, pin::TxIN}, {46, 46, pin::NC}, {47, 48, pin::TxIN},
    {49, 49, pin::GND}, {50, 52, pin::TxIN}, {53, 53, pin::VCC}, {54, 54, pin::GND},
    {55, 57, pin::TxIN}, {58, 58, pin::VCC}, {59, 64, pin::TxIN},
});
// clang-format on

// Receiver, 64 balls, in the order of CL_BallList2.
// clang-format off
const PackagePinout CL_Pinout2 = PinoutOfRuns({
    {1, 1, pin::RxOUT}, {2, 2, pin::VCC}, {3, 3, pin::RxOUT}, {4, 4, pin::GND}, {5, 8, pin::RxOUT},
    {9, 9, pin::GND}, {10, 10, pin::NC}, {11, 12, pin::RxOUT}, {13, 13, pin::VCC},
    {14, 14, pin::GND}, {15, 17, pin::RxOUT}, {18, 18, pin::NC}, {19, 22, pin::RxOUT},
    {23, 23, pin::NC}, {24, 24, pin::RxOUT}, {25, 25, pin::VCC}, {26, 29, pin::RxOUT},
    {30, 30, pin::VCC}, {31, 31, pin::RxOUT}, {32, 32, pin::GND}, {33, 34, pin::RxOUT},
    {35, 35, pin::GND}, {36, 36, pin::LVDS_VCC}, {37, 37, pin::LVDS_GND}, {38, 38, pin::nPWR_DWN},
    {39, 39, pin::RxCLK_OUT}, {40, 42, pin::RxOUT}, {43, 43, pin::NC}, {44, 44, pin::RxIN1M},
    {45, 45, pin::RxIN2P}, {46, 46, pin::PLL_GND}, {47, 47, pin::PLL_VCC}, {48, 48, pin::NC},
    {49, 49, pin::RxOUT}, {50, 50, pin::NC}, {51, 51, pin::LVDS_GND}, {52, 52, pin::RxIN1P},
    {53, 53, pin::RxIN2M}, {54, 54, pin::RxIN3M}, {55, 55, pin::LVDS_GND}, {56, 56, pin::PLL_GND},
    {57, 57, pin::RxOUT}, {58, 58, pin::RxIN0M}, {59, 59, pin::RxIN0P}, {60, 60, pin::LVDS_VCC},
    {61, 61, pin::LVDS_GND}, {62, 62, pin::RxCLKINM}, {63, 63, pin::RxCLKINP},
    {64, 64, pin::RxIN3P},
});
// clang-format on

// Transmitter, 49 balls, in the order of CL_BallList1.
// clang-format off
const PackagePinout CL_Pinout3 = PinoutOfRuns({
    {1, 12, pin::TxIN}, {13, 13, pin::TxOUT0M}, {14, 14, pin::TxOUT0P}, {15, 16, pin::TxIN},
    {17, 17, pin::GND}, {18, 18, pin::VCC}, {19, 19, pin::RS}, {20, 20, pin::TxOUT1M},
    {21, 21, pin::TxOUT1P}, {22, 23, pin::TxIN}, {24, 24, pin::GND}, {25, 25, pin::IOVCC},
    {26, 26, pin::LVDS_VCC}, {27, 27, pin::TxOUT2M}, {28, 28, pin::TxOUT2P}, {29, 30, pin::TxIN},
    {31, 31, pin::GND}, {32, 32, pin::PLL_VCC}, {33, 33, pin::R_F}, {34, 34, pin::TxCLKOUTM},
    {35, 35, pin::TxCLKOUTP}, {36, 40, pin::TxIN}, {41, 41, pin::TxOUT3M}, {42, 42, pin::TxOUT3P},
    {43, 48, pin::TxIN}, {49, 49, pin::nPWR_DWN},
});
// clang-format on

// Transmitter, 56 pins.
// clang-format off
const PackagePinout CL_Pinout4 = PinoutOfRuns({
    {1, 1, pin::VCC}, {2, 4, pin::TxIN}, {5, 5, pin::GND}, {6, 8, pin::TxIN}, {9, 9, pin::VCC},
    {10, 12, pin::TxIN}, {13, 13, pin::GND}, {14, 16, pin::TxIN}, {17, 17, pin::VCC},
    {18, 20, pin::TxIN}, {21, 21, pin::GND}, {22, 25, pin::TxIN}, {26, 26, pin::VCC},
    {27, 28, pin::TxIN}, {29, 29, pin::GND}, {30, 30, pin::TxIN}, {31, 31, pin::TxCLK_IN},
    {32, 32, pin::nPWR_DWN}, {33, 33, pin::PLL_GND}, {34, 34, pin::PLL_VCC}, {35, 35, pin::PLL_GND},
    {36, 36, pin::LVDS_GND}, {37, 37, pin::TxOUT3P}, {38, 38, pin::TxOUT3M},
    {39, 39, pin::TxCLKOUTP}, {40, 40, pin::TxCLKOUTM}, {41, 41, pin::TxOUT2P},
    {42, 42, pin::TxOUT2M}, {43, 43, pin::LVDS_GND}, {44, 44, pin::LVDS_VCC},
    {45, 45, pin::TxOUT1P}, {46, 46, pin::TxOUT1M}, {47, 47, pin::TxOUT0P}, {48, 48, pin::TxOUT0M},
    {49, 49, pin::LVDS_GND}, {50, 52, pin::TxIN}, {53, 53, pin::GND}, {54, 56, pin::TxIN},
});
// clang-format on

// Receiver, 56 pins.
// clang-format off
const PackagePinout CL_Pinout5 = PinoutOfRuns({
    {1, 3, pin::RxOUT}, {4, 4, pin::GND}, {5, 7, pin::RxOUT}, {8, 8, pin::LVDS_GND},
    {9, 9, pin::RxIN0M}, {10, 10, pin::RxIN0P}, {11, 11, pin::RxIN1M}, {12, 12, pin::RxIN1P},
    {13, 13, pin::LVDS_VCC}, {14, 14, pin::LVDS_GND}, {15, 15, pin::RxIN2M}, {16, 16, pin::RxIN2P},
    {17, 17, pin::RxCLKINM}, {18, 18, pin::RxCLKINP}, {19, 19, pin::RxIN3M}, {20, 20, pin::RxIN3P},
    {21, 21, pin::LVDS_GND}, {22, 22, pin::PLL_GND}, {23, 23, pin::PLL_VCC}, {24, 24, pin::PLL_GND},
    {25, 25, pin::nPWR_DWN}, {26, 26, pin::RxCLK_OUT}, {27, 27, pin::RxOUT}, {28, 28, pin::GND},
    {29, 30, pin::RxOUT}, {31, 31, pin::VCC}, {32, 35, pin::RxOUT}, {36, 36, pin::GND},
    {37, 39, pin::RxOUT}, {40, 40, pin::VCC}, {41, 43, pin::RxOUT}, {44, 44, pin::GND},
    {45, 47, pin::RxOUT}, {48, 48, pin::VCC}, {49, 51, pin::RxOUT}, {52, 52, pin::GND},
    {53, 55, pin::RxOUT}, {56, 56, pin::VCC},
});
// clang-format on

// Receiver, 48 pins.
// clang-format off
const PackagePinout CL_Pinout6 = PinoutOfRuns({
    {1, 2, pin::RxOUT}, {3, 3, pin::GND}, {4, 5, pin::RxOUT}, {6, 6, pin::NC},
    {7, 7, pin::LVDS_GND}, {8, 8, pin::RxIN0M}, {9, 9, pin::RxIN0P}, {10, 10, pin::RxIN1M},
    {11, 11, pin::RxIN1P}, {12, 12, pin::LVDS_VCC}, {13, 13, pin::LVDS_GND}, {14, 14, pin::RxIN2M},
    {15, 15, pin::RxIN2P}, {16, 16, pin::RxCLKINM}, {17, 17, pin::RxCLKINP},
    {18, 18, pin::LVDS_GND}, {19, 19, pin::PLL_GND}, {20, 20, pin::PLL_VCC}, {21, 21, pin::PLL_GND},
    {22, 22, pin::nPWR_DWN}, {23, 23, pin::RxCLK_OUT}, {24, 24, pin::RxOUT}, {25, 25, pin::GND},
    {26, 27, pin::RxOUT}, {28, 28, pin::VCC}, {29, 31, pin::RxOUT}, {32, 32, pin::GND},
    {33, 35, pin::RxOUT}, {36, 36, pin::VCC}, {37, 37, pin::RxOUT}, {38, 38, pin::GND},
    {39, 41, pin::RxOUT}, {42, 42, pin::VCC}, {43, 43, pin::RxOUT}, {44, 44, pin::GND},
    {45, 47, pin::RxOUT}, {48, 48, pin::VCC},
});
// clang-format on
