/*
 * Writes two small projects to a temporary folder before each test and imports one into the other,
 * both through the import's own classes and through its dialog. The source is written and closed
 * first; the destination is then created and left open with one earlier step in its undo stack, so
 * a finished import brings the count to 2 and a refused or cancelled one leaves it at 1. A test
 * opens the source, sets check states in its tree, turns the tree into a selection and hands that
 * to the import, then reads the result back from the destination's model. The undo stack is a
 * single instance that every project manager here works beside, so what a second manager does to
 * it when it closes matters.
 */
#include "zornaTestUnits.h"

#include "applicationImportSource.h"
#include "importFromProject.h"
#include "importFromProjectDlg.h"
#include "importPrompts.h"
#include "importProjectSource.h"
#include "lithology.h"
#include "lithologyManager.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmLayer.h"
#include "pdmLayerManager.h"
#include "pdmMarker.h"
#include "pdmMarkerManager.h"
#include "pdmOrigin.h"
#include "pdmProject.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmdbPageDamage.h"
#include "pdmWell.h"
#include "pdmZone.h"
#include "pdmfmAppFolders.h"
#include "pdmValidate.h"
#include "pdmuOriginControl.h"
#include "pdmuSnapshot.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "project.h"
#include "projectManager.h"
#include "sglInit.h"
#include "sqliteProjectDAO.h"

#include <QAbstractItemModelTester>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// The value that marks a missing sample in the curves built here. An import must carry it over as
// it is, without reading it as a lithology code.
const double kNa = -99999.0;

} // namespace

// Answers the import's prompts without opening a window, so no test waits on a modal box. Warnings
// are kept for comparison, questions are answered no, and the file dialog returns whatever path
// the test set beforehand.
class TstIfpPrompts : public ImportPrompts
{
public:
    void warning(QWidget *, const QString &title, const QString &text) override
    {
        // Title and text are joined by a bar so that one comparison covers both: the title
        // "Aviso!" with its text is kept as "Aviso!|O projeto ...".
        warnings << title + QLatin1Char('|') + text;
    }
    bool question(QWidget *, const QString &, const QString &, const QString &) override { return false; }
    QStringList openFiles(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    // Ignores its arguments and gives back the path set by the test. An empty path stands for a
    // file dialog that the user cancelled.
    QString openFile(QWidget *, const QString &, const QString &, const QString &) override { return chosen; }
    int exec(QDialog *) override { return QDialog::Accepted; }

    // Grows with each warning until it is cleared. init() empties it, and a test that presses Ok
    // twice must clear it in between to tell the second answer from the first.
    QStringList warnings;
    QString chosen;
};

namespace {

// The file's SHA-256, used to show that reading a source changes no byte of it. A file that cannot
// be opened gives an empty array, which differs from any real digest of 32 bytes.
QByteArray tstIfpHash(const QString &file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(in.readAll(), QCryptographicHash::Sha256) : QByteArray();
}

// The paths are relative, so the database lies in a folder beside the project file. For "origem"
// they become "./origem" and "./origem/origem.zdb", where both occurrences of %1 take the name;
// the tests that damage or edit the database count on this place.
QMap<QString, QString> tstIfpParameters(const QString &name)
{
    return {{QStringLiteral("dbType"), QStringLiteral("SQLite")},
            {QStringLiteral("dbDir"), QStringLiteral("./") + name},
            {QStringLiteral("dbFileName"), QStringLiteral("./%1/%1.zdb").arg(name)}};
}

// Makes a group with a depth index in metres and hangs it on the well. The index has one depth per
// row, from 1000 up in steps of 1: three rows give 1000, 1001 and 1002. Curves added to the group
// later should have as many values as it has rows.
PdmSharedCurveGroup tstIfpGroup(PdmDataManager *dm, const PdmSharedWell &well, const QString &name, int rows)
{
    PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup(name));
    auto *index = new PdmNumericIndex(QStringLiteral("DEPT"), dm);
    index->setUnit(Unit(QStringLiteral("m")));
    PdmSharedIndex shared = dm->createShared<PdmIndex>(index);
    // The new index is loaded while it is still empty, and its depths are written into the vector
    // afterwards; tstIfpCurve follows the same order with its curve.
    shared->loadData(nullptr);
    QVector<double> depths;
    for (int i = 0; i < rows; ++i)
        depths.append(1000.0 + i);
    index->dataVector()->setData(depths);
    group->setIndex(shared, group);
    well->addCurveGroup(PdmCurveGroupHandle(group), well);
    return group;
}

// Adds a numeric curve to the group and fills it. raw and curve are the same object: raw gives the
// numeric members, curve is the shared pointer that the group takes. Without a semantic the curve
// is a plain measurement, as GR and X are.
PdmSharedCurve tstIfpCurve(PdmDataManager *dm, const PdmSharedCurveGroup &group, const QString &name,
                           const QVector<double> &values, const PdmSharedSemantic &semantic = PdmSharedSemantic())
{
    auto *raw = new PdmNumericCurve(name, dm);
    PdmSharedCurve curve = dm->createShared<PdmCurve>(raw);
    curve->loadData();
    group->addCurve(curve, group);
    // The missing-sample value is set on the curve and again on the vector that holds its samples,
    // both before the values go in, so that kNa among them already has its meaning.
    raw->setNaValue(true, kNa);
    raw->dataHandle().data()->vector()->setNaValue(true, kNa);
    raw->dataHandle().data()->vector()->setData(values);
    if (semantic)
        curve->setSemantic(semantic);
    return curve;
}

// Returns the first group of that name, or a null pointer when there is none. Several tests use
// the result without a check, so the name they ask for must exist by then. Handles that give no
// group are passed over.
PdmSharedCurveGroup tstIfpGroupOf(const PdmSharedWell &well, const QString &name)
{
    for (const PdmCurveGroupHandle &handle : well->curveGroups()) {
        const PdmSharedCurveGroup group = handle.data();
        if (group && group->name() == name)
            return group;
    }
    return PdmSharedCurveGroup();
}

// Names in the order the well holds its groups. The tests compare them as a list, which also shows
// that copied groups come after those the well already had.
QStringList tstIfpGroupNames(const PdmSharedWell &well)
{
    QStringList names;
    for (const PdmCurveGroupHandle &handle : well->curveGroups()) {
        if (const PdmSharedCurveGroup group = handle.data())
            names << group->name();
    }
    return names;
}

// Reads the samples of a numeric curve, loading it first because a project opened lazily may not
// have read it yet. A null curve, or one that is not numeric, gives an empty vector, which then
// fails the comparison rather than crashing the test.
QVector<double> tstIfpValues(const PdmSharedCurve &curve)
{
    auto *numeric = qobject_cast<PdmNumericCurve *>(curve.data());
    if (!numeric)
        return {};
    curve->loadData();
    return numeric->dataHandle().data()->vector()->data();
}

// Looks only at the direct children of parent, in column 0, and returns the first whose text
// matches, or an invalid index. An invalid parent means the root of the tree.
QModelIndex tstIfpChild(const QAbstractItemModel *model, const QModelIndex &parent, const QString &text)
{
    for (int r = 0; r < model->rowCount(parent); ++r) {
        const QModelIndex child = model->index(r, 0, parent);
        if (child.data().toString() == text)
            return child;
    }
    return QModelIndex();
}

// The folder path from the root, e.g. {"Poços", "P1", "Perfis"}.
QModelIndex tstIfpPath(const QAbstractItemModel *model, const QStringList &path)
{
    // A default index stands for the tree's root, so the first text is sought among the top
    // folders. {"Poços", "P1"} finds "Poços" at the top and then "P1" below it.
    QModelIndex index;
    for (const QString &text : path) {
        index = tstIfpChild(model, index, text);
        // The walk must stop at the first text not found. An invalid index passed on as the parent
        // would mean the root again, and the next text could be found at the top of the tree by
        // mistake.
        if (!index.isValid())
            return index;
    }
    return index;
}

// Code and name of each lithology, enough to compare the catalogue before and after an import.
// Parents and patterns are not part of it and are checked apart where they matter.
QMap<int, QString> tstIfpCatalogue(LithologyManager *lithology)
{
    return lithology->lithologiesId2Name();
}

} // namespace

// Two SQLite projects in a temporary folder. The destination "destino" (kept open as the
// program keeps its project) has lithologies 0 Indefinido, 1 Arenito, 2 Folhelho, 4 Marga (code 3
// removed earlier), well P2 with groups Perfis, Perfis(1) and "Run (A)", 100 m of rotary table, and
// a layer "Arenito" between markers "Topo A" and "Base A". The source "origem" has lithologies
// 0 Indefinido, 1 Folhelho, 2 Arenito, 3 Rocha and 5 Siltito under Rocha with the pattern
// "siltito"; well P1 (group Perfis: LITO codes and GR) and well P2 (groups Perfis with LITO and
// "Run (A)" with GR), P2 at 10 m of rotary table; markers "Topo A" and "Base A" (types Estratigrafia
// and Sismica) in both wells and the layer "Arenito" between them.
class TstImportFromProject : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls initTestCase once, then init and cleanup around each test function and around
    // each row of its data. No row therefore sees what an earlier one did to the projects on disk.
    void initTestCase();
    void init();
    void cleanup();
    void treeOfTheSource();
    void importEverything();
    void importKeepsBothHierarchies_data();
    void importKeepsBothHierarchies();
    void unifyMarkersAndLayers();
    void cancelTakesEverythingBack();
    void unnamedSourceTakesItsFileName();
    void sourceOpenElsewhereIsRead();
    void oldSourceIsReadUnchanged_data();
    void oldSourceIsReadUnchanged();
    void brokenSources_data();
    void brokenSources();
    void damagedSourceIsRefused_data();
    void damagedSourceIsRefused();
    void sourceDamagedBeforeItsCheck_data();
    void sourceDamagedBeforeItsCheck();
    void unreadableWellIsLeftOut();
    void zoneOfInvalidLimitsIsLeftOut();
    void dialogRefusals_data();
    void dialogRefusals();
    void changeOfSourceKeepsHistoryAndPalette();
    void typedPathAndEnter_data();
    void typedPathAndEnter();
    void masterBase_data();
    void masterBase();
    void sourceSavedElsewhereIsReadAgain();
    void sourceSavedDuringImportIsTakenBack();

