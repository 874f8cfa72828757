#ifndef SPLITCURVESDLG_H
#define SPLITCURVESDLG_H

#include "zornaappExport.h"

#include "pdm.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

// The split of curves at an index position. Only its check of the selection is here yet; the
// dialog itself is opened through DataActionDialogs.
class ZORNAAPP_EXPORT SplitCurvesDlg
{
    Q_DECLARE_TR_FUNCTIONS(SplitCurvesDlg)

public:
    // False with the reason for no curve, curves of several groups, or a group index of fewer
    // than two values.
    static bool checkSelection(const QList<PdmSharedCurve> &curves, QString *message);
};

#endif
