/*
 * Exchanges text with Qt's clipboard and converts the line breaks both ways. TClipboard holds no
 * text itself, so each read asks Qt again, and the methods first make sure an application exists,
 * which Qt's clipboard needs.
 */
#include "platform/Clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include "platform/core/QtEdge.h"
#include "platform/QtIntern.h"

namespace platform {
namespace {

// CR LF, LF CR, CR and LF all become one line break.
std::string Regels(const std::string& s, const char* scheiding) {
  std::string uit;
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == '\r' || c == '\n') {
      // Only two different break characters form a pair: "\r\n" gives one break, but "\n\n" gives
      // two, so empty lines survive.
      if (i + 1 < s.size() && (s[i + 1] == '\r' || s[i + 1] == '\n') && s[i + 1] != c) ++i;
      uit += scheiding;
    } else {
      uit += c;
    }
  }
  return uit;
}

}  // namespace

std::string TClipboard::AsText() const {
  VerzekerApplicatie();
  return Regels(StdStr(QApplication::clipboard()->text()), "\r\n");
}

void TClipboard::SetAsText(const std::string& tekst) {
  VerzekerApplicatie();
  QApplication::clipboard()->setText(QStr(Regels(tekst, "\n")));
}

bool TClipboard::HasText() const {
  VerzekerApplicatie();
  const QMimeData* d = QApplication::clipboard()->mimeData();
  return d && d->hasText();
}

void TClipboard::Clear() {
  VerzekerApplicatie();
  QApplication::clipboard()->clear();
}

TClipboard& Clipboard() {
  static TClipboard c;
  return c;
}

}  // namespace platform
