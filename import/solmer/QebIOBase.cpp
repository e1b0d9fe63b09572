/*
 * Loads a return file into the stream's own buffer and reads it field by field through a reader
 * that exists only while ReadAll runs. LeesBestand finds and loads the file, then ReadAll checks
 * the name and version, reads the header and hands over to StreamInhoud, which a derived class
 * overrides. The field operations take their values strictly in file order, so every read must
 * match what the file holds at that point. A marker file is written only after a complete read.
 */
#include "import/solmer/QebIOBase.h"

#include "framework/core/Foutmelding.h"
#include "framework/core/KorWriter.h"
#include "import/solmer/QebXmlTekst.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Files.h"

namespace {

// A section mark: the text "~".
constexpr char kSectieTeken = '~';

}  // namespace

TQEB_IOBase::TQEB_IOBase(const std::string& prefix, const std::string& jaardeel, TLeesExtra onLeesExtra)
    : OnLeesExtra(std::move(onLeesExtra)), Extensie(prefix + jaardeel) {}

bool TQEB_IOBase::WriteAll() { return false; }

bool TQEB_IOBase::LeesVorigJaar(const std::string&, bool, long double) { return true; }

TQebReader& TQEB_IOBase::Lezer() const {
  if (!lezer_) throw platform::Exception("TQEB_IOBase: geen leesopdracht actief");
  return *lezer_;
}

bool TQEB_IOBase::ReadAll() {
  // Drops the reader on every way out, also when a field raises, so that Lezer() never returns one
  // from an earlier run.
  struct TLezerWeg {
    std::unique_ptr<TQebReader>& lezer;
    ~TLezerWeg() { lezer.reset(); }
  } weg{lezer_};
  lezer_ = std::make_unique<TQebReader>(*this, LeesBufferGrootte);

  std::string naam;
  VeldString(naam, 255);
  if (naam != ApplicatieNaam) return false;
  int32_t versie = 0;
  VeldInteger(versie);
  if (versie == OnleesbareVersie) throw platform::Exception("Dit bestand is niet goed leesbaar. Maak de aangifte opnieuw.");
  BestandVersie = versie;
  // Set before the header and body, so that rows reading through this reader can follow the file's
  // version.
  lezer_->BestandVersie = versie;
  lezer_->ProgrammaVersie = EigenVersie;
  if (!StreamKop()) return false;
  if (!StreamInhoud()) return false;
  // The reader was made on this stream, so it goes before Reset empties the buffer.
  lezer_.reset();
  Reset();
  return true;
}

bool TQEB_IOBase::StreamKop() {
  // Cleared first, so that a file without a header does not keep the one of the file read before.
  Kop = TQebKop{};
  KopTekst = "";
  KopGetal1 = 0;
  KopGetal2 = 0;
  if (BestandVersie <= 2003001) return true;
  for (int i = 1; i <= 7; ++i) VeldString(Kop.Tekst[i], 255);
  for (int i = 1; i <= 2; ++i) VeldInteger(Kop.Getal[i]);
  for (int i = 1; i <= 9; ++i) VeldExtended(Kop.Bedrag[i], "");
  Kop.Aanwezig = 1;
  if (BestandVersie > 2004000) {
    VeldString(KopTekst, 255);
    VeldInteger(KopGetal1);
    VeldInteger(KopGetal2);
  }
  return true;
}

bool TQEB_IOBase::LeesBestand(const std::string& naam) {
  Reset();
  std::string pad = platform::ZoekZonderHoofdletters(naam);
  if (!platform::BestaatBestand(pad)) {
    // The name as given has precedence; "x" with Extensie "V22A" is then tried as "x.V22A".
    pad = platform::ZoekZonderHoofdletters(naam + "." + Extensie);
    if (!platform::BestaatBestand(pad)) return false;
  }
  LoadFromFile(pad);
  SetPosition(0);
  if (!ReadAll()) return false;
  SchrijfMarkering(naam);
  return true;
}

bool TQEB_IOBase::LaadBestandStil(const std::string& naam) {
  try {
    LoadFromFile(naam);
    SetPosition(0);
  } catch (...) {
  }
  return true;
}

void TQEB_IOBase::SchrijfMarkering(const std::string& naam) {
  const std::string pad = naam + "." + Extensie + "$";
  int fout = 0;
  bool gelukt = platform::HerschrijfBestand(
      pad,
      [&naam](const std::string&, bool, std::string& nieuw) {
        nieuw = naam;
        return true;
      },
      fout);
  if (!gelukt) MeldFout("Markering " + pad + " niet geschreven: " + platform::SysteemFoutTekst(fout), true);
}

bool TQEB_IOBase::VeldString(std::string& s, int max) {
  std::string t = Lezer().ReadString();
  // The limit is held between 0 and 255, so a negative max gives an empty text. The whole text has
  // already been read, so cutting it does not shift the next field.
  size_t n = static_cast<size_t>(max < 0 ? 0 : max > 255 ? 255 : max);
  if (t.size() > n) t.resize(n);
  s = std::move(t);
  return true;
}

bool TQEB_IOBase::VeldInteger(int32_t& i) {
  i = Lezer().ReadInteger();
  return true;
}

bool TQEB_IOBase::VeldAantal(int32_t& i) { return VeldInteger(i); }

bool TQEB_IOBase::VeldJN(platform::ShortString<1>& c, const std::string&) {
  c = Lezer().ReadString().substr(0, 1);
  return true;
}

bool TQEB_IOBase::VeldExtended(long double& x, const std::string&) {
  x = Lezer().ReadFloat();
  return true;
}

bool TQEB_IOBase::VeldBoolean(bool& b) {
  b = Lezer().ReadBoolean();
  return true;
}

bool TQEB_IOBase::VeldBlob(void* rec, int grootte) {
  if (grootte < 9) throw platform::Exception("Verkeerde Blob pointer");
  Lezer().Read(rec, grootte);
  return true;
}

bool TQEB_IOBase::VeldSectie() {
  // The text is consumed whether or not it is a mark; an empty one gives false.
  std::string t = Lezer().ReadString();
  return t.substr(0, 1) == std::string(1, kSectieTeken);
}

void TQEB_IOBase::WriterCallBack(const std::string& waarde, const std::string& naam, int soort) {
  const std::string element = MaakElementNaam(naam);
  switch (soort) {
    case 1:
    case 2: break;
    case TKorWriter::XmlBeginElement: Boom.OpenTuple(element); break;
    case TKorWriter::XmlEindeElement: Boom.CloseTuple(element); break;
    case TKorWriter::XmlWaarde: Boom.VoegElementToe(element, XmlTekst(waarde)); break;
    default: throw platform::Exception("TQEB_IOBase.WriterCallBack: Onbekend TXmlWriteMode");
  }
}
