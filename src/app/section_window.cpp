#include "section_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "activation_watch.h"
#include "field_binder.h"
#include "model/model.h"
#include "picture_pane.h"
#include "qt_ui.h"
#include "sections/rolled/welded_i_section.h"
#include "window_placement.h"

namespace membrix::app {

namespace {

constexpr double kTwipsPerPixel = 15.0;

int px(double twips) { return qRound(twips / kTwipsPerPixel); }

QRect pixels(const TwipRect& r) {
  return QRect(px(r.left), px(r.top), px(r.width), px(r.height));
}

QString q(const char* s) { return QString::fromUtf8(s); }

// Group frames carry their caption in blue; what they hold keeps the
// desktop's window-text colour.
QGroupBox* frame(const char* name, const char* caption, QWidget* parent) {
  auto* f = new QGroupBox(q(caption), parent);
  f->setObjectName(q(name));
  QPalette blue = f->palette();
  blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
  f->setPalette(blue);
  return f;
}

void keepPlainColours(QWidget* inner, const QPalette& plain) {
  QPalette p = plain;
  // Set explicitly, so that the frame's blue is not inherited.
  p.setColor(QPalette::WindowText, plain.color(QPalette::WindowText));
  inner->setPalette(p);
}

// A frame filled by `panel`.
QGroupBox* frameAround(const char* name, const char* caption, QWidget* panel,
                       const QPalette& plain, QWidget* parent) {
  QGroupBox* f = frame(name, caption, parent);
  auto* l = new QVBoxLayout(f);
  l->setContentsMargins(2, 2, 2, 2);
  keepPlainColours(panel, plain);
  l->addWidget(panel);
  return f;
}

QLabel* caption(const char* text, const char* name = nullptr) {
  auto* l = new QLabel(q(text));
  if (name) l->setObjectName(q(name));
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return l;
}

QLabel* value(const char* name) {
  auto* l = new QLabel;
  l->setObjectName(q(name));
  l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  l->setMinimumWidth(40);
  return l;
}

QGridLayout* tightGrid(QWidget* w) {
  auto* g = new QGridLayout(w);
  g->setContentsMargins(4, 0, 4, 0);
  g->setHorizontalSpacing(6);
  g->setVerticalSpacing(0);
  return g;
}

// Rows of captions and values in columns `col` and `col + 1`, from `row`.
void addRows(QGridLayout* g, std::span<const CaptionedControl> rows, int row,
             int col) {
  for (const auto& r : rows) {
    g->addWidget(caption(r.caption, r.captionControl), row, col);
    g->addWidget(value(r.control), row, col + 1);
    ++row;
  }
}

// A left and a right column of caption and value pairs from `row`.
void addColumns(QGridLayout* g, std::span<const CaptionedControl> left,
                std::span<const CaptionedControl> right, int row) {
  addRows(g, left, row, 0);
  addRows(g, right, row, 2);
  for (int col : {1, 3}) {
    g->setColumnStretch(col, 1);
    g->setColumnMinimumWidth(col - 1, 60);
  }
}

}  // namespace

SectionWindow* SectionWindow::create(Model& m, QtUi& ui, const char* window,
                                     QWidget* owner) {
  const SectionWindowDescription* desc = findRolledSectionWindow(window);
  if (!desc) return nullptr;
  auto* w = new SectionWindow(m, ui, *desc, owner);
  ui.adoptWindow(desc->window, w);
  w->run(kLoad, [w] { loadSectionWindow(w->m_, w->desc_); });
  return w;
}

SectionWindow::SectionWindow(Model& m, QtUi& ui, const SectionWindowDescription& desc,
                             QWidget* owner)
    : QWidget(owner, kOwnedWindow), m_(m), ui_(ui), desc_(desc) {
  setObjectName(q(desc.window));
  setWindowTitle(q(desc.caption));
  setAttribute(Qt::WA_DeleteOnClose);
  build();
  activation_ = new ActivationWatch(this);
}

void SectionWindow::build() {
  const TwipSize size = sizeAfterLoad(desc_);
  setFixedSize(px(size.width), px(size.height));
  const QPalette plain = palette();

  pic1_ = new PicturePane(QStringLiteral("pic1"),
                          QSize(px(desc_.pic1.width), px(desc_.pic1.height)), this);
  pic1_->installEventFilter(this);
  auto* figscale = new QLabel(pic1_);
  figscale->setObjectName(QStringLiteral("figscale"));
  figscale->setAutoFillBackground(true);
  QPalette white = plain;
  white.setColor(QPalette::Window, Qt::white);
  figscale->setPalette(white);
  // A size smaller than the window's, so that the caption keeps clear of
  // the axis labels of the family's picture.
  QFont small = figscale->font();
  small.setPointSizeF(small.pointSizeF() * 0.8);
  figscale->setFont(small);
  figscale->setText(q(kFigureNotToScale));
  figscale->adjustSize();
  figscale->move(2, pic1_->height() - figscale->height() - 2);

  fr2_ = frame("fr2", kDimensionFrameCaption, this);
  pic2_ = buildDimensionPanel();
  pic2_->setParent(fr2_);
  keepPlainColours(pic2_, plain);

  fr3_ = frameAround("fr3", kPropertyFrameCaption, buildPropertyPanel(), plain, this);
  fr4_ = frameAround("fr4", kCapacityFrameCaption, buildCapacityPanel(), plain, this);

  layoutBlocks();

  if (desc_.dimensions.front().input)
    new FieldBinder(this, m_, inputFormIDoubleSym());
}

QWidget* SectionWindow::buildDimensionPanel() {
  auto* panel = new QWidget;
  panel->setObjectName(QStringLiteral("pic2"));
  auto* h = new QHBoxLayout(panel);
  h->setContentsMargins(2, 2, 2, 2);
  h->setSpacing(6);

  auto* dims = new QWidget;
  auto* g = tightGrid(dims);
  g->setContentsMargins(0, 0, 0, 0);
  int row = 0;
  for (const auto& r : desc_.dimensions) {
    g->addWidget(caption(r.caption, r.captionControl), row, 0);
    if (r.input) {
      auto* e = new QLineEdit;
      e->setObjectName(q(r.control));
      e->setFixedSize(px(840), px(285) + 2);
      e->setAlignment(Qt::AlignRight);
      g->addWidget(e, row, 1);
      g->addWidget(new QLabel(QStringLiteral("mm")), row, 2);
    } else {
      g->addWidget(value(r.control), row, 1, 1, 2);
    }
    g->setRowMinimumHeight(row, r.input ? px(285) + 4 : 0);
    ++row;
  }
  g->setRowStretch(row, 1);
  g->setColumnStretch(1, 1);

  auto* left = new QWidget;
  auto* v = new QVBoxLayout(left);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(6);
  if (desc_.storeRow) {
    auto* cbo = new QComboBox;
    cbo->setObjectName(QStringLiteral("cbo"));
    // Refilled, the list has no current entry until the program selects
    // one, so that selecting row 0 is a choice too.
    cbo->setPlaceholderText(QStringLiteral(" "));
    cbo->setMinimumWidth(110);
    connect(cbo, &QComboBox::currentIndexChanged, this, &SectionWindow::sizeChosen);
    v->addWidget(cbo);
  }
  if (!desc_.series.empty()) {
    auto* fr11 = frame("fr11", kSeriesFrameCaption, left);
    auto* options = new QVBoxLayout(fr11);
    options->setContentsMargins(6, 2, 6, 2);
    options->setSpacing(0);
    int kind = 1;
    for (const auto& s : desc_.series) {
      auto* b = new QRadioButton(q(s.caption));
      b->setObjectName(q(s.control));
      keepPlainColours(b, palette());
      // The user's click only: the program marks the current series
      // without choosing it again.
      connect(b, &QRadioButton::clicked, this, [this, kind] {
        run(kSeries, [this, kind] { chooseSeries(m_, desc_, kind); });
      });
      options->addWidget(b);
      ++kind;
    }
    v->addWidget(fr11);
  }
  auto* ok = new QPushButton(q(kOkCaption));
  ok->setObjectName(QStringLiteral("Command1"));
  connect(ok, &QPushButton::clicked, this, &QWidget::close);
  v->addWidget(ok, 0, Qt::AlignLeft);
  v->addStretch(1);

  auto* line = new QFrame;
  line->setObjectName(QStringLiteral("Line1"));
  line->setFrameShape(QFrame::VLine);
  line->setFrameShadow(QFrame::Sunken);

  // The dimension rows join the window's focus chain first: a window with
  // input fields opens in its first field.
  h->addWidget(dims, 1);
  h->insertWidget(0, left, 0);
  h->insertWidget(1, line);
  return panel;
}

QWidget* SectionWindow::buildPropertyPanel() {
  auto* panel = new QWidget;
  addColumns(tightGrid(panel), propertyColumnLeft(), propertyColumnRight(), 0);
  return panel;
}

QWidget* SectionWindow::buildCapacityPanel() {
  auto* panel = new QWidget;
  auto* g = tightGrid(panel);
  auto* classRow = new QHBoxLayout;
  classRow->setSpacing(4);
  classRow->addWidget(new QLabel(q(kClassCaption)));
  classRow->addWidget(value("osectionclass"));
  classRow->addWidget(new QLabel(q(kClassSuffix)));
  classRow->addStretch(1);
  g->addLayout(classRow, 0, 0, 1, 4);
  addColumns(g, capacityColumnLeft(), capacityColumnRight(), 1);
  return panel;
}

void SectionWindow::layoutBlocks() {
  const SectionWindowLayout l = layoutSectionWindow(
      desc_, width() * kTwipsPerPixel, height() * kTwipsPerPixel);
  pic1_->move(pixels(l.pic1).topLeft());
  fr2_->setGeometry(pixels(l.fr2));
  pic2_->setGeometry(pixels(l.pic2));
  fr3_->setGeometry(pixels(l.fr3));
  fr4_->setGeometry(pixels(l.fr4));
}

template <class F>
void SectionWindow::run(Handler h, F&& handler) {
  if (running_ & h) return;
  running_ |= h;
  handler();
  running_ &= ~h;
  if (running_ == 0 && closePending_) {
    closePending_ = false;
    close();
  }
}

void SectionWindow::activate() {
  layoutBlocks();
  run(kActivate, [this] { activateSectionWindow(m_, desc_); });
}

void SectionWindow::sizeChosen(int position) {
  if (position < 0) return;  // refilled, nothing chosen yet
  if (running_ & kLoad) {
    // The load's own selection of the stored row: the recalculation
    // follows (the activation, or the one whose display created the
    // window).
    storeSizeChoice(m_, desc_, position);
    return;
  }
  run(kSizeList, [this, position] { chooseSize(m_, desc_, position); });
}

bool SectionWindow::event(QEvent* e) {
  const bool result = QWidget::event(e);
  if (e->type() == QEvent::WindowActivate) {
    // Counted the first time and when the user comes from another window
    // of the program (not a message box or a menu, and not the window
    // whose closing made the desktop activate this one).
    const bool counts = activation_->takeChoice();
    // An activation in the middle of a handler is the window coming back
    // from a message box that the handler opened.
    if (counts && running_ == 0) activate();
  }
  return result;
}

bool SectionWindow::eventFilter(QObject* watched, QEvent* e) {
  if (watched == pic1_ && e->type() == QEvent::MouseButtonRelease) {
    auto* me = static_cast<QMouseEvent*>(e);
    if (me->button() == Qt::LeftButton && pic1_->rect().contains(me->position().toPoint()))
      run(kSketch, [this] { toggleSketch(m_, desc_); });
  }
  return QWidget::eventFilter(watched, e);
}

void SectionWindow::focusOutEvent(QFocusEvent* e) {
  QWidget::focusOutEvent(e);
  // Raised only when the window itself held the focus. It closes after
  // this event has been handled, never inside it.
  if (desc_.closesOnFocusLoss && !closeQueued_) {
    closeQueued_ = true;
    QTimer::singleShot(0, this, [this] {
      closeQueued_ = false;
      close();
    });
  }
}

void SectionWindow::closeEvent(QCloseEvent* e) {
  if (running_ != 0) {
    // A handler of this window is still running (a message box of its
    // recalculation is open): the window closes when it has ended.
    closePending_ = true;
    e->ignore();
    return;
  }
  if (!unloaded_) {
    unloaded_ = true;
    unloadSectionWindow(m_, desc_);
    // The next write or show creates the window anew.
    ui_.adoptWindow(desc_.window, nullptr);
  }
  e->accept();
}

}  // namespace membrix::app
