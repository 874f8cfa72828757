#ifndef DISPLAYDATASELECTOR_H
#define DISPLAYDATASELECTOR_H

#include "zornaappExport.h"

#include <QString>
#include <QVariantList>

class DisplayOrgManager;
class Project;

// Asks the user for the data of a new display or page template. The answer is a data list: the
// display type name, the OR of the item type bits, then the PdmId of each chosen item; empty
// when the user cancels.
class ZORNAAPP_EXPORT DisplayDataSelector
{
public:
    virtual ~DisplayDataSelector();

    virtual QVariantList selectDisplayData(Project *project, const QString &typeName, DisplayOrgManager *owner) = 0;
    virtual QVariantList selectTemplateData(Project *project, int templateIndex, DisplayOrgManager *owner) = 0;

    // The selector the display kinds use; by default the data chooser dialog. Not owned.
    static DisplayDataSelector *current();
    // Null puts the default back.
    static void setCurrent(DisplayDataSelector *selector);
};

#endif
