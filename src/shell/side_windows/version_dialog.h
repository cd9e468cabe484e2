// Form2, the version box: the icon, the program's name and version, an OK button, and one hidden
// key that raises the power level during a game.
#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;

namespace mv {

class VersionDialog : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kHiddenKey = Qt::Key_P;

  // onHiddenKey runs on every press of the hidden key; whether it counts is the game's affair.
  VersionDialog(QWidget* parent, std::function<void()> onHiddenKey);
  // "Morvandelsik v" followed by major, ".", minor and revision: v1.01 for 1.0.1.
  static QString VersionText();

  QLabel* Label1() const { return label_; }
  QLabel* Image1() const { return image_; }
  QPushButton* Command1() const { return ok_; }

 protected:
  // The box sees every key before its button does.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool KeyDown(QKeyEvent* event);
  void CentreOver(const QWidget* owner);

  std::function<void()> onHiddenKey_;
  QLabel* image_ = nullptr;
  QLabel* label_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace mv
