/*
 * Ties four loss records to the field names their values are stored under. Each record has one
 * constant table, handed out by Velden; Wis and Lees both pass over that same table, so a stored
 * member added to a struct needs an entry here to be read and reset. IsLeeg compares the members
 * by hand and must be extended separately.
 */
#include "import/solmer/QebVerliesverrekening.h"

namespace {

using D = TCFDochterRec;
// FinrOngeldig has no entry, being unstored; VerrekenVerliezenFE sets it afresh for each row.
constexpr TQebVeld<D> DochterVelden[] = {
    QebVeld<&D::NaamDochter>("NaamDochter"),
    QebVeld<&D::FinrDochter>("FinrDochter"),
    QebVeld<&D::Vraagteken>("Vraagteken"),
    QebVeld<&D::Boekjaarbegin>("Boekjaarbegin"),
    QebVeld<&D::boekjaareind>("boekjaareind"),
    QebVeld<&D::Verrekening>("Verrekening"),
    QebVeld<&D::FoutBoekjaar>("FoutBoekjaar"),
    QebVeld<&D::Resteert>("Resteert", Boven(2019000)),
};

using M = TCFMoederRec;
// Lijst is a pointer to a list, not a value of the return, and so has no entry.
constexpr TQebVeld<M> MoederVelden[] = {
    QebVeld<&M::Boekjaarbegin>("Boekjaarbegin"), QebVeld<&M::boekjaareind>("boekjaareind"),
    QebVeld<&M::VerliesDochter>("VerliesDochter"), QebVeld<&M::Verrekening>("Verrekening"),
    QebVeld<&M::Resteert>("Resteert"),           QebVeld<&M::FoutBoekjaar>("FoutBoekjaar"),
};

using B = TCarryBackRec;
constexpr TQebVeld<B> CarryBackVelden[] = {
    QebVeld<&B::NaamDochter>("NaamDochter"),
    QebVeld<&B::FinrDochter>("FinrDochter"),
    QebVeld<&B::Vraagteken>("Vraagteken"),
    QebVeld<&B::BelastbaarDochter>("BelastbaarDochter"),
    QebVeld<&B::VerliesDochter>("VerliesDochter"),
};

using R = TCarryForwardFeRabRec;
constexpr TQebVeld<R> FeRabVelden[] = {
    QebVeld<&R::NaamDochter>("NaamDochter"),     QebVeld<&R::BeginBoekjaar>("BeginBoekjaar"),
    QebVeld<&R::EindeBoekjaar>("EindeBoekjaar"), QebVeld<&R::FinrDochter>("FinrDochter"),
    QebVeld<&R::Vraagteken>("Vraagteken"),       QebVeld<&R::VerrekeningRente>("VerrekeningRente"),
};

}  // namespace

TQebVelden<TCFDochterRec> TCFDochterRec::Velden() { return DochterVelden; }
void TCFDochterRec::Wis() { QebWisVelden(*this, Velden()); }
// One filled member is enough to make the row count, even a name without an amount. A negative
// amount also counts here, while HeeftBedrag asks for more than 0.
bool TCFDochterRec::IsLeeg() const {
  return QebBlanco(NaamDochter) && QebBlanco(FinrDochter) && QebBlanco(Vraagteken) && QebBlanco(Boekjaarbegin) &&
         QebBlanco(boekjaareind) && Verrekening == 0 && Resteert == 0;
}
// The result is true whatever was read, so a caller learns nothing from it about the contents.
bool TCFDochterRec::Lees(TQebReader& lezer) {
  QebLeesVelden(*this, Velden(), lezer);
  return true;
}

TQebVelden<TCFMoederRec> TCFMoederRec::Velden() { return MoederVelden; }
void TCFMoederRec::Wis() { QebWisVelden(*this, Velden()); }
// FoutBoekjaar is left out because it is a finding about the dates, not input: a row holding
// nothing else is still empty.
bool TCFMoederRec::IsLeeg() const {
  return QebBlanco(Boekjaarbegin) && QebBlanco(boekjaareind) && VerliesDochter == 0 && Verrekening == 0 &&
         Resteert == 0;
}
bool TCFMoederRec::Lees(TQebReader& lezer) {
  QebLeesVelden(*this, Velden(), lezer);
  return true;
}

TQebVelden<TCarryBackRec> TCarryBackRec::Velden() { return CarryBackVelden; }
void TCarryBackRec::Wis() { QebWisVelden(*this, Velden()); }
// FinrOngeldig is derived from the number and does not count.
bool TCarryBackRec::IsLeeg() const {
  return QebBlanco(NaamDochter) && QebBlanco(FinrDochter) && QebBlanco(Vraagteken) && BelastbaarDochter == 0 &&
         VerliesDochter == 0;
}
bool TCarryBackRec::Lees(TQebReader& lezer) {
  QebLeesVelden(*this, Velden(), lezer);
  return true;
}

TQebVelden<TCarryForwardFeRabRec> TCarryForwardFeRabRec::Velden() { return FeRabVelden; }
void TCarryForwardFeRabRec::Wis() { QebWisVelden(*this, Velden()); }
// A single date already makes the row filled; the two unstored findings do not count.
bool TCarryForwardFeRabRec::IsLeeg() const {
  return QebBlanco(NaamDochter) && QebBlanco(BeginBoekjaar) && QebBlanco(EindeBoekjaar) && QebBlanco(FinrDochter) &&
         QebBlanco(Vraagteken) && VerrekeningRente == 0;
}
bool TCarryForwardFeRabRec::Lees(TQebReader& lezer) {
  QebLeesVelden(*this, Velden(), lezer);
  return true;
}
