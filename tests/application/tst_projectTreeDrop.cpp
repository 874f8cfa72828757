// Curves and images dropped in the project tree: the questions and refusals, names, values
// carried onto the target index, the index fitted to the curves, and one undo step that puts
// everything back.

#include "pdmData.h"
#include "pdmLayerManager.h"
#include "pdmMarkerManager.h"
#include "pdmQuery.h"
#include "pdmuSnapshot.h"
#include "pdmuUndoManager.h"
#include "pdmxuOpsFixture.h"
#include "projectTree.h"
#include "projectTreeFixture.h"
#include "projectTreeItem.h"
#include "projectTreeModel.h"
#include "treeOpsTestDialogs.h"
#include "zornaTestUnits.h"

#include <QTest>

#include <algorithm>
#include <cmath>

namespace {
// Numeric curves get value 100 * k + row (k their rank in the group) and row 5 invalid; texts
// "t<row>"; every curve gets as many rows as its index.
void dropTestFill(const PdmSharedCurveGroup &group)
{
    // The row count comes from the index, so a group must have its rows before it is filled. With
    // no rows, each curve gets an empty vector.
    const int rows = group->index()->numValues();
    int k = 0;
    for (const PdmSharedCurve &curve : group->curveList()) {
        if (auto *numeric = qobject_cast<PdmNumericCurve *>(curve.data())) {
            QVector<double> values;
            for (int row = 0; row < rows; ++row)
                values << 100.0 * k + row;
            // The data go in before row 5 is flagged, since the flag needs an existing row. Groups
            // of three rows, such as I2, stay wholly valid.
            numeric->setData(values);
            if (rows > 5)
                numeric->setValid(5, false);
        } else if (auto *multiple = qobject_cast<PdmMultipleNumericCurve *>(curve.data())) {
            // Each dimension is shifted by its own number: at rank 2, dimension 1, row 3 holds 200
            // + 1 + 3 = 204. No row is made invalid here.
            for (int d = 0; d < multiple->dimensions(); ++d) {
                QVector<double> values;
                for (int row = 0; row < rows; ++row)
                    values << 100.0 * k + d + row;
                multiple->dataHandle(d).data()->vector()->setData(values);
            }
        } else if (auto *text = qobject_cast<PdmTextCurve *>(curve.data())) {
            QVector<QString> values;
            for (int row = 0; row < rows; ++row)
                values << QStringLiteral("t%1").arg(row);
            text->setData(values);
        }
        // The rank counts text and multiple curves too. A numeric curve that follows one text
        // curve is therefore at k = 1 and starts at 100, not at 0.
        ++k;
    }
}

// An interval group of the well with tops first, first + 10, ... and bases 5 below them.
PdmSharedCurveGroup dropTestIntervals(PdmDataManager *dm, const PdmSharedWell &well, const QString &name,
                                      double first, int rows, const QString &unit)
{
    // The group starts without rows and gets its curve first, so that appendRows below lengthens
    // index and curve together.
    PdmSharedCurveGroup group = projectTreeFixtureGroup(dm, well, name, PdmIndex::IntervalKind, 0, 0, 1);
    projectTreeFixtureNumericCurves(dm, group, {QStringLiteral("F") + name}, QStringLiteral("m"));
    group->appendRows(rows, 0.0, QString());
    auto interval = pdmCast<PdmIntervalIndex>(group->index());
    interval->setUnit(Unit(unit));
    QVector<double> tops, bases;
    for (int row = 0; row < rows; ++row) {
        // With first = 1000 and three rows the tops are 1000, 1010, 1020 and the bases 1005, 1015,
        // 1025. Both vectors have exactly the number of rows appended above.
        tops << first + 10.0 * row;
        bases << first + 10.0 * row + 5.0;
    }
    interval->topVector()->setData(tops);
    interval->baseVector()->setData(bases);
    return group;
}

// Every cell of a numeric, text or multiple curve as text, with the invalid ones marked.
QStringList dropTestCells(const PdmSharedCurve &curve)
{
    // Stays empty for a curve of none of the three types, so callers that compare two results
    // should also check that there are cells at all.
    QStringList cells;
    if (auto *numeric = qobject_cast<PdmNumericCurve *>(curve.data())) {
        // 17 significant digits tell any two different doubles apart, so equal texts mean equal
        // values and not merely values that print alike.
        for (int row = 0; row < numeric->size(); ++row)
            cells << QString::number(numeric->value(row), 'g', 17) + (numeric->isValid(row) ? QString() : QStringLiteral("!"));
    } else if (auto *multiple = qobject_cast<PdmMultipleNumericCurve *>(curve.data())) {
        // The dimension is written before each value, as in "1:204", so that equal numbers in
        // different dimensions still give different cells.
        for (int d = 0; d < multiple->dimensions(); ++d) {
            const PdmNumericVector *vector = multiple->dataHandle(d).data()->vector();
            for (int row = 0; row < vector->size(); ++row)
                cells << QStringLiteral("%1:%2").arg(d).arg(vector->value(row), 0, 'g', 17);
        }
    } else if (auto *text = qobject_cast<PdmTextCurve *>(curve.data())) {
        for (int row = 0; row < text->size(); ++row)
            cells << text->value(row);
    }
    return cells;
}

// The stored numbers whatever their validity: an invalid row appears with its value, and a row
// without a value appears as -99999. A curve that isn't numeric gives an empty vector.
QVector<double> dropTestValues(const PdmSharedCurve &curve)
{
    auto *numeric = qobject_cast<PdmNumericCurve *>(curve.data());
    return numeric ? numeric->data() : QVector<double>();
}

// Loads through a bridge that always fails.
class DropTestFailingBridge : public PdmDataManagerDaoBridge<PdmNumericData>
{
public:
    explicit DropTestFailingBridge(PdmDataManager *dm) : m_dm(dm) {}
    // A null result is how the load reports failure. A curve whose data handle points at this
    // bridge looks normal until something asks for its values.
    PdmSharedNumericData load(const PdmNumericDataHandle &) override { return PdmSharedNumericData(); }
    // The expected message in listsFailedCopies doesn't contain this text; it names the curves and
    // gives a reason of its own.
    QString lastError() const override { return QStringLiteral("sem dados"); }
    PdmDataManager *dataManager() const override { return m_dm; }

private:
    // Borrowed from the fixture, never deleted here.
    PdmDataManager *m_dm;
};
}

