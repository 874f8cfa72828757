#ifndef DISPLAYMODELINGMULTIMODELREPORTINTERFACE_H
#define DISPLAYMODELINGMULTIMODELREPORTINTERFACE_H

#include "zornaappExport.h"

#include "displayTypeInterface.h"

// The report of a Multi-1D model ("MultiModelReportDisplay"), registered as
// "DisplayViewerModelingMultiModelReportWidget": opened from the model's tree object or, saved,
// from the model's own tables followed by the first table of each member.
class ZORNAAPP_EXPORT DisplayModelingMultiModelReportInterface : public DisplayTypeInterface
{
public:
    explicit DisplayModelingMultiModelReportInterface(DisplayOrgManager *owner);

    QWidget *createInstance(QWidget *parent, const QString &typeName, const QVariantMap &parameters,
                            const QVariantList &data, const QVariantMap &attributes) override;
    QVariantList getUserData(const QString &typeName, QWidget *parent) override;
    QToolBar *toolBar(QWidget *widget) override;
    QMenu *menu(QWidget *widget) override;
    QVariantList data(QWidget *widget, bool withState) override;
    QVariantMap stateAttributes(QWidget *widget) override;

    // The data list of the report of a Multi-1D model: the model's tables, then the first table
    // of each member; with state, "SaveState" and the pairs first.
    static QVariantList reportData(const PdmSharedProject &project, const QString &multiModelName, bool withState);
};

#endif
