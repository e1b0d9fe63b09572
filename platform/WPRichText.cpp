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
#include <QTextOption>
#include <algorithm>
#include <cmath>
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
constexpr int PropPagina = QTextFormat::UserProperty + 2;  // the page-number field (char)
constexpr int PropRand = QTextFormat::UserProperty + 3;    // bottom border width in twips (block)

// The resolution Qt lays out a document at without a device (tab positions
// and margins are in its pixels).
qreal StandaardDpi() {
  if (QGuiApplication::instance())
    if (const QScreen* s = QGuiApplication::primaryScreen()) return std::round(s->logicalDotsPerInchY());
  return 96;
}
qreal Px(int twips) { return twips * StandaardDpi() / 1440.0; }
int Twips(qreal px) { return static_cast<int>(std::lround(px * 1440.0 / StandaardDpi())); }

class RtfEdit : public QTextEdit {
 public:
  using QTextEdit::QTextEdit;
  using QAbstractScrollArea::setViewportMargins;
};

QTextCharFormat TekenFormaat(const TRtfDocument& m, const TRtfTekenStijl& s) {
  QTextCharFormat f;
  std::string naam = m.FontNaam(s.Font);
  if (naam.empty()) naam = "Arial";
  f.setFontFamilies(QStringList{QStr(GetekendeFamilie(naam))});
  f.setProperty(PropFont, QStr(naam));
  f.setFontPointSize(s.Grootte / 2.0);
  f.setFontWeight(s.Vet ? QFont::Bold : QFont::Normal);
  f.setFontItalic(s.Cursief);
  f.setFontUnderline(s.Onderstreept);
  f.setFontStrikeOut(s.Doorgestreept);
  if (s.Kleur > 0) {
    const TRtfKleur k = m.Kleur(s.Kleur);
    if (!k.Automatisch) f.setForeground(QColor(k.Rood, k.Groen, k.Blauw));
  }
  if (s.Achtergrond > 0) {
    const TRtfKleur k = m.Kleur(s.Achtergrond);
    if (!k.Automatisch) f.setBackground(QColor(k.Rood, k.Groen, k.Blauw));
  }
  return f;
}

QTextBlockFormat BlokFormaat(const TRtfAlinea& a) {
  QTextBlockFormat b;
  const TRtfAlineaStijl& s = a.Stijl;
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
    tabs << QTextOption::Tab(Px(t.Positie), soort, t.Soort == 'd' ? QChar(',') : QChar());
  }
  std::sort(tabs.begin(), tabs.end(), [](const auto& x, const auto& y) { return x.position < y.position; });
  b.setTabPositions(tabs);
  if (s.RandOnder) b.setProperty(PropRand, s.RandBreedte);
  if (a.PaginaVoor) b.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  return b;
}

QString RunTekst(const std::string& tekst) {
  QString s = QStr(tekst);
  s.replace(QChar('\v'), QChar::LineSeparator);
  return s;
}

// The paragraphs into an empty document.
void Bouw(QTextDocument& d, const TRtfDocument& m, const std::vector<TRtfAlinea>& alineas) {
  d.clear();
  QTextOption optie = d.defaultTextOption();
  optie.setTabStopDistance(Px(m.StandaardTab));
  d.setDefaultTextOption(optie);
  QTextCursor c(&d);
  bool eerste = true;
  for (const TRtfAlinea& a : alineas) {
    const QTextCharFormat eind = TekenFormaat(m, a.Einde);
    if (eerste) {
      c.setBlockFormat(BlokFormaat(a));
      c.setBlockCharFormat(eind);
      eerste = false;
    } else {
      c.insertBlock(BlokFormaat(a), eind);
    }
    for (const TRtfRun& r : a.Runs) {
      QTextCharFormat f = TekenFormaat(m, r.Stijl);
      if (r.PaginaVeld) f.setProperty(PropPagina, true);
      c.insertText(RunTekst(r.PaginaVeld ? "1" : r.Tekst), f);
    }
  }
}

// ---- the writer ---------------------------------------------------------------

class Schrijver {
 public:
  Schrijver() {
    kleuren_ = {QColor(0, 0, 0), QColor(240, 240, 240), QColor(224, 224, 224), QColor(192, 192, 192)};
  }

