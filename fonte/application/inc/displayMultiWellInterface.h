#ifndef DISPLAYMULTIWELLINTERFACE_H
#define DISPLAYMULTIWELLINTERFACE_H

#include "zornaappExport.h"

#include "displayTypeInterface.h"
#include "pdm.h"
#include "qtParamAction.h"

#include <QList>

#include <functional>

class PdmfmFileManager;
class QAction;

// The display kind of the multi-well display ("MultiWellDisplay"): makes, describes and saves
// every multi-well viewer from wells, curves, curve groups, sections and marker or layer type
// references. Its list has one block per well: "MultiWellDisplay", then 0x1 and the well's id,
// or 0x8 and the ids of the well's curves.
class ZORNAAPP_EXPORT DisplayMultiWellInterface : public DisplayTypeInterface
{
public:
    // Asks for the template of a new display; the path chosen, empty for none. The default opens
    // the template dialog on the "WellTemplate" files; tests install their own.
    typedef std::function<QString(PdmfmFileManager *files, QWidget *parent)> TemplateChooser;

    explicit DisplayMultiWellInterface(DisplayOrgManager *owner);

    static void setTemplateChooser(const TemplateChooser &chooser);

    QWidget *createInstance(QWidget *parent, const QString &typeName, const QVariantMap &parameters,
                            const QVariantList &data, const QVariantMap &attributes) override;
    QVariantList getUserData(const QString &typeName, QWidget *parent) override;
    QToolBar *toolBar(QWidget *widget) override;
    QMenu *menu(QWidget *widget) override;
    QVariantList data(QWidget *widget, bool withState) override;
    QVariantMap stateAttributes(QWidget *widget) override;
    // A well moved onto a display of one well takes that well's place with the same layout.
    bool canDropData(QWidget *widget, const QVariantList &items, bool move) override;
    void dropData(QWidget *widget, const QVariantList &items, bool move) override;

    // The data of the kind's parameter actions: the organiser's selected display when it is a
    // multi-well viewer; the properties action also names the marker catalogue (0x200).
    QtActionData getActionData(QtParamActionBase *action);
    // "Salvar template..." and "Propriedades...", shared by every multi-well viewer; empty
    // without data actions.
    QList<QAction *> externalActions();

private:
    QtParamActionBase *propertiesAction();
    // The one well the items name (a moved well alone); null otherwise.
    PdmSharedWell droppedWell(const QVariantList &items) const;
};

#endif
