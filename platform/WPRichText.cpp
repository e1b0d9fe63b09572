/*
 * Turns RTF into a Qt text document for editing, writes it back as RTF, and lays out copies of it
 * for paging, preview and print. LoadRtf parses into a model and Bouw makes blocks, lists and
 * tables of it; Schrijver goes the other way. Custom format properties carry what Qt has no place
 * for. TWPPaginering clones the document at a given resolution and draws the lines that fall on a
 * page; page numbers, preview and printing all use it. The model measures in twips, the document
 * in pixels.
 */
#include "platform/WPRichText.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextLayout>
#include <QTextList>
#include <QTextOption>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "platform/Application.h"
#include "platform/Clipboard.h"
#include "platform/Graphics.h"
#include "platform/Menus.h"
#include "platform/QtIntern.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Printers.h"
#include "platform/core/QtEdge.h"

namespace platform {
namespace {

// Properties of our own on Qt's formats.
constexpr int PropFont = QTextFormat::UserProperty + 1;    // the font name as written (char)
// Marks the run that shows the page number. On paper ZetPaginaNummer fills in the number, and the
// writer puts out the field instead of the run's text.
constexpr int PropPagina = QTextFormat::UserProperty + 2;  // the page-number field (char)
// A Qt block has no border below it, so the width travels in this property; TekenDoc draws it and
// Alinea writes it.
constexpr int PropRand = QTextFormat::UserProperty + 3;    // bottom border width in twips (block)

// The resolution Qt lays out a document at without a device (tab positions
// and margins are in its pixels).
qreal StandaardDpi() {
  // Asking for a screen needs a running GUI application; without one 96 is used.
  if (QGuiApplication::instance())
    if (const QScreen* s = QGuiApplication::primaryScreen()) return std::round(s->logicalDotsPerInchY());
  return 96;
}
// At 96 dpi 720 twips become 48 pixels, and Twips turns 48 back into 720. Both use the same
// resolution, so measures survive loading and saving.
qreal Px(int twips) { return twips * StandaardDpi() / 1440.0; }
int Twips(qreal px) { return static_cast<int>(std::lround(px * 1440.0 / StandaardDpi())); }

// Makes setViewportMargins public, which is protected in Qt and needed by SetXOffset.
class RtfEdit : public QTextEdit {
 public:
  using QTextEdit::QTextEdit;
  using QAbstractScrollArea::setViewportMargins;
};

// Keeps two font names: the family used for drawing and, in PropFont, the name from the RTF.
// Saving uses the latter, so a substituted family does not end up in the file.
QTextCharFormat TekenFormaat(const TRtfDocument& m, const TRtfTekenStijl& s) {
  QTextCharFormat f;
  std::string naam = m.FontNaam(s.Font);
  if (naam.empty()) naam = "Arial";
  f.setFontFamilies(QStringList{QStr(GetekendeFamilie(naam))});
  f.setProperty(PropFont, QStr(naam));
  // The model counts in half points: 24 gives 12 pt.
  f.setFontPointSize(s.Grootte / 2.0);
  f.setFontWeight(s.Vet ? QFont::Bold : QFont::Normal);
  f.setFontItalic(s.Cursief);
  f.setFontUnderline(s.Onderstreept);
  f.setFontStrikeOut(s.Doorgestreept);
  // Entry 0 and an automatic colour set no brush. The text then follows the control's colour, and
  // the writer puts out no colour for it.
  if (s.Kleur > 0) {
    const TRtfKleur k = m.Kleur(s.Kleur);
    if (!k.Automatisch) f.setForeground(QColor(k.Rood, k.Groen, k.Blauw));
  }
  if (s.Achtergrond > 0) {
    const TRtfKleur k = m.Kleur(s.Achtergrond);
    if (!k.Automatisch) f.setBackground(QColor(k.Rood, k.Groen, k.Blauw));
  }
  // Only the sign of the shift is used; its distance is not kept.
  if (s.Verschuiving > 0) f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
  else if (s.Verschuiving < 0) f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
  return f;
}

QTextBlockFormat BlokFormaat(const TRtfDocument& m, const TRtfAlinea& a) {
  QTextBlockFormat b;
  const TRtfAlineaStijl& s = a.Stijl;
  // Shading is set under the same rule as text colours: an automatic one leaves the block without
  // a brush.
  if (s.Arcering > 0) {
    const TRtfKleur k = m.Kleur(s.Arcering);
    if (!k.Automatisch) b.setBackground(QColor(k.Rood, k.Groen, k.Blauw));
  }
  switch (s.Uitlijning) {
    case 'r': b.setAlignment(Qt::AlignRight); break;
    case 'c': b.setAlignment(Qt::AlignHCenter); break;
    case 'j': b.setAlignment(Qt::AlignJustify); break;
    default: b.setAlignment(Qt::AlignLeft); break;
  }
  b.setLeftMargin(Px(s.Links));
  b.setRightMargin(Px(s.Rechts));
  b.setTextIndent(Px(s.EersteRegel));
  b.setTopMargin(Px(s.Voor));
  b.setBottomMargin(Px(s.Na));
  QList<QTextOption::Tab> tabs;
  for (const TRtfTab& t : s.Tabs) {
    QTextOption::TabType soort = QTextOption::LeftTab;
    if (t.Soort == 'r') soort = QTextOption::RightTab;
    else if (t.Soort == 'c') soort = QTextOption::CenterTab;
    else if (t.Soort == 'd') soort = QTextOption::DelimiterTab;
    // A decimal tab lines numbers up on the comma.
    tabs << QTextOption::Tab(Px(t.Positie), soort, t.Soort == 'd' ? QChar(',') : QChar());
  }
  // Puts the stops in ascending position, whatever their order in the RTF.
  std::sort(tabs.begin(), tabs.end(), [](const auto& x, const auto& y) { return x.position < y.position; });
  b.setTabPositions(tabs);
  if (s.RandOnder) b.setProperty(PropRand, s.RandBreedte);
  if (a.PaginaVoor) b.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  return b;
}

QString RunTekst(const std::string& tekst) {
  QString s = QStr(tekst);
  // A line break inside a paragraph has to become U+2028; a newline would make insertText start a
  // new block.
  s.replace(QChar('\v'), QChar::LineSeparator);
  return s;
}

bool IsOpsomming(QTextListFormat::Style s) {
  return s == QTextListFormat::ListDisc || s == QTextListFormat::ListCircle || s == QTextListFormat::ListSquare;
}

// Bullets cycle with the level: 0 disc, 1 circle, 2 square, 3 disc again. The level must not be
// negative, as it indexes the table. Qt's indent is the level plus one, which LijstNiveau and the
// writer subtract again.
QTextListFormat LijstFormaat(char soort, int niveau) {
  static const QTextListFormat::Style punten[] = {QTextListFormat::ListDisc, QTextListFormat::ListCircle,
                                                  QTextListFormat::ListSquare};
  QTextListFormat f;
  f.setStyle(soort == 'b' ? punten[niveau % 3] : QTextListFormat::ListDecimal);
  f.setIndent(niveau + 1);
  return f;
}

// One paragraph at the cursor: in the block it stands in when `leeg` (the
// block is new and empty), else in a new block after it.
void BouwAlinea(QTextCursor& c, const TRtfDocument& m, const TRtfAlinea& a, bool& leeg) {
  // The style of the paragraph's end becomes the block's character format, so that an empty
  // paragraph also has its font and height.
  const QTextCharFormat eind = TekenFormaat(m, a.Einde);
  if (leeg) {
    // Inserting a block here would leave an empty paragraph in front of the text.
    c.setBlockFormat(BlokFormaat(m, a));
    c.setBlockCharFormat(eind);
    leeg = false;
  } else {
    c.insertBlock(BlokFormaat(m, a), eind);
  }
  for (const TRtfRun& r : a.Runs) {
    QTextCharFormat f = TekenFormaat(m, r.Stijl);
    if (r.PaginaVeld) f.setProperty(PropPagina, true);
    // A page field needs some text to carry the property; "1" is what the editor shows for it.
    c.insertText(RunTekst(r.PaginaVeld ? "1" : r.Tekst), f);
  }
}

// The rows of one table from paragraph i on (consecutive rows); the index
// after its last paragraph.
size_t BouwTabel(QTextCursor& c, const TRtfDocument& m, const std::vector<TRtfAlinea>& alineas, size_t i,
                 bool& leeg) {
  // First finds which paragraphs belong together and how many rows and columns they take, then
  // makes the table and fills it. At least one paragraph is consumed, since the caller has checked
  // that the first has a valid row.
  std::vector<int> rijen;
  size_t eind = i;
  int kolommen = 1;
  while (eind < alineas.size()) {
    const int r = alineas[eind].Rij;
    if (r < 0 || r >= static_cast<int>(m.Rijen.size())) break;
    // The same row or the next one continues the table. Rows 4, 4, 5, 7 end it before 7, which
    // starts a table of its own.
    if (!rijen.empty() && r != rijen.back() && r != rijen.back() + 1) break;
    if (rijen.empty() || r != rijen.back()) {
      rijen.push_back(r);
      kolommen = std::max(kolommen, static_cast<int>(m.Rijen[static_cast<size_t>(r)].CelRechts.size()));
    }
    // A cell number beyond the row's listed edges still gets a column, so cellAt below finds a
    // cell for it.
    kolommen = std::max(kolommen, alineas[eind].Cel + 1);
    ++eind;
  }
  QTextTableFormat tf;
  tf.setBorder(1);
  tf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
  tf.setCellSpacing(0);
  tf.setCellPadding(2);
  tf.setAlignment(Qt::AlignLeft);
  // The first row's edges set the widths for the whole table.
  const std::vector<int>& randen = m.Rijen[static_cast<size_t>(rijen.front())].CelRechts;
  QList<QTextLength> breedtes;
  int links = 0;
  for (int k = 0; k < kolommen; ++k) {
    // A column without an edge gets one inch, and no column is narrower than 144 twips. With edges
    // 1440 and 1500 and three columns the widths are 1440, 144 and 1440: the second is widened, so
    // the third starts at 1584.
    const int rechts = k < static_cast<int>(randen.size()) ? randen[static_cast<size_t>(k)] : links + 1440;
    breedtes << QTextLength(QTextLength::FixedLength, Px(std::max(rechts - links, 144)));
    links = std::max(rechts, links + 144);
  }
  tf.setColumnWidthConstraints(breedtes);
  QTextTable* t = c.insertTable(static_cast<int>(rijen.size()), kolommen, tf);
  int vorigeRij = -1, vorigeCel = -1;
  QTextCursor cc;
  bool celLeeg = true;
  for (size_t j = i; j < eind; ++j) {
    const TRtfAlinea& a = alineas[j];
    // The rows are consecutive.
    const int rij = a.Rij - rijen.front();
    // On entering a cell its own empty block takes the first paragraph; later ones in the same
    // cell are inserted after it.
    if (rij != vorigeRij || a.Cel != vorigeCel) {
      cc = t->cellAt(rij, a.Cel).firstCursorPosition();
      celLeeg = true;
      vorigeRij = rij;
      vorigeCel = a.Cel;
    }
    BouwAlinea(cc, m, a, celLeeg);
  }
  // Moves to the block behind the table, which Qt provides and which is still empty; leeg tells
  // the caller to fill it rather than add another.
  c = t->lastCursorPosition();
  c.movePosition(QTextCursor::NextBlock);
  leeg = true;
  return eind;
}

// The paragraphs into an empty document.
void Bouw(QTextDocument& d, const TRtfDocument& m, const std::vector<TRtfAlinea>& alineas) {
  // A cleared document still has one empty block, hence leeg starts as true. Default tab stops are
  // set on the document, not per paragraph.
  d.clear();
  QTextOption optie = d.defaultTextOption();
  optie.setTabStopDistance(Px(m.StandaardTab));
  d.setDefaultTextOption(optie);
  QTextCursor c(&d);
  bool leeg = true;
  // The lists being continued, by kind and level.
  std::map<std::pair<char, int>, QTextList*> lijsten;
  for (size_t i = 0; i < alineas.size();) {
    const TRtfAlinea& a = alineas[i];
    if (a.Rij >= 0 && a.Rij < static_cast<int>(m.Rijen.size())) {
      i = BouwTabel(c, m, alineas, i, leeg);
      // A list before the table is not continued after it.
      lijsten.clear();
      continue;
    }
    BouwAlinea(c, m, a, leeg);
    if (a.Stijl.Lijst) {
      // Numbering runs on when a list returns to an earlier level. After levels 0, 1, 0 the third
      // paragraph joins the first list and counts on, while the level 1 list is dropped, so a
      // later level 1 starts afresh.
      const auto sleutel = std::make_pair(a.Stijl.Lijst, a.Stijl.Niveau);
      // A shallower list ends the deeper ones below it.
      for (auto it = lijsten.begin(); it != lijsten.end();)
        it = it->first.second > a.Stijl.Niveau ? lijsten.erase(it) : std::next(it);
      auto it = lijsten.find(sleutel);
      if (it != lijsten.end()) it->second->add(c.block());
      else lijsten[sleutel] = c.createList(LijstFormaat(a.Stijl.Lijst, a.Stijl.Niveau));
    } else {
      // An ordinary paragraph ends all lists; the next numbered one begins again.
      lijsten.clear();
    }
    ++i;
  }
}

// ---- the writer ---------------------------------------------------------------

class Schrijver {
 public:
  // These four colours come first in the colour table of the output; others follow as Kleur meets
  // them.
  Schrijver() {
    kleuren_ = {QColor(0, 0, 0), QColor(240, 240, 240), QColor(224, 224, 224), QColor(192, 192, 192)};
  }

