/*
 * Draws what a jump step meets and fills the battle roster. Encounters reads the destination's law
 * level and the commander's rank, rolls a die with 5 faces at law 1 and 3 faces at laws 2 and 3
 * (the width of each table), picks the cell and dispatches through Bring to Pirate, Torg,
 * ConvoyTorg, CustomTest or Block. Pirate and Torg write Pirates, Allies and their counts and set
 * the state the battle window reads; while BattleOpen is set they leave the roster untouched.
 * CmdCargo2 empties the roster to end an encounter for half the cargo, and CmdBattle opens the
 * battle window.
 */
#include "main/encounters.h"

#include "main/customs.h"
#include "main/popup.h"
#include "state/catalogue.h"
#include "state/clock.h"
#include "state/helpers.h"

namespace zv {

namespace {

// Short names for the cells: P pirates attacking the ship and T pirates attacking a merchant, each
// with its ship count; C an escort request, X customs, B a blockade.
constexpr EncounterCell P1{Meet::Pirates, 1}, P2{Meet::Pirates, 2}, P3{Meet::Pirates, 3}, P4{Meet::Pirates, 4};
constexpr EncounterCell T1{Meet::Merchant, 1}, T2{Meet::Merchant, 2}, T3{Meet::Merchant, 3}, T4{Meet::Merchant, 4};
constexpr EncounterCell C{Meet::Escort, 0}, X{Meet::Customs, 0}, B{Meet::Blockade, 0};

// Rows by rank 1..6, columns by the die.
constexpr EncounterCell Law1[6][5] = {
    {P2, T2, T2, C, C},  {P3, P2, P2, P1, P1}, {T4, P3, P3, P2, P2},
    {P4, P4, P4, T3, T3}, {P4, P4, P4, P3, P3}, {P4, P4, P4, P4, P4},
};
// At law 2 the police appear in rows 5 and 6 (ranks 5 and 6): customs at rank 5, the blockade or
// customs at rank 6.
constexpr EncounterCell Law2[6][3] = {
    {P1, P1, T1}, {T1, P2, P1}, {P2, P2, T2}, {P2, P3, T3}, {X, P4, T3}, {B, X, P4},
};
// At law 3 the police appear only in the last row, rank 6; the lower ranks meet pirates and
// merchants.
constexpr EncounterCell Law3[6][3] = {
    {P1, P1, T1}, {T1, P1, P1}, {P2, P2, T2}, {P2, P3, T2}, {P2, P2, T2}, {B, X, P3},
};

void Bring(Module1& m, EncounterCell c) {
    switch (c.what) {
    case Meet::Pirates:
        Pirate(m, c.n);
        break;
    case Meet::Merchant:
        Torg(m, c.n);
        break;
    case Meet::Escort:
        ConvoyTorg(m);
        break;
    case Meet::Customs:
        CustomTest(m);
        break;
    case Meet::Blockade:
        Block(m);
        break;
    case Meet::None:
        break;
    }
}

// A merchant of the catalogue (rows 9..12) for the Allies slot.
ShipTemplate RandomMerchant(Module1& m) { return ShipTypes[8 + RandomInt(m, 4)]; }

void LogName(Module1& m, const ShipTemplate& t, uint32_t clr) {
    const std::string name(t.Name);
    m.screen->DebugTxt(name, name, clr);
}

}  // namespace

EncounterCell EncounterAt(int law, int rank, int die) {
    // A rank or die outside the tables, such as rank 0 or 7, or die 0, meets nothing.
    if (rank < 1 || rank > 6 || die < 1) return {};
    switch (law) {
    case 1:
        // Example: law 1, rank 3, die 1 picks Law1[2][0], T4, a merchant attacked by four pirates.
        return die <= 5 ? Law1[rank - 1][die - 1] : EncounterCell{};
    case 2:
        return die <= 3 ? Law2[rank - 1][die - 1] : EncounterCell{};
    case 3:
        return die <= 3 ? Law3[rank - 1][die - 1] : EncounterCell{};
    default:
        return {};
    }
}

// At law 2, rank 5 and die 1, this makes two customs checks in a row: one from the X cell and one
// from this rule.
bool CustomsFollow(int law, int rank) { return rank == 5 && (law == 2 || law == 3); }

void Encounters(Module1& m) {
    const int law = m.Target.Law;
    const int rank = m.Ship.Rank;
    // Outside law levels 1..3 no die is rolled at all.
    if (law < 1 || law > 3) return;
    const int die = RandomInt(m, law == 1 ? 5 : 3);
    Bring(m, EncounterAt(law, rank, die));
    if (CustomsFollow(law, rank)) CustomTest(m);
}

void Pirate(Module1& m, int n) {
    if (m.BattleOpen) return;  // the running battle owns the roster
    m.PirateCount = static_cast<int16_t>(n);
    // The allies count is reset, so a merchant left from an earlier roster does not join this
    // fight.
    m.AlliesCount = 0;
    m.screen->DebugTxt("Pirate attack!", "Нападение пиратов!", ClrRed);
    for (int i = 1; i <= n; ++i) {
        ShipTemplate& p = m.Pirates[i];
        p = PirateTypes[RandomInt(m, 14)];
        // Every attacking pirate starts with shield 1 whatever its template says; pirates
        // attacking a merchant in Torg keep their template's shield.
        p.Shield = 1;
        LogName(m, p, ClrRed);
    }
    // An escorted merchant joins as the single ally, with shield 2 and a royalty of 300.
    if (m.Convoy) {
        m.AlliesCount = 1;
        ShipTemplate& a = m.Allies[1];
        a = RandomMerchant(m);
        a.Shield = 2;
        a.Royalty = 300;
        LogName(m, a, ClrGreen);
    }
    m.screen->ShowEncPirate();
    m.GameState = StCombat;
}

void Torg(Module1& m, int n) {
    if (m.BattleOpen) return;  // the running battle owns the roster
    m.PirateCount = static_cast<int16_t>(n);
    m.screen->DebugTxt("Attack on a merchant!", "Нападение на торговца!", ClrRed);
    for (int i = 1; i <= n; ++i) {
        m.Pirates[i] = PirateTypes[RandomInt(m, 14)];
        LogName(m, m.Pirates[i], ClrRed);
    }
    m.AlliesCount = 1;
    ShipTemplate& a = m.Allies[1];
    a = RandomMerchant(m);
    // The reward grows with the attackers: one pirate gives 200, four give 500.
    a.Royalty = static_cast<int16_t>(100 * n + 100);
    LogName(m, a, ClrGreen);
    m.screen->ShowEncPirate();
    // StMerchant, not StCombat, marks that the ship is a helper in someone else's fight.
    m.GameState = StMerchant;
}

void ConvoyTorg(Module1& m) {
    if (Popup(m, "Convoy", "Конвой", "Merchant are looking for escorts to the planet for 300 Cr. Do you agree?",
              "Торговец ищет сопровождения до планеты за 300 Cr. Согласны?")) {
        m.Convoy = true;
        m.screen->DebugTxt("The merchant are following your ship", "Торговец следует за вашим кораблем", ClrGreen);
    }
}

void CmdCargo2_Click(Module1& m) {
    if (m.BattleOpen) return;  // not offered while a battle runs: the roster is the battle's
    int kept = 0;
    for (int h = 1; h <= 3; ++h) {
        int16_t& q = m.Ship.CargoQty[h];
        // Each hold keeps its larger half: 5 becomes 3 and 1 stays 1, so any hold with cargo still
        // has some left afterwards.
        q = static_cast<int16_t>(q - q / 2);
        kept += q;
    }
    // With every hold empty nothing is paid, and the encounter and the roster stay as they were.
    if (kept > 0) {
        for (int i = 1; i <= 4; ++i) {
            m.Allies[i] = ShipTemplate{};
            m.Pirates[i] = ShipTemplate{};
        }
        m.PirateCount = 0;
        m.AlliesCount = 0;
        m.screen->ShowEncPirate();
        m.GameState = StJump;
        PassTime(m, 3);
        m.screen->DebugTxt("You jettisoning half you cargo. Continue jump", "Вы отдали половину груза. Летите",
                           ClrWhite);
    } else {
        m.screen->DebugTxt("No cargo", "Нет груза для откупа", ClrYellow);
    }
    m.screen->ShowAll();
}

void CmdBattle_Click(Module1& m) {
    // No state is checked here; Form1 shows the button and passes key B only when the battle is
    // offered.
    m.screen->ShowBattle();
    PassTime(m, 23);
}

}  // namespace zv
