/*
 * Loads an almanac's link file into a TKTLInfo and opens single topics of it. LeesBestand stores
 * the path and calls LeesKtlBestand, which empties both lists and then takes the values strictly
 * in file order, as nothing else tells them apart. Toon sends a topic to the browser or to the PDF
 * reader.
 */
#include "tools/core/KtlBestand.h"

#include <exception>

#include "platform/core/FileStream.h"
#include "platform/core/Reader.h"
#include "platform/core/Shell.h"
#include "tools/core/TaxoriaAdres.h"

namespace {

using platform::TReader;

// A boolean value: tag 9 is true, any other tag false.
bool LeesVlag(TReader& r) { return r.ReadValue() == platform::vaTrue; }

void LeesDatum(TReader& r) {
  if (r.ReadValue() != platform::vaDate) throw platform::EReadError("Leesfout: geen datum");
  char dag[8];
  r.Read(dag, sizeof dag);
}

// A count of values that follow: each takes at least one byte.
int32_t LeesAantal(TReader& r) {
  int32_t n = r.ReadInteger();
  // Stops a damaged count before its loop starts: 1000 announced with 200 bytes left raises here,
  // before one value is appended.
  if (n < 0 || n > r.Resterend()) throw platform::EReadError("Leesfout: ongeldig aantal");
  return n;
}

// False for another magic.
bool LeesWaarden(TReader& r, TKTLInfo& info) {
  if (r.ReadString() != KtlMagic) return false;
  info.Editie = r.ReadString();
  LeesDatum(r);
  info.Code = r.ReadString();
  info.Naam = r.ReadString();
  // Values without a field are still read and dropped, here and below: leaving one out would shift
  // all that follow.
  r.ReadString();
  info.DocumentPrefix = r.ReadString();
  for (int i = 0; i < 3; ++i) r.ReadString();
  info.Kleur = static_cast<uint32_t>(r.ReadInteger());
  r.ReadInteger();
  r.ReadInteger();
  int32_t n = LeesAantal(r);
  for (int32_t i = 0; i < n; ++i) info.ProgrammaNamen.push_back(r.ReadString());
  int32_t m = LeesAantal(r);
  for (int32_t i = 0; i < m; ++i) {
    auto rec = std::make_unique<TKtlRecord>();
    rec->Index = i;
    // A plain address: the record is usable only while this TKTLInfo stays alive and in place.
    rec->Eigenaar = &info;
    rec->Vlag = LeesVlag(r);
    rec->Titel = r.ReadString();
    rec->Kwalificatie = r.ReadString();
    rec->DocumentNaam = r.ReadString();
    rec->Query = r.ReadString();
    rec->OmpVerwijzing = r.ReadString();
    int32_t k = LeesAantal(r);
    for (int32_t j = 0; j < k; ++j) rec->Trefwoorden.push_back(r.ReadString());
    info.Onderwerpen.push_back(std::move(rec));
  }
  return true;
}

}  // namespace

std::string TKtlRecord::DocumentVerwijzing() const {
  return (Eigenaar ? Eigenaar->DocumentPrefix : std::string()) + DocumentNaam;
}

bool LeesKtlBestand(TKTLInfo& info) {
  info.Onderwerpen.clear();
  info.ProgrammaNamen.clear();
  try {
    platform::TFileStream stroom(info.Pad, platform::TFileMode::fmOpenRead);
    TReader r(stroom, 4096);
    return LeesWaarden(r, info);
  } catch (const std::exception&) {
    // The exception can come after some topics were appended, so both lists are emptied again;
    // fields such as Editie keep what was read.
    info.Onderwerpen.clear();
    info.ProgrammaNamen.clear();
    return false;
  }
}

bool TKTLInfo::LeesBestand(const std::string& pad) {
  Pad = pad;
  return LeesKtlBestand(*this);
}

bool TKTLInfo::Toon(const TKtlRecord& record, int32_t modus) {
  switch (modus) {
    case tmOmp:
      break;
    case tmOnline:
      platform::OpenMetOpener(TaxoriaAdres(*this, record), false);
      break;
    default:
      // Any mode other than the two above lands here; without a PDF nothing opens.
      if (HeeftPdf && PdfLezer) PdfLezer->ToonDocument(Code, record.DocumentVerwijzing());
      break;
  }
  return true;
}
