/*
 * Turns report lines into RTF and keeps the resulting documents. SchrijfRegel is the one outlet:
 * depending on naarBestand_ it adds to the current document's lines or writes to the caller's
 * stream. For a report line the shared walk calls TRtfRegel, which empties the field table, fills
 * it with fields and codes and has SchrijfVeldenRegel write it as one paragraph. OpenDocument must
 * come before the lines and SluitDocument after them to close the RTF group. Documents held in
 * memory can then be saved and opened together in a word processor.
 */
#include "printing/WinRtf.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <ostream>

#include "framework/core/Bestanden.h"
#include "framework/core/BestandsKenmerken.h"
#include "framework/core/Foutmelding.h"
#include "framework/core/Mappen.h"
#include "framework/core/OpslagMappen.h"
#include "framework/core/PadTeksten.h"
#include "framework/core/Programmas.h"
#include "framework/core/StrTypes.h"
#include "framework/core/Terugkoppeling.h"
#include "platform/core/Classes.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Files.h"
#include "platform/core/Printers.h"
#include "platform/core/RtfLezer.h"
#include "printing/PrinterUitvoer.h"
#include "printing/RegelCodes.h"
#include "printing/UitvoerKanaal.h"
#include "printing/VeldenRegel.h"

TWinRtf WinRtf;

const char* const RtfPaginaVeld = platform::RtfPaginaNummerVeld;

