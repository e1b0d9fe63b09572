/*
 * Turns RTF text into a document of paragraphs, runs, fonts, colours and table rows in one pass.
 * Lees splits the input into braces, control words and characters. Each open group has a state on
 * a stack, copied from the group around it and dropped when it closes, so formatting ends with its
 * group. The state's destination decides where a character goes: body, header, font or colour
 * table, field instruction, or nowhere. Paragraphs are built in cur_ and kop_ and move to the
 * document when they end.
 */
#include "platform/core/RtfLezer.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>

#include "platform/core/Cp1252.h"

namespace platform {

// An unknown number falls back to the default font, and to an empty name when the table lacks that
// one as well.
std::string TRtfDocument::FontNaam(int nummer) const {
  auto it = Fonts.find(nummer);
  if (it == Fonts.end()) it = Fonts.find(StandaardFont);
  return it == Fonts.end() ? std::string() : it->second;
}

// Index 0 and indexes outside the table give the automatic colour, so callers can pass on a number
// from the text unchecked.
TRtfKleur TRtfDocument::Kleur(int index) const {
  if (index <= 0 || index >= static_cast<int>(Kleuren.size())) return TRtfKleur{0, 0, 0, true};
  return Kleuren[static_cast<size_t>(index)];
}

namespace {

enum class Doel { Tekst, Kop, Overslaan, FontTabel, KleurTabel, VeldInstructie, Lijst };

struct Staat {
  Doel doel = Doel::Tekst;
  TRtfTekenStijl teken;
  TRtfAlineaStijl alinea;
  char tabSoort = 'l';
  char randKant = 0;
  int uc = 1;
};

// A field whose group is still open. diepte is the stack size inside that group, by which Sluit
// knows that the field ends; getoond tells that its page number has already been placed.
struct Veld {
  size_t diepte = 0;
  std::string instructie;
  bool pagina = false;
  bool getoond = false;
};

// Destinations whose text is not part of the document.
const std::set<std::string>& OverslaanDoelen() {
  static const std::set<std::string> s = {
      "stylesheet", "info", "pict", "object", "footer", "footerl", "footerr", "footerf", "footnote", "headerf",
      "xmlnstbl", "listtable", "listoverridetable", "rsidtbl", "generator", "themedata", "colorschememapping",
      "datastore", "latentstyles", "pgdsctbl", "revtbl", "filetbl", "bkmkstart", "bkmkend", "shp", "shpinst",
      "shppict", "nonshppict", "mmathPr", "author", "operator", "title", "subject", "comment", "doccomm",
      "keywords", "company", "creatim", "revtim", "printim", "buptim", "xe", "tc", "txe", "private",
      "pntext", "pntxta", "pntxtb", "listtext", "userprops", "objdata", "fontemb", "fontfile", "falt", "panose",
      "oleclsid", "background", "docvar", "template", "atnid", "atnauthor", "annotation", "picprop", "blipuid",
      "wgrffmtfilter", "passwordhash", "protusertbl", "ftnsep", "ftnsepc", "ftncn", "aftnsep", "aftnsepc",
      "aftncn", "sp", "sn", "sv", "mmath", "hl", "hlfr", "hlsrc", "picw", "nesttableprops", "nonesttables"};
  return s;
}

// Limits on what the input can make this code store: groups deeper than this are counted but not
// read.
constexpr size_t MaxDiepte = 256;
constexpr int MaxCellen = 63;

class Lezer {
 public:
  Lezer(std::string_view rtf, TRtfDocument& d) : in_(rtf), doc_(d) {}

