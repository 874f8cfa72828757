// The project of projectTreeFixture.h, compiled once for the tests, probe and screenshots that
// use it.

#include "projectTreeFixture.h"

// Builds a sample project of two wells with curve groups, curves, zones, sections, geo data and
// pictures, and reads back the rows of a model or tree view as text. buildProjectTreeFixture
// creates the objects through the group and curve helpers and adds the wells to the root near the
// end, either directly or through a bridge that finds them by id.
// projectTreeFixtureGroupsBehindBridge may then do the same for the groups of both wells. The
// path, dump and closed-row helpers work on column 0 and start from the index they are given, or
// from the top level.
QModelIndex projectTreeFixturePath(QAbstractItemModel *model, const QString &path,
                                   const QString &separator)
{
    QModelIndex index;
    for (const QString &part : path.split(separator)) {
        QModelIndex found;
        // The search stops at the first row with the wanted text, so among siblings of the same
        // name the upper one is taken.
        for (int row = 0; row < model->rowCount(index) && !found.isValid(); ++row) {
            if (model->index(row, 0, index).data().toString() == part)
                found = model->index(row, 0, index);
        }
        // An invalid index stands for the top level in a model, so going on after a miss would
        // look for the next part among the top rows.
        if (!found.isValid())
            return QModelIndex();
        index = found;
    }
    return index;
}

// Lists the rows below index, not index itself, each parent before its children and indented two
// spaces per depth: depth 2 gives four spaces. Only rows the model already counts appear, since
// nothing is fetched here.
QStringList projectTreeFixtureDump(QAbstractItemModel *model, const QModelIndex &index,
                                   int depth)
{
    QStringList lines;
    for (int row = 0; row < model->rowCount(index); ++row) {
        const QModelIndex child = model->index(row, 0, index);
        lines << QString(depth * 2, QLatin1Char(' ')) + child.data().toString();
        lines << projectTreeFixtureDump(model, child, depth + 1);
    }
    return lines;
}

// Returns the text of each row below index that has children and is not expanded, parents first.
// The tree must have a model set.
QStringList projectTreeFixtureClosed(QTreeView *tree, const QModelIndex &index)
{
    QStringList closed;
    QAbstractItemModel *model = tree->model();
    for (int row = 0; row < model->rowCount(index); ++row) {
        const QModelIndex child = model->index(row, 0, index);
        // A row without children has nothing to open, so it is not reported as closed.
        if (!model->hasChildren(child))
            continue;
        if (!tree->isExpanded(child))
            closed << child.data().toString();
        // Goes down into closed rows as well, so a closed row inside another closed row is also
        // listed.
        closed << projectTreeFixtureClosed(tree, child);
    }
    return closed;
}

// Wraps raw in a shared pointer of the base type, so numeric, text and multiple curves all pass
// through here. The curve is returned so that the caller can still set its semantic; a load error
// is not reported.
PdmSharedCurve projectTreeFixtureCurve(PdmDataManager *dm, const PdmSharedCurveGroup &group, PdmCurve *raw)
{
    PdmSharedCurve curve = dm->createShared<PdmCurve>(raw);
    curve->loadData(nullptr);
    group->addCurve(curve, group);
    return curve;
}

// What first, last and step mean depends on kind: a numeric index runs from first to last by step,
// a sequential one takes last as its number of rows, and an interval one uses none of them. A null
// semantic or a null well is skipped, and without a well the group belongs to none.
PdmSharedCurveGroup projectTreeFixtureGroup(PdmDataManager *dm, const PdmSharedWell &well,
                                            const QString &name, int kind, double first, double last,
                                            double step, const PdmSharedSemantic &semantic)
{
    PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup(name));
    PdmSharedIndex index;
    if (kind == PdmIndex::NumericKind) {
        auto *numeric = new PdmNumericIndex(QStringLiteral("DEPT"), dm);
        numeric->setUnit(Unit(QStringLiteral("m")));
        index = dm->createShared<PdmIndex>(numeric);
        index->loadData(nullptr);
        QVector<double> values;
        // The small margin keeps last in the list when repeated adding rounds slightly above it:
        // 900 to 2100 by 100 gives 13 depths. The step must be above zero or the loop does not
        // end.
        for (double v = first; v <= last + 1e-9; v += step)
            values.append(v);
        numeric->dataVector()->setData(values);
    } else if (kind == PdmIndex::SequentialKind) {
        index = dm->createShared<PdmIndex>(new PdmSequentialIndex(QStringLiteral("ROW"), PdmId()));
        index->loadData(nullptr);
    } else {
        auto *intervals = new PdmIntervalIndex(QStringLiteral("INT"), dm);
        intervals->setUnit(Unit(QStringLiteral("m")));
        index = dm->createShared<PdmIndex>(intervals);
        index->loadData(nullptr);
    }
    if (semantic)
        index->setSemantic(semantic);
    group->setIndex(index, group);
    // Rows are added through the group, so this follows setIndex; RUN2 gets 80 rows this way
    // before it has any curve.
    if (kind == PdmIndex::SequentialKind)
        group->appendRows(int(last), 0.0, QString());
    if (well)
        well->addCurveGroup(PdmCurveGroupHandle(group), well);
    return group;
}

