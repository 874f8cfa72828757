#include "pdm.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmObject.h"
#include "pdmVector.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

// The data carriers: type codes, construction and the relay of the vector's signals as state
// bits 0x4 (values) and 0x8 (validity).
class tst_PdmData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void construction();
    void kindsAndCasts();
    void relay_data();
    void relay();
    void relayOfBlocks();
    void textRelay();
    void vectorLivesWithCarrier();
    void registeredCarrierMarksModel();
};

void tst_PdmData::initTestCase()
{
    PdmResetTemporaryIdCounter();
}

void tst_PdmData::construction()
{
    const PdmNumericData empty(true, PdmDefaultNaValue);
    QCOMPARE(empty.dataType(), qint32(PdmData::NumericDataType));
    QCOMPARE(empty.dataType(), 0);
    QVERIFY(empty.id().isNull());
    QVERIFY(empty.isNew());
    QCOMPARE(empty.vector()->size(), qsizetype(0));
    QVERIFY(empty.vector()->hasNa());
    QCOMPARE(empty.vector()->naValue(), PdmDefaultNaValue);

    const PdmNumericData filled(QVector<double>{2.0, -1.0, 7.0}, false, 0.5, PdmId(42));
    QCOMPARE(filled.id(), PdmId(42));
    QCOMPARE(filled.state(), 0u);
    QCOMPARE(QList<double>(filled.vector()->data()), (QList<double>{2.0, -1.0, 7.0}));
    QVERIFY(!filled.vector()->hasNa());
    QCOMPARE(filled.vector()->naValue(), 0.5);
    QCOMPARE(filled.vector()->min(), -1.0);
    QCOMPARE(filled.vector()->max(), 7.0);

    const PdmTextData text(true, QStringLiteral("NA"), PdmId(7));
    QCOMPARE(text.dataType(), qint32(PdmData::TextDataType));
    QCOMPARE(text.dataType(), 1);
    QCOMPARE(text.id(), PdmId(7));
    QCOMPARE(text.vector()->size(), qsizetype(0));
    QCOMPARE(text.vector()->naValue(), QStringLiteral("NA"));
}

void tst_PdmData::kindsAndCasts()
{
    const PdmSharedBaseObject numeric(new PdmNumericData(true, PdmDefaultNaValue, PdmId(3)));
    const PdmSharedBaseObject text(new PdmTextData(false, QString(), PdmId(4)));
    QVERIFY(pdmCast<PdmData>(numeric));
    QVERIFY(pdmCast<PdmNumericData>(numeric));
    QVERIFY(!pdmCast<PdmTextData>(numeric));
    QVERIFY(pdmCast<PdmData>(text));
    QVERIFY(pdmCast<PdmTextData>(text));
    QVERIFY(!pdmCast<PdmNumericData>(text));
    // A carrier is a base object, not a PdmObject.
    QVERIFY(!pdmCast<PdmObject>(numeric));

    auto *typed = qobject_cast<PdmNumericData *>(numeric.data());
    QVERIFY(typed);
    PdmData *data = typed;
    QCOMPARE(data->vectorBase(), static_cast<PdmVectorBase *>(typed->vector()));
}

void tst_PdmData::relay_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<quint32>("state");
    QTest::addColumn<int>("objectSignals");

    QTest::newRow("append") << "append" << quint32(0x4) << 1;
    QTest::newRow("replace") << "replace" << quint32(0x4) << 1;
    QTest::newRow("move") << "move" << quint32(0x4) << 1;
    QTest::newRow("invalidate") << "invalidate" << quint32(0x8) << 1;
    QTest::newRow("remove an invalid sample") << "removeInvalid" << quint32(0xC) << 2;
    QTest::newRow("setData over invalid") << "setData" << quint32(0xC) << 2;
    QTest::newRow("setNaValue") << "setNaValue" << quint32(0) << 0;
    QTest::newRow("validate a valid sample") << "validate" << quint32(0) << 0;
}

