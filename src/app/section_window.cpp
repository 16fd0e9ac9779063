#include "section_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <string_view>

#include "activation_watch.h"
#include "field_binder.h"
#include "model/model.h"
#include "picture_pane.h"
#include "pictures.h"
#include "qt_surface.h"
#include "qt_ui.h"
#include "run/section_dispatch.h"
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

// A typed field of `row` of the grid: its caption, the field and its unit.
QLineEdit* addInputRow(QGridLayout* g, const CaptionedControl& r, int row, double width) {
  g->addWidget(caption(r.caption, r.captionControl), row, 0);
  auto* e = new QLineEdit;
  e->setObjectName(q(r.control));
  e->setFixedSize(px(width), px(285) + 2);
  e->setAlignment(Qt::AlignRight);
  g->addWidget(e, row, 1);
  if (r.unit && *r.unit) g->addWidget(new QLabel(q(r.unit)), row, 2);
  return e;
}

// Rows of captions and values in columns `col` and `col + 1`, from `row`.
// A row without caption (the second case of a two-case window) puts its
// value under the column's heading.
void addRows(QGridLayout* g, std::span<const CaptionedControl> rows, int row,
             int col) {
  for (const auto& r : rows) {
    if ((r.caption && *r.caption) || r.captionControl)
      g->addWidget(caption(r.caption ? r.caption : "", r.captionControl), row, col);
    if (r.control) {
      QLabel* v = value(r.control);
      if (r.tip) v->setToolTip(q(r.tip));
      g->addWidget(v, row, col + 1);
    }
    ++row;
  }
}

// A left and a right column of caption and value pairs from `row`.
void addColumns(QGridLayout* g, std::span<const CaptionedControl> left,
                std::span<const CaptionedControl> right, int row) {
  addRows(g, left, row, 0);
  addRows(g, right, row, 2);
  for (int col : {1, 3}) {
    // A frame of one column gives it the whole width.
    if (col == 3 && right.empty()) continue;
    g->setColumnStretch(col, 1);
    g->setColumnMinimumWidth(col - 1, 60);
  }
}

}  // namespace

SectionWindow* SectionWindow::create(Model& m, QtUi& ui, const char* window,
                                     QWidget* owner) {
  const SectionWindowDescription* desc = findSectionWindowDescription(window);
  return desc ? create(m, ui, *desc, owner) : nullptr;
}

SectionWindow* SectionWindow::create(Model& m, QtUi& ui, const SectionWindowDescription& desc,
                                     QWidget* owner) {
  auto* w = new SectionWindow(m, ui, desc, owner);
  ui.adoptWindow(desc.window, w);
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
  if (desc_.centred) {
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
  }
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

  fr2_ = frame("fr2", desc_.dimensionCaption, this);
  pic2_ = buildDimensionPanel();
  pic2_->setParent(fr2_);
  keepPlainColours(pic2_, plain);

  const ResultFrame& p = desc_.properties;
  fr3_ = frameAround(p.name, p.caption, buildResultPanel(p, Block::Properties), plain, this);
  const ResultFrame& c = desc_.capacity;
  if (c.name)
    fr4_ = frameAround(c.name, c.caption, buildResultPanel(c, Block::Capacity), plain, this);

  buildPopup();
  buildHoverTip();
  if (desc_.profilesMenuOn) {
    menuOn_ = findChild<QWidget*>(q(desc_.profilesMenuOn));
    if (menuOn_) {
      menuOn_->setContextMenuPolicy(Qt::CustomContextMenu);
      connect(menuOn_, &QWidget::customContextMenuRequested, this, [this](QPoint at) {
        QWidget* owner = parentWidget();
        if (auto* menu = owner ? owner->findChild<QMenu*>(q(kProfilesMenu)) : nullptr)
          menu->popup(menuOn_->mapToGlobal(at));
      });
    }
  }

  layoutBlocks();

  if (desc_.inputs) new FieldBinder(this, m_, sectionInputForm(desc_));
}

