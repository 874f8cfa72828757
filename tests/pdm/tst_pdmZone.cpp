#include "zornaTestUnits.h"
#include "fakePersistence.h"
#include "pdm.h"
#include "pdmAttributeGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmWell.h"
#include "pdmZone.h"
#include "pdmxuOpsFixture.h"
#include "unit.h"
#include "unitManager.h"

#include <QMetaMethod>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

enum TstZoneSetter { TstName, TstLimits, TstUnit, TstGroup, TstWell };

} // namespace

Q_DECLARE_METATYPE(TstZoneSetter)

class tst_PdmZone : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void construction();
    void ownSignals();
    void setterBits_data();
    void setterBits();
    void setUnitComparesSymbols_data();
    void setUnitComparesSymbols();
    void attributeGroupHandle();
    void wellIsWeak();
    void indexRange_data();
    void indexRange();
    void indexRangeEitherOrder_data();
    void indexRangeEitherOrder();
    void indexRangeUnusableIndex();

private:
    // An index in unit (no unit when empty) holding values, with rows invalid marked.
    PdmSharedNumericIndex makeIndex(const QString &unit, const QVector<double> &values,
                                    const QList<int> &invalid = QList<int>());

    std::unique_ptr<PdmDataManager> m_dm;
    // Made before the unit database was read: the symbol "m" without a parsed unit.
    Unit m_unparsedMetre;
};

void tst_PdmZone::initTestCase()
{
    m_unparsedMetre = Unit(QStringLiteral("m"));
    QString error;
    QVERIFY2(zornaTestInitUnits(&error),
             qPrintable(error));
    QVERIFY(!m_unparsedMetre.isKnown());
}

void tst_PdmZone::init()
{
    m_dm.reset(new PdmDataManager);
}

void tst_PdmZone::cleanup()
{
    m_dm.reset();
}

PdmSharedNumericIndex tst_PdmZone::makeIndex(const QString &unit, const QVector<double> &values,
                                             const QList<int> &invalid)
{
    PdmSharedNumericIndex index(new PdmNumericIndex(QStringLiteral("DEPT"), m_dm.get()));
    index->loadData();
    if (!unit.isEmpty())
        index->setUnit(Unit(unit));
    index->setData(values);
    for (int row : invalid)
        index->dataVector()->setValid(row, false);
    return index;
}

void tst_PdmZone::construction()
{
    const PdmZone loaded(PdmId(7));
    const PdmZone named(QStringLiteral("Reservatório"), PdmId(8));
    const PdmZone fresh(QStringLiteral("Z"));
    const PdmZone limited(QStringLiteral("Z"), 1.0, 2.0, PdmId(9));
    for (const PdmZone *zone : {&loaded, &named, &fresh, &limited}) {
        QCOMPARE(zone->unit().symbol(), QStringLiteral("m"));
        QVERIFY(zone->unit().isKnown());
        QVERIFY(zone->attributeGroup().id().isNull());
        QVERIFY(!zone->well());
    }
    QCOMPARE(named.name(), QStringLiteral("Reservatório"));
    QCOMPARE(named.id(), PdmId(8));
    QVERIFY(!named.isNew());
    QCOMPARE(named.first(), 0.0);
    QCOMPARE(named.last(), 0.0);
    QVERIFY(fresh.isNew());
    QCOMPARE(limited.first(), 1.0);
    QCOMPARE(limited.last(), 2.0);
}

void tst_PdmZone::ownSignals()
{
    // The change tracking and the scripts address the signals by position.
    const QMetaObject &meta = PdmZone::staticMetaObject;
    QStringList own;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        own << QString::fromLatin1(method.methodSignature())
                   + (method.methodType() == QMetaMethod::Signal ? QString() : QStringLiteral("?"));
    }
    QCOMPARE(own, QStringList({"nameChanged(QString)", "limitsChanged(double,double)",
                               "unitChanged()"}));
}

void tst_PdmZone::setterBits_data()
{
    QTest::addColumn<TstZoneSetter>("setter");
    QTest::addColumn<quint32>("bit");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QVariantList>("arguments");

    QTest::newRow("name") << TstName << quint32(0x10) << QByteArray(SIGNAL(nameChanged(QString)))
                          << QVariantList({QStringLiteral("Z1")});
    // Only the first limit moves: both are sent.
    QTest::newRow("limits") << TstLimits << quint32(0x20)
                            << QByteArray(SIGNAL(limitsChanged(double,double)))
                            << QVariantList({15.0, 20.0});
    QTest::newRow("unit") << TstUnit << quint32(0x40) << QByteArray(SIGNAL(unitChanged()))
                          << QVariantList();
    QTest::newRow("attribute group") << TstGroup << quint32(0x80) << QByteArray()
                                     << QVariantList();
    QTest::newRow("well") << TstWell << quint32(0x100) << QByteArray() << QVariantList();
}

