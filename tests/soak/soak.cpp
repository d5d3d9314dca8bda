#include "soak/soak.h"

#include <stdexcept>

#include "state/clock.h"
#include "state/helpers.h"

namespace zv::soak {

const bool BattleBuilt = true;

void Figures::Add(const Figures& o) {
    actions += o.actions;
    actionsInWaits += o.actionsInWaits;
    actionsGuided += o.actionsGuided;
    games += o.games;
    for (size_t i = 0; i < ends.size(); ++i) ends[i] += o.ends[i];
    popups += o.popups;
    invariantBreaks += o.invariantBreaks;
    strandings += o.strandings;
    onlyWaiting += o.onlyWaiting;
    awaitingBattle += o.awaitingBattle;
    messageBoxes += o.messageBoxes;
    driverFaults += o.driverFaults;
    failures.insert(failures.end(), o.failures.begin(), o.failures.end());
    for (const auto& [k, v] : o.logged) logged[k] += v;
    for (const auto& [k, v] : o.done) done[k] += v;
}

RandomPlayer::RandomPlayer(const std::vector<PlanetRow>& world, uint32_t seed, Options options)
    : seed_(seed),
      opt_(options),
      dice_(seed),
      rng_(seed),
      game_(world, dice_),
      referee_("zv-soak random --seed " + std::to_string(seed) + " --actions " + std::to_string(options.actions)),
      guide_(game_, referee_) {}

void RandomPlayer::NewGame() {
    ++fig_.games;
    guideUntil_ = rng_.Chance(opt_.guidedGames) ? rng_.Below(151) : -1;
    game_.agent = guideUntil_ > 0 ? static_cast<Agent*>(&guide_) : this;
    guide_.NewGame(seed_);
    game_.Start();
    if (rng_.Chance(opt_.veteranGames)) {
        static const int16_t frags[] = {15, 30, 45, 60, 90, 120, 200};
        game_.m.Ship.Frags = frags[rng_.Below(static_cast<int>(std::size(frags)))];
        UpdateRank(game_.m);
    }
    referee_.NewGame(game_.m);
    last_ = Progress::Of(game_.m);
    clock_ = static_cast<long>(game_.m.StarDate) * 24 + game_.m.DayHour;
    still_ = frozen_ = 0;
}

Figures RandomPlayer::Run() {
    NewGame();
    while (fig_.actions < opt_.actions) {
        try {
            if (StartDate - game_.m.StarDate < guideUntil_) {
                const long before = referee_.action;
                guide_.Turn();
                fig_.actionsGuided += referee_.action - before;
                continue;
            }
            game_.agent = this;
            ++fig_.actions;
            Act(0);
            CheckMovingOn();
        } catch (const Commander::Cannot& c) {
            try {
                referee_.Fail("the commander found nothing to do: " + c.why);
            } catch (const Referee::Stop&) {
            }
            if (opt_.stopAtFailure) break;
            NewGame();
        } catch (const GameOver& over) {
            if (over.end != End::Cut) ++fig_.ends[static_cast<size_t>(over.end)];
            NewGame();
        } catch (const Referee::Stop&) {
            if (opt_.stopAtFailure) break;
            NewGame();
        }
    }
    if (fig_.actions >= opt_.actions) ++fig_.ends[static_cast<size_t>(End::Cut)];
    fig_.popups = game_.popups;
    fig_.messageBoxes = static_cast<long>(game_.boxes.size());
    fig_.logged = game_.logged;
    fig_.invariantBreaks = referee_.breaks;
    fig_.failures = referee_.failures;
    for (std::string& f : fig_.failures) f = "seed " + std::to_string(seed_) + ", " + f;
    return fig_;
}

// Between two chosen actions: has the game moved on lately?
void RandomPlayer::CheckMovingOn() {
    Progress now = Progress::Of(game_.m);
    const long clock = static_cast<long>(game_.m.StarDate) * 24 + game_.m.DayHour;
    const bool moved = !(now == last_);
    if (moved) last_ = std::move(now);
    still_ = moved ? 0 : still_ + 1;
    frozen_ = moved || clock != clock_ ? 0 : frozen_ + 1;
    clock_ = clock;
    if (frozen_ >= opt_.strandAfter) {
        ++fig_.strandings;
        ++fig_.ends[static_cast<size_t>(End::Stranded)];
        referee_.Fail("stranded: " + std::to_string(frozen_) + " actions changed nothing at all");
    }
    if (const zv::Battle* b = game_.CurrentBattle(); b && game_.battleTurns - turnsAtStart_ > opt_.longestBattle)
        referee_.Fail("a battle still going after " + std::to_string(opt_.longestBattle) + " ends of turn");
    if (!game_.BattleShown()) turnsAtStart_ = game_.battleTurns;
    if (still_ >= opt_.waitAfter && AnythingMovesOn()) still_ = 0;
    if (still_ >= opt_.waitAfter) {
        ++fig_.onlyWaiting;
        ++fig_.ends[static_cast<size_t>(End::Stranded)];
        const ShipData& s = game_.m.Ship;
        const bool nothingToJettison = s.CargoQty[1] + s.CargoQty[2] + s.CargoQty[3] == 0;
        if (!BattleBuilt && game_.m.GameState == StCombat && nothingToJettison) {
            ++fig_.awaitingBattle;  // the fight that only the battle can end: known, go on with a new game
            throw GameOver{End::Cut, "awaiting the battle"};
        }
        referee_.Fail("only waiting: " + std::to_string(still_) + " actions changed nothing but the clock, "
                      "and nothing offered would");
    }
}

// Whether any action offered now, tried on a copy of the game with several throws of the dice,
// changes more than the clock; choosing a destination counts, since the jump then follows.
bool RandomPlayer::AnythingMovesOn() {
    constexpr uint32_t Throws = 48;  // an empty tank waits for help with a 1 in 6 chance a press
    // A battle on screen always offers its turn; whether it ever ends is watched by its own count.
    if (game_.BattleShown()) return true;
    const Game::Saved saved = game_.Save();
    const SeededDice dice = dice_;
    const Rng rng = rng_;
    auto where = [this] {
        Progress p = Progress::Of(game_.m);
        p.fields.push_back(game_.m.TargetOption);
        return p;
    };
    const Progress before = where();
    std::vector<Action> offered = game_.Offered();
    bool moves = false;
    trying_ = true;
    for (size_t i = 0; i < offered.size() && !moves; ++i) {
        for (uint32_t k = 0; k < Throws && !moves; ++k) {
            game_.Restore(saved);
            dice_.Seed(seed_ * 7919u + static_cast<uint32_t>(i) * 104729u + k);
            try {
                offered[i].run(rng_);
                moves = !(where() == before);
            } catch (const GameOver& over) {
                moves = over.end == End::Won;
            } catch (const std::logic_error&) {
                ++fig_.driverFaults;
            }
        }
    }
    trying_ = false;
    game_.Restore(saved);
    dice_ = dice;
    rng_ = rng;
    return moves;
}

void RandomPlayer::Act(int depth) {
    std::vector<Action> offered = game_.Offered();
    if (offered.empty()) referee_.Fail("nothing is offered");
    double total = 0;
    for (const Action& o : offered) total += o.weight;
    double pick = rng_.Unit() * total;
    size_t i = 0;
    while (i + 1 < offered.size() && pick >= offered[i].weight) pick -= offered[i++].weight;
    const Action& a = offered[i];
    ++fig_.done[a.name];
    referee_.Begin((depth > 0 ? "[in a popup, depth " + std::to_string(depth) + "] " : std::string()) + a.name);
    std::string choice;
    try {
        choice = a.run(rng_);
    } catch (const std::logic_error& e) {
        ++fig_.driverFaults;
        referee_.Fail(e.what());
    }
    referee_.Done(choice, game_, a.name);
}

bool RandomPlayer::Answer(const std::string&, const std::string&, int) { return rng_.Chance(0.5); }

void RandomPlayer::WhileWaiting() {
    if (trying_ || depth_ >= opt_.deepestWait || !rng_.Chance(opt_.actWhileWaiting)) return;
    const Counted deeper(depth_);
    ++fig_.actionsInWaits;
    Act(depth_);
}

Figures RunSeeds(const std::vector<PlanetRow>& world, uint32_t first, int count, const Options& options) {
    Figures all;
    for (int i = 0; i < count; ++i) {
        RandomPlayer player(world, first + static_cast<uint32_t>(i), options);
        all.Add(player.Run());
    }
    return all;
}

}  // namespace zv::soak
