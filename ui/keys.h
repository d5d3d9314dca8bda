// The game's letter keys act by their place on the keyboard, whatever layout is in force: with
// a Russian layout the key of J types "о", and on the main screen it still jumps.
#pragma once

class QKeyEvent;

namespace zv {

// The key as the Latin layout names it: Qt::Key_A..Qt::Key_Z for a letter typed on a Latin or
// a Russian (ЙЦУКЕН) layout, the event's own key for everything else (Space, Esc...).
int LatinKey(const QKeyEvent& e);

}  // namespace zv
