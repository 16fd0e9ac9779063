/*
 * Runs the section windows from their constant descriptions: it lists their controls, computes
 * their layout in twips and turns their events into changes of the Model. An event that changes
 * the section stores its value first, then calls m.steps.recalculate, and shows the profile data
 * again only where the description or option group asks for it. Some routines only return updates
 * for the caller to apply, others send them through m.ui at once. The handlers of a description
 * are optional, so each is tested for null before it is called.
 */
#include "sections/shared/section_windows.h"

#include <cstdint>
#include <string_view>

#include "graphics/colour.h"
#include "graphics/section_sketch.h"
#include "model/model.h"

namespace membrix {
namespace {

using Row = CaptionedControl;

constexpr Row kPropertyLeft[] = {{"A =", "osta"},         {"Iy =", "ostiy"},
                                 {"Ix =", "ostix"},       {"Wel,y =", "ostwely"},
                                 {"Wpl,y =", "ostwply"},  {"Weff,y =", "ostweffy"}};
constexpr Row kPropertyRight[] = {{"Aeff =", "ostaeff"},  {"Iz =", "ostiz"},
                                  {"Iw =", "ostiw"},      {"Wel,z =", "ostwelz"},
                                  {"Wpl,z =", "ostwplz"}, {"Weff,z =", "ostweffz"}};
constexpr Row kCapacityLeft[] = {{"Nt,Rd =", "ontd"},
                                 {"Nc,Rd =", "oncd"},
                                 {"Vc,z,Rd =", "ovzd"},
                                 {"Vc,y,Rd =", "ovyd"}};
constexpr Row kCapacityRight[] = {{"My,Rd =", "omyd"}, {"Mz,Rd =", "omzd"}};

void setButtonColour(Model& m, const SectionWindowDescription& w, Colour c) {
  if (w.button) m.ui->apply({setNumber(kMainWindow, w.button, Prop::BackColor, c)});
}

// Headings have a null control and most rows a null captionControl; both tests are needed because
// a std::string must not be built from a null pointer.
void addRows(std::vector<std::string>& out, std::span<const CaptionedControl> rows) {
  for (const auto& r : rows) {
    if (r.control) out.emplace_back(r.control);
    if (r.captionControl) out.emplace_back(r.captionControl);
  }
}

void blankRows(ControlUpdates& u, const char* window, std::span<const CaptionedControl> rows,
               bool keepCatalogue = false) {
  // Passes over headings, typed fields and the size list "cbo", so user input survives. The null
  // test must come before the string_view, which cannot be built from null; the string_view makes
  // the comparison one of texts, not of addresses.
  for (const auto& r : rows)
    if (r.control && !r.input && std::string_view(r.control) != "cbo" &&
        !(keepCatalogue && r.catalogue))
      u.push_back(setText(window, r.control, ""));
}

void blankFrame(ControlUpdates& u, const char* window, const ResultFrame& f,
                bool keepCatalogue) {
  // A null name marks a frame the window does not have. The line above the columns is emptied
  // whatever keepCatalogue says, since it holds a result.
  if (!f.name) return;
  if (f.lineControl) u.push_back(setText(window, f.lineControl, ""));
  blankRows(u, window, f.left, keepCatalogue);
  blankRows(u, window, f.right, keepCatalogue);
}

void addFrame(std::vector<std::string>& out, const ResultFrame& f) {
  if (!f.name) return;
  out.emplace_back(f.name);
  if (f.lineControl) out.emplace_back(f.lineControl);
  addRows(out, f.left);
  addRows(out, f.right);
}

}  // namespace

// The spans refer to constexpr arrays with static storage, so a description can hold them for the
// whole run.
std::span<const CaptionedControl> propertyColumnLeft() { return kPropertyLeft; }
std::span<const CaptionedControl> propertyColumnRight() { return kPropertyRight; }
std::span<const CaptionedControl> capacityColumnLeft() { return kCapacityLeft; }
std::span<const CaptionedControl> capacityColumnRight() { return kCapacityRight; }

std::vector<std::string> declaredControls(const SectionWindowDescription& w) {
  std::vector<std::string> out = {"pic1", "figscale", "fr2", "pic2", "Command1"};
  addRows(out, w.dimensions);
  // The size list stands in the left column unless a row places it.
  bool listInRows = false;
  for (const auto& r : w.dimensions)
    if (r.control && std::string_view(r.control) == "cbo") listInRows = true;
  // Without storeRow there is no size list; where a row already places "cbo", addRows has listed
  // it and a second entry here would be a duplicate.
  if (w.storeRow && !listInRows) out.emplace_back("cbo");
  if (!w.series.empty()) out.emplace_back("fr11");
  addRows(out, w.series);
  addFrame(out, w.properties);
  addFrame(out, w.capacity);
  for (const auto& g : w.options) {
    if (g.frame) out.emplace_back(g.frame);
    if (g.pictureControl) out.emplace_back(g.pictureControl);
    for (const auto& b : g.buttons) out.emplace_back(b.control);
  }
  for (const auto& f : w.fieldFrames) {
    out.emplace_back(f.frame);
    addRows(out, f.rows);
  }
  for (const auto& b : w.buttons) out.emplace_back(b.control);
  for (const auto& n : w.notes) out.emplace_back(n.control);
  if (w.popup) out.emplace_back(w.popup->control);
  if (w.hoverTip) out.emplace_back(w.hoverTip->control);
  return out;
}

TwipSize sizeAfterLoad(const SectionWindowDescription& w) {
  // Side by side, the capacity frame adds no height of its own. Stacked, with fr3 2085, fr4 1785,
  // pic1 3420 and a factor of 1.09, the height is 7290 x 1.09 = 7946.1 twips.
  double frames = w.properties.size.height;
  if (w.layout == FrameLayout::Stacked && w.capacity.name) frames += w.capacity.size.height;
  return {(w.pic1.width + w.fr2.width) * 1.04, (frames + w.pic1.height) * w.heightFactor};
}

SectionWindowLayout layoutSectionWindow(const SectionWindowDescription& w, double W,
                                        double H) {
  SectionWindowLayout l;
  // Margins grow with the window while the sketch keeps its design size. The dimension frame
  // starts 0.01 W right of the sketch and takes the sketch's height, not the height in w.fr2.
  l.pic1 = {0.01 * W, 0.01 * H, w.pic1.width, w.pic1.height};
  l.fr2 = {0.02 * W + w.pic1.width, 0.01 * H, w.fr2.width, w.pic1.height};
  // The top offset is taken from the frame's width, the left one from its
  // height.
  l.pic2 = {0.01 * l.fr2.height, 0.05 * l.fr2.width, 0.98 * l.fr2.width,
            0.9 * l.fr2.height};
  const TwipSize fr3 = w.properties.size, fr4 = w.capacity.size;
  if (w.layout == FrameLayout::SideBySide) {
    // The frames span 0.01 W to 0.495 W and 0.51 W to 0.985 W, which leaves a gap of 0.015 W
    // between them.
    const double top = 1.03 * w.pic1.height;
    l.fr3 = {0.01 * W, top, 0.97 * W / 2, fr3.height};
    l.fr4 = {0.51 * W, top, 0.95 * W / 2, fr4.height};
  } else {
    // Tops follow from the design heights, not from H, and fr4 begins exactly where fr3 ends. fr4
    // gets a rectangle even when the window has no capacity frame, so its presence must be read
    // from capacity.name.
    l.fr3 = {0.01 * W, 1.04 * w.pic1.height, 0.97 * W, fr3.height};
    l.fr4 = {0.01 * W, 1.04 * w.pic1.height + fr3.height, 0.97 * W, fr4.height};
  }
  return l;
}

TwipRect popupPictureRect(const PopupPicture& p, double W, double H) {
  // With H = 6000, a picture 2000 high and both factors 0.5, the top is 3000 - 1000 = 2000, which
  // centres it vertically.
  return {(W - p.size.width) / 2, p.topOfWindow * H - p.topOfPicture * p.size.height,
          p.size.width, p.size.height};
}

TwipPoint hoverTipPosition(const TwipRect& over, double x, double y, double width) {
  // With over.left = 100, x = 20 and width = 60 the left edge is 100 + 20 + 10 - 30 = 100, so the
  // tip's middle is at 130.
  return {over.left + x + 10 - width / 2, over.top + y + over.height + 15};
}

namespace {

// The caption of an input row without its " =" ("tf1 =" tf1); "" for none.
std::string fieldCaptionOf(std::span<const CaptionedControl> rows, std::string_view control) {
  for (const CaptionedControl& r : rows) {
    if (!r.input || !r.control || control != r.control || !r.caption) continue;
    std::string_view c = r.caption;
    // The "=" has to go first, as the spaces before it are at the end only then: "tf1 =" becomes
    // "tf1 " and then "tf1".
    if (c.ends_with("=")) c.remove_suffix(1);
    while (!c.empty() && c.back() == ' ') c.remove_suffix(1);
    while (!c.empty() && c.front() == ' ') c.remove_prefix(1);
    return std::string(c);
  }
  return {};
}

}  // namespace

InputForm sectionInputForm(const SectionWindowDescription& w) {
  // A window without inputs still gets a form, with its name and no fields.
  InputForm form = w.inputs ? w.inputs() : InputForm{w.window, {}};
  form.caption = w.caption;
  for (InputField& f : form.fields) {
    // A caption set by the window's own inputs wins. Otherwise the dimension rows are searched
    // first, then the field frames in order until one gives a text; if none does, the caption
    // stays empty.
    if (!f.caption.empty()) continue;
    f.caption = fieldCaptionOf(w.dimensions, f.control);
    for (const FieldFrame& frame : w.fieldFrames)
      if (f.caption.empty()) f.caption = fieldCaptionOf(frame.rows, f.control);
  }
  return form;
}

// Only builds the list of updates; the caller applies it. Rows in fieldFrames are left alone, and
// only notes that start hidden are hidden again.
ControlUpdates blankSectionResults(const SectionWindowDescription& w, bool keepCatalogue) {
  ControlUpdates u;
  blankRows(u, w.window, w.dimensions, keepCatalogue);
  blankFrame(u, w.window, w.properties, keepCatalogue);
  blankFrame(u, w.window, w.capacity, keepCatalogue);
  for (const Note& n : w.notes)
    if (n.hidden) u.push_back(setNumber(w.window, n.control, Prop::Visible, 0));
  return u;
}

ControlUpdate figureScaleCaption(const Model& m, const SectionWindowDescription& w) {
  return setText(w.window, "figscale",
                 m.figureNotToScale == 1 ? kFigureNotToScale : kFigureToScale);
}

// Every button gets an update, 0 as well as 1, so an earlier check mark is cleared. A stored 3 in
// a group with values 1 and 2 sets both to 0.
ControlUpdates optionStates(const Model& m, const SectionWindowDescription& w) {
  ControlUpdates u;
  for (const auto& g : w.options)
    for (const auto& b : g.buttons)
      u.push_back(setNumber(w.window, b.control, Prop::Checked, m.*g.field == b.value ? 1 : 0));
  return u;
}

void loadSectionWindow(Model& m, const SectionWindowDescription& w) {
  if (w.load) w.load(m);
}

// The order matters: onActivate still sees the previous sectionType, and the new one must be
// stored before recalculate so that the calculation runs for this family.
void activateSectionWindow(Model& m, const SectionWindowDescription& w) {
  setButtonColour(m, w, kWhite);
  if (w.onActivate) w.onActivate(m);
  m.ui->apply({figureScaleCaption(m, w)});
  m.sectionType = w.sectionType;
  m.steps.recalculate(m);
  if (w.refreshAfterActivate) showProfileDataAgain(m);
}

// Unlike chooseSize, this asks neither storedRow nor refuseSize and starts no calculation.
// Positions above INT16_MAX are ignored, which keeps the row within 16 bits.
void storeSizeChoice(Model& m, const SectionWindowDescription& w, int position) {
  if (w.storeRow && position >= 0 && position <= INT16_MAX)
    w.storeRow(m, position);
}

void chooseSize(Model& m, const SectionWindowDescription& w, int position) {
  if (!w.storeRow || position < 0 || position > INT16_MAX) return;
  // Comes before the refusal test, so choosing the row in use never brings up a message. It also
  // ends the matter if putting the list back below is reported as a new choice.
  if (w.storedRow && w.storedRow(m) == position) return;
  if (w.refuseSize) {
    // The check runs before storeRow, so a refused size leaves nothing in the model to undo; only
    // the list selection has to be put back.
    const std::string broken = w.refuseSize(m, position);
    if (!broken.empty()) {
      m.ui->message(broken, MessageIcon::Exclamation, MessageButtons::Ok);
      if (w.storedRow)
        m.ui->apply({setNumber(w.window, "cbo", Prop::Selected, w.storedRow(m))});
      return;
    }
  }
  w.storeRow(m, position);
  m.steps.recalculate(m);
  if (w.refreshAfterChoice) showProfileDataAgain(m);
}

void chooseSeries(Model& m, const SectionWindowDescription& w, int kind) {
  if (w.chooseSeries) w.chooseSeries(m, kind);
}

// There is no test for an unchanged value: clicking the option already chosen recalculates again.
void chooseOption(Model& m, const OptionGroup& group, const OptionButton& option) {
  m.*group.field = option.value;
  m.steps.recalculate(m);
  if (group.refresh) showProfileDataAgain(m);
}

void showProfileDataAgain(Model& m) { m.steps.showProfileData(m); }

// The line members stay null, so addFrame and blankFrame skip them. layoutSectionWindow uses only
// the height of the size and derives the width from W.
ResultFrame sectionPropertyFrame(std::span<const CaptionedControl> left,
                                 std::span<const CaptionedControl> right) {
  return {.name = "fr3",
          .caption = kPropertyFrameCaption,
          .size = {8205, 2085},
          .left = left,
          .right = right};
}

ResultFrame sectionCapacityFrame() {
  return {.name = "fr4",
          .caption = kCapacityFrameCaption,
          .size = {9765, 1785},
          .lineCaption = kClassCaption,
          .lineControl = "osectionclass",
          .lineSuffix = kClassSuffix,
          .left = capacityColumnLeft(),
          .right = capacityColumnRight()};
}

void pressSectionButton(Model& m, const WindowButton& button) {
  if (button.click) button.click(m);
}

void confirmSectionWindow(Model& m, const SectionWindowDescription& w) {
  if (w.onOk) w.onOk(m);
}

// The flag must change before figureScaleCaption reads it, or the caption would lag one click
// behind.
void toggleSketch(Model& m, const SectionWindowDescription& w) {
  m.figureNotToScale = m.figureNotToScale == 0 ? 1 : 0;
  m.ui->apply({figureScaleCaption(m, w)});
  drawProfile(m);
}

// Reverses only the white set by activateSectionWindow; sectionType stays, so the member keeps
// this section after the window closes.
void unloadSectionWindow(Model& m, const SectionWindowDescription& w) {
  setButtonColour(m, w, kSystemButtonFace);
}

}  // namespace membrix
