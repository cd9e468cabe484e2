// The window's client area: shows the game's client picture and reports mouse events by panel.
#pragma once

#include <QWidget>
#include <array>

#include "game/game.h"

namespace mv {

class ClientView : public QWidget {
  Q_OBJECT
 public:
  explicit ClientView(Game& game, QWidget* parent = nullptr);
  QImage Picture() const;
  // The panel under a point of the client area and the point in the panel's pixels; -1 for none.
  int PanelAt(QPoint p, QPoint* local) const;
  // Each panel has its own tool tip, shown while the mouse rests over that panel.
  void SetPanelToolTip(int panel, const QString& text);
  QString PanelToolTip(int panel) const { return tips_[panel]; }

 signals:
  void PanelMouse(int kind, int panel, int x, int y);  // kind: 0 down, 1 move, 2 up

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void Report(int kind, QMouseEvent* event);
  QRect PanelRect(int panel) const;
  Game& game_;
  int pressedPanel_ = -1;
  std::array<QString, 7> tips_;
};

}  // namespace mv
