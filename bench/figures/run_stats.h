// Figures for the benchmarks, on request only. With MORVANDELSIK_STATS=1 in the environment the
// program notes when the well view is first painted, and prints one line of figures to stderr
// whenever a line arrives on its standard input, and once more at exit: the passes the session
// woke up for, how often the threads slept and woke, the processor time and the peak memory.
// Without the variable nothing is watched or printed.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace mv {

class RunStats : public QObject {
  Q_OBJECT
 public:
  // Needs the application object; does nothing unless the environment asks for it.
  RunStats();
  ~RunStats() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ReadRequest();
  void Print(const char* when) const;

  double startMs_ = 0;
  double firstPaintMs_ = -1;
  QSocketNotifier* requests_ = nullptr;
};

}  // namespace mv
