/*
 * Fills the about box's version fields by copying the platform's version record and decoding its
 * flags and file type into readable members.
 */
#include "framework/core/VersieInfo.h"

#include "platform/core/SystemInfo.h"

std::string BestandsTypeTekst(unsigned type, unsigned /*subType*/) {
  switch (type) {
    // Type 0 has a text of its own, while a number without a case, such as 3, gives an empty one.
    case 0: return "Unknown";
    case 1: return "Application";
    case 2: return "DLL";
    case 7: return "Static-link Library";
    default: return {};
  }
}

std::string VersieLabelTekst(const std::string& versie) { return "Veltra   Versie " + versie; }

void LeesVersieInfo(const std::string& bestand, TFileVersionInfo& info) {
  // Resetting first keeps values of an earlier file from surviving the early return below, after
  // which only the type name is filled.
  info = {};
  info.TypeNaam = platform::BestandsTypeNaam(bestand);
  platform::TVersieRecord r;
  if (!platform::BestandsVersieRecord(bestand, r)) return;
  info.CompanyName = r.CompanyName;
  info.FileDescription = r.FileDescription;
  info.FileVersion = r.FileVersion;
  info.InternalName = r.InternalName;
  info.LegalCopyRight = r.LegalCopyRight;
  info.LegalTradeMarks = r.LegalTradeMarks;
  info.OriginalFileName = r.OriginalFileName;
  info.ProductName = r.ProductName;
  info.ProductVersion = r.ProductVersion;
  info.Comments = r.Comments;
  info.SpecialBuild = r.SpecialBuild;
  info.PrivateBuild = r.PrivateBuild;
  // Each flag is one bit: vlaggen 10 is 2 + 8 and sets PreRelease and PrivateBuildVlag only.
  info.Debug = r.vlaggen & 1;
  info.PreRelease = r.vlaggen & 2;
  info.Patched = r.vlaggen & 4;
  info.PrivateBuildVlag = r.vlaggen & 8;
  info.InfoInferred = r.vlaggen & 16;
  info.SpecialBuildVlag = r.vlaggen & 32;
  info.BestandsType = BestandsTypeTekst(r.bestandsType, r.subType);
}
