/*
 * Wraps a print job so that it ends up as a PDF file. StartPdfPrinter checks the target and its
 * folder, remembers the selected printer with its orientation and copies, and switches to the PDF
 * printer. The caller then prints as usual, and FinishPdfPrinter selects the old printer again and
 * looks for the file. Both work on the one global PdfWriter, whose actief_ flag marks a job in
 * progress, so one job can run at a time.
 */
#include "printing/PdfWriter.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "framework/core/Foutmelding.h"
#include "framework/core/OpslagMappen.h"
#include "framework/core/PadTeksten.h"
#include "framework/core/StrTypes.h"
#include "framework/core/Systeem.h"
#include "platform/core/Exceptions.h"
#include "framework/core/Terugkoppeling.h"
#include "printing/PaginaMotor.h"

TKorPdfWriter PdfWriter;

TKorPdfWriter::~TKorPdfWriter() {
  // A job still open at destruction is ended without waiting for the file. Exceptions are
  // swallowed because one leaving a destructor ends the program.
  if (!actief_) return;
  try {
    FinishPdfPrinter(false);
  } catch (...) {
  }
}

bool TKorPdfWriter::PdfPrinterAanwezig() {
  platform::TPrinter& pr = platform::Printer();
  // The refresh keeps the user's printer selected.
  std::string gekozen;
  if (pr.PrinterIndex() >= 0) gekozen = pr.PrinterNaam();
  pr.Refresh();
  if (!gekozen.empty()) pr.KiesPrinter(gekozen);
  const std::string naam = pr.PdfPrinterNaam();
  for (const std::string& n : pr.Printers())
    if (n == naam) return true;
  return false;
}

std::string TKorPdfWriter::PdfPrinterNaam() { return platform::Printer().PdfPrinterNaam(); }

bool StartPdfPrinter(const std::string& bestand, const std::string& onderwerp) {
  TKorPdfWriter& w = PdfWriter;
  try {
    if (!w.PdfPrinterAanwezig())
      throw platform::Exception("Kan Pdf printer [" + w.PdfPrinterNaam() + "] niet vinden op deze computer [" +
                                GeefComputerNaam() + "].");
    if (TrimSpaties(bestand).empty()) throw platform::Exception("filenaam niet opgegeven");
    w.doel_ = NaarUNCPad(bestand);
    const std::string map = std::filesystem::path(w.doel_).parent_path().string();
    std::string melding;
    if (!map.empty() && !OKdir(map, melding, true, true)) throw platform::Exception(melding);

    platform::TPrinter& pr = platform::Printer();
    w.printerNaam_.clear();
    w.orientatie_ = platform::poPortrait;
    w.kopieen_ = 1;
    // These settings must be read before the PDF printer is selected. If the name cannot be read
    // it stays empty, and FinishPdfPrinter then skips the restore.
    try {
      w.printerNaam_ = pr.PrinterNaam();
      if (pr.KanOrientatie()) w.orientatie_ = pr.Orientatie();
      if (pr.KanKopieen()) w.kopieen_ = pr.Kopieen();
    } catch (const std::exception&) {
    }
    pr.Refresh();
    pr.KiesPrinter(pr.PdfPrinterNaam());
    // The list was refreshed since the first check, so the selection is verified before anything
    // is sent to it.
    if (pr.PrinterIndex() < 0 || pr.PrinterNaam() != pr.PdfPrinterNaam())
      throw platform::Exception(w.PdfPrinterNaam() + " niet meer aanwezig");
    try {
      if (pr.KanOrientatie()) pr.SetOrientatie(w.orientatie_);
    } catch (const std::exception&) {
    }
    pr.ZetPdfUitvoer(w.doel_, onderwerp);
    w.actief_ = true;
    return true;
  } catch (const std::exception& e) {
    MeldFout(std::string("Fout bij TKorPdfWriter.StartPdfPrinter:\r\n") + e.what());
    return false;
  }
}

bool FinishPdfPrinter(bool wachtOpBestand) {
  TKorPdfWriter& w = PdfWriter;
  if (!w.actief_) return false;
  std::string notitie;
  try {
    platform::TPrinter& pr = platform::Printer();
    pr.ZetPdfUitvoer("", "");
    pr.Refresh();
    if (!w.printerNaam_.empty()) {
      if (!pr.KiesPrinter(w.printerNaam_)) pr.SetPrinterIndex(-1);
      if (pr.KanOrientatie()) pr.SetOrientatie(w.orientatie_);
      if (pr.KanKopieen()) pr.SetKopieen(w.kopieen_);
    }
  } catch (const std::exception& e) {
    MeldFout(std::string("FinishPdfPrinter: Herstellen huidige printer niet gelukt: \r\n") + e.what(), true);
  }
  bool aanwezig = false;
  try {
    // The default 400 tries have 399 pauses of 300 ms between them, so the wait gives up after
    // about two minutes. Without waiting there is one look and no pause.
    const int pogingen = wachtOpBestand ? w.WachtPogingen : 1;
    for (int i = 0; i < pogingen; ++i) {
      // With an error code, exists reports a failed lookup as absent instead of throwing, so the
      // next try still follows.
      std::error_code ec;
      if (std::filesystem::exists(w.doel_, ec)) {
        aanwezig = true;
        break;
      }
      if (i + 1 < pogingen) {
        std::this_thread::sleep_for(std::chrono::milliseconds(w.WachtPauzeMs));
        HoudVensterLevend();
      }
    }
  } catch (const std::exception& e) {
    notitie = std::string("Fout tijdens wachten op file: ") + e.what();
  }
  w.actief_ = false;
  if (!aanwezig && wachtOpBestand)
    MeldFout("Bestand niet aangemaakt: \r\n" + w.doel_ + "\r\n" + notitie);
  return aanwezig;
}
