#include "reports/section_blocks.h"

#include "model/types.h"
#include "reports/prop_blocks.h"
#include "reports/stab_blocks.h"

namespace membrix {

namespace {

using BlockRows = std::span<const ReportRow> (*)();

// Tested in this order; nullptr: the family's block is not part of the
// program yet, and the report prints none.
struct SectionBlocks {
  int16_t first, last;  // section types first to last
  BlockRows prop, stab;
};
constexpr SectionBlocks kBlocks[] = {
    {section::HEA, section::IPE, propSectionIRows, stabSectionIRows},
    {section::INP, section::INP, propSectionIRows, stabSectionIRows},
    {section::IDoubleSym, section::IDoubleSym, propSectionIRows, stabSectionIRows},
    {section::UB, section::J, propSectionIRows, stabSectionIRows},
    {section::UPE, section::UPE, propSectionChannelRows, stabSectionChannelRows},
    {section::UNP, section::UNP, propSectionChannelRows, stabSectionChannelRows},
    {section::PFC, section::PFC, propSectionChannelRows, stabSectionChannelRows},
    {section::SHS, section::CFRHS, propSectionHollowRows, stabSectionHollowRows},
    {section::Box, section::Box, propSectionHollowRows, stabSectionHollowRows},
    {section::AngleEqual, section::AngleEqual, propSectionAngleRows, stabSectionAngleRows},
    {section::AngleUnequal, section::AngleUnequal, propSectionAngleRows, stabSectionAngleRows},
    {section::ISingleSym, section::ISingleSym, propSectionISingleSymRows,
     stabSectionISingleSymRows},
    {section::HSQSym, section::HSQNonSym, propSectionHSQRows, stabSectionHSQRows},
    {section::Tee, section::Tee, propSectionTeeRows, stabSectionTeeRows},
    {section::BoxNonSym, section::BoxNonSym, propSectionBoxNonSymRows, stabSectionBoxNonSymRows},
    {section::Flatbar, section::Flatbar, propSectionFlatbarRows, stabSectionFlatbarRows},
    {section::Tube, section::Tube, propSectionTubeRows, stabSectionTubeRows},
    {section::General, section::General, propSectionGeneralRows, stabSectionGeneralRows},
    {section::PlateFlatbar, section::PlateFlatbar, propSectionPlateFlatbarRows,
     stabSectionPlateFlatbarRows},
    {section::PlateL, section::PlateTee, propSectionPlateProfileRows,
     stabSectionPlateProfileRows},  // plate and profile
};

std::span<const ReportRow> rowsOf(int16_t sectionType, BlockRows SectionBlocks::*report) {
  for (const SectionBlocks& block : kBlocks)
    if (sectionType >= block.first && sectionType <= block.last)
      return block.*report ? (block.*report)() : std::span<const ReportRow>();
  return {};
}

}  // namespace

std::span<const ReportRow> propSectionRows(int16_t sectionType) {
  return rowsOf(sectionType, &SectionBlocks::prop);
}
std::span<const ReportRow> stabSectionRows(int16_t sectionType) {
  return rowsOf(sectionType, &SectionBlocks::stab);
}

}  // namespace membrix
