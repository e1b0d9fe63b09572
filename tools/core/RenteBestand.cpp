/*
 * Reads the leading bytes of a file and replaces a file as a whole, sorting failures into those
 * passed over quietly and those raised as EInOutError.
 */
#include "tools/core/RenteBestand.h"

#include <cerrno>
#include <cstdint>

#include "platform/core/Files.h"
#include "platform/core/TypedFile.h"

namespace {

// A failure to create or open the file for writing; any other is a write error.
bool IsAanmaakFout(int fout) {
  switch (fout) {
    case EACCES: case EPERM: case ENOENT: case ENOTDIR: case EROFS: case EISDIR: case ENAMETOOLONG: case ELOOP:
    case EEXIST: case ETXTBSY:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool LeesRenteBestand(const std::string& pad, int maximum, std::string& gelezen) {
  platform::TTypedFile f(1);
  if (f.Open(pad, platform::TToegang::Lezen, platform::TDeling::DenyNone) != platform::ioOk) return false;
  // Made at full size and cut afterwards: a maximum of 100 on a file of 30 bytes leaves 30. The
  // maximum must not be negative, as the cast would make it huge.
  gelezen.assign(static_cast<size_t>(maximum), '\0');
  int64_t aantal = 0;
  if (int r = f.LeesRecords(gelezen.data(), maximum, aantal); r != platform::ioOk) throw platform::EInOutError(r);
  gelezen.resize(static_cast<size_t>(aantal));
  return true;
}

void SchrijfRenteBestand(const std::string& pad, const std::string& bytes) {
  int fout = 0;
  // The old content is ignored; the new bytes replace it entirely.
  auto maak = [&bytes](const std::string&, bool, std::string& nieuw) {
    nieuw = bytes;
    return true;
  };
  if (platform::HerschrijfBestand(pad, maak, fout) || IsAanmaakFout(fout)) return;
  throw platform::EInOutError(platform::SysteemFoutCode(fout));
}
