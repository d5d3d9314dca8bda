#include "ui/returntracker.h"

#include <QApplication>
#include <QEvent>

namespace zv {

ReturnTracker& ReturnTracker::Instance() {
    static QPointer<ReturnTracker> tracker;  // owned by the application
    if (!tracker) tracker = new ReturnTracker;
    return *tracker;
}

ReturnTracker::ReturnTracker() : QObject(qApp) {
    if (QWidget* w = QApplication::activeWindow()) current_ = {w, true};
    qApp->installEventFilter(this);
}

bool ReturnTracker::ReturnFromTheGame(const QWidget* w) const {
    // Application filters run before the window's own handler, so while `w` handles its
    // activation it is already the current window.
    const Active& before = current_.game && current_.window == w ? previous_ : current_;
    return before.game && before.window != w;
}

bool ReturnTracker::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::WindowActivate && event->type() != QEvent::WindowDeactivate)
        return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || !w->isWindow()) return false;  // the same events reach every child as well
    if (event->type() == QEvent::WindowActivate) {
        if (!(current_.game && current_.window == w)) {
            previous_ = current_;
            current_ = {w, true};
        }
    } else if (QApplication::activeWindow() == nullptr && !w->isHidden()) {
        current_ = {};  // the player went to another program
    }
    return false;
}

}  // namespace zv
