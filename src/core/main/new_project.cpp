#include "main/new_project.h"

#include "main/program_steps.h"
#include "model/model.h"
#include "run/recalculate.h"

namespace membrix {

namespace {

// 1. Program and project state.
void setProgramState(Model& m) {
  m.accentColor = static_cast<int32_t>(rgb(0, 85, 152));
  m.projectReserved1 = 1;
  m.projectReserved2 = 1.0f;
  m.projectPath = kNewFilePath;
  m.projectName = "Project";
  m.identification = "Test";
  m.IRLimit = 1.0f;
}

// 2. First member settings.
void setFirstMemberSettings(Model& m) {
  m.steelGrade = 5;
  m.rhsOrientation = 1;
  m.tubeForming = 1;
  m.ignoreFlangeBuckling = 0;
}

// Steps 4 to 19: the rest of the project.
void setProjectData(Model& m) {
  // 4. Member settings.
  m.endPost = 0;
  m.webStiffeners = 0;
  m.supportCase = support::PinnedPinned;
  m.loadMode = kLoadModeMemberLoads;
  m.includeSelfweight = 0;
  m.pmxRelative = 0;
  m.qtxRelative = 0;
  m.cpRelative = 0;
  m.loadLevel = 1;
  m.useVipping = 1;
  m.vippingLengthCase = 2;
  m.lateralRestraints = 0;
  m.governingSegment = 0;
  m.manualCFactors = 0;
  m.vippingCurveCase = 3;
  m.alternativeC1 = 0;
  m.angleConnection = 1;
  m.class3WebOption = 1;
  m.flangeLoadingOption = 0;
  m.useModal = 0;

  // 5. Check marks: row 1 of each load table.
  m.loadNChecked[1] = kTrue;
  m.loadNChecked[2] = m.loadNChecked[3] = 0;
  m.loadQChecked[1] = kTrue;
  for (int i = 2; i <= 4; ++i) m.loadQChecked[i] = 0;
  m.loadQtChecked[1] = kTrue;
  m.loadQtChecked[2] = m.loadQtChecked[3] = 0;
  m.loadPMChecked[1] = kTrue;
  for (int i = 2; i <= 8; ++i) m.loadPMChecked[i] = 0;

  // 6. Lateral-torsional buckling and buckling lengths.
  m.kLT = 1.0f;
  m.kLTTyped = 0;
  m.C1i = 1;
  m.C2i = 1;
  m.C3i = 1;
  m.bucklingLengthFactorY = 1.0f;
  m.bucklingLengthFactorZ = 1.0f;

  // 7. Selected sizes.
  m.rowHEA = m.rowHEB = m.rowHEM = m.rowIPE = m.rowUPE = m.rowUNP = 10;
  m.rowL3 = 5;
  m.rowHP = 5;

  // 8.
  m.bucklingCurveChoiceY = 0;
  m.bucklingCurveChoiceZ = 0;
  m.bucklingCaseY = 2;
  m.bucklingCaseZ = 2;
  m.boxWeldOption = 0;
  m.figureNotToScale = 1;
  m.noLateralEndforces = 0;
  m.steelDensity = 7850;
  m.sectionType = section::HEA;
  m.loadsInY = 0;

  // 9. Selected sizes.
  m.rowSHS = m.rowRHS = m.rowCFSHS = m.rowCFRHS = m.rowL1 = 50;
  m.rowL2 = 40;
  m.rowINP = 11;

  // 10. Welded and HSQ families (mm).
  m.hIDoubleSym = 600; m.bIDoubleSym = 300; m.twIDoubleSym = 12; m.tfIDoubleSym = 20;
  m.hISingleSym = 600; m.b1ISingleSym = 200; m.b2ISingleSym = 400;
  m.twISingleSym = 12; m.tf1ISingleSym = 20; m.tf2ISingleSym = 20;
  m.hBox = 600; m.bBox = 600; m.aBox = 50; m.twBox = 10; m.tfBox = 20;
  m.hHSQSym = 300; m.b1HSQSym = 300; m.b2HSQSym = 540; m.twHSQSym = 6;
  m.tf1HSQSym = 25; m.tf2HSQSym = 15; m.cHSQSym = 5; m.flangeLoadHSQSym = 50;
  m.hHSQNonSym = 300; m.b1HSQNonSym = 300; m.b2HSQNonSym = 430; m.twHSQNonSym = 6;
  m.tf1HSQNonSym = 25; m.tf2HSQNonSym = 15; m.cHSQNonSym = 15;

  // 11. The other families the user defines (mm).
  m.hTee = 200; m.bTee = 200; m.twTee = 10; m.tfTee = 10.0f;
  m.hBoxNonSym = 600; m.b1BoxNonSym = 600; m.b2BoxNonSym = 600;
  m.twBoxNonSym = 10; m.tf1BoxNonSym = 20; m.tf2BoxNonSym = 20; m.cBoxNonSym = 25.0f;
  m.hFlatbar = 150.0f; m.tFlatbar = 12.0f;
  m.dTube = 300.0f; m.tTube = 10.0f;
  m.identGeneral = "General";
  m.tmaxGeneral = 12;
  m.AxGeneral = 18720; m.AyGeneral = 12000; m.AzGeneral = 6720;
  m.IyGeneral = 1.185e9f; m.IzGeneral = 9.008e7f; m.IxGeneral = 1.923e6f;
  m.IwGeneral = 7.569e12f;
  m.WelyGeneral = 3.951e6f; m.WelzGeneral = 6.005e5f;
  m.WplyGeneral = 4.421e6f; m.WplzGeneral = 9.202e5f;
  m.classNGeneral = 3; m.classMyGeneral = 1; m.classMzGeneral = 1;
  m.hPlateFlatbar = 200; m.b1PlateFlatbar = 600; m.twPlateFlatbar = 10;
  m.tf1PlateFlatbar = 10.0f;
  m.b1PlateL = 600; m.tf1PlateL = 10.0f;
  m.hPlateLWeld = 300; m.b1PlateLWeld = 600; m.b2PlateLWeld = 100;
  m.twPlateLWeld = 11.5; m.tf1PlateLWeld = 10; m.tf2PlateLWeld = 16.0f;
  m.b1PlateBulbFlat = 600; m.tf1PlateBulbFlat = 10.0f;
  m.hPlateTrapez = 250; m.b1PlateTrapez = 600; m.bPlateTrapez = 200;
  m.tf1PlateTrapez = 12; m.aPlateTrapez = 50; m.tPlateTrapez = 8.0f;
  m.hPlateTee = 580; m.b1PlateTee = 300; m.b2PlateTee = 300; m.twPlateTee = 12;
  m.tf1PlateTee = 20; m.tf2PlateTee = 20.0f;

  // 12.
  m.aStiffener = 5000.0f;

  // 13. British sections.
  m.britishIProfileType = 1;
  m.rowUB = m.rowUC = m.rowUBP = m.rowJ = 10;
  m.britishChannelProfileType = 1;
  m.rowPFC = m.rowCH = 10;

  // 14.
  m.L = 5.0f;

  // 15. Member loads.
  m.loadNValue[1] = 100; m.loadNValue[2] = 0; m.loadNValue[3] = 0;
  for (int i = 1; i <= 3; ++i) m.loadNCategory[i] = 0;
  m.loadQValue[1] = 10;
  for (int i = 2; i <= 4; ++i) m.loadQValue[i] = 0;
  for (int i = 1; i <= 4; ++i) {
    m.loadQCategory[i] = kCategoryG;
    m.loadQDirection[i] = kDirectionZ;
  }
  for (int i = 1; i <= 3; ++i) {
    m.loadQt1[i] = m.loadQt2[i] = m.loadQtX1[i] = m.loadQtX2[i] = 0;
    m.loadQtCategory[i] = 0;
    m.loadQtDirection[i] = 1.0f;
  }
  for (int i = 1; i <= 8; ++i) {
    m.loadPMKind[i] = 0;
    m.loadPMValue[i] = 0;
    m.loadPMX[i] = 0;
    m.loadPMCategory[i] = kCategoryG;
    m.loadPMDirection[i] = kDirectionZ;
  }

  // 16. End forces.
  m.NEndforce = 100;
  m.MyEndforce[1] = 100; m.MyEndforce[2] = 0;
  m.MzEndforce[1] = 0; m.MzEndforce[2] = 0;
  m.VyEndforce[1] = 0; m.VyEndforce[2] = 0;
  m.VzEndforce[1] = 50; m.VzEndforce[2] = 0;

  // 17. Calculation points.
  m.calcPointMode = 0;
  m.charPointCount = 1;
  m.cpRelative = 0;
  m.charPointX[1] = 1.0f; m.charPointX[2] = 2.0f; m.charPointX[3] = 3.0f;

  // 18.
  m.springRestraint = 50;

  // 19. Vortex shedding.
  m.vortexSupportCase = 1;
  m.terrainCategory = 2;
  m.vb = 25.0f;
  m.zHeight = 10.0f;
}

}  // namespace

void newProject(Model& m) {
  // The steps the windows and the recalculation hand down.
  connectProgramSteps(m);
  setProgramState(m);
  setFirstMemberSettings(m);
  // 3. One recalculation with what the model holds so far.
  recalculate(m);
  setProjectData(m);
}

void setNewProjectData(Model& m) {
  setFirstMemberSettings(m);
  setProjectData(m);
}

}  // namespace membrix
