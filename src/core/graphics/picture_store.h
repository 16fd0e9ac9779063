// Every picture the program draws, by name, in one place: the stored
// pictures of the section families ("picture_db.pic01" ...), the pictures
// of the main window's buttons ("support0", "pic_hea" ...) and the
// reference pictures of the information windows ("InfoULS.pic1" ...), the
// pictures of the member input windows ("bucklingy1", "loadl1" ...) and those
// of the modal and vortex windows ("pictures_modal.pic_modal0" ...). The
// windows, the panes and the printed reports all draw them from here.
#pragma once

#include <optional>
#include <string_view>

#include "graphics/sheet.h"

namespace membrix {

class Canvas;

// The size a picture is drawn at on a 96-dpi pane; nothing for a name
// without a picture.
std::optional<PictureSize> storedPictureSize(std::string_view name);

// Draws the picture `name` into the device rectangle of the surface from
// topLeft, width x height device units. A name without a picture draws
// nothing and gives false.
bool drawStoredPicture(Surface& surface, std::string_view name, DrawPoint topLeft,
                       double width, double height);

// The same into the rectangle (x, y)-(x + w, y + h) in the target's current
// user scale; the target's drawing state is left as it was.
bool drawStoredPicture(Canvas& target, std::string_view name, double x, double y,
                       double w, double h);

}  // namespace membrix
