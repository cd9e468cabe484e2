#include "shell/window/client_view.h"

#include <QBackingStore>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace mv {

namespace {

PixelRect ToPixels(const QRect& r) {
  return {r.x(), r.y(), r.width(), r.height()};
}

QRect FromPixels(const PixelRect& r) {
  return QRect(r.x, r.y, r.w, r.h);
}

}  // namespace

ClientView::ClientView(const Session& session, QWidget* parent)
    : QWidget(parent),
      session_(session),
      shown_(session.ClientPicture().Width(), session.ClientPicture().Height()),
      // The picture is painted straight from the game's memory, which outlives the view.
      picture_(reinterpret_cast<const uchar*>(session.ClientPicture().Pixels().data()),
               session.ClientPicture().Width(), session.ClientPicture().Height(),
               session.ClientPicture().Width() * 4, QImage::Format_RGB32) {
  setFixedSize(PictureSize());
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  if (XPicture::Possible()) {
    // A window of its own, which the view paints itself: see XPicture.
    setAttribute(Qt::WA_NativeWindow);
    setAttribute(Qt::WA_PaintOnScreen);
  }
}

ClientView::~ClientView() = default;

QPaintEngine* ClientView::paintEngine() const {
  return testAttribute(Qt::WA_PaintOnScreen) ? nullptr : QWidget::paintEngine();
}

XPicture* ClientView::Direct() {
  // Qt makes a new window when it has to (a new parent, say): the picture follows it.
  if (x_ && x_->Window() != internalWinId()) x_.reset();
  if (x_ || !testAttribute(Qt::WA_PaintOnScreen)) return x_.get();
  // Until the window is shown, Qt keeps what changed for the first paint.
  if (!isVisible()) return nullptr;
  if (devicePixelRatioF() == 1.0 && Fit(1.0).LogicalRect(PictureRect()) == rect())
    x_ = XPicture::For(static_cast<std::uint32_t>(winId()));
  if (!x_) {
    // Another depth or ratio: Qt paints the view, as it does under other window systems.
    setAttribute(Qt::WA_PaintOnScreen, false);
    update();
  }
  return x_.get();
}

void ClientView::Put(XPicture& x, const QRect& game) {
  const QRect source(game.topLeft() * scale_, game.size() * scale_);
  x.Put(Blocks(scale_, game), source, source.topLeft());
  shown_.Record(session_.ClientPicture(), ToPixels(game));
}

QSize ClientView::PictureSize() const {
  return {session_.ClientPicture().Width(), session_.ClientPicture().Height()};
}

QRect ClientView::PictureRect() const {
  return QRect(QPoint(0, 0), PictureSize());
}

QImage ClientView::Picture() const {
  return picture_.copy();
}

void ClientView::SetScale(int scale) {
  scale_ = std::clamp(scale, kMinScale, kMaxScale);
  setFixedSize(PictureSize() * scale_);
  update();
}

PixelFit ClientView::Fit(qreal ratio) const {
  return FitPixels(PictureSize(), size(), ratio);
}

PixelFit ClientView::Fit() const {
  if (ratio_ == 0) ratio_ = devicePixelRatioF();
  return Fit(ratio_);
}

void ClientView::Refresh(const QRect& game) {
  const std::vector<PixelRect> changes = shown_.Changes(session_.ClientPicture(), ToPixels(game));
  // A refresh that changes nothing skips the fit, which asks the window's screen for its ratio.
  if (changes.empty()) return;
  if (XPicture* x = Direct()) {
    for (const PixelRect& r : changes) Put(*x, FromPixels(r));
    return;
  }
  const PixelFit fit = Fit();
  for (const PixelRect& r : changes) update(fit.LogicalRect(FromPixels(r)));
}

const QImage& ClientView::Blocks(int factor, const QRect& area) {
  if (factor == 1) return picture_;
  if (enlarged_.size() != PictureSize() * factor)
    enlarged_ = QImage(PictureSize() * factor, QImage::Format_RGB32);
  const Surface& s = session_.ClientPicture();
  const auto line = [this](int y) {
    return reinterpret_cast<std::uint32_t*>(enlarged_.scanLine(y));
  };
  const int width = area.width() * factor;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const std::uint32_t* from = s.Pixels().data() + y * s.Width() + area.left();
    std::uint32_t* first = line(y * factor) + area.left() * factor;
    for (int x = 0; x < area.width(); ++x) std::fill_n(first + x * factor, factor, from[x]);
    // The other lines of the block are copies of the first.
    for (int k = 1; k < factor; ++k)
      std::copy_n(first, width, line(y * factor + k) + area.left() * factor);
  }
  return enlarged_;
}

bool ClientView::PaintsOnScreen(QPainter& painter) {
  QBackingStore* store = backingStore();
  const QPaintEngine* engine = painter.paintEngine();
  return store && engine && engine->paintDevice() == store->paintDevice();
}

void ClientView::paintEvent(QPaintEvent* event) {
  if (testAttribute(Qt::WA_PaintOnScreen)) {
    // Without its X window after all, the view has asked Qt to paint it again.
    XPicture* x = Direct();
    if (!x) return;
    for (const QRect& r : event->region()) {
      const QRect area = Fit(1.0).GameRect(r) & PictureRect();
      if (!area.isEmpty()) Put(*x, area);
    }
    // What waits for the first frame would otherwise come before it reaches the server.
    if (!painted_) x->Flush();
  } else if (!CopyIntoWindowPicture(*event)) {
    Paint(event);
  }
  if (painted_) return;
  painted_ = true;
  emit FirstPainted();
}

