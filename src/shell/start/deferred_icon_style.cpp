/*
 * Hands out icons whose engine asks the base style for the real standard icon only when it is
 * first painted, sized or turned into a pixmap, so building a widget that holds such an icon reads
 * no picture.
 */
#include "shell/start/deferred_icon_style.h"

#include <QIconEngine>
#include <QPointer>

namespace mv {

namespace {

// Stands for a standard icon of a style and asks the style for it the first time it is drawn.
class DeferredIconEngine : public QIconEngine {
 public:
  DeferredIconEngine(const QStyle* style, QStyle::StandardPixmap which)
      : style_(style), which_(which) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Real().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Real().pixmap(size, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Real().actualSize(size, mode, state);
  }
  // A copy carries the same style pointer and the icon cached so far, if any.
  QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

 private:
  // The icon is asked for again as long as it stays null; once the style is destroyed the QPointer
  // is null and a null icon is returned.
  const QIcon& Real() {
    if (icon_.isNull() && style_) icon_ = style_->standardIcon(which_);
    return icon_;
  }

  QPointer<const QStyle> style_;
  QStyle::StandardPixmap which_;
  QIcon icon_;
};

}  // namespace

QIcon DeferredIconStyle::standardIcon(StandardPixmap icon, const QStyleOption*,
                                      const QWidget*) const {
  return QIcon(new DeferredIconEngine(baseStyle(), icon));
}

}  // namespace mv