namespace {

// SchrijfVeldenRegel recognises this text and the next by comparing the whole string and writes a
// struck-through tab in their place, so a field must hold them unchanged.
const std::string EnkeleRand = "{\\pard\\brdrb\\brdrs\\brdrw15\\brsp20\\par}";
const std::string DikkeRand = "{\\pard\\brdrb\\brdrth\\brdrw30\\brsp20\\par}";
const std::string RegelEinde = "\r\n";

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The text with backslash, braces and the bytes from 128 on escaped; `extra`
// gets the characters the escapes add.
std::string RtfTekst(const std::string& tekst, int& extra) {
  static const char* hex = "0123456789abcdef";
  std::string uit;
  uit.reserve(tekst.size());
  for (char c : tekst) {
    // A plain char may be negative from 128 on; as unsigned it passes the test below and gives
    // valid indexes into hex. Byte 0x80 becomes \'80, four characters for one, so extra grows by
    // 3.
    const auto b = static_cast<unsigned char>(c);
    if (c == '\\' || c == '{' || c == '}') {
      uit += '\\';
      uit += c;
      extra += 1;
    } else if (b >= 128) {
      uit += "\\'";
      uit += hex[b >> 4];
      uit += hex[b & 15];
      extra += 3;
    } else {
      uit += c;
    }
  }
  return uit;
}

bool HeeftReeks(const std::string& tekst, char teken, size_t lengte) {
  return tekst.find(std::string(lengte, teken)) != std::string::npos;
}

bool IsBlanco(const std::string& tekst) { return tekst.find_first_not_of(' ') == std::string::npos; }

std::string Stijlen(bool vet, bool cursief, bool onderstreept) {
  std::string s;
  if (vet) s += "\\b";
  if (cursief) s += "\\i";
  if (onderstreept) s += "\\ul";
  // The space ends the last control word, also when no style is on and the word is the size that
  // callers put in front.
  return s + " ";
}

// Widened before multiplying, so a large column cannot overflow int.
std::string Twips(int kolom) { return IntNaarStr(static_cast<int64_t>(kolom) * RtfTekenWijdte); }

bool IsLiggend() {
  try {
    platform::TPrinter& pr = platform::Printer();
    return pr.KanOrientatie() && pr.Orientatie() == platform::poLandscape;
  } catch (const std::exception&) {
    // A printer that cannot be asked counts as portrait, so a document can still be made without
    // one.
    return false;
  }
}

// An error number of 0 would describe no error, so EIO takes its place.
std::string FoutTekst(int nr) { return platform::SysteemFoutTekst(nr != 0 ? nr : EIO); }

// The document's name as a file name: characters a file name cannot hold become "_".
std::string NaamAlsBestand(const std::string& naam) {
  // "Lijst 1/2" becomes "Lijst 1_2". Leading dots go because they would hide the file on some
  // systems, and a name with nothing left becomes "Document".
  std::string b = TrimSpaties(naam);
  for (char& c : b)
    if (c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' || c == '|')
      c = '_';
  while (!b.empty() && b.front() == '.') b.erase(0, 1);
  return b.empty() ? std::string("Document") : b;
}

}  // namespace

// ---- documents --------------------------------------------------------------

void WisselMarkeringCodes(platform::TStringList& regels, const std::string& van, const std::string& naar) {
  for (int r = 0; r < regels.Count(); ++r) {
    const std::string& regel = regels[r];
    if (regel.find('\\') == std::string::npos) continue;
    std::string uit;
    uit.reserve(regel.size());
    size_t i = 0;
    while (i < regel.size()) {
      if (regel[i] != '\\') {
        uit += regel[i++];
        continue;
      }
      // Without this step the second backslash of an escaped pair would start a control word, and
      // ordinary text such as \\cb would be changed.
      if (i + 1 < regel.size() && !IsLetter(regel[i + 1])) {
        // A control symbol (\\, \{, \}, \' ...): passed over whole.
        uit.append(regel, i, 2);
        i += 2;
        continue;
      }
      // The word ends at the first non-letter, so a number behind it stays: \highlight2 becomes
      // \cb2. Comparing whole words leaves longer ones such as \cbpat alone.
      size_t eind = i + 1;
      while (eind < regel.size() && IsLetter(regel[eind])) ++eind;
      const std::string woord = regel.substr(i + 1, eind - i - 1);
      uit += '\\';
      uit += woord == van ? naar : woord;
      i = eind;
    }
    regels[r] = uit;
  }
}

void TRTFDocInfo::ZetAlleenLezen(bool aan) {
  alleenLezen_ = aan;
  // Turning read-only off again leaves NietBewaard as it is.
  if (aan) NietBewaard = true;
  if (Editor) Editor->ZetAlleenLezen(aan);
}

bool TRTFDocInfo::LaadBestand(const std::string& bestand) {
  // Emptied before reading, so a failed load leaves a document without lines or file name, not the
  // earlier text.
  Regels.Clear();
  BestandsNaam = bestand;
  std::string inhoud;
  int nr = 0;
  if (!platform::BestaatBestand(bestand) || !platform::LeesBestand(bestand, inhoud, nr)) {
    ToonMelding("Bestand \"" + bestand + "\" niet gevonden of niet in orde", platform::mtError, platform::mbOKOnly, 0);
    BestandsNaam.clear();
    NietBewaard = true;
    return false;
  }
  Regels.SetText(inhoud);
  // The file holds highlight codes and the lines in memory cb codes; BewaarBestand makes the
  // opposite change before writing.
  WisselMarkeringCodes(Regels, "highlight", "cb");
  NietBewaard = false;
  // An editor made for the earlier text is dropped once the new text is in.
  Editor.reset();
  return true;
}

bool TRTFDocInfo::BewaarBestand() {
  WisselMarkeringCodes(Regels, "cb", "highlight");
  const std::string inhoud = Regels.Text();
  int nr = 0;
  // Replaced through a file beside it: a link planted under the name in the
  // client folder is replaced, not written through.
  if (!platform::VervangBestand(BestandsNaam, inhoud, nr)) {
    // After a failed save the lines go back to the cb form and the document counts as unsaved.
    WisselMarkeringCodes(Regels, "highlight", "cb");
    NietBewaard = true;
    ToonMelding("Kan bestand \"" + BestandsNaam + "\" niet opslaan:\r\n" + FoutTekst(nr), platform::mtError,
                platform::mbOKOnly, 0);
    return false;
  }
  NietBewaard = false;
  return true;
}

// ---- the writer -------------------------------------------------------------

TWinRtf::TWinRtf() = default;
TWinRtf::~TWinRtf() = default;

TRTFDocInfo* TWinRtf::NieuwDocument(const std::string& naam) {
  // The list owns the document. The pointer returned stays valid while others are added, until
  // this document is removed from the list.
  documenten_.push_back(std::make_unique<TRTFDocInfo>());
  documenten_.back()->Naam = naam;
  return documenten_.back().get();
}

TRTFDocInfo* TWinRtf::HuidigDocument() {
  // The last document is the current one; an unnamed one is made when there is none, so callers
  // get no null pointer.
  if (documenten_.empty()) return NieuwDocument("");
  return documenten_.back().get();
}

TRTFDocInfo& TWinRtf::Document(int index) {
  if (index < 0 || index >= AantalDocumenten()) platform::RaiseListIndexError(index);
  return *documenten_[static_cast<size_t>(index)];
}

void TWinRtf::VerwijderDocument(TRTFDocInfo* document) {
  // The pointer is just compared, so one that is not in the list changes nothing.
  for (auto it = documenten_.begin(); it != documenten_.end(); ++it)
    if (it->get() == document) {
      documenten_.erase(it);
      return;
    }
}

void TWinRtf::VerwijderDocumenten() { documenten_.clear(); }

bool TWinRtf::VerwijderLegeDocumenten() {
  std::erase_if(documenten_, [](const auto& d) { return d->Naam.empty() && d->Regels.Empty(); });
  // True tells the caller that documents are left.
  return !documenten_.empty();
}

void TWinRtf::KopieerDocument(platform::TStringList& lijst) {
  // When writing to a file no lines are kept here, so the caller's list stays as it was.
  if (naarBestand_) return;
  const platform::TStringList& regels = HuidigDocument()->Regels;
  lijst.Clear();
  lijst.AddStrings(regels);
}

// RTF gives font sizes in half points: 10 points become \fs20.
std::string TWinRtf::Grootte(int punten) const { return "\\fs" + IntNaarStr(static_cast<int64_t>(punten) * 2); }

bool TWinRtf::OpenDocument(std::ostream* bestand) {
  documentOpen_ = false;
  if (naarBestand_) {
    bestand_ = bestand;
  } else {
    bestand_ = nullptr;
    // Opening again starts the current document afresh; its earlier lines are lost.
    HuidigDocument()->Regels.Clear();
  }
  huidigeRegel_.clear();
  aantalVelden_ = 0;
  paragraaf_ = true;
  int extra = 0;
  SchrijfRegel("{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\ " + RtfTekst(instellingen_.HetFont, extra) +
               ";}{\\f1\\fswiss MS Sans Serif;}");
  SchrijfRegel("{\\f2\\fmodern\\fcharset0 Courier New;}{\\f3\\froman\\fcharset0\\fprq2 Times New Roman;}}");
  // Entry 1 is black and 2 to 4 are greys from light to darker. SchrijfVeldenRegel picks its
  // shading by number, so the order matters.
  SchrijfRegel(
      "{\\colortbl;\\red0\\green0\\blue0;\\red240\\green240\\blue240;\\red224\\green224\\blue224;"
      "\\red192\\green192\\blue192;}");
  SchrijfPaginaInstelling();
  documentOpen_ = true;
  return true;
}

void TWinRtf::SluitBestand() {
  // This lets go of the caller's stream without closing it or writing the final brace;
  // SluitDocument has to come first.
  bestand_ = nullptr;
  documentOpen_ = false;
}

void TWinRtf::SchrijfRegel(const std::string& tekst) {
  if (!naarBestand_) {
    HuidigDocument()->Regels.Add(tekst);
    return;
  }
  if (!bestand_) throw platform::Exception("Geen editor bestand geopend");
  errno = 0;
  *bestand_ << tekst << RegelEinde;
  // Flushed for each line, so that a write error is raised at the line that met it.
  bestand_->flush();
  if (!*bestand_) throw platform::Exception("Kon niet schrijven naar " + UitvoerBestand + ": " + FoutTekst(errno));
}

void TWinRtf::SchrijfPaginaInstelling() {
  const int l = instellingen_.LinkerM * RtfTekenWijdte + RtfMargeLinks;
  const int b = RtfMargeBoven;
  // The top margin makes room for the header lines, which are printed inside it.
  const int t = (KopRegels + BovenMarge) * RtfRegelHoogte + b;
  // The sizes are A4 in twips, 1440 to the inch; landscape swaps width and height.
  std::string regel = IsLiggend() ? "\\paperw16834\\paperh11909\\landscape" : "\\paperw11909\\paperh16834";
  // The right margin follows the left one up to 1800 twips, which is 1.25 inch.
  regel += "\\margl" + IntNaarStr(l) + "\\margr" + IntNaarStr(std::min(l, 1800)) + "\\margt" + IntNaarStr(t) +
           "\\margb" + IntNaarStr(b) + "\\deflang1033\\pard\\plain\\f0" + Grootte(instellingen_.StandaardGr);
  SchrijfRegel(regel);
}

void TWinRtf::KleinerLettertype() {
  instellingen_.StandaardGr -= 2;
  // An open document gets its page settings again with the new size; otherwise OpenDocument will
  // write them.
  if (documentOpen_) SchrijfPaginaInstelling();
}

void TWinRtf::GroterLettertype() {
  instellingen_.StandaardGr += 2;
  if (documentOpen_) SchrijfPaginaInstelling();
}

std::string TWinRtf::StreepjesTekst(int aantal) const {
  std::string s = "{\\f3" + Grootte(instellingen_.StandaardGr) + " ";
  // One \endash stands for each character; the closing brace ends the last control word.
  for (int i = 0; i < aantal; ++i) s += "\\endash";
  return s + "}";
}

const TTabInfo& TWinRtf::Veld(int index) const {
  // Checked against the fields of this line, not the table size, because the slots behind them may
  // still hold fields of an earlier line.
  if (index < 0 || index >= aantalVelden_) platform::RaiseListIndexError(index);
  return velden_[static_cast<size_t>(index)];
}

void TWinRtf::BeginRegel(const std::string& regel) {
  aantalVelden_ = 0;
  huidigeRegel_ = regel;
  // Page number marks are replaced in header lines alone, and once per line; elsewhere ### stays
  // text.
  paginaVeldOpen_ = kopRegel_;
}

TTabInfo& TWinRtf::NieuwVeld() {
  if (aantalVelden_ >= MaxVelden)
    throw platform::ERangeError("Bereikcontrolefout: meer dan " + IntNaarStr(MaxVelden) + " velden in een regel");
  TTabInfo& v = velden_[static_cast<size_t>(aantalVelden_)];
  // Slots are reused from line to line, so the old contents are wiped. The slot does not count
  // until the caller raises aantalVelden_.
  v = TTabInfo{};
  return v;
}

void TWinRtf::VoegVeldToe(const std::string& tekst, bool gearceerd, int uitlijning, int eind, int begin) {
  TTabInfo& v = NieuwVeld();
  const TAfdrukInstellingen& a = instellingen_;
  // Grid columns start at 1 and include the left margin; here they count from 0 behind it. With
  // LinkerM 5, columns 6 to 15 become 0 to 9.
  v.Begin = begin - a.LinkerM - 1;
  v.Eind = eind - a.LinkerM - 1;
  // RasterZ 0 switches shading off for all fields.
  v.Gearceerd = gearceerd && a.RasterZ != 0;

  std::string t = TrimSpaties(tekst);
  if (t.empty()) {
    // A shaded blank field of more than 8 characters keeps its spaces, as there must be something
    // to shade; other blank fields are skipped when writing.
    if (v.Gearceerd && tekst.size() > 8) t = tekst;
    else v.Leeg = true;
  }
  // The visible characters before an RTF group in the text, and what the
  // escapes add to it; a text replaced by RTF counts as it stands.
  int voorGroep = static_cast<int>(t.size());
  int extra = 0;
  std::string rtf = RtfTekst(t, extra);
  auto vervang = [&](const std::string& nieuw) {
    rtf = nieuw;
    extra = 0;
    voorGroep = 0;
  };
  const size_t pagina = paginaVeldOpen_ ? t.find("###") : std::string::npos;
  if (pagina != std::string::npos) {
    paginaVeldOpen_ = false;
    extra = 0;
    // For "Blad ###" the 5 characters before the mark count as visible, and the page field follows
    // them. The text around it is escaped apart, so the RTF of the field itself stays intact.
    rtf = RtfTekst(t.substr(0, pagina), extra) + RtfPaginaVeld + RtfTekst(t.substr(pagina + 3), extra);
    voorGroep = static_cast<int>(pagina);
    uitlijning = 1;
  }
  // So long a run of dashes is taken as a rule across the page, whatever its alignment. The rule
  // brings its own \par, hence paragraaf_ goes off for this line.
  if (HeeftReeks(t, '-', 43)) {
    vervang(EnkeleRand);
    paragraaf_ = false;
  } else if (uitlijning == 3) {
    if (t.find("---") != std::string::npos) {
      vervang(StreepjesTekst(static_cast<int>(t.size())));
    } else if (t.find("~~") != std::string::npos) {
      std::string streepjes;
      for (size_t i = 0; i < t.size(); ++i) streepjes += "\\endash";
      // LijnOnderGetal chooses what tildes under an amount become: 0 nothing, 1 an underlined
      // group that is later drawn as a double line, 2 plain dashes. With another value the tildes
      // stay.
      if (a.LijnOnderGetal == 0) vervang("");
      else if (a.LijnOnderGetal == 1) vervang("{\\ul\\f3" + Grootte(a.StandaardGr) + " " + streepjes + "  \\f3\\ulnone}");
      else if (a.LijnOnderGetal == 2) vervang(StreepjesTekst(static_cast<int>(t.size())));
    } else if (HeeftReeks(t, '=', 25)) {
      vervang(DikkeRand);
      paragraaf_ = false;
    }
  }
  if (rtf.empty()) v.Leeg = true;
  v.Tekst = rtf;
  v.Extra = extra;

  // From here 3 no longer means fill but text written without a tab, which suits a left field at
  // the margin. Fill fields go on as right-aligned.
  if (uitlijning == 3) uitlijning = 1;
  else if (uitlijning == 0 && v.Begin == 0) uitlijning = 3;
  v.Uitlijning = static_cast<uint8_t>(uitlijning);
  // A text longer than its field pushes the end out: 8 characters from 10 in a field ending at 12
  // move the end to 18, and a right tab stop with it.
  if (v.Eind < v.Begin + voorGroep) v.Eind = v.Begin + voorGroep;
  switch (uitlijning) {
    case 0: v.TabPositie = v.Begin; break;
    case 1: v.TabPositie = v.Eind; break;
    case 2: v.TabPositie = (v.Begin + v.Eind) / 2; break;
    case 3: v.TabPositie = v.Begin; break;
    default: SysteemPiep(); break;
  }
  // Counted last, when the slot is complete.
  ++aantalVelden_;
}

void TWinRtf::VoegCodeToe(char code) {
  TTabInfo& v = NieuwVeld();
  const TAfdrukInstellingen& a = instellingen_;
  // Codes share the table with the fields, which keeps their order in the line.
  v.Code = true;
  using namespace RegelCode;
  switch (code) {
    // The 4 is in half points, so this heading is 2 points larger than SubKopGr: 12 gives \fs28.
    case VetSubKop: v.Deel = "\\fs" + IntNaarStr(static_cast<int64_t>(a.SubKopGr) * 2 + 4) + "\\b "; break;
    case Kop2: v.Deel = Grootte(a.Kop2Gr) + Stijlen(a.Kop2Vet, a.Kop2Cursief, a.Kop2Onderstreept); break;
    case Kop1: v.Deel = Grootte(a.Kop1Gr) + Stijlen(a.Kop1Vet, a.Kop1Cursief, a.Kop1Onderstreept); break;
    case SubKop: v.Deel = Grootte(a.SubKopGr) + Stijlen(a.SubKopVet, a.SubKopCursief, a.SubKopOnderstreept); break;
    case PaginaKop:
      v.Deel = Grootte(a.PaginaKopGr) + Stijlen(a.PaginaKopVet, a.PaginaKopCursief, a.PaginaKopOnderstreept);
      break;
    case Standaard: v.Deel = Grootte(a.StandaardGr) + " "; break;
    case CursiefAan: v.Deel = "\\i "; break;
    case CursiefUit: v.Deel = "\\i0 "; break;
    case VetAan: v.Deel = "\\b "; break;
    case VetUit: v.Deel = "\\b0 "; break;
    default:
      // An unknown code leaves Deel empty, so it adds nothing to the line.
      v.Leeg = true;
      SysteemPiep();
      break;
  }
  ++aantalVelden_;
}

void TWinRtf::SchrijfVeldenRegel() {
  // Gives 2 to 4 for a RasterZ of 1 to 3, the grey entries of the colour table; larger values stay
  // at 4.
  const int n = std::min(std::abs(instellingen_.RasterZ), 3) + 1;
  const std::string arceerOpen = "{\\highlight" + IntNaarStr(n) + "\\cb" + IntNaarStr(n) + " ";
  const std::string arceerSluit = "\\cb0}";
  // Codes wait here for the next field that is written, so that they stand behind its tab. Codes
  // after the last field are left out; the group around the line ends there anyway.
  std::string wachtend;
  // The column where the previous text ended.
  int d = 0;
  std::string tabStops, delen;
  for (int i = 0; i < aantalVelden_; ++i) {
    TTabInfo& v = velden_[static_cast<size_t>(i)];
    if (v.Code) {
      wachtend += v.Deel;
      continue;
    }
    if (v.Leeg) continue;
    const std::string& tekst = v.Tekst;
    // Escapes make the RTF longer than what is seen; without Extra the column reckoning below
    // would drift.
    const int lengte = static_cast<int>(tekst.size()) - v.Extra;
    if (tekst == EnkeleRand || tekst == DikkeRand) {
      v.TabStops = "\\tqr\\tx" + Twips(v.TabPositie);
      v.Deel = tekst == EnkeleRand ? "\\strike \\tab \\strike0 \\par" : "\\striked1 \\tab \\striked0 \\par";
    } else {
      int uitlijning = v.Uitlijning;
      // A field that starts just where the last text ended needs no tab and is written straight
      // on.
      if (uitlijning == 0 && v.TabPositie == d) uitlijning = 3;
      switch (uitlijning) {
        case 0:
          v.TabStops = "\\tx" + Twips(v.TabPositie);
          if (v.Gearceerd) {
            const int ruimte = v.Eind - v.TabPositie;
            int rechts = -1;
            // A trailing tab carries the shading on to the field's end. From 5 to 14 the room is
            // 9: a text of 4 gets a right stop at 14, a text of 9 that is not blank gets none.
            if (lengte < ruimte) rechts = v.Eind;
            else if (lengte == ruimte && IsBlanco(tekst)) rechts = v.Eind - 1;
            if (rechts >= 0) {
              v.TabStops += "\\tqr\\tx" + Twips(rechts);
              v.Deel = "\\tab " + wachtend + arceerOpen + tekst + "\\tab" + arceerSluit;
            } else {
              v.Deel = "\\tab " + wachtend + arceerOpen + tekst + arceerSluit;
            }
          } else {
            v.Deel = "\\tab " + wachtend + tekst;
          }
          break;
        case 1:
          // So close to the margin there is no room for a right-aligned tab, so the text starts
          // the line.
          if (v.TabPositie == 0 || v.TabPositie == 1) {
            v.TabStops.clear();
            v.Deel = wachtend + tekst;
          } else if (tekst.find("\\endash") != std::string::npos) {
            // The line is drawn by tabs, not by the dashes: the first goes to Begin and the
            // second, struck through, runs to the end of the field.
            v.TabStops = "\\tx" + Twips(v.Begin) + "\\tqr\\tx" + Twips(v.TabPositie);
            // The underlined group made for LijnOnderGetal 1 is known by its first characters and
            // gets the double line.
            v.Deel = tekst.rfind("{\\ul", 0) == 0 ? "\\tab \\striked1 \\tab \\striked0" : "\\tab \\strike \\tab \\strike0";
          } else if (v.Gearceerd) {
            // When there is a gap before the field, a tab outside the shading crosses it first;
            // otherwise the shading starts at once and its tab lies inside it.
            if (d < v.Begin) {
              v.TabStops = "\\tx" + Twips(v.Begin) + "\\tqr\\tx" + Twips(v.TabPositie);
              v.Deel = "\\tab " + wachtend + arceerOpen + "\\tab " + tekst + arceerSluit;
            } else {
              v.TabStops = "\\tqr\\tx" + Twips(v.TabPositie);
              v.Deel = arceerOpen + "\\tab " + wachtend + tekst + arceerSluit;
            }
          } else {
            v.TabStops = "\\tqr\\tx" + Twips(v.TabPositie);
            v.Deel = "\\tab " + wachtend + tekst;
          }
          break;
        case 2:
          v.TabStops = "\\tqc\\tx" + Twips(v.TabPositie);
          v.Deel = "\\tab " + wachtend + tekst;
          break;
        default:
          v.TabStops.clear();
          if (v.Gearceerd) {
            // Texts of 1 or 2 characters, and those that fill the field, are shaded without the
            // trailing tab.
            if (lengte >= 3 && lengte < v.Eind - v.TabPositie) {
              v.TabStops = "\\tqr\\tx" + Twips(v.Eind);
              v.Deel = wachtend + arceerOpen + tekst + "\\tab" + arceerSluit;
            } else {
              v.Deel = wachtend + arceerOpen + tekst + arceerSluit;
            }
          } else {
            v.Deel = wachtend + tekst;
          }
          break;
      }
      wachtend.clear();
      // A text of 10 characters from 0 ends at 10, so a left field with its tab at 10 follows
      // without one.
      d = v.Begin + lengte;
    }
    // Stops and text are gathered apart, because all stops must be set before the first tab of the
    // paragraph is read.
    tabStops += v.TabStops;
    delen += v.Deel;
  }
  // A line without fields still gives an empty paragraph, which is how blank lines come about.
  if (paragraaf_) {
    SchrijfRegel("{" + Grootte(instellingen_.StandaardGr) + " " + tabStops + (tabStops.empty() ? "" : " ") + delen +
                 "\\par}");
  } else {
    SchrijfRegel("{" + tabStops + delen + "}");
    // The rule had its own \par; the next line is an ordinary paragraph again.
    paragraaf_ = true;
  }
}

void TWinRtf::SchrijfTussenRegel() {
  const int g = instellingen_.StandaardGr;
  // The number is in half points, so the spacer is a third of the standard size: 12 points give
  // \fs8, or 4 points, and then \fs24 again.
  SchrijfRegel("\\fs" + IntNaarStr(static_cast<int64_t>(g) * 2 / 3) + "  \\par" + Grootte(g));
}

namespace {

// The fields and codes of a line into the writer's field table, written as
// one paragraph at the line's end.
class TRtfRegel : public TRegelUitvoer {
 public:
  explicit TRtfRegel(TWinRtf& rtf) : rtf_(rtf) {}
  void BeginRegel(const std::string& regel) override { rtf_.BeginRegel(regel); }
  void TussenRegel() override { rtf_.SchrijfTussenRegel(); }
  void Veld(const std::string& tekst, int begin, int eind, int uitlijning, bool gearceerd) override {
    // VoegVeldToe takes the end column before the begin column, the reverse of this method.
    rtf_.VoegVeldToe(tekst, gearceerd, uitlijning, eind, begin);
  }
  void Code(char code) override { rtf_.VoegCodeToe(code); }
  void EindeRegel() override { rtf_.SchrijfVeldenRegel(); }

