#include "pdm.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmSyncManager.h"
#include "pdmWell.h"
#include "unit.h"
#include "unitManager.h"

#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QVector>

#include <algorithm>
#include <memory>

namespace {

typedef QVector<double> TstSyncValues;
typedef QVector<int> TstSyncRows;

PdmNumericVector *tstSyncVector(const PdmSharedCurve &curve, int d = 0)
{
    if (auto *n = qobject_cast<PdmNumericCurve *>(curve.data()))
        return n->dataHandle().loadedObject()->vector();
    if (auto *m = qobject_cast<PdmMultipleNumericCurve *>(curve.data()))
        return m->dataHandle(d).loadedObject()->vector();
    return nullptr;
}

PdmVector<QString> *tstSyncTextVector(const PdmSharedCurve &curve)
{
    if (auto *t = qobject_cast<PdmTextCurve *>(curve.data()))
        return t->dataHandle().loadedObject()->vector();
    return nullptr;
}

TstSyncRows tstSyncInvalidRows(const PdmVectorBase *base)
{
    TstSyncRows rows;
    if (auto *n = dynamic_cast<const PdmNumericVector *>(base)) {
        for (int row = 0; row < n->size(); ++row)
            if (!n->isValid(row))
                rows.append(row);
    } else if (auto *t = dynamic_cast<const PdmVector<QString> *>(base)) {
        for (int row = 0; row < t->size(); ++row)
            if (!t->isValid(row))
                rows.append(row);
    }
    return rows;
}

void tstSyncCompare(const TstSyncValues &actual, const TstSyncValues &expected)
{
    QCOMPARE(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i) {
        if (!qFuzzyCompare(1.0 + actual.at(i), 1.0 + expected.at(i)))
            QFAIL(qPrintable(QStringLiteral("row %1: %2 instead of %3")
                                 .arg(i)
                                 .arg(actual.at(i), 0, 'g', 12)
                                 .arg(expected.at(i), 0, 'g', 12)));
    }
}

// Records what the undo layer would be told.
class TstSyncHook : public PdmSyncCommandHook
{
public:
    void synchronizationChanged(const PdmSharedCurve &synced, const PdmSharedCurve &oldMaster,
                                int oldOptions, const PdmSharedCurve &newMaster,
                                int newOptions) override
    {
        changes.append(QStringLiteral("%1:%2/%3->%4/%5")
                           .arg(synced->name(), oldMaster ? oldMaster->name() : QStringLiteral("-"))
                           .arg(oldOptions)
                           .arg(newMaster ? newMaster->name() : QStringLiteral("-"))
                           .arg(newOptions));
    }
    void beforeSyncStep(const PdmSharedCurveGroup &, const PdmSharedCurve &) override { ++before; }
    void afterSyncStep(const PdmSharedCurveGroup &, const PdmSharedCurve &) override { ++after; }

    QStringList changes;
    int before = 0;
    int after = 0;
};

} // namespace

Q_DECLARE_METATYPE(TstSyncValues)
Q_DECLARE_METATYPE(TstSyncRows)

class tst_PdmSyncManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void copyNumeric_data();
    void copyNumeric();
    void copyText_data();
    void copyText();
    void copyMultiple();
    void refusals_data();
    void refusals();
    void cycle();
    void queriesAndRemoval();
    void align_data();
    void align();
    void followsMaster();
    void ignoresMasterIndexData();
    void warnings_data();
    void warnings();
    void datumAlignment();
    void curveRemovedDropsSync();
    void keptRowsStayStable();
    void commandHook();

private:
    // A group with a numeric index (or a sequential one with unit "seq") holding the rows.
    PdmSharedCurveGroup makeGroup(const QString &name, const TstSyncValues &index,
                                  const QString &unit = QStringLiteral("m"),
                                  int kind = PdmIndex::NumericKind);
    PdmSharedCurve addNumeric(const PdmSharedCurveGroup &group, const QString &name,
                              const QString &unit, bool hasNa, double na,
                              const TstSyncValues &values = TstSyncValues());
    PdmSharedCurve addText(const PdmSharedCurveGroup &group, const QString &name, bool hasNa,
                           const QString &na, const QStringList &values = QStringList());
    PdmSharedCurve addMultiple(const PdmSharedCurveGroup &group, const QString &name, int dims);
    TstSyncValues indexValues(const PdmSharedCurveGroup &group) const;

    std::unique_ptr<PdmDataManager> m_dm;
    PdmSharedProject m_project;
    std::unique_ptr<PdmSyncManager> m_sync;
};

void tst_PdmSyncManager::initTestCase()
{
    qRegisterMetaType<PdmSharedCurve>("PdmSharedCurve");
    qRegisterMetaType<PdmSharedCurveGroup>("PdmSharedCurveGroup");
    QString error;
    QVERIFY2(UnitManager::instance().init(QStringLiteral(ZORNA_CONFIG_DIR),
                                          QStringLiteral("udunits2.xml"),
                                          QStringLiteral("pdmUnits.lua"), false, &error),
             qPrintable(error));
}