void tst_PdmZone::setterBits()
{
    QFETCH(TstZoneSetter, setter);
    QFETCH(quint32, bit);
    QFETCH(QByteArray, signal);
    QFETCH(QVariantList, arguments);

    PdmZone zone(QStringLiteral("Z1"), 10.0, 20.0, PdmId(40));
    const PdmSharedAttributeGroup group(new PdmAttributeGroup(QStringLiteral("A"), PdmId(50)));
    const PdmSharedWell well(new PdmWell(QStringLiteral("P-1"), PdmId(1)));
    const auto apply = [&](bool change) {
        switch (setter) {
        case TstName:
            zone.setName(change ? QStringLiteral("Z2") : zone.name());
            break;
        case TstLimits:
            zone.setLimits(change ? 15.0 : zone.first(), zone.last());
            break;
        case TstUnit:
            zone.setUnit(change ? Unit(QStringLiteral("ft")) : zone.unit());
            break;
        case TstGroup:
            // The same id behind another handle counts as the same group.
            zone.setAttributeGroup(change ? PdmAttributeGroupHandle(group)
                                          : PdmAttributeGroupHandle(PdmId(50), nullptr));
            break;
        case TstWell:
            zone.setWell(well);
            break;
        }
    };
    std::unique_ptr<QSignalSpy> own;
    if (!signal.isEmpty())
        own.reset(new QSignalSpy(&zone, signal.constData()));
    QSignalSpy state(&zone, &PdmBaseObject::stateChanged);
    QSignalSpy changed(&zone, &PdmBaseObject::objectChanged);
    QSignalSpy names(&zone, &PdmZone::nameChanged);
    QSignalSpy limits(&zone, &PdmZone::limitsChanged);
    QSignalSpy units(&zone, &PdmZone::unitChanged);
    const auto zoneSignals = [&] { return names.count() + limits.count() + units.count(); };

    apply(true);
    QCOMPARE(zone.state(), bit);
    QCOMPARE(state.count(), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(zoneSignals(), own ? 1 : 0);
    if (own)
        QCOMPARE(own->first(), arguments);

    zone.maskState(0);
    apply(false);
    QCOMPARE(zone.state(), quint32(0));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(zoneSignals(), own ? 1 : 0);
}

void tst_PdmZone::setUnitComparesSymbols_data()
{
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<bool>("useCategorySymbol");
    QTest::addColumn<bool>("changes");

    QTest::newRow("same symbol") << "m" << true << false;
    QTest::newRow("another unit") << "ft" << true << true;
    QTest::newRow("empty unit") << "" << true << true;
    // Same quantity and scale, another text: the stored symbol changes.
    QTest::newRow("other spelling") << "meter" << false << true;
    QTest::newRow("unknown symbol") << "xyz" << true << true;
}

void tst_PdmZone::setUnitComparesSymbols()
{
    QFETCH(QString, symbol);
    QFETCH(bool, useCategorySymbol);
    QFETCH(bool, changes);

    PdmZone zone(QStringLiteral("Z"), 1.0, 2.0, PdmId(3));
    QSignalSpy units(&zone, &PdmZone::unitChanged);
    const Unit unit(symbol, useCategorySymbol);
    zone.setUnit(unit);
    QCOMPARE(units.count(), changes ? 1 : 0);
    QCOMPARE(zone.state(), changes ? quint32(PdmZone::UnitBit) : quint32(0));
    QCOMPARE(zone.unit().symbol(), changes ? unit.symbol() : QStringLiteral("m"));
    QCOMPARE(zone.unit().definition(), changes ? unit.definition() : QStringLiteral("m"));
    // The numbers stay as they were.
    QCOMPARE(zone.first(), 1.0);
    QCOMPARE(zone.last(), 2.0);

    // Another parsed unit (here none at all) with the same text is the same unit.
    PdmZone other(QStringLiteral("Z"), PdmId(4));
    QSignalSpy otherUnits(&other, &PdmZone::unitChanged);
    other.setUnit(m_unparsedMetre);
    QCOMPARE(otherUnits.count(), 0);
    QCOMPARE(other.state(), quint32(0));
    QVERIFY(other.unit().isKnown());
}

void tst_PdmZone::attributeGroupHandle()
{
    PdmZone zone(QStringLiteral("Z"), PdmId(3));
    FakeFactoryBridge<PdmAttributeGroup> bridge(m_dm.get(), [](PdmId id) {
        return new PdmAttributeGroup(QStringLiteral("stored"), id);
    });
    bridge.stored.insert(PdmId(60));

    const PdmSharedAttributeGroup loaded(new PdmAttributeGroup(QStringLiteral("A"), PdmId(50)));
    zone.setAttributeGroup(PdmAttributeGroupHandle(loaded));
    QCOMPARE(zone.attributeGroup().loadedObject(), loaded);

    // A handle left unloaded by the storage layer still loads through its bridge.
    zone.maskState(0);
    zone.setAttributeGroup(PdmAttributeGroupHandle(PdmId(60), &bridge));
    QCOMPARE(zone.state(), quint32(PdmZone::AttributeGroupBit));
    QVERIFY(!zone.attributeGroup().isLoaded());
    QCOMPARE(bridge.loadCount, 0);
    const PdmSharedAttributeGroup group = zone.attributeGroup().data();
    QVERIFY(group);
    QCOMPARE(group->id(), PdmId(60));

    zone.maskState(0);
    zone.setAttributeGroup(PdmAttributeGroupHandle());
    QVERIFY(zone.attributeGroup().id().isNull());
    QCOMPARE(zone.state(), quint32(PdmZone::AttributeGroupBit));
}

void tst_PdmZone::wellIsWeak()
{
    PdmSharedZone zone(new PdmZone(QStringLiteral("Z"), PdmId(3)));
    PdmSharedWell well(new PdmWell(QStringLiteral("P-1"), PdmId(1)));
    well->addZone(PdmZoneHandle(zone), well);
    QCOMPARE(zone->well(), well);
    QCOMPARE(zone->state(), quint32(PdmZone::WellBit));

    zone->maskState(0);
    const PdmSharedWell other(new PdmWell(QStringLiteral("P-2"), PdmId(2)));
    zone->setWell(other);
    QCOMPARE(zone->state(), quint32(PdmZone::WellBit));
    zone->setWell(well);

    const QWeakPointer<PdmWell> weak = well;
    well.reset();
    QVERIFY(!weak);
    QVERIFY(!zone->well());
}

void tst_PdmZone::indexRange_data()
{
    QTest::addColumn<QString>("zoneUnit");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("base");
    QTest::addColumn<QString>("indexUnit");
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<QList<int>>("invalid");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<bool>("validOnly");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");

    const QVector<double> depths({1000.0, 1010.0, 1020.0, 1030.0, 1040.0});
    const QList<int> none;
    const QString m = QStringLiteral("m");
    const QString ft = QStringLiteral("ft");

    // 305 m and 310 m are 1000.66 ft and 1017.06 ft; unconverted they lie above the index.
    QTest::newRow("m over ft, outside") << m << 305.0 << 310.0 << ft << depths << none << false
                                        << false << true << 0 << 2;
    QTest::newRow("m over ft, inside") << m << 305.0 << 310.0 << ft << depths << none << true
                                       << false << true << 1 << 1;
    QTest::newRow("m over ft, exact samples") << m << 304.8 << 313.944 << ft << depths << none
                                              << true << false << true << 0 << 3;
    QTest::newRow("no zone unit: no conversion") << QString() << 1000.0 << 1020.0 << ft << depths
                                                 << none << true << false << true << 0 << 2;
    QTest::newRow("no index unit: no conversion") << ft << 1000.0 << 1020.0 << QString() << depths
                                                  << none << true << false << true << 0 << 2;
    QTest::newRow("inconvertible units") << m << 1000.0 << 1020.0 << QStringLiteral("s") << depths
                                         << none << true << false << false << -1 << -1;
    QTest::newRow("unknown zone unit") << QStringLiteral("xyz") << 1000.0 << 1020.0 << m << depths
                                       << none << false << false << false << -1 << -1;

    QTest::newRow("above the first value, outside") << m << 900.0 << 1015.0 << m << depths << none
                                                    << false << false << true << 0 << 2;
    QTest::newRow("below the last value, outside") << m << 1025.0 << 2000.0 << m << depths << none
                                                   << false << false << true << 2 << 4;
    QTest::newRow("covering the index, inside") << m << 900.0 << 2000.0 << m << depths << none
                                                << true << false << true << 0 << 4;
    QTest::newRow("between two samples, inside") << m << 1012.0 << 1018.0 << m << depths << none
                                                 << true << false << false << -1 << -1;
    QTest::newRow("between two samples, outside") << m << 1012.0 << 1018.0 << m << depths << none
                                                  << false << false << true << 1 << 2;
    QTest::newRow("wholly above") << m << 900.0 << 990.0 << m << depths << none << false << false
                                  << false << -1 << -1;
    QTest::newRow("wholly below") << m << 1050.0 << 1100.0 << m << depths << none << true << false
                                  << false << -1 << -1;

    const double nearLast = 1040.0 * (1.0 + 5e-9);
    const double pastLast = 1040.0 * (1.0 + 2e-8);
    QTest::newRow("top within tolerance of the last value, outside")
        << m << nearLast << 1100.0 << m << depths << none << false << false << true << 4 << 4;
    QTest::newRow("top within tolerance of the last value, inside")
        << m << nearLast << 1100.0 << m << depths << none << true << false << true << 4 << 4;
    QTest::newRow("top beyond tolerance of the last value")
        << m << pastLast << 1100.0 << m << depths << none << false << false << false << -1 << -1;
    QTest::newRow("base within tolerance of the first value")
        << m << 900.0 << 1000.0 * (1.0 - 5e-9) << m << depths << none << false << false << true
        << 0 << 0;

    QTest::newRow("invalid rows count without validOnly")
        << m << 1005.0 << 1035.0 << m << depths << QList<int>({1, 3}) << true << false << true
        << 1 << 3;
    QTest::newRow("validOnly skips invalid rows")
        << m << 1005.0 << 1035.0 << m << depths << QList<int>({1, 3}) << true << true << true
        << 2 << 2;
    QTest::newRow("validOnly, no valid row inside")
        << m << 1005.0 << 1025.0 << m << depths << QList<int>({1, 2}) << true << true << false
        << -1 << -1;
    QTest::newRow("validOnly, every row invalid, inside")
        << m << 900.0 << 2000.0 << m << depths << QList<int>({0, 1, 2, 3, 4}) << true << true
        << false << -1 << -1;
    QTest::newRow("validOnly, outside") << m << 1015.0 << 1025.0 << m << depths
                                        << QList<int>({1, 3}) << false << true << true << 0 << 4;

    QTest::newRow("empty index") << m << 0.0 << 10.0 << m << QVector<double>() << none << false
                                 << false << false << -1 << -1;
    QTest::newRow("not a number") << m << qQNaN() << 1020.0 << m << depths << none << false
                                  << false << false << -1 << -1;
}

void tst_PdmZone::indexRange()
{
    QFETCH(QString, zoneUnit);
    QFETCH(double, top);
    QFETCH(double, base);
    QFETCH(QString, indexUnit);
    QFETCH(QVector<double>, values);
    QFETCH(QList<int>, invalid);
    QFETCH(bool, inside);
    QFETCH(bool, validOnly);
    QFETCH(bool, ok);
    QFETCH(int, first);
    QFETCH(int, last);

    PdmZone zone(QStringLiteral("Z"), top, base, PdmId(3));
    zone.setUnit(zoneUnit.isEmpty() ? Unit() : Unit(zoneUnit));
    const PdmSharedNumericIndex index = makeIndex(indexUnit, values, invalid);
    const Unit unitBefore = index->unit();

    int firstRow = 99;
    int lastRow = 99;
    QCOMPARE(zone.indexRange(index, &firstRow, &lastRow, inside, validOnly), ok);
    QCOMPARE(firstRow, first);
    QCOMPARE(lastRow, last);
    // Reading never relabels or converts the index, nor moves the zone.
    QCOMPARE(index->unit().symbol(), unitBefore.symbol());
    QCOMPARE(index->dataVector()->data(), values);
    QCOMPARE(zone.first(), top);
    QVERIFY(zone.unit().symbol() == zoneUnit);
}

void tst_PdmZone::indexRangeEitherOrder_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("base");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");

    // Stored upward: 1040 m in row 0 up to 1000 m in row 4.
    const QVector<double> upward = pdmxuOpsUpwardDepths(1040.0, 10.0, 5);
    QTest::newRow("upward, part, inside") << upward << 1005.0 << 1025.0 << true << true << 2 << 3;
    QTest::newRow("upward, part, outside") << upward << 1005.0 << 1025.0 << false << true << 1 << 4;
    QTest::newRow("upward, exact samples, inside") << upward << 1010.0 << 1030.0 << true << true << 1 << 3;
    QTest::newRow("upward, exact samples, outside") << upward << 1010.0 << 1030.0 << false << true << 1 << 3;
    QTest::newRow("upward, deeper part, outside") << upward << 1025.0 << 2000.0 << false << true << 0 << 2;
    QTest::newRow("upward, shallower part, outside") << upward << 900.0 << 1015.0 << false << true << 2 << 4;
    QTest::newRow("upward, between two samples, inside") << upward << 1012.0 << 1018.0 << true << false << -1 << -1;
    QTest::newRow("upward, between two samples, outside") << upward << 1012.0 << 1018.0 << false << true << 2 << 3;
    QTest::newRow("upward, whole index") << upward << 900.0 << 2000.0 << true << true << 0 << 4;
    QTest::newRow("upward, wholly above") << upward << 900.0 << 990.0 << false << false << -1 << -1;

    // Nulls at both ends bound nothing, whichever way the rows run.
    const double na = -999.25;
    const QVector<double> upwardNulls({na, 1040.0, 1030.0, 1020.0, 1010.0, 1000.0, na});
    QTest::newRow("upward with nulls, part, inside") << upwardNulls << 1005.0 << 1025.0 << true << true << 3 << 4;
    QTest::newRow("upward with nulls, part, outside") << upwardNulls << 1005.0 << 1025.0 << false << true << 2 << 5;
    QTest::newRow("upward with nulls, whole index, inside") << upwardNulls << 900.0 << 2000.0 << true << true << 1 << 5;
    QTest::newRow("upward with nulls, shallower part, outside") << upwardNulls << 900.0 << 1015.0 << false << true << 3 << 5;
    const QVector<double> downwardNulls({na, 1000.0, 1010.0, 1020.0, 1030.0, 1040.0, na});
    QTest::newRow("downward with nulls, part, inside") << downwardNulls << 1005.0 << 1025.0 << true << true << 2 << 3;
    QTest::newRow("downward with nulls, part, outside") << downwardNulls << 1005.0 << 1025.0 << false << true << 1 << 4;
    QTest::newRow("downward with nulls, deeper part, inside") << downwardNulls << 1025.0 << 2000.0 << true << true << 4 << 5;
}