// Calls dropCurves and dropItems directly, without mouse events, on a fresh project. Most tests
// follow one pattern: take a snapshot, drop, compare the recorded dialogs and the target's index
// and values, then undo and compare with the snapshot. Qt Test runs init and cleanup around each
// test and around each row of a _data function, so no test sees the changes of another.
class TestProjectTreeDrop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void movesCurvesInTheirOwnGroup();
    void namesCopiesApart();
    void curvesOfOneDropResampleAsAlone();
    void refuses_data();
    void refuses();
    void fillsEmptyTargets_data();
    void fillsEmptyTargets();
    void expandsNumericTarget_data();
    void expandsNumericTarget();
    void copiesFromGroupStoredUpward();
    void expandsGroupsStoredUpward_data();
    void expandsGroupsStoredUpward();
    void extendsSequentialTarget_data();
    void extendsSequentialTarget();
    void asksAboutDatumAndOtherWells();
    void remembersAnswersPerSituation();
    void listsFailedCopies_data();
    void listsFailedCopies();
    void relinksScriptedCopies();
    void movesImagesOnly();
    void catalogueColumnsStay_data();
    void catalogueColumnsStay();

private:
    // The path is a key of m_groups, such as "W1::RUN1". Groups that a test builds for itself are
    // not in the map and have to be reached through their own handles.
    PdmSharedCurveGroup group(const QString &path) const;
    PdmSharedCurve curve(const QString &path) const;
    QList<PdmId> ids(const QStringList &paths) const;
    // The whole project as a list of texts. Comparing two of them proves that nothing changed,
    // also in places a test doesn't look at.
    QStringList snapshot() const { return pdmuSnapshot(m_f->dm, m_f->root); }
    // Drops and checks the single undo step and that undo restores the project exactly.
    void checkOneStepUndo(const QStringList &before, const QString &targetName);

    // Owns the project that the tree, the groups and the undo steps work on, so it's built first
    // in init and released last in cleanup.
    std::unique_ptr<ProjectTreeFixture> m_f;
    QMap<QString, PdmSharedCurveGroup> m_groups;
    // Stands in for the message boxes: it records what was shown and asked, and answers from yes_,
    // remember and extendAnswer. A question with no answer queued gets a yes, which is why many
    // tests set none.
    std::unique_ptr<TreeOpsTestDialogs> m_dialogs;
    std::unique_ptr<ProjectTree> m_tree;
};