  std::string Document(const QTextDocument& tekst, const QTextDocument* kop, const TRtfPagina& p) {
    std::string body;
    bool eersteBlok = true;
    for (QTextBlock b = tekst.begin(); b.isValid(); b = b.next()) {
      if (!eersteBlok && b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) body += "\\page\r\n";
      eersteBlok = false;
      body += Alinea(b) + "\r\n";
    }
    std::string kopTekst;
    if (kop) {
      kopTekst = "{\\header\\pard\\plain\r\n";
      for (QTextBlock b = kop->begin(); b.isValid(); b = b.next()) kopTekst += Alinea(b) + "\r\n";
      kopTekst += "}\r\n";
    }
    std::string uit = "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl";
    if (fonts_.empty()) FontNummer("Arial");
    for (size_t i = 0; i < fonts_.size(); ++i)
      uit += "{\\f" + std::to_string(i) + "\\fnil " + Escape(fonts_[i]) + ";}";
    uit += "}\r\n{\\colortbl;";
    for (const QColor& k : kleuren_)
      uit += "\\red" + std::to_string(k.red()) + "\\green" + std::to_string(k.green()) + "\\blue" +
             std::to_string(k.blue()) + ";";
    uit += "}\r\n";
    uit += p.Liggend ? "\\paperw" + std::to_string(p.Breedte) + "\\paperh" + std::to_string(p.Hoogte) + "\\landscape"
                     : "\\paperw" + std::to_string(p.Breedte) + "\\paperh" + std::to_string(p.Hoogte);
    uit += "\\margl" + std::to_string(p.Links) + "\\margr" + std::to_string(p.Rechts) + "\\margt" +
           std::to_string(p.Boven) + "\\margb" + std::to_string(p.Onder) + "\\headery" + std::to_string(p.KopAfstand) +
           (p.TitelPagina ? "\\titlepg" : "") + "\\deflang1033\\pard\\plain\\f0\\fs24\r\n";
    return uit + kopTekst + body + "}\r\n";
  }

 private:
  int FontNummer(const std::string& naam) {
    for (size_t i = 0; i < fonts_.size(); ++i)
      if (fonts_[i] == naam) return static_cast<int>(i);
    fonts_.push_back(naam);
    return static_cast<int>(fonts_.size() - 1);
  }
  int Kleur(const QColor& k) {
    for (size_t i = 0; i < kleuren_.size(); ++i)
      if (kleuren_[i].rgb() == k.rgb()) return static_cast<int>(i + 1);
    kleuren_.push_back(k);
    return static_cast<int>(kleuren_.size());
  }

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
    QString naam = f.property(PropFont).toString();
    if (naam.isEmpty() && !f.fontFamilies().toStringList().isEmpty()) naam = f.fontFamilies().toStringList().first();
    if (naam.isEmpty()) naam = "Arial";
    std::string s = "\\f" + std::to_string(FontNummer(StdStr(naam)));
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
      s += "\\highlight" + n + "\\cb" + n;
    }
    return s;
  }

  std::string Alinea(const QTextBlock& b) {
    const QTextBlockFormat bf = b.blockFormat();
    std::string s = "{\\pard\\plain";
    const Qt::Alignment a = bf.alignment() & Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignRight) s += "\\qr";
    else if (a & Qt::AlignHCenter) s += "\\qc";
    else if (a & Qt::AlignJustify) s += "\\qj";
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
      if (t.type == QTextOption::RightTab) s += "\\tqr";
      else if (t.type == QTextOption::CenterTab) s += "\\tqc";
      else if (t.type == QTextOption::DelimiterTab) s += "\\tqdec";
      s += "\\tx" + std::to_string(Twips(t.position));
    }
    if (bf.hasProperty(PropRand)) s += "\\brdrb\\brdrs\\brdrw" + std::to_string(bf.intProperty(PropRand)) + "\\brsp20";
    s += Stijl(b.charFormat()) + " ";
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      if (!f.isValid()) continue;
      const QTextCharFormat cf = f.charFormat();
      s += "{" + Stijl(cf) + " ";
      s += cf.property(PropPagina).toBool() ? std::string(RtfPaginaNummerVeld) : Tekst(f.text());
      s += "}";
    }
    return s + "\\par}";
  }

  std::vector<std::string> fonts_;
  std::vector<QColor> kleuren_;
};

