// The narrow seam between the rules and the screen: the rules reach the player only
// through these interfaces, which the forms implement and the tests fake.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

namespace zv {

// Colours are 24-bit numbers with red in the lowest byte.
constexpr uint32_t ClrRed = 0x0000FF;
constexpr uint32_t ClrGreen = 0x00FF00;
constexpr uint32_t ClrYellow = 0x00FFFF;
constexpr uint32_t ClrWhite = 0xFFFFFF;

// The game's one source of chance: uniform draws in [0, 1).
class Dice {
public:
    virtual ~Dice() = default;
    virtual float Next() = 0;
    // Seeds the real generator anew from the clock (the battle does so at its set-up);
    // scripted dice ignore it.
    virtual void Reseed() {}
};

// What the rules ask of the main screen.
class Screen {
public:
    virtual ~Screen() = default;
    // Queues one line for the message log: English text, the Russian one (used while the
    // game speaks Russian; empty = the English text), and a colour (0 = white).
    virtual void DebugTxt(const std::string& mm, const std::string& mmr = {}, uint32_t clr = 0) = 0;
    // A modal message box with one OK button; returns when it is pressed.
    virtual void MsgBox(const std::string& text) = 0;
    // Shows the last popup and ends the game; it never returns to its caller.
    [[noreturn]] virtual void EndGame(const std::string& mm, const std::string& mmr) = 0;
    // Ends the program at once, with no popup of its own (the win has shown its own already).
    [[noreturn]] virtual void Quit() = 0;

    // Shows a popup over the main screen and waits, with the game live, until it is answered:
    // true for Ok or Yes. The texts come in the language in force; size 1 is a large panel
    // with Ok only, any other size a small one with Yes and No. Callers go through the
    // Popup rule, which keeps the game state at 111 while it is open.
    virtual bool AskPopup(const std::string& title, const std::string& text, int size) = 0;

    // Redraws of the main screen from the shared state.
    virtual void ShowAll() = 0;
    virtual void ShowEncPirate() = 0;     // the encounter panels, from the battle roster
    virtual void ShowTargetInfo() = 0;    // the destination panel, from Target
    virtual void ShowPlanet() = 0;        // the planet view
    virtual void ShowDestinations() = 0;  // the destination options, from Module1::Options
    // Rebuilds the destination options from world-table line `id`, forgets the chosen
    // destination and redraws the chooser: the main screen's own rule, which the battle's
    // escape pod calls when it puts the commander down at a planet.
    virtual void Show_Target(int id) = 0;

    // The other windows of the game.
    virtual void ShowMarket() = 0;
    virtual void HideMarket() = 0;
    virtual void ShowBattle() = 0;
    virtual void ShowSectorMap() = 0;
    virtual void HideSectorMap() = 0;
    // Presses the main screen's Jump button, as a click would: the sector map hands its
    // intersector jump over to the jump cycle this way.
    virtual void PressJump() = 0;
};

// A main screen that shows nothing and answers every popup with Ok, for the tools and
// benchmarks that run the rules or a single window without the main screen. The end of the
// game ends the program. With no main screen there is no destination list to rebuild, so
// Show_Target leaves the options as they are.
class NoScreen : public Screen {
public:
    void DebugTxt(const std::string&, const std::string&, uint32_t) override {}
    void MsgBox(const std::string&) override {}
    [[noreturn]] void EndGame(const std::string&, const std::string&) override { std::exit(0); }
    [[noreturn]] void Quit() override { std::exit(0); }
    bool AskPopup(const std::string&, const std::string&, int) override { return true; }
    void ShowAll() override {}
    void ShowEncPirate() override {}
    void ShowTargetInfo() override {}
    void ShowPlanet() override {}
    void ShowDestinations() override {}
    void Show_Target(int) override {}
    void ShowMarket() override {}
    void HideMarket() override {}
    void ShowBattle() override {}
    void ShowSectorMap() override {}
    void HideSectorMap() override {}
    void PressJump() override {}
};

}  // namespace zv
