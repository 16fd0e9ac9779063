#include "sections/loader_support.h"

#include "model/model.h"

namespace membrix {

void setDesignation(Model& m, const std::string& text) {
  m.ui->apply({setText(kMainWindow, "obeam", text)});
}

}  // namespace membrix
