// Work the first frame does not need, done as soon as that frame is on the screen.
#pragma once

#include <QWidget>
#include <functional>

namespace mv {

// Runs `work` once, from the event loop right after `widget` has had its first paint event.
// Nothing runs if the widget is destroyed first.
void AfterFirstPaint(QWidget* widget, std::function<void()> work);

}  // namespace mv