private:
    void buildSource();
    void saveSourceElsewhere();
    // Opens the source as the import does and gives its ownership to the caller. An empty file
    // name means m_sourceFile; on failure the reason goes to the test log and the result is null,
    // so callers check it first.
    std::unique_ptr<ImportProjectSource> openSource(const QString &file = QString());
    static void checkAll(QAbstractItemModel *tree);
    // Valid from the moment init() creates the destination until cleanup() closes it.
    Project *destination() const { return m_destination->project(); }
    // The one undo stack of the process. It is not tied to the destination, so opening, saving or
    // closing another project inside a test can reach it too.
    static PdmuUndoStack *stack() { return PdmuUndoManager::instance()->undoStack(); }

    // Members are destroyed in reverse order, so the destination's manager goes before the folders
    // object whose address it was given, and before the temporary folder that holds its files.
    std::unique_ptr<QTemporaryDir> m_dir;
    PdmfmAppFolders m_folders;
    std::unique_ptr<ProjectManager> m_destination;
    // Path of the source's project file, set by buildSource(). Its database is found from it as
    // origem/origem.zdb in the same folder.
    QString m_sourceFile;
    // Installed by address for the whole run, so it is a member of the test object and not a local
    // of initTestCase().
    TstIfpPrompts m_prompts;
};

// Set-up that lasts for the whole process. It has to come before init(), since building the
// projects already uses the unit "m", lithology patterns and the SQLite store. The units are
// checked, because without them every depth below would be meaningless.
void TstImportFromProject::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    SglInit();
    applicationRegisterImportSource();
    ImportPrompts::install(&m_prompts);
}

// Leaves the source complete and closed on disk, and the destination open in memory. The source
// comes first, so that neither its building nor its closing can touch the history that the
// destination starts with.
void TstImportFromProject::init()
{
    m_prompts.warnings.clear();
    m_prompts.chosen.clear();
    PdmuUndoManager::instance()->clear();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    buildSource();

    m_destination = std::make_unique<ProjectManager>(&m_folders);
    m_destination->registerDAOFactory(QStringLiteral("SQLite"), &SQLiteProjectDAO::factory);
    QString message;
    QVERIFY2(m_destination->newProject(m_dir->filePath(QStringLiteral("destino.zrn")),
                                       tstIfpParameters(QStringLiteral("destino")), message),
             qPrintable(message));
    Project *project = destination();
    project->setGlobalParameters(QStringLiteral("destino"), QString());
    // The shared names have other codes here than in the source: Arenito is 1 here and 2 there,
    // Folhelho 2 here and 1 there. A curve copied without translating its codes would still look
    // valid but mean other rocks. Code 3 is free below 4, which shows whether new codes fill the
    // gap or go above the highest.
    QMap<int, Lithology> lithologies;
    lithologies.insert(0, Lithology(0, -1, QStringLiteral("Indefinido"), QStringLiteral("Ind")));
    lithologies.insert(1, Lithology(1, -1, QStringLiteral("Arenito"), QStringLiteral("Are")));
    lithologies.insert(2, Lithology(2, -1, QStringLiteral("Folhelho"), QStringLiteral("Fol")));
    lithologies.insert(4, Lithology(4, -1, QStringLiteral("Marga"), QStringLiteral("Mar")));
    project->lithologyManager()->setLithologies(lithologies);
    PdmDataManager *dm = project->dataManager();
    // The same well name as in the source, but with the rotary table at 100 m instead of 10 m.
    // Depths measured from the rotary table must therefore change when they are copied, while
    // those below sea level must not.
    const PdmSharedWell p2 = dm->createShared(new PdmWell(QStringLiteral("P2")));
    p2->setIsLand(true);
    p2->setRotaryTable(100.0, Unit(QStringLiteral("m")));
    p2->setGroundElevation(95.0, Unit(QStringLiteral("m")));
    project->pdmProject()->addWell(PdmWellHandle(p2));
    // Names picked to collide. "Perfis" and its first free form "Perfis(1)" are both taken, so a
    // copy has to go on to "Perfis(2)"; "Run (A)" ends in brackets that hold no number and must
    // not be read as a counter.
    for (const QString &name : {QStringLiteral("Perfis"), QStringLiteral("Perfis(1)"), QStringLiteral("Run (A)")})
        tstIfpCurve(dm, tstIfpGroup(dm, p2, name, 3), QStringLiteral("X"), {1, 2, 3});
    PdmMarkerManager *markers = project->markerManager();
    bool created = false;
    const PdmSharedMarker top =
        markers->createMarker(QStringLiteral("Topo A"), QStringLiteral("Estratigrafia"), {}, QString(), &created, true);
    const PdmSharedMarker base =
        markers->createMarker(QStringLiteral("Base A"), QStringLiteral("Estratigrafia"), {}, QString(), &created, true);
    const PdmSharedLayer layer = markers->layerManager()->createLayer(
        QStringLiteral("Arenito"), QStringLiteral("Reservatorio"), QString(), {}, QString(), &created, true);
    // A layer refers to its limits by the markers' keys, so both markers must exist before this
    // point.
    markers->layerManager()->setTopMarker(layer->key(), top->key());
    markers->layerManager()->setBottomMarker(layer->key(), base->key());
    // An earlier step of the user, which every import must leave in the history.
    PdmuUndoManager::instance()->clear();
    PdmuUndoManager::instance()->pushCommand(new PdmuUndoCommand(QStringLiteral("passo anterior")));
    // The starting point of every count below: 1 means that the import left nothing in the
    // history, 2 that it added its single step.
    QCOMPARE(stack()->count(), 1);
}

// The project is closed before its manager goes, and both before the folder. On some systems a
// file that is still open cannot be deleted, and the temporary folder would be left behind.
void TstImportFromProject::cleanup()
{
    m_destination->closeProject(true);
    m_destination.reset();
    m_dir.reset();
}

