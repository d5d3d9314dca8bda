// The game's letter keys act by their place on the keyboard, whatever layout is in force: with
// a Russian layout the key of J types "о", and on the main screen it still jumps.
#pragma once

#include <functional>
#include <initializer_list>

class QEvent;
class QKeyEvent;
class QObject;
class QWidget;

namespace zv {

// The key as the Latin layout names it: Qt::Key_A..Qt::Key_Z for a letter typed on a Latin or
// a Russian (ЙЦУКЕН) layout, the event's own key for everything else (Space, Esc...).
int LatinKey(const QKeyEvent& e);

// A window's keys, seen by an application-wide event filter before its controls see them: a key
// press or release aimed at `window` or one of its controls whose Latin key is one of `keys` is
// taken (true) and, on its release (auto-repeats aside), handed to `onRelease`. Every other event
// goes on its way (false).
bool FilterWindowKeys(const QWidget* window, QObject* watched, QEvent* e, std::initializer_list<int> keys,
                      const std::function<void(int)>& onRelease);

}  // namespace zv