void tst_PdmSyncManager::cleanupTestCase()
{
    UnitManager::instance().reset();
}

void tst_PdmSyncManager::init()
{
    m_dm.reset(new PdmDataManager());
    m_project = m_dm->createShared(new PdmProject());
    m_sync.reset(new PdmSyncManager(m_project));
}

void tst_PdmSyncManager::cleanup()
{
    m_sync.reset();
    m_project.reset();
    m_dm.reset();
}

PdmSharedCurveGroup tst_PdmSyncManager::makeGroup(const QString &name, const TstSyncValues &index,
                                                  const QString &unit, int kind)
{
    PdmSharedCurveGroup group = m_dm->createShared(new PdmCurveGroup(name));
    PdmSharedIndex shared;
    if (kind == PdmIndex::SequentialKind) {
        shared = m_dm->createShared<PdmIndex>(new PdmSequentialIndex(QStringLiteral("ROW"), PdmId()));
    } else if (kind == PdmIndex::IntervalKind) {
        shared = m_dm->createShared<PdmIndex>(new PdmIntervalIndex(QStringLiteral("INT"), m_dm.get()));
        qobject_cast<PdmIntervalIndex *>(shared.data())->setUnit(Unit(unit));
    } else {
        shared = m_dm->createShared<PdmIndex>(new PdmNumericIndex(QStringLiteral("DEPT"), m_dm.get()));
        qobject_cast<PdmNumericIndex *>(shared.data())->setUnit(Unit(unit));
    }
    shared->loadData(nullptr);
    if (!group->setIndex(shared, group))
        return PdmSharedCurveGroup();
    if (!index.isEmpty())
        group->appendRows(int(index.size()), 0.0, QString());
    for (int row = 0; row < index.size(); ++row) {
        if (auto *numeric = qobject_cast<PdmNumericIndex *>(shared.data()))
            numeric->dataVector()->replace(row, index.at(row));
        if (auto *interval = qobject_cast<PdmIntervalIndex *>(shared.data())) {
            interval->topVector()->replace(row, index.at(row));
            interval->baseVector()->replace(row, index.at(row) + 1.0);
        }
    }
    return group;
}

PdmSharedCurve tst_PdmSyncManager::addNumeric(const PdmSharedCurveGroup &group, const QString &name,
                                              const QString &unit, bool hasNa, double na,
                                              const TstSyncValues &values)
{
    auto *curve = new PdmNumericCurve(name, m_dm.get());
    curve->setUnit(Unit(unit));
    curve->setNaValue(hasNa, na);
    PdmSharedCurve shared = m_dm->createShared<PdmCurve>(curve);
    shared->loadData(nullptr);
    group->addCurve(shared, group);
    PdmNumericVector *vector = tstSyncVector(shared);
    while (vector->size() < group->index()->numValues())
        vector->append(hasNa ? na : 0.0);
    for (int row = 0; row < values.size() && row < vector->size(); ++row)
        vector->replace(row, values.at(row));
    return shared;
}

PdmSharedCurve tst_PdmSyncManager::addText(const PdmSharedCurveGroup &group, const QString &name,
                                           bool hasNa, const QString &na, const QStringList &values)
{
    auto *curve = new PdmTextCurve(name, m_dm.get());
    curve->setNaValue(hasNa, na);
    PdmSharedCurve shared = m_dm->createShared<PdmCurve>(curve);
    shared->loadData(nullptr);
    group->addCurve(shared, group);
    PdmVector<QString> *vector = tstSyncTextVector(shared);
    while (vector->size() < group->index()->numValues())
        vector->append(na);
    for (int row = 0; row < values.size() && row < vector->size(); ++row)
        vector->replace(row, values.at(row));
    return shared;
}

PdmSharedCurve tst_PdmSyncManager::addMultiple(const PdmSharedCurveGroup &group, const QString &name,
                                               int dims)
{
    PdmSharedCurve shared =
        m_dm->createShared<PdmCurve>(new PdmMultipleNumericCurve(dims, name, m_dm.get()));
    shared->loadData(nullptr);
    group->addCurve(shared, group);
    for (int d = 0; d < dims; ++d) {
        while (tstSyncVector(shared, d)->size() < group->index()->numValues())
            tstSyncVector(shared, d)->append(0.0);
    }
    return shared;
}

TstSyncValues tst_PdmSyncManager::indexValues(const PdmSharedCurveGroup &group) const
{
    if (auto *numeric = qobject_cast<PdmNumericIndex *>(group->index().data()))
        return numeric->dataVector()->data();
    if (auto *interval = qobject_cast<PdmIntervalIndex *>(group->index().data()))
        return interval->topVector()->data();
    TstSyncValues rows;
    for (int row = 0; row < group->index()->numValues(); ++row)
        rows.append(row);
    return rows;
}

