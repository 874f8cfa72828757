/*
 * Shows one curve group of a model as a plot window and links such windows so that they share the
 * current tool. The base class keeps the project, group and curve names next to the canvas,
 * graphic and display that draw them, with slots for the removal of the group or its well. The
 * shared class adds the peers' task managers and a slot that takes a tool mode. Saved state passes
 * through the virtual pair writeState and readState.
 */
#ifndef DISPLAYVIEWERMODELINGPLOTWIDGET_H
#define DISPLAYVIEWERMODELINGPLOTWIDGET_H

#include "bmiviewerExport.h"
#include "displayViewerWidget.h"

#include "pdm.h"
#include "pdmProject.h"

#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>

class PdmDataManager;
class PdmvCanvas;
class PdmvDefaultActionsController;
class PdmvGraphic;
class PdmvPlotDisplay;
class PdmvTaskManagerBase;

// A model table plotted against age ("Paleobatimetria", "Fluxo térmico"...). The viewer is reset
// (empty and disabled for good) when its group, or the group's well, leaves the project.
class BMIVIEWER_EXPORT DisplayViewerModelingPlotWidget : public DisplayViewerWidget
{
    Q_OBJECT
public:
    // A virtual call made while this constructor runs stops at this class, so an override of
    // readState is not reached from here; a subclass that overrides it has to apply its state in
    // its own constructor.
    DisplayViewerModelingPlotWidget(const PdmSharedProject &project, PdmDataManager *dataManager,
                                    const QString &title, const QString &modelName,
                                    const PdmSharedCurveGroup &group, const QStringList &curveNames,
                                    const QVariantMap &state, QWidget *parent = nullptr,
                                    Qt::WindowFlags flags = Qt::WindowFlags());
    ~DisplayViewerModelingPlotWidget() override;

    QSharedPointer<PdmvPlotDisplay> display() const { return m_display; }
    PdmvGraphic *graphic() const { return m_graphic.get(); }
    const QString &modelName() const { return m_modelName; }
    const PdmSharedCurveGroup &curveGroup() const { return m_group; }
    const QStringList &curveNames() const { return m_curveNames; }

    // The generation plot adds a separate, non-virtual pair for its extra state, so a call through
    // this class does not dispatch to that pair.
    virtual void writeState(QVariantMap &state, const QString &prefix) const;
    virtual void readState(const QVariantMap &state, const QString &prefix);

public slots:
    void groupRemovedFromWell(const PdmCurveGroupHandle &group);
    void groupRemovedFromProject(const PdmCurveGroupHandle &group);
    void wellRemovedFromProject(const PdmWellHandle &well);

protected:
    PdmvDefaultActionsController *tools() const { return m_tools; }

private:
    bool createDisplay();
    void installTasks();
    void addViewerActions();
    void followModel();
    void refreshTitle();
    void reset();

    PdmSharedProject m_project;
    PdmDataManager *m_dataManager;
    QString m_title;
    QString m_modelName;
    PdmSharedCurveGroup m_group;
    QStringList m_curveNames;
    PdmvCanvas *m_canvas = nullptr;
    PdmvDefaultActionsController *m_tools = nullptr;
    // Sole owner of the graphic, whose class is only forward-declared here: the destructor must be
    // defined where PdmvGraphic is complete. m_display is declared after it and is therefore
    // released first.
    std::unique_ptr<PdmvGraphic> m_graphic;
    QSharedPointer<PdmvPlotDisplay> m_display;
};

// A plot linked with its peers: choosing a tool in one makes it current in all of them. Peers
// are followed through guarded pointers, so a closed peer is simply skipped.
class BMIVIEWER_EXPORT DisplayViewerModelingSharedPlotWidget : public DisplayViewerModelingPlotWidget
{
    Q_OBJECT
public:
    DisplayViewerModelingSharedPlotWidget(const PdmSharedProject &project, PdmDataManager *dataManager,
                                          const QString &title, const QString &modelName,
                                          const PdmSharedCurveGroup &group, const QStringList &curveNames,
                                          const QList<DisplayViewerModelingSharedPlotWidget *> &peers,
                                          QWidget *parent = nullptr);
    ~DisplayViewerModelingSharedPlotWidget() override;

    PdmvTaskManagerBase *taskManager() const;
    // Counts list entries, not open windows: a guarded pointer that has become null still counts
    // while it stays in the list.
    int peerCount() const { return int(m_peers.size()); }

public slots:
    void syncActions(int mode);

private:
    void connectPeers(bool on);

    QList<QPointer<PdmvTaskManagerBase>> m_peers;
};

#endif
