#include "shell/window/after_first_paint.h"

#include <QEvent>
#include <QTimer>
#include <utility>

namespace mv {

namespace {

// Watches the widget's events until its first paint, then hands the work to the event loop,
// after the painted frame has been sent, and goes away.
class FirstPaintWatch : public QObject {
 public:
  FirstPaintWatch(QWidget* widget, std::function<void()> work)
      : QObject(widget), widget_(widget), work_(std::move(work)) {
    widget->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != widget_ || event->type() != QEvent::Paint) return false;
    widget_->removeEventFilter(this);
    QTimer::singleShot(0, widget_, std::move(work_));
    deleteLater();
    return false;
  }

 private:
  QWidget* widget_;
  std::function<void()> work_;
};

}  // namespace

void AfterFirstPaint(QWidget* widget, std::function<void()> work) {
  new FirstPaintWatch(widget, std::move(work));
}

}  // namespace mv
