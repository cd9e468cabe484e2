#include "shell/client_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace mv {

ClientView::ClientView(Game& game, QWidget* parent) : QWidget(parent), game_(game) {
  setFixedSize(game.Client.Width(), game.Client.Height());
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage ClientView::Picture() const {
  const Surface& c = game_.Client;
  QImage img(reinterpret_cast<const uchar*>(c.Pixels().data()), c.Width(), c.Height(),
             c.Width() * 4, QImage::Format_RGB32);
  return img.copy();
}

void ClientView::paintEvent(QPaintEvent* event) {
  const Surface& c = game_.Client;
  const QImage img(reinterpret_cast<const uchar*>(c.Pixels().data()), c.Width(), c.Height(),
                   c.Width() * 4, QImage::Format_RGB32);
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(event->rect(), img, event->rect());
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
    QToolTip::showText(QCursor::pos(), text, this, PanelRect(panel));
}

bool ClientView::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const int panel = PanelAt(help->pos(), nullptr);
  const QString text = panel >= 0 ? tips_[panel] : QString();
  if (text.isEmpty()) {
    QToolTip::hideText();
    event->ignore();
  } else {
    QToolTip::showText(help->globalPos(), text, this, PanelRect(panel));
  }
  return true;
}

int ClientView::PanelAt(QPoint p, QPoint* local) const {
  for (int i = 1; i < 7; ++i) {
    const Surface& s = game_.Picture3[i];
    const QRect r(s.Left, s.Top, s.Width(), s.Height());
    if (r.contains(p)) {
      if (local) *local = p - r.topLeft();
      return i;
    }
  }
  const Surface& frame = game_.Picture3[0];
  if (QRect(frame.Left, frame.Top, frame.Width(), frame.Height()).contains(p)) {
    if (local) *local = p - QPoint(frame.Left, frame.Top);
    return 0;
  }
  return -1;
}

void ClientView::Report(int kind, QMouseEvent* event) {
  QPoint local;
  const QPoint p = event->position().toPoint();
  int panel = PanelAt(p, &local);
  // A panel that took a press keeps the mouse until the release, as a captured window would.
  if (kind != 0 && pressedPanel_ >= 0) {
    panel = pressedPanel_;
    const Surface& s = game_.Picture3[panel];
    local = p - QPoint(s.Left, s.Top);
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
