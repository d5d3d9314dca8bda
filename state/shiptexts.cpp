/*
 * Builds the ship texts from Module1 state, picking Russian or English names by LangRus, with
 * out-of-range laser or level values shown as 1.
 */
#include "state/shiptexts.h"

#include "state/catalogue.h"
#include "state/numbers.h"

namespace zv {

std::string LaserShieldText(const Module1& m) {
    // Name tables are indexed 1 for Russian and 2 for English.
    const auto& lasers = LaserNames[m.LangRus ? 1 : 2];
    const auto& shields = ShieldNames[m.LangRus ? 1 : 2];
    // The shield class comes from the maximum: for example ShieldMax 7 gives 2 and 9 gives 3.
    int cls = m.Ship.ShieldMax <= 6 ? 1 : m.Ship.ShieldMax <= 8 ? 2 : 3;
    int laser = m.Ship.Laser >= 1 && m.Ship.Laser <= 3 ? m.Ship.Laser : 1;
    return std::string(lasers[laser]) + "\r\n" + std::string(shields[cls]);
}

std::string GaugeText(int value, int max) { return Str(value) + "/" + Plain(max); }

// i indexes Pirates directly, so the caption numbering matches the roster slot.
std::string PirateCaption(const Module1& m, int i) { return Str(i) + "." + std::string(m.Pirates[i].Name); }

std::string PirateShowText(const Module1& m, int i) {
    const ShipTemplate& r = m.Pirates[i];
    const bool ru = m.LangRus;
    const int level = r.Level >= 1 && r.Level <= 6 ? r.Level : 1;
    const int laser = r.Laser >= 1 && r.Laser <= 3 ? r.Laser : 1;
    std::string s;
    s += std::string(ru ? "Ранг:" : "Level:") + std::string(ru ? Ranks[level].NameRus : Ranks[level].Name) + "\r\n";
    s += std::string(ru ? "Щиты:" : "Shield:") + Str(r.Shield) + "\r\n";
    s += std::string(LaserNames[ru ? 1 : 2][laser]) + "\r\n";
    // The ECM tag appears only when the opponent carries one.
    s += std::string(r.Ecm ? "ECM  " : "") + (ru ? "Ракеты:" : "Rockets:") + Str(r.Rockets) + "\r\n";
    s += std::string(ru ? "Награда:" : "Royalty:") + Str(r.Royalty) + " cr\r\n";
    return s;
}

}  // namespace zv
