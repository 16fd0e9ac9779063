#include "info_windows.h"

#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <cmath>

#include "graphics/picture_store.h"
#include "main/info_windows.h"
#include "model/model.h"
#include "picture_pane.h"
#include "qt_ui.h"
#include "window_placement.h"

namespace membrix::app {

namespace {

QSize pixels(double w, double h) {
  return QSize(static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h)));
}

QSize pictureSize(const char* picture) {
  const auto s = storedPictureSize(picture);
  return s ? pixels(s->width, s->height) : QSize(1, 1);
}

}  // namespace

// --- information windows ---------------------------------------------------------

InfoWindow::InfoWindow(const std::string& name, Model& model, QWidget* owner)
    : QWidget(owner, kOwnedWindow), name_(name), m_(model) {
  setObjectName(QString::fromStdString(name));
  setAttribute(Qt::WA_DeleteOnClose);
  const auto layout = infoWindowLayout(m_, name_);
  if (!layout) return;
  setWindowTitle(QString::fromStdString(layout->caption));
  for (const PanePlace& p : layout->panes) {
    auto* pane = new PicturePane(QString::fromStdString(p.control), pixels(p.width, p.height), this);
    pane->move(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
    pane->installEventFilter(this);
    // A picture that fills its pane is drawn again at every new size.
    connect(pane, &PicturePane::resized, this, [this] {
      if (drawn_) showInfoPictures(m_, name_);
    });
  }
  for (const LabelPlace& l : layout->labels) {
    auto* label = new QLabel(QString::fromStdString(l.text), this);
    label->setObjectName(QString::fromStdString(l.control));
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    label->adjustSize();
    label->move(static_cast<int>(std::lround(l.x)),
                static_cast<int>(std::lround(l.y)) - label->height() / 2);
  }
  resize(pixels(layout->width, layout->height));
}

void InfoWindow::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // The pictures are drawn once the window can be reached by its name.
  if (!drawn_) {
    drawn_ = true;
    showInfoPictures(m_, name_);
  }
}

void InfoWindow::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // InfoMEMBRIX: the picture follows the window's size.
  if (name_ != "InfoMEMBRIX") return;
  const PanePlace p = infoMembrixImage(width(), height());
  if (auto* pane = findChild<PicturePane*>(QString::fromStdString(p.control)))
    pane->setGeometry(QRect(QPoint(static_cast<int>(std::lround(p.x)),
                                   static_cast<int>(std::lround(p.y))),
                            pixels(p.width, p.height)));
}

void InfoWindow::clickOn(const std::string& control) {
  if (infoClickCloses(name_, control)) close();
}

void InfoWindow::mouseReleaseEvent(QMouseEvent* e) {
  QWidget::mouseReleaseEvent(e);
  if (e->button() == Qt::LeftButton) clickOn(name_);
}

bool InfoWindow::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
    clickOn(watched->objectName().toStdString());
    return true;
  }
  return QWidget::eventFilter(watched, e);
}

// --- about ---------------------------------------------------------------------------

AboutWindow::AboutWindow(Model& model, QWidget* owner)
    : QWidget(owner, kOwnedWindow), m_(model) {
  setObjectName(QStringLiteral("about"));
  setAttribute(Qt::WA_DeleteOnClose);
  setMouseTracking(true);

  auto label = [this](const char* name) {
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(name));
    l->installEventFilter(this);
    return l;
  };
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(16, 16, 16, 12);
  grid->setHorizontalSpacing(16);
  grid->setVerticalSpacing(6);

  auto* emblem = new PicturePane(QStringLiteral("Picture1"), pictureSize("about.Picture1"), this);
  emblem->installEventFilter(this);
  grid->addWidget(emblem, 0, 0, 4, 1, Qt::AlignTop);
  QLabel* name = label("ab1");
  QFont big = name->font();
  big.setBold(true);
  big.setPointSizeF(big.pointSizeF() * 1.8);
  name->setFont(big);
  grid->addWidget(name, 0, 1);
  grid->addWidget(label("ab2"), 1, 1);
  grid->addWidget(label("ab3"), 2, 1);
  grid->setRowStretch(3, 1);

  auto* line = new QFrame(this);
  line->setObjectName(QStringLiteral("Line1"));
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  grid->addWidget(line, 4, 0, 1, 3);
  grid->addWidget(label("ab4"), 5, 0, 1, 2);
  for (const char* link : {"ab5", "ab6"}) {
    QLabel* l = label(link);
    l->setMouseTracking(true);
    l->setCursor(Qt::PointingHandCursor);
    grid->addWidget(l, link[2] == '5' ? 6 : 7, 0, 1, 2);
  }
  auto* beam = new PicturePane(QStringLiteral("Picture5"), pictureSize("about.Picture5"), this);
  beam->installEventFilter(this);
  grid->addWidget(beam, 6, 2, 2, 1, Qt::AlignRight | Qt::AlignBottom);
  grid->setColumnStretch(1, 1);

  for (const ControlUpdate& u : aboutUpdates(m_))
    QtUi::applyTo(findControl(this, u.control), u);
  setFixedSize(sizeHint().expandedTo(QSize(460, 0)));
}

void AboutWindow::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (drawn_) return;
  drawn_ = true;
  // Centred on the screen.
  if (QScreen* s = screen()) {
    const QRect r = s->geometry();
    move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
  }
  showAboutPictures(m_);
}

bool AboutWindow::underlined(const char* name) const {
  const auto* l = findChild<QLabel*>(QString::fromLatin1(name));
  return l && l->font().underline();
}

void AboutWindow::underline(QLabel* label, bool on) {
  QFont f = label->font();
  f.setUnderline(on);
  label->setFont(f);
}

void AboutWindow::mouseMoveEvent(QMouseEvent* e) {
  QWidget::mouseMoveEvent(e);
  // Over the window's free surface: neither link is underlined.
  for (const char* link : {"ab5", "ab6"}) underline(findChild<QLabel*>(link), false);
}

bool AboutWindow::eventFilter(QObject* watched, QEvent* e) {
  const std::string name = watched->objectName().toStdString();
  auto* label = qobject_cast<QLabel*>(watched);
  if (e->type() == QEvent::MouseMove && label && aboutLinkDocument(name)) {
    underline(label, true);
    return true;
  }
  if (e->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
    if (aboutLinkDocument(name)) {
      openAboutLink(m_, name);
      return true;
    }
    if (aboutClickCloses(name)) {
      close();
      return true;
    }
  }
  return QWidget::eventFilter(watched, e);
}

}  // namespace membrix::app
