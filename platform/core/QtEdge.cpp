/*
 * Converts text one character at a time, so a string keeps its length: one Windows-1252 byte
 * stands against one UTF-16 unit in both directions.
 */
#include "platform/core/QtEdge.h"

#include "platform/core/Cp1252.h"

namespace platform {

QString QStr(std::string_view cp1252) {
  QString uit;
  uit.reserve(static_cast<qsizetype>(cp1252.size()));
  for (unsigned char c : cp1252) uit += QChar(static_cast<char16_t>(Cp1252NaarUnicode(c)));
  return uit;
}

std::string StdStr(const QString& s) {
  std::string uit;
  uit.reserve(static_cast<size_t>(s.size()));
  for (QChar c : s) uit += UnicodeNaarCp1252(c.unicode());
  return uit;
}

}  // namespace platform