void tst_PdmSyncManager::copyNumeric_data()
{
    QTest::addColumn<QString>("masterUnit");
    QTest::addColumn<double>("masterNa");
    QTest::addColumn<QString>("syncedUnit");
    QTest::addColumn<bool>("syncedHasNa");
    QTest::addColumn<double>("syncedNa");
    QTest::addColumn<TstSyncValues>("masterValues");
    QTest::addColumn<TstSyncRows>("invalidRows");
    QTest::addColumn<TstSyncValues>("expected");
    QTest::addColumn<bool>("shared");

    const TstSyncValues values{1.0, -99999.0, 10.0};
    QTest::newRow("ft master into m curve, NA translated")
        << "ft" << -99999.0 << "m" << true << -999.25 << values << TstSyncRows{2}
        << TstSyncValues{0.3048, -999.25, 3.048} << false;
    QTest::newRow("m master into ft curve")
        << "m" << -99999.0 << "ft" << true << -999.25 << TstSyncValues{0.3048, -99999.0, 3.048}
        << TstSyncRows{} << TstSyncValues{1.0, -999.25, 10.0} << false;
    QTest::newRow("same unit and NA: raw copy sharing the storage")
        << "m" << -99999.0 << "m" << true << -99999.0 << values << TstSyncRows{0} << values << true;
    QTest::newRow("same unit, other NA: translated")
        << "m" << -99999.0 << "m" << true << -1.0 << values << TstSyncRows{1}
        << TstSyncValues{1.0, -1.0, 10.0} << false;
    QTest::newRow("synced without NA: converted, master NA invalid")
        << "ft" << -99999.0 << "m" << false << -99999.0 << values << TstSyncRows{2}
        << TstSyncValues{0.3048, -99999.0, 3.048} << false;
    QTest::newRow("units that do not convert: not copied")
        << "s" << -99999.0 << "m" << true << -999.25 << values << TstSyncRows{}
        << TstSyncValues{-999.25, -999.25, -999.25} << false;
}

void tst_PdmSyncManager::copyNumeric()
{
    QFETCH(QString, masterUnit);
    QFETCH(double, masterNa);
    QFETCH(QString, syncedUnit);
    QFETCH(bool, syncedHasNa);
    QFETCH(double, syncedNa);
    QFETCH(TstSyncValues, masterValues);
    QFETCH(TstSyncRows, invalidRows);
    QFETCH(TstSyncValues, expected);
    QFETCH(bool, shared);

    const TstSyncValues index{0, 1, 2};
    PdmSharedCurveGroup mg = makeGroup(QStringLiteral("M"), index);
    PdmSharedCurveGroup sg = makeGroup(QStringLiteral("S"), index);
    PdmSharedCurve master = addNumeric(mg, QStringLiteral("GR"), masterUnit, true, masterNa, masterValues);
    for (int row : invalidRows)
        tstSyncVector(master)->setValid(row, false);
    PdmSharedCurve synced = addNumeric(sg, QStringLiteral("GR2"), syncedUnit, syncedHasNa, syncedNa);

    QString error;
    QVERIFY2(m_sync->synchronize(synced, master, &error, 12), qPrintable(error));
    const PdmNumericVector *vector = tstSyncVector(synced);
    tstSyncCompare(vector->data(), expected);
    TstSyncRows expectedInvalid = invalidRows;
    if (!syncedHasNa) {
        for (int row = 0; row < masterValues.size(); ++row)
            if (masterValues.at(row) == masterNa && !expectedInvalid.contains(row))
                expectedInvalid.append(row);
        std::sort(expectedInvalid.begin(), expectedInvalid.end());
    }
    QCOMPARE(tstSyncInvalidRows(vector), expectedInvalid);
    QCOMPARE(vector->data().isSharedWith(tstSyncVector(master)->data()), shared);
    // The synced curve keeps its own unit and NA setting.
    QCOMPARE(vector->unit().symbol(), Unit(syncedUnit).symbol());
    QCOMPARE(vector->hasNa(), syncedHasNa);
    if (syncedHasNa)
        QCOMPARE(vector->naValue(), syncedNa);
}

void tst_PdmSyncManager::copyText_data()
{
    QTest::addColumn<bool>("masterHasNa");
    QTest::addColumn<bool>("syncedHasNa");
    QTest::addColumn<QString>("syncedNa");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("NA texts differ") << true << true << "-" << QStringList{"a", "-", "c"};
    QTest::newRow("same NA text") << true << true << "n/a" << QStringList{"a", "n/a", "c"};
    QTest::newRow("synced without NA text") << true << false << "" << QStringList{"a", "n/a", "c"};
    QTest::newRow("master without NA text") << false << true << "-" << QStringList{"a", "n/a", "c"};
}