QComboBox* SectionWindow::buildSizeList() {
  auto* cbo = new QComboBox;
  cbo->setObjectName(QStringLiteral("cbo"));
  // Refilled, the list has no current entry until the program selects
  // one, so that selecting row 0 is a choice too.
  cbo->setPlaceholderText(QStringLiteral(" "));
  cbo->setMinimumWidth(110);
  connect(cbo, &QComboBox::currentIndexChanged, this, &SectionWindow::sizeChosen);
  if (desc_.listEnterNext) cbo->installEventFilter(this);
  return cbo;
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
  bool listInRows = false;
  for (const auto& r : desc_.dimensions) {
    QWidget* control = nullptr;
    if (!r.control) {
      // A heading of the rows below it.
      auto* heading = new QLabel(q(r.caption));
      QFont bold = heading->font();
      bold.setBold(true);
      heading->setFont(bold);
      g->addWidget(heading, row, 0, 1, 3);
    } else if (std::string_view(r.control) == "cbo") {
      g->addWidget(caption(r.caption, r.captionControl), row, 0);
      control = buildSizeList();
      g->addWidget(control, row, 1, 1, 2);
      listInRows = true;
    } else if (r.input) {
      control = addInputRow(g, r, row, desc_.inputWidth);
    } else {
      g->addWidget(caption(r.caption, r.captionControl), row, 0);
      control = value(r.control);
      g->addWidget(control, row, 1, 1, 2);
    }
    if (control && r.tip) control->setToolTip(q(r.tip));
    g->setRowMinimumHeight(row, r.input ? px(285) + 4 : 0);
    ++row;
  }
  g->setColumnStretch(1, 1);

  auto* right = new QWidget;
  auto* rv = new QVBoxLayout(right);
  rv->setContentsMargins(0, 0, 0, 0);
  rv->setSpacing(4);
  rv->addWidget(dims);
  addBlockExtras(rv, Block::Dimensions);
  rv->addStretch(1);

  auto* left = new QWidget;
  auto* v = new QVBoxLayout(left);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(6);
  if (desc_.storeRow && !listInRows) v->addWidget(buildSizeList());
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
  connect(ok, &QPushButton::clicked, this, [this] {
    run(kButton, [this] { confirmSectionWindow(m_, desc_); });
    close();
  });
  v->addWidget(ok, 0, Qt::AlignLeft);
  for (const auto& b : desc_.buttons)
    if (b.block == Block::Dimensions) v->addWidget(buildButton(b), 0, Qt::AlignLeft);
  v->addStretch(1);

  auto* line = new QFrame;
  line->setObjectName(QStringLiteral("Line1"));
  line->setFrameShape(QFrame::VLine);
  line->setFrameShadow(QFrame::Sunken);

  // The dimension rows join the window's focus chain first: a window with
  // input fields opens in its first field.
  h->addWidget(right, 1);
  h->insertWidget(0, left, 0);
  h->insertWidget(1, line);
  return panel;
}

QWidget* SectionWindow::buildResultPanel(const ResultFrame& f, Block block) {
  auto* panel = new QWidget;
  auto* v = new QVBoxLayout(panel);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(2);
  auto* columns = new QWidget;
  auto* g = tightGrid(columns);
  int row = 0;
  if (f.lineCaption || f.lineControl) {
    auto* line = new QHBoxLayout;
    line->setSpacing(4);
    if (f.lineCaption) line->addWidget(new QLabel(q(f.lineCaption)));
    if (f.lineControl) line->addWidget(value(f.lineControl));
    if (f.lineSuffix) line->addWidget(new QLabel(q(f.lineSuffix)));
    line->addStretch(1);
    g->addLayout(line, row++, 0, 1, 4);
  }
  if (f.heading1 || f.heading2) {
    for (auto [text, col] : {std::pair{f.heading1, 1}, std::pair{f.heading2, 3}}) {
      if (!text) continue;
      auto* heading = new QLabel(q(text));
      heading->setWordWrap(true);
      g->addWidget(heading, row, col);
    }
    ++row;
  }
  addColumns(g, f.left, f.right, row);
  v->addWidget(columns);
  addBlockExtras(v, block);
  for (const auto& b : desc_.buttons)
    if (b.block == block) v->addWidget(buildButton(b), 0, Qt::AlignLeft);
  v->addStretch(1);
  return panel;
}