void TestProjectTreeDrop::initTestCase()
{
    // The tests look units up by symbol (m, ft, s, gAPI). If this check fails, Qt Test skips all
    // tests rather than letting each fail on its units.
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TestProjectTreeDrop::init()
{
    m_f = buildProjectTreeFixture(false);
    PdmDataManager *dm = m_f->dm;
    // The keys are the paths the tests use, well and group joined by "::". RUN1 exists in both
    // wells, so the group name alone would not do as a key.
    m_groups = {{QStringLiteral("W1::RUN1"), m_f->run1}, {QStringLiteral("W1::DEEP"), m_f->deep},
                {QStringLiteral("W1::RUN2"), m_f->run2}, {QStringLiteral("W1::INT"), m_f->interval},
                {QStringLiteral("W2::RUN1"), m_f->w2run1}};
    // Three targets without rows, one for each kind of index. For the numeric one the range 1 to 0
    // in steps of 1 holds no depth at all.
    m_groups.insert(QStringLiteral("W1::EMPTYN"),
                    projectTreeFixtureGroup(dm, m_f->w1, QStringLiteral("EMPTYN"), PdmIndex::NumericKind, 1, 0, 1));
    m_groups.insert(QStringLiteral("W1::EMPTYS"),
                    projectTreeFixtureGroup(dm, m_f->w1, QStringLiteral("EMPTYS"), PdmIndex::SequentialKind, 0, 0, 1));
    m_groups.insert(QStringLiteral("W1::EMPTYI"),
                    projectTreeFixtureGroup(dm, m_f->w1, QStringLiteral("EMPTYI"), PdmIndex::IntervalKind, 0, 0, 1));
    // Feet here against metres in I2: filling this target only gives the right tops and bases if
    // the depths are converted on the way.
    pdmCast<PdmIntervalIndex>(m_groups.value(QStringLiteral("W1::EMPTYI"))->index())->setUnit(Unit(QStringLiteral("ft")));
    // I2 and I3 agree in kind, unit and number of rows and differ only in their depths, 1000 to
    // 1025 m and 1200 to 1225 m. A refusal between them can only come from the values.
    m_groups.insert(QStringLiteral("W1::I2"), dropTestIntervals(dm, m_f->w1, QStringLiteral("I2"), 1000, 3, QStringLiteral("m")));
    m_groups.insert(QStringLiteral("W1::I3"), dropTestIntervals(dm, m_f->w1, QStringLiteral("I3"), 1200, 3, QStringLiteral("m")));
    PdmSharedCurveGroup time =
        projectTreeFixtureGroup(dm, m_f->w1, QStringLiteral("TIME"), PdmIndex::NumericKind, 1, 3, 1);
    // A numeric index with rows, like RUN1's, but in seconds: it differs from a depth index by its
    // unit alone.
    pdmCast<PdmNumericIndex>(time->index())->setUnit(Unit(QStringLiteral("s")));
    projectTreeFixtureNumericCurves(dm, time, {QStringLiteral("T1")}, QStringLiteral("m"));
    m_groups.insert(QStringLiteral("W1::TIME"), time);
    // SEQ100 serves as target, SEQ80 as a source that is too short for it and SEQ120 as one that
    // is too long.
    for (const int rows : {100, 80, 120}) {
        const QString name = QStringLiteral("SEQ%1").arg(rows);
        PdmSharedCurveGroup seq = projectTreeFixtureGroup(dm, m_f->w1, name, PdmIndex::SequentialKind, 0, rows, 1);
        projectTreeFixtureNumericCurves(dm, seq, {QStringLiteral("V%1").arg(rows)}, QStringLiteral("m"));
        m_groups.insert(QStringLiteral("W1::") + name, seq);
    }
    // Runs once every group has its rows and curves, and also overwrites the values in the
    // fixture's own groups. Expected values in the tests can thus be worked out from rank and row.
    for (const PdmSharedCurveGroup &g : m_groups)
        dropTestFill(g);
    m_dialogs = std::make_unique<TreeOpsTestDialogs>();
    m_tree = std::make_unique<ProjectTree>();
    m_tree->setDataManager(dm);
    // The undo manager is one instance shared by the whole program. Emptied here, it holds nothing
    // but what the test itself does, which the checks on count and texts rely on.
    PdmuUndoManager::instance()->clear();
}

void TestProjectTreeDrop::cleanup()
{
    // The stack outlives the test, so its steps are dropped while the project they refer to still
    // exists. Then the tree goes before the dialogs it uses, and the group handles before the
    // fixture.
    PdmuUndoManager::instance()->clear();
    m_tree.reset();
    m_dialogs.reset();
    m_groups.clear();
    m_f.reset();
}

PdmSharedCurveGroup TestProjectTreeDrop::group(const QString &path) const
{
    // An unknown path gives a null group, not an error.
    return m_groups.value(path);
}

PdmSharedCurve TestProjectTreeDrop::curve(const QString &path) const
{
    // Split at the last separator: in "W1::RUN1::GR" it's at 8, so the group is the first 8
    // characters, "W1::RUN1", and the curve what follows from 10, "GR".
    const int at = int(path.lastIndexOf(QStringLiteral("::")));
    const PdmSharedCurveGroup g = group(path.left(at));
    return g ? g->curve(path.mid(at + 2)) : PdmSharedCurve();
}

QList<PdmId> TestProjectTreeDrop::ids(const QStringList &paths) const
{
    // A path without a curve puts a default id in its place, so the list keeps the length and
    // order of the paths. The order matters, as copies are named in the order dragged.
    QList<PdmId> list;
    for (const QString &path : paths)
        list << (curve(path) ? curve(path)->id() : PdmId());
    return list;
}

// Call it after the drop, with a snapshot taken before it and nothing else done since the stack
// was cleared. A failed QCOMPARE returns from this helper only; the test is marked as failed but
// goes on. On return the step is undone and can still be redone.
void TestProjectTreeDrop::checkOneStepUndo(const QStringList &before, const QString &targetName)
{
    QCOMPARE(treeOpsUndoTexts(), QStringList{QStringLiteral("- Movimentação de curva(s): %1 (destino)").arg(targetName)});
    PdmuUndoManager::instance()->undoStack()->undo();
    QCOMPARE(snapshot(), before);
}

void TestProjectTreeDrop::movesCurvesInTheirOwnGroup()
{
    // Read before the drop, since the move takes GR out of the group.
    const QVector<double> gr = dropTestValues(curve(QStringLiteral("W1::RUN1::GR")));
    const QStringList before = snapshot();
    QVERIFY(m_tree->dropCurves(ids({QStringLiteral("W1::RUN1::GR"), QStringLiteral("W1::RUN1::RHOB")}), m_f->run1, true));
    QCOMPARE(m_dialogs->keys, QStringList{QStringLiteral("PROJECTTREE_DROPEVENT_MV")});
    QCOMPARE(m_dialogs->asked, QStringList{QStringLiteral("Atenção|Deseja realmente mover a(s) curva(s) selecionada(s)?")});
    // The copies are named while the originals are still in the group, so "GR" is taken and the
    // copy becomes "GR_2". The originals go afterwards, which leaves five curves and not seven.
    QCOMPARE(m_f->run1->curveNames(), (QStringList{QStringLiteral("GR_2"), QStringLiteral("LITH"), QStringLiteral("NPHI"),
                                                   QStringLiteral("PERM"), QStringLiteral("RHOB_2")}));
    const PdmSharedCurve copy = m_f->run1->curve(QStringLiteral("GR_2"));
    QCOMPARE(dropTestValues(copy), gr);
    // Row 5 is the one dropTestFill made invalid: the flag has to travel with the copy, not just
    // the number below it.
    QVERIFY(!qobject_cast<PdmNumericCurve *>(copy.data())->isValid(5));
    QCOMPARE(qobject_cast<PdmNumericCurve *>(copy.data())->unit().symbol(), QStringLiteral("gAPI"));
    QCOMPARE(copy->semantic(), m_f->gamma);
    QCOMPARE(copy->description(), QStringLiteral("raios gama"));
    QVERIFY(m_dialogs->shown.isEmpty());
    checkOneStepUndo(before, QStringLiteral("W1::RUN1"));
    // The redo must also remove the originals again. Five names without GR show that both halves
    // of the move, adding and removing, are in the one step.
    PdmuUndoManager::instance()->undoStack()->redo();
    QCOMPARE(m_f->run1->curveNames().size(), 5);
    QVERIFY(!m_f->run1->curve(QStringLiteral("GR")));
}

void TestProjectTreeDrop::namesCopiesApart()
{
    const QStringList before = snapshot();
    QVERIFY(m_tree->dropCurves(ids({QStringLiteral("W1::RUN1::GR"), QStringLiteral("W2::RUN1::GR")}), m_f->deep, false));
    // One curve from another well is enough for the other-wells question; the curve from W1 isn't
    // asked about separately.
    QCOMPARE(m_dialogs->keys, QStringList{QStringLiteral("PROJECTTREE_DROPEVENT_CP_DIFFWELLS")});
    QVERIFY(m_dialogs->asked.first().contains(
        QStringLiteral("Ao menos uma curva está sendo movimentada para um poço diferente do seu poço de origem.\n\n"
                       "Deseja realmente copiar")));
    // Named in drag order: W1's GR finds the name free, W2's GR comes second and gets the suffix.
    QCOMPARE(m_f->deep->curveNames(), (QStringList{QStringLiteral("DT"), QStringLiteral("GR"), QStringLiteral("GR_2")}));
    // Copies keep their sources: W1::RUN1::GR is still there. Depth 1000 m is row 0 of RUN1
    // and row 100 of W2::RUN1.
    QVERIFY(m_f->run1->curve(QStringLiteral("GR")));
    // DEEP starts at 900 m in steps of 100 m, so at(1) is 1000 m. GR has rank 0 in both sources
    // and its value is simply the source row, 0 or 100, which tells the two copies apart.
    QCOMPARE(dropTestValues(m_f->deep->curve(QStringLiteral("GR"))).at(1), 0.0);
    QCOMPARE(dropTestValues(m_f->deep->curve(QStringLiteral("GR_2"))).at(1), 100.0);
    // 900 m is outside RUN1 (1000 to 2000 m): no value there.
    QCOMPARE(dropTestValues(m_f->deep->curve(QStringLiteral("GR"))).at(0), -99999.0);
    checkOneStepUndo(before, QStringLiteral("W1::DEEP"));
}

// The curves of one drop share their indexes' work depths: each copy (numeric with an invalid
// row, text, multiple) is the one a drop of that curve alone makes, also beside a curve of
// another well's group.
void TestProjectTreeDrop::curvesOfOneDropResampleAsAlone()
{
    // W2's curve stands between curves of W1::RUN1 on purpose of the check: depths worked out for
    // one index must not be used for the next curve when its index is another.
    const QStringList dragged{QStringLiteral("W1::RUN1::GR"), QStringLiteral("W1::RUN1::LITH"),
                              QStringLiteral("W2::RUN1::GR"), QStringLiteral("W1::RUN1::PERM"),
                              QStringLiteral("W1::RUN1::RHOB")};
    QList<QStringList> alone;
    for (const QString &path : dragged) {
        // Dropped alone, each copy finds its name free in DEEP, so it's looked up by the last part
        // of its path. W2's GR is "GR" here but "GR_2" in the joint drop.
        QVERIFY(m_tree->dropCurves(ids({path}), m_f->deep, false));
        const PdmSharedCurve copy = m_f->deep->curve(path.section(QStringLiteral("::"), -1));
        QVERIFY(copy);
        alone << dropTestCells(copy);
        // At least one cell per target row; a multiple curve has one per row and dimension.
        // Without this, two empty lists would pass as equal below.
        QCOMPARE(alone.last().size() >= m_f->deep->index()->numValues(), true);
        // Back to the untouched target, so that the next curve is again dropped alone and under
        // its own name.
        PdmuUndoManager::instance()->undoStack()->undo();
    }
    QVERIFY(m_tree->dropCurves(ids(dragged), m_f->deep, false));
    // In the order of dragged, so that names.at(i) and alone.at(i) belong to the same source
    // curve.
    const QStringList names{QStringLiteral("GR"), QStringLiteral("LITH"), QStringLiteral("GR_2"), QStringLiteral("PERM"),
                            QStringLiteral("RHOB")};
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(dropTestCells(m_f->deep->curve(names.at(i))), alone.at(i));
    // The two GR come from other indexes: different cells.
    QVERIFY(alone.at(0) != alone.at(2));
}

// Expected warnings are written "title|text", as the dialogs record them. All sources are in W1,
// so no question about other wells gets in the way, and each row is built to break one rule.
void TestProjectTreeDrop::refuses_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("dragged");
    QTest::addColumn<QString>("warning");
    // Both sources have numeric indexes, as the target does. What is wrong is that an empty index
    // can take its rows from one group only.
    QTest::newRow("empty target, two groups")
        << "W1::EMPTYN" << QStringList{"W1::RUN1::GR", "W1::DEEP::DT"}
        << "Aviso|O índice do grupo de curvas de destino está vazio. Neste caso, apenas curvas de um mesmo grupo de "
           "curvas podem ser movidas ou copiadas.";
    QTest::newRow("empty numeric target, sequential source")
        << "W1::EMPTYN" << QStringList{"W1::RUN2::V1"}
        << "Aviso|Quando o índice do grupo de curvas de destino está vazio e não é Sequencial, os tipos dos índices de "
           "origem e destino devem ser iguais.";
    QTest::newRow("numeric target, interval source")
        << "W1::RUN1" << QStringList{"W1::I2::FI2"}
        << "Aviso|Para mover/copiar curvas para um grupo de curvas de índice Numérico e não vazio, selecione apenas "
           "curvas localizadas em grupos de curvas que possuem índice Sequencial ou Numérico.";
    QTest::newRow("interval target, other intervals")
        << "W1::I2" << QStringList{"W1::I3::FI3"}
        << "Aviso|Curvas presentes em grupos de curvas que possuem índice Intervalado só podem ser movidas/copiadas "
           "para grupos de curvas de índice Intervalado e não vazio quando os índices dos grupos de origem e destino "
           "possuem os mesmos valores.";
    QTest::newRow("interval target, numeric source")
        << "W1::I2" << QStringList{"W1::RUN1::GR"}
        << "Aviso|Para mover/copiar curvas para um grupo de curvas de índice Intervalado e não vazio, selecione apenas "
           "curvas localizadas em grupos de curvas que possuem índice Sequencial ou Intervalado.";
    // Both indexes are numeric and have rows, so the kinds pass and the units, metres against
    // seconds, decide.
    QTest::newRow("depth target, time source")
        << "W1::RUN1" << QStringList{"W1::TIME::T1"}
        << "Aviso|Os índices dos grupos de curvas de origem e destino possuem unidades incompatíveis.";
}