 private:
  TWinRtf& rtf_;
};

}  // namespace

void TWinRtf::SchrijfRapportRegel(const std::string& regel) {
  TRtfRegel rtf(*this);
  PrintVeldenRegel(regel, rtf);
}

void TWinRtf::NieuwePagina() { SchrijfRegel("\\page"); }

void TWinRtf::SchrijfPaginaKop(const std::string* regels, int aantal, int bovenMarge) {
  if (!naarBestand_) HuidigDocument()->KopOpPagina1 = true;
  const TAfdrukInstellingen& a = instellingen_;
  SchrijfRegel("{\\header\\f0" + Grootte(a.PaginaKopGr) +
               Stijlen(a.PaginaKopVet, a.PaginaKopCursief, a.PaginaKopOnderstreept));
  struct TKopRegels {
    bool& vlag;
    // Set for the header lines and reset by the destructor, so that a write that raises does not
    // leave later lines treated as header.
    explicit TKopRegels(bool& v) : vlag(v) { vlag = true; }
    ~TKopRegels() { vlag = false; }
  } kop(kopRegel_);
  // The header starts with at least one empty line, also with a bovenMarge of 0.
  for (int i = 0; i < std::max(bovenMarge, 1); ++i) SchrijfRapportRegel("");
  for (int i = 0; i < aantal; ++i) SchrijfRapportRegel(regels[i]);
  // Closes the header group opened above; the lines between belong to it.
  SchrijfRegel("}");
}

void TWinRtf::SluitDocument() {
  // This brace closes the group opened with {\rtf1 in OpenDocument.
  SchrijfRegel("}");
  documentOpen_ = false;
}

// ---- the word processor -----------------------------------------------------

std::string TWinRtf::DocumentMap() const { return documentMap_.empty() ? GeefTempMap() : documentMap_; }

// Settles the file name, saves the document and waits for the file. Modus 0 asks before replacing
// a file and modus 2 writes a read-only copy in DocumentMap; other values replace without asking.
// False means that this document was not made ready.
bool TWinRtf::BewaarVoorTekstverwerker(int modus, TRTFDocInfo& document) {
  // An existing ".rtf" extension stays as it is written.
  std::string naam = document.BestandsNaam;
  // A document without a file name is named after itself, not ".RTF" (a hidden file).
  if (TrimSpaties(ZonderExtensie(BestandsNaam(naam))).empty()) {
    const std::string map = MapVanPad(naam);
    // A folder in the name is kept; without one the file goes to DocumentMap.
    naam = MetBackslash(map.empty() ? DocumentMap() : map) + NaamAlsBestand(document.Naam);
  }
  if (!platform::SameText(BestandsExtensie(naam), "rtf")) naam = ZonderExtensie(naam) + ".RTF";
  std::string melding;
  if (modus == 0) {
    if (platform::BestaatBestand(naam) &&
        ToonMelding("Editorbestand " + naam + " bestaat al. \r\nOverschrijven?", platform::mtWarning,
                    platform::mbYesNo, 0) != platform::mrYes)
      return false;
  } else if (modus == 2) {
    const std::string map = DocumentMap();
    if (!OKdir(map, melding, false, true))
      throw platform::Exception("Fout bij aanmaken tijdelijk opslaggebied af te drukken bestanden:\r\n" + melding);
    // Just the file name is kept, so the copy does not touch a file in the document's own folder.
    naam = MetBackslash(map) + BestandsNaam(naam);
    // An earlier copy was made read-only, so it is removed before the new one is written.
    if (!VerwijderBestand(naam, melding)) {
      ToonMelding("Kan bestand " + naam + " niet aanmaken" + "\r" + "omdat dit bestand in gebruik is door een teksverwerker" +
                      "\r" + "Activeer deze tekstverwerker en sluit het bestand.",
                  platform::mtInformation, platform::mbOKOnly, 0);
      return false;
    }
  }
  document.BestandsNaam = naam;
  if (!document.BewaarBestand()) return false;
  if (!WaitForFile(naam, melding, 10)) {
    MeldFout(melding);
    return false;
  }
  // Set last, because the file has to be written first.
  if (modus == 2) PlaatsBestandsKenmerken(naam, platform::faReadOnly);
  return true;
}

bool TWinRtf::OpenInTekstverwerker(int modus) {
  std::vector<std::string> bestanden;
  for (size_t i = 0; i < documenten_.size(); ++i) {
    TRTFDocInfo& document = *documenten_[i];
    // A document that is refused or fails is left out and the others go on.
    if (BewaarVoorTekstverwerker(modus, document)) bestanden.push_back(TrimSpaties(document.BestandsNaam));
  }
  if (bestanden.empty()) return false;
  std::string programma;
  // The program that belongs to the first file opens them all in one start.
  if (!GeefBijbehorendProgramma(bestanden.front(), programma)) return false;
  platform::TProcesInfo info;
  int nr = 0;
  if (!StartProgramma(programma, bestanden, info, &nr)) {
    MeldFout("Fout bij opstarten " + programma + "\r\n" + FoutTekst(nr));
    return false;
  }
  return true;
}
