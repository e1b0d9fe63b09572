// A feedback service for tests: it records what the windowless layers ask of
// the screen. While it is in place it replaces the service that was there. A
// message takes the next answer queued here; with none queued it goes to the
// replaced service (the screen's, whose message dialog has the test hook, or
// the windowless test main's, which fails the test).
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "framework/core/Terugkoppeling.h"

class TTerugkoppelingRecorder : public TTerugkoppeling {
 public:
  TTerugkoppelingRecorder() : vorige_(ZetTerugkoppeling(this)) {}
  ~TTerugkoppelingRecorder() override { ZetTerugkoppeling(vorige_); }
  TTerugkoppelingRecorder(const TTerugkoppelingRecorder&) = delete;
  TTerugkoppelingRecorder& operator=(const TTerugkoppelingRecorder&) = delete;

  int bezig = 0;         // busy passes open now
  int bezigPassen = 0;   // busy passes begun
  int levend = 0;        // calls that kept the window alive
  int levendBezig = 0;   // ... of which inside a busy pass
  std::vector<std::string> voortgang;  // "begin <tekst> <max>", "<positie>", "einde", "tekst <tekst>"
  std::vector<std::string> meldingen;
  int piepjes = 0;       // system beeps
  std::deque<int> antwoorden;
  // The progress and the keeping alive also to the replaced service (the
  // screen's: a window's registered bar and label show it).
  bool voortgangDoorgeven = false;

  void BezigBegin() override {
    ++bezig;
    ++bezigPassen;
  }
  void BezigEinde() override { --bezig; }
  void HoudLevend() override {
    ++levend;
    if (bezig > 0) ++levendBezig;
    if (Doorgeven()) vorige_->HoudLevend();
  }
  void VoortgangBegin(const std::string& tekst, int32_t maximum, bool toonStop) override {
    voortgang.push_back("begin " + tekst + " " + std::to_string(maximum));
    if (Doorgeven()) vorige_->VoortgangBegin(tekst, maximum, toonStop);
  }
  void VoortgangPositie(int32_t positie) override {
    voortgang.push_back(std::to_string(positie));
    if (Doorgeven()) vorige_->VoortgangPositie(positie);
  }
  void VoortgangEinde() override {
    voortgang.push_back("einde");
    if (Doorgeven()) vorige_->VoortgangEinde();
  }
  void VoortgangTekst(const std::string& tekst) override {
    voortgang.push_back("tekst " + tekst);
    if (Doorgeven()) vorige_->VoortgangTekst(tekst);
  }
  void Piep() override { ++piepjes; }
  int Melding(const std::string& tekst, platform::TMsgDlgType soort, platform::TMsgDlgButtons knoppen,
              int helpContext) override {
    meldingen.push_back(tekst);
    if (antwoorden.empty()) {
      if (vorige_) return vorige_->Melding(tekst, soort, knoppen, helpContext);
      ADD_FAILURE() << "unexpected message: " << tekst;
      return platform::KnopResultaat(platform::AnnuleerKnop(knoppen));
    }
    int a = antwoorden.front();
    antwoorden.pop_front();
    return a;
  }

 private:
  bool Doorgeven() const { return voortgangDoorgeven && vorige_; }
  TTerugkoppeling* vorige_;
};