void tst_PdmSyncManager::copyText()
{
    QFETCH(bool, masterHasNa);
    QFETCH(bool, syncedHasNa);
    QFETCH(QString, syncedNa);
    QFETCH(QStringList, expected);

    const TstSyncValues index{0, 1, 2};
    PdmSharedCurveGroup mg = makeGroup(QStringLiteral("M"), index);
    PdmSharedCurveGroup sg = makeGroup(QStringLiteral("S"), index);
    PdmSharedCurve master = addText(mg, QStringLiteral("LITO"), masterHasNa, QStringLiteral("n/a"),
                                    {QStringLiteral("a"), QStringLiteral("n/a"), QStringLiteral("c")});
    tstSyncTextVector(master)->setValid(2, false);
    PdmSharedCurve synced = addText(sg, QStringLiteral("LITO"), syncedHasNa, syncedNa);

    QString error;
    QVERIFY2(m_sync->synchronize(synced, master, &error, 12), qPrintable(error));
    const PdmVector<QString> *vector = tstSyncTextVector(synced);
    QCOMPARE(QStringList(vector->data()), expected);
    QCOMPARE(tstSyncInvalidRows(vector), TstSyncRows{2});
    QCOMPARE(vector->hasNa(), syncedHasNa);
}

void tst_PdmSyncManager::copyMultiple()
{
    const TstSyncValues index{0, 1};
    PdmSharedCurveGroup mg = makeGroup(QStringLiteral("M"), index);
    PdmSharedCurveGroup sg = makeGroup(QStringLiteral("S"), index);
    PdmSharedCurve master = addMultiple(mg, QStringLiteral("T2"), 2);
    PdmSharedCurve synced = addMultiple(sg, QStringLiteral("T2"), 2);
    auto *from = qobject_cast<PdmMultipleNumericCurve *>(master.data());
    auto *to = qobject_cast<PdmMultipleNumericCurve *>(synced.data());
    from->setUnit(0, Unit(QStringLiteral("ft")));
    from->setNaValue(0, true, -99999.0);
    from->setUnit(1, Unit(QStringLiteral("m")));
    from->setNaValue(1, true, -99999.0);
    to->setUnit(0, Unit(QStringLiteral("m")));
    to->setNaValue(0, true, -999.25);
    to->setUnit(1, Unit(QStringLiteral("m")));
    to->setNaValue(1, true, -99999.0);
    tstSyncVector(master, 0)->replace(0, 10.0);
    tstSyncVector(master, 0)->replace(1, -99999.0);
    tstSyncVector(master, 1)->replace(0, 5.0);
    tstSyncVector(master, 1)->replace(1, 6.0);
    tstSyncVector(master, 1)->setValid(0, false);

    QString error;
    QVERIFY2(m_sync->synchronize(synced, master, &error, 12), qPrintable(error));
    tstSyncCompare(tstSyncVector(synced, 0)->data(), TstSyncValues{3.048, -999.25});
    QCOMPARE(tstSyncVector(synced, 1)->data(), (TstSyncValues{5.0, 6.0}));
    QVERIFY(tstSyncVector(synced, 1)->data().isSharedWith(tstSyncVector(master, 1)->data()));
    QCOMPARE(tstSyncInvalidRows(tstSyncVector(synced, 1)), TstSyncRows{0});
    QVERIFY(m_sync->syncWarnings(synced).size() == 0);
}

void tst_PdmSyncManager::refusals_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("scripted") << "scripted" << "As curvas cálculadas não podem ser sincronizadas.";
    QTest::newRow("kinds") << "kinds" << "O tipo da curva mestre é diferente do tipo da curva.";
    QTest::newRow("index kinds")
        << "index" << "O tipo do índice da curva mestre é diferente do tipo do índice da curva.";
    QTest::newRow("dimensions") << "dims" << "As curvas não têm o mesmo números de dimensões.";
    QTest::newRow("itself") << "self" << "Um ciclo de sincronização foi detectado.";
    QTest::newRow("no group") << "nogroup" << "A curva não pertence a um grupo com índice.";
    // The load error text follows in the parentheses.
    QTest::newRow("master load") << "masterload" << "Erro carregando dados da curva mestre (";
    QTest::newRow("synced group load")
        << "syncedload" << "Erro carregando dados do grupo da curva sincronizada (";
}

