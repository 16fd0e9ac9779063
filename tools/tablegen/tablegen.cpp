// Generates the binary section table files from the readable sources in
// data/tables: reads each size's standard dimensions, computes the section
// properties the program's table layout needs, checks them against the
// tabulated values the source gives (a mismatch fails the build, so that a
// mistyped dimension cannot pass), and writes the little-endian float32
// rows in the layout the program reads.
//
//   membrix_tablegen <source folder> <output folder>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "sections.h"
#include "sections/tables/table_files.h"

namespace fs = std::filesystem;
using tablegen::Props;

namespace {

constexpr double kSteelDensity = 7850;  // kg/m3

// One size as read from its source line.
struct Row {
  int line = 0;
  std::map<std::string, double> dim;  // dimensions (always given)
  std::map<std::string, double> tab;  // tabulated values that are given
  std::string name;                   // for messages
};

// A tabulated quantity: its factor from the source's unit to the unit of
// the computed value, and the tolerance of the comparison.
struct Check {
  const char* name;
  double factor;
  double relTol;
  double absTol;  // in the computed value's unit
};

// Tabulated quantities and their tolerances. Units in the sources: G kg/m,
// A cm2, second moments cm4, moduli cm3, It cm4, Iw 10^3 cm6 (1e9 mm6),
// centroid distances mm, tanA dimensionless, bulb depth db mm.
//
// The tolerances are those of the quantities' rounding in the catalogues
// plus the spread between the catalogues' own formulas: areas and bending
// properties are exact for the shapes, the torsion and warping constants
// of rolled shapes are approximate formulas in every catalogue.
const std::vector<Check> kChecks = {
    {"G", 1, 0.010, 0.05},      {"A", 100, 0.010, 0.5},
    {"Iy", 1e4, 0.015, 50},     {"Iz", 1e4, 0.015, 50},
    {"I", 1e4, 0.015, 50},      {"Iu", 1e4, 0.015, 50},
    {"Iv", 1e4, 0.015, 50},     {"Wply", 1e3, 0.015, 50},
    {"Wplz", 1e3, 0.015, 50},   {"Wpl", 1e3, 0.015, 50},
    {"It", 1e4, 0.06, 50},      {"Iw", 1e9, 0.06, 1e6},
    {"e", 1, 0.02, 0.3},        {"ez", 1, 0.02, 0.3},
    {"ey", 1, 0.02, 0.3},       {"tanA", 1, 0.02, 0.002},
    {"et", 1, 0.02, 0.3},       {"ym", 1, 0.02, 0.3},
    // Bulb depth: tabulated to 0.1 mm, exact for the shape.
    {"db", 1, 0, 0.06},
};

const Check* findCheck(const std::string& name) {
  for (const auto& c : kChecks)
    if (name == c.name) return &c;
  return nullptr;
}

// The computed counterpart of a tabulated quantity.
using Computed = std::map<std::string, double>;

// One series: its source, the fields of a line, and how a line becomes the
// file's row.
struct Series {
  std::string source;               // data/tables/<source>.txt
  std::string file;                 // table file name
  std::vector<std::string> dims;    // dimension fields, in line order
  std::vector<std::string> tabs;    // tabulated fields, in line order
  // Computes the row's columns 1..C and the values to check.
  std::function<std::vector<double>(const Row&, Computed&)> build;
  // Tolerances of this series that differ from kChecks (relative).
  std::map<std::string, double> tolerance = {};
};

double d(const Row& r, const char* k) { return r.dim.at(k); }

// The torsion and warping constants and the shear centre of shapes with
// tapered flanges have no closed form: thin-walled theory ignores the
// thick, tapered flanges and the fillets, and the catalogues' values come
// from their own, finer methods. Where the source tabulates them, the table
// takes the catalogue's value and the generator's estimate only checks it.
void adoptTorsion(const Row& r, Props& p) {
  if (r.tab.count("It")) p.It = r.tab.at("It") * 1e4;
  if (r.tab.count("Iw")) p.Iw = r.tab.at("Iw") * 1e9;
  if (r.tab.count("ym")) p.es = r.tab.at("ym") - p.et;
}

// Every computed quantity a source may tabulate, under its source name.
void common(const Props& p, Computed& c) {
  c["A"] = p.A;
  c["G"] = p.A * kSteelDensity * 1e-6;
  c["Iy"] = c["I"] = p.Iy;
  c["Iz"] = p.Iz;
  c["Iu"] = p.Iu;
  c["Iv"] = p.Iv;
  c["Wply"] = c["Wpl"] = p.Wply;
  c["Wplz"] = p.Wplz;
  c["It"] = p.It;
  c["Iw"] = p.Iw;
  c["e"] = c["ey"] = p.ey;  // angles
  c["ez"] = p.ez;
  c["tanA"] = p.tanAlpha;
  c["et"] = p.et;  // channels
  c["ym"] = p.es + p.et;
  c["db"] = p.bulbDepth;  // bulb flats
}

// Rolled I sections: EN 10365 tapered flanges slope 14 % (IPN); BS 4-1
// joists slope 8 degrees. Channels: UPN 8 % up to 300 mm, 5 % above;
// BS 4 channels 5 degrees.
const double kSlopeINP = 0.14;
const double kSlopeJ = std::tan(8 * M_PI / 180);
const double kSlopeCH = std::tan(5 * M_PI / 180);
double slopeUNP(double h) { return h <= 300 ? 0.08 : 0.05; }

std::vector<Series> allSeries() {
  using V = std::vector<double>;
  const std::vector<std::string> iTabs = {"G", "A", "Iy", "Iz", "Wply", "Wplz", "It", "Iw"};
  auto he = [&](const char* src, const char* file) {
    return Series{src, file, {"size", "h", "b", "tw", "tf", "r"}, iTabs,
                  [](const Row& r, Computed& c) {
                    Props p = tablegen::iParallel(d(r, "h"), d(r, "b"), d(r, "tw"), d(r, "tf"),
                                                  d(r, "r"), tablegen::TorsionRule::kEuropean);
                    common(p, c);
                    return V{d(r, "size"), d(r, "h"), d(r, "b"), d(r, "tf"), d(r, "tw"),
                             d(r, "r"), p.A, p.Iy / 1e6, p.Iz / 1e6, p.It / 1e6, p.Iw / 1e9};
                  }};
  };
  // British I sections: designation, mass, dimensions, then the properties
  // in the units of the British tables.
  auto britishI = [](const Row& r, const Props& p, Computed& c) {
    common(p, c);
    c["d3"] = p.A * kSteelDensity * 1e-6;
    return V{d(r, "d1"), d(r, "d2"), d(r, "d3"), p.A * kSteelDensity * 1e-6,
             d(r, "h"), d(r, "b"), d(r, "tw"), d(r, "tf"),
             r.dim.count("r") ? d(r, "r") : d(r, "r1"), p.A / 100, p.perimeter / 1000,
             p.Iy / 1e4, p.Wely / 1e3, p.Wply / 1e3, p.Iz / 1e4, p.Welz / 1e3,
             p.Wplz / 1e3, p.It / 1e4, p.Iw / 1e9};
  };
  auto ub = [&](const char* src, const char* file) {
    return Series{src, file, {"d1", "d2", "d3", "h", "b", "tw", "tf", "r"}, iTabs,
                  [britishI](const Row& r, Computed& c) {
                    Props p = tablegen::iParallel(d(r, "h"), d(r, "b"), d(r, "tw"), d(r, "tf"),
                                                  d(r, "r"), tablegen::TorsionRule::kBritish);
                    return britishI(r, p, c);
                  }};
  };
  // British channels: the British I columns, CH with its toe radius after
  // the root radius, then the centroid and the shear centre - centroid
  // distance in cm.
  auto britishC = [](const Row& r, const Props& p, Computed& c, bool toe) {
    common(p, c);
    c["d3"] = p.A * kSteelDensity * 1e-6;
    V v{d(r, "d1"), d(r, "d2"), d(r, "d3"), p.A * kSteelDensity * 1e-6,
        d(r, "h"), d(r, "b"), d(r, "tw"), d(r, "tf"), toe ? d(r, "r1") : d(r, "r")};
    if (toe) v.push_back(d(r, "r2"));
    V rest{p.A / 100, p.perimeter / 1000, p.Iy / 1e4, p.Wely / 1e3, p.Wply / 1e3,
           p.Iz / 1e4, p.Welz / 1e3, p.Wplz / 1e3, p.It / 1e4, p.Iw / 1e9,
           p.et / 10, (p.es + p.et) / 10};
    v.insert(v.end(), rest.begin(), rest.end());
    return v;
  };

  std::vector<Series> s;
  s.push_back(he("hea", "hea.dat"));
  s.push_back(he("heb", "heb.dat"));
  s.push_back(he("hem", "hem.dat"));
  s.push_back({"ipe", "ipe.dat", {"h", "b", "tw", "tf", "r"}, iTabs,
               [](const Row& r, Computed& c) {
                 Props p = tablegen::iParallel(d(r, "h"), d(r, "b"), d(r, "tw"), d(r, "tf"),
                                               d(r, "r"), tablegen::TorsionRule::kEuropean);
                 common(p, c);
                 return V{d(r, "h"), d(r, "b"), d(r, "tf"), d(r, "tw"), d(r, "r"), p.A,
                          p.Iy / 1e6, p.Iz / 1e6, p.It / 1e6, p.Iw / 1e9};
               }});
  s.push_back({"inp", "inp.dat", {"h", "b", "tw", "tf"}, iTabs,
               [](const Row& r, Computed& c) {
                 double tw = d(r, "tw"), b = d(r, "b");
                 // Root radius tw, toe radius 0.6 tw; tf at a quarter of
                 // the flange width from its edge.
                 Props p = tablegen::iTapered(d(r, "h"), b, tw, d(r, "tf"), tw, 0.6 * tw,
                                              kSlopeINP, b / 4);
                 common(p, c);
                 adoptTorsion(r, p);
                 return V{d(r, "h"), b, d(r, "tf"), tw, p.A / 1e3, p.Iy / 1e6, p.Wply / 1e3,
                          p.Iz / 1e6, p.Wplz / 1e3, p.It / 1e3, p.Iw / 1e9};
               }});
  s.push_back({"upe", "upe.dat", {"h", "b", "tw", "tf", "r"}, iTabs,
               [](const Row& r, Computed& c) {
                 Props p = tablegen::channel(d(r, "h"), d(r, "b"), d(r, "tw"), d(r, "tf"),
                                             d(r, "r"), 0, 0, 0);
                 common(p, c);
                 return V{d(r, "h"), d(r, "b"), d(r, "tw"), d(r, "tf"), d(r, "r"), p.et, p.es,
                          p.A, p.Iy / 1e4, p.Iz / 1e4, p.Wply / 1e3, p.Wplz / 1e3,
                          p.It / 1e3, p.Iw / 1e9};
               }});
  s.push_back({"unp", "unp.dat", {"h", "b", "tw", "tf", "r1", "r2"},
               {"G", "A", "Iy", "Iz", "Wply", "Wplz", "It", "Iw", "et", "ym"},
               [](const Row& r, Computed& c) {
                 double h = d(r, "h"), b = d(r, "b"), tw = d(r, "tw");
                 // tf is measured at half the flange width from the web back
                 // on the 8 % sizes and half way along the flange's inner face
                 // on the 5 % sizes (the positions the DIN 1026-1 values fit).
                 Props p = tablegen::channel(h, b, tw, d(r, "tf"), d(r, "r1"), d(r, "r2"),
                                             slopeUNP(h), h <= 300 ? b / 2 : (b + tw) / 2);
                 common(p, c);
                 adoptTorsion(r, p);
                 return V{h, b, tw, d(r, "tf"), d(r, "r1"), d(r, "r2"), p.et, p.es + p.et,
                          p.A, p.Iy / 1e4, p.Iz / 1e4, p.It / 1e6, p.Iw / 1e9,
                          p.Wply / 1e3, p.Wplz / 1e3};
               },
               {{"Iw", 0.10}, {"ym", 0.05}}});
  s.push_back(ub("ub", "ub.dat"));
  s.push_back(ub("uc", "uc.dat"));
  s.push_back(ub("ubp", "ubp.dat"));
  s.push_back({"j", "j.dat", {"d1", "d2", "d3", "h", "b", "tw", "tf", "r1", "r2"}, iTabs,
               [britishI](const Row& r, Computed& c) {
                 // tf is measured half way along the flange's outstand.
                 double b = d(r, "b"), tw = d(r, "tw");
                 Props p = tablegen::iTapered(d(r, "h"), b, tw, d(r, "tf"), d(r, "r1"),
                                              d(r, "r2"), kSlopeJ, tw / 2 + (b - tw) / 4);
                 return britishI(r, p, c);
               }});
  s.push_back({"pfc", "pfc.dat", {"d1", "d2", "d3", "h", "b", "tw", "tf", "r"}, iTabs,
               [britishC](const Row& r, Computed& c) {
                 Props p = tablegen::channel(d(r, "h"), d(r, "b"), d(r, "tw"), d(r, "tf"),
                                             d(r, "r"), 0, 0, 0);
                 return britishC(r, p, c, false);
               }});
  s.push_back({"ch", "ch.dat", {"d1", "d2", "d3", "h", "b", "tw", "tf", "r1", "r2"}, iTabs,
               [britishC](const Row& r, Computed& c) {
                 double b = d(r, "b"), tw = d(r, "tw");
                 Props p = tablegen::channel(d(r, "h"), b, tw, d(r, "tf"), d(r, "r1"),
                                             d(r, "r2"), kSlopeCH, (b + tw) / 2);
                 return britishC(r, p, c, true);
               }});
  // Hollow sections: corner radii of EN 10210-2 (hot finished) and
  // EN 10219-2 (cold formed), by which the standards tabulate.
  auto hot = [](double t) { return std::pair{1.5 * t, t}; };
  auto cold = [](double t) {
    double ro = t <= 6 ? 2 * t : t <= 10 ? 2.5 * t : 3 * t;
    return std::pair{ro, ro - t};
  };
  s.push_back({"shs", "shs.dat", {"h", "t"}, {"A", "I", "Wpl", "It"},
               [hot](const Row& r, Computed& c) {
                 double h = d(r, "h"), t = d(r, "t");
                 auto [ro, ri] = hot(t);
                 Props p = tablegen::hollow(h, h, t, ro, ri);
                 common(p, c);
                 return V{h, t, p.A / 100, p.Iy / 1e4, p.Wply / 1e3, p.It / 1e4};
               }});
  auto rect = [](auto radii) {
    return [radii](const Row& r, Computed& c) {
      double h = d(r, "h"), b = d(r, "b"), t = d(r, "t");
      auto [ro, ri] = radii(t);
      Props p = tablegen::hollow(h, b, t, ro, ri);
      common(p, c);
      return V{h, b, t, p.A / 100, p.Iy / 1e4, p.Iz / 1e4, p.Wply / 1e3, p.Wplz / 1e3,
               p.It / 1e4};
    };
  };
  const std::vector<std::string> rectTabs = {"A", "Iy", "Iz", "Wply", "Wplz", "It"};
  s.push_back({"rhs", "rhs.dat", {"h", "b", "t"}, rectTabs, rect(hot)});
  s.push_back({"cfrhs", "cfrhs.dat", {"h", "b", "t"}, rectTabs, rect(cold)});
  s.push_back({"cfshs", "cfshs.dat", {"h", "b", "t"}, {"A", "I", "Wpl", "It"},
               [cold](const Row& r, Computed& c) {
                 double h = d(r, "h"), b = d(r, "b"), t = d(r, "t");
                 auto [ro, ri] = cold(t);
                 Props p = tablegen::hollow(h, b, t, ro, ri);
                 common(p, c);
                 return V{h, b, t, p.A / 100, p.Iy / 1e4, p.Wply / 1e3, p.It / 1e4};
               }});

  // Angles: the fibre distances are those of the corners of the legs' end
  // faces farthest from each axis (points 1 and 3) and of the heel (point 2).
  s.push_back({"l1", "l1.dat", {"h", "t", "r1", "r2"}, {"A", "Iy", "Iu", "Iv", "e"},
               [](const Row& r, Computed& c) {
                 double h = d(r, "h"), t = d(r, "t");
                 Props p = tablegen::angle(h, h, t, d(r, "r1"), d(r, "r2"));
                 common(p, c);
                 return V{h, t, d(r, "r1"), p.A, p.ey, p.v1, p.u3, p.u2, p.Iy / 1e4, p.Iu / 1e4,
                          p.Iv / 1e4};
               }});
  s.push_back({"l2", "l2.dat", {"h", "b", "t", "r1", "r2"},
               {"A", "Iy", "Iz", "Iu", "Iv", "ez", "ey", "tanA"},
               [](const Row& r, Computed& c) {
                 double h = d(r, "h"), b = d(r, "b"), t = d(r, "t");
                 Props p = tablegen::angle(h, b, t, d(r, "r1"), d(r, "r2"));
                 common(p, c);
                 return V{h, b, t, d(r, "r1"), p.A, p.ez, p.ey, p.v3, p.v1, p.u2, p.u3,
                          p.tanAlpha, p.Iy / 1e4, p.Iz / 1e4, p.Iu / 1e4, p.Iv / 1e4};
               }});
  s.push_back({"l3", "l3.dat", {"h", "b2", "tw", "tf2", "r1", "r2"}, {},
               [](const Row& r, Computed&) {
                 return V{d(r, "h"), d(r, "b2"), d(r, "tw"), d(r, "tf2"), d(r, "r1"), d(r, "r2")};
               }});
  // Bulb flats: the dimensions as the size list shows them, then the area
  // of the EN 10067 shape in cm2.
  s.push_back({"hp", "hp.dat", {"h", "t", "c", "r1"}, {"A", "G", "db", "ez", "Iy"},
               [](const Row& r, Computed& c) {
                 Props p = tablegen::bulbFlat(d(r, "h"), d(r, "t"), d(r, "c"), d(r, "r1"));
                 common(p, c);
                 return V{d(r, "h"), d(r, "t"), d(r, "c"), d(r, "r1"), p.A / 100};
               }});
  return s;
}

// ---------------------------------------------------------------------------

std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> w;
  std::string x;
  while (in >> x) w.push_back(x);
  return w;
}

