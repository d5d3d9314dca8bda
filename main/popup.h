// The popup protocol of the main screen: the game state reads 111 while a popup waits.
#pragma once

#include <string>

#include "state/module1.h"

namespace zv {

// Asks inside the main screen and waits: true for Ok or Yes. Size 1 is a message with Ok;
// any other size a question with Yes and No. The state before the popup comes back after it.
bool Popup(Module1& m, const std::string& titleE, const std::string& titleR, const std::string& textE,
           const std::string& textR, int size = 0);

// The briefing that Space opens while no popup is shown. It quotes the date line as the
// main screen shows it at that moment (`dateShown`), which a market trade may have left
// behind the clock until the next redraw.
void Briefing(Module1& m, const std::string& dateShown);
std::string BriefingTextRus(const std::string& dateShown);

}  // namespace zv