// Writes the source with a manager of its own and closes it, so that tests meet it as a file and
// not as a project in memory. A failed check in here returns from this function only; the failure
// is recorded all the same, and QTest then skips the test that init() was preparing.
void TstImportFromProject::buildSource()
{
    ProjectManager manager(&m_folders);
    manager.registerDAOFactory(QStringLiteral("SQLite"), &SQLiteProjectDAO::factory);
    m_sourceFile = m_dir->filePath(QStringLiteral("origem.zrn"));
    QString message;
    QVERIFY2(manager.newProject(m_sourceFile, tstIfpParameters(QStringLiteral("origem")), message),
             qPrintable(message));
    Project *project = manager.project();
    project->setGlobalParameters(QStringLiteral("origem"), QString());
    LithologyManager *lithology = project->lithologyManager();
    // Arenito and Folhelho exist in the destination under swapped codes, Rocha and Siltito do not
    // exist there. An import thus has both cases to handle: a name to match and a name to add.
    QMap<int, Lithology> lithologies;
    lithologies.insert(0, Lithology(0, -1, QStringLiteral("Indefinido"), QStringLiteral("Ind")));
    lithologies.insert(1, Lithology(1, -1, QStringLiteral("Folhelho"), QStringLiteral("Fol")));
    lithologies.insert(2, Lithology(2, -1, QStringLiteral("Arenito"), QStringLiteral("Are")));
    lithologies.insert(3, Lithology(3, -1, QStringLiteral("Rocha"), QStringLiteral("Roc")));
    // Siltito is a child of Rocha (3). When it is imported its parent has to come with it, and the
    // link must follow the parent's new code. No curve uses Rocha itself, so it can arrive only in
    // this way.
    lithologies.insert(5, Lithology(5, 3, QStringLiteral("Siltito"), QStringLiteral("Sil"),
                                    QStringLiteral("siltito"), Qt::yellow));
    lithology->setLithologies(lithologies);
    // A plain 8 by 8 tile placed in the project's own location, so that the pattern travels with
    // the source and the destination does not have it beforehand.
    auto *pattern = new LithologyPattern(QStringLiteral("siltito"), false);
    pattern->setLocation(LithologyManagerBase::locationText(LithologyManagerBase::projectLocation));
    QImage tile(8, 8, QImage::Format_ARGB32);
    tile.fill(Qt::darkYellow);
    pattern->setImage(tile);
    QVERIFY(lithology->addPattern(pattern, false));
    // Patterns and the lithology table are written by calls of their own, ahead of saveProject()
    // at the end.
    QVERIFY2(lithology->savePatterns({QStringLiteral("siltito")}, message), qPrintable(message));
    QVERIFY2(lithology->saveTable(QString::fromLatin1(LithologyManager::kTableName), message), qPrintable(message));

    PdmDataManager *dm = project->dataManager();
    // Given to both LITO curves and to no other. It is what sets them apart as curves of lithology
    // codes: GR has none, and its numbers must come through an import untouched.
    const PdmSharedSemantic code = dm->createShared(new PdmSemantic(
        QStringLiteral("Litologia"), PdmSemantic::Number, QStringLiteral("lithologyinternalcode"), false, false, 1,
        PdmId()));
    QVERIFY(dm->semanticManager()->addSemantic(code));
    const PdmSharedWell p1 = dm->createShared(new PdmWell(QStringLiteral("P1")));
    p1->setIsLand(true);
    p1->setRotaryTable(10.0, Unit(QStringLiteral("m")));
    p1->setGroundElevation(5.0, Unit(QStringLiteral("m")));
    project->pdmProject()->addWell(PdmWellHandle(p1));
    const PdmSharedCurveGroup perfis = tstIfpGroup(dm, p1, QStringLiteral("Perfis"), 6);
    // Folhelho, Arenito, Siltito, NA, a code of no lithology, a fraction of Folhelho.
    const PdmSharedCurve lito = tstIfpCurve(dm, perfis, QStringLiteral("LITO"), {1, 2, 5, kNa, 9, 1.5}, code);
    // Two attributes with opposite fates: original_curve must not reach the imported curve, cor
    // must.
    lito->addObjectAttribute(QStringLiteral("original_curve"), QStringLiteral("LITO_EXT"));
    lito->addObjectAttribute(QStringLiteral("cor"), QStringLiteral("azul"));
    tstIfpCurve(dm, perfis, QStringLiteral("GR"), {50, 60, 70, 80, 90, 100});
    const PdmSharedWell p2 = dm->createShared(new PdmWell(QStringLiteral("P2")));
    p2->setIsLand(true);
    p2->setRotaryTable(10.0, Unit(QStringLiteral("m")));
    p2->setGroundElevation(5.0, Unit(QStringLiteral("m")));
    project->pdmProject()->addWell(PdmWellHandle(p2));
    // With Siltito at 5 and Arenito at 2, {5, 5, 2} has to become {6, 6, 1} in the destination. It
    // also uses Siltito a second time, so an import that adds a lithology for each curve would
    // show up here.
    tstIfpCurve(dm, tstIfpGroup(dm, p2, QStringLiteral("Perfis"), 3), QStringLiteral("LITO"), {5, 5, 2}, code);
    tstIfpCurve(dm, tstIfpGroup(dm, p2, QStringLiteral("Run (A)"), 3), QStringLiteral("GR"), {1, 2, 3});

    PdmMarkerManager *markers = project->markerManager();
    bool created = false;
    const PdmSharedMarker top =
        markers->createMarker(QStringLiteral("Topo A"), QStringLiteral("Estratigrafia"), {}, QString(), &created, true);
    // The second type puts the marker under two folders of the import tree, and is the only one
    // that its namesake in the destination lacks.
    QVERIFY(top->addType(QStringLiteral("Sismica")));
    top->setDescription(QStringLiteral("topo do arenito"));
    const PdmSharedMarker base =
        markers->createMarker(QStringLiteral("Base A"), QStringLiteral("Estratigrafia"), {}, QString(), &created, true);
    const Unit metres(QStringLiteral("m"));
    // 1010 m below a rotary table at 10 m is 1000 m below sea level.
    for (const PdmSharedWell &well : {p1, p2}) {
        // Both wells get the top at 1010 m and the base at 1050 m. Both have the rotary table at
        // 10 m, so the two depths are 1000 m and 1040 m below sea level in each.
        QVERIFY2(markers->setWellDepth(top->key(), well, 1010.0, metres, PdmDepthVisualizationMode::RotaryTable,
                                       &message),
                 qPrintable(message));
        QVERIFY2(markers->setWellDepth(base->key(), well, 1050.0, metres, PdmDepthVisualizationMode::RotaryTable,
                                       &message),
                 qPrintable(message));
    }
    const PdmSharedLayer layer = markers->layerManager()->createLayer(
        QStringLiteral("Arenito"), QStringLiteral("Reservatorio"), QString(), {}, QString(), &created, true);
    markers->layerManager()->setTopMarker(layer->key(), top->key());
    markers->layerManager()->setBottomMarker(layer->key(), base->key());
    // The file must be whole and released before a test opens it. Closing here also comes before
    // init() pushes its earlier step, so the step cannot be lost with this project.
    QVERIFY2(manager.saveProject(message), qPrintable(message));
    manager.closeProject(true);
}

std::unique_ptr<ImportProjectSource> TstImportFromProject::openSource(const QString &file)
{
    QString message;
    std::unique_ptr<ImportProjectSource> source(
        importOpenProjectSource(destination(), file.isEmpty() ? m_sourceFile : file, false, &message));
    if (!source)
        qWarning("%s", qPrintable(message));
    return source;
}

// Checks the three top folders, in the order wells, markers, layers. A checked folder takes
// everything below it along, so this selects the whole source.
void TstImportFromProject::checkAll(QAbstractItemModel *tree)
{
    for (int r = 0; r < 3; ++r)
        tree->setData(tree->index(r, 0), Qt::Checked, Qt::CheckStateRole);
}

