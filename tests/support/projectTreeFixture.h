#ifndef PROJECTTREEFIXTURE_H
#define PROJECTTREEFIXTURE_H

// The small project of the project-tree tests, probe and screenshots: wells W1 and W2 with
// curve groups of every index kind, zones, sections, GIS data sets and images. The wells can
// sit behind a counting bridge, so that tests see how many were loaded and make some fail.

#include "geoData.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmHandle.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmSection.h"
#include "pdmSemantic.h"
#include "pdmWell.h"
#include "pdmZone.h"
#include "imageFixture.h"
#include "pdmfmImageManager.h"
#include "pdmuUndoManager.h"
#include "project.h"
#include "unit.h"
#include "platformOwnedPtr.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QSet>
#include <QString>
#include <QTemporaryDir>
#include <QSignalBlocker>
#include <QTreeView>
#include <QVector>

#include <functional>
#include <memory>

// Loads wells from a stash, counting the reads as a database bridge makes them: the first load
// of an id reads, later ones find the object registered. Listed ids fail, every time, with
// "falha ao ler <id>". Like the database bridge, a load asked for while the same id is
// loading (from onLoad) is refused and counted in refusedWhileLoading.
template <class T>
class ProjectTreeCountingBridgeOf : public PdmDataManagerDaoBridge<T>
{
public:
    explicit ProjectTreeCountingBridgeOf(PdmDataManager *dm) : m_dm(dm) {}
    QSharedPointer<T> load(const PdmHandle<T> &handle) override
    {
        m_error.clear();
        if (loading.contains(handle.id())) {
            ++refusedWhileLoading;
            m_error = QStringLiteral("Pdm: o objeto %1 já está sendo carregado.").arg(handle.id().toString());
            return QSharedPointer<T>();
        }
        if (onLoad) {
            loading.insert(handle.id());
            onLoad();
            loading.remove(handle.id());
        }
        m_error.clear();
        if (failing.contains(handle.id())) {
            ++loads;
            m_error = QStringLiteral("falha ao ler %1").arg(handle.id().toString());
            return QSharedPointer<T>();
        }
        if (!read.contains(handle.id())) {
            ++loads;
            ++loadsById[handle.id()];
            read.insert(handle.id());
        }
        return stash.value(handle.id());
    }
    QString lastError() const override { return m_error; }
    PdmDataManager *dataManager() const override { return m_dm; }

    QHash<PdmId, QSharedPointer<T>> stash;
    QSet<PdmId> failing;
    QHash<PdmId, int> loadsById;
    QSet<PdmId> read;
    QSet<PdmId> loading;
    int loads = 0;
    int refusedWhileLoading = 0;
    // Called at every load (tests look at what else holds at that moment).
    std::function<void()> onLoad;
    // Forgets what was read (the fixture's own set-up reads through the sync manager).
    void reset()
    {
        loads = 0;
        refusedWhileLoading = 0;
        loadsById.clear();
        read.clear();
    }

private:
    PdmDataManager *m_dm;
    QString m_error;
};
using ProjectTreeCountingBridge = ProjectTreeCountingBridgeOf<PdmWell>;

// The index of the item whose captions from the top are the parts of path; invalid when none.
QModelIndex projectTreeFixturePath(QAbstractItemModel *model, const QString &path,
                                   const QString &separator = QStringLiteral("/"));

// Every caption under index, one per line, indented by depth.
QStringList projectTreeFixtureDump(QAbstractItemModel *model, const QModelIndex &index = QModelIndex(),
                                   int depth = 0);

// The captions of the items under index that have children and are not open in the view.
QStringList projectTreeFixtureClosed(QTreeView *tree, const QModelIndex &index = QModelIndex());

struct ProjectTreeFixture
{
    OwnedPtr<Project> project;
    PdmSharedProject root;
    PdmDataManager *dm = nullptr;
    PdmSharedWell w1, w2;
    PdmSharedCurveGroup run1, deep, run2, interval, hidden, w2run1;
    PdmSharedSemantic depth, lith, gamma;
    OwnedPtr<ProjectTreeCountingBridge> bridge;
    OwnedPtr<ProjectTreeCountingBridgeOf<PdmCurveGroup>> groupBridge;
    // The pictures of the fixture's images.
    OwnedPtr<QTemporaryDir> pictures;
};

PdmSharedCurve projectTreeFixtureCurve(PdmDataManager *dm, const PdmSharedCurveGroup &group, PdmCurve *raw);

PdmSharedCurveGroup projectTreeFixtureGroup(PdmDataManager *dm, const PdmSharedWell &well,
                                            const QString &name, int kind, double first, double last,
                                            double step, const PdmSharedSemantic &semantic = PdmSharedSemantic());

void projectTreeFixtureNumericCurves(PdmDataManager *dm, const PdmSharedCurveGroup &group,
                                     const QStringList &names, const QString &unit);

// withBridge: the wells come through the counting bridge (not loaded until asked for).
// folders: the application folders of the project (none unless given).
std::unique_ptr<ProjectTreeFixture> buildProjectTreeFixture(bool withBridge, PdmfmAppFolders *folders = nullptr);

// Puts the wells' curve groups behind the fixture's group bridge, in their order (none loaded
// until asked for).
void projectTreeFixtureGroupsBehindBridge(ProjectTreeFixture &f);

#endif
