/*
 * Loads the sending module's library, looks up its exports and drives one module instance through
 * them. Laden goes through settings, folder, library, addresses and instance in that order, and
 * reports a failure and returns false. Tonen, ZetVerwerkProc and Sluiten work on the addresses and
 * handles it filled. Sluiten undoes the loading and is also called by the destructor. Versie
 * stands apart: it reads the module's settings file and needs no loaded library.
 */
#include "filing/sending/ZendraFormDLL.h"

#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "filing/sending/ZendraInstellingen.h"
#include "framework/core/Foutmelding.h"
#include "framework/core/StrTypes.h"
#include "framework/core/Systeem.h"
#include "framework/core/Terugkoppeling.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Files.h"
#include "platform/core/IniFile.h"

namespace {

// The exports by name, in the order they are looked up.
constexpr const char* kCreate = "CreateZendra";
constexpr const char* kShow = "ShowZendra";
constexpr const char* kUpdate = "UpdateZendra";
constexpr const char* kClose = "CloseZendra";
constexpr const char* kSetVerwerkProc = "SetVerwerkProcZendra";
constexpr const char* kHide = "HideZendra";

// Puts the previous current folder back when the load is over.
class THuidigeMapTerug {
 public:
  explicit THuidigeMapTerug(std::string vorige) : vorige_(std::move(vorige)) {}
  // Runs on a return and on a throw alike. The error code is dropped, since a destructor must not
  // throw while another exception is under way.
  ~THuidigeMapTerug() {
    int fout = 0;
    if (!vorige_.empty()) platform::ZetHuidigeMap(vorige_, fout);
  }
  THuidigeMapTerug(const THuidigeMapTerug&) = delete;
  THuidigeMapTerug& operator=(const THuidigeMapTerug&) = delete;

 private:
  std::string vorige_;
};

}  // namespace

TZendraLader PlatformLader() {
  TZendraLader l;
  l.Laad = [](const std::string& pad, int& foutCode) {
    std::string tekst;
    platform::TBibliotheek h = platform::LaadBibliotheek(pad, foutCode, tekst);
    // The loader's own reason goes to the log; the report keeps the code.
    if (h == 0 && !tekst.empty()) MeldFout("Laden " + pad + ":\r\n" + tekst, true);
    return static_cast<uintptr_t>(h);
  };
  l.Zoek = [](uintptr_t h, const std::string& naam) { return platform::ZoekProcedure(h, naam); };
  l.GeefVrij = [](uintptr_t h) { platform::GeefBibliotheekVrij(h); };
  return l;
}

TZendraFormDLL::TZendraFormDLL() : Lader(PlatformLader()) {}

TZendraFormDLL::~TZendraFormDLL() { Sluiten(); }

void TZendraFormDLL::WisAdressen() {
  create_ = show_ = update_ = close_ = setVerwerkProc_ = hide_ = nullptr;
}

bool TZendraFormDLL::Laden(intptr_t appHandle) {
  try {
    std::string melding;
    if (!HaalZendradirsUitINI(melding))
      throw platform::Exception("Fout bij ophalen opslaggebieden Zendra:\r\n" + melding);
    bibliotheek_ = 0;
    module_ = 0;
    WisAdressen();

    const std::string programmaMap = HaalBapiDirProg();
    const std::string bestand = ZendraPad(programmaMap, kZendraBibliotheek);
    if (bestand.empty() || !platform::BestaatBestand(bestand))
      throw platform::Exception("Kan programma-bestand niet vinden:\r\n" + bestand);

    int fout = 0;
    // Takes the current folder before it is changed. It is destroyed on leaving the try block, so
    // the old folder is back before the handler below shows its message.
    THuidigeMapTerug terug(platform::HuidigeMap());
    if (!platform::ZetHuidigeMap(programmaMap, fout))
      throw platform::Exception("Kan het opslaggebied niet wijzigen naar:\n\r" + programmaMap);

    HoudVensterLevend();
    int code = 0;
    bibliotheek_ = Lader.Laad(bestand, code);
    // A handle below 32 counts as a failure, also when it is not 0. Handle 2 is reported as
    // 1000000002, which keeps it apart from the loader's own code that is used for 0.
    if (bibliotheek_ < 32) {
      int64_t nummer = bibliotheek_ != 0 ? static_cast<int64_t>(bibliotheek_) + 1000000000 : code;
      bibliotheek_ = 0;
      throw platform::Exception("Fout " + IntNaarStr(nummer) + " bij laden DLL");
    }

    auto zoek = [&](const char* naam) { return reinterpret_cast<TZendraExport>(Lader.Zoek(bibliotheek_, naam)); };
    create_ = zoek(kCreate);
    show_ = zoek(kShow);
    update_ = zoek(kUpdate);
    close_ = zoek(kClose);
    setVerwerkProc_ = zoek(kSetVerwerkProc);
    hide_ = zoek(kHide);
    // Only these three exports are required. The others may stay null, which is why Sluiten and
    // ZetVerwerkProc test theirs before the call.
    for (auto [adres, naam] : {std::pair{create_, kCreate}, {show_, kShow}, {update_, kUpdate}})
      if (!adres)
        throw platform::Exception(std::string("Kan procedure ") + naam + " niet vinden in DLL:\n\r" + bestand);

    module_ = create_(appHandle);
    if (module_ == 0) throw platform::Exception("Fout bij creeren communicatiemodule");
    // Has to come after the lookups, as it goes through setVerwerkProc_ and does nothing while
    // that is null.
    ZetVerwerkProc(verwerkProc_);
    return true;
  } catch (const std::exception& e) {
    ErrorMessage(std::string("Fout bij opstarten Zendra.\n\r") + e.what(), platform::mtError, platform::mbOKOnly, 0, 0);
    return false;
  }
}

void TZendraFormDLL::Tonen() {
  if (show_) show_(module_);
}

void TZendraFormDLL::ZetVerwerkProc(intptr_t proc) {
  if (setVerwerkProc_) setVerwerkProc_(proc);
}

void TZendraFormDLL::Sluiten() {
  // The module is closed before the library is released, because close_ points into that library.
  // Clearing everything afterwards makes a second call, such as the one from the destructor, do
  // nothing.
  if (close_) close_(module_);
  if (bibliotheek_ >= 32 && Lader.GeefVrij) Lader.GeefVrij(bibliotheek_);
  bibliotheek_ = 0;
  module_ = 0;
  WisAdressen();
}

long double TZendraFormDLL::Versie() {
  try {
    const std::string ini = ZendraIniNaam();
    // A version other than 0 is kept and not read again. While it is 0, for instance because the
    // settings file is absent, each call tries anew.
    if (std::fabs(static_cast<double>(versie_)) < 1e-8 && !HaalBapiDirProg().empty() && platform::BestaatBestand(ini)) {
      platform::TIniFile z(ini);
      versie_ = PuntStrNaarFloat(VersieZonderNegen(z.ReadString(kSectieZendra, "Versie", "0.0")));
      modus_ = z.ReadString(kSectieZendra, "ZendraMode", "*");
    }
  } catch (const std::exception& e) {
    MeldFout(std::string("Fout in TZendraFormDLL.Versie: ") + e.what(), true);
  }
  return versie_;
}

TZendraFormDLL& ZendraDLL() {
  // Made at the first call and destroyed at program exit, when its destructor closes a module that
  // is still loaded.
  static TZendraFormDLL host;
  return host;
}
