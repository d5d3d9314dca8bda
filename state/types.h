// The game's records: the ship and its commander, a planet, a line of the world table,
// a ship template and a combat rank. Fields keep the widths the game stores them in.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// The player's ship and career. Lists are one-based: element 0 is never used.
struct ShipData {
    int16_t Rank = 0;
    int16_t Planet = 0;
    int16_t Sector = 0;
    int16_t SectorX = 0;
    int16_t SectorY = 0;
    int16_t Fuel = 0;
    int16_t FuelMax = 0;
    int16_t Energy = 0;
    int16_t EnergyMax = 0;
    int16_t Shield = 0;
    int16_t ShieldMax = 0;
    std::array<int16_t, 4> CargoQty{};   // holds 1..3
    std::array<int16_t, 4> CargoType{};  // holds 1..3, goods 1..10, 0 = empty
    std::array<int16_t, 4> CargoDist{};  // holds 1..3, haul counters
    bool CargoBay = false;
    bool FuelCracker = false;
    bool TractorScoops = false;
    bool NavSystem = false;
    bool JumpDriveOk = false;
    bool GalaxyDrive = false;
    bool ExploreDrive = false;
    bool EscapePod = false;
    int16_t LegalStatus = 0;  // 0 Clean, 1 Offender, 2 Fugitive
    bool EcmOk = false;
    int16_t EcmUses = 0;
    int32_t Cash = 0;
    std::array<int16_t, 5> RocketRack{};  // slots 1..4: -1 loaded, 0 empty
    int16_t Laser = 0;
    int16_t Frags = 0;
    std::array<int16_t, 6> ScoopHold{};  // slots 1..5: goods number, 0 = free
};

// A planet as the game holds it: the destination (Target) or the planet last reached.
struct PlanetData {
    int16_t Id = 0;  // world-table line; 99 = open space
    std::string Name;
    std::string Kind;  // "P", "M", "A"; "0" in open space
    int16_t Law = 0;
    bool Gate = false;
    int16_t Dist = 0;  // jump steps still to go
    bool Blocked = false;
};

// One line of data.csv, split at ";" (fields 0..10; further fields are kept but unused).
struct PlanetRow {
    std::vector<std::string> Fields;

    const std::string& Field(size_t i) const;
    const std::string& Card() const { return Field(0); }
    const std::string& Num() const { return Field(1); }
    const std::string& Name() const { return Field(2); }
    const std::string& Kind() const { return Field(3); }
    const std::string& Law() const { return Field(4); }
    const std::string& Info() const { return Field(5); }
    const std::string& Gate() const { return Field(6); }
    // Distance to planet n (1..4) of the same card; empty = no route.
    const std::string& Dist(int n) const { return Field(6 + static_cast<size_t>(n)); }
};

// A kind of ship met in an encounter; the battle roster holds independent copies.
struct ShipTemplate {
    std::string_view Name;  // names come from the catalogue tables, which live for the run
    int16_t Shield = 0;
    bool Ecm = false;
    int16_t Level = 0;
    int16_t Laser = 0;
    int16_t Rockets = 0;
    int16_t Royalty = 0;
};

// A combat rank.
struct RankRow {
    std::string_view Name;
    int16_t Actions;
    int16_t MinFrags;
    std::string_view NameRus;
};

}  // namespace zv