void TestProjectTreeDrop::refuses()
{
    QFETCH(QString, target);
    QFETCH(QStringList, dragged);
    QFETCH(QString, warning);
    const QStringList before = snapshot();
    QVERIFY(!m_tree->dropCurves(ids(dragged), group(target), true));
    // Exactly one warning: a refusal must stop at the first rule broken and not go on to further
    // messages.
    QCOMPARE(m_dialogs->shown, QStringList{warning});
    QCOMPARE(snapshot(), before);
    // An unchanged project isn't enough: a step that does nothing would still show up in the
    // user's undo list.
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);
}

void TestProjectTreeDrop::fillsEmptyTargets_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("dragged");
    QTest::addColumn<int>("rows");
    // RUN1 has a row every 0.5 m from 1000 to 2000 m, that is 1000 / 0.5 + 1 = 2001. DEEP has
    // (2100 - 900) / 100 + 1 = 13. The sequential target accepts a numeric source; the other two
    // need a source of their own kind.
    QTest::newRow("sequential") << "W1::EMPTYS" << QStringList{"W1::RUN1::GR", "W1::RUN1::RHOB"} << 2001;
    QTest::newRow("numeric") << "W1::EMPTYN" << QStringList{"W1::DEEP::DT"} << 13;
    QTest::newRow("interval") << "W1::EMPTYI" << QStringList{"W1::I2::FI2"} << 3;
}

