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
    current_ = QApplication::activeWindow();
    qApp->installEventFilter(this);
}

QWidget* ReturnTracker::PreviousOf(const QWidget* w) const {
    // Application filters run before the window's own handler, so while `w` handles its
    // activation it is already the current window.
    return current_ == w ? previous_.data() : current_.data();
}

bool ReturnTracker::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::WindowActivate && event->type() != QEvent::WindowDeactivate)
        return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || !w->isWindow()) return false;  // the same events reach every child as well
    if (event->type() == QEvent::WindowActivate) {
        if (w != current_) {
            previous_ = current_;
            current_ = w;
        }
    } else if (QApplication::activeWindow() == nullptr) {
        current_ = nullptr;  // the player went to another program
    }
    return false;
}

}  // namespace zv
