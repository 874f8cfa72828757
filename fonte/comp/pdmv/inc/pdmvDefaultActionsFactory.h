#ifndef PDMVDEFAULTACTIONSFACTORY_H
#define PDMVDEFAULTACTIONSFACTORY_H

#include "pdmvExport.h"

#include <QByteArray>
#include <QObject>

class QAction;

// Makes the standard interaction actions of the display tool bars: text, icon, checkable state
// and the controller member each must trigger. Ids are the interaction modes, plus 21, 22, 23,
// 37 and 38 for tools that are not modes.
class PDMV_EXPORT PdmvDefaultActionsFactory : public QObject
{
    Q_OBJECT

public:
    explicit PdmvDefaultActionsFactory(QObject *parent);
    ~PdmvDefaultActionsFactory() override;

    // A new action (child of the factory's parent) and, in *member, the SLOT() or SIGNAL()
    // signature it must trigger (empty for none); null for an id that is not in the table.
    virtual QAction *createAction(int id, QByteArray *member);
};

#endif