  // The body and header are written first, because doing so collects the fonts and colours. The
  // tables that must precede them in the file are put together afterwards.
  std::string Document(const QTextDocument& tekst, const QTextDocument* kop, const TRtfPagina& p) {
    std::string body;
    bool eersteBlok = true;
    for (QTextBlock b = tekst.begin(); b.isValid(); b = b.next()) {
      QTextTable* t = QTextCursor(b).currentTable();
      // The empty block the layout keeps before a table at the start.
      if (eersteBlok && !t && b.length() <= 1 && b.next().isValid() && QTextCursor(b.next()).currentTable()) {
        eersteBlok = false;
        continue;
      }
      // A break on the first block is left out, as it would put an empty page in front.
      if (!eersteBlok && b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) body += "\\page\r\n";
      eersteBlok = false;
      if (!t) {
        body += Alinea(b, false, "\\par") + "\r\n";
        continue;
      }
      const QTextTableCell cel = t->cellAt(b.position());
      // The row's definition has to precede its cells, so it is written at the first block of
      // column 0.
      if (cel.column() == 0 && cel.firstCursorPosition().block() == b) body += RijDefinitie(*t, p) + "\r\n";
      // The last paragraph of a cell ends with \cell in place of \par. A cell that spans to the
      // last column closes the row as well.
      const bool laatste = cel.lastCursorPosition().block() == b;
      body += Alinea(b, true, laatste ? "\\cell" : "\\par") + "\r\n";
      if (laatste && cel.column() + cel.columnSpan() >= t->columns()) body += "\\row\r\n";
    }
    std::string kopTekst;
    // Uses the same Alinea as the body, so the header's fonts and colours also reach the tables
    // written below.
    if (kop) {
      kopTekst = "{\\header\\pard\\plain\r\n";
      for (QTextBlock b = kop->begin(); b.isValid(); b = b.next()) kopTekst += Alinea(b, false, "\\par") + "\r\n";
      kopTekst += "}\r\n";
    }
    std::string uit = "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl";
    // The head refers to font 0, so the font table may not be empty.
    if (fonts_.empty()) FontNummer("Arial");
    for (size_t i = 0; i < fonts_.size(); ++i)
      uit += "{\\f" + std::to_string(i) + "\\fnil " + Escape(fonts_[i]) + ";}";
    uit += "}\r\n{\\colortbl;";
    for (const QColor& k : kleuren_)
      uit += "\\red" + std::to_string(k.red()) + "\\green" + std::to_string(k.green()) + "\\blue" +
             std::to_string(k.blue()) + ";";
    uit += "}\r\n";
    // Width and height are written as stored, without swapping them for landscape.
    uit += p.Liggend ? "\\paperw" + std::to_string(p.Breedte) + "\\paperh" + std::to_string(p.Hoogte) + "\\landscape"
                     : "\\paperw" + std::to_string(p.Breedte) + "\\paperh" + std::to_string(p.Hoogte);
    uit += "\\margl" + std::to_string(p.Links) + "\\margr" + std::to_string(p.Rechts) + "\\margt" +
           std::to_string(p.Boven) + "\\margb" + std::to_string(p.Onder) + "\\headery" + std::to_string(p.KopAfstand) +
           (p.TitelPagina ? "\\titlepg" : "") + "\\deflang1033\\pard\\plain\\f0\\fs24\r\n";
    return uit + kopTekst + body + "}\r\n";
  }

 private:
  // Numbers from 0 in order of first use, which is the order in which Document writes the font
  // table.
  int FontNummer(const std::string& naam) {
    for (size_t i = 0; i < fonts_.size(); ++i)
      if (fonts_[i] == naam) return static_cast<int>(i);
    fonts_.push_back(naam);
    return static_cast<int>(fonts_.size() - 1);
  }
  // Numbers from 1, because the lone semicolon after \colortbl is entry 0, the automatic colour.
  // Black, the first fixed colour, is therefore 1.
  int Kleur(const QColor& k) {
    for (size_t i = 0; i < kleuren_.size(); ++i)
      if (kleuren_[i].rgb() == k.rgb()) return static_cast<int>(i + 1);
    kleuren_.push_back(k);
    return static_cast<int>(kleuren_.size());
  }

  // Expects bytes in code page 1252. Byte 0xE9 splits into 14 and 9 and becomes \'e9; braces and
  // backslashes get a backslash so that they do not act as RTF syntax.
  static std::string Escape(const std::string& cp1252) {
    static const char* hex = "0123456789abcdef";
    std::string uit;
    for (char c : cp1252) {
      const auto b = static_cast<unsigned char>(c);
      if (c == '\\' || c == '{' || c == '}') {
        uit += '\\';
        uit += c;
      } else if (b >= 128 || b < 32) {
        uit += "\\'";
        uit += hex[b >> 4];
        uit += hex[b & 15];
      } else {
        uit += c;
      }
    }
    return uit;
  }

  static std::string Tekst(const QString& s) {
    std::string uit;
    for (QChar q : s) {
      const char16_t u = q.unicode();
      if (u == '\t') uit += "\\tab ";
      else if (u == QChar::LineSeparator) uit += "\\line ";
      else if (u == QChar::ObjectReplacementCharacter || u == QChar::ParagraphSeparator) continue;
      else if (u == '\\' || u == '{' || u == '}') uit += std::string("\\") + static_cast<char>(u);
      else if (u < 32) continue;
      else if (u < 128) uit += static_cast<char>(u);
      else {
        const char c = UnicodeNaarCp1252(u);
        if (c != '?') uit += Escape(std::string(1, c));
        else uit += "\\u" + std::to_string(static_cast<int16_t>(u)) + "?";
      }
    }
    return uit;
  }

