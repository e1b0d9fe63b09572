// The reader of RTF text into a plain model of paragraphs and runs: the page
// set-up, the font and colour tables, the body with its lists and table rows,
// and the page header. It takes
// what the system's RTF writer writes and any other RTF: unknown groups
// marked \* and the known destinations without text are skipped, unknown
// control words are passed over, and broken input ends the text read so far.
// Windowless; the rich-text editor builds its document from the model.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The page set-up, in twips.
struct TRtfPagina {
  int Breedte = 11909, Hoogte = 16834;
  int Links = 1800, Rechts = 1800, Boven = 1440, Onder = 1440;
  int KopAfstand = 720;  // from the paper's top edge to the header
  bool Liggend = false;
  bool TitelPagina = false;  // \titlepg: the first page has its own (no) header
  bool operator==(const TRtfPagina&) const = default;
};

struct TRtfKleur {
  int Rood = 0, Groen = 0, Blauw = 0;
  bool Automatisch = false;  // the table's empty first entry
  bool operator==(const TRtfKleur&) const = default;
};

// Character formatting; colours are indexes in the colour table (0 auto).
struct TRtfTekenStijl {
  int Font = 0;
  int Grootte = 24;  // half points
  bool Vet = false, Cursief = false, Onderstreept = false, Doorgestreept = false;
  int Kleur = 0;
  int Achtergrond = 0;  // \cb or \highlight
  int Verschuiving = 0;  // 1 superscript, -1 subscript
  bool operator==(const TRtfTekenStijl&) const = default;
};

// A tab stop: position in twips from the left margin; 'l', 'r', 'c' or 'd'.
struct TRtfTab {
  int Positie = 0;
  char Soort = 'l';
  bool operator==(const TRtfTab&) const = default;
};

struct TRtfAlineaStijl {
  std::vector<TRtfTab> Tabs;
  char Uitlijning = 'l';  // 'l', 'r', 'c', 'j'
  int Links = 0, Rechts = 0, EersteRegel = 0;  // indents, twips
  int Voor = 0, Na = 0;                        // space before and after, twips
  bool RandOnder = false;                      // \brdrb
  int RandBreedte = 15;                        // \brdrw, twips
  int Arcering = 0;                            // the paragraph's background colour (\cbpat)
  char Lijst = 0;                              // 'b' bullets, 'n' numbering, 0 none
  int Niveau = 0;                              // the list level, from 0 (\ilvl)
  bool InTabel = false;                        // \intbl
  bool operator==(const TRtfAlineaStijl&) const = default;
};

// A run of text in one style (Windows-1252; '\t' a tab, '\v' a line break
// within the paragraph). A page-number field is a run of its own.
struct TRtfRun {
  std::string Tekst;
  TRtfTekenStijl Stijl;
  bool PaginaVeld = false;
  bool operator==(const TRtfRun&) const = default;
};

struct TRtfAlinea {
  TRtfAlineaStijl Stijl;
  std::vector<TRtfRun> Runs;
  bool PaginaVoor = false;  // a page break before the paragraph
  TRtfTekenStijl Einde;     // the style at the paragraph's end (an empty one's height)
  // In a table: the row (an index in TRtfDocument::Rijen) and the cell, from 0.
  int Rij = -1, Cel = 0;
  bool operator==(const TRtfAlinea&) const = default;
};

// A table row: the right edges of its cells in twips from the left margin
// (\cellx). Consecutive rows form one table.
struct TRtfRij {
  std::vector<int> CelRechts;
  bool operator==(const TRtfRij&) const = default;
};

struct TRtfDocument {
  TRtfPagina Pagina;
  int StandaardFont = 0;
  int StandaardTab = 720;
  std::map<int, std::string> Fonts;  // by number
  std::vector<TRtfKleur> Kleuren;     // by index
  std::vector<TRtfAlinea> Tekst;
  std::vector<TRtfRij> Rijen;
  std::vector<TRtfAlinea> Kop;  // the header on all pages (\header, \headerr, \headerl)
  bool HeeftKop = false;
  // The font name of a run; the default font's when the number is unknown.
  std::string FontNaam(int nummer) const;
  // The colour of an index; the automatic colour when out of range.
  TRtfKleur Kleur(int index) const;
};

// The page-number field, as the system's writers write it.
inline constexpr const char* RtfPaginaNummerVeld =
    "{\\field{\\*\\fldinst {\\cgrid0  PAGE }}{\\fldrslt {\\lang1024\\cgrid0 1}}}";

// Reads the text. False when it is no RTF (it does not start with "{\rtf")
// or its groups are not closed; the model then holds what was read.
bool LeesRtf(std::string_view rtf, TRtfDocument& document);

}  // namespace platform
