// The cube of the declaration of exclusively business use of a delivery van
// (return kind 18): TXBRL_UZGBCust writes unchecked values and every top-level
// item, TIbVbUZGBCust (letter "A") answers from its taxonomy tree,
// TUZGBWriterCust2018 loads the message's 38-record table and TUZGBWriter2018
// (context "uDecl") writes the facts of one client record: a declaration or a
// withdrawal, for an employee (van user "1") or for the entrepreneur.
#pragma once
#include <span>
#include <string>

#include "filing/xbrl/TaxoNode.h"
#include "filing/xbrl/XbrlCube.h"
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

class TXBRL_UZGBCust : public TXBRL_Custom {
 public:
  explicit TXBRL_UZGBCust(char letter);
};

class TIbVbUZGBCust : public TXBRL_UZGBCust {
 public:
  TIbVbUZGBCust();

 protected:
  // A TTaxdataCsv over the cube's taxonomy tree.
  void DefineTaxData() override;
};

class TUZGBWriterCust2018 : public TIbVbUZGBCust {
 public:
  TUZGBWriterCust2018();
};

class TUZGBWriter2018 : public TUZGBWriterCust2018 {
 public:
  // The record stays the caller's and must outlive the cube; the version is
  // the program's version text.
  TUZGBWriter2018(TKadConstView record, std::string versie) : record_(record), versie_(std::move(versie)) {}
  // The facts of the record, the signature dated today by the platform clock;
  // false at the first writer that failed.
  bool Build() override;

 protected:
  void NaAanmaken() override;

 private:
  TKadConstView record_;
  std::string versie_;
};