  std::string Stijl(const QTextCharFormat& f) {
    // Prefers the name kept in PropFont, then Qt's family, then Arial. Text that did not come
    // through TekenFormaat or SetFontName may lack the property.
    QString naam = f.property(PropFont).toString();
    if (naam.isEmpty() && !f.fontFamilies().toStringList().isEmpty()) naam = f.fontFamilies().toStringList().first();
    if (naam.isEmpty()) naam = "Arial";
    std::string s = "\\f" + std::to_string(FontNummer(StdStr(naam)));
    // Without a size 12 pt is assumed. RTF counts half points, so 10.5 pt is written as 21.
    const qreal pt = f.fontPointSize() > 0 ? f.fontPointSize() : 12;
    s += "\\fs" + std::to_string(std::lround(pt * 2));
    if (f.fontWeight() >= QFont::DemiBold) s += "\\b";
    if (f.fontItalic()) s += "\\i";
    if (f.fontUnderline()) s += "\\ul";
    if (f.fontStrikeOut()) s += "\\strike";
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
      s += "\\cf" + std::to_string(Kleur(f.foreground().color()));
    if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush) {
      const std::string n = std::to_string(Kleur(f.background().color()));
      // The background is written in two forms, \highlight and \cb, with the same colour number.
      s += "\\highlight" + n + "\\cb" + n;
    }
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript) s += "\\super";
    else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript) s += "\\sub";
    return s;
  }

  // The row's cell edges from the table's column widths (an equal share of
  // the text width where a column has none).
  static std::string RijDefinitie(const QTextTable& t, const TRtfPagina& p) {
    const QList<QTextLength> breedtes = t.format().columnWidthConstraints();
    const int tekst = std::max(p.Breedte - p.Links - p.Rechts, 1440);
    std::string s = "\\trowd\\trgaph108";
    int rechts = 0;
    for (int k = 0; k < t.columns(); ++k) {
      const bool vast = k < breedtes.size() && breedtes[k].type() == QTextLength::FixedLength;
      // \cellx is the right edge measured from the start of the row, so widths are added up: two
      // columns of 1440 give 1440 and 2880.
      rechts += vast ? std::max(Twips(breedtes[k].rawValue()), 144) : tekst / std::max(t.columns(), 1);
      s += "\\cellx" + std::to_string(rechts);
    }
    return s;
  }

  std::string Lijst(const QTextBlock& b) {
    QTextList* l = b.textList();
    if (!l) return "";
    const QTextListFormat lf = l->format();
    // Undoes the plus one of LijstFormaat and keeps the level within 0 to 8.
    const int niveau = std::clamp(lf.indent() - 1, 0, 8);
    if (IsOpsomming(lf.style()))
      return "{\\pntext\\'95\\tab}{\\*\\pn\\pnlvlblt\\pnindent360{\\pntxtb\\'95}}\\ilvl" + std::to_string(niveau);
    // The \pntext group holds the number as plain text for readers without list support; the \pn
    // group describes the numbering itself.
    return "{\\pntext " + Tekst(l->itemText(b)) + "\\tab}{\\*\\pn\\pnlvl" + std::to_string(niveau + 1) +
           "\\pndec\\pnstart1\\pnindent360{\\pntxta .}}\\ilvl" + std::to_string(niveau);
  }

  // Puts the paragraph in a group of its own that starts from \pard\plain, so no setting leaks
  // into the next. The order is list, alignment, measures, tabs, border, shading and then the
  // text.
  std::string Alinea(const QTextBlock& b, bool inTabel, const char* einde) {
    const QTextBlockFormat bf = b.blockFormat();
    std::string s = "{\\pard\\plain";
    if (inTabel) s += "\\intbl";
    s += Lijst(b);
    const Qt::Alignment a = bf.alignment() & Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignRight) s += "\\qr";
    else if (a & Qt::AlignHCenter) s += "\\qc";
    else if (a & Qt::AlignJustify) s += "\\qj";
    // Zero is the default after \pard and is left out. At 96 dpi a left margin of 48 pixels gives
    // \li720.
    auto maat = [&](const char* woord, qreal px) {
      const int t = Twips(px);
      if (t != 0) s += std::string("\\") + woord + std::to_string(t);
    };
    maat("li", bf.leftMargin());
    maat("ri", bf.rightMargin());
    maat("fi", bf.textIndent());
    maat("sb", bf.topMargin());
    maat("sa", bf.bottomMargin());
    for (const QTextOption::Tab& t : bf.tabPositions()) {
      // The word for the kind applies to the next \tx and so goes before the position; a left tab
      // has none.
      if (t.type == QTextOption::RightTab) s += "\\tqr";
      else if (t.type == QTextOption::CenterTab) s += "\\tqc";
      else if (t.type == QTextOption::DelimiterTab) s += "\\tqdec";
      s += "\\tx" + std::to_string(Twips(t.position));
    }
    if (bf.hasProperty(PropRand)) s += "\\brdrb\\brdrs\\brdrw" + std::to_string(bf.intProperty(PropRand)) + "\\brsp20";
    if (bf.hasProperty(QTextFormat::BackgroundBrush) && bf.background().style() != Qt::NoBrush)
      s += "\\cbpat" + std::to_string(Kleur(bf.background().color()));
    // Stands outside the groups of the runs, so it applies to the closing \par or \cell. It is the
    // counterpart of the end style that BouwAlinea sets.
    s += Stijl(b.charFormat()) + " ";
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      if (!f.isValid()) continue;
      const QTextCharFormat cf = f.charFormat();
      s += "{" + Stijl(cf) + " ";
      // Writes the field in place of the number shown, so the field survives saving.
      s += cf.property(PropPagina).toBool() ? std::string(RtfPaginaNummerVeld) : Tekst(f.text());
      s += "}";
    }
    return s + einde + "}";
  }

  std::vector<std::string> fonts_;
  std::vector<QColor> kleuren_;
};

// A copy of the document with the page-number fields showing `pagina`.
void ZetPaginaNummer(QTextDocument& d, int pagina) {
  // The fields are collected before the text changes, since inserting while walking the fragments
  // would upset the iterators.
  std::vector<std::pair<int, int>> velden;
  for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().property(PropPagina).toBool())
        velden.emplace_back(it.fragment().position(), it.fragment().length());
  // Working from back to front keeps the earlier positions right when "1" becomes "12".
  for (auto v = velden.rbegin(); v != velden.rend(); ++v) {
    QTextCursor c(&d);
    c.setPosition(v->first);
    c.setPosition(v->first + v->second, QTextCursor::KeepAnchor);
    QTextCursor eerste(&d);
    // charFormat describes the character before the cursor, so one past the start gives the format
    // of the field's first character.
    eerste.setPosition(v->first + 1);
    c.insertText(QString::number(pagina), eerste.charFormat());
  }
}

// Red goes in the lowest byte: pure red is 0x0000FF, pure blue 0xFF0000.
int32_t Rgb(const QColor& k) { return k.red() | (k.green() << 8) | (k.blue() << 16); }

}  // namespace

// ---- the editor's data ------------------------------------------------------------

struct TWPRichText::Intern {
  RtfEdit* edit = nullptr;
  // Null when the text has no header.
  std::unique_ptr<QTextDocument> kop;
  QImage zoomApparaat;  // the layout's device at the zoomed resolution
  QTextDocument* Doc() const { return edit->document(); }
};

// ---- pagination -----------------------------------------------------------------

struct TWPPaginering::Intern {
  // One pixel is enough, as only its resolution matters to the layout. It is declared before tekst
  // and so destroyed after the document whose layout points to it.
  QImage apparaat;
  std::unique_ptr<QTextDocument> tekst;
  // Borrowed from the editor: a pagination must not outlive the editor or a replacement of its
  // header.
  const QTextDocument* kop = nullptr;
  TRtfPagina pagina;
  TWPPrintHeaderFooter kopSoort = wprOnAllPages;
  int dpiX = 96, dpiY = 96;
  qreal breedte = 0, hoogte = 0;

  // 1440 twips are one inch, so at 300 dpi they become 300 units.
  qreal X(int twips) const { return twips * dpiX / 1440.0; }
  qreal Y(int twips) const { return twips * dpiY / 1440.0; }

  // Lays out a copy, which leaves the editor's own layout and zoom alone. The margin is 0 because
  // Teken adds the page margins itself; the page height makes Qt break the pages.
  std::unique_ptr<QTextDocument> Kloon(const QTextDocument& d, qreal pagHoogte) {
    std::unique_ptr<QTextDocument> k(d.clone());
    k->documentLayout()->setPaintDevice(&apparaat);
    k->setDocumentMargin(0);
    k->setPageSize(QSizeF(breedte, pagHoogte));
    return k;
  }