void tst_PdmSyncManager::refusals()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    const TstSyncValues index{0, 1};
    PdmSharedCurveGroup mg = makeGroup(QStringLiteral("M"), index);
    PdmSharedCurveGroup sg = makeGroup(QStringLiteral("S"), index,
                                       QStringLiteral("m"),
                                       kind == QLatin1String("index") ? int(PdmIndex::SequentialKind)
                                                                      : int(PdmIndex::NumericKind));
    PdmSharedCurve master = addNumeric(mg, QStringLiteral("A"), QStringLiteral("m"), true, -99999.0);
    PdmSharedCurve synced;
    if (kind == QLatin1String("scripted")) {
        synced = m_dm->createShared<PdmCurve>(new PdmScriptedNumericCurve(QStringLiteral("calc")));
        sg->addCurve(synced, sg);
    } else if (kind == QLatin1String("kinds")) {
        synced = addText(sg, QStringLiteral("B"), false, QString());
    } else if (kind == QLatin1String("dims")) {
        master = addMultiple(mg, QStringLiteral("D2"), 2);
        synced = addMultiple(sg, QStringLiteral("D3"), 3);
    } else if (kind == QLatin1String("self")) {
        synced = master;
    } else if (kind == QLatin1String("nogroup")) {
        synced = m_dm->createShared<PdmCurve>(new PdmNumericCurve(QStringLiteral("loose"), m_dm.get()));
    } else {
        synced = addNumeric(sg, QStringLiteral("B"), QStringLiteral("m"), true, -99999.0);
    }
    // A carrier that no bridge can read.
    const PdmNumericDataHandle unreadable(PdmId(77), nullptr);
    if (kind == QLatin1String("masterload"))
        qobject_cast<PdmNumericCurve *>(master.data())->setData(unreadable);
    if (kind == QLatin1String("syncedload")) {
        PdmSharedCurve other = addNumeric(sg, QStringLiteral("X"), QStringLiteral("m"), true, -99999.0);
        qobject_cast<PdmNumericCurve *>(other.data())->setData(unreadable);
    }
    QString error;
    QVERIFY(!m_sync->synchronize(synced, master, &error, 12));
    if (message.endsWith(QLatin1Char('('))) {
        QVERIFY2(error.startsWith(message) && error.endsWith(QLatin1String(").")), qPrintable(error));
    } else {
        QCOMPARE(error, message);
    }
    QVERIFY(!m_sync->isSynchronized(synced));
}

void tst_PdmSyncManager::cycle()
{
    const TstSyncValues index{0, 1};
    PdmSharedCurveGroup g1 = makeGroup(QStringLiteral("G1"), index);
    PdmSharedCurveGroup g2 = makeGroup(QStringLiteral("G2"), index);
    PdmSharedCurveGroup g3 = makeGroup(QStringLiteral("G3"), index);
    PdmSharedCurve a = addNumeric(g1, QStringLiteral("A"), QStringLiteral("m"), true, -99999.0, {1, 2});
    PdmSharedCurve b = addNumeric(g2, QStringLiteral("B"), QStringLiteral("m"), true, -99999.0);
    PdmSharedCurve c = addNumeric(g3, QStringLiteral("C"), QStringLiteral("m"), true, -99999.0);
    QString error;
    QVERIFY(m_sync->synchronize(b, a, &error, 12));
    QVERIFY(m_sync->synchronize(c, b, &error, 12));
    QCOMPARE(tstSyncVector(c)->data(), (TstSyncValues{1, 2}));
    QVERIFY(!m_sync->synchronize(a, c, &error, 12));
    QCOMPARE(error, QStringLiteral("Um ciclo de sincronização foi detectado."));
    QVERIFY(!m_sync->isSynchronized(a));
    // A chain follows: a change of A reaches C through B.
    tstSyncVector(a)->replace(1, 7.0);
    QCOMPARE(tstSyncVector(c)->data(), (TstSyncValues{1, 7}));
}

void tst_PdmSyncManager::queriesAndRemoval()
{
    const TstSyncValues index{0, 1};
    PdmSharedCurveGroup mg = makeGroup(QStringLiteral("M"), index);
    PdmSharedCurveGroup sg = makeGroup(QStringLiteral("S"), index);
    PdmSharedCurve master = addNumeric(mg, QStringLiteral("A"), QStringLiteral("m"), true, -99999.0, {1, 2});
    PdmSharedCurve synced = addNumeric(sg, QStringLiteral("B"), QStringLiteral("m"), true, -99999.0);

    QVERIFY(!m_sync->isSynchronized(synced));
    QVERIFY(!m_sync->masterCurve(synced));
    QCOMPARE(m_sync->syncOptions(synced), 0);
    QCOMPARE(m_sync->syncWarnings(synced),
             QStringList{QStringLiteral("Sincronização de B: A curva não está sincronizada")});

    QSignalSpy curveSpy(m_sync.get(), qOverload<PdmSharedCurve>(&PdmSyncManager::syncedContextChanged));
    QSignalSpy groupSpy(m_sync.get(),
                        qOverload<PdmSharedCurveGroup>(&PdmSyncManager::syncedContextChanged));
    QString error;
    QVERIFY(m_sync->synchronize(synced, master, &error, 14));
    QCOMPARE(m_sync->syncOptions(synced), 14);
    QVERIFY(m_sync->isSynchronized(synced));
    QCOMPARE(m_sync->masterCurve(synced), master);
    QCOMPARE(curveSpy.count(), 1);
    QCOMPARE(groupSpy.count(), 1);
    // The current master again: nothing happens.
    QVERIFY(m_sync->synchronize(synced, master, &error, 0));
    QCOMPARE(m_sync->syncOptions(synced), 14);
    QCOMPARE(curveSpy.count(), 1);

    QVERIFY(m_sync->synchronize(synced, PdmSharedCurve(), &error));
    QVERIFY(!m_sync->isSynchronized(synced));
    QCOMPARE(m_sync->syncOptions(synced), 0);
    QCOMPARE(curveSpy.count(), 2);
    // No longer followed.
    tstSyncVector(master)->replace(0, 5.0);
    QCOMPARE(tstSyncVector(synced)->value(0), 1.0);
}

