/*
 * Answers questions about a program id from fixed tables, without any changeable state. The name
 * comes from an array indexed by the id, the year from a list of id ranges with a formula behind
 * it, and each class from its own list of ids. The tables do not refer to one another, so a new id
 * needs a name row, a place in the right class list and, where the formula gives another year, a
 * range. ProgramIDAantal has to grow along with the name rows, because it sets the array size and
 * the upper bound for names.
 */
#include "filing/sending/ProgramIDs.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace {

// The name of every id; "Onbekend" marks an id without a row.
constexpr std::array<const char*, ProgramIDAantal> kNamen = {
    /*   0 */ "IB 2001", "IB 2001", "VpB 2001", "Best.EKA's", "IB 2002", "IB 2002",
    /*   6 */ "VpB 2002", "EKA's", "Bericht", "UZGB", "IB 2003", "IB 2003",
    /*  12 */ "VpB 2003", "EKA status", "OB 2004", "ICL 2004", "Loon 2004", "SBA's",
    /*  18 */ "SBU's", "Aanvr.SBA's", "IB 2004", "IB 2004", "VpB 2004", "Intr.SBA's",
    /*  24 */ "OB 2005", "ICL 2005", "Loon 2005", "Onbekend", "Onbekend", "Onbekend",
    /*  30 */ "IB 2005", "IB 2005", "VpB 2005", "Act.VIA", "OB 2006", "ICL 2006",
    /*  36 */ "Loon 2006", "Aanvr.VIA", "Onbekend", "Onbekend", "IB 2006", "IB 2006",
    /*  42 */ "VpB 2006", "Uitstel 2006", "OB 2007", "ICL 2007", "Loon 2007", "Onbekend",
    /*  48 */ "Onbekend", "Onbekend", "IB 2007", "IB 2007", "VpB 2007", "Ann.VIA",
    /*  54 */ "OB 2008", "ICL 2008", "Loon 2008", "Uitstel 2007", "Schatting 07/08", "Onbekend",
    /*  60 */ "IB 2008", "IB 2008", "VpB 2008", "VIA ophalen", "OB 2009", "ICL 2009",
    /*  66 */ "Loon 2009", "Uitstel 2008", "Schatting", "VA 2009", "IB 2009", "IB 2009",
    /*  72 */ "VpB 2009", "VA 2009 nw", "OB 2010", "ICP 2010", "Loon 2010", "Uitstel 2009",
    /*  78 */ "SO VpB 09/10", "VA 2010", "IB 2010", "Toeslagen 2011", "VpB 2010", "VA 2010 nw",
    /*  84 */ "OB 2011", "ICP 2011", "Loon 2011", "Uitstel 2010", "Onbekend", "VA 2011",
    /*  90 */ "IB 2011", "Toeslagen 2012", "VpB 2011", "Bericht", "OB 2012", "ICP 2012",
    /*  96 */ "Loon 2012", "Uitstel 2011", "Aanw.ps 2011", "VA 2012", "IB 2012", "Toeslagen 2013",
    /* 102 */ "VpB 2012", "Bericht", "OB 2013", "ICP 2013", "Loon 2013", "Uitstel 2012",
    /* 108 */ "Aanw.ps 2012", "VA 2013", "IB 2013", "Toeslagen 2014", "VpB 2013", "Bericht",
    /* 114 */ "OB 2014", "ICP 2014", "Loon 2014", "Uitstel 2013", "Aanw.ps 2013", "VA 2014",
    /* 120 */ "IB 2014", "Toeslagen 2015", "VpB 2014", "OBSUP 2015", "OB 2015", "ICP 2015",
    /* 126 */ "Loon 2015", "Uitstel 2014", "Aanw.ps 2014", "VA 2015", "IB 2015", "Toeslagen 2016",
    /* 132 */ "VpB 2015", "OBSUP 2016", "OB 2016", "ICP 2016", "Loon 2016", "Uitstel 2015",
    /* 138 */ "Aanw.ps 2015", "VA 2016", "IB 2016", "Toeslagen 2017", "VpB 2016", "OBSUP 2017",
    /* 144 */ "OB 2017", "ICP 2017", "Loon 2017", "Uitstel 2016", "Aanw.ps 2016", "VA 2017",
    /* 150 */ "OBSUP -2014", "Onbekend", "Onbekend", "Onbekend", "Erven 2017", "Schenken 2017",
    /* 156 */ "Erven 2018", "Schenken 2018", "Erven 2019", "Schenken 2019", "IB 2017", "Toeslagen 2018",
    /* 162 */ "VpB 2017", "OBSUP 2018", "OB 2018", "ICP 2018", "Loon 2018", "Uitstel 2017",
    /* 168 */ "Aanw.ps 2017", "VA 2018", "IB 2018", "Toeslagen 2019", "VpB 2018", "OBSUP 2019",
    /* 174 */ "OB 2019", "ICP 2019", "Loon 2019", "Uitstel 2018", "Aanw.ps 2018", "VA 2019",
    /* 180 */ "IB 2019", "Toeslagen 2020", "VpB 2019", "OBSUP 2020", "OB 2020", "ICP 2020",
    /* 186 */ "Loon 2020", "Uitstel 2019", "Aanw.ps 2019", "VA 2020", "Erven 2020", "Schenken 2020",
    /* 192 */ "IB 2020", "Toeslagen 2021", "VpB 2020", "OBSUP 2021", "OB 2021", "ICP 2021",
    /* 198 */ "Loon 2021", "Uitstel 2020", "Aanw.ps 2020", "VA 2021", "Erven 2021", "Schenken 2021",
    /* 204 */ "IB 2021", "Toeslagen 2022", "VpB 2021", "OBSUP 2022", "OB 2022", "ICP 2022",
    /* 210 */ "Loon 2022", "Uitstel 2021", "Aanw.ps 2021", "VA 2022", "Erven 2022", "Schenken 2022",
};

