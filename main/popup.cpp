/*
 * Shows a two-language popup inside the main screen and waits for the answer, bracketing the wait
 * with PopupOpens and PopupCloses so the game state around the popup is kept. The briefing is one
 * such popup, its Russian text built around the date line.
 */
#include "main/popup.h"

#include "state/helpers.h"

namespace zv {

bool Popup(Module1& m, const std::string& titleE, const std::string& titleR, const std::string& textE,
           const std::string& textR, int size) {
    PopupOpens(m);
    // Redraws before asking, so the screen shows the state set while the popup waits.
    m.screen->ShowAll();
    const bool yes = m.screen->AskPopup(m.LangRus ? titleR : titleE, m.LangRus ? textR : textE, size);
    // A battle that ended meanwhile has left the state the game goes on in, and may have put
    // the commander down at a planet.
    const bool battleEnded = PopupCloses(m);
    m.screen->ShowAll();
    if (battleEnded) m.screen->ShowPlanet();
    return yes;
}

std::string BriefingTextRus(const std::string& dateShown) {
    // Lines are joined with CRLF pairs, so a blank line between paragraphs is two pairs in a row.
    const char* crlf = "\r\n";
    return std::string("Скоро взорвется сверхновая звезда...") + crlf +
           "На ее месте образуется черная дыра. Гравитационное поле будет расти." + crlf + crlf +
           "Вам нада поскорее убраться подальше отсюда. Нужно найти и купить для вашей Манты межгалактический "
           "двигатель. Он есть только на планете Xeinodi." +
           crlf +
           "Эту планету не так легко найти. Все что известно о ее местонахождении: это один из самых удаленных "
           "секторов от черной дыры." +
           crlf + "Часики тикают. Осталось " + dateShown + crlf + crlf + "Желаем успеха!";
}

void Briefing(Module1& m, const std::string& dateShown) {
    // Size 1 gives a message with only Ok, so the answer is not used.
    Popup(m, "Briefing", "Ваша миссия", "You", BriefingTextRus(dateShown), 1);
}

}  // namespace zv
