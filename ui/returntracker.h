// Tells a window of the game whether it became active by a return from another window of
// the game or by a return from another application: the market and the sector map refresh
// on the first and not on the second.
//
// How: one filter on the application watches every top-level WindowActivate and
// WindowDeactivate. Qt marks the new active window before it sends either event, so an
// activation remembers the window that was active before it, and a deactivation that leaves
// the application with no active window (the player went to another program) forgets it.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace zv {

class ReturnTracker : public QObject {
public:
    // The application's one tracker, installed at first use.
    static ReturnTracker& Instance();

    // The window of the game that was active just before `w` became the active window;
    // null when the application had no active window (a return from another application).
    QWidget* PreviousOf(const QWidget* w) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ReturnTracker();
    QPointer<QWidget> current_, previous_;
};

}  // namespace zv
