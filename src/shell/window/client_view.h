// The window's client area: shows the game's client picture and reports mouse events by panel.
// The picture may be enlarged by a whole scale for players whose screens have small pixels; every
// game pixel then stands as an exact square block of device pixels, and mouse positions map back
// to the game's own pixels, so the zones and tool tips stay exact at every scale.
#pragma once

#include <QWidget>
#include <array>
#include <memory>

#include "app/session.h"
#include "shell/window/pixel_scale.h"
#include "shell/window/x_picture.h"
#include "view/shown_picture.h"

namespace mv {

class ClientView : public QWidget {
  Q_OBJECT
 public:
  explicit ClientView(const Session& session, QWidget* parent = nullptr);
  ~ClientView() override;
  // The game's picture at its own size, 161 x 331, whatever the scale.
  QImage Picture() const;
  // 1 to 4: the client area becomes that many times the picture's size each way.
  void SetScale(int scale);
  int Scale() const { return scale_; }
  // Shows again a rectangle of the game's picture, given in the game's pixels: only the pixels in
  // it that differ from what the window shows are repainted.
  void Refresh(const QRect& game);
  // The panel under a point of the game's picture and the point in the panel's pixels; -1 for none.
  int PanelAt(QPoint p, QPoint* local) const;
  // Each panel has its own tool tip, shown while the mouse rests over that panel.
  void SetPanelToolTip(int panel, const QString& text);
  QString PanelToolTip(int panel) const { return tips_[panel]; }
  // Where a zone of a panel, `width` of its pixels from x (all of it for -1), stands in the view.
  QRect ZoneRect(int panel, int x = 0, int width = -1) const;
  // A press and release at a point of a panel, as a click there makes them.
  void ClickPanel(int panel, int x, int y);
  GameView ShownGame() const { return session_.View(); }

 signals:
  void PanelMouse(MouseAction action, int panel, int x, int y);
  // Once, when the first paint has been handed to the window system.
  void FirstPainted();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  // Painted on its own X window, the view needs no engine of Qt's.
  QPaintEngine* paintEngine() const override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void Report(MouseAction action, QMouseEvent* event);
  QRect PanelRect(int panel) const;
  QSize PictureSize() const;
  // The game's picture in its own pixels: (0, 0) and its size.
  QRect PictureRect() const;
  PixelFit Fit(qreal ratio) const;
  // The fit at the ratio of the last paint on the screen: a refresh asks for it at every change,
  // and looking the ratio up through the window's screen each time costs more than the change.
  PixelFit Fit() const;
  // The game's picture with every pixel a block of factor x factor, up to date inside `area`.
  const QImage& Blocks(int factor, const QRect& area);
  // Whether the painter draws into the window's own picture (not into an image made from it).
  bool PaintsOnScreen(QPainter& painter);
  // Copies the blocks straight into the window's picture where that is a plain 32-bit image with
  // one device pixel to a logical one; false where a painter has to do it.
  bool CopyIntoWindowPicture(const QPaintEvent& event);
  void Paint(QPaintEvent* event);
  // The view's own X window, while the picture goes straight onto it; null otherwise.
  XPicture* Direct();
  // Puts the blocks of a rectangle of game pixels onto the view's X window.
  void Put(XPicture& x, const QRect& game);
  const Session& session_;
  ShownPicture shown_;
  QImage picture_;   // the game's picture, over its own memory
  QImage enlarged_;  // at a larger scale: its blocks, kept between paints
  int scale_ = 1;
  mutable qreal ratio_ = 0;  // 0 until the first paint on the screen
  std::unique_ptr<XPicture> x_;
  int pressedPanel_ = -1;
  bool painted_ = false;
  std::array<QString, 7> tips_;
};

}  // namespace mv