void TestProjectTreeDrop::fillsEmptyTargets()
{
    QFETCH(QString, target);
    QFETCH(QStringList, dragged);
    QFETCH(int, rows);
    const QStringList before = snapshot();
    // With an empty target the rows are taken over one for one, so the copies must equal these
    // values without any resampling.
    QList<QVector<double>> values;
    for (const QString &path : dragged)
        values << dropTestValues(curve(path));
    QVERIFY(m_tree->dropCurves(ids(dragged), group(target), false));
    const PdmSharedCurveGroup g = group(target);
    QCOMPARE(g->index()->numValues(), rows);
    for (int i = 0; i < dragged.size(); ++i)
        QCOMPARE(dropTestValues(g->curve(curve(dragged.at(i))->name())), values.at(i));
    // Neither branch applies to the sequential target, for which the row count above is the check
    // on the index.
    if (auto numeric = pdmCast<PdmNumericIndex>(g->index())) {
        QCOMPARE(numeric->dataVector()->value(0), 900.0);
        QCOMPARE(numeric->dataVector()->value(12), 2100.0);
    } else if (auto interval = pdmCast<PdmIntervalIndex>(g->index())) {
        // Tops and bases of I2 (1000, 1005 m ...) in the target's feet.
        QCOMPARE(interval->topVector()->value(0), 1000.0 / 0.3048);
        // Row 2 of I2 has its top at 1020 m and its base at 1025 m, about 3362.86 ft.
        QCOMPARE(interval->baseVector()->value(2), 1025.0 / 0.3048);
    }
    // Undo has to take away the rows given to the index as well as the curves, or the target would
    // not be empty again.
    checkOneStepUndo(before, target);
}

void TestProjectTreeDrop::expandsNumericTarget_data()
{
    QTest::addColumn<bool>("expand");
    QTest::newRow("expanded") << true;
    QTest::newRow("declined") << false;
}

void TestProjectTreeDrop::expandsNumericTarget()
{
    QFETCH(bool, expand);
    // Answers the offer to lengthen RUN1. DT runs from 900 to 2100 m and RUN1 from 1000 to 2000 m,
    // so DT has one depth beyond each end.
    m_dialogs->extendAnswer = expand;
    const QStringList before = snapshot();
    const QVector<double> dt = dropTestValues(curve(QStringLiteral("W1::DEEP::DT")));
    QVERIFY(m_tree->dropCurves(ids({QStringLiteral("W1::DEEP::DT")}), m_f->run1, false));
    QCOMPARE(m_dialogs->extendOffers, QStringList{QStringLiteral("RUN1")});
    auto index = pdmCast<PdmNumericIndex>(m_f->run1->index());
    const QVector<double> copy = dropTestValues(m_f->run1->curve(QStringLiteral("DT")));
    // The row of 1000 m in the target: 900 m is put in before it when the index is lengthened,
    // which moves all old rows down by one.
    const int top = expand ? 1 : 0;
    // 2001 rows plus 900 m and 2100 m. Declining doesn't cancel the drop; the copy is then made on
    // the 2001 rows there were.
    QCOMPARE(index->numValues(), expand ? 2003 : 2001);
    QCOMPARE(copy.size(), index->numValues());
    if (expand) {
        QCOMPARE(index->dataVector()->value(0), 900.0);
        QCOMPARE(index->dataVector()->value(2002), 2100.0);
        QCOMPARE(copy.first(), dt.first());
        QCOMPARE(copy.last(), dt.last());
        // Source row 5 (1400 m) is invalid: inside the range the resampled rows next to it are.
        auto *numericCopy = qobject_cast<PdmNumericCurve *>(m_f->run1->curve(QStringLiteral("DT")).data());
        // Rows are 0.5 m apart, so 800 rows below 1000 m is 1400 m, the invalid sample itself. 600
        // rows below is 1300 m, DT's row 4, which is valid.
        QVERIFY(!numericCopy->isValid(top + 800));
        QVERIFY(numericCopy->isValid(top + 600));
        // The other curves of the group take the NA value in the new rows.
        QCOMPARE(dropTestValues(m_f->run1->curve(QStringLiteral("GR"))).first(), -99999.0);
    }
    // 1000 m is DT's row 1; 1050 m lies halfway between rows 1 and 2.
    QCOMPARE(copy.at(top), dt.at(1));
    // DT holds its row numbers, so halfway between rows 1 and 2 the copy is 1.5. The last check is
    // at 2000 m, DT's row 11.
    QCOMPARE(copy.at(top + 100), (dt.at(1) + dt.at(2)) / 2);
    QCOMPARE(copy.at(top + 2000), dt.at(11));
    checkOneStepUndo(before, QStringLiteral("W1::RUN1"));
}

// A log stored upward (depths decreasing) copied by depth into a group stored downward: each
// target depth takes the line through the source samples around it, NA outside the source.
void TestProjectTreeDrop::copiesFromGroupStoredUpward()
{
    PdmDataManager *dm = m_f->dm;
    const PdmSharedCurveGroup upward =
        projectTreeFixtureGroup(dm, m_f->w1, QStringLiteral("UP"), PdmIndex::NumericKind, 0, -1, 1);
    // The depths decrease from 1003 to 1000 m. They are set before the curve is added, so that the
    // curve's four values below meet four rows.
    pdmCast<PdmNumericIndex>(upward->index())->dataVector()->setData(pdmxuOpsUpwardDepths(1003, 1, 4));
    auto *raw = new PdmNumericCurve(QStringLiteral("GRU"), dm);
    raw->setUnit(Unit(QStringLiteral("gAPI")));
    projectTreeFixtureCurve(dm, upward, raw);
    raw->setData(QVector<double>{4, 3, 2, 1});
    // Five depths from 999.5 to 1003.5 m, each halfway between two source depths or just outside
    // them. The source lies within this range, so the index needs no new rows.
    const PdmSharedCurveGroup target =
        projectTreeFixtureGroup(dm, m_f->w1, QStringLiteral("DOWN"), PdmIndex::NumericKind, 999.5, 1003.5, 1);
    const QStringList before = snapshot();
    QVERIFY(m_tree->dropCurves({raw->id()}, target, false));
    QVERIFY(m_dialogs->shown.isEmpty());
    // Value 4 is at 1003 m and 1 at 1000 m, so 1000.5 m gives (1 + 2) / 2 = 1.5. A search that
    // took the source as increasing would not find these neighbours. The first and last depths are
    // half a metre outside.
    QCOMPARE(dropTestValues(target->curve(QStringLiteral("GRU"))),
             (QVector<double>{-99999.0, 1.5, 2.5, 3.5, -99999.0}));
    QCOMPARE(treeOpsUndoTexts(), QStringList{QStringLiteral("- Movimentação de curva(s): W1::DOWN (destino)")});
    PdmuUndoManager::instance()->undoStack()->undo();
    QCOMPARE(snapshot(), before);
}

// Groups stored upward are extended too: the source's rows beyond the target's depths go to
// the target's ends in the target's own direction. Source S at 1000 to 1003 m (values 0, 10,
// 20, 30), target T at 1001 and 1002 m, either stored either way.
void TestProjectTreeDrop::expandsGroupsStoredUpward_data()
{
    QTest::addColumn<bool>("sourceUpward");
    QTest::addColumn<bool>("targetUpward");
    QTest::newRow("source upward") << true << false;
    QTest::newRow("target upward") << false << true;
    QTest::newRow("both upward") << true << true;
}

