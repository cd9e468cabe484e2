// The platform's style, except that its standard icons are made only when first drawn. The menu
// bar asks for its overflow arrow as it is built; reading that picture without knowing its format
// loads every image plug-in (and libjpeg) before the first frame, for a button that a window as
// wide as its two menus never shows.
#pragma once

#include <QProxyStyle>

namespace mv {

class DeferredIconStyle : public QProxyStyle {
  Q_OBJECT
 public:
  DeferredIconStyle() = default;
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace mv