bool ClientView::CopyIntoWindowPicture(const QPaintEvent& event) {
  QPoint offset;
  QPaintDevice* device = redirected(&offset);
  QBackingStore* store = backingStore();
  if (!device || !store || device != store->paintDevice() || device->devType() != QInternal::Image)
    return false;
  auto& target = *static_cast<QImage*>(device);
  const QImage::Format format = target.format();
  if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
      format != QImage::Format_ARGB32_Premultiplied)
    return false;
  if (target.devicePixelRatio() != 1.0) return false;
  const PixelFit fit = Fit(1.0);
  if (fit.LogicalRect(PictureRect()) != rect()) return false;  // margins to fill
  ratio_ = 1.0;
  // The game's pixels carry no alpha; an image with alpha gets them opaque, as a painter would.
  const std::uint32_t alpha = format == QImage::Format_RGB32 ? 0 : 0xFF000000u;
  for (const QRect& r : event.region()) {
    const QRect area = fit.GameRect(r) & PictureRect();
    if (area.isEmpty()) continue;
    const QImage& blocks = Blocks(fit.factor, area);
    // The widget's rectangle in the window's picture, cut to what the event asks for.
    const QRect blocksAt = fit.LogicalRect(area);
    const QRect to = (blocksAt & r & rect()).translated(-offset) & target.rect();
    const QPoint from = to.topLeft() + offset;  // the same pixel in the blocks
    for (int y = 0; y < to.height(); ++y) {
      const auto* in =
          reinterpret_cast<const std::uint32_t*>(blocks.constScanLine(from.y() + y)) + from.x();
      auto* out = reinterpret_cast<std::uint32_t*>(target.scanLine(to.y() + y)) + to.x();
      for (int x = 0; x < to.width(); ++x) out[x] = in[x] | alpha;
    }
    if (r.contains(blocksAt) && to.size() == blocksAt.size())
      shown_.Record(session_.ClientPicture(), ToPixels(area));
  }
  return true;
}

// The painter's own scale to device pixels decides the ratio: a render into an image of another
// ratio than the screen's gets crisp blocks too.
void ClientView::Paint(QPaintEvent* event) {
  QPainter painter(this);
  const PixelFit fit = Fit(painter.deviceTransform().m11());
  if (fit.LogicalRect(PictureRect()) != rect()) painter.fillRect(event->rect(), Qt::black);
  const bool onScreen = PaintsOnScreen(painter);
  if (onScreen) ratio_ = fit.ratio;
  for (const QRect& r : event->region()) {
    const QRect area = fit.GameRect(r) & PictureRect();
    if (area.isEmpty()) continue;
    const QRect source(area.topLeft() * fit.factor, area.size() * fit.factor);
    // One image pixel to one device pixel: the painter copies it without any resampling.
    const QRectF target(fit.LogicalAt(area.topLeft()), QSizeF(source.size()) / fit.ratio);
    painter.drawImage(target, Blocks(fit.factor, area), source);
    // Pixels whose blocks the clip cut are not known to be on the screen; they are shown again.
    if (onScreen && r.contains(fit.LogicalRect(area)))
      shown_.Record(session_.ClientPicture(), ToPixels(area));
  }
}

QRect ClientView::PanelRect(int panel) const {
  const Surface& s = session_.Panel(panel);
  return QRect(s.Left, s.Top, s.Width(), s.Height());
}

QRect ClientView::ZoneRect(int panel, int x, int width) const {
  QRect zone = PanelRect(panel);
  zone.setLeft(zone.left() + x);
  if (width >= 0) zone.setWidth(width);
  return Fit().LogicalRect(zone);
}

void ClientView::ClickPanel(int panel, int x, int y) {
  emit PanelMouse(MouseAction::Down, panel, x, y);
  emit PanelMouse(MouseAction::Up, panel, x, y);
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
  if (event->type() == QEvent::ScreenChangeInternal) {
    // A screen of another pixel ratio: the fit is found again, and only Qt can paint at a ratio.
    ratio_ = 0;
    if (x_ && devicePixelRatioF() != 1.0) {
      x_.reset();
      setAttribute(Qt::WA_PaintOnScreen, false);
      update();
    }
  }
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

void ClientView::Report(MouseAction action, QMouseEvent* event) {
  QPoint local;
  const QPoint p = Fit().GameAt(event->position());
  int panel = PanelAt(p, &local);
  // A panel that took a press keeps the mouse until the release, as a captured window would.
  if (action != MouseAction::Down && pressedPanel_ >= 0) {
    panel = pressedPanel_;
    local = p - PanelRect(panel).topLeft();
  }
  if (action == MouseAction::Down) pressedPanel_ = panel;
  if (action == MouseAction::Up) pressedPanel_ = -1;
  if (panel >= 0) emit PanelMouse(action, panel, local.x(), local.y());
}

void ClientView::mousePressEvent(QMouseEvent* event) {
  Report(MouseAction::Down, event);
}
void ClientView::mouseMoveEvent(QMouseEvent* event) {
  Report(MouseAction::Move, event);
}
void ClientView::mouseReleaseEvent(QMouseEvent* event) {
  Report(MouseAction::Up, event);
}

}  // namespace mv
