#include "ui/keys.h"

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

// Qt::Key_A..Key_Z for an upper-case Russian letter on a letter key, 0 otherwise.
int FromRussian(char16_t c) {
    for (int i = 0; i < 26; ++i)
        if (RussianOnLatin[i] == c) return Qt::Key_A + i;
    return 0;
}

}  // namespace

int LatinKey(const QKeyEvent& e) {
    const int key = e.key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;
    // A letter of another layout comes as its upper-case character; the text tells it too.
    if (key > 0 && key <= 0xFFFF) {
        if (const int latin = FromRussian(QChar(static_cast<char16_t>(key)).toUpper().unicode())) return latin;
    }
    const QString text = e.text();
    if (text.size() == 1) {
        if (const int latin = FromRussian(text.at(0).toUpper().unicode())) return latin;
    }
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
