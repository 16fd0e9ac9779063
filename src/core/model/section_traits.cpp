#include "model/section_traits.h"

#include <array>

#include "model/types.h"

namespace membrix {
namespace {

// One row per family code. A new family writes every field of its row.
constexpr SectionTraits kSectionTraits[] = {
    // European wide flange beams.
    {.type = section::HEA,
     .flexuralCurves = FlexuralCurves::RolledI, .shearCentre = ShearCentre::AtCentroid,
     .mcr = McrRule::ThreeFactor, .ltbCurves = LtbCurves::RolledI,
     .memberModulus = MemberModulus::ByClass, .annexB = AnnexB::Open,
     .ltbInput = VippingGroup::Input, .loadLevel = LoadLevel::Typed,
     .endSupport = EndSupport::Enabled, .loads = LoadsCarried::AllPlanes,
     .afterVz2 = EndforceAfterVz2::ToMz1, .vortex = Vortex::None, .outline = SketchOutline::B2Tw,
     .picture = SectionPicture::Table, .widthLabel = WidthLabel::B,
     .heightLabel = HeightLabel::Whole, .bucklingBlock = BucklingBlock::Shown},
    {.type = section::HEB,
     .flexuralCurves = FlexuralCurves::RolledI, .shearCentre = ShearCentre::AtCentroid,
     .mcr = McrRule::ThreeFactor, .ltbCurves = LtbCurves::RolledI,
     .memberModulus = MemberModulus::ByClass, .annexB = AnnexB::Open,
     .ltbInput = VippingGroup::Input, .loadLevel = LoadLevel::Typed,
     .endSupport = EndSupport::Enabled, .loads = LoadsCarried::AllPlanes,
     .afterVz2 = EndforceAfterVz2::ToMz1, .vortex = Vortex::None, .outline = SketchOutline::B2Tw,
     .picture = SectionPicture::Table, .widthLabel = WidthLabel::B,
     .heightLabel = HeightLabel::Whole, .bucklingBlock = BucklingBlock::Shown},
    {.type = section::HEM,
     .flexuralCurves = FlexuralCurves::RolledI, .shearCentre = ShearCentre::AtCentroid,
     .mcr = McrRule::ThreeFactor, .ltbCurves = LtbCurves::RolledI,
     .memberModulus = MemberModulus::ByClass, .annexB = AnnexB::Open,
     .ltbInput = VippingGroup::Input, .loadLevel = LoadLevel::Typed,
     .endSupport = EndSupport::Enabled, .loads = LoadsCarried::AllPlanes,
     .afterVz2 = EndforceAfterVz2::ToMz1, .vortex = Vortex::None, .outline = SketchOutline::B2Tw,
     .picture = SectionPicture::Table, .widthLabel = WidthLabel::B,
     .heightLabel = HeightLabel::Whole, .bucklingBlock = BucklingBlock::Shown},
    {.type = section::IPE,
     .flexuralCurves = FlexuralCurves::RolledI, .shearCentre = ShearCentre::AtCentroid,
     .mcr = McrRule::ThreeFactor, .ltbCurves = LtbCurves::RolledI,
     .memberModulus = MemberModulus::ByClass, .annexB = AnnexB::Open,
     .ltbInput = VippingGroup::Input, .loadLevel = LoadLevel::Typed,
     .endSupport = EndSupport::Enabled, .loads = LoadsCarried::AllPlanes,
     .afterVz2 = EndforceAfterVz2::ToMz1, .vortex = Vortex::None, .outline = SketchOutline::B2Tw,
     .picture = SectionPicture::Table, .widthLabel = WidthLabel::B,
     .heightLabel = HeightLabel::Whole, .bucklingBlock = BucklingBlock::Shown},
    // European channels with parallel flanges.
    {.type = section::UPE,
     .flexuralCurves = FlexuralCurves::CurveC, .shearCentre = ShearCentre::Channel,
     .mcr = McrRule::ThreeFactor, .ltbCurves = LtbCurves::CurveD,
     .memberModulus = MemberModulus::ByClass, .annexB = AnnexB::Open,
     .ltbInput = VippingGroup::Input, .loadLevel = LoadLevel::Typed,
     .endSupport = EndSupport::Disabled, .loads = LoadsCarried::AllPlanes,
     .afterVz2 = EndforceAfterVz2::ToMz1, .vortex = Vortex::None, .outline = SketchOutline::B2Tw,
     .picture = SectionPicture::Table, .widthLabel = WidthLabel::B,
     .heightLabel = HeightLabel::Whole, .bucklingBlock = BucklingBlock::Shown},
    // Hot-finished square hollow sections.
    {.type = section::SHS,
     .flexuralCurves = FlexuralCurves::HotFinishedHollow, .shearCentre = ShearCentre::AtCentroid,
     .mcr = McrRule::None, .ltbCurves = LtbCurves::None, .memberModulus = MemberModulus::ByClass,
     .annexB = AnnexB::Hollow, .ltbInput = VippingGroup::None, .loadLevel = LoadLevel::Typed,
     .endSupport = EndSupport::Enabled, .loads = LoadsCarried::AllPlanes,
     .afterVz2 = EndforceAfterVz2::ToMz1, .vortex = Vortex::Rectangular,
     .outline = SketchOutline::B2Tw, .picture = SectionPicture::Table,
     .widthLabel = WidthLabel::B, .heightLabel = HeightLabel::Whole,
     .bucklingBlock = BucklingBlock::Shown},
    // Hot-finished rectangular hollow sections, standing or turned.
    {.type = section::RHS,
     .flexuralCurves = FlexuralCurves::HotFinishedHollow, .shearCentre = ShearCentre::AtCentroid,
     .mcr = McrRule::ThreeFactor, .ltbCurves = LtbCurves::CurveD,
     .memberModulus = MemberModulus::ByClass, .annexB = AnnexB::Hollow,
     .ltbInput = VippingGroup::WhereDeep, .loadLevel = LoadLevel::Typed,
     .endSupport = EndSupport::Enabled, .loads = LoadsCarried::AllPlanes,
     .afterVz2 = EndforceAfterVz2::ToMz1, .vortex = Vortex::Rectangular,
     .outline = SketchOutline::B2Tw, .picture = SectionPicture::TableTurnable,
     .widthLabel = WidthLabel::B, .heightLabel = HeightLabel::Whole,
     .bucklingBlock = BucklingBlock::Shown},
    // Cold-formed square hollow sections.
    {.type = section::CFSHS,
     .flexuralCurves = FlexuralCurves::ColdFormedHollow, .shearCentre = ShearCentre::AtCentroid,
     .mcr = McrRule::None, .ltbCurves = LtbCurves::None, .memberModulus = MemberModulus::ByClass,
     .annexB = AnnexB::Hollow, .ltbInput = VippingGroup::None, .loadLevel = LoadLevel::Typed,
     .endSupport = EndSupport::Enabled, .loads = LoadsCarried::AllPlanes,
     .afterVz2 = EndforceAfterVz2::ToMz1, .vortex = Vortex::Rectangular,
     .outline = SketchOutline::B2Tw, .picture = SectionPicture::Table,
     .widthLabel = WidthLabel::B, .heightLabel = HeightLabel::Whole,
     .bucklingBlock = BucklingBlock::Shown},
    // Cold-formed rectangular hollow sections.
    {.type = section::CFRHS,
     .flexuralCurves = FlexuralCurves::ColdFormedHollow, .shearCentre = ShearCentre::AtCentroid,
     .mcr = McrRule::ThreeFactor, .ltbCurves = LtbCurves::CurveD,
     .memberModulus = MemberModulus::ByClass, .annexB = AnnexB::Hollow,
     .ltbInput = VippingGroup::WhereDeep, .loadLevel = LoadLevel::Typed,
     .endSupport = EndSupport::Enabled, .loads = LoadsCarried::AllPlanes,
     .afterVz2 = EndforceAfterVz2::ToMz1, .vortex = Vortex::Rectangular,
     .outline = SketchOutline::B2Tw, .picture = SectionPicture::TableTurnable,
     .widthLabel = WidthLabel::B, .heightLabel = HeightLabel::Whole,
     .bucklingBlock = BucklingBlock::Shown},
    // Equal-leg angles.
    {.type = section::AngleEqual,
     .flexuralCurves = FlexuralCurves::Angle, .shearCentre = ShearCentre::EqualAngle,
     .mcr = McrRule::None, .ltbCurves = LtbCurves::None, .memberModulus = MemberModulus::ByClass,
     .annexB = AnnexB::Open, .ltbInput = VippingGroup::None, .loadLevel = LoadLevel::Typed,
     .endSupport = EndSupport::Disabled, .loads = LoadsCarried::AllPlanes,
     .afterVz2 = EndforceAfterVz2::ToMz1, .vortex = Vortex::None, .outline = SketchOutline::B2Tw,
     .picture = SectionPicture::Table, .widthLabel = WidthLabel::B,
     .heightLabel = HeightLabel::Whole, .bucklingBlock = BucklingBlock::Shown},
    // Unequal-leg angles.
    {.type = section::AngleUnequal,
     .flexuralCurves = FlexuralCurves::Angle, .shearCentre = ShearCentre::UnequalAngle,
     .mcr = McrRule::None, .ltbCurves = LtbCurves::None, .memberModulus = MemberModulus::ByClass,
     .annexB = AnnexB::Open, .ltbInput = VippingGroup::None, .loadLevel = LoadLevel::Typed,
     .endSupport = EndSupport::Disabled, .loads = LoadsCarried::AllPlanes,
     .afterVz2 = EndforceAfterVz2::ToMz1, .vortex = Vortex::None, .outline = SketchOutline::B2Tw,
     .picture = SectionPicture::Table, .widthLabel = WidthLabel::B,
     .heightLabel = HeightLabel::Whole, .bucklingBlock = BucklingBlock::Shown},
    // I sections with tapered flanges.
    {.type = section::INP,
     .flexuralCurves = FlexuralCurves::RolledI, .shearCentre = ShearCentre::AtCentroid,
     .mcr = McrRule::ThreeFactor, .ltbCurves = LtbCurves::RolledI,
     .memberModulus = MemberModulus::ByClass, .annexB = AnnexB::Open,
     .ltbInput = VippingGroup::Input, .loadLevel = LoadLevel::Typed,
     .endSupport = EndSupport::Enabled, .loads = LoadsCarried::AllPlanes,
     .afterVz2 = EndforceAfterVz2::ToMz1, .vortex = Vortex::None, .outline = SketchOutline::B2Tw,
     .picture = SectionPicture::Table, .widthLabel = WidthLabel::B,
     .heightLabel = HeightLabel::Whole, .bucklingBlock = BucklingBlock::Shown},
    // Channels with tapered flanges.
    {.type = section::UNP,
     .flexuralCurves = FlexuralCurves::CurveC, .shearCentre = ShearCentre::Channel,
     .mcr = McrRule::ThreeFactor, .ltbCurves = LtbCurves::CurveD,
     .memberModulus = MemberModulus::ByClass, .annexB = AnnexB::Open,
     .ltbInput = VippingGroup::Input, .loadLevel = LoadLevel::Typed,
     .endSupport = EndSupport::Disabled, .loads = LoadsCarried::AllPlanes,
     .afterVz2 = EndforceAfterVz2::ToMz1, .vortex = Vortex::None, .outline = SketchOutline::B2Tw,
     .picture = SectionPicture::Table, .widthLabel = WidthLabel::B,
     .heightLabel = HeightLabel::Whole, .bucklingBlock = BucklingBlock::Shown},
    // The welded doubly symmetric I.
    {.type = section::IDoubleSym,
     .flexuralCurves = FlexuralCurves::WeldedI, .shearCentre = ShearCentre::AtCentroid,
     .mcr = McrRule::ThreeFactor, .ltbCurves = LtbCurves::WeldedI,
     .memberModulus = MemberModulus::ByClass, .annexB = AnnexB::Open,
     .ltbInput = VippingGroup::Input, .loadLevel = LoadLevel::Typed,
     .endSupport = EndSupport::Enabled, .loads = LoadsCarried::AllPlanes,
     .afterVz2 = EndforceAfterVz2::ToMz1, .vortex = Vortex::None, .outline = SketchOutline::B2Tw,
     .picture = SectionPicture::Welded, .widthLabel = WidthLabel::B,
     .heightLabel = HeightLabel::Whole, .bucklingBlock = BucklingBlock::Shown},
    // The welded single-symmetric I.
    {.type = section::ISingleSym,
     .flexuralCurves = FlexuralCurves::WeldedI, .shearCentre = ShearCentre::SingleSymmetricI,
     .mcr = McrRule::SingleSymmetricI, .ltbCurves = LtbCurves::SingleSymmetricI,
     .memberModulus = MemberModulus::ByCompressedFlange, .annexB = AnnexB::Open,
     .ltbInput = VippingGroup::Input, .loadLevel = LoadLevel::Typed,
     .endSupport = EndSupport::Enabled, .loads = LoadsCarried::AllPlanes,
     .afterVz2 = EndforceAfterVz2::ToN, .vortex = Vortex::None, .outline = SketchOutline::B1B2,
     .picture = SectionPicture::SingleSymmetricI, .widthLabel = WidthLabel::WiderFlangeOfI,
     .heightLabel = HeightLabel::Whole, .bucklingBlock = BucklingBlock::Shown},
    // The welded box.
    {.type = section::Box,
     .flexuralCurves = FlexuralCurves::WeldedBox, .shearCentre = ShearCentre::AtCentroid,
     .mcr = McrRule::ThreeFactor, .ltbCurves = LtbCurves::CurveD,
     .memberModulus = MemberModulus::ByClass, .annexB = AnnexB::Hollow,
     .ltbInput = VippingGroup::WhereDeep, .loadLevel = LoadLevel::Typed,
     .endSupport = EndSupport::Enabled, .loads = LoadsCarried::AllPlanes,
     .afterVz2 = EndforceAfterVz2::ToMz1, .vortex = Vortex::Rectangular,
     .outline = SketchOutline::B1B2, .picture = SectionPicture::WeldedBox,
     .widthLabel = WidthLabel::B, .heightLabel = HeightLabel::Whole,
     .bucklingBlock = BucklingBlock::Shown},
    // The HSQ beams, loaded in the z plane.
    {.type = section::HSQSym,
     .flexuralCurves = FlexuralCurves::None, .shearCentre = ShearCentre::AtCentroid,
     .mcr = McrRule::None, .ltbCurves = LtbCurves::None, .memberModulus = MemberModulus::ByClass,
     .annexB = AnnexB::None, .ltbInput = VippingGroup::None, .loadLevel = LoadLevel::Typed,
     .endSupport = EndSupport::Enabled, .loads = LoadsCarried::ZPlaneOnly,
     .afterVz2 = EndforceAfterVz2::ToMy1, .vortex = Vortex::None, .outline = SketchOutline::B1B2,
     .picture = SectionPicture::Welded, .widthLabel = WidthLabel::B2,
     .heightLabel = HeightLabel::AboveBottomPlate, .bucklingBlock = BucklingBlock::None},
    {.type = section::HSQNonSym,
     .flexuralCurves = FlexuralCurves::None, .shearCentre = ShearCentre::AtCentroid,
     .mcr = McrRule::None, .ltbCurves = LtbCurves::None, .memberModulus = MemberModulus::ByClass,
     .annexB = AnnexB::None, .ltbInput = VippingGroup::None, .loadLevel = LoadLevel::Typed,
     .endSupport = EndSupport::Enabled, .loads = LoadsCarried::ZPlaneOnly,
     .afterVz2 = EndforceAfterVz2::ToMy1, .vortex = Vortex::None, .outline = SketchOutline::B1B2,
     .picture = SectionPicture::Welded, .widthLabel = WidthLabel::B2,
     .heightLabel = HeightLabel::AboveBottomPlate, .bucklingBlock = BucklingBlock::None},
    // The welded T, which carries axial force alone.
    {.type = section::Tee,
     .flexuralCurves = FlexuralCurves::CurveC, .shearCentre = ShearCentre::Tee,
     .mcr = McrRule::None, .ltbCurves = LtbCurves::None, .memberModulus = MemberModulus::ByClass,
     .annexB = AnnexB::Open, .ltbInput = VippingGroup::None, .loadLevel = LoadLevel::Typed,
     .endSupport = EndSupport::Disabled, .loads = LoadsCarried::AxialOnly,
     .afterVz2 = EndforceAfterVz2::Stays, .vortex = Vortex::None, .outline = SketchOutline::B1B2,
     .picture = SectionPicture::Welded, .widthLabel = WidthLabel::B,
     .heightLabel = HeightLabel::Whole, .bucklingBlock = BucklingBlock::Shown},
    // The box with unequal flanges, loaded in the z plane.
    {.type = section::BoxNonSym,
     .flexuralCurves = FlexuralCurves::None, .shearCentre = ShearCentre::AtCentroid,
     .mcr = McrRule::None, .ltbCurves = LtbCurves::None, .memberModulus = MemberModulus::ByClass,
     .annexB = AnnexB::None, .ltbInput = VippingGroup::None, .loadLevel = LoadLevel::Typed,
     .endSupport = EndSupport::Enabled, .loads = LoadsCarried::ZPlaneOnly,
     .afterVz2 = EndforceAfterVz2::ToMy1, .vortex = Vortex::None, .outline = SketchOutline::B1B2,
     .picture = SectionPicture::Welded, .widthLabel = WidthLabel::WiderFlangeOfBox,
     .heightLabel = HeightLabel::Whole, .bucklingBlock = BucklingBlock::None},
    // The flat bar: class 1 for every action, bent about its strong axis.
    {.type = section::Flatbar,
     .flexuralCurves = FlexuralCurves::CurveC, .shearCentre = ShearCentre::AtCentroid,
     .mcr = McrRule::ThreeFactor, .ltbCurves = LtbCurves::CurveD,
     .memberModulus = MemberModulus::Plastic, .annexB = AnnexB::Open,
     .ltbInput = VippingGroup::Input, .loadLevel = LoadLevel::Typed,
     .endSupport = EndSupport::Disabled, .loads = LoadsCarried::ZPlaneAndAxial,
     .afterVz2 = EndforceAfterVz2::Stays, .vortex = Vortex::None, .outline = SketchOutline::B2Tw,
     .picture = SectionPicture::Welded, .widthLabel = WidthLabel::Tw,
     .heightLabel = HeightLabel::Whole, .bucklingBlock = BucklingBlock::Shown},
    // The circular hollow section.
    {.type = section::Tube,
     .flexuralCurves = FlexuralCurves::Tube, .shearCentre = ShearCentre::AtCentroid,
     .mcr = McrRule::None, .ltbCurves = LtbCurves::None, .memberModulus = MemberModulus::ByClass,
     .annexB = AnnexB::Hollow, .ltbInput = VippingGroup::None, .loadLevel = LoadLevel::Typed,
     .endSupport = EndSupport::Disabled, .loads = LoadsCarried::AllPlanes,
     .afterVz2 = EndforceAfterVz2::ToMz1, .vortex = Vortex::Circular,
     .outline = SketchOutline::Tube, .picture = SectionPicture::Welded,
     .widthLabel = WidthLabel::None, .heightLabel = HeightLabel::Whole,
     .bucklingBlock = BucklingBlock::Shown},
    // The general profile of the user's properties.
    {.type = section::General,
     .flexuralCurves = FlexuralCurves::WeldedI, .shearCentre = ShearCentre::AtCentroid,
     .mcr = McrRule::GeneralProfile, .ltbCurves = LtbCurves::GeneralProfile,
     .memberModulus = MemberModulus::ByClass, .annexB = AnnexB::Open,
     .ltbInput = VippingGroup::Input, .loadLevel = LoadLevel::Typed,
     .endSupport = EndSupport::Disabled, .loads = LoadsCarried::AllPlanes,
     .afterVz2 = EndforceAfterVz2::ToMz1, .vortex = Vortex::None,
     .outline = SketchOutline::PictureOnly, .picture = SectionPicture::Welded,
     .widthLabel = WidthLabel::None, .heightLabel = HeightLabel::Whole,
     .bucklingBlock = BucklingBlock::Shown},
    // The plates with a stiffener, loaded in the z plane.
    {.type = section::PlateFlatbar,
     .flexuralCurves = FlexuralCurves::None, .shearCentre = ShearCentre::AtCentroid,
     .mcr = McrRule::PlateWithFlatbar, .ltbCurves = LtbCurves::PlateOther,
     .memberModulus = MemberModulus::Stiffener, .annexB = AnnexB::None,
     .ltbInput = VippingGroup::BySign, .loadLevel = LoadLevel::Typed,
     .endSupport = EndSupport::Enabled, .loads = LoadsCarried::StiffenedPlate,
     .afterVz2 = EndforceAfterVz2::ToMy1, .vortex = Vortex::None, .outline = SketchOutline::B1B2,
     .picture = SectionPicture::StiffenedPlate, .widthLabel = WidthLabel::B1,
     .heightLabel = HeightLabel::Stiffener, .bucklingBlock = BucklingBlock::Shown},
    {.type = section::PlateL,
     .flexuralCurves = FlexuralCurves::None, .shearCentre = ShearCentre::AtCentroid,
     .mcr = McrRule::PlateWithStiffener, .ltbCurves = LtbCurves::PlateOther,
     .memberModulus = MemberModulus::Stiffener, .annexB = AnnexB::None,
     .ltbInput = VippingGroup::BySign, .loadLevel = LoadLevel::Typed,
     .endSupport = EndSupport::Enabled, .loads = LoadsCarried::StiffenedPlate,
     .afterVz2 = EndforceAfterVz2::ToMy1, .vortex = Vortex::None, .outline = SketchOutline::B1,
     .picture = SectionPicture::StiffenedPlate, .widthLabel = WidthLabel::B1,
     .heightLabel = HeightLabel::Stiffener, .bucklingBlock = BucklingBlock::Shown},
    {.type = section::PlateLWeld,
     .flexuralCurves = FlexuralCurves::None, .shearCentre = ShearCentre::AtCentroid,
     .mcr = McrRule::PlateWithStiffener, .ltbCurves = LtbCurves::PlateOther,
     .memberModulus = MemberModulus::Stiffener, .annexB = AnnexB::None,
     .ltbInput = VippingGroup::BySign, .loadLevel = LoadLevel::Typed,
     .endSupport = EndSupport::Enabled, .loads = LoadsCarried::StiffenedPlate,
     .afterVz2 = EndforceAfterVz2::ToMy1, .vortex = Vortex::None, .outline = SketchOutline::B1B2,
     .picture = SectionPicture::StiffenedPlate, .widthLabel = WidthLabel::B1,
     .heightLabel = HeightLabel::Stiffener, .bucklingBlock = BucklingBlock::Shown},
    {.type = section::PlateBulbFlat,
     .flexuralCurves = FlexuralCurves::None, .shearCentre = ShearCentre::AtCentroid,
     .mcr = McrRule::PlateWithStiffener, .ltbCurves = LtbCurves::PlateOther,
     .memberModulus = MemberModulus::Stiffener, .annexB = AnnexB::None,
     .ltbInput = VippingGroup::BySign, .loadLevel = LoadLevel::Typed,
     .endSupport = EndSupport::Enabled, .loads = LoadsCarried::StiffenedPlate,
     .afterVz2 = EndforceAfterVz2::ToMy1, .vortex = Vortex::None, .outline = SketchOutline::B1,
     .picture = SectionPicture::StiffenedPlate, .widthLabel = WidthLabel::B1,
     .heightLabel = HeightLabel::Stiffener, .bucklingBlock = BucklingBlock::Shown},
    // The plate with a trapezoid: stored dimensions but no section routine;
    // what the plates with a stiffener share, nothing drawn.
    {.type = section::PlateTrapez,
     .flexuralCurves = FlexuralCurves::None, .shearCentre = ShearCentre::AtCentroid,
     .mcr = McrRule::PlateWithStiffener, .ltbCurves = LtbCurves::PlateOther,
     .memberModulus = MemberModulus::Stiffener, .annexB = AnnexB::None,
     .ltbInput = VippingGroup::BySign, .loadLevel = LoadLevel::Typed,
     .endSupport = EndSupport::Unchanged, .loads = LoadsCarried::StiffenedPlate,
     .afterVz2 = EndforceAfterVz2::ToMy1, .vortex = Vortex::None, .outline = SketchOutline::None,
     .picture = SectionPicture::None, .widthLabel = WidthLabel::B1,
     .heightLabel = HeightLabel::Stiffener, .bucklingBlock = BucklingBlock::Shown},
    {.type = section::PlateTee,
     .flexuralCurves = FlexuralCurves::None, .shearCentre = ShearCentre::AtCentroid,
     .mcr = McrRule::PlateWithStiffener, .ltbCurves = LtbCurves::PlateTee,
     .memberModulus = MemberModulus::Stiffener, .annexB = AnnexB::None,
     .ltbInput = VippingGroup::BySign, .loadLevel = LoadLevel::Typed,
     .endSupport = EndSupport::Enabled, .loads = LoadsCarried::StiffenedPlate,
     .afterVz2 = EndforceAfterVz2::ToMy1, .vortex = Vortex::None, .outline = SketchOutline::B1B2,
     .picture = SectionPicture::StiffenedPlate, .widthLabel = WidthLabel::B1,
     .heightLabel = HeightLabel::Stiffener, .bucklingBlock = BucklingBlock::Shown},
    // British universal beams and columns (UB, UC, UBP).
    {.type = section::UB,
     .flexuralCurves = FlexuralCurves::RolledI, .shearCentre = ShearCentre::AtCentroid,
     .mcr = McrRule::ThreeFactor, .ltbCurves = LtbCurves::RolledI,
     .memberModulus = MemberModulus::ByClass, .annexB = AnnexB::Open,
     .ltbInput = VippingGroup::Input, .loadLevel = LoadLevel::Typed,
     .endSupport = EndSupport::Enabled, .loads = LoadsCarried::AllPlanes,
     .afterVz2 = EndforceAfterVz2::ToMz1, .vortex = Vortex::None, .outline = SketchOutline::B2Tw,
     .picture = SectionPicture::BritishI, .widthLabel = WidthLabel::B,
     .heightLabel = HeightLabel::Whole, .bucklingBlock = BucklingBlock::Shown},
    // British joists.
    {.type = section::J,
     .flexuralCurves = FlexuralCurves::RolledI, .shearCentre = ShearCentre::AtCentroid,
     .mcr = McrRule::ThreeFactor, .ltbCurves = LtbCurves::RolledI,
     .memberModulus = MemberModulus::ByClass, .annexB = AnnexB::Open,
     .ltbInput = VippingGroup::Input, .loadLevel = LoadLevel::Typed,
     .endSupport = EndSupport::Enabled, .loads = LoadsCarried::AllPlanes,
     .afterVz2 = EndforceAfterVz2::ToMz1, .vortex = Vortex::None, .outline = SketchOutline::B2Tw,
     .picture = SectionPicture::BritishJ, .widthLabel = WidthLabel::B,
     .heightLabel = HeightLabel::Whole, .bucklingBlock = BucklingBlock::Shown},
    // British parallel flange channels.
    {.type = section::PFC,
     .flexuralCurves = FlexuralCurves::CurveC, .shearCentre = ShearCentre::Channel,
     .mcr = McrRule::ThreeFactor, .ltbCurves = LtbCurves::CurveD,
     .memberModulus = MemberModulus::ByClass, .annexB = AnnexB::Open,
     .ltbInput = VippingGroup::Input, .loadLevel = LoadLevel::Typed,
     .endSupport = EndSupport::Disabled, .loads = LoadsCarried::AllPlanes,
     .afterVz2 = EndforceAfterVz2::ToMz1, .vortex = Vortex::None, .outline = SketchOutline::B2Tw,
     .picture = SectionPicture::BritishChannel, .widthLabel = WidthLabel::B,
     .heightLabel = HeightLabel::Whole, .bucklingBlock = BucklingBlock::Shown},
};

constexpr SectionTraits kNoFamily{.type = 0,
                                  .flexuralCurves = FlexuralCurves::None,
                                  .shearCentre = ShearCentre::AtCentroid,
                                  .mcr = McrRule::None,
                                  .ltbCurves = LtbCurves::None,
                                  .memberModulus = MemberModulus::ByClass,
                                  .annexB = AnnexB::None,
                                  .ltbInput = VippingGroup::Unchanged,
                                  .loadLevel = LoadLevel::Typed,
                                  .endSupport = EndSupport::Unchanged,
                                  .loads = LoadsCarried::AllPlanes,
                                  .afterVz2 = EndforceAfterVz2::Stays,
                                  .vortex = Vortex::None,
                                  .outline = SketchOutline::None,
                                  .picture = SectionPicture::None,
                                  .widthLabel = WidthLabel::None,
                                  .heightLabel = HeightLabel::Whole,
                                  .bucklingBlock = BucklingBlock::None};

// The codes run from 1 to a little over 100: the row of each code by
// index, found once at compile time (-1: no family).
constexpr int kLargestCode = 127;
constexpr std::array<int8_t, kLargestCode + 1> kRowOfCode = [] {
  std::array<int8_t, kLargestCode + 1> rows{};
  for (auto& r : rows) r = -1;
  for (std::size_t i = 0; i < std::size(kSectionTraits); ++i)
    rows[static_cast<std::size_t>(kSectionTraits[i].type)] = static_cast<int8_t>(i);
  return rows;
}();

}  // namespace

static_assert(kLargestCode + 1 == kSectionTraitCodes);

constexpr std::array<const SectionTraits*, kSectionTraitCodes> kSectionTraitsOfCode = [] {
  std::array<const SectionTraits*, kSectionTraitCodes> records{};
  for (std::size_t code = 0; code < records.size(); ++code)
    records[code] = kRowOfCode[code] < 0 ? nullptr : &kSectionTraits[kRowOfCode[code]];
  return records;
}();

constexpr SectionTraits kNoFamilyTraits = kNoFamily;

std::span<const SectionTraits> sectionTraitsTable() { return kSectionTraits; }

bool hasRolledLtbCurve(int16_t sectionType) {
  switch (sectionTraits(sectionType).ltbCurves) {
    case LtbCurves::RolledI:
    case LtbCurves::WeldedI:
    case LtbCurves::GeneralProfile:
    case LtbCurves::SingleSymmetricI: return true;
    default: return false;
  }
}

bool hasUnsetField(const SectionTraits& t) {
  return t.flexuralCurves == FlexuralCurves::Unset || t.shearCentre == ShearCentre::Unset ||
         t.mcr == McrRule::Unset || t.ltbCurves == LtbCurves::Unset ||
         t.memberModulus == MemberModulus::Unset || t.annexB == AnnexB::Unset ||
         t.ltbInput == VippingGroup::Unchanged || t.loadLevel == LoadLevel::Unset ||
         t.endSupport == EndSupport::Unset || t.loads == LoadsCarried::Unset ||
         t.afterVz2 == EndforceAfterVz2::Unset || t.vortex == Vortex::Unset ||
         t.outline == SketchOutline::Unset || t.picture == SectionPicture::Unset ||
         t.widthLabel == WidthLabel::Unset || t.heightLabel == HeightLabel::Unset ||
         t.bucklingBlock == BucklingBlock::Unset;
}

}  // namespace membrix