void tst_PdmSyncManager::align_data()
{
    QTest::addColumn<TstSyncValues>("masterIndex");
    QTest::addColumn<TstSyncValues>("syncedIndex");
    QTest::addColumn<QString>("syncedUnit");
    QTest::addColumn<int>("options");
    QTest::addColumn<TstSyncValues>("expectedIndex");
    QTest::addColumn<TstSyncValues>("expectedValues");
    QTest::addColumn<TstSyncRows>("invalidRows");

    const TstSyncValues master{1, 2, 3, 4};
    QTest::newRow("rows added and removed")
        << master << TstSyncValues{0, 2, 5} << "m" << 12 << master
        << TstSyncValues{10, 20, 30, 40} << TstSyncRows{};
    QTest::newRow("rows kept invalid")
        << master << TstSyncValues{0, 2, 5} << "m" << 13 << TstSyncValues{0, 1, 2, 3, 4, 5}
        << TstSyncValues{-99999, 10, 20, 30, 40, -99999} << TstSyncRows{0, 5};
    QTest::newRow("synced index in ft")
        << master << TstSyncValues{2 / 0.3048, 10} << "ft" << 12
        << TstSyncValues{1 / 0.3048, 2 / 0.3048, 3 / 0.3048, 4 / 0.3048}
        << TstSyncValues{10, 20, 30, 40} << TstSyncRows{};
    QTest::newRow("already aligned") << master << master << "m" << 12 << master
                                     << TstSyncValues{10, 20, 30, 40} << TstSyncRows{};
    QTest::newRow("empty synced group") << master << TstSyncValues{} << "m" << 12 << master
                                        << TstSyncValues{10, 20, 30, 40} << TstSyncRows{};
}

void tst_PdmSyncManager::align()
{
    QFETCH(TstSyncValues, masterIndex);
    QFETCH(TstSyncValues, syncedIndex);
    QFETCH(QString, syncedUnit);
    QFETCH(int, options);
    QFETCH(TstSyncValues, expectedIndex);
    QFETCH(TstSyncValues, expectedValues);
    QFETCH(TstSyncRows, invalidRows);

    PdmSharedCurveGroup mg = makeGroup(QStringLiteral("M"), masterIndex);
    PdmSharedCurveGroup sg = makeGroup(QStringLiteral("S"), syncedIndex, syncedUnit);
    PdmSharedCurve master = addNumeric(mg, QStringLiteral("A"), QStringLiteral("m"), true, -99999.0,
                                       {10, 20, 30, 40});
    PdmSharedCurve synced = addNumeric(sg, QStringLiteral("B"), QStringLiteral("m"), true, -99999.0);
    // Another curve of the synced group follows the rows with NA.
    PdmSharedCurve other = addNumeric(sg, QStringLiteral("C"), QStringLiteral("m"), true, -99999.0);

    QString error;
    QVERIFY2(m_sync->synchronize(synced, master, &error, options), qPrintable(error));
    tstSyncCompare(indexValues(sg), expectedIndex);
    tstSyncCompare(tstSyncVector(synced)->data(), expectedValues);
    QCOMPARE(tstSyncInvalidRows(tstSyncVector(synced)), invalidRows);
    QCOMPARE(tstSyncVector(other)->size(), expectedIndex.size());
}

void tst_PdmSyncManager::followsMaster()
{
    PdmSharedCurveGroup mg = makeGroup(QStringLiteral("M"), {1, 2});
    PdmSharedCurveGroup sg = makeGroup(QStringLiteral("S"), {1, 2});
    PdmSharedCurve master = addNumeric(mg, QStringLiteral("A"), QStringLiteral("m"), true, -99999.0, {10, 20});
    PdmSharedCurve synced = addNumeric(sg, QStringLiteral("B"), QStringLiteral("ft"), true, -999.25);
    QString error;
    QVERIFY2(m_sync->synchronize(synced, master, &error, 12), qPrintable(error));
    tstSyncCompare(tstSyncVector(synced)->data(), {10 / 0.3048, 20 / 0.3048});

    // Master values.
    tstSyncVector(master)->replace(1, -99999.0);
    tstSyncCompare(tstSyncVector(synced)->data(), {10 / 0.3048, -999.25});
    // Master rows.
    mg->appendRows(1, 0.0, QString());
    qobject_cast<PdmNumericIndex *>(mg->index().data())->dataVector()->replace(2, 3.0);
    tstSyncVector(master)->replace(2, 30.0);
    tstSyncCompare(indexValues(sg), {1, 2, 3});
    tstSyncCompare(tstSyncVector(synced)->data(), {10 / 0.3048, -999.25, 30 / 0.3048});
    // Synced curve's unit and NA value.
    qobject_cast<PdmNumericCurve *>(synced.data())->setUnit(Unit(QStringLiteral("m")));
    tstSyncCompare(tstSyncVector(synced)->data(), {10, -999.25, 30});
    qobject_cast<PdmNumericCurve *>(synced.data())->setNaValue(true, -1.0);
    tstSyncCompare(tstSyncVector(synced)->data(), {10, -1, 30});
    // Master curve's unit: now read as ft.
    qobject_cast<PdmNumericCurve *>(master.data())->setUnit(Unit(QStringLiteral("ft")));
    tstSyncCompare(tstSyncVector(synced)->data(), {3.048, -1, 9.144});
}

