#include "main/main_update.h"

#include "base/number_format.h"
#include "graphics/member_elevation.h"
#include "graphics/member_pictures.h"
#include "input/end_support.h"
#include "main/main_buttons.h"
#include "main/main_form.h"
#include "main/main_refresh.h"
#include "model/model.h"

namespace membrix {
namespace {

constexpr const char* W = kMainWindow;

ControlUpdate visible(const char* control, bool on) {
  return setNumber(W, control, Prop::Visible, on ? 1 : 0);
}

ControlUpdate picture(const char* control, std::string name) {
  return {W, control, Prop::Picture, std::move(name), 0, {}};
}

// Step 4: the lateral-torsional buckling input. It shows the user's tick
// and never sets it: the check box's handler would write the settings.
// `runFinished` false: a run that failed, which decided no moment.
void lateralTorsionalInput(Model& m, bool runFinished) {
  const bool ticked = m.useVipping == 1;
  // A rectangular hollow section or box takes the input by the depth of
  // the section its run worked out; a run that failed worked out none (the
  // section record is the member before's).
  VippingGroup group = vippingGroup(m);
  if (!runFinished && vippingGroup(m.sectionType) == VippingGroup::WhereDeep)
    group = VippingGroup::None;
  switch (group) {
    case VippingGroup::Input:
      m.ui->apply({visible("ch_vipp", true), visible("pic_vipp", true)});
      if (ticked) {
        const SettingsInUse s = settingsInUse(m);
        m.ui->apply({setNumber(W, "ch_vipp", Prop::Checked, 1),
                     visible("zaa", s.loadLevel == 4 && s.lateralRestraints == 0),
                     visible("pic_loadlevel", s.lateralRestraints == 0)});
      } else {
        m.ui->apply({visible("pic_vipp", false), setNumber(W, "ch_vipp", Prop::Checked, 0)});
      }
      break;
    case VippingGroup::None:
      m.ui->apply({visible("ch_vipp", false), visible("pic_vipp", false)});
      break;
    case VippingGroup::BySign:
      // A stiffened plate buckles laterally only with its stiffener's tip in
      // compression; the run that has just ended decided it (a run that
      // failed decided nothing: the moments in the model are the member
      // before's).
      if (!runFinished || !stiffenerTipInCompression(m)) {
        m.ui->apply({visible("ch_vipp", false), visible("pic_vipp", false)});
      } else {
        m.ui->apply({visible("ch_vipp", true), visible("pic_vipp", ticked),
                     setNumber(W, "ch_vipp", Prop::Checked, ticked ? 1 : 0),
                     visible("zaa", false), visible("pic_loadlevel", false)});
      }
      break;
    case VippingGroup::WhereDeep:  // Input or None by the section (vippingGroup)
    case VippingGroup::Unchanged:
      break;
  }
}

}  // namespace

std::optional<std::string> sectionFamilyPicture(const Model& m) {
  switch (m.sectionType) {
    case section::HEA:
    case section::HEB:
    case section::HEM: return "pic_hea";
    case section::IPE: return "pic_ipe";
    case section::UPE: return "pic_upe";
    case section::SHS:
    case section::CFSHS: return "pic_shs";
    case section::RHS:
    case section::CFRHS: return m.rhsOrientation == 1 ? "pic_rhs" : "pic_rhsw";
    case section::AngleEqual: return "pic_l10";
    case section::AngleUnequal: return "pic_l11";
    case section::INP: return "pic_inp";
    case section::UNP: return "pic_unp";
    case section::IDoubleSym:
    case section::General: return "pic_i";
    case section::ISingleSym:
      return m.b1ISingleSym > m.b2ISingleSym ? "pic_it" : "pic_ib";
    case section::Box: return m.aOverhang != 0 ? "pic_box" : "pic_box_1";
    case section::HSQSym: return m.flangeLoadingOption == 1 ? "pic_hsq1" : "pic_hsq1L";
    case section::HSQNonSym: return m.flangeLoadingOption == 1 ? "pic_hsq2" : "pic_hsq2L";
    case section::Tee: return "pic_t";
    case section::BoxNonSym: return "pic_box2";
    case section::Flatbar: return "pic_fb";
    case section::Tube: return "pic_tube";
    case section::PlateFlatbar:
    case section::PlateL:
    case section::PlateLWeld:
    case section::PlateBulbFlat:
    case section::PlateTrapez:
    case section::PlateTee: return "pic_" + std::to_string(m.sectionType) + "s";
    case section::UB:
      switch (m.britishIProfileType) {
        case 1: return "pic_ub";
        case 2: return "pic_uc";
        case 3: return "pic_ubp";
        default: return std::nullopt;
      }
    case section::J: return "pic_j";
    case section::PFC:
      switch (m.britishChannelProfileType) {
        case 1: return "pic_pfc";
        case 2: return "pic_ch";
        default: return std::nullopt;
      }
    default: return std::nullopt;
  }
}

std::string tabButtonPicture(std::string_view button) {
  static constexpr std::pair<const char*, const char*> kPictures[] = {
      {"p01i", "pic_hea"},   {"p02i", "pic_heb"},   {"p03i", "pic_hem"},
      {"p04i", "pic_ipe"},   {"p15i", "pic_inp"},   {"p05i", "pic_upe"},
      {"p16i", "pic_unp"},   {"p06i", "pic_shs"},   {"p07i", "pic_rhs"},
      {"p08i", "pic_cfshs"}, {"p09i", "pic_cfrhs"}, {"p10i", "pic_l10"},
      {"p11i", "pic_l11"},   {"p21i", "pic_i"},     {"p22i", "pic_it"},
      {"p23i", "pic_box"},   {"p27i", "pic_box2"},  {"p24i", "pic_hsq1L"},
      {"p25i", "pic_hsq2L"}, {"p26i", "pic_t"},     {"p56i", "pic_56s"},
      {"p52i", "pic_52s"},   {"p53i", "pic_53s"},   {"Command2", "pic_54s"},
      {"p51i", "pic_51s"},   {"p31i", "pic_tube"},  {"p28i", "pic_fb"},
      {"p41i", "pic_i"},     {"p101i", "pic_ub"},   {"p102i", "pic_j"},
      {"p103i", "pic_pfc"},
  };
  for (const auto& [b, pic] : kPictures)
    if (button == b) return pic;
  return {};
}

namespace {

// Steps 3, 5 to 8: what the member's family and its settings alone decide,
// no result of the run.
ControlUpdates familyControls(const Model& m) {
  ControlUpdates u;
  // 3. The spring field.
  if (isSpringSupport(m.supportCase)) {
    u.push_back(visible("ispring", true));
    u.push_back(setText(W, "ispring", fmt(m, m.springRestraint, "#0")));
  } else if (m.supportCase >= support::PinnedPinned && m.supportCase <= support::Cantilever) {
    u.push_back(visible("ispring", false));
  }
  // 5, 6. The load level.
  const SettingsInUse inUse = settingsInUse(m);
  if (std::string level = loadLevelPicture(m.sectionType, inUse.loadLevel); !level.empty())
    u.push_back(picture("pic_loadlevel", level));
  u.push_back(setText(W, "zaa", "Za = " + fmt(m, m.Za, "#0") + " mm"));
  // 7. End posts and web stiffeners: the input of the families that take
  // them (the others have none and a non-rigid end post, settingsInUse).
  if (auto input = endSupportInput(m.sectionType))
    u.push_back(setNumber(W, "cbuttsupport", Prop::Enabled, *input ? 1 : 0));
  // 8. The picture of the section family.
  if (m.sectionType == section::General) u.push_back(setText(W, "obeam", "General profile"));
  if (auto pic = sectionFamilyPicture(m)) u.push_back(picture("cmdpic", *pic));
  return u;
}

}  // namespace

void updateMainForm(Model& m) {
  // 1. The member sketch.
  drawMemberPane(m);
  // 2. Buckling lengths and curves only under compression, and only for the
  // families that have them.
  m.ui->apply({visible("columnframe", columnDataShown(m))});
  // 4. Lateral-torsional buckling (before the load level's text: both
  // show and hide its controls).
  lateralTorsionalInput(m, true);
  m.ui->apply(familyControls(m));
  // 9. No modal analysis for spring supports (a run that finishes
  // switches it off, run/recalculate.cpp).
  if (isSpringSupport(m.supportCase)) {
    m.ui->apply({visible("cmd_modresult", false), setNumber(W, "ch_modal", Prop::Checked, 0)});
    m.ui->closeWindow("Modal_ns");
  }
}

void showSectionFamily(Model& m) {
  // The member sketch: its supports, length and marks are input.
  drawMemberPane(m);
  lateralTorsionalInput(m, false);
  ControlUpdates u = memberInputTexts(m);
  for (ControlUpdate& c : familyControls(m)) u.push_back(std::move(c));
  // The buckling curves in use and the shear resistances of the end-support
  // window are results of a run: this one has none (those on show would be
  // the member calculated before, another family after a project is
  // opened).
  u.push_back(setText(W, "obcy", ""));
  u.push_back(setText(W, "obcz", ""));
  u.push_back(setText(kEndSupportWindow, "ovrzd", ""));
  u.push_back(setText(kEndSupportWindow, "ovbrzd", ""));
  // Whether the member is in compression is a result the run did not reach:
  // the column data are shown where the input holds a compressive axial
  // load the family carries (never for a family without flexural buckling
  // input), whatever the member before showed.
  u.push_back(visible("columnframe", columnDataShownForInput(m)));
  m.ui->apply(u);
}

}  // namespace membrix
