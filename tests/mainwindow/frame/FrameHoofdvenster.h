// The test main window with the main frame in it, and the fixture that
// starts it on fresh settings (the sending module not started).
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "framework/KleurSchema.h"
#include "framework/core/HoofdvensterHaken.h"
#include "mainwindow/frame/KorFrame.h"
#include "platform/Application.h"
#include "platform/Clipboard.h"
#include "platform/MessageDlg.h"
#include "platform/SchermMaten.h"
#include "platform/core/IniFile.h"
#include "tests/framework/TestHoofdvenster.h"

namespace testframe {

// The frame fills the client area and follows its size. The base window's own panel is hidden so
// that it does not lie in the same space.
class TFrameHoofd : public testhoofd::TTestHoofd {
 public:
  explicit TFrameHoofd(platform::TComponent* owner) : testhoofd::TTestHoofd(owner) {
    paneel->SetVisible(false);
    frame = platform::Create<TKorHoofdFrame>(this);
    frame->SetParent(this);
    frame->SetBounds(0, 0, ClientWidth(), ClientHeight());
    frame->SetAlign(platform::alClient);
  }
  TKorHoofdFrame* frame = nullptr;
};

// SetUp builds no window: a test calls Start itself, after any change to scherm_, and until then h
// and f are null.
class FrameTest : public testing::Test {
 protected:
  void SetUp() override {
    platform::ZetSchermMaten(&scherm_);
    oud_ = HuidigeSchemaKleuren();
    platform::MeldingTest::Wis();
    testhoofd::logboek.clear();
  }
  void TearDown() override {
    // The window goes first, while its hooks, colours and screen measures still exist. The
    // measures are a member of this fixture, so the platform must let go of the pointer before the
    // fixture is destroyed.
    if (h) h->Free();
    h = nullptr;
    HoofdvensterHaken() = {};
    ZetSchemaKleuren(oud_);
    platform::ZetSchermMaten(nullptr);
  }
  // `voorbereid` fills hooks after the settings are made and before the window is.
  template <class F>
  void Start(const std::string& extra, F voorbereid) {
    // The settings are written before the window is created, because the window and its frame take
    // their start values from them.
    testhoofd::ZetInstellingen("[Quilor2022Veltra]\r\nVersie=22.3.1\r\nStartZendra=0\r\n" + extra);
    HoofdvensterHaken().ResultatenVenster = [this](const platform::TStringList& r, const std::string& t) {
      resultaten.push_back(t + ":" + std::to_string(r.Count()));
    };
    voorbereid();
    h = platform::Create<TFrameHoofd>(nullptr);
    f = h->frame;
  }
  void Start(const std::string& extra = "") {
    Start(extra, [] {});
  }
  std::string Ini(const std::string& sleutel) {
    // Opens the settings file anew at each call and gives "<geen>" for a key that was not written.
    return platform::TIniFile(GeefLokaleIniNaam()).ReadString("Quilor2022Veltra", sleutel, "<geen>");
  }

  platform::VasteSchermMaten scherm_{1024, 768, 96};
  TSchemaKleuren oud_{};
  TFrameHoofd* h = nullptr;
  TKorHoofdFrame* f = nullptr;
  std::vector<std::string> resultaten;
};

}  // namespace testframe
