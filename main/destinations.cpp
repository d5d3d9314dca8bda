/*
 * Builds the five destination options from the world table and turns a click on one of them into
 * the current target. Show_Target fills options 1..4 from the distance columns of the ship's own
 * line and the card of line `id`, adds option 5 when the galaxy drive is fitted, then has the
 * screen redraw the chooser. ChooseTarget depends on that list being current, because it looks the
 * planet up again by index through FindPlanet. Options, TargetOption and Target are shared with
 * the screen through Module1; the text helpers and PlanetDiscSize only read.
 */
#include "main/destinations.h"

#include "state/numbers.h"
#include "state/worldtable.h"

namespace zv {

void Show_Target(Module1& m, int id) {
    // Clearing TargetOption first means no chosen index survives into options whose contents are
    // about to change.
    m.TargetOption = 0;
    for (int i = 1; i <= 5; ++i) m.Options[i].Selected = false;  // no option shows as chosen
    // Open space has no card to read, so all five options are blanked, the galaxy option included.
    if (id == OpenSpaceLine) {
        for (int i = 1; i <= 5; ++i) m.Options[i] = DestOption{};
        m.screen->ShowDestinations();
        return;
    }
    const std::string card = m.Row(id).Card();
    for (int i = 1; i <= 4; ++i) {
        DestOption& o = m.Options[i];
        o = DestOption{};
        // The distance is read from the ship's own line, not from line `id`; an empty column means
        // there is no destination at this index.
        const std::string d = m.Row(m.Ship.Planet).Dist(i);
        if (d.empty()) continue;
        int16_t p = FindPlanet(m, card, i);
        if (p == 0) continue;  // reported by FindPlanet; line 0 never becomes a destination
        // While the target is blockaded, a destination that is the ship's own planet is left out
        // of the list.
        if (p == m.Ship.Planet && m.Target.Blocked) continue;
        o.Visible = true;
        o.Tag = Plain(p);
        o.Caption = m.Row(p).Name() + " (" + d + ")";
    }
    m.Options[5] = DestOption{};
    // Option 5 has no Tag and no planet behind it; ChooseTarget marks it with TargetOption 100
    // instead of an index.
    if (m.Ship.GalaxyDrive) {
        m.Options[5].Visible = true;
        m.Options[5].Caption = "Другая галактика";
    }
    m.screen->ShowDestinations();
}

bool ChooseTarget(Module1& m, int index) {
    if (m.GameState != StDock && m.GameState != StBlocked && m.GameState != StInSpace) return false;
    if (m.Ship.Planet == OpenSpaceLine) return false;
    if (index < 1 || index > 5 || !m.Options[index].Visible) return false;
    if (index == 5) {
        m.TargetOption = 100;
        for (int i = 1; i <= 5; ++i) m.Options[i].Selected = i == 5;
        return true;
    }
    const PlanetRow& s = m.Row(m.Ship.Planet);
    // The planet is found again from the card rather than from the option's Tag, so the click
    // matches the list only while the ship's line is the one Show_Target used.
    int16_t p = FindPlanet(m, s.Card(), index);
    if (p == 0) return false;
    m.TargetOption = static_cast<int16_t>(index);
    for (int i = 1; i <= 5; ++i) m.Options[i].Selected = i == index;
    const PlanetRow& t = m.Row(p);
    m.Target.Id = p;
    // The column text is parsed and narrowed: a column reading "3" gives Target.Dist 3.
    m.Target.Dist = ToInt16(Val(s.Dist(index)));
    m.Target.Name = t.Name();
    m.Target.Kind = t.Kind();
    m.Target.Law = ToInt16(Val(t.Law()));
    m.Target.Gate = Val(t.Gate()) != 0;
    m.screen->ShowTargetInfo();
    return true;
}

std::string TargetInfoText(const Module1& m) {
    return (m.LangRus ? "Название: " : "Name: ") + m.Target.Name + "\r\n" + (m.LangRus ? "Дистанция:" : "Distance:") +
           Str(m.Target.Dist) + "\r\n";
}

std::string ChooseTargetText(const Module1& m) {
    return m.LangRus ? "Выберете пункт назначения..." : "Choose target...";
}

int PlanetDiscSize(int dist) {
    // Example: distance 0 gives 500, 1 gives 300, 2 gives 100, and 3 gives -100, which falls to
    // 10.
    int size = 500 - 200 * dist;
    return size < 0 ? 10 : size;
}

}  // namespace zv