void TstImportFromProject::treeOfTheSource()
{
    std::unique_ptr<ImportProjectSource> source = openSource();
    QVERIFY(source);
    QAbstractItemModel *tree = source->treeModel();
    // Checks the model's own consistency now and again each time it signals a change, and reports
    // a breach as a test failure. It must stay alive while the check states are changed below.
    QAbstractItemModelTester tester(tree, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(tree->rowCount(), 3);
    QCOMPARE(tree->index(0, 0).data().toString(), QStringLiteral("Poços"));
    QCOMPARE(tree->index(1, 0).data().toString(), QStringLiteral("Marcadores"));
    QCOMPARE(tree->index(2, 0).data().toString(), QStringLiteral("Camadas"));
    const QModelIndex p1 = tstIfpPath(tree, {QStringLiteral("Poços"), QStringLiteral("P1")});
    // The single child is the group folder "Perfis".
    QVERIFY(p1.isValid());
    // No markers or layers folder inside a well in the project mode.
    QCOMPARE(tree->rowCount(p1), 1);
    const QModelIndex lito =
        tstIfpPath(tree, {QStringLiteral("Poços"), QStringLiteral("P1"), QStringLiteral("Perfis"), QStringLiteral("LITO")});
    QVERIFY(lito.isValid());
    // Sismica is the marker's second type; its first, Estratigrafia, lists the same marker too.
    QVERIFY(tstIfpPath(tree, {QStringLiteral("Marcadores"), QStringLiteral("Sismica"), QStringLiteral("Topo A")}).isValid());
    QVERIFY(tstIfpPath(tree, {QStringLiteral("Camadas"), QStringLiteral("Reservatorio"), QStringLiteral("Arenito")})
                .isValid());

    // The tri-state rule: a checked curve leaves its ancestors partly checked.
    QVERIFY(tree->setData(lito, Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(lito.parent().data(Qt::CheckStateRole).toInt(), int(Qt::PartiallyChecked));
    QCOMPARE(p1.data(Qt::CheckStateRole).toInt(), int(Qt::PartiallyChecked));
    QCOMPARE(tree->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::PartiallyChecked));
    // The selection is keyed by name: well, then group, then the list of chosen curves. Only
    // "LITO" was checked, so GR of the same group stays out although the group is partly checked.
    const ImportFromProject::Selection chosen = ImportFromProject::selection(tree, source->project()->pdmProject());
    QCOMPARE(chosen.wells.keys(), QStringList{QStringLiteral("P1")});
    QCOMPARE(chosen.wells.value(QStringLiteral("P1")).value(QStringLiteral("Perfis")), QStringList{QStringLiteral("LITO")});
    // Curves that hold lithology codes are also gathered on their own, since their codes must be
    // translated before the wells are copied.
    QCOMPARE(chosen.lithologyCurves.size(), 1);
    QVERIFY(chosen.markers.isEmpty() && chosen.layers.isEmpty());
    // Checking a folder checks everything under it; a marker of two types is listed under both.
    tree->setData(tree->index(1, 0), Qt::Checked, Qt::CheckStateRole);
    // Checked under both folders, the marker is still one entry that carries its two types.
    QCOMPARE(ImportFromProject::selection(tree, source->project()->pdmProject()).markers.value(QStringLiteral("Topo A")),
             QStringList({QStringLiteral("Estratigrafia"), QStringLiteral("Sismica")}));

    // The import tree renames nothing and pushes nothing.
    QVERIFY(!(tree->flags(p1) & Qt::ItemIsEditable));
    QVERIFY(!tree->setData(p1, QStringLiteral("P9"), Qt::EditRole));
    QCOMPARE(p1.data().toString(), QStringLiteral("P1"));
    QCOMPARE(stack()->count(), 1);
}

// The whole source in one import, followed through lithologies, wells, origins, markers and
// layers, and then through undo and redo.
void TstImportFromProject::importEverything()
{
    std::unique_ptr<ImportProjectSource> source = openSource();
    QVERIFY(source);
    checkAll(source->treeModel());
    ImportFromProject import(destination(), source->project());
    const ImportFromProject::Selection selection =
        ImportFromProject::selection(source->treeModel(), source->project()->pdmProject());
    // Two lithology curves, two wells, one layer and two markers make seven. This is the number of
    // progress steps, so the callback below must get 0 to 6.
    QCOMPARE(selection.size(), 2 + 2 + 1 + 2);
    QList<int> values;
    QString errors;
    // The callback gets the step about to begin and returns true to go on; false would cancel the
    // import. The false before it asks for namesakes to be created anew instead of unified.
    QCOMPARE(import.run(selection, false, [&values](int v) { values << v; return true; }, &errors),
             ImportFromProject::Imported);
    QCOMPARE(errors, QString());
    QCOMPARE(values, QList<int>({0, 1, 2, 3, 4, 5, 6}));
    // The whole import is a single command on top of the earlier one, whatever number of objects
    // it brought.
    QCOMPARE(stack()->count(), 2);
    QCOMPARE(stack()->undoText(), QStringLiteral("- Importação de dado(s) do projeto origem"));

    // Lithologies: Rocha and Siltito added above every code in use (Marga keeps 4), once.
    LithologyManager *lithology = destination()->lithologyManager();
    QMap<int, QString> expected{{0, QStringLiteral("Indefinido")}, {1, QStringLiteral("Arenito")},
                                {2, QStringLiteral("Folhelho")},   {4, QStringLiteral("Marga")},
                                {5, QStringLiteral("Rocha")},      {6, QStringLiteral("Siltito")}};
    QCOMPARE(tstIfpCatalogue(lithology), expected);
    // Siltito had the parent 3 in the source. Rocha became 5 here, and the link has to follow it:
    // keeping 3 would point to a code that this catalogue does not have.
    QCOMPARE(lithology->lithologyMap().value(6).parent(), 5);
    QVERIFY(lithology->patterns().contains(QStringLiteral("siltito")));

    const PdmSharedWell p1 = destination()->pdmProject()->wellByName(QStringLiteral("P1"));
    QVERIFY(p1);
    QCOMPARE(tstIfpGroupNames(p1), QStringList{QStringLiteral("Perfis")});
    const PdmSharedCurveGroup perfis = tstIfpGroupOf(p1, QStringLiteral("Perfis"));
    // GR comes before LITO here, although LITO was the first added to the source's group.
    QCOMPARE(perfis->curveNames(), QStringList({QStringLiteral("GR"), QStringLiteral("LITO")}));
    const PdmSharedCurve lito = perfis->curve(QStringLiteral("LITO"));
    // NA and the code of no lithology stay; 1.5 is read as Folhelho.
    QCOMPARE(tstIfpValues(lito), QVector<double>({2, 1, 6, kNa, 9, 2}));
    QCOMPARE(tstIfpValues(perfis->curve(QStringLiteral("GR"))), QVector<double>({50, 60, 70, 80, 90, 100}));
    QVERIFY(!lito->objectAttributes().contains(QStringLiteral("original_curve")));
    QVERIFY(lito->objectAttributes().contains(QStringLiteral("cor")));
    // Origins of the new well, its group and curves.
    for (const PdmSharedObject &object : {PdmSharedObject(p1), PdmSharedObject(perfis), PdmSharedObject(lito)}) {
        const PdmSharedOrigin origin = object->origin().data();
        QVERIFY(origin);
        // Type 1 marks an object that the import itself brought. The existing P2 below keeps type
        // 2, since only some of its groups came from the file.
        QCOMPARE(origin->srcType(), 1);
        QCOMPARE(PdmuOriginControl::importedFile(origin), QStringLiteral("origem.zrn"));
    }
    QCOMPARE(PdmuOriginControl::importedCurveGroup(lito->origin().data()), QStringLiteral("Perfis"));

    // The existing P2: its groups stay, the copies get free names, its origin says user insertion.
    const PdmSharedWell p2 = destination()->pdmProject()->wellByName(QStringLiteral("P2"));
    // "Perfis(1)" was already taken, so the copy becomes "Perfis(2)". For "Run (A)" the counter is
    // added after an underscore, as "Run (A)_(1)", and the name's own brackets stay.
    QCOMPARE(tstIfpGroupNames(p2), QStringList({QStringLiteral("Perfis"), QStringLiteral("Perfis(1)"),
                                                QStringLiteral("Run (A)"), QStringLiteral("Perfis(2)"),
                                                QStringLiteral("Run (A)_(1)")}));
    QCOMPARE(p2->origin().data()->srcType(), 2);
    const PdmSharedCurveGroup copied = tstIfpGroupOf(p2, QStringLiteral("Perfis(2)"));
    // For a renamed copy the origin holds the new name, "Perfis(2)", and not the name that the
    // group has in the source.
    QCOMPARE(PdmuOriginControl::importedCurveGroup(copied->origin().data()), QStringLiteral("Perfis(2)"));
    // The second curve reuses the Siltito copied for the first.
    QCOMPARE(tstIfpValues(copied->curve(QStringLiteral("LITO"))), QVector<double>({6, 6, 1}));

    // Markers and layers: the namesakes are created under new names, the layer points to them.
    PdmMarkerManager *markers = destination()->markerManager();
    // The destination has its own "Arenito" layer, so the imported one gets the next free name,
    // and its limits must be the renamed markers and not the old namesakes.
    const PdmSharedLayer layer = markers->layerManager()->layerByName(QStringLiteral("Arenito(1)"));
    QVERIFY(layer);
    QVERIFY(layer->topMarker() && layer->bottomMarker());
    QCOMPARE(layer->topMarker()->name(), QStringLiteral("Topo A(1)"));
    QCOMPARE(layer->bottomMarker()->name(), QStringLiteral("Base A(1)"));
    QCOMPARE(layer->topMarker()->types(), QStringList({QStringLiteral("Estratigrafia"), QStringLiteral("Sismica")}));
    QCOMPARE(layer->topMarker()->description(), QStringLiteral("topo do arenito"));
    // The markers folder does not bring them a second time.
    QCOMPARE(markers->objectsByName(), QSet<QString>({QStringLiteral("Topo A"), QStringLiteral("Base A"),
                                                      QStringLiteral("Topo A(1)"), QStringLiteral("Base A(1)")}));
    // 1000 m below sea level under a rotary table of 100 m is 1100 m measured; P1 came in the
    // same import.
    double depth = 0.0;
    const Unit metres(QStringLiteral("m"));
    QVERIFY(layer->topMarker()->depth(p2, &depth, metres, PdmDepthVisualizationMode(PdmDepthVisualizationMode::RotaryTable)));
    // 1010 − 10 = 1000 m below sea level in the source, and 1000 + 100 = 1100 m under the
    // destination's rotary table.
    QCOMPARE(depth, 1100.0);
    QVERIFY(layer->topMarker()->depth(p1, &depth, metres, PdmDepthVisualizationMode(PdmDepthVisualizationMode::RotaryTable)));
    // P1 is new here and keeps its rotary table at 10 m, so its measured depth does not change.
    QCOMPARE(depth, 1010.0);

    // One undo takes it all back; the earlier step stays.
    stack()->undo();
    // The count stays at 2 because an undone command remains on the stack, ready for redo.
    QCOMPARE(stack()->count(), 2);
    QVERIFY(!destination()->pdmProject()->wellByName(QStringLiteral("P1")));
    QCOMPARE(tstIfpGroupNames(p2), QStringList({QStringLiteral("Perfis"), QStringLiteral("Perfis(1)"),
                                                QStringLiteral("Run (A)")}));
    expected.remove(5);
    expected.remove(6);
    QCOMPARE(tstIfpCatalogue(lithology), expected);
    QVERIFY(!markers->layerManager()->layerByName(QStringLiteral("Arenito(1)")));
    QCOMPARE(markers->objectsByName(), QSet<QString>({QStringLiteral("Topo A"), QStringLiteral("Base A")}));
    stack()->redo();
    QVERIFY(destination()->pdmProject()->wellByName(QStringLiteral("P1")));
    QCOMPARE(tstIfpCatalogue(lithology).value(6), QStringLiteral("Siltito"));
    // Closing the source must not reach the history: the imported objects belong to the
    // destination by now, and the undo step has to outlive the project it was read from.
    source.reset();
    QCOMPARE(stack()->count(), 2);
}

// The source opened lazily (as the program opens it) or read whole, its groups' data read
// before or not: the destination and the source stay valid after the import, its undo and its
// redo, and a save of the destination leaves its model as it was.
void TstImportFromProject::importKeepsBothHierarchies_data()
{
    QTest::addColumn<bool>("lazy");
    QTest::addColumn<bool>("readFirst");
    for (bool lazy : {true, false}) {
        for (bool readFirst : {false, true})
            QTest::newRow(qPrintable(QStringLiteral("%1%2").arg(lazy ? "lazy" : "read whole", readFirst ? ", read first" : "")))
                << lazy << readFirst;
    }
}

void TstImportFromProject::importKeepsBothHierarchies()
{
    QFETCH(bool, lazy);
    QFETCH(bool, readFirst);
    QString message;
    QString file = m_sourceFile;
    if (!lazy) {
        // A second project file over the same database: its parameters still point to
        // ./origem/origem.zdb, and only lazyMode differs. It is written in the same folder, since
        // the path is relative.
        file = m_dir->filePath(QStringLiteral("origemInteira.zrn"));
        QMap<QString, QString> parameters = tstIfpParameters(QStringLiteral("origem"));
        parameters.insert(QStringLiteral("lazyMode"), QStringLiteral("false"));
        QVERIFY2(m_destination->createProjectFile(file, parameters, message), qPrintable(message));
    }
    std::unique_ptr<ImportProjectSource> source = openSource(file);
    QVERIFY(source);
    Project *from = source->project();
    if (readFirst) {
        // Loads every group before the import, so that the copy is made from data in memory
        // instead of data read on demand.
        for (const PdmWellHandle &well : from->pdmProject()->wells()) {
            for (const PdmCurveGroupHandle &group : well.data()->curveGroups())
                QVERIFY2(group.data()->loadData(&message), qPrintable(message));
        }
    }
    // The validator's report for one project; an empty text means that it found nothing wrong.
    const auto findings = [](Project *project) {
        QString report;
        PdmValidate(project->dataManager(), project->pdmProject(), false, &report);
        return report;
    };
    checkAll(source->treeModel());
    ImportFromProject import(destination(), from);
    QString errors;
    QCOMPARE(import.run(ImportFromProject::selection(source->treeModel(), from->pdmProject()), false, {}, &errors),
             ImportFromProject::Imported);
    QCOMPARE(errors, QString());
    QCOMPARE(stack()->count(), 2);
    // The first pass only checks the state the import left. Both projects are validated at each
    // step, because an object moved instead of copied, or one that still points into the other
    // project, may leave one side valid and break the other.
    for (const char *step : {"import", "undo", "redo"}) {
        if (QByteArray(step) == "undo")
            stack()->undo();
        else if (QByteArray(step) == "redo")
            stack()->redo();
        QString found = findings(destination());
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("destination after the %1: ").arg(QLatin1String(step)) + found));
        found = findings(from);
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("source after the %1: ").arg(QLatin1String(step)) + found));
    }
    QVERIFY(destination()->pdmProject()->wellByName(QStringLiteral("P1")));
    // The save stamps the project's origin with its time, by design: that origin is left out.
    const PdmSharedOrigin origin = destination()->pdmProject()->origin().data();
    QVERIFY(origin);
    // Taken before the save. The origin's line is recognised by its date up to the word
    // "modified"; the time that follows it changes with the save and is left out of the match.
    const QString stamp = QStringLiteral("date %1 modified").arg(origin->date().toString(Qt::ISODateWithMs));
    // The model as text lines, without the project's change date and the stamped origin. The same
    // filter serves before and after the save, so the two lists differ only if the save altered
    // something else.
    const auto model = [this, &stamp]() {
        QStringList lines = pdmuSnapshot(destination()->dataManager(), destination()->pdmProject());
        lines.removeIf([&stamp](const QString &line) {
            return line.contains(QLatin1String("\"ChangeDate\"")) || line.contains(stamp);
        });
        return lines;
    };
    const QStringList held = model();
    QVERIFY2(m_destination->saveProject(message), qPrintable(message));
    const QString found = findings(destination());
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("after the save: ") + found));
    const QStringList saved = model();
    QVERIFY2(saved == held, qPrintable(pdmuSnapshotDiff(saved, held)));
}