  // The lines of the document between van and tot (layout units) drawn with
  // their top at dy.
  void TekenDoc(const QTextDocument& d, TAfdrukCanvas& c, qreal dx, qreal dy, qreal van, qreal tot) const {
    QAbstractTextDocumentLayout* lay = d.documentLayout();
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
      const QRectF br = lay->blockBoundingRect(b);
      QTextLayout* tl = b.layout();
      if (!tl) continue;
      for (int i = 0; i < tl->lineCount(); ++i) {
        const QTextLine l = tl->lineAt(i);
        const qreal y = br.top() + l.y();
        // A line belongs to the page on which its top falls. The range includes van and excludes
        // tot, so adjoining pages do not both draw it; the 0.01 absorbs rounding in the layout.
        if (y + 0.01 < van || y + 0.01 >= tot) continue;
        const qreal top = dy + y - van;
        const int begin = l.textStart(), eind = l.textStart() + l.textLength();
        const QTextBlockFormat bfl = b.blockFormat();
        if (bfl.hasProperty(QTextFormat::BackgroundBrush) && bfl.background().style() != Qt::NoBrush) {
          // Shading is filled per line and before the text, so a paragraph that runs over two
          // pages is shaded on both.
          c.Brush = TAfdrukBrush{Rgb(bfl.background().color()), true};
          c.FillRect(TRect{static_cast<int>(std::lround(dx + br.left())), static_cast<int>(std::lround(top)),
                           static_cast<int>(std::lround(dx + br.right())),
                           static_cast<int>(std::lround(top + l.height()))});
        }
        for (auto it = b.begin(); !it.atEnd(); ++it) {
          const QTextFragment f = it.fragment();
          // Cuts the fragment to the part on this line, in positions within the block. A line from
          // 10 to 20 and a fragment from 15 to 30 leave 15 to 20; without overlap s >= e skips it.
          const int fb = f.position() - b.position(), fe = fb + f.length();
          const int s = std::max(fb, begin), e = std::min(fe, eind);
          if (s >= e) continue;
          const QTextCharFormat cf = f.charFormat();
          const QString tekst = f.text().mid(s - fb, e - s);
          auto xVan = [&](int pos) { return static_cast<int>(std::lround(dx + br.left() + l.cursorToX(pos))); };
          TAfdrukFont font;
          // Passes the name kept from the RTF to the canvas rather than the family Qt uses on
          // screen.
          QString naam = cf.property(PropFont).toString();
          if (naam.isEmpty() && !cf.fontFamilies().toStringList().isEmpty())
            naam = cf.fontFamilies().toStringList().first();
          font.Naam = naam.isEmpty() ? "Arial" : StdStr(naam);
          const QTextCharFormat::VerticalAlignment va = cf.verticalAlignment();
          const bool verschoven = va == QTextCharFormat::AlignSuperScript || va == QTextCharFormat::AlignSubScript;
          // Raised and lowered text is printed at 0.6 of its size: 12 pt becomes 7.2 and rounds to
          // 7.
          const qreal punten = (cf.fontPointSize() > 0 ? cf.fontPointSize() : 12) * (verschoven ? 0.6 : 1.0);
          font.Grootte = std::max(1, static_cast<int>(std::lround(punten)));
          font.Vet = cf.fontWeight() >= QFont::DemiBold;
          font.Cursief = cf.fontItalic();
          font.Onderstreept = cf.fontUnderline();
          const bool kleur = cf.hasProperty(QTextFormat::ForegroundBrush) && cf.foreground().style() != Qt::NoBrush;
          font.Kleur = kleur ? Rgb(cf.foreground().color()) : 0;
          c.Font = font;
          const int yTop = static_cast<int>(std::lround(top));
          const int yOnder = static_cast<int>(std::lround(top + l.height()));
          if (cf.hasProperty(QTextFormat::BackgroundBrush) && cf.background().style() != Qt::NoBrush) {
            c.Brush = TAfdrukBrush{Rgb(cf.background().color()), true};
            c.FillRect(TRect{xVan(s), yTop, xVan(e), yOnder});
          }
          // Switches filling off, so that the text does not paint over the background just drawn.
          c.Brush = TAfdrukBrush{0xFFFFFF, false};
          TAfdrukMetriek m;
          const int ascent = c.TextMetrics(m) ? m.Ascent : static_cast<int>(l.ascent());
          // TextOut is given the top of the text, so the font's ascent on this canvas is taken off
          // the line's baseline. Pieces in different fonts then stand on one baseline.
          int yTekst = static_cast<int>(std::lround(top + l.ascent())) - ascent;
          if (va == QTextCharFormat::AlignSuperScript) yTekst -= static_cast<int>(std::lround(l.ascent() * 0.35));
          else if (va == QTextCharFormat::AlignSubScript) yTekst += static_cast<int>(std::lround(l.descent()));
          int stuk = s;
          // Splits at tabs and line breaks, and each piece starts where Qt's layout put it, so tab
          // stops hold on paper. For "ab", tab, "cd" the pieces are 0 to 2 and 3 to 5. The loop
          // runs up to and including e to draw the last piece, and the test on p == e comes first
          // because there is no character there.
          for (int p = s; p <= e; ++p) {
            const bool scheiding = p == e || tekst[p - s] == QChar('\t') || tekst[p - s] == QChar::LineSeparator;
            if (!scheiding) continue;
            if (p > stuk) c.TextOut(xVan(stuk), yTekst, StdStr(tekst.mid(stuk - s, p - stuk)));
            stuk = p + 1;
          }
          if (cf.fontStrikeOut()) {
            // The rule's width follows the resolution: 4 units at 600 dpi, at least 1.
            c.Pen = TAfdrukPen{font.Kleur, std::max(1, dpiY / 150)};
            const int ys = static_cast<int>(std::lround(top + l.ascent() * 0.65));
            c.MoveTo(xVan(s), ys);
            c.LineTo(xVan(e), ys);
          }
        }
        // The list's bullet or number before the first line, in the font of
        // the line's last piece.
        if (const QTextList* lijst = b.textList(); lijst && i == 0) {
          const std::string teken =
              IsOpsomming(lijst->format().style()) ? std::string("\x95") : StdStr(lijst->itemText(b));
          TAfdrukMetriek m;
          const int ascent = c.TextMetrics(m) ? m.Ascent : static_cast<int>(l.ascent());
          // The mark is aligned to the right and ends a sixteenth of an inch before the text, so
          // the numbers 9 and 10 end at the same place.
          const int x = static_cast<int>(std::lround(dx + br.left() + l.x())) - c.TextWidth(teken) - dpiX / 16;
          c.TextOut(x, static_cast<int>(std::lround(top + l.ascent())) - ascent, teken);
        }
      }
      const QTextBlockFormat bf = b.blockFormat();
      // Drawn once, on the page that holds the paragraph's last line.
      if (bf.hasProperty(PropRand) && tl->lineCount() > 0) {
        const qreal y = br.top() + tl->lineAt(tl->lineCount() - 1).y();
        if (y + 0.01 >= van && y + 0.01 < tot) {
          const int yr = static_cast<int>(std::lround(dy + br.bottom() - van));
          c.Pen = TAfdrukPen{0, std::max(1, static_cast<int>(std::lround(Y(bf.intProperty(PropRand)))))};
          c.MoveTo(static_cast<int>(std::lround(dx + br.left())), yr);
          c.LineTo(static_cast<int>(std::lround(dx + breedte)), yr);
        }
      }
    }
    // Table rules come last, so that shading does not cover them.
    TekenTabellen(d, d.rootFrame(), c, dx, dy, van, tot);
  }

  // The rules of the tables' cells: a line over every row that begins on the
  // page, under the last one, and beside every cell.
  void TekenTabellen(const QTextDocument& d, QTextFrame* frame, TAfdrukCanvas& c, qreal dx, qreal dy, qreal van,
                     qreal tot) const {
    QAbstractTextDocumentLayout* lay = d.documentLayout();
    for (QTextFrame* kind : frame->childFrames()) {
      // Goes into nested tables first, and also through frames that are not tables.
      TekenTabellen(d, kind, c, dx, dy, van, tot);
      const auto* t = qobject_cast<const QTextTable*>(kind);
      if (!t || t->rows() == 0 || t->columns() == 0) continue;
      const QRectF rand = lay->frameBoundingRect(kind);
      const qreal pad = t->format().cellPadding() * dpiY / 96.0;
      // The left edges are taken from the first row and used for all rows. The padding is taken
      // off because a cell's text starts inside its border.
      std::vector<qreal> links(static_cast<size_t>(t->columns()));
      for (int k = 0; k < t->columns(); ++k)
        links[static_cast<size_t>(k)] =
            lay->blockBoundingRect(t->cellAt(0, k).firstCursorPosition().block()).left() - pad;
      const qreal rechts = rand.right() - t->format().border() * dpiX / 96.0;
      c.Pen = TAfdrukPen{0, std::max(1, dpiY / 150)};
      auto lijn = [&](qreal x1, qreal y1, qreal x2, qreal y2) {
        c.MoveTo(static_cast<int>(std::lround(dx + x1)), static_cast<int>(std::lround(dy + y1 - van)));
        c.LineTo(static_cast<int>(std::lround(dx + x2)), static_cast<int>(std::lround(dy + y2 - van)));
      };
      for (int r = 0; r < t->rows(); ++r) {
        // The row is as high as its tallest cell: the smallest top and the largest bottom of all
        // its cells. The start values lie beyond any real position, so the first cell replaces
        // them.
        qreal boven = 1e18, onder = -1e18;
        for (int k = 0; k < t->columns(); ++k) {
          const QTextTableCell cel = t->cellAt(r, k);
          boven = std::min(boven, lay->blockBoundingRect(cel.firstCursorPosition().block()).top() - pad);
          onder = std::max(onder, lay->blockBoundingRect(cel.lastCursorPosition().block()).bottom() + pad);
        }
        if (boven + 0.01 < van || boven + 0.01 >= tot) continue;
        // A row that runs past the page is cut off at the bottom, and the test below closes it
        // there with a line.
        onder = std::min(onder, tot);
        lijn(links[0], boven, rechts, boven);
        for (const qreal x : links) lijn(x, boven, x, onder);
        lijn(rechts, boven, rechts, onder);
        // Between two rows the top line of the lower one serves both, so a bottom line is needed
        // just at the end of the table or page.
        const bool laatste = r + 1 == t->rows();
        if (laatste || onder >= tot - 0.01) lijn(links[0], onder, rechts, onder);
      }
    }
  }
};