// The edition years that differ from id div 10 + 2003, as ranges of ids.
struct TJaarBereik {
  // Both ends belong to the range; jaar 0 means a kind without an edition.
  int32_t van, tot, jaar;
};
// The ranges do not overlap, so the first hit is the only one and their order is free. Ids in none
// of them, such as 43 or 88, get their year from the formula.
constexpr TJaarBereik kJaren[] = {
    {0, 2, 2002},     {4, 6, 2003},     {8, 9, 0},        {13, 13, 0},      {17, 19, 0},      {23, 23, 0},
    {33, 33, 0},      {37, 37, 0},      {53, 53, 0},      {59, 59, 0},      {63, 63, 0},      {103, 103, 0},
    {10, 12, 2004},   {14, 16, 2004},   {20, 22, 2005},   {24, 26, 2005},   {30, 32, 2006},   {34, 36, 2006},
    {40, 42, 2007},   {44, 46, 2007},   {50, 52, 2008},   {54, 58, 2008},   {60, 62, 2009},   {64, 69, 2009},
    {70, 79, 2010},   {80, 87, 2011},   {89, 89, 2011},   {90, 92, 2012},   {94, 99, 2012},   {100, 102, 2013},
    {104, 109, 2013}, {110, 112, 2014}, {114, 119, 2014}, {150, 150, 2014}, {120, 129, 2015}, {130, 139, 2016},
    {152, 153, 2016}, {140, 149, 2017}, {154, 155, 2017}, {156, 157, 2018}, {160, 169, 2018}, {158, 159, 2019},
    {170, 179, 2019}, {180, 191, 2020}, {192, 203, 2021}, {204, 215, 2022},
};

// The classes, each a fixed set of ids.
constexpr int32_t kIB[] = {0,  1,  4,  5,  10, 11, 20,  21,  30,  31,  40,  41,  50,  51,  60,
                           61, 70, 71, 80, 90, 100, 110, 120, 130, 140, 160, 170, 180, 192, 204};