// The import with namesakes unified (the true passed to run()): no marker or layer is created, and
// the existing ones take what the source adds.
void TstImportFromProject::unifyMarkersAndLayers()
{
    std::unique_ptr<ImportProjectSource> source = openSource();
    QVERIFY(source);
    QAbstractItemModel *tree = source->treeModel();
    // Only markers and layers are checked. The wells folder stays out, so no well is copied and P2
    // of the destination is matched by its name alone.
    tree->setData(tree->index(1, 0), Qt::Checked, Qt::CheckStateRole);
    tree->setData(tree->index(2, 0), Qt::Checked, Qt::CheckStateRole);
    ImportFromProject import(destination(), source->project());
    QString errors;
    QCOMPARE(import.run(ImportFromProject::selection(tree, source->project()->pdmProject()), true, {}, &errors),
             ImportFromProject::Imported);
    PdmMarkerManager *markers = destination()->markerManager();
    QCOMPARE(markers->objectsByName(), QSet<QString>({QStringLiteral("Topo A"), QStringLiteral("Base A")}));
    QCOMPARE(markers->layerManager()->objectsByName(), QSet<QString>({QStringLiteral("Arenito")}));
    const PdmSharedMarker top = markers->markerByName(QStringLiteral("Topo A"));
    // Only the types after the first are added to the namesake.
    QCOMPARE(top->types(), QStringList({QStringLiteral("Estratigrafia"), QStringLiteral("Sismica")}));
    QCOMPARE(top->description(), QStringLiteral("topo do arenito"));
    const PdmSharedLayer layer = markers->layerManager()->layerByName(QStringLiteral("Arenito"));
    QCOMPARE(layer->topMarker(), top);
    // P2 of the destination gets the depth kept at 1000 m below sea level.
    const PdmSharedWell p2 = destination()->pdmProject()->wellByName(QStringLiteral("P2"));
    double depth = 0.0;
    QVERIFY(top->depth(p2, &depth, Unit(QStringLiteral("m")), PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel)));
    // The source's 1010 m under a rotary table at 10 m. The destination's own table at 100 m has
    // no part in it, since the depth is asked from sea level.
    QCOMPARE(depth, 1000.0);
    stack()->undo();
    // Undo has to strip the added type and the depth from a marker that existed before the import,
    // not only remove what was new.
    QCOMPARE(top->types(), QStringList{QStringLiteral("Estratigrafia")});
    QVERIFY(!top->depth(p2, &depth, Unit(QStringLiteral("m")), PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel)));
}

void TstImportFromProject::cancelTakesEverythingBack()
{
    std::unique_ptr<ImportProjectSource> source = openSource();
    QVERIFY(source);
    checkAll(source->treeModel());
    ImportFromProject import(destination(), source->project());
    LithologyManager *lithology = destination()->lithologyManager();
    const QMap<int, QString> before = tstIfpCatalogue(lithology);
    QString errors;
    // Stopped after the lithologies and the first well.
    QCOMPARE(import.run(ImportFromProject::selection(source->treeModel(), source->project()->pdmProject()), false,
                        [](int v) { return v < 3; }, &errors),
             ImportFromProject::Cancelled);
    // A cancelled import leaves no command behind, not even one that could be redone, and the
    // earlier step is again the one that undo offers.
    QCOMPARE(stack()->count(), 1);
    QCOMPARE(stack()->undoText(), QStringLiteral("- passo anterior"));
    QVERIFY(!destination()->pdmProject()->wellByName(QStringLiteral("P1")));
    QCOMPARE(tstIfpCatalogue(lithology), before);
    QVERIFY(!lithology->patterns().contains(QStringLiteral("siltito")));
    QCOMPARE(tstIfpGroupNames(destination()->pdmProject()->wellByName(QStringLiteral("P2"))).size(), 3);

    // Nothing checked: nothing pushed, no message.
    QCOMPARE(import.run(ImportFromProject::Selection(), false, {}, &errors), ImportFromProject::NothingImported);
    QCOMPARE(errors, QString());
    QCOMPARE(stack()->count(), 1);
}

void TstImportFromProject::unnamedSourceTakesItsFileName()
{
    std::unique_ptr<ImportProjectSource> source = openSource();
    QVERIFY(source);
    // The name is emptied in memory only; the file on disk still says "origem". The import then
    // has to fall back on the path it is given below.
    source->project()->setGlobalParameters(QString(), QString());
    QAbstractItemModel *tree = source->treeModel();
    tree->setData(tstIfpPath(tree, {QStringLiteral("Poços"), QStringLiteral("P1")}), Qt::Checked, Qt::CheckStateRole);
    ImportFromProject import(destination(), source->project());
    import.setSourceFile(m_sourceFile);
    QString errors;
    QCOMPARE(import.run(ImportFromProject::selection(tree, source->project()->pdmProject()), false, {}, &errors),
             ImportFromProject::Imported);
    // The history shows the file name without its extension, "origem", while the origin of the
    // well keeps the full "origem.zrn".
    QCOMPARE(stack()->undoText(), QStringLiteral("- Importação de dado(s) do projeto origem"));
    const PdmSharedWell p1 = destination()->pdmProject()->wellByName(QStringLiteral("P1"));
    QCOMPARE(PdmuOriginControl::importedFile(p1->origin().data()), QStringLiteral("origem.zrn"));
}

// The import only reads its source: a project open in another window is read, and a source
// held by an import dialog is opened by anyone for writing.
void TstImportFromProject::sourceOpenElsewhereIsRead()
{
    // A second manager in the same process stands for another window that holds the project open.
    ProjectManager window(&m_folders);
    window.registerDAOFactory(QStringLiteral("SQLite"), &SQLiteProjectDAO::factory);
    QString message;
    QVERIFY2(window.openProject(m_sourceFile, message), qPrintable(message));
    {
        // The inner scope closes the import's source while the window still has the project, so
        // closing it must not disturb the window either.
        std::unique_ptr<ImportProjectSource> source = openSource();
        QVERIFY(source);
        QCOMPARE(source->project()->pdmProject()->wells().size(), 2);
        // An import's source is never saved.
        QVERIFY(!source->project()->projectManager()->saveProject(message));
        QVERIFY2(message.contains(QStringLiteral("somente para leitura")), qPrintable(message));
    }
    window.closeProject(true);
    // The other order: the source is held first, and the window must then still be able to open
    // the project.
    std::unique_ptr<ImportProjectSource> source = openSource();
    QVERIFY(source);
    QVERIFY2(window.openProject(m_sourceFile, message), qPrintable(message));
    window.closeProject(true);
    QVERIFY(m_prompts.warnings.isEmpty());
}

// A source written by an earlier program is read as it is: an old model is converted in memory
// (no question, no copy beside it), an old schema, which only its scripts could read, is refused
// with why; the file is never changed.
void TstImportFromProject::oldSourceIsReadUnchanged_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("read");
    QTest::newRow("old model") << "MODEL_VERSION" << "1.27" << true;
    QTest::newRow("old schema") << "SCHEMA_VERSION" << "1.04" << false;
}