// A copy of the document with the page-number fields showing `pagina`.
void ZetPaginaNummer(QTextDocument& d, int pagina) {
  std::vector<std::pair<int, int>> velden;
  for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().property(PropPagina).toBool())
        velden.emplace_back(it.fragment().position(), it.fragment().length());
  for (auto v = velden.rbegin(); v != velden.rend(); ++v) {
    QTextCursor c(&d);
    c.setPosition(v->first);
    c.setPosition(v->first + v->second, QTextCursor::KeepAnchor);
    QTextCursor eerste(&d);
    eerste.setPosition(v->first + 1);
    c.insertText(QString::number(pagina), eerste.charFormat());
  }
}

int32_t Rgb(const QColor& k) { return k.red() | (k.green() << 8) | (k.blue() << 16); }

}  // namespace

// ---- the editor's data ------------------------------------------------------------

struct TWPRichText::Intern {
  RtfEdit* edit = nullptr;
  std::unique_ptr<QTextDocument> kop;
  QTextDocument* Doc() const { return edit->document(); }
};

// ---- pagination -----------------------------------------------------------------

struct TWPPaginering::Intern {
  QImage apparaat;
  std::unique_ptr<QTextDocument> tekst;
  const QTextDocument* kop = nullptr;
  TRtfPagina pagina;
  TWPPrintHeaderFooter kopSoort = wprOnAllPages;
  int dpiX = 96, dpiY = 96;
  qreal breedte = 0, hoogte = 0;

  qreal X(int twips) const { return twips * dpiX / 1440.0; }
  qreal Y(int twips) const { return twips * dpiY / 1440.0; }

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
        if (y + 0.01 < van || y + 0.01 >= tot) continue;
        const qreal top = dy + y - van;
        const int begin = l.textStart(), eind = l.textStart() + l.textLength();
        for (auto it = b.begin(); !it.atEnd(); ++it) {
          const QTextFragment f = it.fragment();
          const int fb = f.position() - b.position(), fe = fb + f.length();
          const int s = std::max(fb, begin), e = std::min(fe, eind);
          if (s >= e) continue;
          const QTextCharFormat cf = f.charFormat();
          const QString tekst = f.text().mid(s - fb, e - s);
          auto xVan = [&](int pos) { return static_cast<int>(std::lround(dx + br.left() + l.cursorToX(pos))); };
          TAfdrukFont font;
          QString naam = cf.property(PropFont).toString();
          if (naam.isEmpty() && !cf.fontFamilies().toStringList().isEmpty())
            naam = cf.fontFamilies().toStringList().first();
          font.Naam = naam.isEmpty() ? "Arial" : StdStr(naam);
          font.Grootte = std::max(1, static_cast<int>(std::lround(cf.fontPointSize() > 0 ? cf.fontPointSize() : 12)));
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
          c.Brush = TAfdrukBrush{0xFFFFFF, false};
          TAfdrukMetriek m;
          const int ascent = c.TextMetrics(m) ? m.Ascent : static_cast<int>(l.ascent());
          const int yTekst = static_cast<int>(std::lround(top + l.ascent())) - ascent;
          int stuk = s;
          for (int p = s; p <= e; ++p) {
            const bool scheiding = p == e || tekst[p - s] == QChar('\t') || tekst[p - s] == QChar::LineSeparator;
            if (!scheiding) continue;
            if (p > stuk) c.TextOut(xVan(stuk), yTekst, StdStr(tekst.mid(stuk - s, p - stuk)));
            stuk = p + 1;
          }
          if (cf.fontStrikeOut()) {
            c.Pen = TAfdrukPen{font.Kleur, std::max(1, dpiY / 150)};
            const int ys = static_cast<int>(std::lround(top + l.ascent() * 0.65));
            c.MoveTo(xVan(s), ys);
            c.LineTo(xVan(e), ys);
          }
        }
      }
      const QTextBlockFormat bf = b.blockFormat();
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
  }
};