  // False when the text does not begin with {\rtf after white space, or when it ends before the
  // outermost group closes. In the second case the document still holds what was read. Text after
  // the closing brace is ignored.
  bool Lees() {
    doc_ = TRtfDocument{};
    size_t i = 0;
    while (i < in_.size() && std::isspace(static_cast<unsigned char>(in_[i]))) ++i;
    if (in_.substr(i, 5) != "{\\rtf") return false;
    pos_ = i;
    bool klaar = false;
    while (pos_ < in_.size() && !klaar) {
      const char c = in_[pos_];
      if (c == '{') {
        ++pos_;
        Open();
      } else if (c == '}') {
        ++pos_;
        klaar = Sluit();
      } else if (c == '\\') {
        ++pos_;
        Stuurwoord();
      } else {
        ++pos_;
        // Line breaks in the source only wrap it and are no text; other control characters except
        // the tab are dropped.
        if (c == '\r' || c == '\n') continue;
        if (c == '\t') Teken('\t');
        else if (static_cast<unsigned char>(c) >= 0x20) Teken(c);
      }
    }
    // What the last paragraph holds without its \par.
    Sluit(cur_, doc_.Tekst, stapel_.empty() ? Staat{} : stapel_.back());
    // A table row that was never closed by \row.
    if (!doc_.Tekst.empty() && doc_.Tekst.back().Rij >= static_cast<int>(doc_.Rijen.size()))
      doc_.Rijen.push_back(rijDef_);
    return klaar;
  }

 private:
  Staat& S() { return stapel_.back(); }

  // A new group starts as a copy of the one around it. Beyond MaxDiepte only teDiep_ is raised, so
  // that closing braces still match; text and control words there are dropped.
  void Open() {
    if (stapel_.empty()) {
      stapel_.push_back(Staat{});
      return;
    }
    if (stapel_.size() >= MaxDiepte) {
      ++teDiep_;
      return;
    }
    Staat s = S();
    stapel_.push_back(std::move(s));
    overslaanTekens_ = 0;
  }

  // True when the outermost group closed.
  bool Sluit() {
    if (teDiep_ > 0) {
      --teDiep_;
      return false;
    }
    if (stapel_.empty()) return true;
    const Staat s = S();
    // Compared before the pop, while the stack still has the size noted at \field. A page field
    // that had no result group gets its run here.
    if (!velden_.empty() && velden_.back().diepte == stapel_.size()) {
      Veld v = velden_.back();
      velden_.pop_back();
      if (v.pagina && !v.getoond) PaginaRun(s.teken, s.doel);
    }
    // Only the outermost header group ends the header paragraph; a formatting group inside it,
    // such as {\b x}, must leave the paragraph open.
    if (s.doel == Doel::Kop && (stapel_.size() < 2 || stapel_[stapel_.size() - 2].doel != Doel::Kop))
      Sluit(kop_, doc_.Kop, s);
    if (s.doel == Doel::Lijst && stapel_.size() >= 2) {
      // The list kind and level hold for the paragraph around the group.
      TRtfAlineaStijl& buiten = stapel_[stapel_.size() - 2].alinea;
      buiten.Lijst = s.alinea.Lijst;
      buiten.Niveau = s.alinea.Niveau;
    }
    if (s.doel == Doel::VeldInstructie && !velden_.empty()) {
      // The first word decides the kind of field: from " PAGE \* MERGEFORMAT", b is 1 and e is 5,
      // which gives "PAGE". The comparison ignores case.
      std::string inst = velden_.back().instructie;
      size_t b = inst.find_first_not_of(' ');
      size_t e = b == std::string::npos ? b : inst.find(' ', b);
      std::string woord = b == std::string::npos ? "" : inst.substr(b, e == std::string::npos ? e : e - b);
      std::transform(woord.begin(), woord.end(), woord.begin(), [](unsigned char c) { return std::toupper(c); });
      velden_.back().pagina = woord == "PAGE";
    }
    stapel_.pop_back();
    overslaanTekens_ = 0;
    return stapel_.empty();
  }

  // The paragraph being read when its text ends without \par: kept when it
  // holds text.
  void Sluit(TRtfAlinea& a, std::vector<TRtfAlinea>& lijst, const Staat& s) {
    if (a.Runs.empty()) return;
    a.Stijl = s.alinea;
    a.Einde = s.teken;
    // The row is stored only at \row, so the present number of rows is the index it will get.
    if (&lijst == &doc_.Tekst && s.alinea.InTabel) {
      a.Rij = static_cast<int>(doc_.Rijen.size());
      a.Cel = cel_;
    }
    lijst.push_back(std::move(a));
    a = TRtfAlinea{};
  }

