// The reading of a report line that the outputs share. The walk finds the
// fields on the character grid with their alignment and shading, and the
// font and style codes between them; an output (the canvas of the printer,
// PDF and the page preview, the RTF writer) makes of them what it draws or
// writes.
#pragma once
#include <string>

class TRegelUitvoer {
 public:
  virtual ~TRegelUitvoer() = default;
  // Before anything else, with the line as it came.
  virtual void BeginRegel(const std::string& regel) { (void)regel; }
  // The spacer line #14#15, which is not walked.
  virtual void TussenRegel() = 0;
  // A field in columns begin..eind (an empty text ends a column before it
  // begins); alignment 0 left, 1 right, 2 centre, 3 fill.
  virtual void Veld(const std::string& tekst, int begin, int eind, int uitlijning, bool gearceerd) = 0;
  // Any code that is no alignment, shading or field code: the font and style
  // codes, and codes the output may not know.
  virtual void Code(char code) = 0;
  // The walk has reached the line's end.
  virtual void EindeRegel() = 0;
};

// Walks the line: column 1, left-aligned and unshaded at its start; a text
// character outside a field moves the column on, a field's text is its text
// characters up to #15 (codes in it are passed over), and the column goes on
// behind the field.
void PrintVeldenRegel(const std::string& regel, TRegelUitvoer& uitvoer);

// The text of a line without layout: codes dropped (with `metStijl` #20,
// #21, #24 and #25 kept), trailing spaces removed.
std::string TekstRegel(const std::string& regel, bool metStijl);
