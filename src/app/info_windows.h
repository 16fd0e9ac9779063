// The about window "about" and the information windows (InfoMEMBRIX,
// InfoPsi, InfoULS, infoendsupport, InfoVipping): small windows owned by the
// main window, destroyed when closed, that show the engine's pictures in
// picture panes (main/info_windows.h says which, where and how large).
#pragma once

#include <QWidget>
#include <string>

namespace membrix {
struct Model;
}

class QLabel;

namespace membrix::app {

class PicturePane;

class InfoWindow : public QWidget {
  Q_OBJECT
 public:
  InfoWindow(const std::string& name, Model& model, QWidget* owner);

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void clickOn(const std::string& control);

  std::string name_;
  Model& m_;
  bool drawn_ = false;
};

class AboutWindow : public QWidget {
  Q_OBJECT
 public:
  AboutWindow(Model& model, QWidget* owner);

  // Whether a link label is underlined (the mouse went over it).
  bool underlined(const char* label) const;

 protected:
  void showEvent(QShowEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void underline(QLabel* label, bool on);

  Model& m_;
  bool drawn_ = false;
};

}  // namespace membrix::app
