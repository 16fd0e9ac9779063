#include "combination_widgets.h"

#include <QGridLayout>
#include <QListWidget>

#include "form_widgets.h"
#include "pictures.h"

namespace membrix::app {

using namespace form;

QGroupBox* psiFrame() {
  auto* f = frame("frPsi", QStringLiteral("EN 1990 - Psi factors for Q-loads"));
  auto* g = tight(new QGridLayout(f));
  g->addWidget(caption(QStringLiteral("Main ")), 0, 0);
  g->addWidget(caption(QStringLiteral("Q1 =")), 0, 1);
  g->addWidget(list("Cbo_Q1_Psi1"), 0, 2);
  g->addWidget(caption(QStringLiteral("Secondary ")), 1, 0);
  g->addWidget(caption(QStringLiteral("Q2 =")), 1, 1);
  g->addWidget(list("Cbo_Q2_Psi2"), 1, 2);
  g->addWidget(new PictureButton(QStringLiteral("Command3"), QStringLiteral("info"), QSize(22, 22)),
               0, 4, 2, 1, Qt::AlignVCenter);
  g->setColumnStretch(3, 1);
  keepPlace(f);
  return f;
}

QListWidget* combinationTextList() {
  auto* texts = named(new QListWidget, QStringLiteral("lstCombination"));
  texts->setFixedHeight(texts->fontMetrics().height() * 3 + 12);
  // The longest text of the recommended values fits.
  texts->setMinimumWidth(texts->fontMetrics().horizontalAdvance(QStringLiteral(
                             "ULS: Eq 6.10b: LC = 0.85*1.35*G + 1.5*Q1 + 1.5*0.7*Q2")) +
                         16);
  return texts;
}

}  // namespace membrix::app