  // The paragraph under construction for a destination, or null for destinations that hold no
  // document text.
  TRtfAlinea* Alinea(Doel d) {
    if (d == Doel::Tekst) return &cur_;
    if (d == Doel::Kop) return &kop_;
    return nullptr;
  }

  // Characters arrive one by one; those with an unchanged style are joined to the last run, so
  // "abc" becomes one run. A page field always stands in a run of its own, because its text must
  // stay apart from its neighbours.
  void Voeg(Doel d, const std::string& tekst, const TRtfTekenStijl& stijl, bool pagina) {
    TRtfAlinea* a = Alinea(d);
    if (!a) return;
    if (!pagina && !a->Runs.empty() && !a->Runs.back().PaginaVeld && a->Runs.back().Stijl == stijl) {
      a->Runs.back().Tekst += tekst;
      return;
    }
    a->Runs.push_back(TRtfRun{tekst, stijl, pagina});
  }

  // Adds a run marked as page number, with "1" as its text.
  void PaginaRun(const TRtfTekenStijl& stijl, Doel d) {
    if (d != Doel::Tekst && d != Doel::Kop) {
      // The result group is skipped; the run goes to where the field stands.
      for (size_t i = stapel_.size(); i-- > 0;)
        if (stapel_[i].doel == Doel::Tekst || stapel_[i].doel == Doel::Kop) {
          d = stapel_[i].doel;
          break;
        }
    }
    Voeg(d, "1", stijl, true);
  }

  void Teken(char c) {
    if (stapel_.empty() || teDiep_ > 0) return;
    if (overslaanTekens_ > 0) {
      --overslaanTekens_;
      return;
    }
    Staat& s = S();
    switch (s.doel) {
      case Doel::Tekst:
      case Doel::Kop: Voeg(s.doel, std::string(1, c), s.teken, false); break;
      case Doel::FontTabel:
        // A semicolon ends a font entry: "\f2 Arial;" stores "Arial" under 2. The name is trimmed,
        // and its length is limited while it is collected.
        if (c == ';') {
          size_t b = fontNaam_.find_first_not_of(' ');
          size_t e = fontNaam_.find_last_not_of(' ');
          doc_.Fonts[fontNummer_] = b == std::string::npos ? "" : fontNaam_.substr(b, e - b + 1);
          fontNaam_.clear();
        } else {
          if (fontNaam_.size() < 200) fontNaam_ += c;
        }
        break;
      case Doel::KleurTabel:
        // An entry without any component is the automatic colour. The table
        // ";\red255\green0\blue0;" gives automatic at 0 and red at 1.
        if (c == ';') {
          kleur_.Automatisch = !kleurGezet_;
          if (doc_.Kleuren.size() < 4096) doc_.Kleuren.push_back(kleur_);
          kleur_ = TRtfKleur{};
          kleurGezet_ = false;
        }
        break;
      case Doel::VeldInstructie:
        if (!velden_.empty() && velden_.back().instructie.size() < 1000) velden_.back().instructie += c;
        break;
      case Doel::Overslaan:
      case Doel::Lijst: break;
    }
  }

  // Unlike the Sluit that takes a paragraph, this also keeps an empty one, since \par on its own
  // is a blank line. The stack must not be empty; Symbool and Woord are reached only when it is
  // not.
  void AlineaEinde() {
    Staat& s = S();
    TRtfAlinea* a = Alinea(s.doel);
    if (!a) return;
    a->Stijl = s.alinea;
    a->Einde = s.teken;
    if (s.doel == Doel::Tekst && s.alinea.InTabel) {
      a->Rij = static_cast<int>(doc_.Rijen.size());
      a->Cel = cel_;
    }
    std::vector<TRtfAlinea>& lijst = s.doel == Doel::Tekst ? doc_.Tekst : doc_.Kop;
    lijst.push_back(std::move(*a));
    *a = TRtfAlinea{};
  }