void tst_PdmSyncManager::ignoresMasterIndexData()
{
    PdmSharedCurveGroup mg = makeGroup(QStringLiteral("M"), {1, 2});
    PdmSharedCurveGroup sg = makeGroup(QStringLiteral("S"), {1, 2});
    PdmSharedCurve master = addNumeric(mg, QStringLiteral("A"), QStringLiteral("m"), true, -99999.0, {10, 20});
    PdmSharedCurve synced = addNumeric(sg, QStringLiteral("B"), QStringLiteral("m"), true, -99999.0);
    QString error;
    QVERIFY(m_sync->synchronize(synced, master, &error, 14));
    qobject_cast<PdmNumericIndex *>(mg->index().data())->dataVector()->replace(1, 2.5);
    tstSyncCompare(indexValues(sg), {1, 2});
    // A change of the master's values still brings the rows into line.
    tstSyncVector(master)->replace(0, 11.0);
    tstSyncCompare(indexValues(sg), {1, 2.5});
    tstSyncCompare(tstSyncVector(synced)->data(), {11, 20});
}

void tst_PdmSyncManager::warnings_data()
{
    QTest::addColumn<QString>("syncedIndexUnit");
    QTest::addColumn<QString>("syncedUnit");
    QTest::addColumn<bool>("syncedHasNa");
    QTest::addColumn<int>("options");
    QTest::addColumn<bool>("firstOnly");
    QTest::addColumn<QStringList>("expected");

    const QString p = QStringLiteral("Sincronização de B: ");
    QTest::newRow("none") << "m" << "m" << true << 12 << false << QStringList{};
    QTest::newRow("index units, first only")
        << "s" << "m" << true << 0 << true
        << QStringList{p + "a unidade do índice da curva B não pode ser convertida para unidade do "
                           "índice da curva mestre A."};
    QTest::newRow("all")
        << "s" << "s" << false << 0 << false
        << QStringList{
               p + "a unidade do índice da curva B não pode ser convertida para unidade do índice "
                   "da curva mestre A.",
               p + "o grupo M não tem poço.",
               p + "o datum de referência do grupo M não é especificado.",
               p + "o grupo S não tem poço.",
               p + "o datum de referência do grupo S não é especificado.",
               p + "a unidade da curva sincronizada B não pode ser convertida para a unidade da "
                   "curva mestre A.",
               p + "a curva sincronizada B não possui valor NA."};
    QTest::newRow("master side only")
        << "m" << "m" << true << 8 << false
        << QStringList{p + "o grupo M não tem poço.",
                       p + "o datum de referência do grupo M não é especificado."};
}

void tst_PdmSyncManager::warnings()
{
    QFETCH(QString, syncedIndexUnit);
    QFETCH(QString, syncedUnit);
    QFETCH(bool, syncedHasNa);
    QFETCH(int, options);
    QFETCH(bool, firstOnly);
    QFETCH(QStringList, expected);

    PdmSharedCurveGroup mg = makeGroup(QStringLiteral("M"), {1, 2});
    PdmSharedCurveGroup sg = makeGroup(QStringLiteral("S"), {1, 2}, syncedIndexUnit);
    PdmSharedCurve master = addNumeric(mg, QStringLiteral("A"), QStringLiteral("m"), true, -99999.0, {10, 20});
    PdmSharedCurve synced = addNumeric(sg, QStringLiteral("B"), syncedUnit, syncedHasNa, -99999.0);
    QString error;
    QVERIFY2(m_sync->synchronize(synced, master, &error, options), qPrintable(error));
    QCOMPARE(m_sync->syncWarnings(synced, firstOnly), expected);
}

