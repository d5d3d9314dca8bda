// Tells a window of the game whether it became active by a return from another window of
// the game or by a return from another application: the market, the sector map and the
// battle refresh on the first and not on the second.
//
// How: one filter on the application watches every top-level WindowActivate and
// WindowDeactivate. Qt marks the new active window before it sends either event, so an
// activation remembers the window that was active before it, and a deactivation that leaves
// the application with no active window (the player went to another program) forgets it.
// A window that loses the activation by being hidden (a message box answered, the market
// left) hands it over within the game: the window the system activates next returns from it,
// even when that window has been discarded meanwhile.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace zv {

class ReturnTracker : public QObject {
public:
    // The application's one tracker, installed at first use.
    static ReturnTracker& Instance();

    // Whether `w`, now becoming the active window, returns from another window of the game
    // (one that may since have closed); false for a return from another application and for
    // a repeated activation of `w` itself.
    bool ReturnFromTheGame(const QWidget* w) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ReturnTracker();
    struct Active {
        QPointer<QWidget> window;
        bool game = false;  // a window of the game was active (it may have closed since)
    };
    Active current_, previous_;
};

}  // namespace zv
