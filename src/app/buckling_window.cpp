#include "buckling_window.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "pictures.h"

namespace membrix::app {

namespace {
const QSize kColumnPicture(64, 84);
}

BucklingWindow::BucklingWindow(BucklingAxis axis, Model& m, QWidget* owner)
    : MemberInputWindow(bucklingWindow(axis).c_str(),
                  axis == BucklingAxis::Y ? QStringLiteral("Buckling length factors - Y-axis")
                                          : QStringLiteral("Buckling length factors - Z-axis"),
                  m, owner),
      axis_(axis) {
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  auto* cases = new QHBoxLayout;
  const std::string w = bucklingWindow(axis);
  for (int16_t c = 1; c <= 5; ++c) {
    const std::string name = w + std::to_string(c);
    PictureButton* b = pictureButton(name.c_str(), kColumnPicture, true);
    b->setToolTip(c == 5 ? QStringLiteral("No flexural buckling about this axis")
                         : QStringLiteral("Buckling length factor %1")
                               .arg(static_cast<double>(bucklingCaseFactor(c)), 0, 'f', 1));
    connect(b, &QAbstractButton::clicked, this,
            [this, c] { chooseBucklingCase(m_, axis_, c); });
    cases->addWidget(b);
  }
  layout->addLayout(cases);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto* ok = pushButton("Command3", QStringLiteral("OK"));
  connect(ok, &QAbstractButton::clicked, this, &QWidget::close);
  buttons->addWidget(ok);
  buttons->addStretch(1);
  layout->addLayout(buttons);
}

void BucklingWindow::activated() { applyHere(bucklingWindowUpdates(m_, axis_)); }

}  // namespace membrix::app