TWPPaginering::TWPPaginering(const TWPRichText& editor, int dpiX, int dpiY) : d_(std::make_unique<Intern>()) {
  VerzekerApplicatie();
  Intern& p = *d_;
  p.dpiX = std::max(dpiX, 10);
  p.dpiY = std::max(dpiY, 10);
  p.apparaat = QImage(1, 1, QImage::Format_RGB32);
  // QImage keeps its resolution in dots per metre: 300 dpi is 300 / 0.0254, rounded to 11811.
  p.apparaat.setDotsPerMeterX(static_cast<int>(std::lround(p.dpiX / 0.0254)));
  p.apparaat.setDotsPerMeterY(static_cast<int>(std::lround(p.dpiY / 0.0254)));
  p.pagina = editor.PageSize;
  p.kopSoort = editor.PrintParameter.PrintHeaderFooter;
  const TRtfPagina& g = p.pagina;
  // Whole pixels: Qt's layout places a page's first line at a multiple of them.
  p.breedte = std::floor(std::max<qreal>(p.X(g.Breedte - g.Links - g.Rechts), p.X(720)));
  p.hoogte = std::floor(std::max<qreal>(p.Y(g.Hoogte - g.Boven - g.Onder), p.Y(720)));
  // The device and the page size must be set before this call, as Kloon uses both for the layout.
  p.tekst = p.Kloon(*editor.IntData().Doc(), p.hoogte);
  p.kop = editor.IntData().kop.get();
}

TWPPaginering::~TWPPaginering() = default;

// Gives at least 1, so callers can use it as an upper bound.
int TWPPaginering::Paginas() const { return std::max(1, d_->tekst->pageCount()); }

// Walks the lines in order and returns the start of the first one on the page or beyond it. A page
// past the end gives the start of the last line.
int TWPPaginering::EerstePositie(int pagina) const {
  const QTextDocument& d = *d_->tekst;
  int laatste = 0;
  for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
    QTextLayout* tl = b.layout();
    if (!tl) continue;
    const qreal top = d.documentLayout()->blockBoundingRect(b).top();
    for (int i = 0; i < tl->lineCount(); ++i) {
      const QTextLine l = tl->lineAt(i);
      // The same reckoning as in PaginaVan: with a page height of 1000 a line at 999 is on page 1
      // and one at 1000 on page 2.
      const int p = static_cast<int>(std::floor((top + l.y() + 0.01) / d_->hoogte)) + 1;
      laatste = b.position() + l.textStart();
      if (p >= pagina) return laatste;
    }
  }
  return laatste;
}

int TWPPaginering::PaginaVan(int positie) const {
  const QTextDocument& d = *d_->tekst;
  // The last usable position is one less than the character count, because the count includes the
  // final paragraph mark.
  const QTextBlock b = d.findBlock(std::clamp(positie, 0, std::max(0, d.characterCount() - 1)));
  if (!b.isValid() || !b.layout()) return 1;
  const QTextLine l = b.layout()->lineForTextPosition(positie - b.position());
  // Without a valid line the top of the block decides.
  const qreal y = d.documentLayout()->blockBoundingRect(b).top() + (l.isValid() ? l.y() : 0);
  return std::clamp(static_cast<int>(std::floor((y + 0.01) / d_->hoogte)) + 1, 1, Paginas());
}

// Pages count from 1. The copy is one long column, of which page 3 takes the stretch from 2 to 3
// page heights and shifts it to the top margin. x0 and y0 are the paper's corner on the canvas.
void TWPPaginering::Teken(int pagina, TAfdrukCanvas& canvas, int x0, int y0) const {
  Intern& p = *d_;
  const qreal dx = x0 + p.X(p.pagina.Links);
  const qreal van = (pagina - 1) * p.hoogte;
  p.TekenDoc(*p.tekst, canvas, dx, y0 + p.Y(p.pagina.Boven), van, van + p.hoogte);
  // No header is drawn when there is none, when it is empty, or on page 1 if the setting excludes
  // that page.
  const bool kop = p.kop && !p.kop->isEmpty() && !(pagina == 1 && p.kopSoort == wprNotOnFirstPage);
  if (!kop) return;
  // A fresh copy per page, because the page number is written into its text.
  std::unique_ptr<QTextDocument> k(p.kop->clone());
  ZetPaginaNummer(*k, pagina);
  k->documentLayout()->setPaintDevice(&p.apparaat);
  k->setDocumentMargin(0);
  // A height of -1 leaves the header without page breaks; the range up to 1e9 then covers all of
  // it.
  k->setPageSize(QSizeF(p.breedte, -1));
  p.TekenDoc(*k, canvas, dx, y0 + p.Y(p.pagina.KopAfstand), 0, 1e9);
}

// ---- the editor -------------------------------------------------------------------

TWPRichText::TWPRichText(TComponent* owner)
    : TWinControl(owner, MaakWidget<RtfEdit>()), d_(std::make_unique<Intern>()) {
  // The cast holds because the base was given a widget made as RtfEdit.
  d_->edit = static_cast<RtfEdit*>(Widget());
  RtfEdit* e = d_->edit;
  e->setFocusPolicy(Qt::StrongFocus);
  e->setAcceptRichText(true);
  e->setTabChangesFocus(false);
  e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Lines wrap at the page's text width and not at the window's, so resizing the control does not
  // change the line breaks.
  e->setLineWrapMode(QTextEdit::FixedPixelWidth);
  e->setLineWrapColumnOrWidth(static_cast<int>(Px(PageSize.Breedte - PageSize.Links - PageSize.Rechts)));
  // Keeps Qt's own menu from opening and lets the right mouse button reach the widget as an
  // ordinary press.
  e->setContextMenuPolicy(Qt::PreventContextMenu);
  SetTabStop(true);
  QObject::connect(e, &QTextEdit::textChanged, [this] {
    if (!Destroying() && OnChange) Veilig([this] { OnChange(this); });
  });
  QObject::connect(e, &QTextEdit::cursorPositionChanged, [this] {
    if (!Destroying() && OnChangeCursorPos) Veilig([this] { OnChangeCursorPos(this); });
  });
  SetColor(clWindow);
  SetBounds(0, 0, 300, 200);
}

TWPRichText::~TWPRichText() = default;

// The result is the reader's verdict; whatever was read is loaded in either case. OnChange runs
// while the text is built.
bool TWPRichText::LoadRtf(const std::string& rtf) {
  TRtfDocument m;
  const bool goed = LeesRtf(rtf, m);
  PageSize = m.Pagina;
  QTextDocument* d = d_->Doc();
  // Switching undo off also empties the history, so Undo cannot go back to the previous document.
  d->setUndoRedoEnabled(false);
  Bouw(*d, m, m.Tekst);
  d->setUndoRedoEnabled(true);
  if (m.HeeftKop) {
    d_->kop = std::make_unique<QTextDocument>();
    Bouw(*d_->kop, m, m.Kop);
  } else {
    d_->kop.reset();
  }
  // Follows the new PageSize. The modified flag is cleared after the building, which would set it.
  ZetBreedte();
  d->setModified(false);
  CursorToStart();
  return goed;
}

// The writer collects fonts and colours as it goes, so each call starts with a new one.
std::string TWPRichText::AsRtf() const {
  Schrijver s;
  return s.Document(*d_->Doc(), d_->kop.get(), PageSize);
}

// Paragraph ends and line breaks inside a paragraph both become CR LF. The header is left out.
std::string TWPRichText::AsText() const {
  QString t = d_->Doc()->toPlainText();
  t.replace(QChar::LineSeparator, '\n');
  std::string uit;
  for (char c : StdStr(t)) {
    if (c == '\n') uit += "\r\n";
    else uit += c;
  }
  return uit;
}

// PageSize stays as it was.
void TWPRichText::Clear() {
  d_->Doc()->clear();
  d_->kop.reset();
}

void TWPRichText::SetHeaderRtf(const std::string& rtf) {
  TRtfDocument m;
  LeesRtf(rtf, m);
  // Takes the main text of the given RTF as the header and ignores its page settings. One
  // paragraph without runs counts as empty and removes the header.
  if (m.Tekst.empty() || (m.Tekst.size() == 1 && m.Tekst[0].Runs.empty())) {
    d_->kop.reset();
    return;
  }
  d_->kop = std::make_unique<QTextDocument>();
  Bouw(*d_->kop, m, m.Tekst);
}

// Loading can leave a header document without text, so the pointer alone does not decide.
bool TWPRichText::HasHeader() const { return d_->kop && !d_->kop->isEmpty(); }

std::string TWPRichText::HeaderText() const { return d_->kop ? StdStr(d_->kop->toPlainText()) : std::string(); }

void TWPRichText::SetXOffset(int pixels) {
  xOffset_ = pixels;
  d_->edit->setViewportMargins(pixels, 0, 0, 0);
}

bool TWPRichText::ReadOnly() const { return d_->edit->isReadOnly(); }
void TWPRichText::SetReadOnly(bool aan) {
  d_->edit->setReadOnly(aan);
  // setReadOnly chooses its own interaction flags, so these have to be set after it; they let the
  // keyboard as well as the mouse select text.
  if (aan) d_->edit->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
}
bool TWPRichText::Modified() const { return d_->Doc()->isModified(); }
void TWPRichText::SetModified(bool aan) { d_->Doc()->setModified(aan); }

