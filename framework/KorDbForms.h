// The main-window base that claims its document by a claim file beside it:
// the document's name + "." + the first three characters of its extension
// + "$", holding the name as its one line.
#pragma once
#include <memory>
#include <string>

#include "framework/KorHoofdForm.h"
#include "platform/core/StringList.h"

class TKorDbHoofdForm : public TKorHoofdForm {
 public:
  explicit TKorDbHoofdForm(platform::TComponent* owner);
  ~TKorDbHoofdForm() override;

  void VerwerkIniBestand() override;
  bool MagOpenen(const std::string& bestandsNaam) override;
  void BestandVrijgeven(const std::string& bestandsNaam) override;
  bool MagHelpdeskMailen(platform::TStringList& regels) override;
  bool Openen() override;

  // The claim file of a document name with or without its extension.
  std::string ClaimBestand(const std::string& bestandsNaam);
  // The longest claim-file path accepted.
  static constexpr std::size_t MaxClaimPad = 260;

 private:
  std::unique_ptr<std::string> geheugen_;
};
