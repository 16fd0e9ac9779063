// The material table "MembrixECmat.dat" and the yield strength of the
// current grade (EN 1993-1-1 Table 3.1).
#pragma once

#include <string>

namespace membrix {

struct Model;

inline constexpr const char* kMaterialFile = "MembrixECmat.dat";

enum class MaterialFile {
  Read,     // the grades of the file, the last one the user grade
  Missing,  // the file cannot be read
  Empty,    // the file names no grade
};

// Reads the grades from m.dataFolder: one grade a line, Tab-separated name,
// fy for t <= 40 mm and fy for t > 40 mm; the last grade is the user grade.
// A file that cannot be read or names no grade leaves only the user grade
// (fy typed by the user, steelGrade 0); the caller reports the file.
MaterialFile readMaterials(Model& m);

// fy of the grade for the governing thickness tmax (the user grade keeps the
// typed fy), fd = fy / gammaM0 and epsilon = sqrt(235 / fy); shows fy in the
// main window's field ifyk ("#000").
void setMaterial(Model& m, int grade);

}  // namespace membrix