void TWPRichText::CursorToStart() {
  QTextCursor c(d_->Doc());
  c.movePosition(QTextCursor::Start);
  d_->edit->setTextCursor(c);
}
int TWPRichText::CursorPos() const { return d_->edit->textCursor().position(); }
void TWPRichText::SetCursorPos(int positie) {
  QTextCursor c(d_->Doc());
  // With the text "abc" the character count is 4 and the valid positions are 0 to 3; anything
  // outside is brought to the nearest end.
  c.setPosition(std::clamp(positie, 0, std::max(0, d_->Doc()->characterCount() - 1)));
  d_->edit->setTextCursor(c);
}
int TWPRichText::SelLength() const {
  const QTextCursor c = d_->edit->textCursor();
  return c.selectionEnd() - c.selectionStart();
}
void TWPRichText::SetSelection(int van, int lengte) {
  QTextCursor c(d_->Doc());
  const int max = std::max(0, d_->Doc()->characterCount() - 1);
  c.setPosition(std::clamp(van, 0, max));
  // The first position is the anchor, so a negative length selects backwards: 10 and -3 leave the
  // cursor at 7.
  c.setPosition(std::clamp(van + lengte, 0, max), QTextCursor::KeepAnchor);
  d_->edit->setTextCursor(c);
}
// Qt gives paragraph ends here as U+2029 and not as a newline.
std::string TWPRichText::SelText() const { return StdStr(d_->edit->textCursor().selectedText()); }

// Lays the text out at the printer's resolution, so the number agrees with paper. When the printer
// cannot be asked or reports no resolution, 300 dpi is used. Every call copies and lays out the
// whole document.
int TWPRichText::CursorPage() const {
  int dpiX = 300, dpiY = 300;
  try {
    const TPrinterMaten m = Printer().Maten();
    if (m.ResolutieX > 0 && m.ResolutieY > 0) dpiX = m.ResolutieX, dpiY = m.ResolutieY;
  } catch (const std::exception&) {
  }
  return TWPPaginering(*this, dpiX, dpiY).PaginaVan(CursorPos());
}

// Counts from 0, in lines as wrapped on screen. With a first paragraph of three lines and the
// cursor on the second line of the next, the result is 3 + 1 = 4. A block without a layout counts
// as one line.
int TWPRichText::CursorLine() const {
  const QTextCursor c = d_->edit->textCursor();
  const QTextBlock b = c.block();
  int regel = 0;
  for (QTextBlock x = d_->Doc()->begin(); x.isValid() && x != b; x = x.next())
    regel += x.layout() ? std::max(1, x.layout()->lineCount()) : 1;
  if (b.layout()) {
    const QTextLine l = b.layout()->lineForTextPosition(c.positionInBlock());
    if (l.isValid()) regel += l.lineNumber();
  }
  return regel;
}

// Counts from the start of the wrapped line, so it returns to 0 where a long paragraph wraps.
int TWPRichText::CursorColumn() const {
  const QTextCursor c = d_->edit->textCursor();
  const QTextBlock b = c.block();
  if (b.layout()) {
    const QTextLine l = b.layout()->lineForTextPosition(c.positionInBlock());
    if (l.isValid()) return c.positionInBlock() - l.textStart();
  }
  return c.positionInBlock();
}

void TWPRichText::SetViewOptions(TWPViewOptions opties) {
  viewOptions_ = opties;
  QTextOption o = d_->Doc()->defaultTextOption();
  QTextOption::Flags f = o.flags() & ~(QTextOption::ShowTabsAndSpaces | QTextOption::ShowLineAndParagraphSeparators);
  // Qt has one flag for spaces and tabs together, so either option shows both. The other flags of
  // the text option are kept.
  if (opties & (wpShowSPC | wpShowTAB)) f |= QTextOption::ShowTabsAndSpaces;
  if (opties & wpShowCR) f |= QTextOption::ShowLineAndParagraphSeparators;
  o.setFlags(f);
  d_->Doc()->setDefaultTextOption(o);
}

void TWPRichText::InsertText(const std::string& tekst) { d_->edit->textCursor().insertText(QStr(tekst)); }
void TWPRichText::CopyToClipboard() { d_->edit->copy(); }
void TWPRichText::CutToClipboard() { d_->edit->cut(); }
void TWPRichText::PasteFromClipboard() { d_->edit->paste(); }
void TWPRichText::Undo() { d_->edit->undo(); }
void TWPRichText::SelectAll() { d_->edit->selectAll(); }

namespace {
// Merging changes just the properties set in f, so making text bold leaves its font and colour
// alone. Without a selection the word at the cursor is taken, and text typed next gets the format
// too.
void Formatteer(QTextEdit* e, const QTextCharFormat& f) {
  if (e->isReadOnly()) return;
  QTextCursor c = e->textCursor();
  if (!c.hasSelection()) c.select(QTextCursor::WordUnderCursor);
  c.mergeCharFormat(f);
  e->mergeCurrentCharFormat(f);
}
}  // namespace

void TWPRichText::SetFontName(const std::string& naam) {
  QTextCharFormat f;
  f.setFontFamilies(QStringList{QStr(GetekendeFamilie(naam))});
  // Both names are set together; if PropFont kept the old name, saving would write the old font.
  f.setProperty(PropFont, QStr(naam));
  Formatteer(d_->edit, f);
}
void TWPRichText::SetFontSize(int punten) {
  QTextCharFormat f;
  f.setFontPointSize(std::max(1, punten));
  Formatteer(d_->edit, f);
}
std::string TWPRichText::FontName() const {
  const QTextCharFormat f = d_->edit->currentCharFormat();
  QString n = f.property(PropFont).toString();
  if (n.isEmpty() && !f.fontFamilies().toStringList().isEmpty()) n = f.fontFamilies().toStringList().first();
  return StdStr(n);
}
int TWPRichText::FontSize() const {
  // Text without a size counts as 12 pt, the same assumption as in the writer.
  const qreal pt = d_->edit->currentCharFormat().fontPointSize();
  return static_cast<int>(std::lround(pt > 0 ? pt : 12));
}
bool TWPRichText::Bold() const { return d_->edit->currentCharFormat().fontWeight() >= QFont::DemiBold; }
void TWPRichText::ToggleBold() {
  QTextCharFormat f;
  // The format at the cursor decides, and the whole selection gets the same result instead of each
  // piece being reversed. The other toggles work alike.
  f.setFontWeight(Bold() ? QFont::Normal : QFont::Bold);
  Formatteer(d_->edit, f);
}
void TWPRichText::ToggleItalic() {
  QTextCharFormat f;
  f.setFontItalic(!d_->edit->currentCharFormat().fontItalic());
  Formatteer(d_->edit, f);
}
void TWPRichText::ToggleUnderline() {
  QTextCharFormat f;
  f.setFontUnderline(!d_->edit->currentCharFormat().fontUnderline());
  Formatteer(d_->edit, f);
}
void TWPRichText::ToggleStrikeOut() {
  QTextCharFormat f;
  f.setFontStrikeOut(!d_->edit->currentCharFormat().fontStrikeOut());
  Formatteer(d_->edit, f);
}
void TWPRichText::SetAlignment(char uitlijning) {
  if (ReadOnly()) return;
  // A letter other than r, c or j aligns left.
  Qt::Alignment a = Qt::AlignLeft;
  if (uitlijning == 'r') a = Qt::AlignRight;
  else if (uitlijning == 'c') a = Qt::AlignHCenter;
  else if (uitlijning == 'j') a = Qt::AlignJustify;
  d_->edit->setAlignment(a);
}

bool TWPRichText::Find(const std::string& tekst, bool hoofdletters) {
  if (tekst.empty()) return false;
  const QTextDocument::FindFlags f = hoofdletters ? QTextDocument::FindCaseSensitively : QTextDocument::FindFlags();
  // Qt continues after a selection, and a match becomes the selection, so repeating the call finds
  // the next one. The search does not wrap round to the start.
  QTextCursor c = d_->Doc()->find(QStr(tekst), d_->edit->textCursor(), f);
  if (c.isNull()) return false;
  d_->edit->setTextCursor(c);
  return true;
}

int TWPRichText::ReplaceAll(const std::string& tekst, const std::string& door, bool hoofdletters) {
  if (tekst.empty() || ReadOnly()) return 0;
  const QTextDocument::FindFlags f = hoofdletters ? QTextDocument::FindCaseSensitively : QTextDocument::FindFlags();
  int n = 0;
  QTextCursor c(d_->Doc());
  // Groups all replacements into one step for Undo.
  c.beginEditBlock();
  QTextCursor gevonden = d_->Doc()->find(QStr(tekst), 0, f);
  while (!gevonden.isNull()) {
    gevonden.insertText(QStr(door));
    ++n;
    // Goes on behind the inserted text, so replacing "a" with "aa" does not find its own result
    // and ends.
    gevonden = d_->Doc()->find(QStr(tekst), gevonden, f);
  }
  c.endEditBlock();
  return n;
}

// Uses the same resolution as CursorPage and NaarPagina; otherwise the cursor's page could lie
// beyond the count.
int TWPRichText::PageCount() const {
  int dpiX = 300, dpiY = 300;
  try {
    const TPrinterMaten m = Printer().Maten();
    if (m.ResolutieX > 0 && m.ResolutieY > 0) dpiX = m.ResolutieX, dpiY = m.ResolutieY;
  } catch (const std::exception&) {
  }
  return TWPPaginering(*this, dpiX, dpiY).Paginas();
}

