// Fetching an address over HTTP or HTTPS, in place of the separate download
// program the system ran: the body of the answer, or why there is none.
// Called from any thread, it blocks while a Qt thread of its own downloads;
// the application object must exist.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace platform {

// The largest body taken: a larger declared length is refused at once, a body
// without one is read no further than this.
inline constexpr int64_t MaxDownloadBytes = 4 * 1024 * 1024;

// The body's bytes as they came. False with the reason (no connection, an
// HTTP status of 400 or more, the time limit passed, stopped, a body over
// MaxDownloadBytes: "Download groter dan 4 MB") and nothing in `inhoud`. `gestopt` is asked every few milliseconds; true ends the download.
bool HaalUrlOp(const std::string& adres, int tijdslimietMs, const std::function<bool()>& gestopt, std::string& inhoud,
               std::string& reden);

}  // namespace platform
