// PDF files written by printing to the platform's PDF printer: before the job
// the printer is pointed at the target file, after it the previous printer is
// selected again and the file waited for.
#pragma once
#include <string>

#include "platform/core/Printers.h"

class TKorPdfWriter {
 public:
  ~TKorPdfWriter();
  // Refreshes the printer list; true when the PDF printer is in it.
  bool PdfPrinterAanwezig();
  std::string PdfPrinterNaam();
  bool Actief() const { return actief_; }
  const std::string& DoelBestand() const { return doel_; }

  // The wait for the file: tries and the pause after each failed one.
  int WachtPogingen = 400;
  int WachtPauzeMs = 300;

 private:
  friend bool StartPdfPrinter(const std::string& bestand, const std::string& onderwerp);
  friend bool FinishPdfPrinter(bool wachtOpBestand);
  bool actief_ = false;
  std::string doel_;
  std::string printerNaam_;
  platform::TPrinterOrientatie orientatie_ = platform::poPortrait;
  int kopieen_ = 1;
};

extern TKorPdfWriter PdfWriter;

// Prepares a PDF job to the file; false after a report.
bool StartPdfPrinter(const std::string& bestand, const std::string& onderwerp);
// Ends the job: the saved printer back and, with wachtOpBestand, the wait for
// the file. True when the file is there; false at once when no job is active.
bool FinishPdfPrinter(bool wachtOpBestand = true);
