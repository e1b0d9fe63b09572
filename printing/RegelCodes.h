// The control characters of a report line: codes 1 to 31 mark fields,
// alignment, fonts, styles and shading; characters 32 to 255 are text.
#pragma once
#include <string>

namespace RegelCode {
constexpr char VetSubKop = '\x01';        // font: bold sub-heading
constexpr char Links = '\x02';            // next field left-aligned
constexpr char Midden = '\x03';           // next field centred
constexpr char Rechts = '\x04';           // next field right-aligned
constexpr char Vul = '\x05';              // next field is a fill field
constexpr char Kop2 = '\x06';             // font: Kop2
constexpr char VeldBegin = '\x0E';
constexpr char VeldEinde = '\x0F';
constexpr char ArceerAan = '\x10';
constexpr char ArceerUit = '\x11';
constexpr char Stijl18 = '\x12';          // moved by the normalisation, drawn by no output
constexpr char Stijl19 = '\x13';
constexpr char CursiefAan = '\x14';
constexpr char CursiefUit = '\x15';
constexpr char OnderstreeptAan = '\x16';
constexpr char OnderstreeptUit = '\x17';
constexpr char VetAan = '\x18';
constexpr char VetUit = '\x19';
constexpr char Standaard = '\x1C';        // font: standard (also ends the page header)
constexpr char Kop1 = '\x1D';             // font: Kop1
constexpr char SubKop = '\x1E';           // font: SubKop
constexpr char PaginaKop = '\x1F';        // font: PaginaKop (starts the page header)
constexpr char PaginaEinde = '\f';        // the line "\f" ejects a page in plain output
}  // namespace RegelCode

// A character of the text (32..255), not a code.
inline bool IsPrintbaar(char c) { return static_cast<unsigned char>(c) >= 32; }

// The number of text characters of a line: the columns it takes on the grid.
int PrintbareLengte(const std::string& regel);

// The spacer line #14#15, a third of a line high.
inline const std::string TussenRegelTekst{RegelCode::VeldBegin, RegelCode::VeldEinde};

// The start of a left field, #2#14.
inline const std::string LinksVeldBegin{RegelCode::Links, RegelCode::VeldBegin};