  // Reads what follows a backslash: a symbol, or letters with an optional number. Of the letters
  // the first 32 are kept and the rest passed over, so a tail never turns into text.
  void Stuurwoord() {
    if (pos_ >= in_.size()) return;
    const char c = in_[pos_];
    if (!std::isalpha(static_cast<unsigned char>(c))) {
      ++pos_;
      Symbool(c);
      return;
    }
    size_t b = pos_;
    while (pos_ < in_.size() && std::isalpha(static_cast<unsigned char>(in_[pos_])) && pos_ - b < 32) ++pos_;
    std::string woord(in_.substr(b, pos_ - b));
    while (pos_ < in_.size() && std::isalpha(static_cast<unsigned char>(in_[pos_]))) ++pos_;
    bool heeftGetal = false;
    bool negatief = false;
    long getal = 0;
    // A minus counts as a sign only when a digit follows; otherwise it stays in the input as text.
    if (pos_ < in_.size() && in_[pos_] == '-' && pos_ + 1 < in_.size() &&
        std::isdigit(static_cast<unsigned char>(in_[pos_ + 1]))) {
      negatief = true;
      ++pos_;
    }
    int cijfers = 0;
    while (pos_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_[pos_]))) {
      // Digits after the tenth are passed over and the result is capped, so that it fits an int:
      // 9999999999 becomes 2000000000.
      if (cijfers < 10) getal = getal * 10 + (in_[pos_] - '0');
      ++cijfers;
      ++pos_;
      heeftGetal = true;
    }
    if (getal > 2000000000L) getal = 2000000000L;
    if (negatief) getal = -getal;
    // One space after a control word ends the word and is no text; a second space is.
    if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
    // Handled before the depth test, because the raw bytes may contain braces that would upset the
    // group count even in a group that is not read. The length is limited to what is left of the
    // input.
    if (woord == "bin") {
      // Binary data: passed over whole.
      pos_ += std::min(static_cast<size_t>(std::max(getal, 0L)), in_.size() - pos_);
      return;
    }
    if (stapel_.empty() || teDiep_ > 0) return;
    if (overslaanTekens_ > 0 && woord != "u") {
      --overslaanTekens_;
      return;
    }
    Woord(woord, heeftGetal, static_cast<int>(getal));
  }

  void Symbool(char c) {
    if (stapel_.empty() || teDiep_ > 0) return;
    switch (c) {
      case '\\':
      case '{':
      case '}': Teken(c); break;
      case '\'': {
        // Two hex digits give one byte: \'e9 becomes 0xE9. Without them only the backslash and
        // quote are dropped.
        if (pos_ + 2 <= in_.size() && std::isxdigit(static_cast<unsigned char>(in_[pos_])) &&
            std::isxdigit(static_cast<unsigned char>(in_[pos_ + 1]))) {
          const int w = std::stoi(std::string(in_.substr(pos_, 2)), nullptr, 16);
          pos_ += 2;
          Teken(static_cast<char>(w));
        }
        break;
      }
      case '*':
        // An ignorable destination: skipped unless the next word is one read here.
        if (!VolgendWoordBekend()) S().doel = Doel::Overslaan;
        break;
      case '~': Teken(static_cast<char>(0xA0)); break;
      case '_': Teken('-'); break;
      // A backslash before a line break means \par. For a CR LF pair the CR ends the paragraph,
      // and Lees then ignores the LF.
      case '\r':
      case '\n': AlineaEinde(); break;
      default: break;
    }
  }

