// Which folders are the root of their drive: "/" and the mount points.
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/core/Stations.h"
#include "platform/core/Drives.h"
#include "tests/support/TestSupport.h"

namespace {

TEST(IsStationsRoot, TheRootAndMountPointsAreRootsOtherFoldersAreNot) {
  namespace fs = std::filesystem;
  // Symbolic links are resolved first, so the mount point written to the table is a real path.
  const std::string map = fs::canonical(testsupport::NieuweMap("stations")).string();
  fs::create_directories(map + "/schijf/onder");
  // Each line gives device, mount point, type and options, so the folder schijf poses as a mounted
  // disk without a real mount.
  testsupport::SchrijfBestand(map + "/mounts", "/dev/sda1 / ext4 rw 0 0\n/dev/sdb1 " + map + "/schijf ext4 rw 0 0\n");
  platform::ZetKoppeltabel(map + "/mounts");
  struct {
    std::string pad;
    bool root;
  } gevallen[] = {
      {"/", true},
      {map + "/schijf", true},
      {map + "/schijf/", true},
      {map + "/schijf/onder", false},
      {map, false},
      {"", false},
      {"relatief", false},
  };
  for (const auto& g : gevallen) EXPECT_EQ(IsStationsRoot(g.pad), g.root) << g.pad;
  // The table setting outlasts this test, so the test lets go of its own file before it ends.
  platform::ZetKoppeltabel("");
}

}  // namespace