// A zone's rows on an index stored in either order, with -999.25 nulls at the ends: the rows
// of the zone's depths and no others.
void tst_PdmZone::indexRangeEitherOrder()
{
    QFETCH(QVector<double>, values);
    QFETCH(double, top);
    QFETCH(double, base);
    QFETCH(bool, inside);
    QFETCH(bool, ok);
    QFETCH(int, first);
    QFETCH(int, last);

    PdmZone zone(QStringLiteral("Z"), top, base, PdmId(3));
    zone.setUnit(Unit(QStringLiteral("m")));
    const PdmSharedNumericIndex index = makeIndex(QStringLiteral("m"), QVector<double>());
    index->dataVector()->setNaValue(true, -999.25);
    index->setData(values);
    for (bool validOnly : {false, true}) {
        int firstRow = 99;
        int lastRow = 99;
        QCOMPARE(zone.indexRange(index, &firstRow, &lastRow, inside, validOnly), ok);
        QCOMPARE(firstRow, first);
        QCOMPARE(lastRow, last);
    }
    QCOMPARE(index->dataVector()->data(), values);
}

void tst_PdmZone::indexRangeUnusableIndex()
{
    const PdmZone zone(QStringLiteral("Z"), 0.0, 10.0, PdmId(3));
    int firstRow = 99;
    int lastRow = 99;
    QVERIFY(!zone.indexRange(PdmSharedNumericIndex(), &firstRow, &lastRow, false));
    QCOMPARE(firstRow, -1);
    QCOMPARE(lastRow, -1);

    // No data carrier: nothing to load.
    firstRow = lastRow = 99;
    const PdmSharedNumericIndex bare(new PdmNumericIndex(QStringLiteral("DEPT"), PdmId(5)));
    QVERIFY(!zone.indexRange(bare, &firstRow, &lastRow, false));
    QCOMPARE(firstRow, -1);
    QCOMPARE(lastRow, -1);

    // A carrier that cannot be read.
    firstRow = lastRow = 99;
    FakeFactoryBridge<PdmNumericData> bridge(m_dm.get(), [](PdmId id) {
        return new PdmNumericData(false, 0.0, id);
    });
    const PdmSharedNumericIndex stored(new PdmNumericIndex(QStringLiteral("DEPT"), PdmId(6)));
    stored->setData(PdmNumericDataHandle(PdmId(70), &bridge));
    QVERIFY(!zone.indexRange(stored, &firstRow, &lastRow, true));
    QCOMPARE(bridge.loadCount, 1);
    QCOMPARE(firstRow, -1);
    QCOMPARE(lastRow, -1);
}

QTEST_GUILESS_MAIN(tst_PdmZone)
#include "tst_pdmZone.moc"
