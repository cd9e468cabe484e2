#include "shell/side_windows/version_dialog.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace mv {

namespace {
// The box measures 185 x 108 with its frame; a fixed dialog frame of 3 pixels on each side and a
// caption of 19 leave this much inside.
constexpr QSize kOuterSize(185, 108);
constexpr QSize kClientSize(179, 83);
// The label has a fixed width; a large desktop font is made smaller until the text fits it.
void FitText(QLabel* label) {
  QFont font = label->font();
  while (QFontMetrics(font).horizontalAdvance(label->text()) > label->width() &&
         font.pointSizeF() > 6)
    font.setPointSizeF(font.pointSizeF() - 0.5);
  label->setFont(font);
}

}  // namespace

VersionDialog::VersionDialog(QWidget* parent, std::function<void()> onHiddenKey)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      onHiddenKey_(std::move(onHiddenKey)) {
  setWindowTitle(QString::fromUtf8("ﾊﾞｰｼﾞｮﾝ情報"));
  setFixedSize(kClientSize);

  image_ = new QLabel(this);
  image_->setGeometry(8, 8, 32, 32);
  if (parent) image_->setPixmap(parent->windowIcon().pixmap(32, 32));

  label_ = new QLabel(VersionText(), this);
  label_->setGeometry(56, 16, 113, 17);
  label_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  FitText(label_);

  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setGeometry(56, 48, 65, 25);
  ok_->setDefault(true);
  ok_->installEventFilter(this);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

  if (parent) CentreOver(parent->window());
}

QString VersionDialog::VersionText() {
  return QStringLiteral("Morvandelsik v%1.%2%3")
      .arg(MORVANDELSIK_VERSION_MAJOR)
      .arg(MORVANDELSIK_VERSION_MINOR)
      .arg(MORVANDELSIK_VERSION_PATCH);
}

void VersionDialog::CentreOver(const QWidget* owner) {
  // Both boxes are measured with their frames, as the window system places them.
  const QRect o = owner->frameGeometry();
  move(o.left() + (o.width() - kOuterSize.width()) / 2,
       o.top() + (o.height() - kOuterSize.height()) / 2);
}

bool VersionDialog::KeyDown(QKeyEvent* event) {
  if (event->key() == kHiddenKey) {
    if (onHiddenKey_) onHiddenKey_();
    return true;
  }
  // The box has no cancel button, so Escape does not close it.
  return event->key() == Qt::Key_Escape;
}

bool VersionDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && KeyDown(static_cast<QKeyEvent*>(event))) return true;
  return QDialog::eventFilter(watched, event);
}

void VersionDialog::keyPressEvent(QKeyEvent* event) {
  if (!KeyDown(event)) QDialog::keyPressEvent(event);
}

}  // namespace mv