void TWPRichText::Print() const { PrintPages(PrintParameter.PageList); }

void TWPRichText::PrintPages(const std::vector<int>& paginas) const {
  TPrinter& pr = Printer();
  const bool draai = pr.KanOrientatie();
  const TPrinterOrientatie oud = draai ? pr.Orientatie() : poPortrait;
  // Has to happen before Maten is read, since the measures of the sheet depend on the orientation.
  if (draai) pr.SetOrientatie(PageSize.Liggend ? poLandscape : poPortrait);
  // Puts the orientation back on every way out, including the early return and an exception. A job
  // that is still running is left alone.
  struct Terug {
    TPrinter& pr;
    bool draai;
    TPrinterOrientatie oud;
    ~Terug() {
      if (draai && !pr.Printing()) pr.SetOrientatie(oud);
    }
  } terug{pr, draai, oud};
  const TPrinterMaten m = pr.Maten();
  const TWPPaginering pag(*this, m.ResolutieX, m.ResolutieY);
  std::vector<int> lijst;
  // An empty list means all pages. Otherwise order and repeats are kept and pages that do not
  // exist are dropped: of 5 pages, 3, 3, 9 prints page 3 twice.
  if (paginas.empty())
    for (int i = 1; i <= pag.Paginas(); ++i) lijst.push_back(i);
  else
    for (int n : paginas)
      if (n >= 1 && n <= pag.Paginas()) lijst.push_back(n);
  // Leaves before BeginDoc, so no empty job is started.
  if (lijst.empty()) return;
  // Shifts the origin back by the printer's offset, so the margins count from the edge of the
  // paper and not from the printable area.
  const int x0 = PrintParameter.RespectPhysicalMargins ? -m.OffsetX : 0;
  const int y0 = PrintParameter.RespectPhysicalMargins ? -m.OffsetY : 0;
  pr.BeginDoc();
  try {
    for (size_t i = 0; i < lijst.size(); ++i) {
      // Between pages only; one after the last would add a blank sheet.
      if (i > 0) pr.NewPage();
      pag.Teken(lijst[i], pr.Canvas(), x0, y0);
    }
    pr.EndDoc();
  } catch (...) {
    // EndDoc may already have ended the job when it throws, hence the test before Abort.
    if (pr.Printing()) pr.Abort();
    throw;
  }
}

}  // namespace platform

