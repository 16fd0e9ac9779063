// Small builders of the input windows' controls: each control carries its
// documented name as its objectName, fields are sized by the characters
// they show, and layouts are tight.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

#include <limits>

namespace membrix::app::form {

inline constexpr int kMargin = 6;
inline constexpr int kSpacing = 4;

template <class T>
T* named(T* w, const QString& name) {
  w->setObjectName(name);
  return w;
}

// An element of a control array: "name(index)".
inline QString element(const char* name, int index) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

inline QGroupBox* frame(const QString& name, const QString& title) {
  return named(new QGroupBox(title), name);
}

inline QLabel* label(const QString& name, const QString& text) {
  return named(new QLabel(text), name);
}

// A caption the program never writes.
inline QLabel* caption(const QString& text) { return new QLabel(text); }

// A numeric field as wide as `chars` digits.
inline QLineEdit* field(const QString& name, int chars) {
  auto* e = named(new QLineEdit, name);
  e->setAlignment(Qt::AlignRight);
  e->setFixedWidth(e->fontMetrics().horizontalAdvance(QString(chars, QLatin1Char('0'))) + 14);
  return e;
}

// A field of free text of the project (its name and identification, the
// general profile's identification) holds a text of any length, as the
// project file and the printed pages do: a line edit would cut what is
// opened, pasted or typed at 32767 characters without a word, and a save
// that reads the field would store the cut text.
inline QLineEdit* anyLength(QLineEdit* e) {
  e->setMaxLength(std::numeric_limits<int>::max());
  return e;
}

inline QComboBox* list(const QString& name) {
  auto* c = named(new QComboBox, name);
  c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return c;
}

inline QPushButton* button(const QString& name, const QString& text) {
  auto* b = named(new QPushButton(text), name);
  b->setAutoDefault(false);
  return b;
}

// A button as wide as `widest` (its longest caption), not the style's
// usual minimum.
inline QPushButton* smallButton(const QString& name, const QString& widest) {
  auto* b = button(name, widest);
  b->setFixedWidth(b->fontMetrics().horizontalAdvance(widest) + 20);
  return b;
}

inline QCheckBox* checkBox(const QString& name, const QString& text) {
  return named(new QCheckBox(text), name);
}

inline QRadioButton* option(const QString& name, const QString& text) {
  return named(new QRadioButton(text), name);
}

// Keeps its place in the layout while hidden, so that the window does not
// change its layout when the program shows or hides it.
inline void keepPlace(QWidget* w) {
  QSizePolicy p = w->sizePolicy();
  p.setRetainSizeWhenHidden(true);
  w->setSizePolicy(p);
}

template <class L>
L* tight(L* layout, int margin = kMargin) {
  layout->setContentsMargins(margin, margin, margin, margin);
  layout->setSpacing(kSpacing);
  return layout;
}

}  // namespace membrix::app::form