bool toNumber(const std::string& s, double& v) {
  std::istringstream in(s);
  in.imbue(std::locale::classic());
  if (!(in >> v)) return false;
  std::string rest;
  return !(in >> rest);
}

struct Failure {
  std::string text;
};

std::vector<Row> readSource(const fs::path& path, const Series& s) {
  std::ifstream in(path);
  if (!in) throw Failure{"cannot open " + path.string()};
  std::vector<Row> rows;
  std::string line;
  int n = 0;
  bool header = false;
  while (std::getline(in, line)) {
    ++n;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    auto w = words(line);
    if (w.empty()) continue;
    auto where = path.filename().string() + ":" + std::to_string(n) + ": ";
    if (!header) {
      // "fields: <dimensions> | <tabulated values>" must name exactly the
      // fields this generator expects, in order.
      std::vector<std::string> expect = {"fields:"};
      expect.insert(expect.end(), s.dims.begin(), s.dims.end());
      expect.push_back("|");
      expect.insert(expect.end(), s.tabs.begin(), s.tabs.end());
      if (w != expect) {
        std::string e;
        for (auto& x : expect) e += x + " ";
        throw Failure{where + "the first line must read: " + e};
      }
      header = true;
      continue;
    }
    if (w.size() != s.dims.size() + 1 + s.tabs.size() || w[s.dims.size()] != "|")
      throw Failure{where + "wrong number of fields"};
    Row r;
    r.line = n;
    for (std::size_t i = 0; i < s.dims.size(); ++i) {
      double v;
      if (!toNumber(w[i], v)) throw Failure{where + "not a number: " + w[i]};
      r.dim[s.dims[i]] = v;
      r.name += (i ? " " : "") + w[i];
    }
    for (std::size_t i = 0; i < s.tabs.size(); ++i) {
      const std::string& x = w[s.dims.size() + 1 + i];
      if (x == "-") continue;
      double v;
      if (!toNumber(x, v)) throw Failure{where + "not a number: " + x};
      r.tab[s.tabs[i]] = v;
    }
    rows.push_back(r);
  }
  if (!header) throw Failure{path.string() + ": no fields line"};
  return rows;
}