void TstImportFromProject::oldSourceIsReadUnchanged()
{
    QFETCH(QString, key);
    QFETCH(QString, version);
    QFETCH(bool, read);
    const QString database = m_dir->filePath(QStringLiteral("origem/origem.zdb"));
    {
        // The handle lives in a scope of its own because removeDatabase() must come after every
        // QSqlDatabase and QSqlQuery of the connection is gone; otherwise Qt warns that the
        // connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tstIfpOld"));
        db.setDatabaseName(database);
        QVERIFY(db.open());
        QSqlQuery q(db);
        q.prepare(QStringLiteral("UPDATE Version SET value = ? WHERE name = ?"));
        q.addBindValue(version);
        q.addBindValue(key);
        // Exactly one row must change. With none, the source would still be current and the test
        // would prove nothing.
        QVERIFY(q.exec() && q.numRowsAffected() == 1);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tstIfpOld"));
    // Taken after the version was edited, so it is the old database that must stay the same. The
    // list of files next to it would show a backup copy or a journal left behind.
    const QByteArray before = tstIfpHash(database);
    const QStringList files = QDir(m_dir->filePath(QStringLiteral("origem"))).entryList(QDir::Files);
    QString message;
    std::unique_ptr<ImportProjectSource> source(importOpenProjectSource(destination(), m_sourceFile, false, &message));
    QCOMPARE(bool(source), read);
    if (source)
        QCOMPARE(source->project()->pdmProject()->wells().size(), 2);
    else
        QVERIFY2(message.contains(QStringLiteral("versão anterior")), qPrintable(message));
    // Closed before the comparison, so that anything written on closing would be noticed as well.
    source.reset();
    QCOMPARE(tstIfpHash(database), before);
    QCOMPARE(QDir(m_dir->filePath(QStringLiteral("origem"))).entryList(QDir::Files), files);
    QCOMPARE(stack()->count(), 1);
}

void TstImportFromProject::brokenSources_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("truncated database") << "truncate";
    QTest::newRow("garbage database") << "garbage";
    QTest::newRow("garbage project file") << "file";
    QTest::newRow("missing database") << "remove";
}

// A damaged source opens nothing and leaves the destination as it was.
void TstImportFromProject::brokenSources()
{
    QFETCH(QString, damage);
    const QString database = m_dir->filePath(QStringLiteral("origem/origem.zdb"));
    QVERIFY(QFile::exists(database));
    if (damage == QLatin1String("truncate")) {
        QFile file(database);
        // A third of the file keeps the start of the database and loses the pages that follow.
        QVERIFY(file.resize(file.size() / 3));
    } else if (damage == QLatin1String("garbage")) {
        QFile file(database);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // A fixed pattern instead of random bytes, so that a failure can be repeated: it starts 0,
        // 138, 25. The largest product, 65535 × 7919, is about 519 million and fits in an int.
        QByteArray bytes(64 * 1024, '\0');
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char((i * 7919) % 251);
        file.write(bytes);
    } else if (damage == QLatin1String("file")) {
        QFile file(m_sourceFile);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("parameters = { dbType = \"SQLite\", while true do end");
    } else {
        QVERIFY(QFile::remove(database));
    }
    QString message;
    std::unique_ptr<ImportProjectSource> source(importOpenProjectSource(destination(), m_sourceFile, false, &message));
    QVERIFY(!source);
    QVERIFY(!message.isEmpty());

    // The same source through the dialog, which must end with the reason that the direct call
    // gave, show one box and no tree, and be left as rejected.
    ImportFromProjectDlg dialog(destination());
    QVERIFY(!dialog.openProject(m_sourceFile));
    // The box says why, in the open's words.
    QCOMPARE(m_prompts.warnings.size(), 1);
    QVERIFY2(m_prompts.warnings.first().startsWith(QStringLiteral("Erro...|Não foi possível abrir o projeto desejado.\n"
                                                                  "Verifique a consistência do projeto selecionado\n\n"))
                 && m_prompts.warnings.first().endsWith(message),
             qPrintable(m_prompts.warnings.first()));
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // No model was ever set, so the user has nothing to check and Ok has nothing to import.
    QVERIFY(!dialog.treeView->model());
    QCOMPARE(stack()->count(), 1);
    QCOMPARE(destination()->pdmProject()->wells().size(), 1);
}

void TstImportFromProject::damagedSourceIsRefused_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("found");
    QTest::newRow("rowids out of order") << "order" << "Rowid";
    QTest::newRow("a cell running off its page") << "size" << "On tree page";
    QTest::newRow("a cell offset past the cells") << "offset" << "On tree page";
}

// Damage only SQLite's page check finds (the open's checks pass and the rows read): the source's
// pages are checked before its tree is offered, and a damaged one is refused with SQLite's
// report; nothing of it reaches the open project.
void TstImportFromProject::damagedSourceIsRefused()
{
    QFETCH(QString, damage);
    QFETCH(QString, found);
    const QString database = m_dir->filePath(QStringLiteral("origem/origem.zdb"));
    QVERIFY(pdmdbPageDamage(database, damage));
    const QString checked = pdmdbPageQuickCheck(database);
    // Shows first that SQLite itself finds this damage. If the damaging had no effect, the refusal
    // below would have to come from something else.
    QVERIFY2(checked != QLatin1String("ok") && checked.contains(found), qPrintable(checked));
    // Taken after the damage was done: the refused file must be left as it is, neither repaired
    // nor written to.
    const QByteArray before = tstIfpHash(database);
    QString message;
    std::unique_ptr<ImportProjectSource> source(importOpenProjectSource(destination(), m_sourceFile, false, &message));
    QVERIFY2(!source, "a damaged source was offered for import");
    QVERIFY2(message.startsWith(QStringLiteral("A base de dados %1 do projeto está danificada; nada foi importado dela.\n")
                                    .arg(QDir::toNativeSeparators(database)))
                 && message.contains(found),
             qPrintable(message));

    ImportFromProjectDlg dialog(destination());
    QVERIFY(!dialog.openProject(m_sourceFile));
    QCOMPARE(m_prompts.warnings.size(), 1);
    // Only the end is compared, since the dialog puts its own heading before the reason.
    QVERIFY2(m_prompts.warnings.first().endsWith(message), qPrintable(m_prompts.warnings.first()));
    QVERIFY(!dialog.treeView->model());
    QCOMPARE(stack()->count(), 1);
    QCOMPARE(destination()->pdmProject()->wells().size(), 1);
    QCOMPARE(tstIfpHash(database), before);
}

void TstImportFromProject::sourceDamagedBeforeItsCheck_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("zeros");
    QTest::newRow("zeroed page of the zones (read for the largest identity)") << "Zone" << true;
    QTest::newRow("garbage page of the zones") << "Zone" << false;
    QTest::newRow("zeroed page of the project's attributes") << "ObjectAttributeGroup" << true;
    QTest::newRow("garbage page of the curve groups") << "CurveGroup" << false;
    QTest::newRow("zeroed page of the semantics") << "Semantic" << true;
    QTest::newRow("zeroed first page (not a database)") << "" << true;
}

// Damage SQLite reports as such (a page of zeros or garbage) that the open itself meets, before
// the page check runs: the source is said to be damaged, nothing of it is imported, and SQLite's
// report stands on a line of its own.
void TstImportFromProject::sourceDamagedBeforeItsCheck()
{
    QFETCH(QString, table);
    QFETCH(bool, zeros);
    const QString database = m_dir->filePath(QStringLiteral("origem/origem.zdb"));
    // Overwrites a page that belongs to the given table, with zeros or with garbage, so each row
    // makes the open stumble at another point of its reading.
    QVERIFY(pdmdbPageOverwrite(database, table, zeros));
    QString message;
    std::unique_ptr<ImportProjectSource> source(importOpenProjectSource(destination(), m_sourceFile, false, &message));
    QVERIFY2(!source, "a damaged source was offered for import");
    const QString head = QStringLiteral("A base de dados %1 do projeto está danificada; nada foi importado dela.\n")
                             .arg(QDir::toNativeSeparators(database));
    QVERIFY2(message.startsWith(head), qPrintable(message));
    // What follows the fixed sentence is SQLite's own report. Its wording depends on where the
    // damage is met, so any one of four marks is accepted.
    const QString report = message.mid(head.size());
    QVERIFY2(report.contains(QStringLiteral("malformed")) || report.contains(QStringLiteral("not a database"))
                 || report.contains(QStringLiteral("Page ")) || report.contains(QStringLiteral("Tree ")),
             qPrintable(message));
    QCOMPARE(stack()->count(), 1);
    QCOMPARE(destination()->pdmProject()->wells().size(), 1);
}

// A well whose chosen groups do not read whole (the rows of a group gone from the file) is not
// imported at all, and said so; the other wells are.
void TstImportFromProject::unreadableWellIsLeftOut()
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tstIfpUnreadable"));
        db.setDatabaseName(m_dir->filePath(QStringLiteral("origem/origem.zdb")));
        QVERIFY(db.open());
        QSqlQuery query(db);
        // Finds the group "Perfis" of P1 by the well's name, as P2 has a group of the same name.
        // The samples lie in a table named after the group's id: id 3 would give "GroupData3".
        QVERIFY(query.exec(QStringLiteral("SELECT g.id FROM CurveGroup g JOIN Well w ON g.idWell = w.id "
                                          "WHERE w.name = 'P1' AND g.name = 'Perfis'")));
        QVERIFY(query.next());
        const QString table = QStringLiteral("GroupData") + query.value(0).toString();
        // The SELECT must be ended first. SQLite refuses to drop a table while a statement on the
        // same connection is still being read.
        query.finish();
        QVERIFY2(query.exec(QStringLiteral("DROP TABLE ") + table), qPrintable(table));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tstIfpUnreadable"));
    std::unique_ptr<ImportProjectSource> source = openSource();
    QVERIFY(source);
    QAbstractItemModel *tree = source->treeModel();
    tree->setData(tree->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    ImportFromProject import(destination(), source->project());
    QString errors;
    // The result is still Imported: one well left out goes into the report and does not fail the
    // rest.
    QCOMPARE(import.run(ImportFromProject::selection(tree, source->project()->pdmProject()), false, {}, &errors),
             ImportFromProject::Imported);
    QCOMPARE(errors, QStringLiteral("Não foi possível importar dados do poço \"P1\"\n"));
    QVERIFY2(!destination()->pdmProject()->wellByName(QStringLiteral("P1")), "a well that did not read was imported");
    // P2 came, with its two groups, whole.
    const PdmSharedWell p2 = destination()->pdmProject()->wellByName(QStringLiteral("P2"));
    // Its own three groups and the two copied from the source.
    QCOMPARE(tstIfpGroupNames(p2).size(), 5);
    QCOMPARE(tstIfpValues(tstIfpGroupOf(p2, QStringLiteral("Run (A)_(1)"))->curve(QStringLiteral("GR"))),
             QVector<double>({1, 2, 3}));
}