  // Looks ahead without moving pos_, so the word itself is still read in the normal way
  // afterwards.
  bool VolgendWoordBekend() {
    size_t p = pos_;
    while (p < in_.size() && (in_[p] == ' ' || in_[p] == '\r' || in_[p] == '\n')) ++p;
    if (p >= in_.size() || in_[p] != '\\') return false;
    size_t b = ++p;
    while (p < in_.size() && std::isalpha(static_cast<unsigned char>(in_[p]))) ++p;
    const std::string_view w = in_.substr(b, p - b);
    return w == "fldinst" || w == "pn";
  }

  // Applies one control word to the current group. The order matters: destinations to skip come
  // first, then the destinations with a vocabulary of their own, and only then the words for
  // document, paragraph and character.
  void Woord(const std::string& w, bool heeftGetal, int n) {
    Staat& s = S();
    // A switch without a number is on: \b and \b1 set bold, \b0 clears it.
    const bool aan = !heeftGetal || n != 0;
    const int waarde = heeftGetal ? n : 0;
    if (OverslaanDoelen().count(w)) {
      s.doel = Doel::Overslaan;
      return;
    }
    // Nothing in here sets another destination, so the skipping lasts until the group closes and
    // its state is popped.
    if (s.doel == Doel::Overslaan) return;
    if (s.doel == Doel::Lijst) {
      // Old-style paragraph numbering: bullets, or numbers on a level.
      if (w == "pnlvlblt") s.alinea.Lijst = 'b';
      else if (w == "pnlvl" && heeftGetal) s.alinea.Niveau = std::clamp(n - 1, 0, 8);
      else if (w == "pnlvlcont") s.alinea.Lijst = 0;
      return;
    }
    if (s.doel == Doel::FontTabel) {
      if (w == "f") fontNummer_ = waarde;
      return;
    }
    if (s.doel == Doel::KleurTabel) {
      const int k = std::clamp(waarde, 0, 255);
      if (w == "red") kleur_.Rood = k, kleurGezet_ = true;
      else if (w == "green") kleur_.Groen = k, kleurGezet_ = true;
      else if (w == "blue") kleur_.Blauw = k, kleurGezet_ = true;
      return;
    }
    TRtfTekenStijl& t = s.teken;
    TRtfAlineaStijl& a = s.alinea;
    // Keeps indents within fixed bounds, in twips (1440 to the inch); negative values remain
    // possible for hanging indents.
    auto twips = [&](int v) { return std::clamp(v, -31680, 31680 * 2); };
    if (w == "fonttbl") s.doel = Doel::FontTabel;
    else if (w == "colortbl") {
      s.doel = Doel::KleurTabel;
      doc_.Kleuren.clear();
    } else if (w == "header" || w == "headerl" || w == "headerr") {
      s.doel = Doel::Kop;
      // A later header replaces an earlier one, so of several header groups the last one read
      // remains.
      doc_.Kop.clear();
      kop_ = TRtfAlinea{};
      doc_.HeeftKop = true;
    } else if (w == "pn") {
      s.doel = Doel::Lijst;
      s.alinea.Lijst = 'n';
    } else if (w == "field") {
      // The size is taken inside the field's own group, for the comparison in Sluit. The oldest
      // entry goes when there are too many, which bounds the list even if \field is repeated
      // without closing groups.
      velden_.push_back(Veld{stapel_.size(), {}, false, false});
      if (velden_.size() > MaxDiepte) velden_.erase(velden_.begin());
    } else if (w == "fldinst") {
      if (!velden_.empty()) s.doel = Doel::VeldInstructie;
      else s.doel = Doel::Overslaan;
    } else if (w == "fldrslt") {
      // For a page field the stored result, say "7", is replaced by a page run. That run is placed
      // before the destination changes, while s.doel still says where the field stands. Other
      // fields show their result as ordinary text.
      if (!velden_.empty() && velden_.back().pagina) {
        if (!velden_.back().getoond) PaginaRun(t, s.doel);
        velden_.back().getoond = true;
        s.doel = Doel::Overslaan;
      }
    } else if (w == "deff") {
      doc_.StandaardFont = waarde;
      t.Font = waarde;
    } else if (w == "deftab") doc_.StandaardTab = std::clamp(waarde, 1, 31680);
    else if (w == "paperw") doc_.Pagina.Breedte = std::clamp(waarde, 1440, 31680 * 2);
    else if (w == "paperh") doc_.Pagina.Hoogte = std::clamp(waarde, 1440, 31680 * 2);
    else if (w == "margl") doc_.Pagina.Links = std::clamp(waarde, 0, 31680);
    else if (w == "margr") doc_.Pagina.Rechts = std::clamp(waarde, 0, 31680);
    else if (w == "margt") doc_.Pagina.Boven = std::clamp(waarde, 0, 31680);
    else if (w == "margb") doc_.Pagina.Onder = std::clamp(waarde, 0, 31680);
    else if (w == "headery") doc_.Pagina.KopAfstand = std::clamp(waarde, 0, 31680);
    else if (w == "landscape") doc_.Pagina.Liggend = true;
    else if (w == "titlepg") doc_.Pagina.TitelPagina = true;
    else if (w == "plain") t = TRtfTekenStijl{doc_.StandaardFont};
    else if (w == "pard") {
      // Resets the paragraph together with the pending tab kind and border side, but leaves the
      // character style alone; \plain does that part.
      a = TRtfAlineaStijl{};
      s.tabSoort = 'l';
      s.randKant = 0;
    } else if (w == "par" || w == "sect") AlineaEinde();
    else if (w == "trowd") rijDef_ = TRtfRij{};
    else if (w == "cellx") {
      // The values are right edges of cells, in order. Cells beyond MaxCellen get no edge.
      if (static_cast<int>(rijDef_.CelRechts.size()) < MaxCellen)
        rijDef_.CelRechts.push_back(std::clamp(waarde, 0, 31680 * 2));
    } else if (w == "intbl") a.InTabel = true;
    else if (w == "cell") {
      // Marks the paragraph as table text even without \intbl. AlineaEinde must run before cel_
      // goes up, since it records the cell that ends here.
      if (s.doel == Doel::Tekst) a.InTabel = true;
      AlineaEinde();
      if (s.doel == Doel::Tekst) cel_ = std::min(cel_ + 1, MaxCellen - 1);
    } else if (w == "row") {
      // Adds the row only if the last paragraph belongs to it. A \row without cells thus adds
      // nothing, and the indexes stored in paragraphs keep matching Rijen.
      if (s.doel == Doel::Tekst && !doc_.Tekst.empty() &&
          doc_.Tekst.back().Rij == static_cast<int>(doc_.Rijen.size()))
        doc_.Rijen.push_back(rijDef_);
      cel_ = 0;
    }
    else if (w == "page") {
      if (s.doel == Doel::Tekst) {
        // Text before the break becomes a paragraph of its own; the mark then belongs to the
        // paragraph that starts after it.
        if (!cur_.Runs.empty()) AlineaEinde();
        cur_.PaginaVoor = true;
      }
    } else if (w == "line") Teken('\v');
    else if (w == "tab") Teken('\t');
    else if (w == "emdash") Teken(static_cast<char>(0x97));
    else if (w == "endash") Teken(static_cast<char>(0x96));
    else if (w == "bullet") Teken(static_cast<char>(0x95));
    else if (w == "lquote") Teken(static_cast<char>(0x91));
    else if (w == "rquote") Teken(static_cast<char>(0x92));
    else if (w == "ldblquote") Teken(static_cast<char>(0x93));
    else if (w == "rdblquote") Teken(static_cast<char>(0x94));
    else if (w == "u") {
      // RTF writes the number as a signed 16-bit value, so codes above 32767 come in negative:
      // -3913 stands for 61623.
      int u = n < 0 ? n + 65536 : n;
      const int uc = s.uc;
      if (overslaanTekens_ > 0) overslaanTekens_ = 0;
      Teken(UnicodeNaarCp1252(static_cast<char32_t>(u)));
      overslaanTekens_ = std::clamp(uc, 0, 10);
    } else if (w == "uc") s.uc = std::clamp(waarde, 0, 10);
    else if (w == "f") t.Font = waarde;
    else if (w == "fs") t.Grootte = heeftGetal ? std::clamp(waarde, 2, 3276) : 24;
    else if (w == "b") t.Vet = aan;
    else if (w == "i") t.Cursief = aan;
    else if (w == "ul" || w == "uld" || w == "uldb" || w == "ulw" || w == "uldash" || w == "ulth" || w == "ulwave")
      t.Onderstreept = aan;
    else if (w == "ulnone") t.Onderstreept = false;
    else if (w == "strike" || w == "striked") t.Doorgestreept = aan;
    else if (w == "cf") t.Kleur = std::max(waarde, 0);
    else if (w == "super") t.Verschuiving = aan ? 1 : 0;
    else if (w == "sub") t.Verschuiving = aan ? -1 : 0;
    else if (w == "nosupersub") t.Verschuiving = 0;
    else if (w == "cbpat") a.Arcering = std::max(waarde, 0);
    else if (w == "ilvl") a.Niveau = std::clamp(waarde, 0, 8);
    else if (w == "cb" || w == "highlight" || w == "chcbpat") t.Achtergrond = std::max(waarde, 0);
    else if (w == "ql") a.Uitlijning = 'l';
    else if (w == "qr") a.Uitlijning = 'r';
    else if (w == "qc") a.Uitlijning = 'c';
    else if (w == "qj") a.Uitlijning = 'j';
    else if (w == "li") a.Links = twips(waarde);
    else if (w == "ri") a.Rechts = twips(waarde);
    else if (w == "fi") a.EersteRegel = twips(waarde);
    else if (w == "sb") a.Voor = std::clamp(waarde, 0, 31680);
    else if (w == "sa") a.Na = std::clamp(waarde, 0, 31680);
    else if (w == "tqr") s.tabSoort = 'r';
    else if (w == "tqc") s.tabSoort = 'c';
    else if (w == "tqdec") s.tabSoort = 'd';
    else if (w == "tx") {
      // The kind set by \tqr, \tqc or \tqdec holds for one stop: "\tqr\tx5000\tx7000" gives a
      // right tab at 5000 and a left tab at 7000.
      if (a.Tabs.size() < 256) a.Tabs.push_back(TRtfTab{std::clamp(waarde, 0, 31680 * 2), s.tabSoort});
      s.tabSoort = 'l';
    } else if (w == "brdrb") {
      a.RandOnder = true;
      s.randKant = 'b';
    } else if (w == "brdrt" || w == "brdrl" || w == "brdrr" || w == "box" || w == "brdrbtw" || w == "brdrbar")
      s.randKant = 'o';
    else if (w == "brdrw") {
      // \brdrw belongs to the side named last. Only the bottom border is kept, so "\brdrt\brdrw30"
      // must not change its width; the value 'o' for other sides sees to that.
      if (s.randKant == 'b') a.RandBreedte = std::clamp(waarde, 1, 300);
    }
  }

  std::string_view in_;
  TRtfDocument& doc_;
  size_t pos_ = 0;
  std::vector<Staat> stapel_;
  std::vector<Veld> velden_;
  // Body and header each have their own unfinished paragraph, so a header group in the middle of
  // body text does not break the body paragraph.
  TRtfAlinea cur_, kop_;
  TRtfRij rijDef_;  // the row definition being read (\trowd ... \cellx)
  int cel_ = 0;      // the cell of the row being read
  int fontNummer_ = 0;
  std::string fontNaam_;
  TRtfKleur kleur_;
  // Tells a black given as \red0\green0\blue0 apart from an empty entry, which has the same
  // numbers but means automatic.
  bool kleurGezet_ = false;
  int overslaanTekens_ = 0;
  size_t teDiep_ = 0;  // groups opened beyond the depth kept
};

}  // namespace

bool LeesRtf(std::string_view rtf, TRtfDocument& document) { return Lezer(rtf, document).Lees(); }

}  // namespace platform
