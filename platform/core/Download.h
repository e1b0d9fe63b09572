// Fetching an address over HTTP or HTTPS, in place of the separate download
// program the system ran: the body of the answer, or why there is none.
// Called from any thread, it blocks while a Qt thread of its own downloads;
// the application object must exist.
#pragma once
#include <functional>
#include <string>

namespace platform {

// The body's bytes as they came. False with the reason (no connection, an
// HTTP status of 400 or more, the time limit passed, stopped) and nothing in
// `inhoud`. `gestopt` is asked every few milliseconds; true ends the download.
bool HaalUrlOp(const std::string& adres, int tijdslimietMs, const std::function<bool()>& gestopt, std::string& inhoud,
               std::string& reden);

}  // namespace platform
