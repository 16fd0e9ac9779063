#include "sections.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include "geometry.h"

namespace tablegen {
namespace {

// Area and bending properties shared by every solid shape.
void bending(const Region& s, Props& p) {
  p.A = s.area();
  p.Iy = s.Ixx();
  p.Iz = s.Iyy();
  p.Wply = s.plasticModulus(false);
  p.Wplz = s.plasticModulus(true);
  p.perimeter = s.perimeter();
}

// St Venant torsion of the flange-web junction of an I section with a root
// fillet (catalogue formula: two junctions).
double iJunction(double tw, double tf, double r) {
  double D = ((tf + r) * (tf + r) + tw * (r + tw / 4)) / (2 * r + tf);
  return 2 * (tw / tf) * (0.145 + 0.1 * r / tf) * std::pow(D, 4);
}

// El Darwish and Johnston: one L-shaped junction with root radius r of two
// plates t1 <= t2.
double lJunction(double ta, double tb, double r) {
  double t1 = std::min(ta, tb), t2 = std::max(ta, tb);
  double alpha = (t1 / t2) * (0.07 + 0.076 * r / t1);
  double D = 2 * ((3 * r + t1 + t2) -
                  std::sqrt(2 * (2 * r + t1) * (2 * r + t2)));
  return alpha * std::pow(D, 4);
}

// Integral of t(x)^3 over a flange whose thickness varies linearly from t0
// to t1 over length L.
double cubeIntegral(double t0, double t1, double L) {
  return L * (t0 + t1) * (t0 * t0 + t1 * t1) / 4;
}

}  // namespace

Props iParallel(double h, double b, double tw, double tf, double r,
                TorsionRule rule) {
  double x = b / 2, y = h / 2, w = tw / 2;
  Region s{{outline({{-x, -y}, {x, -y}, {x, -y + tf}, {w, -y + tf, r},
                     {w, y - tf, r}, {x, y - tf}, {x, y}, {-x, y},
                     {-x, y - tf}, {-w, y - tf, r}, {-w, -y + tf, r},
                     {-x, -y + tf}})}};
  Props p;
  bending(s, p);
  p.Wely = p.Iy / y;
  p.Welz = p.Iz / x;
  if (rule == TorsionRule::kEuropean) {
    p.It = 2.0 / 3 * (b - 0.63 * tf) * std::pow(tf, 3) +
           (h - 2 * tf) * std::pow(tw, 3) / 3 + iJunction(tw, tf, r);
    p.Iw = tf * std::pow(b, 3) * std::pow(h - tf, 2) / 24;
  } else {
    double a = -0.042 + 0.2204 * tw / tf + 0.1355 * r / tf -
               0.0865 * r * tw / (tf * tf) - 0.0725 * tw * tw / (tf * tf);
    double D = ((tf + r) * (tf + r) + (r + 0.25 * tw) * tw) / (2 * r + tf);
    p.It = 2.0 / 3 * b * std::pow(tf, 3) + (h - 2 * tf) * std::pow(tw, 3) / 3 +
           2 * a * std::pow(D, 4) - 0.420 * std::pow(tf, 4);
    p.Iw = p.Iz * std::pow(h - tf, 2) / 4;
  }
  return p;
}

Props iTapered(double h, double b, double tw, double tf, double r1,
               double r2, double slope, double xm) {
  auto t = [&](double x) { return tf + slope * (xm - x); };
  double x = b / 2, y = h / 2, w = tw / 2;
  double tTip = t(x), tRoot = t(w);
  Region s{{outline({{-x, -y}, {x, -y}, {x, -y + tTip, r2}, {w, -y + tRoot, r1},
                     {w, y - tRoot, r1}, {x, y - tTip, r2}, {x, y}, {-x, y},
                     {-x, y - tTip, r2}, {-w, y - tRoot, r1},
                     {-w, -y + tRoot, r1}, {-x, -y + tTip, r2}})}};
  Props p;
  bending(s, p);
  p.Wely = p.Iy / y;
  p.Welz = p.Iz / x;
  // Each flange as two tapered outstands plus the part over the web, the
  // web between the flanges, the free tips and the two fillet junctions.
  double flange = 2 * cubeIntegral(tRoot, tTip, x - w) + 2 * w * std::pow(tRoot, 3);
  p.It = 2 * (flange / 3 - 0.21 * std::pow(tTip, 4)) +
         (h - 2 * tf) * std::pow(tw, 3) / 3 + iJunction(tw, tf, r1);
  p.Iw = p.Iz * std::pow(h - tf, 2) / 4;
  return p;
}

Props channel(double h, double b, double tw, double tf, double r1, double r2,
              double slope, double xm) {
  auto t = [&](double x) { return tf + slope * (xm - x); };
  double tTip = t(b), tRoot = t(tw);
  Region s{{outline({{0, 0}, {b, 0}, {b, tTip, r2}, {tw, tRoot, r1},
                     {tw, h - tRoot, r1}, {b, h - tTip, r2}, {b, h}, {0, h}})}};
  Props p;
  bending(s, p);
  Point c = s.centroid();
  p.et = c.x;
  p.Wely = p.Iy / (h / 2);
  p.Welz = p.Iz / (b - p.et);
  // Torsion: flanges of the nominal thickness from the web back to the
  // tip (both ends of each flange free: the tip and the outer corner), the
  // web between them and the two L junctions with their fillets.
  p.It = 2 * (b * std::pow(tf, 3) / 3 - 0.21 * std::pow(tf, 4)) +
         (h - 2 * tf) * std::pow(tw, 3) / 3 + 2 * lJunction(tw, tf, r1);
  // Thin-walled midline: flanges at mid-thickness (tf apart from the outer
  // faces), web at mid-thickness; the flanges cut into short pieces so that
  // their taper is followed.
  ThinWall tw_;
  const double hm = h - tf, xw = tw / 2;
  const int n = 200;
  // Pieces in path order: inwards from the tip (toWeb) or outwards.
  auto flangePieces = [&](double yy, bool toWeb) {
    for (int k = 0; k < n; ++k) {
      int i = toWeb ? n - 1 - k : k;
      double x0 = xw + (b - xw) * i / n, x1 = xw + (b - xw) * (i + 1) / n;
      double th = t((x0 + x1) / 2);
      if (toWeb) tw_.pieces.push_back({{x1, yy}, {x0, yy}, th});
      else tw_.pieces.push_back({{x0, yy}, {x1, yy}, th});
    }
  };
  flangePieces(hm / 2, true);                          // tip to web, top
  tw_.pieces.push_back({{xw, hm / 2}, {xw, -hm / 2}, tw});  // web down
  flangePieces(-hm / 2, false);                        // web to tip, bottom
  Point sc;
  tw_.solve(sc, p.Iw);
  p.es = -sc.x;  // the shear centre lies behind the web back (x < 0)
  return p;
}

Props hollow(double h, double b, double t, double ro, double ri) {
  double x = b / 2, y = h / 2, xi = x - t, yi = y - t;
  std::vector<Point> outer =
      outline({{-x, -y, ro}, {x, -y, ro}, {x, y, ro}, {-x, y, ro}});
  std::vector<Point> inner =
      outline({{-xi, -yi, ri}, {-xi, yi, ri}, {xi, yi, ri}, {xi, -yi, ri}});
  Region s{{outer, inner}};
  Props p;
  p.A = s.area();
  p.Iy = s.Ixx();
  p.Iz = s.Iyy();
  p.Wely = p.Iy / y;
  p.Welz = p.Iz / x;
  p.Wply = s.plasticModulus(false);
  p.Wplz = s.plasticModulus(true);
  p.perimeter = Region{{outer}}.perimeter();
  // EN 10210-2 / EN 10219-2: mean perimeter and enclosed area of the
  // midline with the mean corner radius Rc.
  double Rc = (ro + ri) / 2;
  double hp = 2 * ((b - t) + (h - t)) - 2 * Rc * (4 - M_PI);
  double Ap = (b - t) * (h - t) - Rc * Rc * (4 - M_PI);
  double K = 2 * Ap * t / hp;
  p.It = std::pow(t, 3) * hp / 3 + 2 * K * Ap;
  return p;
}

Props angle(double h, double b, double t, double r1, double r2) {
  Region s{{outline({{0, 0}, {b, 0}, {b, t, r2}, {t, t, r1}, {t, h, r2},
                     {0, h}})}};
  Props p;
  p.A = s.area();
  Point c = s.centroid();
  p.ey = c.x;
  p.ez = c.y;
  double Ixx = s.Ixx(), Iyy = s.Iyy(), Ixy = s.Ixy();
  p.Iy = Ixx;
  p.Iz = Iyy;
  double mean = (Ixx + Iyy) / 2;
  double rad = std::hypot((Ixx - Iyy) / 2, Ixy);
  p.Iu = mean + rad;
  p.Iv = mean - rad;
  // The major axis u: I(theta) = Ixx c^2 + Iyy s^2 - 2 Ixy s c is largest.
  double theta = 0.5 * std::atan2(-2 * Ixy, Ixx - Iyy);
  p.tanAlpha = std::tan(theta);
  double cs = std::cos(theta), sn = std::sin(theta);
  auto fromU = [&](double px, double py) {
    return std::abs(-(px - c.x) * sn + (py - c.y) * cs);
  };
  auto fromV = [&](double px, double py) {
    return std::abs((px - c.x) * cs + (py - c.y) * sn);
  };
  // Points 1 and 3: the end faces of the h and b legs, at the corner
  // farthest from the axis (the outer one from u, the inner one from v,
  // the toes taken square); point 2: the heel.
  p.v1 = fromU(0, h);
  p.v3 = fromU(b, 0);
  p.u2 = fromV(0, 0);
  p.u3 = fromV(b, t);
  p.perimeter = s.perimeter();
  return p;
}

Props bulbFlat(double h, double t, double c, double r1) {
  // Web back at x = 0, free edge at y = 0, the bulb towards +x.
  const double tan30 = std::tan(M_PI / 6);
  const double tipFlank = (1 + tan30) * r1;         // flank meets the bulb's outer face
  const double rootFlank = tipFlank + c * tan30;    // flank meets the web face
  if (rootFlank + r1 >= h) throw std::runtime_error("bulb deeper than the bulb flat");
  Region s{{outline({{0, 0}, {t + c, 0, r1}, {t + c, tipFlank, r1}, {t, rootFlank, r1},
                     {t, h}, {0, h}})}};
  Props p;
  bending(s, p);
  p.ez = h - s.centroid().y;
  p.bulbDepth = rootFlank;
  return p;
}

}  // namespace tablegen
