// The game's letter keys are named by their key code, as a Latin layout names them. A layout of
// another script types other letters on those keys (the key of J types "о" on a Russian layout,
// the key of S "і" on a Ukrainian one, the key of M "μ" on a Greek one): there the keys act by
// their place on the keyboard, and on the main screen the key of J still jumps.
#pragma once

#include <QString>
#include <functional>
#include <initializer_list>

class QEvent;
class QKeyEvent;
class QObject;
class QWidget;

namespace zv {

// The key as the Latin layout names it: Qt::Key_A..Qt::Key_Z for a letter key, the event's own
// key for everything else (Space, Esc, digits, signs...). A Latin letter is the key it names,
// and one outside A to Z (ç, é, µ...) is no game key and stays itself. A letter of another script
// is taken by the key's place, from the platform's key code (X11's and Wayland's key code, the
// virtual key of Windows and macOS); where the platform tells no place, from the Russian
// (ЙЦУКЕН) letter it types.
int LatinKey(const QKeyEvent& e);
// The same on the named platform (QGuiApplication::platformName()).
int LatinKey(const QKeyEvent& e, const QString& platform);

// A window's keys, seen by an application-wide event filter before its controls see them: a key
// press or release aimed at `window` or one of its controls whose Latin key is one of `keys` is
// taken (true) and, on its release (auto-repeats aside), handed to `onRelease`. Every other event
// goes on its way (false).
bool FilterWindowKeys(const QWidget* window, QObject* watched, QEvent* e, std::initializer_list<int> keys,
                      const std::function<void(int)>& onRelease);

}  // namespace zv