TWPPaginering::TWPPaginering(const TWPRichText& editor, int dpiX, int dpiY) : d_(std::make_unique<Intern>()) {
  VerzekerApplicatie();
  Intern& p = *d_;
  p.dpiX = std::max(dpiX, 10);
  p.dpiY = std::max(dpiY, 10);
  p.apparaat = QImage(1, 1, QImage::Format_RGB32);
  p.apparaat.setDotsPerMeterX(static_cast<int>(std::lround(p.dpiX / 0.0254)));
  p.apparaat.setDotsPerMeterY(static_cast<int>(std::lround(p.dpiY / 0.0254)));
  p.pagina = editor.PageSize;
  p.kopSoort = editor.PrintParameter.PrintHeaderFooter;
  const TRtfPagina& g = p.pagina;
  // Whole pixels: Qt's layout places a page's first line at a multiple of them.
  p.breedte = std::floor(std::max<qreal>(p.X(g.Breedte - g.Links - g.Rechts), p.X(720)));
  p.hoogte = std::floor(std::max<qreal>(p.Y(g.Hoogte - g.Boven - g.Onder), p.Y(720)));
  p.tekst = p.Kloon(*editor.IntData().Doc(), p.hoogte);
  p.kop = editor.IntData().kop.get();
}

TWPPaginering::~TWPPaginering() = default;

int TWPPaginering::Paginas() const { return std::max(1, d_->tekst->pageCount()); }

int TWPPaginering::PaginaVan(int positie) const {
  const QTextDocument& d = *d_->tekst;
  const QTextBlock b = d.findBlock(std::clamp(positie, 0, std::max(0, d.characterCount() - 1)));
  if (!b.isValid() || !b.layout()) return 1;
  const QTextLine l = b.layout()->lineForTextPosition(positie - b.position());
  const qreal y = d.documentLayout()->blockBoundingRect(b).top() + (l.isValid() ? l.y() : 0);
  return std::clamp(static_cast<int>(std::floor((y + 0.01) / d_->hoogte)) + 1, 1, Paginas());
}

void TWPPaginering::Teken(int pagina, TAfdrukCanvas& canvas, int x0, int y0) const {
  Intern& p = *d_;
  const qreal dx = x0 + p.X(p.pagina.Links);
  const qreal van = (pagina - 1) * p.hoogte;
  p.TekenDoc(*p.tekst, canvas, dx, y0 + p.Y(p.pagina.Boven), van, van + p.hoogte);
  const bool kop = p.kop && !p.kop->isEmpty() && !(pagina == 1 && p.kopSoort == wprNotOnFirstPage);
  if (!kop) return;
  std::unique_ptr<QTextDocument> k(p.kop->clone());
  ZetPaginaNummer(*k, pagina);
  k->documentLayout()->setPaintDevice(&p.apparaat);
  k->setDocumentMargin(0);
  k->setPageSize(QSizeF(p.breedte, -1));
  p.TekenDoc(*k, canvas, dx, y0 + p.Y(p.pagina.KopAfstand), 0, 1e9);
}

// ---- the editor -------------------------------------------------------------------