void tst_PdmSyncManager::datumAlignment()
{
    // Both indexes measured from the rotary table; the wells' tables differ by 10 m, so the
    // same sea-level depths have synced depths 10 m larger.
    auto makeWell = [&](const QString &name, double rotaryTable) {
        PdmSharedWell well = m_dm->createShared(new PdmWell(name));
        well->setIsLand(true);
        well->setRotaryTable(rotaryTable, Unit(QStringLiteral("m")));
        well->setGroundElevation(rotaryTable - 5.0, Unit(QStringLiteral("m")));
        return well;
    };
    PdmSharedWell w1 = makeWell(QStringLiteral("W1"), 10.0);
    PdmSharedWell w2 = makeWell(QStringLiteral("W2"), 20.0);
    if (!w1->isDatumComplete())
        QSKIP("the well's datum rules need more than a land rotary table and ground elevation");
    PdmSharedCurveGroup mg = makeGroup(QStringLiteral("M"), {100, 110});
    PdmSharedCurveGroup sg = makeGroup(QStringLiteral("S"), {110, 200});
    mg->setWell(w1);
    sg->setWell(w2);
    qobject_cast<PdmNumericIndex *>(mg->index().data())->setMeasureDatum(PdmIndex::RotaryTableDatum);
    qobject_cast<PdmNumericIndex *>(sg->index().data())->setMeasureDatum(PdmIndex::RotaryTableDatum);
    PdmSharedCurve master = addNumeric(mg, QStringLiteral("A"), QStringLiteral("m"), true, -99999.0, {1, 2});
    PdmSharedCurve synced = addNumeric(sg, QStringLiteral("B"), QStringLiteral("m"), true, -99999.0);
    QString error;
    QVERIFY2(m_sync->synchronize(synced, master, &error, 0), qPrintable(error));
    QCOMPARE(m_sync->syncWarnings(synced), QStringList());
    tstSyncCompare(indexValues(sg), {110, 120});
    tstSyncCompare(tstSyncVector(synced)->data(), {1, 2});
    // Same depths compared as stored instead.
    QVERIFY(m_sync->synchronize(synced, PdmSharedCurve()));
    QVERIFY(m_sync->synchronize(synced, master, &error, 12));
    tstSyncCompare(indexValues(sg), {100, 110});
}

void tst_PdmSyncManager::curveRemovedDropsSync()
{
    PdmSharedCurveGroup mg = makeGroup(QStringLiteral("M"), {1, 2});
    PdmSharedCurveGroup sg = makeGroup(QStringLiteral("S"), {1, 2});
    PdmSharedCurve master = addNumeric(mg, QStringLiteral("A"), QStringLiteral("m"), true, -99999.0, {10, 20});
    PdmSharedCurve synced = addNumeric(sg, QStringLiteral("B"), QStringLiteral("m"), true, -99999.0);
    QString error;
    QVERIFY(m_sync->synchronize(synced, master, &error, 12));
    QVERIFY(mg->removeCurve(QStringLiteral("A")));
    QVERIFY(!m_sync->isSynchronized(synced));
    QVERIFY(m_sync->syncedCurves(master).isEmpty());
}

void tst_PdmSyncManager::keptRowsStayStable()
{
    PdmSharedCurveGroup mg = makeGroup(QStringLiteral("M"), {1, 2});
    PdmSharedCurveGroup sg = makeGroup(QStringLiteral("S"), {0, 1, 2, 9});
    PdmSharedCurve master = addNumeric(mg, QStringLiteral("A"), QStringLiteral("m"), true, -99999.0, {10, 20});
    PdmSharedCurve synced =
        addNumeric(sg, QStringLiteral("B"), QStringLiteral("m"), true, -99999.0, {5, 6, 7, 8});
    QString error;
    QVERIFY(m_sync->synchronize(synced, master, &error, 13));
    tstSyncCompare(tstSyncVector(synced)->data(), {5, 10, 20, 8});
    QCOMPARE(tstSyncInvalidRows(tstSyncVector(synced)), (TstSyncRows{0, 3}));
    // A later master change keeps the same rows and flags.
    tstSyncVector(master)->replace(0, 11.0);
    tstSyncCompare(indexValues(sg), {0, 1, 2, 9});
    tstSyncCompare(tstSyncVector(synced)->data(), {5, 11, 20, 8});
    QCOMPARE(tstSyncInvalidRows(tstSyncVector(synced)), (TstSyncRows{0, 3}));
}

void tst_PdmSyncManager::commandHook()
{
    TstSyncHook hook;
    m_sync->setCommandHook(&hook);
    PdmSharedCurveGroup mg = makeGroup(QStringLiteral("M"), {1, 2});
    PdmSharedCurveGroup sg = makeGroup(QStringLiteral("S"), {1, 2});
    PdmSharedCurve a = addNumeric(mg, QStringLiteral("A"), QStringLiteral("m"), true, -99999.0, {10, 20});
    PdmSharedCurve c = addNumeric(mg, QStringLiteral("C"), QStringLiteral("m"), true, -99999.0, {1, 2});
    PdmSharedCurve b = addNumeric(sg, QStringLiteral("B"), QStringLiteral("m"), true, -99999.0);
    QString error;
    QVERIFY(m_sync->synchronize(b, a, &error, 12));
    QVERIFY(m_sync->synchronize(b, c, &error, 13));
    tstSyncVector(c)->replace(0, 3.0);
    QVERIFY(m_sync->synchronize(b, PdmSharedCurve(), &error));
    QCOMPARE(hook.changes, (QStringList{QStringLiteral("B:-/0->A/12"), QStringLiteral("B:A/12->C/13"),
                                        QStringLiteral("B:C/13->-/0")}));
    QCOMPARE(hook.before, 3);
    QCOMPARE(hook.after, 3);
    m_sync->setCommandHook(nullptr);
}

QTEST_GUILESS_MAIN(tst_PdmSyncManager)
#include "tst_pdmSyncManager.moc"
