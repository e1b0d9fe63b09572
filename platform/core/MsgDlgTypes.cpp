/*
 * Maps buttons to results and captions through tables, and picks the default and cancel buttons
 * from a set by fixed preference. For mbYesNo these are Yes and No.
 */
#include "platform/core/MsgDlgTypes.h"

namespace platform {
namespace {

bool Heeft(TMsgDlgButtons s, TMsgDlgBtn b) { return (s >> b) & 1u; }

}  // namespace

int KnopResultaat(TMsgDlgBtn b) {
  // Indexed by the enum value, so the order must follow TMsgDlgBtn; Help yields mrNone.
  static const int r[] = {mrYes, mrNo, mrOk, mrCancel, mrAbort, mrRetry, mrIgnore,
                          mrAll, mrNoToAll, mrYesToAll, mrNone};
  return r[b];
}

TMsgDlgBtn StandaardKnop(TMsgDlgButtons k) {
  if (Heeft(k, mbOK)) return mbOK;
  if (Heeft(k, mbYes)) return mbYes;
  if (Heeft(k, mbRetry)) return mbRetry;
  for (int b = mbYes; b <= mbHelp; ++b)
    if (Heeft(k, static_cast<TMsgDlgBtn>(b))) return static_cast<TMsgDlgBtn>(b);
  // Reached only for a set without any known button.
  return mbOK;
}

TMsgDlgBtn AnnuleerKnop(TMsgDlgButtons k) {
  if (Heeft(k, mbCancel)) return mbCancel;
  if (Heeft(k, mbNo)) return mbNo;
  if (Heeft(k, mbOK)) return mbOK;
  return StandaardKnop(k);
}

std::string KnopTekst(TMsgDlgBtn b) {
  static const char* t[] = {"&Ja", "&Nee", "Ok", "Annuleren", "&Afbreken", "&Opnieuw",
                            "&Negeren", "&Alles", "N&ee op alles", "Ja op &alles", "&Help"};
  return t[b];
}

}  // namespace platform
