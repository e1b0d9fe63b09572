// The cube of the declaration of exclusively business use of a delivery van
// (return kind 18): the kind's table (UzgbXbrlSoort: letter "A", context "uDecl",
// 38 records) on the table cube set of XbrlTabelCube.h, and TUZGBWriter2018,
// which writes the facts of one client record: a declaration or a
// withdrawal, for an employee (van user "1") or for the entrepreneur.
#pragma once
#include <span>
#include <string>

#include "filing/xbrl/TaxoNode.h"
#include "filing/xbrl/XbrlTabelCube.h"
#include "store/record/KadRecord.h"

// The elements of the message, ids 2000 - 2037.
enum TUzgbElement : int {
  uzTitel = 2000,
  uzBerichtgegevens,
  uzSoftwareVendorAccountNumber,
  uzSoftwarePackageName,
  uzSoftwarePackageVersion,
  uzAlgemeenDeel,
  uzDeliveryVanUser,
  uzStatementType,
  uzInhoudingsplichtige,
  uzWithholdingAgentName,
  uzWithholdingAgentTelephoneNumber,  // 2010
  uzWerknemer,
  uzEmployeeInitials,
  uzEmployeePrefix,
  uzEmployeeSurname,
  uzEmployeeIdentificationNumber,
  uzEmployeeDateOfBirth,
  uzOndernemer,
  uzEntrepreneurInitials,
  uzEntrepreneurPrefix,
  uzEntrepreneurSurname,  // 2020
  uzEntrepreneurTelephoneNumber,
  uzVerklaring,
  uzStatementCommencingDate,
  uzStatementDeliveryVanLicensePlate,
  uzStatementDeliveryVanRegistrationCountry,
  uzIntrekking,
  uzAbrogationStatementEndDate,
  uzAbrogationStatementDeliveryVanLicensePlate,
  uzAbrogationStatementDeliveryVanRegistrationCountry,
  uzAbrogationReasonEmployee,  // 2030
  uzAbrogationReasonEntrepreneur,
  uzHandtekening,
  uzSignatorySurname,
  uzSignatoryInitials,
  uzSignatoryPrefix,
  uzSignatoryFunction,
  uzSignatureDate,  // 2037
};

// The 38 records of the message's taxonomy.
std::span<const TTaxoRecordCsv> UzgbTaxonomie();

// The van declaration's kind: letter "A", context "uDecl", its 38 records.
extern const TXbrlSoort UzgbXbrlSoort;

using TXBRL_UZGBCust = TXBRL_TabelCust;
using TIbVbUZGBCust = TXbrlSoortCust<UzgbXbrlSoort>;
using TUZGBWriterCust2018 = TXbrlWriterCust<UzgbXbrlSoort>;

class TUZGBWriter2018 : public TUZGBWriterCust2018 {
 public:
  // The record stays the caller's and must outlive the cube; the version is
  // the program's version text.
  TUZGBWriter2018(TKadConstView record, std::string versie) : record_(record), versie_(std::move(versie)) {}
  // The facts of the record, the signature dated today by the platform clock;
  // false at the first writer that failed.
  bool Build() override;

 private:
  TKadConstView record_;
  std::string versie_;
};