// Adds one numeric curve per name, all with the same unit; no values are set here.
void projectTreeFixtureNumericCurves(PdmDataManager *dm, const PdmSharedCurveGroup &group,
                                     const QStringList &names, const QString &unit)
{
    for (const QString &name : names) {
        auto *curve = new PdmNumericCurve(name, dm);
        curve->setUnit(Unit(unit));
        projectTreeFixtureCurve(dm, group, curve);
    }
}

std::unique_ptr<ProjectTreeFixture> buildProjectTreeFixture(bool withBridge, PdmfmAppFolders *folders)
{
    auto f = std::make_unique<ProjectTreeFixture>();
    f->project = std::make_unique<Project>(folders, nullptr);
    f->dm = f->project->dataManager();
    PdmDataManager *dm = f->dm;
    f->root = dm->createShared(new PdmProject(PdmId()));
    f->root->setName(QStringLiteral("Campo"));
    f->project->setProject(f->root);
    f->depth = dm->createShared(new PdmSemantic(QStringLiteral("Profundidade"), PdmSemantic::Number,
                                                QStringLiteral("depth"), false, false, 1, PdmId()));
    f->lith = dm->createShared(new PdmSemantic(QStringLiteral("Litologia externa"), PdmSemantic::Text,
                                               QStringLiteral("lithologyexternaldata"), false, false, 1, PdmId()));
    f->gamma = dm->createShared(new PdmSemantic(QStringLiteral("Raios gama"), PdmSemantic::Number,
                                                QStringLiteral("gammaray"), false, false, 1, PdmId()));

    f->w1 = dm->createShared(new PdmWell(QStringLiteral("W1")));
    f->w2 = dm->createShared(new PdmWell(QStringLiteral("W2")));
    // From 1000 to 2000 by 0.5 makes 2001 depths.
    f->run1 = projectTreeFixtureGroup(dm, f->w1, QStringLiteral("RUN1"), PdmIndex::NumericKind, 1000, 2000, 0.5, f->depth);
    auto *gr = new PdmNumericCurve(QStringLiteral("GR"), dm);
    gr->setUnit(Unit(QStringLiteral("gAPI")));
    gr->setDescription(QStringLiteral("raios gama"));
    projectTreeFixtureCurve(dm, f->run1, gr)->setSemantic(f->gamma);
    projectTreeFixtureNumericCurves(dm, f->run1, {QStringLiteral("RHOB")}, QStringLiteral("g/cm3"));
    projectTreeFixtureNumericCurves(dm, f->run1, {QStringLiteral("NPHI")}, QStringLiteral("m3/m3"));
    projectTreeFixtureCurve(dm, f->run1, new PdmTextCurve(QStringLiteral("LITH"), dm))->setSemantic(f->lith);
    auto *perm = new PdmMultipleNumericCurve(2, QStringLiteral("PERM"), dm);
    perm->setUnit(0, Unit(QStringLiteral("mD")));
    perm->setUnit(1, Unit(QStringLiteral("mD")));
    projectTreeFixtureCurve(dm, f->run1, perm);
    f->deep = projectTreeFixtureGroup(dm, f->w1, QStringLiteral("DEEP"), PdmIndex::NumericKind, 900, 2100, 100);
    projectTreeFixtureNumericCurves(dm, f->deep, {QStringLiteral("DT")}, QStringLiteral("us/ft"));
    f->run2 = projectTreeFixtureGroup(dm, f->w1, QStringLiteral("RUN2"), PdmIndex::SequentialKind, 0, 80, 1);
    projectTreeFixtureNumericCurves(dm, f->run2, {QStringLiteral("V1")}, QStringLiteral("m"));
    f->interval = projectTreeFixtureGroup(dm, f->w1, QStringLiteral("INT"), PdmIndex::IntervalKind, 0, 0, 1);
    projectTreeFixtureCurve(dm, f->interval, new PdmTextCurve(QStringLiteral("FACIES"), dm));
    f->hidden = projectTreeFixtureGroup(dm, f->w1, QStringLiteral("OCULTO"), PdmIndex::SequentialKind, 0, 3, 1);
    f->hidden->addObjectAttribute(QStringLiteral("datatype"), QStringLiteral("interno"));
    f->w2run1 = projectTreeFixtureGroup(dm, f->w2, QStringLiteral("RUN1"), PdmIndex::NumericKind, 900, 2100, 1);
    projectTreeFixtureNumericCurves(dm, f->w2run1, {QStringLiteral("GR")}, QStringLiteral("gAPI"));
    // Both zones cover 1000 to 1500, so only their names tell them apart.
    for (const char *name : {"Z1", "Z2"}) {
        PdmSharedZone zone = dm->createShared(new PdmZone(QString::fromLatin1(name), 1000, 1500));
        zone->setWell(f->w1);
        f->w1->addZone(PdmZoneHandle(zone), f->w1);
    }
    for (const char *name : {"S1", "S2"}) {
        PdmSharedSection section = dm->createShared(new PdmSection(f->root));
        section->setName(QString::fromLatin1(name));
        f->root->addSection(PdmSectionHandle(section));
    }
    GeoData *geo = f->project->geoData();
    geo->addGeoData(PdmGeoDataList::MapFileData, QStringLiteral("Mapa topo"), QString(), QString(), QStringList(),
                    QString(), 4, QStringLiteral("m"), QString());
    geo->addGeoData(PdmGeoDataList::ShapeFileData, QStringLiteral("Contorno"), QString(), QString(), QStringList(),
                    QString(), 3, QString(), QString());
    PdmfmImageManager *images = f->project->imageManager();
    // The fixture owns this temporary folder, which is removed from disk when the fixture is
    // destroyed.
    f->pictures = std::make_unique<QTemporaryDir>();
    QString message;
    // When binding fails the fixture is still returned, without pictures.
    if (tstBindImages(images, f->root, dm, f->project->fileManager(), QString(), &message)) {
        tstAddImage(images, f->pictures->path(), QStringLiteral("Foto 1"), f->w1);
        tstAddImage(images, f->pictures->path(), QStringLiteral("Foto 2"), f->w1);
        // A null well makes this the one picture tied to no well.
        tstAddImage(images, f->pictures->path(), QStringLiteral("Logo"), PdmSharedWell());
    }
    // The imports are the fixture's, not the test's steps.
    PdmuUndoManager::instance()->clear();
    if (withBridge) {
        f->bridge = std::make_unique<ProjectTreeCountingBridge>(dm);
        // Listed unread, as a lazy open lists them before the components follow the project:
        // a listener that read a well here would read it for the project's own handle too.
        const QSignalBlocker quiet(f->root.data());
        for (const PdmSharedWell &well : {f->w1, f->w2}) {
            // The stash keeps the well itself, while the handle added to the root carries just its
            // id and the bridge.
            f->bridge->stash.insert(well->id(), well);
            f->root->addWell(PdmWellHandle(well->id(), f->bridge.get()));
        }
        // Comes after both wells are added and while the root's signals are still blocked, as
        // quiet lasts to the end of this block.
        f->bridge->reset();
    } else {
        f->root->addWell(PdmWellHandle(f->w1));
        f->root->addWell(PdmWellHandle(f->w2));
    }
    return f;
}

// Swaps each group handle of both wells for one that has only the group's id and the bridge. Call
// it once per fixture: a second call would destroy the bridge that the present handles point to.
void projectTreeFixtureGroupsBehindBridge(ProjectTreeFixture &f)
{
    f.groupBridge = std::make_unique<ProjectTreeCountingBridgeOf<PdmCurveGroup>>(f.dm);
    ProjectTreeCountingBridgeOf<PdmCurveGroup> &bridge = *f.groupBridge;
    for (const PdmSharedWell &well : {f.w1, f.w2}) {
        const QList<PdmCurveGroupHandle> handles = well->curveGroups();
        for (const PdmCurveGroupHandle &handle : handles) {
            // The group is read through its old handle and kept in the stash before that handle is
            // removed from the well.
            bridge.stash.insert(handle.id(), handle.data());
            well->removeCurveGroup(handle);
        }
        // Groups are added back in the order they were read.
        for (const PdmCurveGroupHandle &handle : handles)
            well->addCurveGroup(PdmCurveGroupHandle(handle.id(), &bridge), well);
    }
    bridge.reset();
}