namespace platform {
namespace {

// A TColor has red in its lowest byte, the reverse of the order in which QColor takes hexadecimal
// colours.
QColor NaarQ(TColor k) { return QColor(k & 0xFF, (k >> 8) & 0xFF, (k >> 16) & 0xFF); }
TColor VanQ(const QColor& q) { return RGB(q.red(), q.green(), q.blue()); }

// Changes the character format of every piece of the selection (the word at
// the cursor without one) and of the typing at the cursor.
void Wijzig(QTextEdit* e, const std::function<void(QTextCharFormat&)>& wijzig) {
  if (e->isReadOnly()) return;
  QTextCursor c = e->textCursor();
  if (!c.hasSelection()) c.select(QTextCursor::WordUnderCursor);
  const int van = c.selectionStart(), tot = c.selectionEnd();
  QTextDocument* d = e->document();
  // The new formats are gathered first, because setting one can split or join the fragments being
  // walked. The positions stay right afterwards, as a format does not change the length of the
  // text. Whole formats are replaced here since a merge, as in Formatteer, cannot remove a
  // property such as a colour.
  std::vector<std::pair<std::pair<int, int>, QTextCharFormat>> stukken;
  for (QTextBlock b = d->findBlock(van); b.isValid() && b.position() < tot; b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      const int s = std::max(van, f.position()), t = std::min(tot, f.position() + f.length());
      if (s >= t) continue;
      QTextCharFormat cf = f.charFormat();
      wijzig(cf);
      stukken.push_back({{s, t}, cf});
    }
  c.beginEditBlock();
  for (const auto& [bereik, cf] : stukken) {
    QTextCursor k(d);
    k.setPosition(bereik.first);
    k.setPosition(bereik.second, QTextCursor::KeepAnchor);
    k.setCharFormat(cf);
  }
  c.endEditBlock();
  QTextCharFormat nu = e->currentCharFormat();
  wijzig(nu);
  e->setCurrentCharFormat(nu);
}

// The blocks of the selection (the cursor's block without one).
std::vector<QTextBlock> Blokken(const QTextEdit* e) {
  const QTextCursor c = e->textCursor();
  const QTextDocument* d = e->document();
  std::vector<QTextBlock> uit;
  // A selection that ends at the very start of a paragraph includes that paragraph.
  const QTextBlock laatste = d->findBlock(c.selectionEnd());
  for (QTextBlock b = d->findBlock(c.selectionStart()); b.isValid(); b = b.next()) {
    uit.push_back(b);
    if (b == laatste) break;
  }
  return uit;
}

// The block into a list of the kind and level (out of any list with kind 0),
// joining a neighbouring list of the same kind and level.
void ZetLijst(QTextBlock b, char soort, int niveau) {
  if (QTextList* l = b.textList()) {
    // Leaving a list makes Qt hand its indent to the block, so that is set back to 0; otherwise
    // the paragraph would stay indented.
    l->remove(b);
    QTextCursor c(b);
    QTextBlockFormat f = c.blockFormat();
    f.setIndent(0);
    c.setBlockFormat(f);
  }
  if (!soort) return;
  const QTextListFormat lf = LijstFormaat(soort, std::clamp(niveau, 0, 8));
  // Gives the block's list if it matches in style and indent, else null.
  auto past = [&](const QTextBlock& x) -> QTextList* {
    QTextList* l = x.isValid() ? x.textList() : nullptr;
    return l && l->format().style() == lf.style() && l->format().indent() == lf.indent() ? l : nullptr;
  };
  // The list above is preferred, so that a numbered paragraph counts on from the one before it;
  // failing both neighbours a new list starts.
  QTextList* buur = past(b.previous());
  if (!buur) buur = past(b.next());
  if (buur) buur->add(b);
  else QTextCursor(b).createList(lf);
}

char LijstSoort(const QTextBlock& b) {
  const QTextList* l = b.textList();
  if (!l) return 0;
  return IsOpsomming(l->format().style()) ? 'b' : 'n';
}
// Levels count from 0, and a paragraph outside a list also gives 0; LijstSoort tells the two
// apart.
int LijstNiveau(const QTextBlock& b) {
  const QTextList* l = b.textList();
  return l ? std::clamp(l->format().indent() - 1, 0, 8) : 0;
}

}  // namespace

void TWPRichText::ToggleSuperscript() {
  // Starting from subscript this goes straight to superscript, as the alignment has a single
  // value.
  const bool aan = SuperSub() != 1;
  Wijzig(d_->edit, [aan](QTextCharFormat& f) {
    f.setVerticalAlignment(aan ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignNormal);
  });
}
void TWPRichText::ToggleSubscript() {
  const bool aan = SuperSub() != -1;
  Wijzig(d_->edit, [aan](QTextCharFormat& f) {
    f.setVerticalAlignment(aan ? QTextCharFormat::AlignSubScript : QTextCharFormat::AlignNormal);
  });
}
int TWPRichText::SuperSub() const {
  const QTextCharFormat::VerticalAlignment v = d_->edit->currentCharFormat().verticalAlignment();
  return v == QTextCharFormat::AlignSuperScript ? 1 : v == QTextCharFormat::AlignSubScript ? -1 : 0;
}

void TWPRichText::SetTextColor(TColor kleur) {
  Wijzig(d_->edit, [kleur](QTextCharFormat& f) {
    // clNone removes the colour instead of setting one, so the text follows the control again and
    // the RTF holds no colour for it.
    if (kleur == clNone) f.clearForeground();
    else f.setForeground(NaarQ(kleur));
  });
}
void TWPRichText::SetTextBackground(TColor kleur) {
  Wijzig(d_->edit, [kleur](QTextCharFormat& f) {
    if (kleur == clNone) f.clearBackground();
    else f.setBackground(NaarQ(kleur));
  });
}
void TWPRichText::SetParagraphColor(TColor kleur) {
  if (ReadOnly()) return;
  QTextCursor c = d_->edit->textCursor();
  // The edit block belongs to the document, so the changes made through the other cursors below
  // become one undo step.
  c.beginEditBlock();
  for (const QTextBlock& b : Blokken(d_->edit)) {
    QTextBlockFormat f = b.blockFormat();
    if (kleur == clNone) f.clearBackground();
    else f.setBackground(NaarQ(kleur));
    QTextCursor(b).setBlockFormat(f);
  }
  c.endEditBlock();
}
// Gives clNone when no colour was set, which can be passed back to SetTextColor unchanged.
TColor TWPRichText::TextColor() const {
  const QTextCharFormat f = d_->edit->currentCharFormat();
  return f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush
             ? VanQ(f.foreground().color())
             : clNone;
}
TColor TWPRichText::TextBackground() const {
  const QTextCharFormat f = d_->edit->currentCharFormat();
  return f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush
             ? VanQ(f.background().color())
             : clNone;
}
TColor TWPRichText::ParagraphColor() const {
  const QTextBlockFormat f = d_->edit->textCursor().blockFormat();
  return f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush
             ? VanQ(f.background().color())
             : clNone;
}

void TWPRichText::ToggleBullets() {
  if (ReadOnly()) return;
  // The cursor's paragraph decides for the whole selection: if it has bullets they are taken away
  // everywhere, else all paragraphs get bullets at its level. A numbered paragraph at level 2
  // becomes a bullet at level 2.
  const char soort = ListKind();
  const int niveau = soort ? ListLevel() : 0;
  QTextCursor c = d_->edit->textCursor();
  c.beginEditBlock();
  for (const QTextBlock& b : Blokken(d_->edit)) ZetLijst(b, soort == 'b' ? 0 : 'b', niveau);
  c.endEditBlock();
}
void TWPRichText::ToggleNumbering() {
  if (ReadOnly()) return;
  const char soort = ListKind();
  const int niveau = soort ? ListLevel() : 0;
  QTextCursor c = d_->edit->textCursor();
  c.beginEditBlock();
  for (const QTextBlock& b : Blokken(d_->edit)) ZetLijst(b, soort == 'n' ? 0 : 'n', niveau);
  c.endEditBlock();
}
// Paragraphs outside a list are skipped. Each moves from its own level, so differences within the
// selection remain until level 8 is reached.
void TWPRichText::NextLevel() {
  if (ReadOnly()) return;
  QTextCursor c = d_->edit->textCursor();
  c.beginEditBlock();
  for (const QTextBlock& b : Blokken(d_->edit))
    if (const char soort = LijstSoort(b)) ZetLijst(b, soort, std::min(LijstNiveau(b) + 1, 8));
  c.endEditBlock();
}
void TWPRichText::PriorLevel() {
  if (ReadOnly()) return;
  QTextCursor c = d_->edit->textCursor();
  c.beginEditBlock();
  for (const QTextBlock& b : Blokken(d_->edit))
    if (const char soort = LijstSoort(b)) ZetLijst(b, soort, std::max(LijstNiveau(b) - 1, 0));
  c.endEditBlock();
}
char TWPRichText::ListKind() const { return LijstSoort(d_->edit->textCursor().block()); }
int TWPRichText::ListLevel() const { return LijstNiveau(d_->edit->textCursor().block()); }

void TWPRichText::InsertTable(int rijen, int kolommen) {
  if (ReadOnly()) return;
  rijen = std::clamp(rijen, 1, 63);
  kolommen = std::clamp(kolommen, 1, 63);
  QTextTableFormat tf;
  tf.setBorder(1);
  tf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
  tf.setCellSpacing(0);
  tf.setCellPadding(2);
  tf.setAlignment(Qt::AlignLeft);
  // Shares the text width equally: 12240 less two margins of 1440 leaves 9360 twips, so three
  // columns get 3120 each. Border and padding are the same as in BouwTabel, so a new table looks
  // like a loaded one.
  const int breedte = std::max(PageSize.Breedte - PageSize.Links - PageSize.Rechts, 1440) / kolommen;
  QList<QTextLength> breedtes;
  for (int k = 0; k < kolommen; ++k) breedtes << QTextLength(QTextLength::FixedLength, Px(breedte));
  tf.setColumnWidthConstraints(breedtes);
  QTextCursor c = d_->edit->textCursor();
  c.clearSelection();
  c.insertTable(rijen, kolommen, tf);
  // insertTable moves its cursor into the first cell; this passes it on to the editor.
  d_->edit->setTextCursor(c);
}
bool TWPRichText::InTable() const { return d_->edit->textCursor().currentTable() != nullptr; }
void TWPRichText::InsertRow() {
  const QTextCursor c = d_->edit->textCursor();
  QTextTable* t = c.currentTable();
  if (!t || ReadOnly()) return;
  // The new row goes below the one with the cursor.
  t->insertRows(t->cellAt(c).row() + 1, 1);
}
void TWPRichText::DeleteRow() {
  const QTextCursor c = d_->edit->textCursor();
  QTextTable* t = c.currentTable();
  if (!t || ReadOnly()) return;
  const QTextTableCell cel = t->cellAt(c);
  const int rij = cel.row(), kolom = cel.column();
  // Read before the removal, as the cell cannot be asked afterwards. Removing the only row deletes
  // the whole table, so t may not be used after that.
  const int begin = t->firstPosition();
  const bool laatste = t->rows() == 1;
  t->removeRows(rij, 1);
  if (laatste) return;
  // The cursor stays in the table, in the row that took the deleted one's place.
  QTextCursor k(d_->Doc());
  k.setPosition(begin);
  // Looks the table up again through its first position.
  QTextTable* over = k.currentTable();
  if (!over) return;
  // After deleting row 4 of rows 0 to 4 the cursor goes to row 3, the new last one.
  d_->edit->setTextCursor(over->cellAt(std::min(rij, over->rows() - 1), kolom).firstCursorPosition());
}
void TWPRichText::SelectRow() {
  QTextCursor c = d_->edit->textCursor();
  QTextTable* t = c.currentTable();
  if (!t) return;
  // The cell where the selection starts.
  const int r = t->cellAt(c.selectionStart()).row();
  // Runs from the first position of the first cell to the last of the last cell; Qt turns a
  // selection across cells into whole cells.
  c.setPosition(t->cellAt(r, 0).firstPosition());
  c.setPosition(t->cellAt(r, t->columns() - 1).lastPosition(), QTextCursor::KeepAnchor);
  d_->edit->setTextCursor(c);
}
void TWPRichText::SelectColumn() {
  QTextCursor c = d_->edit->textCursor();
  QTextTable* t = c.currentTable();
  if (!t) return;
  const int k = t->cellAt(c.selectionStart()).column();
  c.setPosition(t->cellAt(0, k).firstPosition());
  c.setPosition(t->cellAt(t->rows() - 1, k).lastPosition(), QTextCursor::KeepAnchor);
  d_->edit->setTextCursor(c);
}
// Zero stands for no table, while CellRow and CellColumn give -1, because 0 is a real row and
// column there.
int TWPRichText::TableRows() const {
  const QTextTable* t = d_->edit->textCursor().currentTable();
  return t ? t->rows() : 0;
}
int TWPRichText::TableColumns() const {
  const QTextTable* t = d_->edit->textCursor().currentTable();
  return t ? t->columns() : 0;
}
int TWPRichText::CellRow() const {
  const QTextCursor c = d_->edit->textCursor();
  const QTextTable* t = c.currentTable();
  return t ? t->cellAt(c).row() : -1;
}
int TWPRichText::CellColumn() const {
  const QTextCursor c = d_->edit->textCursor();
  const QTextTable* t = c.currentTable();
  return t ? t->cellAt(c).column() : -1;
}
bool TWPRichText::SelectedCells(int& rij, int& rijen, int& kolom, int& kolommen) const {
  rij = rijen = kolom = kolommen = 0;
  const QTextCursor c = d_->edit->textCursor();
  // A selection inside a single cell's text is not a complex one and gives false; the four results
  // are then 0.
  if (!c.currentTable() || !c.hasComplexSelection()) return false;
  c.selectedTableCells(&rij, &rijen, &kolom, &kolommen);
  return rijen > 0 && kolommen > 0;
}

void TWPRichText::ZetBreedte() {
  // The wrap width grows with the zoom so that lines break at about the same words: 9360 twips at
  // 96 dpi are 624 pixels, and 936 at 150 percent.
  const qreal px = Px(PageSize.Breedte - PageSize.Links - PageSize.Rechts) * zoom_ / 100.0;
  d_->edit->setLineWrapColumnOrWidth(static_cast<int>(std::lround(px)));
}

void TWPRichText::SetZoom(int procent) {
  // Zooms by telling the layout that its device has another resolution: 96 dpi at 150 percent
  // becomes 144. The formats in the document stay as they are, so the zoom does not reach the
  // saved RTF.
  zoom_ = std::clamp(procent, 25, 400);
  QTextDocument* d = d_->Doc();
  if (zoom_ == 100) {
    // Without a device Qt uses its default resolution.
    d->documentLayout()->setPaintDevice(nullptr);
  } else {
    const qreal dpi = StandaardDpi() * zoom_ / 100.0;
    d_->zoomApparaat = QImage(1, 1, QImage::Format_RGB32);
    d_->zoomApparaat.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
    d_->zoomApparaat.setDotsPerMeterY(static_cast<int>(std::lround(dpi / 0.0254)));
    // The layout keeps this pointer, which is why the image is a member and not a local.
    d->documentLayout()->setPaintDevice(&d_->zoomApparaat);
  }
  // A new device does not by itself lay out the text again, so everything is marked as changed.
  d->markContentsDirty(0, d->characterCount());
  ZetBreedte();
  d_->edit->viewport()->update();
}

void TWPRichText::NaarPagina(int pagina) {
  int dpiX = 300, dpiY = 300;
  try {
    const TPrinterMaten m = Printer().Maten();
    if (m.ResolutieX > 0 && m.ResolutieY > 0) dpiX = m.ResolutieX, dpiY = m.ResolutieY;
  } catch (const std::exception&) {
  }
  const TWPPaginering pag(*this, dpiX, dpiY);
  // Limits the page first, so PriorPage on page 1 goes to the start of page 1 and NextPage on the
  // last page to the start of that page.
  SetCursorPos(pag.EerstePositie(std::clamp(pagina, 1, pag.Paginas())));
  d_->edit->ensureCursorVisible();
}
void TWPRichText::PriorPage() { NaarPagina(CursorPage() - 1); }
void TWPRichText::NextPage() { NaarPagina(CursorPage() + 1); }

// Drops the selection and leaves the cursor where it is.
void TWPRichText::HideSelection() {
  QTextCursor c = d_->edit->textCursor();
  c.clearSelection();
  d_->edit->setTextCursor(c);
}

}  // namespace platform