TWPRichText::TWPRichText(TComponent* owner)
    : TWinControl(owner, MaakWidget<RtfEdit>()), d_(std::make_unique<Intern>()) {
  d_->edit = static_cast<RtfEdit*>(Widget());
  RtfEdit* e = d_->edit;
  e->setFocusPolicy(Qt::StrongFocus);
  e->setAcceptRichText(true);
  e->setTabChangesFocus(false);
  e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  e->setLineWrapMode(QTextEdit::FixedPixelWidth);
  e->setLineWrapColumnOrWidth(static_cast<int>(Px(PageSize.Breedte - PageSize.Links - PageSize.Rechts)));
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

bool TWPRichText::LoadRtf(const std::string& rtf) {
  TRtfDocument m;
  const bool goed = LeesRtf(rtf, m);
  PageSize = m.Pagina;
  QTextDocument* d = d_->Doc();
  d->setUndoRedoEnabled(false);
  Bouw(*d, m, m.Tekst);
  d->setUndoRedoEnabled(true);
  if (m.HeeftKop) {
    d_->kop = std::make_unique<QTextDocument>();
    Bouw(*d_->kop, m, m.Kop);
  } else {
    d_->kop.reset();
  }
  d_->edit->setLineWrapColumnOrWidth(static_cast<int>(Px(PageSize.Breedte - PageSize.Links - PageSize.Rechts)));
  d->setModified(false);
  CursorToStart();
  return goed;
}

std::string TWPRichText::AsRtf() const {
  Schrijver s;
  return s.Document(*d_->Doc(), d_->kop.get(), PageSize);
}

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

void TWPRichText::Clear() {
  d_->Doc()->clear();
  d_->kop.reset();
}

void TWPRichText::SetHeaderRtf(const std::string& rtf) {
  TRtfDocument m;
  LeesRtf(rtf, m);
  if (m.Tekst.empty() || (m.Tekst.size() == 1 && m.Tekst[0].Runs.empty())) {
    d_->kop.reset();
    return;
  }
  d_->kop = std::make_unique<QTextDocument>();
  Bouw(*d_->kop, m, m.Tekst);
}

bool TWPRichText::HasHeader() const { return d_->kop && !d_->kop->isEmpty(); }

std::string TWPRichText::HeaderText() const { return d_->kop ? StdStr(d_->kop->toPlainText()) : std::string(); }

void TWPRichText::SetXOffset(int pixels) {
  xOffset_ = pixels;
  d_->edit->setViewportMargins(pixels, 0, 0, 0);
}

bool TWPRichText::ReadOnly() const { return d_->edit->isReadOnly(); }
void TWPRichText::SetReadOnly(bool aan) {
  d_->edit->setReadOnly(aan);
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
  c.setPosition(std::clamp(van + lengte, 0, max), QTextCursor::KeepAnchor);
  d_->edit->setTextCursor(c);
}
std::string TWPRichText::SelText() const { return StdStr(d_->edit->textCursor().selectedText()); }

int TWPRichText::CursorPage() const {
  int dpiX = 300, dpiY = 300;
  try {
    const TPrinterMaten m = Printer().Maten();
    if (m.ResolutieX > 0 && m.ResolutieY > 0) dpiX = m.ResolutieX, dpiY = m.ResolutieY;
  } catch (const std::exception&) {
  }
  return TWPPaginering(*this, dpiX, dpiY).PaginaVan(CursorPos());
}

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
void Formatteer(QTextEdit* e, const QTextCharFormat& f) {
  QTextCursor c = e->textCursor();
  if (!c.hasSelection()) c.select(QTextCursor::WordUnderCursor);
  c.mergeCharFormat(f);
  e->mergeCurrentCharFormat(f);
}
}  // namespace

void TWPRichText::SetFontName(const std::string& naam) {
  QTextCharFormat f;
  f.setFontFamilies(QStringList{QStr(GetekendeFamilie(naam))});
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
  const qreal pt = d_->edit->currentCharFormat().fontPointSize();
  return static_cast<int>(std::lround(pt > 0 ? pt : 12));
}
bool TWPRichText::Bold() const { return d_->edit->currentCharFormat().fontWeight() >= QFont::DemiBold; }
void TWPRichText::ToggleBold() {
  QTextCharFormat f;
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
  Qt::Alignment a = Qt::AlignLeft;
  if (uitlijning == 'r') a = Qt::AlignRight;
  else if (uitlijning == 'c') a = Qt::AlignHCenter;
  else if (uitlijning == 'j') a = Qt::AlignJustify;
  d_->edit->setAlignment(a);
}

bool TWPRichText::Find(const std::string& tekst, bool hoofdletters) {
  if (tekst.empty()) return false;
  const QTextDocument::FindFlags f = hoofdletters ? QTextDocument::FindCaseSensitively : QTextDocument::FindFlags();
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
  c.beginEditBlock();
  QTextCursor gevonden = d_->Doc()->find(QStr(tekst), 0, f);
  while (!gevonden.isNull()) {
    gevonden.insertText(QStr(door));
    ++n;
    gevonden = d_->Doc()->find(QStr(tekst), gevonden, f);
  }
  c.endEditBlock();
  return n;
}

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
  if (draai) pr.SetOrientatie(PageSize.Liggend ? poLandscape : poPortrait);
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
  if (paginas.empty())
    for (int i = 1; i <= pag.Paginas(); ++i) lijst.push_back(i);
  else
    for (int n : paginas)
      if (n >= 1 && n <= pag.Paginas()) lijst.push_back(n);
  if (lijst.empty()) return;
  const int x0 = PrintParameter.RespectPhysicalMargins ? -m.OffsetX : 0;
  const int y0 = PrintParameter.RespectPhysicalMargins ? -m.OffsetY : 0;
  pr.BeginDoc();
  try {
    for (size_t i = 0; i < lijst.size(); ++i) {
      if (i > 0) pr.NewPage();
      pag.Teken(lijst[i], pr.Canvas(), x0, y0);
    }
    pr.EndDoc();
  } catch (...) {
    if (pr.Printing()) pr.Abort();
    throw;
  }
}

}  // namespace platform