// One id per edition, where the older income-tax editions in the list above have two.
constexpr int32_t kVpB[] = {2, 6, 12, 22, 32, 42, 52, 62, 72, 82, 92, 102, 112, 122, 132, 142, 162, 172, 182, 194, 206};
// These ids are absent from kOB, so a caller that wants both kinds has to test both classes.
constexpr int32_t kOBSup[] = {123, 133, 143, 150, 163, 173, 183, 195, 207};
constexpr int32_t kOB[] = {14, 24, 34, 44, 54, 64, 74, 84, 94, 104, 114, 124, 134, 144, 164, 174, 184, 196, 208};
// Ids 15 to 65 are named ICL and later ones ICP; they form one class here.
constexpr int32_t kICP[] = {15, 25, 35, 45, 55, 65, 75, 85, 95, 105, 115, 125, 135, 145, 165, 175, 185, 197, 209};
constexpr int32_t kLoon[] = {16, 26, 36, 46, 56, 66, 76, 86, 96, 106, 116, 126, 136, 146, 166, 176, 186, 198, 210};
// The step of ten breaks after 189: the next ids are 201 and 213. A class therefore cannot be
// derived from the last digit of an id and has to be listed.
constexpr int32_t kVa[] = {69, 79, 89, 99, 109, 119, 129, 139, 149, 169, 179, 189, 201, 213};
// The "nw" kinds of the VA; kVa does not contain them, so IsVaProgramID gives false for 73 and 83.
constexpr int32_t kVaNieuw[] = {73, 83};
// Id 78 belongs here although its name reads "SO VpB 09/10"; it is not in kVpB.
constexpr int32_t kSchatting[] = {58, 68, 78};

// Taking the list as an array reference lets lists of different lengths share one search, with the
// length known to the compiler. The search is linear, so a list need not be sorted, and an id
// outside it, also a negative one, gives false.
template <std::size_t N>
bool In(const int32_t (&klasse)[N], int32_t id) {
  return std::find(std::begin(klasse), std::end(klasse), id) != std::end(klasse);
}

}  // namespace

std::string ProgramIDNaam(int32_t id) {
  // The range test comes before the cast below, which would turn -1 into a huge index.
  if (id < 0 || id >= ProgramIDAantal) return "Onbekend";
  return kNamen[static_cast<std::size_t>(id)];
}

int32_t ProgramIDJaar(int32_t id) {
  // A range overrules the formula: id 205 gives 2022, where the formula would give 2023.
  for (const TJaarBereik& b : kJaren)
    if (id >= b.van && id <= b.tot) return b.jaar;
  // Integer division drops the last digit: 43 gives 4 + 2003 = 2007. There is no range check, so
  // an id past the name table gets a year too: 216 gives 2024.
  return id / 10 + 2003;
}

// Open at the top: an id beyond the name table also gives true.
bool ProgramIDMetBerichtID(int32_t id) { return id == 8 || id == 9 || id >= 17; }
// Editions up to id 71 have two ids each, such as 70 and 71; from 80 on there is one per edition.
bool IsIBProgramID(int32_t id) { return In(kIB, id); }
bool IsVpBProgramID(int32_t id) { return In(kVpB, id); }
bool IsAangifteProgramID(int32_t id) { return IsIBProgramID(id) || IsVpBProgramID(id); }
bool IsOBSupProgramID(int32_t id) { return In(kOBSup, id); }
bool IsOBProgramID(int32_t id) { return In(kOB, id); }
bool IsICPProgramID(int32_t id) { return In(kICP, id); }
bool IsLoonProgramID(int32_t id) { return In(kLoon, id); }
bool IsVaProgramID(int32_t id) { return In(kVa, id); }
bool IsVaNieuwProgramID(int32_t id) { return In(kVaNieuw, id); }
bool IsSchattingProgramID(int32_t id) { return In(kSchatting, id); }