void TestProjectTreeDrop::expandsGroupsStoredUpward()
{
    QFETCH(bool, sourceUpward);
    QFETCH(bool, targetUpward);
    PdmDataManager *dm = m_f->dm;
    // Builds a numeric group holding the given depths and one curve named "V" plus the group's
    // name. The depths are given increasing and reversed before they are stored if upward is set.
    const auto make = [&](const QString &name, const QVector<double> &depths, bool upward) {
        const PdmSharedCurveGroup g = projectTreeFixtureGroup(dm, m_f->w1, name, PdmIndex::NumericKind, 0, -1, 1);
        QVector<double> stored = depths;
        if (upward)
            std::reverse(stored.begin(), stored.end());
        pdmCast<PdmNumericIndex>(g->index())->dataVector()->setData(stored);
        auto *raw = new PdmNumericCurve(QStringLiteral("V") + name, dm);
        projectTreeFixtureCurve(dm, g, raw);
        // Values follow from the depth, not the row: 1002 m is 20 whichever way the group is
        // stored. The expected results can then be written by depth for all three cases.
        QVector<double> values;
        for (double depth : stored)
            values << 10.0 * (depth - 1000.0);
        raw->setData(values);
        return g;
    };
    const PdmSharedCurveGroup source = make(QStringLiteral("S"), {1000, 1001, 1002, 1003}, sourceUpward);
    const PdmSharedCurveGroup target = make(QStringLiteral("T"), {1001, 1002}, targetUpward);
    m_dialogs->extendAnswer = true;
    const QStringList before = snapshot();
    QVERIFY(m_tree->dropCurves({source->curve(QStringLiteral("VS"))->id()}, target, false));
    QCOMPARE(m_dialogs->extendOffers, QStringList{QStringLiteral("T")});
    // The result is expected in the target's direction, whatever the source's: an upward T must
    // end as 1003, 1002, 1001, 1000 and a downward one as the reverse.
    QVector<double> depths{1000, 1001, 1002, 1003};
    if (targetUpward)
        std::reverse(depths.begin(), depths.end());
    QCOMPARE(pdmCast<PdmNumericIndex>(target->index())->dataVector()->data(), depths);
    QVector<double> copied;
    QVector<double> own;
    // For an upward target the copied curve is 30, 20, 10, 0, while T's own curve is NA, 20, 10,
    // NA: it had samples at 1001 and 1002 m only.
    for (double depth : depths) {
        copied << 10.0 * (depth - 1000.0);
        own << (depth == 1001 || depth == 1002 ? 10.0 * (depth - 1000.0) : -99999.0);
    }
    QCOMPARE(dropTestValues(target->curve(QStringLiteral("VS"))), copied);
    QCOMPARE(dropTestValues(target->curve(QStringLiteral("VT"))), own);
    checkOneStepUndo(before, QStringLiteral("W1::T"));
}

void TestProjectTreeDrop::extendsSequentialTarget_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("rows");
    // Accepted, the index grows to the longest source, 120 rows. Declined, it stays at 100 and the
    // longer curve is cut.
    QTest::newRow("accepted") << true << 120;
    QTest::newRow("declined") << false << 100;
}

void TestProjectTreeDrop::extendsSequentialTarget()
{
    QFETCH(bool, accept);
    QFETCH(int, rows);
    m_dialogs->extendAnswer = accept;
    const QStringList before = snapshot();
    const PdmSharedCurveGroup target = group(QStringLiteral("W1::SEQ100"));
    QVERIFY(m_tree->dropCurves(ids({QStringLiteral("W1::SEQ80::V80"), QStringLiteral("W1::SEQ120::V120")}), target, false));
    // One offer for the whole drop, although two curves are dragged.
    QCOMPARE(m_dialogs->extendOffers, QStringList{QStringLiteral("SEQ100")});
    QCOMPARE(target->index()->numValues(), rows);
    const QVector<double> longer = dropTestValues(target->curve(QStringLiteral("V120")));
    // The first 120 or first 100 values of the source. Sequential groups are matched row by row,
    // with no interpolation.
    QCOMPARE(longer, dropTestValues(curve(QStringLiteral("W1::SEQ120::V120"))).mid(0, rows));
    const QVector<double> shorter = dropTestValues(target->curve(QStringLiteral("V80")));
    QCOMPARE(shorter.size(), rows);
    // V80 holds its row numbers, so its last own value is 79 in row 79. From row 80 on the copy is
    // filled up with the NA value to the length of the index.
    QCOMPARE(shorter.at(79), 79.0);
    QCOMPARE(shorter.at(80), -99999.0);
    QVERIFY(qobject_cast<PdmNumericCurve *>(target->curve(QStringLiteral("V80")).data())->hasNa());
    checkOneStepUndo(before, QStringLiteral("W1::SEQ100"));
}

void TestProjectTreeDrop::asksAboutDatumAndOtherWells()
{
    // Rotary table and bathymetry together make W2's datum complete, while W1 is left as it was.
    // That difference is what raises the second question. Both are set before the snapshot, so
    // they aren't part of what undo must restore.
    m_f->w2->setRotaryTable(25.0, Unit(QStringLiteral("m")));
    m_f->w2->setBathymetry(100.0, Unit(QStringLiteral("m")));
    QVERIFY(m_f->w2->isDatumComplete());
    // Answers are used in the order asked: yes to the other well, no to the datum. Either no is
    // enough to stop the drop.
    m_dialogs->yes_ = {true, false};
    const QStringList before = snapshot();
    QVERIFY(!m_tree->dropCurves(ids({QStringLiteral("W2::RUN1::GR")}), m_f->run1, true));
    QCOMPARE(m_dialogs->keys, (QStringList{QStringLiteral("PROJECTTREE_DROPEVENT_MV_DIFFWELLS"),
                                           QStringLiteral("PROJECTTREE_CONTINUEAFTERWARNING_B")}));
    QCOMPARE(m_dialogs->asked.at(1),
             QStringLiteral("Atenção|Os dois poços (origem e destino) envolvidos em uma movimentação de curva deveriam "
                            "possuir datum definido ou não. Nenhum ajuste relacionado ao datum será aplicado nesta "
                            "operação.\n\nProsseguir com a movimentação de curva(s)?"));
    QCOMPARE(snapshot(), before);
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);

    // Yes to both: the copy is made as measured, without any datum shift.
    m_dialogs->yes_ = {true, true};
    QVERIFY(m_tree->dropCurves(ids({QStringLiteral("W2::RUN1::GR")}), m_f->run1, true));
    // RUN1 starts at 1000 m, which is row 100 of W2's group, hence 100. A shift by the datum would
    // have brought in the value of another depth.
    QCOMPARE(dropTestValues(m_f->run1->curve(QStringLiteral("GR_2"))).first(), 100.0);
    QVERIFY(!m_f->w2run1->curve(QStringLiteral("GR")));
    checkOneStepUndo(before, QStringLiteral("W1::RUN1"));
}

