// Manoeuvre scripts: the player's button scripts and the opponents' scripts by ship name,
// played one letter a tick.
#include <algorithm>

#include "battle/battle.h"
#include "state/helpers.h"

namespace zv {

namespace {

// Name, the four scripts, the picture strip.
constexpr std::array<OpponentScripts, 9> ScriptTable{{
    {"Manta", {"SAMMS", "SAMLMR", "SMMSF", "SAMMMSA"}, 4},
    {"Hunter Manta", {"SAMMS", "SAMLMR", "SMMSF", "SAMMMSA"}, 4},
    {"Mining Scat", {"SSAM", "SMSM", "SMSF", "AMSM"}, 3},
    {"Harvestr", {"SAM", "MLMR", "SMS", "AMSM"}, 5},
    {"Stingray", {"SAMSF", "SMLLMSA", "SAMMSM", "SMMS"}, 1},
    {"Hunter Stingray", {"SAMSF", "SMLLMSA", "SAMMSM", "SMMS"}, 1},
    {"Barracuda", {"SMASF", "SMRMRSA", "SMAMMS", "SMMSA"}, 2},
    {"Police", {"SMASF", "SMRMRSA", "SMAMMS", "SMMSA"}, 6},
    // A ship of no known class fights as the police do and keeps the picture it had.
    {"", {"SMASF", "SMRMRSA", "SMAMMS", "SMMSA"}, 0},
}};

}  // namespace

// Rows are compared by exact name in table order and the first match wins; a name found in no row
// gets the last row, so every caller receives a row with four scripts.
const OpponentScripts& ScriptsFor(std::string_view name) {
    for (const OpponentScripts& row : ScriptTable)
        if (row.Name == name) return row;
    return ScriptTable.back();
}

// Letters run in order, each followed by a redraw and a pause; an 'E' with the ECM not fully
// charged, or an 'H' with no energy, stops the letters after it. The whole script then decides the
// speed: "MM", "MLM" or "MRM" give 2, "M" gives 1, and any other script leaves the speed as it
// was.
void Battle::ShipMove(std::string_view path) {
    ShipData& s = m_.Ship;
    for (char c : path) {
        bool skipRest = false;
        switch (c) {
        case 'F': {
            // The target is searched for and stored even when the rack holds no rocket.
            RocketTarget = static_cast<int16_t>(SearchTarget());
            // Rack slot 0 is skipped; the first non-zero slot from index 1 on is the one emptied
            // by the launch.
            auto loaded = std::find_if(s.RocketRack.begin() + 1, s.RocketRack.end(), [](int16_t r) { return r != 0; });
            if (RocketTarget > 0 && loaded != s.RocketRack.end()) {
                NewRocket(RocketTarget, PlayerItem);
                DebugTxt("Rocket is launched!", "Ракета запущена!", ClrYellow);
                *loaded = 0;
            }
            break;
        }
        case 'M':
            ItemStep(PlayerItem);
            ItemStolk(PlayerItem);
            // A step uses up one move and clears the record of turns, so Offered allows turning
            // again after a step.
            --Turn.Moves;
            Turn.Turns.clear();
            break;
        case 'L':
            ItemRotate(PlayerItem, -1);
            // Consecutive turns the same way build up: L after L gives "LL", while L after R or
            // after a step starts over at "L"; with two recorded, Offered withholds both turn
            // buttons.
            Turn.Turns = Turn.Turns.starts_with('L') ? "LL" : "L";
            break;
        case 'R':
            ItemRotate(PlayerItem, +1);
            Turn.Turns = Turn.Turns.starts_with('R') ? "RR" : "R";
            break;
        case 'A':
            // The shot is counted whether or not it hits; the extra pause comes only when
            // ItemAttack reports true.
            if (ItemAttack(PlayerItem, s.Laser)) Pause();
            --Turn.Shots;
            break;
        case 'E': {
            // A charge of 6 means ready; EndOfTurn raises a charge of 1..5 by one, so a charge set
            // to 1 by a use is ready again after five ends of turn.
            if (Turn.EcmCharge != 6) {
                skipRest = true;
                break;
            }
            // Worn out after nine uses: the die then has one face, and it breaks for certain.
            const int d = RandomInt(m_, std::max(1, 10 - s.EcmUses));
            // With up to five uses the ECM never fails; from six on, it fails on a roll of 1, for
            // example 1 in 4 at six uses, 1 in 3 at seven and 1 in 2 at eight.
            if (s.EcmUses > 5 && d == 1) {
                // A charge of 0 lies outside the 1..5 range that EndOfTurn raises, so the ECM
                // stays dead; EcmOk false also makes Load start the next battle at 0.
                Turn.EcmCharge = 0;
                s.EcmOk = false;
                DebugTxt("ECM disabled. Fix it", "ECM неисправен. Нужен ремонт", ClrRed);
            } else {
                Turn.EcmCharge = 1;
                ECM(PlayerItem);
                ++s.EcmUses;
            }
            break;
        }
        case 'H':
            if (s.Energy <= 0) {
                skipRest = true;
                break;
            }
            Turn.Shield = s.ShieldMax;
            --s.Energy;
            break;
        default:
            break;
        }
        if (skipRest) break;
        ShowAll();
        Pause();
    }
    if (path == "MM" || path == "MLM" || path == "MRM") Turn.Speed = 2;
    else if (path == "M") Turn.Speed = 1;
    ItemEndpoint(PlayerItem);
    ShowAll();
    Pause();
}

void Battle::PirateMove(int ip, std::string_view path) {
    BattleItem& it = Items[static_cast<size_t>(ip)];
    if (it.Kind != KindOpponent) return;
    // The target is searched for again at every move, before anything else is done.
    it.Target = static_cast<int16_t>(SearchID(ip));

    const bool threatened = TESTECM(ip);
    const int d = RandomInt(m_, 2);
    // The opponent answers a rocket aimed at it and within reach with its ECM only on a roll of 1
    // of two, and only with a full charge.
    if (threatened && d == 1 && it.EcmCharge == 6) {
        ECM(ip);
        it.EcmCharge = 1;
    }

    for (char c : path) {
        // Rockets and laser come from the opponent's template row, so a launch uses up that row's
        // rocket count.
        ShipTemplate& row = m_.Pirates[static_cast<size_t>(it.Ref)];
        switch (c) {
        case 'S':
            ItemRotateToTarget(ip);
            break;
        case 'M':
            // The step and the collision check are made only when ItemStolkTest returns false;
            // otherwise the letter does nothing.
            if (!ItemStolkTest(ip)) {
                ItemStep(ip);
                ItemStolk(ip);
            }
            break;
        // An opponent's L rotates by +1 and its R by -1, the opposite of the player's letters.
        case 'L':
            ItemRotate(ip, +1);
            break;
        case 'R':
            ItemRotate(ip, -1);
            break;
        case 'F':
            if (row.Rockets > 0) {
                NewRocket(SearchID(ip), ip);
                DebugTxt("Rocket is launched!", "Ракета запущена!", ClrYellow);
                --row.Rockets;
            }
            break;
        case 'A':
            if (ItemAttack(ip, row.Laser)) Pause();
            break;
        default:
            break;
        }
        ShowAll();
        Pause();
        if (it.Kind != KindOpponent) break;  // destroyed by its own step
    }
    ItemEndpoint(ip);
    ShowAll();
}

}  // namespace zv
