// One running copy per user (core: sockets, no window). The first copy
// listens on a local socket of its own user; a later copy connects, asks the
// first to come to the front and learns that it must end. The socket lies in
// QUILOR_ROOT + "/run/" when that is set, else in XDG_RUNTIME_DIR, else in a
// private folder "/tmp/quilor-<uid>/". Requests from other users are refused.
#pragma once
#include <functional>
#include <string>

namespace platform {

enum class TInstantie {
  Eerste,       // this is the first copy: it now listens
  AndereDraait, // another copy runs and was asked to come to the front
  Onbruikbaar   // no socket could be used: nothing is known
};

// The socket's path for the name.
std::string InstantieSocketPad(const std::string& naam);

// Claims the name. A socket left by a copy that died is removed. The first
// copy calls `opVerzoek` (from the message loop) for each later start.
TInstantie ClaimInstantie(const std::string& naam, std::function<void()> opVerzoek);
// Stops listening and removes the socket (the first copy, at its end).
void GeefInstantieVrij();

}  // namespace platform