void TestProjectTreeDrop::remembersAnswersPerSituation()
{
    const QStringList before = snapshot();
    // A no that is also remembered: the second drop must be refused without asking, which the
    // single key below shows.
    m_dialogs->yes_ = {false};
    m_dialogs->remember = {true};
    QVERIFY(!m_tree->dropCurves(ids({QStringLiteral("W1::RUN1::GR")}), m_f->deep, true));
    QVERIFY(!m_tree->dropCurves(ids({QStringLiteral("W1::RUN1::GR")}), m_f->deep, true));
    QCOMPARE(m_dialogs->keys, QStringList{QStringLiteral("PROJECTTREE_DROPEVENT_MV")});
    QCOMPARE(snapshot(), before);
    // Another well asks under a key of its own; a copy under another one again.
    m_dialogs->yes_ = {false, false};
    QVERIFY(!m_tree->dropCurves(ids({QStringLiteral("W2::RUN1::GR")}), m_f->deep, true));
    QVERIFY(!m_tree->dropCurves(ids({QStringLiteral("W1::RUN1::GR")}), m_f->deep, false));
    QCOMPARE(m_dialogs->keys, (QStringList{QStringLiteral("PROJECTTREE_DROPEVENT_MV"),
                                           QStringLiteral("PROJECTTREE_DROPEVENT_MV_DIFFWELLS"),
                                           QStringLiteral("PROJECTTREE_DROPEVENT_CP")}));
    QCOMPARE(snapshot(), before);
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);
}

void TestProjectTreeDrop::listsFailedCopies_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("failed");
    // Curves of no group dropped on a group with rows.
    QTest::newRow("loose curves") << QString("W1::RUN1") << QString("GR,RHOB");
    // A curve of a longer group: the target's index would have been lengthened for it.
    QTest::newRow("index lengthened") << QString("W1::SEQ100") << QString("V120");
}

// Every copy failed: the message names them, and nothing is done or pushed for undo.
void TestProjectTreeDrop::listsFailedCopies()
{
    QFETCH(QString, target);
    QFETCH(QString, failed);
    DropTestFailingBridge bridge(m_f->dm);
    QList<PdmId> dragged;
    // Holds the loose curves during the drop, as no group does so.
    QList<PdmSharedCurve> keep;
    if (failed == QLatin1String("V120")) {
        m_dialogs->extendAnswer = true;
        auto *numeric = qobject_cast<PdmNumericCurve *>(curve(QStringLiteral("W1::SEQ120::V120")).data());
        QVERIFY(numeric);
        // Only the curve's data are replaced; the group's index keeps its 120 rows. The offer to
        // lengthen is therefore made and accepted before loading the values fails.
        numeric->setData(PdmNumericDataHandle(PdmId(quint32(900100)), &bridge));
        dragged << numeric->id();
    } else {
        for (const QString &name : failed.split(QLatin1Char(','))) {
            auto *raw = new PdmNumericCurve(name, PdmId());
            // Each curve gets a handle id of its own, 900000 for GR and 900001 for RHOB, so the
            // two are separate failures.
            raw->setData(PdmNumericDataHandle(PdmId(quint32(900000 + dragged.size())), &bridge));
            const PdmSharedCurve shared = m_f->dm->createShared<PdmCurve>(raw);
            keep << shared;
            dragged << shared->id();
        }
    }
    // Taken after the handles are in place, so that the comparison below sees the effects of the
    // drop alone.
    const QStringList before = snapshot();
    // True even though no copy was made: false stands for a drop that was refused or declined,
    // while failed copies are reported through the message.
    QVERIFY(m_tree->dropCurves(dragged, group(target), false));
    QCOMPARE(m_dialogs->shown, QStringList{QStringLiteral("Erro|Não foi possível mover/copiar esta(s) curva(s): "
                                                          "%1.\nFalha ao carregar seus dados.").arg(failed)});
    // For V120 this also proves that SEQ100 still has 100 rows, although the longer index had been
    // accepted.
    QCOMPARE(snapshot(), before);
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);
}

void TestProjectTreeDrop::relinksScriptedCopies()
{
    auto *raw = new PdmScriptedNumericCurve(QStringLiteral("SCR"));
    const PdmSharedCurve scripted = m_f->dm->createShared<PdmCurve>(raw);
    raw->setScript(QStringLiteral("a * 2"));
    raw->setUnit(Unit(QStringLiteral("gAPI")));
    PdmScriptSymbolMap symbols;
    // The script's "a" is tied to RUN1's GR by id, not by name, so a plain copy of the symbols
    // would go on reading the source group.
    symbols.insert(QStringLiteral("a"), PdmScriptSymbol{curve(QStringLiteral("W1::RUN1::GR"))->id(), Unit(QStringLiteral("gAPI"))});
    raw->setSymbols(symbols, m_f->dm);
    QVERIFY(m_f->run1->addCurve(scripted, m_f->run1));
    const QStringList before = snapshot();
    // The scripted curve is dragged before the curve it reads. Its link can only be set to the new
    // GR once that copy exists too, so the order given here must not matter.
    QVERIFY(m_tree->dropCurves(ids({QStringLiteral("W1::RUN1::SCR"), QStringLiteral("W1::RUN1::GR")}), m_f->deep, false));
    QCOMPARE(m_dialogs->shown, QStringList());
    const auto copy = pdmCast<PdmScriptedNumericCurve>(m_f->deep->curve(QStringLiteral("SCR")));
    QVERIFY(copy);
    QCOMPARE(copy->script(), QStringLiteral("a * 2"));
    // The copy reads the GR copied along with it, and the original keeps reading its own. Changing
    // a symbol map shared by both would break the second check.
    QCOMPARE(copy->symbols().value(QStringLiteral("a")).id, m_f->deep->curve(QStringLiteral("GR"))->id());
    QCOMPARE(raw->symbols().value(QStringLiteral("a")).id, m_f->run1->curve(QStringLiteral("GR"))->id());
    checkOneStepUndo(before, QStringLiteral("W1::DEEP"));
}

