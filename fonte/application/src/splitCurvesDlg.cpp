#include "splitCurvesDlg.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"

bool SplitCurvesDlg::checkSelection(const QList<PdmSharedCurve> &curves, QString *message)
{
    CALL_STACK_SCOPE("SplitCurvesDlg::checkSelection");
    auto refuse = [message](const QString &text) {
        if (message)
            *message = text;
        return false;
    };
    if (curves.isEmpty())
        return refuse(tr("Selecione ao menos uma curva."));
    const PdmSharedCurveGroup group = curves.first()->group();
    for (const PdmSharedCurve &curve : curves) {
        if (!curve->group() || curve->group() != group)
            return refuse(tr("Todas as curvas selecionadas devem pertencer ao mesmo grupo de curvas."));
    }
    const PdmSharedIndex index = group->index();
    if (!index || index->numValues() < 2)
        return refuse(tr("O índice do grupo de curvas que contém as curvas selecionadas deve possuir dois ou mais "
                         "elementos."));
    return true;
}
