#include "shell/client_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

namespace mv {

namespace {

// A rectangle of the game's picture with every pixel repeated factor times each way.
QImage Enlarge(const Surface& s, const QRect& area, int factor) {
  QImage out(area.width() * factor, area.height() * factor, QImage::Format_RGB32);
  const std::uint32_t* pixels = s.Pixels().data();
  for (int y = 0; y < out.height(); ++y) {
    const std::uint32_t* from = pixels + (area.top() + y / factor) * s.Width() + area.left();
    auto* to = reinterpret_cast<std::uint32_t*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) to[x] = from[x / factor];
  }
  return out;
}

}  // namespace

ClientView::ClientView(Game& game, QWidget* parent) : QWidget(parent), game_(game) {
  setFixedSize(PictureSize());
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize ClientView::PictureSize() const {
  return {game_.Client.Width(), game_.Client.Height()};
}

QImage ClientView::Picture() const {
  const Surface& c = game_.Client;
  QImage img(reinterpret_cast<const uchar*>(c.Pixels().data()), c.Width(), c.Height(),
             c.Width() * 4, QImage::Format_RGB32);
  return img.copy();
}

void ClientView::SetScale(int scale) {
  scale_ = std::clamp(scale, kMinScale, kMaxScale);
  setFixedSize(PictureSize() * scale_);
  update();
}

PixelFit ClientView::Fit(qreal ratio) const {
  return FitPixels(PictureSize(), size(), ratio);
}

void ClientView::Refresh(const QRect& game) {
  update(Fit().LogicalRect(game));
}

// The painter's own scale to device pixels decides the ratio: a render into an image of another
// ratio than the screen's gets crisp blocks too.
void ClientView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const PixelFit fit = Fit(painter.deviceTransform().m11());
  const QRect whole(QPoint(0, 0), PictureSize());
  if (fit.LogicalRect(whole) != rect()) painter.fillRect(event->rect(), Qt::black);
  const QRect area = fit.GameRect(event->rect()) & whole;
  if (area.isEmpty()) return;
  QImage blocks = Enlarge(game_.Client, area, fit.factor);
  // One image pixel to one device pixel: the painter copies it without any resampling.
  blocks.setDevicePixelRatio(fit.ratio);
  painter.drawImage(fit.LogicalAt(area.topLeft()), blocks);
}

QRect ClientView::PanelRect(int panel) const {
  const Surface& s = game_.Picture3[panel];
  return QRect(s.Left, s.Top, s.Width(), s.Height());
}

void ClientView::SetPanelToolTip(int panel, const QString& text) {
  if (panel < 0 || panel >= static_cast<int>(tips_.size())) return;
  const bool changed = tips_[panel] != text;
  tips_[panel] = text;
  // A tip on show follows the new text at once.
  if (changed && QToolTip::isVisible() && !text.isEmpty())
    QToolTip::showText(QCursor::pos(), text, this, Fit().LogicalRect(PanelRect(panel)));
}

bool ClientView::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const int panel = PanelAt(Fit().GameAt(help->pos()), nullptr);
  const QString text = panel >= 0 ? tips_[panel] : QString();
  if (text.isEmpty()) {
    QToolTip::hideText();
    event->ignore();
  } else {
    QToolTip::showText(help->globalPos(), text, this, Fit().LogicalRect(PanelRect(panel)));
  }
  return true;
}

int ClientView::PanelAt(QPoint p, QPoint* local) const {
  for (int i = 1; i < 7; ++i) {
    const QRect r = PanelRect(i);
    if (r.contains(p)) {
      if (local) *local = p - r.topLeft();
      return i;
    }
  }
  if (PanelRect(0).contains(p)) {
    if (local) *local = p - PanelRect(0).topLeft();
    return 0;
  }
  return -1;
}

void ClientView::Report(int kind, QMouseEvent* event) {
  QPoint local;
  const QPoint p = Fit().GameAt(event->position());
  int panel = PanelAt(p, &local);
  // A panel that took a press keeps the mouse until the release, as a captured window would.
  if (kind != 0 && pressedPanel_ >= 0) {
    panel = pressedPanel_;
    local = p - PanelRect(panel).topLeft();
  }
  if (kind == 0) pressedPanel_ = panel;
  if (kind == 2) pressedPanel_ = -1;
  if (panel >= 0) emit PanelMouse(kind, panel, local.x(), local.y());
}

void ClientView::mousePressEvent(QMouseEvent* event) {
  Report(0, event);
}
void ClientView::mouseMoveEvent(QMouseEvent* event) {
  Report(1, event);
}
void ClientView::mouseReleaseEvent(QMouseEvent* event) {
  Report(2, event);
}

}  // namespace mv