void TestProjectTreeDrop::movesImagesOnly()
{
    ProjectTreeModel model(m_f->project.get(), nullptr, nullptr, nullptr, false);
    // dropItems is given items of this model as targets, so the tree must be showing it.
    m_tree->setModel(&model);
    PdmfmImageManager *images = m_f->project->imageManager();
    const PdmSharedGroupIndexRef photo = images->wellImages(m_f->w1).first().first;
    // A mixed drag, image first. The curve comes last so that dragged.last() can serve as a drag
    // of curves alone.
    const QList<PdmId> dragged{photo->id(), curve(QStringLiteral("W1::RUN1::GR"))->id()};
    const QStringList before = snapshot();

    // Onto a curve group: refused, since the drag counts as one of images.
    ProjectTreeItem *run1 = model.getItem(projectTreeFixturePath(&model, QStringLiteral("Poços/W1/RUN1")));
    QVERIFY(!m_tree->dropItems(dragged, ProjectTree::ImagesDrag, run1, true));
    QCOMPARE(m_dialogs->shown, QStringList{QStringLiteral("Aviso|Não é permitido mover imagens para este grupo.")});
    // Curves onto a well: refused as well.
    ProjectTreeItem *well = model.getItem(projectTreeFixturePath(&model, QStringLiteral("Poços/W2")));
    QVERIFY(!m_tree->dropItems({dragged.last()}, ProjectTree::CurvesDrag, well, true));
    QCOMPARE(m_dialogs->shown.last(),
             QStringLiteral("Aviso|É permitido mover ou copiar curvas somente para grupos de curvas."));
    QCOMPARE(snapshot(), before);

    // Onto W2's images: the question about the curve, then the image alone moves.
    ProjectTreeItem *folder = model.getItem(projectTreeFixturePath(&model, QStringLiteral("Poços/W2/Imagens")));
    QVERIFY(m_tree->dropItems(dragged, ProjectTree::ImagesDrag, folder, true));
    QCOMPARE(m_dialogs->keys, QStringList{QStringLiteral("IMAGE_ERROR")});
    QCOMPARE(m_dialogs->asked,
             QStringList{QStringLiteral("Atenção|Ao menos um objeto selecionado não é uma imagem.\nDeseja seguir a operação?")});
    // The image changes wells, while the curve dragged with it stays in RUN1 although the drop was
    // a move.
    QCOMPARE(images->imageWell(photo), m_f->w2);
    QVERIFY(m_f->run1->curve(QStringLiteral("GR")));
    PdmuUndoManager::instance()->undoStack()->undo();
    QCOMPARE(images->imageWell(photo), m_f->w1);
    // The model is local and ends with this test, whereas the tree lives until cleanup, so they
    // are parted here.
    m_tree->setModel(nullptr);
}

void TestProjectTreeDrop::catalogueColumnsStay_data()
{
    QTest::addColumn<QString>("groupName");
    QTest::addColumn<QString>("column");
    QTest::addColumn<bool>("move");
    // The columns come from the marker and the layer catalogue, one each. The third row repeats
    // the first as a copy, so the two results differ by the move flag alone.
    QTest::newRow("MarkerData markerName moved") << "MarkerData" << "markerName" << true;
    QTest::newRow("LayerData bottomMarkerId moved") << "LayerData" << "bottomMarkerId" << true;
    QTest::newRow("MarkerData markerName copied") << "MarkerData" << "markerName" << false;
}

// A column of the marker catalogue's own groups dropped into a well's group: the move is refused
// naming the catalogue and leaves the project as it was; a copy goes through.
void TestProjectTreeDrop::catalogueColumnsStay()
{
    QFETCH(QString, groupName);
    QFETCH(QString, column);
    QFETCH(bool, move);
    PdmMarkerManager markers;
    QString message;
    // Sets the catalogue up in the project; its groups MarkerData and LayerData are looked up by
    // name further down.
    QVERIFY2(markers.setupComponent(m_f->root, m_f->dm, nullptr, &message), qPrintable(message));
    bool created = false;
    const PdmSharedMarker top = markers.createMarker(QStringLiteral("Topo Ção"), QStringLiteral("T"), {}, QString(), &created, true);
    const PdmSharedMarker base = markers.createMarker(QStringLiteral("Base"), QStringLiteral("T"), {}, QString(), &created, true);
    QVERIFY(top && base);
    const PdmSharedLayer layer =
        markers.layerManager()->createLayer(QStringLiteral("L"), QStringLiteral("Z"), QString(), {}, QString(), &created, true);
    QVERIFY(layer);
    // Gives the layer both its markers, so that the bottomMarkerId column dragged in one of the
    // rows has a real entry.
    markers.layerManager()->setTopMarker(layer->key(), top->key());
    markers.layerManager()->setBottomMarker(layer->key(), base->key());
    // Steps left by building the catalogue would spoil the check that a refused move leaves the
    // stack empty.
    PdmuUndoManager::instance()->clear();
    const PdmSharedCurveGroup source = PdmQuery::findProjectCurveGroup(m_f->root, m_f->dm, groupName, &message);
    QVERIFY(source);
    const PdmSharedCurve dragged = source->curve(column);
    QVERIFY(dragged);
    const QStringList before = snapshot();
    // An empty sequential target accepts a source of any index kind, so a refusal here can't be
    // put down to the indexes.
    const bool dropped = m_tree->dropCurves({dragged->id()}, group(QStringLiteral("W1::EMPTYS")), move);
    QCOMPARE(dropped, !move);
    // The same curve object in both cases: neither the refused move nor the copy may take the
    // column out or replace it.
    QCOMPARE(source->curve(column), dragged);
    if (move) {
        QCOMPARE(m_dialogs->shown.size(), 1);
        QVERIFY2(m_dialogs->shown.first().contains(QStringLiteral("catálogo de marcadores"))
                     || m_dialogs->shown.first().contains(QStringLiteral("catálogo de camadas")),
                 qPrintable(m_dialogs->shown.first()));
        QCOMPARE(snapshot(), before);
        QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);
    } else {
        QVERIFY(group(QStringLiteral("W1::EMPTYS"))->curve(column));
    }
}

// Makes the main function, with the application object that the tree widget needs. The moc file is
// included below because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestProjectTreeDrop)
#include "tst_projectTreeDrop.moc"
