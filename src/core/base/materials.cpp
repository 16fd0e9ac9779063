#include "base/materials.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include "base/number_format.h"
#include "model/errors.h"
#include "model/model.h"

namespace membrix {
namespace {

std::vector<std::string> splitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    auto tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab - start));
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  return fields;
}

// A number field of the table; false when it is not a number.
bool readField(const std::string& text, float& out) {
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  double v;
  if (!(in >> v)) return false;
  std::string rest;
  if (in >> rest) return false;
  out = static_cast<float>(v);
  return true;
}

// Without the table only the user grade is left; its fy is typed. The grade
// list, the settings and the project file then agree on grade 0.
void userGradeOnly(Model& m) {
  m.materialName[0] = "User defined";
  m.materialLastIndex = 0;
  m.steelGrade = 0;
  if (!(m.fy > 0)) m.fy = 235;
}

}  // namespace

MaterialFile readMaterials(Model& m) {
  std::ifstream in(m.dataFolder + kMaterialFile, std::ios::binary);
  if (!in) {
    userGradeOnly(m);
    return MaterialFile::Missing;
  }
  int i = 0;
  bool named = false;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto f = splitTabs(line);
    if (i <= 30) {
      if (!f.empty()) m.materialName[i] = f[0];
      named = named || !f[0].empty();
      float v;
      if (f.size() > 1 && readField(f[1], v)) m.materialTable[i][1] = v;
      if (f.size() > 2 && readField(f[2], v)) m.materialTable[i][2] = v;
    }
    ++i;
  }
  if (!named) {
    userGradeOnly(m);
    return MaterialFile::Empty;
  }
  // Lines after the 31st are counted in the file but there is no room for
  // them: the user grade is the last one stored.
  m.materialLastIndex = static_cast<int16_t>(std::min(i - 1, 30));
  return MaterialFile::Read;
}

void setMaterial(Model& m, int grade) {
  if (grade < m.materialLastIndex) {
    auto& row = at(m.materialTable, grade);
    m.fy = m.tmax <= 40 ? row[1] : row[2];
  }
  if (!(m.fy > 0)) throw CalcFailure("no yield strength for the steel grade");
  m.fd = static_cast<float>(m.fy / m.gammaM0);
  m.epsilon = static_cast<float>(std::sqrt(235.0 / m.fy));
  m.ui->apply({setText("membrix", "ifyk", fmt(m, m.fy, "#000"))});
}

}  // namespace membrix
