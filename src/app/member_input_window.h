// What the member input windows (end supports, buckling lengths,
// lateral-torsional buckling, calculation points) add to the input window
// they are: their place beside the main window's input frame, click
// handlers by control name, and the small builders of their named controls.
#pragma once

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include "input_window.h"

namespace membrix::app {

class PictureButton;

class MemberInputWindow : public InputWindow {
  Q_OBJECT
 public:
  // A window named `name` with the caption, owned by `owner` (it stays in
  // front of it).
  MemberInputWindow(const char* name, const QString& caption, Model& m, QWidget* owner);

 protected:
  // Nothing to refill unless the window says so.
  void activated() override {}
  // Places the window: top centred on the screen, left at `left` (screen
  // coordinates), kept on the screen.
  void placeAt(int left);
  // The width of the main window's "Input" frame fr1, which places the
  // window beside it.
  int ownerInputFrameWidth() const;
  // Runs `handler` when the user clicks the button of that name.
  template <class Handler>
  void onClick(const char* name, Handler handler) {
    connect(findChild<QAbstractButton*>(QString::fromLatin1(name)), &QAbstractButton::clicked,
            this, handler);
  }

  QWidget* owner_;
};

// --- named controls --------------------------------------------------------

template <class T>
T* named(T* w, const char* name) {
  w->setObjectName(QString::fromLatin1(name));
  return w;
}

QGroupBox* groupBox(const char* name, const QString& title);
QLabel* textLabel(const char* name, const QString& text);
QRadioButton* option(const char* name, const QString& text);
// A right-aligned field for about `chars` digits.
QLineEdit* numberField(const char* name, int chars);
QPushButton* pushButton(const char* name, const QString& text);
// Keeps the widget's place in its layout while it is hidden, so that the
// window does not change its shape when the program hides it.
QWidget* keepPlace(QWidget* w);
// A button that shows a picture of the engine; `option`: a checkable
// option of the buttons of its parent (one marked at a time).
PictureButton* pictureButton(const char* name, QSize iconSize, bool option);
// A small button with the pair of glasses: shows an explanation.
PictureButton* viewButton(const char* name);

}  // namespace membrix::app
