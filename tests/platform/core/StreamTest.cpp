/*
 * Checks the memory and file streams and the exact bytes the writer puts into them. The contents
 * are compared byte for byte, with explicit lengths where zeros occur. The stream tests run as one
 * sequence on the same objects, so each step depends on the position and size the step before left
 * behind. The writer holds bytes back in a buffer, so its tests look at the stream only after a
 * flush, after the writer has ended, or to see what a full buffer has pushed out.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/FileStream.h"
#include "platform/core/Stream.h"
#include "platform/core/Writer.h"
#include "tests/support/TestSupport.h"

using namespace platform;

namespace {

// Builds the text from the size, not up to a zero, and leaves the stream's position alone.
std::string Inhoud(TMemoryStream& m) { return std::string(m.Memory(), static_cast<size_t>(m.Size())); }

}  // namespace

TEST(MemoryStream, ReadWriteSeekAndSize) {
  TMemoryStream m;
  m.WriteBuffer("abcdef", 6);
  EXPECT_EQ(m.Position(), 6);
  m.SetPosition(2);
  m.WriteBuffer("XY", 2);
  EXPECT_EQ(Inhoud(m), "abXYef");
  char b[10] = {};
  m.SetPosition(4);
  // Read gives what is there, 2 of the 10 bytes asked for, and then 0 at the end; ReadBuffer,
  // further on, throws when it cannot deliver the full number.
  EXPECT_EQ(m.Read(b, 10), 2);
  EXPECT_EQ(std::string(b, 2), "ef");
  EXPECT_EQ(m.Read(b, 10), 0);
  // Writing beyond the end fills the gap with zeros.
  m.Seek(2, TSeekOrigin::soEnd);
  // The size is 6, so 2 past the end is offset 8: bytes 6 and 7 become zeros and the size becomes
  // 9.
  m.WriteBuffer("z", 1);
  EXPECT_EQ(Inhoud(m), std::string("abXYef\0\0z", 9));
  m.SetSize(3);
  EXPECT_EQ(Inhoud(m), "abX");
  // The position stood at 9 before the size went down to 3, and a read from there has to give
  // nothing.
  EXPECT_EQ(m.Read(b, 1), 0);
  m.SetPosition(0);
  EXPECT_THROW(m.ReadBuffer(b, 4), EReadError);
  m.Clear();
  EXPECT_EQ(m.Size(), 0);
  EXPECT_EQ(m.Position(), 0);
}

TEST(MemoryStream, CopyFromTakesTheWholeSourceForCountZero) {
  TMemoryStream bron, doel;
  bron.WriteBuffer("0123456789", 10);
  bron.SetPosition(4);
  EXPECT_EQ(doel.CopyFrom(bron, 3), 3);
  EXPECT_EQ(Inhoud(doel), "456");
  // The source stands at 7 after the first copy. A count of 0 goes back to its start and takes 10
  // bytes, while the target goes on where it was.
  EXPECT_EQ(doel.CopyFrom(bron, 0), 10);
  EXPECT_EQ(Inhoud(doel), "4560123456789");
  EXPECT_THROW(doel.CopyFrom(bron, 1), EReadError);  // the source is at its end
}

TEST(FileStream, FilesRoundTripThroughMemoryStreams) {
  std::string map = testsupport::NieuweMap("stroom");
  std::string pad = map + "/kopiëren.bin";  // Windows-1252 name, UTF-8 on disk
  TMemoryStream m;
  // The zero and the CR LF pair show that nothing is treated as text on the way to disk and back.
  m.WriteBuffer(std::string("a\0b\r\n", 5).data(), 5);
  m.SaveToFile(pad);
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::u8path(map + "/kopi\xC3\xABren.bin")));
  TMemoryStream terug;
  terug.WriteBuffer("oud", 3);
  terug.LoadFromFile(pad);
  EXPECT_EQ(Inhoud(terug), std::string("a\0b\r\n", 5));
  EXPECT_EQ(terug.Position(), 0);

  // fmCreate empties an existing file.
  {
    // The block closes the file before it is opened again for reading; cutting it to 1 byte leaves
    // just the `x`.
    TFileStream f(pad, TFileMode::fmCreate);
    f.WriteBuffer("xy", 2);
    EXPECT_EQ(f.Size(), 2);
    f.SetSize(1);
  }
  TFileStream lees(pad, TFileMode::fmOpenRead);
  EXPECT_EQ(lees.Size(), 1);
  char c;
  EXPECT_EQ(lees.Read(&c, 5), 1);
  EXPECT_EQ(c, 'x');
  EXPECT_THROW(lees.WriteBuffer("z", 1), EWriteError);
}

TEST(FileStream, OpenErrorsNameTheFile) {
  std::string map = testsupport::NieuweMap("fouten");
  try {
    TFileStream f(map + "/ontbreekt.bin", TFileMode::fmOpenRead);
    ADD_FAILURE() << "no error";
  } catch (const EFOpenError& e) {
    // Only the start is compared, because the reason that follows comes from the system.
    EXPECT_EQ(std::string(e.what()).rfind("Kan bestand \"" + map + "/ontbreekt.bin\" niet openen. ", 0), 0u) << e.what();
  }
  EXPECT_THROW(TFileStream(map, TFileMode::fmOpenRead), EFOpenError);
  EXPECT_THROW(TFileStream(map + "/geen/map.bin", TFileMode::fmCreate), EFOpenError);
  TMemoryStream m;
  EXPECT_THROW(m.LoadFromFile(map + "/ontbreekt.bin"), EFOpenError);
}

TEST(Writer, ValueEncoding) {
  // The rows sit on the borders between encodings: -128 still fits one byte, 128 needs two, 32768
  // needs four, and 256 characters no longer fit a one-byte length. The non-ASCII text has length
  // 5, counting UTF-8 bytes (2 + 3) and not characters. Literals such as "\x02" "ab" are split
  // because a and b are hex digits and would be read as part of the escape.
  struct Geval {
    const char* wat;
    void (*schrijf)(TWriter&);
    std::string bytes;
  } gevallen[] = {
      {"true", [](TWriter& w) { w.WriteBoolean(true); }, "\x09"},
      {"false", [](TWriter& w) { w.WriteBoolean(false); }, "\x08"},
      {"int8", [](TWriter& w) { w.WriteInteger(-128); }, "\x02\x80"},
      {"int16", [](TWriter& w) { w.WriteInteger(128); }, std::string("\x03\x80\x00", 3)},
      {"int16 min", [](TWriter& w) { w.WriteInteger(-32768); }, std::string("\x03\x00\x80", 3)},
      {"int32", [](TWriter& w) { w.WriteInteger(32768); }, std::string("\x04\x00\x80\x00\x00", 5)},
      {"extended", [](TWriter& w) { w.WriteFloat(1.0L); },
       std::string("\x05\x00\x00\x00\x00\x00\x00\x00\x80\xFF\x3F", 11)},
      {"short text", [](TWriter& w) { w.WriteString("ab"); }, "\x06\x02" "ab"},
      {"empty text", [](TWriter& w) { w.WriteString(""); }, std::string("\x06\x00", 2)},
      {"long text", [](TWriter& w) { w.WriteString(std::string(256, 'x')); },
       std::string("\x0C\x00\x01\x00\x00", 5) + std::string(256, 'x')},
      {"non-ASCII text", [](TWriter& w) { w.WriteString("é€"); },
       std::string("\x14\x05\x00\x00\x00" "\xC3\xA9\xE2\x82\xAC", 10)},
  };
  for (const Geval& g : gevallen) {
    TMemoryStream m;
    {
      TWriter w(m, 100);
      g.schrijf(w);
    }
    EXPECT_EQ(Inhoud(m), g.bytes) << g.wat;
  }
}

TEST(Writer, BufferGoesToTheStreamWhenFullAndOnFlush) {
  TMemoryStream m;
  TWriter w(m, 4);
  w.WriteString("abc");  // 5 bytes: one full buffer goes out
  EXPECT_EQ(Inhoud(m), "\x06\x03" "ab");
  w.FlushBuffer();
  EXPECT_EQ(Inhoud(m), "\x06\x03" "abc");
  // Flushing an empty buffer must add nothing: the size stays 5.
  w.FlushBuffer();
  EXPECT_EQ(m.Size(), 5);
}
