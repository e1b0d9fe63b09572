/*
 * Recognises the kind of a document from its content and saves documents under a name with a
 * fitting extension. BepaalDocType does the recognising on two views of the content, the text and
 * the untouched first bytes; the GetDocType variants prepare those views and report exceptions.
 * SaveStringsNaarBestand fills a memory stream and passes it to SaveDocumentnaarBestand, which has
 * the kind determined, picks the extension with DocTypeExtensie and writes the file.
 */
#include "framework/core/DocType.h"

#include <cstring>
#include <exception>
#include <iterator>
#include <new>
#include <string_view>

#include "framework/core/Foutmelding.h"
#include "framework/core/Mappen.h"
#include "framework/core/OpslagMappen.h"
#include "framework/core/PadTeksten.h"
#include "framework/core/StrTypes.h"
#include "platform/core/Files.h"

namespace {

// Extension per kind, indexed by the kind's code.
constexpr const char* kExtensies[] = {"",     ".xml", ".xbrl", ".EDI", ".XBAPI", ".txt",
                                      ".rtf", ".pdf", ".htm",  ".doc", ".docx",  ""};

enum class Toets { Begin, Bevat, Ruw };

// One row of the table below. The text is a view on a literal, which lives as long as the program;
// soort is the code returned on a match.
struct TSignatuur {
  Toets toets;
  std::string_view tekst;
  uint8_t soort;
};

// The tests in their order; the first that holds decides. Begin compares the
// start of the trimmed text ignoring case, Bevat searches the text with case,
// Ruw compares the document's own first bytes.
constexpr TSignatuur kSignaturen[] = {
    {Toets::Begin, "<?xml", dtXml},
    {Toets::Begin, "{\\rtf", dtRtf},
    {Toets::Begin, "%PDF", dtPdf},
    {Toets::Begin, std::string_view("UNB\x1D", 4), dtEdi},
    {Toets::Bevat, "APPLICATION/X-BAPI;", dtXbapi},
    {Toets::Begin, "<!DOCTYPE HTML", dtHtml},
    {Toets::Begin, "<HTML>", dtHtml},
    {Toets::Ruw, std::string_view("PK\x03\x04\x14", 5), dtDocx},
    {Toets::Ruw, std::string_view("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8), dtDoc},
};

// The longest signature that is compared with the raw bytes.
constexpr size_t kRuweLengte = 8;

// Folds ASCII letters only, so the result does not depend on the locale.
char Klein(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool BegintMetZonderCase(std::string_view tekst, std::string_view sig) {
  if (tekst.size() < sig.size()) return false;
  for (size_t i = 0; i < sig.size(); ++i)
    if (Klein(tekst[i]) != Klein(sig[i])) return false;
  return true;
}

// Control characters, including a zero byte, count as blanks. The result is a view into the
// argument and may not outlive it.
std::string_view Getrimd(std::string_view s) {
  auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  size_t b = 0, e = s.size();
  while (b < e && blank(s[b])) ++b;
  while (e > b && blank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

// After the declaration: the first tag that is no comment or declaration
// ("<!") must start with "xbrl".
bool IsXbrl(std::string_view s) {
  // Skips the five characters of "<?xml", which the signature test has already found, so the
  // search finds the first "<" after the one that opens the declaration.
  size_t p = 5;
  while (true) {
    p = s.find('<', p);
    // A "<" as the very last character has no tag name behind it, and this test also guards the
    // index p + 1 below.
    if (p == std::string_view::npos || p + 1 >= s.size()) return false;
    // The first real tag decides: "<xbrl>" and "<xbrli:xbrl" both qualify, any other name ends the
    // search with false.
    if (s[p + 1] != '!') return s.substr(p + 1, 4) == "xbrl";
    // A comment is skipped as a whole, because a "<" inside it would otherwise be read as a tag.
    if (s.substr(p, 4) == "<!--") {
      size_t einde = s.find("-->", p + 4);
      if (einde == std::string_view::npos) return false;
      p = einde + 3;
    } else {
      // Moves just past "<!", so declarations nested inside a DOCTYPE are met and skipped one by
      // one.
      p += 2;
    }
  }
}

bool IsTekst(std::string_view s) {
  for (char c : s) {
    auto u = static_cast<unsigned char>(c);
    // Tab, line ends, zero and the codes 26 and 27 are allowed, as are all bytes from 32 up. One
    // other control character makes the content non-text.
    if ((u >= 1 && u <= 8) || (u >= 14 && u <= 25) || (u >= 28 && u <= 31)) return false;
  }
  return true;
}

uint8_t BepaalDocType(std::string_view tekst, std::string_view ruw) {
  // Tested before trimming: an empty text is dtGeen, whereas one of only spaces trims to nothing,
  // matches no signature and ends as dtTekst.
  if (tekst.empty()) return dtGeen;
  std::string_view s = Getrimd(tekst);
  for (const TSignatuur& sig : kSignaturen) {
    bool past = false;
    switch (sig.toets) {
      case Toets::Begin: past = BegintMetZonderCase(s, sig.tekst); break;
      case Toets::Bevat: past = s.find(sig.tekst) != std::string_view::npos; break;
      // Uses the raw bytes, since the text view may have been trimmed, cut or given other line
      // ends.
      case Toets::Ruw: past = ruw.substr(0, sig.tekst.size()) == sig.tekst; break;
    }
    if (!past) continue;
    // XBRL begins with the same signature as XML, so the finer test runs only after that match.
    if (sig.soort == dtXml && IsXbrl(s)) return dtXbrl;
    return sig.soort;
  }
  return IsTekst(s) ? dtTekst : dtAnders;
}

std::string FoutTekst(const std::exception& e) {
  if (dynamic_cast<const std::bad_alloc*>(&e)) return "Onvoldoende geheugen";
  return e.what();
}

// A name that is one file in the folder: no folder part, no "." or "..".
bool IsVeiligeNaam(const std::string& naam) {
  // "." and ".." contain no separator and would pass the search below, yet they name folders.
  if (naam.empty() || naam == "." || naam == "..") return false;
  return naam.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

}  // namespace

uint8_t GetDocType(const std::string& tekst) {
  try {
    return BepaalDocType(tekst, tekst);
  } catch (const std::exception& e) {
    MeldFout("GetDocType: " + FoutTekst(e));
    return dtGeen;
  }
}

uint8_t GetDocTypeVanLijst(const platform::TStringList& regels) { return GetDocType(regels.Text()); }

uint8_t GetDocTypeVanStream(platform::TStream& stroom) {
  try {
    // Remembered and put back after reading, so the caller's place in the stream is kept.
    int64_t oud = stroom.Position();
    stroom.SetPosition(0);
    std::string inhoud(static_cast<size_t>(stroom.Size()), '\0');
    // Shrinks the buffer to the number of bytes really read, so no filler zeros are examined.
    inhoud.resize(static_cast<size_t>(stroom.Read(inhoud.data(), static_cast<int64_t>(inhoud.size()))));
    stroom.SetPosition(oud);
    // Taken before the text is built, because that step stops at the first zero byte and binary
    // formats contain such bytes early.
    std::string ruw = inhoud.substr(0, kRuweLengte);
    platform::TStringList regels;
    // c_str() ends the text at the first zero byte; content that starts with one gives an empty
    // text and so dtGeen.
    regels.SetText(std::string_view(inhoud.c_str()));
    return BepaalDocType(regels.Text(), ruw);
  } catch (const std::exception& e) {
    MeldFout("GetDocType: " + FoutTekst(e));
    return dtGeen;
  }
}

void DocTypeExtensie(uint8_t soort, std::string& ext) {
  // A code outside the table gives an empty extension, which SaveDocumentnaarBestand takes as a
  // reason to leave the name unchanged.
  ext = soort < std::size(kExtensies) ? kExtensies[soort] : "";
}

bool SaveDocumentnaarBestand(platform::TStream* stroom, const std::string& dir, const std::string& naam) {
  // Nothing to save gives false without a message; the failures further on are reported.
  if (!stroom || stroom->Size() == 0) return false;
  if (!IsVeiligeNaam(naam)) {
    MeldFout("SaveDocumentnaarBestand: documentnaam niet opgegeven");
    return false;
  }
  std::string map = MetBackslash(NaarUNCPad(dir));
  std::string pad = map + naam;
  std::string ext;
  DocTypeExtensie(GetDocTypeVanStream(*stroom), ext);
  // The detected extension is added, not substituted: PDF content named "brief.dat" is saved as
  // "brief.dat.pdf", while "brief.PDF" stays as it is.
  if (!ext.empty() && KleineLetters(ext) != KleineLetters("." + BestandsExtensie(naam))) pad += ext;
  std::string bericht;
  // The folder has to exist before the write, as the new file is first made inside it.
  if (!EnsureDir(map, bericht)) {
    MeldFout("Fout bij opslaan document:\r\n" + bericht + "\r\n" + pad);
    return false;
  }
  try {
    // Written beside its place and renamed there: a link planted under the
    // name in a shared folder is replaced, not written through.
    std::string bytes(static_cast<size_t>(stroom->Size()), '\0');
    // Needed because the type check put the stream back at the caller's position, which need not
    // be the start.
    stroom->Seek(0, platform::TSeekOrigin::soBeginning);
    stroom->ReadBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
    int fout = 0;
    if (platform::VervangBestand(pad, bytes, fout)) return true;
    MeldFout("Fout bij opslaan document:\r\nKan bestand \"" + pad + "\" niet maken. " +
             platform::SysteemFoutTekst(fout) + "\r\n" + pad);
    return false;
  } catch (const std::exception& e) {
    MeldFout("Fout bij opslaan document:\r\n" + FoutTekst(e) + "\r\n" + pad);
    return false;
  }
}

bool SaveStringsNaarBestand(const platform::TStringList& regels, const std::string& dir, const std::string& naam) {
  platform::TMemoryStream stroom;
  std::string tekst = regels.Text();
  stroom.WriteBuffer(tekst.data(), static_cast<int64_t>(tekst.size()));
  // The stream stands at its end after the write, which does no harm because saving rewinds it. An
  // empty text gives size 0 and thus false without a message.
  return SaveDocumentnaarBestand(&stroom, dir, naam);
}
