// The sector map window: the galaxy's 8 x 8 sectors as cards around the ship's sector, face
// down until dealt, with the ship's marker, four scroll buttons and the panel of the picked
// sector with its arrival planets and the Jump button. A window of its own beside the main
// screen, created hidden at start-up and afterwards only shown and hidden. It draws the
// shared state and hands clicks to the map's rules.
#pragma once

#include <QPointF>
#include <QWidget>
#include <QImage>
#include <QPixmap>
#include <array>
#include <future>
#include <vector>

#include "resources/pictureclip.h"
#include "sectormap/discovery.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace zv {

struct Module1;

class frmSectorMap : public QWidget {
    Q_OBJECT

public:
    // Builds the window hidden, with 64 face-down cards laid around the ship's sector.
    // `cardsFile` is the card strip; without it the game cannot go on.
    frmSectorMap(Module1& m, const QString& cardsFile, QWidget* parent = nullptr);

    // Starts decoding the card strip on a second core, once; the first showing waits for it.
    // The game calls it when the main screen's first frame is up, so that start-up does not
    // share its cores with the strip.
    void DecodeCards();
    // What the window does when it becomes active: lays the grid out again around the ship's
    // sector, turns up every dealt card and places the marker. Runs on every showing and on
    // every return from another window of the game.
    void Activate();
    // Scrolls by a quarter card: the buttons D >, < A, ^ W and v S.
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    // A key released on the map (Qt key code); true when it acted.
    bool KeyUp(int key);

    double OffsetX() const { return offsetX_; }
    double OffsetY() const { return offsetY_; }
    QLabel* ISector(int i) const { return cards_[static_cast<size_t>(i)]; }
    QLabel* IShip() const { return iShip_; }
    QPushButton* Command(int n) const { return commands_[static_cast<size_t>(n)]; }
    QGroupBox* frTarget() const { return frTarget_; }
    QRadioButton* OpTarget(int n) const { return opTarget_[static_cast<size_t>(n)]; }
    QPushButton* CmdJump() const { return cmdJump_; }
    const TargetPanel& Panel() const { return panel_; }
    // The strip cell that card i shows now (38 the back; -1 before the first showing).
    int CellOf(int i) const { return cells_[static_cast<size_t>(i)]; }

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Load(const QString& cardsFile);
    void SetViewOrigin();
    const QPixmap& Face(int cell);  // a cell of the card strip
    void SetCard(int i, int cell);
    void PlaceCard(int i);
    void Scroll(double dx, double dy);
    void ShowShip();
    void ShowPanel();
    void PickSector(int i);
    void Jump();

    Module1& m_;
    TargetPanel panel_;
    double offsetX_ = 0, offsetY_ = 0;  // where the card of column 1, row 1 lies
    QString cardsFile_;
    std::future<QImage> decoding_;
    PictureClip clip_;
    std::vector<QPixmap> strip_;  // the strip's cells as cut so far, card c at c - 1
    std::array<QLabel*, SectorCount + 1> cards_{};  // 0 is the hidden template
    std::array<QPointF, SectorCount + 1> places_{};
    std::array<int, SectorCount + 1> cells_{};
    QLabel* iShip_ = nullptr;
    std::array<QPushButton*, 5> commands_{};
    QGroupBox* frTarget_ = nullptr;
    std::array<QRadioButton*, 3> opTarget_{};
    QButtonGroup* options_ = nullptr;
    QPushButton* cmdJump_ = nullptr;
};

}  // namespace zv
