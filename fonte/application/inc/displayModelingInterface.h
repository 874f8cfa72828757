#ifndef DISPLAYMODELINGINTERFACE_H
#define DISPLAYMODELINGINTERFACE_H

#include "zornaappExport.h"

#include "displayTypeInterface.h"

#include "pdm.h"

#include <QList>
#include <QString>
#include <QVariantList>

class DisplayViewerWidget;
class PdmDataManager;

// The base of the modelling display kinds: the shared data selection, and the tool bar and menu
// of the kind's viewer (a widget of another class has none).
class ZORNAAPP_EXPORT DisplayModelingKind : public DisplayTypeInterface
{
public:
    DisplayModelingKind(DisplayOrgManager *owner, const QString &className, const char *viewerClass);

    QVariantList getUserData(const QString &typeName, QWidget *parent) override;
    QToolBar *toolBar(QWidget *widget) override;
    QMenu *menu(QWidget *widget) override;

protected:
    // The widget as the kind's viewer, or null.
    DisplayViewerWidget *viewerOf(QWidget *widget) const;
    // The group of a one-id list: the model's group of that kind when the id names a model,
    // else the curve group the id names; null for other lists.
    PdmSharedCurveGroup modelOrGroup(const QVariantList &data, int kind) const;
    // The group of a one-id list: the one group of a model table of a single group (the tree's
    // input tables), else the curve group the id names; null for other lists.
    PdmSharedCurveGroup tableOrGroup(const QVariantList &data) const;

private:
    const char *m_viewerClass;
};

// The data list the modelling kinds make of the user's choice of a model: the model at
// position 2 is replaced by the groups the display type shows (ids as the model holds them).
// Lists of other types, or without a model, are answered as they stand.
ZORNAAPP_EXPORT QVariantList displayModelingChosenData(const QVariantList &chosen, const QString &typeName,
                                                       PdmDataManager *dataManager);

// The data list describing a modelling viewer: with state "SaveState" and one "2;<id>" pair per
// group (model tables are groups of the project, so the pairs name no well), then the type name,
// the bits and the ids. Empty when a group is missing.
ZORNAAPP_EXPORT QVariantList displayModelingDataList(const QString &typeName, int bits,
                                                     const QList<PdmSharedCurveGroup> &groups, bool withState);

// Whether a page may be saved while its table is invalid: true when valid, otherwise the user's
// answer to a critical Yes/No box without a default button.
ZORNAAPP_EXPORT bool displayModelingMaySaveInvalid(bool valid, const QString &title, const QString &text);

#endif
