#include "pdmvDialogOpeners.h"

#include <QDebug>

PdmvDialogOpeners &pdmvDialogOpeners()
{
    // Made on first use: pdmvgui fills it while its library loads.
    static PdmvDialogOpeners openers;
    return openers;
}

void pdmvWarn(const QString &title, const QString &text)
{
    const PdmvDialogOpeners &openers = pdmvDialogOpeners();
    if (openers.warning)
        openers.warning(title, text);
    else
        qWarning().noquote() << title << ":" << text;
}
