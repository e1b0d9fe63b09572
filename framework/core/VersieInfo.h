// The version information of a file, as the about box lists it.
#pragma once
#include <string>

struct TFileVersionInfo {
  std::string TypeNaam;
  std::string CompanyName, FileDescription, FileVersion, InternalName, LegalCopyRight, LegalTradeMarks,
      OriginalFileName, ProductName, ProductVersion, Comments, SpecialBuild, PrivateBuild;
  std::string BestandsType;
  bool Debug = false, PreRelease = false, SpecialBuildVlag = false, PrivateBuildVlag = false, Patched = false,
       InfoInferred = false;
};

// Clears `info`, fills the type name when the file is known and the rest from
// the file's version record when it has one.
void LeesVersieInfo(const std::string& bestand, TFileVersionInfo& info);
// "Application", "DLL", ...: the text of a file type; empty for one not known.
std::string BestandsTypeTekst(unsigned type, unsigned subType);
// "Veltra   Versie " and the version text.
std::string VersieLabelTekst(const std::string& versie);