void tst_PdmData::relay()
{
    QFETCH(QString, op);
    QFETCH(quint32, state);
    QFETCH(int, objectSignals);

    PdmNumericData carrier(QVector<double>{1.0, 2.0, 3.0}, true, PdmDefaultNaValue, PdmId(5));
    PdmNumericVector *v = carrier.vector();
    if (op == QLatin1String("removeInvalid") || op == QLatin1String("setData"))
        v->setValid(1, false);
    carrier.maskState(0);
    QSignalSpy stateSpy(&carrier, &PdmBaseObject::stateChanged);
    QSignalSpy objectSpy(&carrier, &PdmBaseObject::objectChanged);

    if (op == QLatin1String("append"))
        v->append(4.0);
    else if (op == QLatin1String("replace"))
        v->replace(0, 9.0);
    else if (op == QLatin1String("move"))
        v->move(0, 2);
    else if (op == QLatin1String("invalidate"))
        v->setValid(0, false);
    else if (op == QLatin1String("removeInvalid"))
        v->remove(1, 1);
    else if (op == QLatin1String("setData"))
        v->setData(QVector<double>{5.0});
    else if (op == QLatin1String("setNaValue"))
        v->setNaValue(true, 2.0);
    else if (op == QLatin1String("validate"))
        v->setValid(0, true);

    QCOMPARE(carrier.state(), state);
    QCOMPARE(objectSpy.count(), objectSignals);
    QCOMPARE(stateSpy.count(), objectSignals > 0 ? 1 : 0);
}

void tst_PdmData::relayOfBlocks()
{
    PdmNumericData carrier(true, PdmDefaultNaValue, PdmId(6));
    QSignalSpy objectSpy(&carrier, &PdmBaseObject::objectChanged);
    PdmNumericVector *v = carrier.vector();
    v->beginUpdate();
    for (int i = 0; i < 100; ++i)
        v->append(i);
    v->setValid(10, false);
    v->setValid(20, false);
    QCOMPARE(objectSpy.count(), 0);
    QCOMPARE(carrier.state(), 0u);
    v->endUpdate();
    // One objectChanged per kind of change the block owed.
    QCOMPARE(objectSpy.count(), 2);
    QCOMPARE(carrier.state(), quint32(PdmData::VectorDataChangedBit | PdmData::VectorInvalidDataChangedBit));

    // An assignment from another carrier's vector is relayed too.
    PdmNumericData other(QVector<double>{8.0}, true, PdmDefaultNaValue, PdmId(9));
    carrier.maskState(0);
    *carrier.vector() = *other.vector();
    QCOMPARE(carrier.state(), quint32(0xC));
    QCOMPARE(other.state(), 0u);
    QCOMPARE(carrier.vector()->max(), 8.0);
}

void tst_PdmData::textRelay()
{
    PdmTextData carrier(true, QStringLiteral("-"), PdmId(11));
    QSignalSpy objectSpy(&carrier, &PdmBaseObject::objectChanged);
    carrier.vector()->append(QStringLiteral("arenito"));
    QCOMPARE(carrier.state(), quint32(0x4));
    carrier.vector()->setValid(0, false);
    QCOMPARE(carrier.state(), quint32(0xC));
    QCOMPARE(objectSpy.count(), 2);
    QCOMPARE(carrier.vectorBase(), static_cast<PdmVectorBase *>(carrier.vector()));
}

void tst_PdmData::vectorLivesWithCarrier()
{
    auto *carrier = new PdmNumericData(true, PdmDefaultNaValue, PdmId(12));
    QPointer<PdmVectorBase> vector(carrier->vector());
    QCOMPARE(vector->parent(), carrier);
    delete carrier;
    QVERIFY(vector.isNull());

    // A copy of the vector is the caller's own, with no parent and no relay.
    PdmNumericData source(QVector<double>{1.0, 2.0}, true, PdmDefaultNaValue, PdmId(13));
    PdmNumericVector copy(*source.vector());
    QCOMPARE(copy.parent(), nullptr);
    copy.append(3.0);
    QCOMPARE(source.state(), 0u);
    QCOMPARE(source.vector()->size(), qsizetype(2));
}

void tst_PdmData::registeredCarrierMarksModel()
{
    PdmDataManager manager;
    const PdmSharedNumericData carrier =
        manager.createShared(new PdmNumericData(true, PdmDefaultNaValue, PdmId(21)));
    QVERIFY(manager.isRegistered(PdmId(21)));
    manager.clearModifications();
    QVERIFY(!manager.isModified());
    QSignalSpy changed(&manager, &PdmDataManager::objectChanged);
    carrier->vector()->append(1.0);
    QVERIFY(manager.isModified());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<PdmId>(), PdmId(21));
}

QTEST_GUILESS_MAIN(tst_PdmData)
#include "tst_pdmData.moc"