// A source zone whose limits the project refuses (the top below the base, from a damaged or old
// file) keeps its well out, said so in the report; the other wells come.
void TstImportFromProject::zoneOfInvalidLimitsIsLeftOut()
{
    {
        ProjectManager window(&m_folders);
        window.registerDAOFactory(QStringLiteral("SQLite"), &SQLiteProjectDAO::factory);
        QString message;
        QVERIFY2(window.openProject(m_sourceFile, message), qPrintable(message));
        PdmDataManager *dm = window.project()->dataManager();
        const PdmSharedWell p1 = window.project()->pdmProject()->wellByName(QStringLiteral("P1"));
        QVERIFY(p1);
        // The start at 1050 lies below the end at 1010. The model accepts and saves such a zone,
        // so the limits are first refused at the import.
        const PdmSharedZone zone = dm->createShared(new PdmZone(QStringLiteral("Zona ç"), 1050.0, 1010.0));
        zone->setWell(p1);
        p1->addZone(PdmZoneHandle(zone), p1);
        QVERIFY2(window.saveProject(message), qPrintable(message));
        // Passes false, as saveSourceElsewhere() does, so that closing this second manager leaves
        // the earlier step in the history; the count of 2 below depends on it.
        window.closeProject(false);
    }
    std::unique_ptr<ImportProjectSource> source = openSource();
    QVERIFY(source);
    QAbstractItemModel *tree = source->treeModel();
    checkAll(tree);
    ImportFromProject import(destination(), source->project());
    QString errors;
    QCOMPARE(import.run(ImportFromProject::selection(tree, source->project()->pdmProject()), false, {}, &errors),
             ImportFromProject::Imported);
    // The well's line comes first and the zone's reason follows on its own line, with both limits
    // written as numbers.
    QCOMPARE(errors, QStringLiteral("Não foi possível importar dados do poço \"P1\"\nA zona Zona ç possui limites "
                                    "inválidos (1050 e 1010): o limite inicial deve ser menor que o final.\n"));
    QVERIFY2(!destination()->pdmProject()->wellByName(QStringLiteral("P1")), "a well with a refused zone was imported");
    QVERIFY(destination()->pdmProject()->wellByName(QStringLiteral("P2")));
    QCOMPARE(stack()->count(), 2);
}

void TstImportFromProject::dialogRefusals_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("the open project") << "destino.zrn";
    // No such folder is created, so this file does not exist. The refusal must come from the name
    // alone, before any attempt to open it.
    QTest::newRow("its name in another folder") << "outra/destino.zrn";
}

void TstImportFromProject::dialogRefusals()
{
    QFETCH(QString, file);
    ImportFromProjectDlg dialog(destination());
    m_prompts.chosen = m_dir->filePath(file);
    // Runs the file button's path: the prompt answers with the chosen file, and the dialog then
    // decides about it.
    dialog.selectProject();
    QCOMPARE(m_prompts.warnings,
             QStringList{QStringLiteral("Aviso!|O projeto selecionado é o mesmo que o atual. Por favor, selecione "
                                        "outro projeto.")});
    QVERIFY(!dialog.source());
    QVERIFY(!dialog.treeView->isEnabled());
    // A cancelled file dialog leaves the tree disabled.
    m_prompts.chosen.clear();
    dialog.selectProject();
    QVERIFY(!dialog.treeView->isEnabled());
}

void TstImportFromProject::changeOfSourceKeepsHistoryAndPalette()
{
    // The palette in use while the destination is open. A source brings lithologies of its own, so
    // the pointer is compared after each opening and closing to show that drawing still uses the
    // destination's colours.
    SgPalette *palette = sglLithologyPalette;
    // Only the project file is copied. It lies in the same folder, so its relative path leads to
    // the same database, while the dialog sees a source of another name.
    QFile::copy(m_sourceFile, m_dir->filePath(QStringLiteral("copia.zrn")));
    {
        ImportFromProjectDlg dialog(destination());
        m_prompts.chosen = m_sourceFile;
        dialog.selectProject();
        QVERIFY(dialog.source());
        QVERIFY(dialog.treeView->isEnabled());
        QCOMPARE(sglLithologyPalette, palette);
        // Another source: the first is closed, the open project's history stays.
        QVERIFY(dialog.openProject(m_dir->filePath(QStringLiteral("copia.zrn"))));
        QCOMPARE(stack()->count(), 1);
        QCOMPARE(sglLithologyPalette, palette);
        QCOMPARE(dialog.treeView->model()->rowCount(), 3);
        dialog.treeView->model()->setData(dialog.treeView->model()->index(0, 0), Qt::Checked, Qt::CheckStateRole);
        // What Ok does: it imports the checked wells, closes the source and ends the dialog as
        // accepted.
        dialog.finishSlot();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(stack()->count(), 2);
        QVERIFY(!dialog.source());
        QCOMPARE(sglLithologyPalette, palette);
    }
    // Leaving without Ok closes the source and puts the palette back too.
    {
        ImportFromProjectDlg dialog(destination());
        QVERIFY(dialog.openProject(m_sourceFile));
        dialog.reject();
    }
    QCOMPARE(sglLithologyPalette, palette);
    // The dialog left without Ok adds no step, and the well imported earlier is still there.
    QCOMPARE(stack()->count(), 2);
    QVERIFY(destination()->pdmProject()->wellByName(QStringLiteral("P1")));
}

void TstImportFromProject::typedPathAndEnter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("warning");
    QTest::newRow("nothing typed") << "" << false << "";
    QTest::newRow("the source's path") << "origem.zrn" << true << "";
    QTest::newRow("blanks around it") << "  origem.zrn  " << true << "";
    // %1: the typed file. The Part's text as it stands, the cause on a line of its own.
    QTest::newRow("no such file") << "falta.zrn" << false
                                  << "Erro...|Não foi possível abrir o projeto desejado.\nVerifique a consistência do "
                                     "projeto selecionado\n\nO arquivo %1 não existe.";
    QTest::newRow("a folder") << "pasta.zrn" << false
                              << "Erro...|Não foi possível abrir o projeto desejado.\nVerifique a consistência do "
                                 "projeto selecionado\n\n%1 não é um arquivo.";
}

// The file field takes a typed path, as the file button's answer; Enter with nothing chosen (no
// project, or nothing checked in its tree) leaves the dialog open, and nothing is imported.
void TstImportFromProject::typedPathAndEnter()
{
    QFETCH(QString, typed);
    QFETCH(bool, opens);
    QFETCH(QString, warning);
    // A folder whose name ends like a project file, so that the name alone does not give it away.
    if (typed == QLatin1String("pasta.zrn"))
        QVERIFY(QDir(m_dir->path()).mkdir(typed));
    ImportFromProjectDlg dialog(destination());
    dialog.show();
    // Key presses need a window that is really shown and a field that has the focus; without them
    // Enter would not go through the dialog as it does for a user.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.prjLEd->setFocus();
    // For the source, its full path takes the place of the short name and the blanks around it are
    // kept, so the dialog has to trim them. For other names the path is built in the temporary
    // folder.
    if (!typed.isEmpty())
        QTest::keyClicks(dialog.prjLEd, typed.contains("origem") ? typed.replace("origem.zrn", m_sourceFile)
                                                                 : m_dir->filePath(typed));
    QTest::keyClick(dialog.prjLEd, Qt::Key_Return);
    // Enter in a line edit can also press a dialog's default button. Here it must only open the
    // typed file.
    QVERIFY2(dialog.isVisible(), "Enter closed the dialog");
    QCOMPARE(bool(dialog.source()), opens);
    QCOMPARE(dialog.treeView->isEnabled(), opens);
    if (warning.isEmpty()) {
        QVERIFY2(m_prompts.warnings.isEmpty(), qPrintable(m_prompts.warnings.join('\n')));
    } else {
        // %1 in the expected text takes the path as the system writes it, with its own separators.
        QCOMPARE(m_prompts.warnings, QStringList{warning.arg(QDir::toNativeSeparators(m_dir->filePath(typed)))});
    }
    // Enter again, and Ok, with nothing checked: still open, nothing imported.
    QTest::keyClick(dialog.prjLEd, Qt::Key_Return);
    dialog.buttonBox->button(QDialogButtonBox::Ok)->click();
    QVERIFY(dialog.isVisible());
    QCOMPARE(stack()->count(), 1);
    if (!opens)
        return;
    QCOMPARE(dialog.treeView->model()->rowCount(), 3);
    // Something checked: Ok imports it and closes.
    dialog.treeView->model()->setData(dialog.treeView->model()->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    dialog.buttonBox->button(QDialogButtonBox::Ok)->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(stack()->count(), 2);
    QVERIFY(destination()->pdmProject()->wellByName(QStringLiteral("P1")));
}

void TstImportFromProject::masterBase_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("warning");
    // The base open for writing in another window: the import only reads it.
    QTest::addColumn<bool>("openElsewhere");
    QTest::newRow("no setting") << "" << "Aviso!|A base de dados mestre não está configurada (\"masterBasePath\")." << false;
    QTest::newRow("missing file") << "falta.zrn" << "Aviso!|O arquivo da base de dados mestre não foi encontrado:\n" << false;
    QTest::newRow("the base") << "origem.zrn" << "" << false;
    QTest::newRow("the base, open in another window") << "origem.zrn" << "" << true;
}

