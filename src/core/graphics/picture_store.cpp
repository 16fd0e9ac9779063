#include "graphics/picture_store.h"

#include <algorithm>
#include <cmath>

#include "graphics/button_pictures.h"
#include "graphics/canvas.h"
#include "graphics/dynamics_pictures.h"
#include "graphics/info_pictures.h"
#include "graphics/member_pictures.h"
#include "graphics/section_pictures.h"

namespace membrix {

std::optional<PictureSize> storedPictureSize(std::string_view name) {
  const auto& sections = sectionPictureNames();
  if (std::find(sections.begin(), sections.end(), name) != sections.end())
    return PictureSize{kSectionPictureWidth, kSectionPictureHeight};
  if (auto s = buttonPictureSize(name)) return s;
  if (auto s = dynamicsPictureSize(name)) return s;
  return infoPictureSize(name);
}

bool drawStoredPicture(Surface& surface, std::string_view name, DrawPoint topLeft,
                       double width, double height) {
  return drawSectionPicture(surface, name, topLeft, width, height) ||
         drawButtonPicture(surface, name, topLeft, width, height) ||
         drawInfoPicture(surface, name, topLeft, width, height) ||
         drawMemberPicture(surface, name, topLeft, width, height) ||
         drawDynamicsPicture(surface, name, topLeft, width, height);
}

bool drawStoredPicture(Canvas& target, std::string_view name, double x, double y,
                       double w, double h) {
  const double x1 = target.deviceX(x), x2 = target.deviceX(x + w);
  const double y1 = target.deviceY(y), y2 = target.deviceY(y + h);
  return drawStoredPicture(target.surface(), name, {std::min(x1, x2), std::min(y1, y2)},
                           std::abs(x2 - x1), std::abs(y2 - y1));
}

}  // namespace membrix