void writeLE(std::ofstream& out, float f) {
  uint32_t b;
  static_assert(sizeof b == sizeof f);
  std::memcpy(&b, &f, 4);
  unsigned char c[4] = {static_cast<unsigned char>(b), static_cast<unsigned char>(b >> 8),
                        static_cast<unsigned char>(b >> 16),
                        static_cast<unsigned char>(b >> 24)};
  out.write(reinterpret_cast<const char*>(c), 4);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: membrix_tablegen <source folder> <output folder>\n";
    return 2;
  }
  const fs::path src = argv[1], dst = argv[2];
  fs::create_directories(dst);
  int failures = 0;
  std::vector<std::pair<fs::path, std::vector<std::vector<double>>>> files;
  for (const Series& s : allSeries()) {
    try {
      const auto* layout = membrix::findTableLayout(s.file);
      if (!layout) throw Failure{s.file + ": no such table"};
      auto rows = readSource(src / (s.source + ".txt"), s);
      if (static_cast<int>(rows.size()) != layout->rows())
        throw Failure{s.source + ".txt: " + std::to_string(rows.size()) + " sizes, the table has " +
                      std::to_string(layout->rows())};
      std::map<std::string, double> worst;
      std::vector<std::vector<double>> out;
      for (const Row& r : rows) {
        Computed c;
        std::vector<double> cols;
        try {
          cols = s.build(r, c);
        } catch (const std::exception& e) {
          throw Failure{s.source + ".txt:" + std::to_string(r.line) + ": " + r.name + ": " + e.what()};
        }
        if (static_cast<int>(cols.size()) != layout->lastColumn)
          throw Failure{s.file + ": " + std::to_string(cols.size()) + " columns built, the layout has " +
                        std::to_string(layout->lastColumn)};
        for (double v : cols)
          if (!std::isfinite(v)) throw Failure{s.source + ".txt:" + std::to_string(r.line) + ": value not finite"};
        // The nominal mass of a British designation checks the dimensions
        // too: the BS 4-1 masses are rounded to the kilogram.
        std::vector<std::pair<std::string, double>> given(r.tab.begin(), r.tab.end());
        for (auto& [name, value] : given) {
          const Check* k = findCheck(name);
          if (!k || !c.count(name)) throw Failure{s.source + ": no check for " + name};
          double want = value * k->factor, got = c.at(name);
          double dev = std::abs(got - want);
          double rel = want != 0 ? dev / std::abs(want) : dev;
          worst[name] = std::max(worst[name], rel);
          double tol = s.tolerance.count(name) ? s.tolerance.at(name) : k->relTol;
          if (dev > tol * std::abs(want) + k->absTol) {
            std::fprintf(stderr,
                         "%s.txt:%d: %s: %s computed %.6g, tabulated %.6g (%.2f %%, allowed %.1f %%)\n",
                         s.source.c_str(), r.line, r.name.c_str(), name.c_str(), got / k->factor,
                         value, 100 * rel, 100 * tol);
            ++failures;
          }
        }
        if (c.count("d3")) {
          double nominal = r.dim.at("d3"), got = c.at("d3");
          if (std::abs(got - nominal) > 0.03 * nominal + 0.6) {
            std::fprintf(stderr, "%s.txt:%d: %s: mass %.2f kg/m far from the designation's %g\n",
                         s.source.c_str(), r.line, r.name.c_str(), got, nominal);
            ++failures;
          }
        }
        out.push_back(cols);
      }
      files.emplace_back(dst / s.file, out);
      std::string summary;
      for (auto& [k, v] : worst) {
        char b[64];
        std::snprintf(b, sizeof b, " %s %.2f%%", k.c_str(), 100 * v);
        summary += b;
      }
      std::printf("%-10s %3zu sizes; largest deviation from the tables:%s\n", s.file.c_str(),
                  rows.size(), summary.empty() ? " (none tabulated)" : summary.c_str());
    } catch (const Failure& f) {
      std::fprintf(stderr, "%s\n", f.text.c_str());
      ++failures;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s.txt: %s\n", s.source.c_str(), e.what());
      ++failures;
    }
  }
  // A layout without a source is left to the program's start-up, which
  // reports its file as missing.
  for (const auto& l : membrix::tableLayouts()) {
    bool found = false;
    for (const auto& [file, rows] : files) found = found || file.filename() == l.file;
    if (!found && !failures) std::printf("%-10s no source: not generated\n", l.file);
  }
  if (failures) {
    // No table is written when any fails: an old file must not survive as
    // if it were checked.
    for (const auto& l : membrix::tableLayouts()) fs::remove(dst / l.file);
    std::fprintf(stderr, "membrix_tablegen: %d failure(s); no table written\n", failures);
    return 1;
  }
  for (const auto& [file, rows] : files) {
    fs::path tmp = file;
    tmp += ".tmp";
    {
      std::ofstream o(tmp, std::ios::binary | std::ios::trunc);
      for (const auto& row : rows)
        for (double v : row) writeLE(o, static_cast<float>(v));
      if (!o) {
        std::fprintf(stderr, "cannot write %s\n", tmp.string().c_str());
        return 1;
      }
    }
    fs::rename(tmp, file);
  }
  return 0;
}
