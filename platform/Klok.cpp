/*
 * Routes every reading of date, time and ticks through one replaceable clock, with the system's
 * clock as the default.
 */
#include "platform/Klok.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace platform {
namespace {

class SysteemKlok : public IKlok {
 public:
  TDateTime Nu() override {
    using namespace std::chrono;
    auto nu = system_clock::now();
    std::time_t t = system_clock::to_time_t(nu);
    std::tm lok{};
    localtime_r(&t, &lok);
    auto ms = duration_cast<milliseconds>(nu.time_since_epoch()).count() % 1000;
    // Days from 30-12-1899 to the local calendar date, then the time of day.
    int y = lok.tm_year + 1900, m = lok.tm_mon + 1, d = lok.tm_mday;
    // Both are plain calendar days, so daylight saving cannot shift the count: 1 January 1900
    // gives 2.
    auto dagen = sys_days(year{y} / month{static_cast<unsigned>(m)} / day{static_cast<unsigned>(d)}) -
                 sys_days(year{1899} / December / day{30});
    // 18:00 gives 64800 / 86400 = 0.75.
    double tijd = (lok.tm_hour * 3600.0 + lok.tm_min * 60.0 + lok.tm_sec + ms / 1000.0) / 86400.0;
    return static_cast<double>(dagen.count()) + tijd;
  }
  uint32_t Tikken() override {
    using namespace std::chrono;
    // The cast wraps after 2^32 ms, about 49.7 days; unsigned subtraction of two readings stays
    // right across one wrap.
    return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
  }
};

SysteemKlok systeem;
IKlok* huidig = &systeem;

}  // namespace

// The pointer is kept but not owned: the clock must live until another is set.
void ZetKlok(IKlok* klok) { huidig = klok ? klok : &systeem; }
IKlok& Klok() { return *huidig; }
TDateTime Now() { return huidig->Nu(); }
TDateTime Date() { return std::floor(huidig->Nu()); }
uint32_t GetTickCount() { return huidig->Tikken(); }

}  // namespace platform