void SectionWindow::addBlockExtras(QVBoxLayout* v, Block block) {
  for (const auto& g : desc_.options)
    if (g.block == block) v->addWidget(buildOptionGroup(g));
  for (const auto& f : desc_.fieldFrames) {
    if (f.block != block) continue;
    auto* box = frame(f.frame, f.caption ? f.caption : "", nullptr);
    auto* g = tightGrid(box);
    g->setContentsMargins(6, 2, 6, 2);
    int row = 0;
    for (const auto& r : f.rows) addInputRow(g, r, row++, desc_.inputWidth);
    g->setColumnStretch(3, 1);
    keepPlainColours(box, palette());
    v->addWidget(box);
  }
  for (const auto& n : desc_.notes) {
    if (n.block != block) continue;
    auto* note = new QLabel(q(n.text));
    note->setObjectName(q(n.control));
    note->setWordWrap(true);
    if (n.hidden) note->hide();
    v->addWidget(note);
  }
}

QWidget* SectionWindow::buildOptionGroup(const OptionGroup& group) {
  QWidget* box;
  QBoxLayout* l;
  if (group.frame) {
    box = frame(group.frame, group.caption, nullptr);
    keepPlainColours(box, palette());
    // The frame's caption stays blue, its contents plain.
    QPalette blue = box->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    box->setPalette(blue);
    l = new QHBoxLayout(box);
    l->setContentsMargins(6, 2, 6, 2);
  } else {
    // A captioned line of its own, so that its buttons exclude only one
    // another.
    box = new QWidget;
    l = new QHBoxLayout(box);
    l->setContentsMargins(0, 0, 0, 0);
    if (group.caption) l->addWidget(new QLabel(q(group.caption)));
  }
  l->setSpacing(8);
  if (group.pictureControl) {
    auto* picture = new PictureLabel(q(group.pictureControl));
    picture->setProperty("pictureName", q(group.picture));
    picture->setFixedSize(48, 40);
    l->addWidget(picture);
  }
  for (const auto& b : group.buttons) {
    auto* r = new QRadioButton(q(b.caption));
    r->setObjectName(q(b.control));
    keepPlainColours(r, palette());
    if (b.tip) r->setToolTip(q(b.tip));
    // The user's click only: the display marks the stored value without
    // choosing it again.
    connect(r, &QRadioButton::clicked, this, [this, &group, &b] {
      run(kOption, [this, &group, &b] { chooseOption(m_, group, b); });
    });
    l->addWidget(r);
  }
  if (group.note) {
    auto* note = new QLabel(q(group.note));
    keepPlainColours(note, palette());
    l->addWidget(note);
  }
  l->addStretch(1);
  return box;
}

QWidget* SectionWindow::buildButton(const WindowButton& button) {
  QAbstractButton* b;
  if (button.caption) {
    b = new QPushButton(q(button.caption));
    b->setObjectName(q(button.control));
  } else {
    b = new PictureButton(q(button.control), q(button.picture ? button.picture : ""),
                          QSize(24, 24));
  }
  if (button.tip) b->setToolTip(q(button.tip));
  connect(b, &QAbstractButton::clicked, this, [this, &button] {
    if (button.click)
      run(kButton, [this, &button] { pressSectionButton(m_, button); });
    else
      showPopup();
  });
  return b;
}