void TstImportFromProject::masterBase()
{
    QFETCH(QString, path);
    QFETCH(QString, warning);
    QFETCH(bool, openElsewhere);
    // No setting stays an empty path. Joined to the folder it would name the temporary folder
    // itself, which is another case.
    const QString file = path.isEmpty() ? QString() : m_dir->filePath(path);
    ProjectManager window(&m_folders);
    window.registerDAOFactory(QStringLiteral("SQLite"), &SQLiteProjectDAO::factory);
    QString message;
    if (openElsewhere)
        QVERIFY2(window.openProject(file, message), qPrintable(message));
    // Closes the window at every way out, including the early returns of failed checks. It is
    // declared before the dialog, so it runs once the dialog and its source are gone.
    const auto closeWindow = qScopeGuard([&window] { window.closeProject(true); });
    ImportFromProjectDlg dialog(destination());
    // The rows without a warning are the ones where the base must open, so the expected result
    // follows from the warning column.
    QCOMPARE(dialog.fromMasterBase(file), warning.isEmpty());
    // The base comes from the settings, so the file field, its button and its label have no use
    // here.
    QVERIFY(dialog.prjLEd->isHidden() && dialog.openPrjTBtn->isHidden() && dialog.prjLbl->isHidden());
    if (!warning.isEmpty()) {
        QCOMPARE(m_prompts.warnings.size(), 1);
        QVERIFY2(m_prompts.warnings.first().startsWith(warning), qPrintable(m_prompts.warnings.first()));
        QVERIFY(!dialog.treeView->model());
        QVERIFY(!dialog.treeView->isEnabled());
        return;
    }
    QVERIFY(dialog.treeView->isEnabled());
    QAbstractItemModel *tree = dialog.treeView->model();
    QAbstractItemModelTester tester(tree, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The wells show their own marker and layer folders here.
    QVERIFY(tree->rowCount(tstIfpPath(tree, {QStringLiteral("Poços"), QStringLiteral("P1")})) > 1);
}

// Another window saves the source while the dialog holds it: P1 renamed P1-novo, P2 removed,
// P3 added with GR 7, 8, 9.
void TstImportFromProject::saveSourceElsewhere()
{
    // Also called from inside a running import, through its progress callback. It therefore uses a
    // manager of its own and must leave the shared undo stack as it finds it.
    ProjectManager window(&m_folders);
    window.registerDAOFactory(QStringLiteral("SQLite"), &SQLiteProjectDAO::factory);
    QString message;
    QVERIFY2(window.openProject(m_sourceFile, message), qPrintable(message));
    const PdmSharedProject root = window.project()->pdmProject();
    PdmDataManager *dm = window.project()->dataManager();
    // A rename, a removal and an addition: after this, no list of wells read earlier matches the
    // file any more.
    root->wellByName(QStringLiteral("P1"))->setName(QStringLiteral("P1-novo"));
    for (const PdmWellHandle &handle : root->wells()) {
        if (handle.data() && handle.data()->name() == QLatin1String("P2"))
            QVERIFY(root->removeWell(handle, dm));
    }
    const PdmSharedWell p3 = dm->createShared(new PdmWell(QStringLiteral("P3")));
    p3->setIsLand(true);
    p3->setRotaryTable(10.0, Unit(QStringLiteral("m")));
    root->addWell(PdmWellHandle(p3));
    tstIfpCurve(dm, tstIfpGroup(dm, p3, QStringLiteral("Perfis"), 3), QStringLiteral("GR"), {7, 8, 9});
    QVERIFY2(window.saveProject(message), qPrintable(message));
    // The open project's history stays.
    window.closeProject(false);
}

// The source is read without its lock: a save in another window while the dialog is open is
// never mixed into what the dialog shows or imports. The dialog reads the source again, keeps
// the checks, says so and imports nothing; the next Ok imports the new state whole.
void TstImportFromProject::sourceSavedElsewhereIsReadAgain()
{
    ImportFromProjectDlg dialog(destination());
    QVERIFY(dialog.openProject(m_sourceFile));
    QAbstractItemModel *tree = dialog.treeView->model();
    tree->setData(tree->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    saveSourceElsewhere();
    // The first Ok finds that the file has changed. It reloads and warns instead of importing, and
    // the dialog stays open.
    dialog.finishSlot();
    QCOMPARE(m_prompts.warnings,
             QStringList{QStringLiteral("Aviso!|O projeto %1 foi salvo por outra janela ou programa depois de aberto "
                                        "aqui: ele foi lido de novo e nada foi importado.\nConfira os dados "
                                        "escolhidos antes de importar.")
                             .arg(QDir::toNativeSeparators(m_sourceFile))});
    QCOMPARE(stack()->count(), 1);
    QCOMPARE(destination()->pdmProject()->wells().size(), 1);
    QVERIFY(dialog.source());
    // The source was read again, so the tree must be asked for anew; the earlier pointer belongs
    // to the state before the save.
    tree = dialog.treeView->model();
    QVERIFY(tstIfpPath(tree, {QStringLiteral("Poços"), QStringLiteral("P1-novo"), QStringLiteral("Perfis"),
                              QStringLiteral("GR")})
                .isValid());
    QVERIFY(tstIfpPath(tree, {QStringLiteral("Poços"), QStringLiteral("P3")}).isValid());
    QVERIFY(!tstIfpPath(tree, {QStringLiteral("Poços"), QStringLiteral("P1")}).isValid());
    QVERIFY(!tstIfpPath(tree, {QStringLiteral("Poços"), QStringLiteral("P2")}).isValid());
    // The check on the wells folder is put back on the new tree, so the second Ok takes P1-novo
    // and P3 without another click.
    QCOMPARE(tree->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));

    m_prompts.warnings.clear();
    dialog.finishSlot();
    QVERIFY2(m_prompts.warnings.isEmpty(), qPrintable(m_prompts.warnings.join('\n')));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(stack()->count(), 2);
    const PdmSharedProject imported = destination()->pdmProject();
    QVERIFY(imported->wellByName(QStringLiteral("P1-novo")));
    QVERIFY(!imported->wellByName(QStringLiteral("P1")));
    const PdmSharedWell p3 = imported->wellByName(QStringLiteral("P3"));
    QVERIFY(p3);
    QCOMPARE(tstIfpValues(tstIfpGroupOf(p3, QStringLiteral("Perfis"))->curve(QStringLiteral("GR"))),
             QVector<double>({7, 8, 9}));
    // The destination's own P2 got nothing: the source has no P2 any more.
    QCOMPARE(tstIfpGroupNames(imported->wellByName(QStringLiteral("P2"))).size(), 3);
}

// A save in another window between two wells of an import: what was read after it could be of
// the new state, so the whole import is taken back; the source's objects not read before the
// save are refused, not read from the new state.
void TstImportFromProject::sourceSavedDuringImportIsTakenBack()
{
    std::unique_ptr<ImportProjectSource> source = openSource();
    QVERIFY(source);
    // Nothing has been saved yet, so the check has to say no; otherwise the import would stop for
    // the wrong reason.
    QVERIFY(!source->changedOnDisk(nullptr));
    checkAll(source->treeModel());
    const PdmSharedWell p2 = source->project()->pdmProject()->wellByName(QStringLiteral("P2"));
    QVERIFY(p2);
    const PdmSharedCurve gr = tstIfpGroupOf(p2, QStringLiteral("Run (A)"))->curve(QStringLiteral("GR"));
    auto *numeric = qobject_cast<PdmNumericCurve *>(gr.data());
    // This curve of the second well must still be unread when the file changes. It is used at the
    // end to show that a late read is refused.
    QVERIFY(numeric && !numeric->dataHandle().isLoaded());
    LithologyManager *lithology = destination()->lithologyManager();
    const QMap<int, QString> catalogue = tstIfpCatalogue(lithology);
    ImportFromProject import(destination(), source->project());
    import.setSourceCheck([&source] { return source->changedOnDisk(nullptr); });
    const ImportFromProject::Selection selection =
        ImportFromProject::selection(source->treeModel(), source->project()->pdmProject());
    QList<int> values;
    QString errors;
    // Values 0 and 1 are the two lithology curves, 2 the first well.
    QCOMPARE(import.run(selection, false,
                        [&](int value) {
                            values << value;
                            // The save falls on the step of the first well, so the second well
                            // would have to be read from the new file.
                            if (value == 2)
                                saveSourceElsewhere();
                            return true;
                        },
                        &errors),
             ImportFromProject::SourceChanged);
    // No step follows 2: the change is noticed before the second well begins.
    QCOMPARE(values, QList<int>({0, 1, 2}));
    QCOMPARE(stack()->count(), 1);
    QCOMPARE(destination()->pdmProject()->wells().size(), 1);
    QCOMPARE(tstIfpGroupNames(destination()->pdmProject()->wellByName(QStringLiteral("P2"))).size(), 3);
    QCOMPARE(tstIfpCatalogue(lithology), catalogue);
    QString why;
    QVERIFY(source->changedOnDisk(&why));
    QVERIFY2(why.contains(QStringLiteral("foi salva por outra janela ou programa")), qPrintable(why));
    // The read asked for after the save is refused. The curve stays unloaded and gives the same
    // reason as the source itself, instead of showing samples from another state of the file.
    gr->loadData();
    QVERIFY(!numeric->dataHandle().isLoaded());
    QCOMPARE(numeric->dataHandle().loadError(), why);
    // An import that begins after the save reads nothing.
    QCOMPARE(import.run(selection, false, {}, &errors), ImportFromProject::SourceChanged);
    QCOMPARE(stack()->count(), 1);
}

QTEST_MAIN(TstImportFromProject)
#include "tst_importFromProject.moc"
