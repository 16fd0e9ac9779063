#include "end_support_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "field_binder.h"
#include "input/end_support.h"
#include "pictures.h"

namespace membrix::app {

namespace {
const QSize kWebPicture(110, 58);
}

EndSupportWindow::EndSupportWindow(Model& m, QWidget* owner)
    : MemberInputWindow(kEndSupportWindow, QString::fromLatin1(kEndSupportCaption), m, owner) {
  build();
  connectControls();
  // Centred on the main window's input frame.
  const int w = sizeHint().width();
  placeAt((owner ? owner->x() : 0) + (ownerInputFrameWidth() - w) / 2);
}

void EndSupportWindow::build() {
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  auto* posts = groupBox("Frame1", QStringLiteral("End Support (EN 1993-1-5, ch 5.3)"));
  auto* pg = new QGridLayout(posts);
  pg->addWidget(option("oendstiff0", QStringLiteral("Non-rigid end post")), 0, 0);
  auto* rigid = option("oendstiff1", QStringLiteral("Rigid end post"));
  rigid->setToolTip(QStringLiteral("Minimum two webstiffeners at the support"));
  pg->addWidget(rigid, 1, 0);
  pg->addWidget(viewButton("Picture"), 0, 1, 2, 1, Qt::AlignRight | Qt::AlignVCenter);
  pg->setColumnStretch(0, 1);
  layout->addWidget(posts);

  auto* stiffeners = groupBox("Frame2", QStringLiteral("Vertical web stiffener "));
  auto* sg = new QGridLayout(stiffeners);
  sg->addWidget(pictureButton("cwebstiff0", kWebPicture, true), 0, 0);
  sg->addWidget(pictureButton("cwebstiff1", kWebPicture, true), 0, 1);
  auto* spacing = new QHBoxLayout;
  spacing->addStretch(1);
  spacing->addWidget(keepPlace(textLabel("web_a", QStringLiteral("a ="))));
  spacing->addWidget(keepPlace(numberField("iweba", 6)));
  spacing->addWidget(keepPlace(textLabel("webamm", QStringLiteral("mm"))));
  sg->addLayout(spacing, 1, 1);
  layout->addWidget(stiffeners);

  auto* capacity = groupBox("Frame3", QStringLiteral("Capacity  (EN 1993-1-5, ch 5.2-5.4)"));
  auto* cv = new QVBoxLayout(capacity);
  cv->addWidget(textLabel("ovrzd", QString()));
  cv->addWidget(textLabel("ovbrzd", QString()));
  layout->addWidget(capacity);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(pushButton("Command1", QStringLiteral("OK")));
  buttons->addStretch(1);
  layout->addLayout(buttons);
}

void EndSupportWindow::connectControls() {
  new FieldBinder(this, m_, endSupportForm());
  onClick("oendstiff0", [this] { chooseEndPost(m_, 0); });
  onClick("oendstiff1", [this] { chooseEndPost(m_, 1); });
  onClick("cwebstiff0", [this] { chooseWebStiffeners(m_, 0); });
  onClick("cwebstiff1", [this] { chooseWebStiffeners(m_, 1); });
  onClick("Picture", [this] { showEndSupportInfo(m_); });
  onClick("Command1", [this] { close(); });
}

void EndSupportWindow::activated() { applyHere(endSupportUpdates(m_)); }

}  // namespace membrix::app