void SectionWindow::buildPopup() {
  if (!desc_.popup) return;
  auto* p = new PictureLabel(q(desc_.popup->control), this);
  p->setProperty("pictureName", q(desc_.popup->picture));
  p->setFixedSize(px(desc_.popup->size.width), px(desc_.popup->size.height));
  p->installEventFilter(this);
  p->hide();
  popup_ = p;
}

void SectionWindow::showPopup() {
  if (!popup_) return;
  const TwipRect r = popupPictureRect(*desc_.popup, width() * kTwipsPerPixel,
                                      height() * kTwipsPerPixel);
  popup_->move(px(r.left), px(r.top));
  popup_->show();
  popup_->raise();
}

void SectionWindow::buildHoverTip() {
  const HoverTip* t = desc_.hoverTip;
  if (!t) return;
  tipOver_ = findChild<QWidget*>(q(t->over));
  tipHideOver_ = findChild<QWidget*>(q(t->hideOver));
  if (!tipOver_) return;
  tip_ = new QLabel(q(t->text), tipOver_->parentWidget());
  tip_->setObjectName(q(t->control));
  tip_->setAutoFillBackground(true);
  QPalette pale = tip_->palette();
  pale.setColor(QPalette::Window, toQColor(0xC0FFFF));  // pale yellow
  pale.setColor(QPalette::WindowText, Qt::black);
  tip_->setPalette(pale);
  tip_->setFrameShape(QFrame::Box);
  tip_->adjustSize();
  tip_->hide();
  tipOver_->setMouseTracking(true);
  tipOver_->installEventFilter(this);
  if (tipHideOver_) {
    tipHideOver_->setMouseTracking(true);
    tipHideOver_->installEventFilter(this);
  }
}

void SectionWindow::moveHoverTip(QPoint at) {
  const QRect over = tipOver_->geometry();
  const TwipPoint p = hoverTipPosition(
      {over.x() * kTwipsPerPixel, over.y() * kTwipsPerPixel,
       over.width() * kTwipsPerPixel, over.height() * kTwipsPerPixel},
      at.x() * kTwipsPerPixel, at.y() * kTwipsPerPixel, tip_->width() * kTwipsPerPixel);
  tip_->move(px(p.left), px(p.top));
  tip_->show();
  tip_->raise();
  tipOver_->setCursor(Qt::UpArrowCursor);
}

void SectionWindow::layoutBlocks() {
  const SectionWindowLayout l = layoutSectionWindow(
      desc_, width() * kTwipsPerPixel, height() * kTwipsPerPixel);
  pic1_->move(pixels(l.pic1).topLeft());
  fr2_->setGeometry(pixels(l.fr2));
  pic2_->setGeometry(pixels(l.pic2));
  fr3_->setGeometry(pixels(l.fr3));
  if (fr4_) fr4_->setGeometry(pixels(l.fr4));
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
  if (e->type() == QEvent::KeyPress && desc_.listEnterNext &&
      watched->objectName() == QLatin1String("cbo")) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (auto* next = findChild<QWidget*>(q(desc_.listEnterNext)))
        next->setFocus(Qt::OtherFocusReason);
      return true;
    }
  }
  if (e->type() == QEvent::MouseButtonRelease) {
    auto* me = static_cast<QMouseEvent*>(e);
    auto* w = static_cast<QWidget*>(watched);
    const bool leftClick =
        me->button() == Qt::LeftButton && w->rect().contains(me->position().toPoint());
    if (leftClick && watched == pic1_)
      run(kSketch, [this] { toggleSketch(m_, desc_); });
    else if (leftClick && popup_ && watched == popup_)
      popup_->hide();
  } else if (e->type() == QEvent::MouseMove && tip_) {
    if (watched == tipOver_) {
      moveHoverTip(static_cast<QMouseEvent*>(e)->position().toPoint());
    } else if (watched == tipHideOver_) {
      tip_->hide();
      tipOver_->unsetCursor();
    }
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
