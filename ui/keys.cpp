#include "ui/keys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>
#include <algorithm>

namespace zv {

namespace {

// The Russian letters on the keys of A to Z, in that order.
constexpr char16_t RussianOnLatin[26] = {
    u'Ф', u'И', u'С', u'В', u'У', u'А', u'П', u'Р', u'Ш', u'О', u'Л', u'Д', u'Ь',
    u'Т', u'Щ', u'З', u'Й', u'К', u'Ы', u'Е', u'Г', u'М', u'Ц', u'Ч', u'Н', u'Я',
};

// The X11 (and Wayland) key codes of the keys of A to Z, in that order: the same on every
// layout, since they tell where the key stands.
constexpr quint32 X11KeyCodes[26] = {
    38, 56, 54, 40, 26, 41, 42, 43, 31, 44, 45, 46, 58,  // A..M
    57, 32, 33, 24, 27, 39, 28, 30, 55, 25, 53, 29, 52,  // N..Z
};

// The macOS virtual key codes of the keys of A to Z, in that order.
constexpr quint32 MacKeyCodes[26] = {
    0x00, 0x0B, 0x08, 0x02, 0x0E, 0x03, 0x05, 0x04, 0x22, 0x26, 0x28, 0x25, 0x2E,  // A..M
    0x2D, 0x1F, 0x23, 0x0C, 0x0F, 0x01, 0x11, 0x20, 0x09, 0x0D, 0x07, 0x10, 0x06,  // N..Z
};

constexpr int NoPlace = -1;

int FromTable(const quint32 (&codes)[26], quint32 code) {
    for (int i = 0; i < 26; ++i)
        if (codes[i] == code) return Qt::Key_A + i;
    return 0;
}

// Qt::Key_A..Key_Z for an upper-case Russian letter on a letter key, 0 otherwise: the fallback
// where the platform tells no place.
int FromRussian(char16_t c) {
    for (int i = 0; i < 26; ++i)
        if (RussianOnLatin[i] == c) return Qt::Key_A + i;
    return 0;
}

// Qt::Key_A..Key_Z for the letter key at this place, 0 for a key that is not one of the letter
// keys, NoPlace when the platform tells no place.
int FromPlace(const QKeyEvent& e, const QString& platform) {
    if (platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"))) {
        return e.nativeScanCode() != 0 ? FromTable(X11KeyCodes, e.nativeScanCode()) : NoPlace;
    }
    if (platform == QLatin1String("windows")) {
        // Windows names the letter keys of a layout of another script by their Latin place.
        const quint32 vk = e.nativeVirtualKey();
        if (vk == 0) return NoPlace;
        return vk >= 'A' && vk <= 'Z' ? Qt::Key_A + static_cast<int>(vk - 'A') : 0;
    }
    if (platform == QLatin1String("cocoa")) return FromTable(MacKeyCodes, e.nativeVirtualKey());
    return NoPlace;
}

// The letter the key typed, as typed (no change of case): from the typed text, or else from the key.
QChar TypedLetter(const QKeyEvent& e) {
    const QString text = e.text();
    if (text.size() == 1 && text.at(0).isLetter()) return text.at(0);
    const int key = e.key();
    const QChar k = key > 0 && key <= 0xFFFF ? QChar(static_cast<char16_t>(key)) : QChar();
    return k.isLetter() ? k : QChar();
}

// Whether a letter is written in a script of its own (Cyrillic, Greek...), not in the Latin one
// or among the signs that every script shares. Told from the letter as typed: the micro sign µ
// of a German layout turns into the Greek capital Mu in upper case, yet is no Greek letter.
bool OfAnotherScript(QChar letter) {
    const QChar::Script script = letter.script();
    return script != QChar::Script_Latin && script != QChar::Script_Common && script != QChar::Script_Inherited &&
           script != QChar::Script_Unknown;
}

}  // namespace

int LatinKey(const QKeyEvent& e) { return LatinKey(e, QGuiApplication::platformName()); }

int LatinKey(const QKeyEvent& e, const QString& platform) {
    const int key = e.key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;
    const QChar letter = TypedLetter(e);
    if (letter.isNull()) return key;  // not a letter: Space, Esc, a digit, a sign...
    // A Latin layout's other letters (ç, é, ß, µ...) are no game keys, wherever they stand.
    if (!OfAnotherScript(letter)) return key;
    const int place = FromPlace(e, platform);
    if (place != NoPlace) return place != 0 ? place : key;
    if (const int latin = FromRussian(letter.toUpper().unicode())) return latin;
    return key;
}

bool FilterWindowKeys(const QWidget* window, QObject* watched, QEvent* e, std::initializer_list<int> keys,
                      const std::function<void(int)>& onRelease) {
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w->window() != window) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    const int key = LatinKey(*k);
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) return false;
    if (e->type() == QEvent::KeyRelease && !k->isAutoRepeat()) onRelease(key);
    return true;
}

}  // namespace zv
