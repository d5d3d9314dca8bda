#include "soak/soak.h"

#include <functional>
#include <set>
#include <stdexcept>

#include "state/clock.h"
#include "state/helpers.h"

namespace zv::soak {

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
    messageBoxes += o.messageBoxes;
    driverFaults += o.driverFaults;
    failures.insert(failures.end(), o.failures.begin(), o.failures.end());
    for (const auto& [k, v] : o.logged) logged[k] += v;
    for (const auto& [k, v] : o.done) done[k] += v;
    for (const auto& [k, v] : o.questions) questions[k].Add(v);
}

RandomPlayer::RandomPlayer(const std::vector<PlanetRow>& world, uint32_t seed, Options options)
    : seed_(seed),
      opt_(options),
      dice_(seed),
      rng_(seed),
      game_(world, dice_),
      referee_("zv-soak random --seed " + std::to_string(seed) + " --actions " + std::to_string(options.actions),
               options.traceLines),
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
            ++fig_.ends[static_cast<size_t>(over.end)];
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
    fig_.questions = game_.questions;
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
        referee_.Fail("only waiting: " + std::to_string(still_) + " actions changed nothing but the clock, "
                      "and nothing offered would");
    }
}

namespace {

// What the windows show that a later action acts on: the map and its panel, the market's
// selection, the station's boxes, the refuel box. The language aside: it leads nowhere.
std::vector<long> ViewOf(const Game& g) {
    std::vector<long> v{g.mapOpen, g.panel.Visible, g.panel.SelSector, g.panel.Options[1].Selected,
                        g.panel.Options[2].Selected, g.market.open, g.market.selGoods, g.market.selSlot,
                        g.station.open, g.autoRefuel};
    v.push_back(static_cast<long>(std::hash<std::string>{}(g.market.qty)));
    for (int box : g.station.ticked) v.push_back(box);
    return v;
}

}  // namespace

// Whether anything offered now moves the game on: tried on a copy of the game, each action with
// several throws of the dice (an empty tank waits for help with a 1 in 6 chance a press), and
// through up to four steps that change only what the windows show (the map opened, a sector
// picked, then its Jump). Choosing a destination counts, since the jump then follows, and so
// does the end of the game.
bool RandomPlayer::AnythingMovesOn() {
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
    std::set<std::vector<long>> seen{ViewOf(game_)};
    uint32_t salt = 0;
    trying_ = true;
    std::function<bool(const Game::Saved&, int)> moves = [&](const Game::Saved& from, int depth) {
        game_.Restore(from);
        std::vector<Action> offered = game_.Offered();
        const uint32_t throws = depth == 0 ? 48 : 6;
        for (size_t i = 0; i < offered.size(); ++i) {
            for (uint32_t k = 0; k < throws; ++k) {
                game_.Restore(from);
                dice_.Seed(seed_ * 7919u + ++salt);
                try {
                    offered[i].run(rng_);
                } catch (const GameOver&) {
                    return true;  // the game comes to its end: nobody is stranded
                } catch (const std::logic_error&) {
                    ++fig_.driverFaults;
                    continue;
                }
                if (!(where() == before)) return true;
                if (depth < 3 && game_.Resting() && seen.insert(ViewOf(game_)).second && moves(game_.Save(), depth + 1))
                    return true;
            }
        }
        return false;
    };
    const bool any = moves(saved, 0);
    trying_ = false;
    game_.Restore(saved);
    dice_ = dice;
    rng_ = rng;
    return any;
}

void RandomPlayer::Act(int depth, const char* prefer) {
    std::vector<Action> offered = game_.Offered();
    if (offered.empty()) referee_.Fail("nothing is offered");
    double total = 0;
    for (const Action& o : offered) total += o.weight;
    double pick = rng_.Unit() * total;
    size_t i = 0;
    while (i + 1 < offered.size() && pick >= offered[i].weight) pick -= offered[i++].weight;
    if (prefer)
        for (size_t k = 0; k < offered.size(); ++k)
            if (offered[k].name == prefer) i = k;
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

// Now and then an action while a wait runs. Under a popup of the main screen with opponents on
// the screen the player often opens the battle first, and while a battle is on screen under such
// a popup goes on acting, so that the battle is fought, left or lost before the answer, or now
// and then left open for it.
void RandomPlayer::WhileWaiting() {
    if (trying_ || depth_ >= opt_.deepestWait) return;
    const bool question = game_.QuestionWaits();
    const bool battleFirst = question && !game_.BattleShown() && OfferedButtons(game_.m).Battle &&
                             rng_.Chance(opt_.battleInQuestion);
    if (!battleFirst && !rng_.Chance(opt_.actWhileWaiting)) return;
    const Counted deeper(depth_);
    ++fig_.actionsInWaits;
    Act(depth_, battleFirst ? "Battle" : nullptr);
    bool fought = false;
    while (question && game_.BattleShown() && rng_.Chance(opt_.fightOnInQuestion)) {
        fought = true;
        ++fig_.actionsInWaits;
        Act(depth_);
    }
    // A battle ended under the question: the player may go on with whatever the screen offers
    // before answering.
    for (; fought && !game_.BattleShown() && rng_.Chance(opt_.actWhileWaiting * 4);) {
        ++fig_.actionsInWaits;
        Act(depth_);
    }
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
