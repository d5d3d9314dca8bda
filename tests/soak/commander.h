// The scripted commander: a simple strategy that plays whole games through the player's own
// actions (the buttons, boxes and windows a player has) and the real rules. Before the star
// explodes it hauls goods for profit between the planets of its sector, refuels, and once rich
// fits the extended bay, the navigation system, the fuel cracker, the exploration drive, the
// escape pod and energy cells. It keeps a unit of cargo aboard to jettison to pirates, pays
// its way out of a battle when it can, and flies on past merchants and blockades. Once the
// black hole shows on the map, it heads for the corner opposite it, picks the sectors there
// until one shows the escape card, docks there, buys the drive and leaves. Every game it plays
// must end legitimately; the figures say how it ended, how the cash grew against the drive's
// price, and how far the escape got against the hole.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "soak/game.h"
#include "soak/referee.h"

namespace zv::soak {

// One game of the commander.
struct GameRecord {
    uint32_t seed = 0;
    End end = End::Cut;
    std::string endText;
    long actions = 0;
    int dayEnded = 0;          // game days from the start (10 May 4300 is day 0)
    int dayExploded = -1;      // the day the star exploded
    int dayRich = -1;          // the first day the cash exceeded the drive's price
    int dayHoleSeen = -1;      // the first day the black hole showed on the map
    int dayExitFound = -1;     // the day a pick showed the escape card
    int dayExitReached = -1;   // the day the ship entered the escape sector
    int32_t cashAtExplosion = 0;
    int32_t bestCash = 0;
    std::vector<int32_t> cashByDay;  // the cash at the end of each game day
    long trades = 0, jumps = 0, sectorJumps = 0, jettisons = 0, battles = 0, customs = 0, convoys = 0;
    int sectorsFromExit = -1;  // at the end: sector steps between the ship and the escape sector
    bool driveBought = false;
    std::string stuck;         // why the strategy found nothing to do, when it did not
    std::string lastActions;   // of a game not won
    std::vector<std::string> failures;
};

// The strategy, playing a game that someone else set up and referees.
class Commander : public Agent {
public:
    Commander(Game& game, Referee& referee) : game_(game), referee_(referee) {}

    // Starts a new game and plays it to its end; `limit` actions at most (then it counts as cut).
    GameRecord Play(uint32_t seed, long limit = 200000);
    // A new game begins: forget what the last one taught.
    void NewGame(uint32_t seed);
    // One decision of the strategy: one action or a few (a sale: hold, quantity, Sell).
    void Turn();
    // The strategy found nothing it could do.
    struct Cannot {
        std::string why;
    };

    bool Answer(const std::string& title, const std::string& text, int size) override;

private:
    void Fight();
    void AtDock();
    void SellCargo();
    void BuyUpgrades();
    void LoadCargo(int goods, int units);
    int BestDestination(int* goods);
    void JumpTo(int option);
    void FlyOn(const char* nowhere);
    bool Escaping();
    void Escape();
    bool FuelForSectorJump();
    void MapStep();
    void Do(const std::string& what, const std::function<void()>& act);
    void Record();

    Game& game_;
    Referee& referee_;
    GameRecord rec_;
    int holeX_ = -1, holeY_ = -1;  // the corner the black hole grows from, once seen
    std::set<int> notExit_;        // corner sectors picked that showed another card
};

// The commander over seeds first .. first + count - 1, one game each.
std::vector<GameRecord> Campaign(const std::vector<PlanetRow>& world, uint32_t first, int count);

}  // namespace zv::soak
