#ifndef DATAACTIONS_H
#define DATAACTIONS_H

#include "zornaappExport.h"

#include "callStack.h"
#include "pdm.h"
#include "qtParamAction.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <functional>
#include <typeinfo>

class DisplayOrgTab;
class PdmuUndoCommand;
class Project;
class ProjectTreeDock;
class QAction;
class QtBusyProgressBar;

// Carries out what the project tree's menus and the displays offer on data items. Every slot
// receives the action data of its parameter action: [display kind,] kind mask, ids.
class ZORNAAPP_EXPORT DataActions : public QObject
{
    Q_OBJECT

public:
    class GroupNumCurvesCommand;
    class UngroupMultipleNumCurvesCommand;

    DataActions(ProjectTreeDock *dock, DisplayOrgTab *displayTab, QObject *parent);

    void setProject(Project *project);
    Project *project() const;
    void setProgressBar(QtBusyProgressBar *bar);

    // One parameter action per form action and provider class, connected to slot of this.
    template <class T>
    QtParamActionBase *paramAction(QAction *formAction, T *provider, const char *slot)
    {
        CALL_STACK_SCOPE("DataActions::paramAction");
        const QPair<QAction *, QByteArray> key(formAction, QByteArray(typeid(T).name()));
        QtParamActionBase *action = m_paramActions.value(key);
        if (!action) {
            action = new QtParamAction<T>(formAction, provider, this);
            m_paramActions.insert(key, action);
            connect(action, SIGNAL(triggered(QtActionData, bool)), this, slot);
        }
        return action;
    }
    template <class T>
    QtParamActionBase *paramUpdatableAction(QAction *formAction, T *provider, const char *slot)
    {
        CALL_STACK_SCOPE("DataActions::paramUpdatableAction");
        const QPair<QAction *, QByteArray> key(formAction, QByteArray(typeid(T).name()) + "#updatable");
        QtParamActionBase *action = m_paramActions.value(key);
        if (!action) {
            action = new QtParamUpdatableAction<T>(formAction, provider, this);
            m_paramActions.insert(key, action);
            connect(action, SIGNAL(triggeredUpdatable(QtActionData &, bool)), this, slot);
        }
        return action;
    }
    // A form action of the project tree by object name (null without a tree).
    QAction *formAction(const QString &objectName) const;
    // The form action of the simulation entry (the main window's menu shares it).
    QAction *globalDataExecSimulationAct() const;
    // The form action the viewers' "Salvar template..." parameter actions copy.
    QAction *globalDataSaveDisplayAsTemplateAct() const;

    // The ids of the action data that name objects of type T, in order.
    template <class T>
    QList<QSharedPointer<T>> objectsOf(const QtActionData &data) const;

public slots:
    void viewTriggered(const QtActionData &data, bool checked);
    void createTriggered(const QtActionData &data, bool checked);
    void createSingleTriggered(const QtActionData &data, bool checked);
    void styleTriggered(const QtActionData &data, bool checked);
    void removeTriggered(const QtActionData &data, bool checked);
    void renameTriggered(const QtActionData &data, bool checked);
    void propertiesTriggered(const QtActionData &data, bool checked);
    void semanticTriggered(const QtActionData &data, bool checked);
    void createTemplateTriggered(const QtActionData &data, bool checked);
    void groupNumCurvesTriggered(const QtActionData &data, bool checked);
    void ungroupMultipleNumCurvesTriggered(const QtActionData &data, bool checked);
    void mergeCurvesTriggered(const QtActionData &data, bool checked);
    void splitCurvesTriggered(const QtActionData &data, bool checked);
    void mapLithologyTriggered(const QtActionData &data, bool checked);
    void resampleCurveGroupTriggered(const QtActionData &data, bool checked);
    void saveDisplayAsTemplateTriggered(const QtActionData &data, bool checked);
    void saveMultiDisplayAsTemplateTriggered(const QtActionData &data, bool checked);
    void importMarkerTriggered(const QtActionData &data, bool checked);
    void importLayerTriggered(const QtActionData &data, bool checked);
    void layersFromMarkersTriggered(const QtActionData &data, bool checked);
    void addImageTriggered(const QtActionData &data, bool checked);
    void invalidateSamplesTriggered(const QtActionData &data, bool checked);
    void selectDataTriggered(QtActionData &data, bool checked);
    void openDupSamplesTableTriggered(const QtActionData &data, bool checked);
    void createModelTriggered(const QtActionData &data, bool checked);
    void executeModelTriggered(const QtActionData &data, bool checked);
    void executeAllModelsTriggered(const QtActionData &data, bool checked);
    void associateModelTriggered(const QtActionData &data, bool checked);
    void synchronizeModelTriggered(const QtActionData &data, bool checked);
    void createMultiModelTriggered(const QtActionData &data, bool checked);
    void selectMultiModelsTriggered(const QtActionData &data, bool checked);
    void configureMultiMapsTriggered(const QtActionData &data, bool checked);
    void generateMultiMapsTriggered(const QtActionData &data, bool checked);
    void createZoneTriggered(const QtActionData &data, bool checked);

private:
    // The kind mask of the action data: the first int parameter; -1 when there is none.
    static int maskOf(const QtActionData &data);
    static QList<PdmId> idsOf(const QtActionData &data);
    // A 1-D or Multi-1D model asked for and removed under removal; false when id is neither.
    // The checks both map actions make on a Multi-1D model, in order; false after their message.
    bool checkMultiModelMaps(const QtActionData &data, bool generating, QString *multiName, QStringList *modelNames,
                             QStringList *layers);
    bool removeModel(const PdmId &id, const std::function<bool(const QString &)> &ask,
                     const std::function<void(const QString &)> &addName, PdmuUndoCommand *removal);
    // The curves among the ids, in order.
    QList<PdmSharedCurve> curvesOf(const QtActionData &data) const;
    // A GIS data set (removed under removal) or an image (removed by its own step) of the
    // selection, after the question.
    void removeRowReference(const PdmSharedGroupIndexRef &ref, const std::function<bool(const QString &)> &ask,
                            const std::function<void(const QString &)> &addName, PdmuUndoCommand *removal);
    // A dialog of a subsystem not built yet, with the objects it would act on.
    void notAvailable(const QString &dialog, const QtActionData &data);

    QMap<QPair<QAction *, QByteArray>, QtParamActionBase *> m_paramActions;
    ProjectTreeDock *m_dock;
    Project *m_project = nullptr;
    DisplayOrgTab *m_displayTab;
    QtBusyProgressBar *m_progressBar = nullptr;
};

#endif
