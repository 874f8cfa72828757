/*
 * Checks the numeric and text carriers, each of which owns a vector and turns that vector's change
 * signals into its own state bits and signals, and then the depth datum helpers and the model
 * types held in variants. The relay tests follow one path: bring a carrier to a known state,
 * attach listeners, change the vector, and compare the state bits with the signals that came out.
 * The listeners must be attached after the preparation, or its own changes would be counted. The
 * by-name meta-type tests depend on the registration done once before the other tests.
 * Table-driven tests take their rows from the slot of the same name ending in _data.
 */
#include "pdm.h"
#include "pdmAttributeGroup.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmInit.h"
#include "pdmObject.h"
#include "pdmProject.h"
#include "pdmVector.h"
#include "pdmWell.h"

#include <QByteArray>
#include <QDataStream>
#include <QMetaType>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QVariant>
#include <QWeakPointer>

namespace {

// A variant of a model pointer kept by name: found by QMetaType::fromName, the pointer back
// out of a variant, a copy that keeps the object alive, null from an empty or foreign source.
template <class T>
void tstDataPointerMetaType(const char *name, T *object, const QVariant &foreign)
{
    // The name is an alias such as PdmSharedWell, and the comparison below shows that it resolves
    // to the same meta-type as the plain QSharedPointer of T, not to a separate one. A failed
    // check returns from this helper alone, so the calling test goes on to its next call.
    const QMetaType type = QMetaType::fromName(name);
    QVERIFY2(type.isValid(), name);
    QCOMPARE(type, QMetaType::fromType<QSharedPointer<T>>());

    // Takes ownership of the raw pointer, so callers must pass a fresh object that no other owner
    // will delete. The weak pointer watches its lifetime without extending it.
    QSharedPointer<T> shared(object);
    const QWeakPointer<T> weak = shared;
    const QVariant variant = QVariant::fromValue(shared);
    QCOMPARE(variant.metaType(), type);
    QCOMPARE(variant.value<QSharedPointer<T>>(), shared);

    // Built through the meta-type by name, as queued signals and stored variants are.
    QVariant copy(type, &shared);
    // With the local pointer gone, the two variants are the remaining owners. Promoting the weak
    // pointer proves that they hold real references and not just the address.
    shared.reset();
    QVERIFY(weak.toStrongRef());
    QCOMPARE(copy.value<QSharedPointer<T>>().data(), weak.toStrongRef().data());
    // Dropping one variant must not end the object, since the first variant still holds its own
    // reference.
    copy = QVariant();
    QVERIFY(variant.isValid());
    QVERIFY(weak.toStrongRef());

    // A variant made from the type alone holds a default-constructed pointer, which is null. The
    // next two cases differ: there the stored type does not convert, so value() falls back to a
    // null pointer.
    QVERIFY(!QVariant(type).value<QSharedPointer<T>>());
    QVERIFY(!foreign.value<QSharedPointer<T>>());
    QVERIFY(!QVariant(42).value<QSharedPointer<T>>());
}

} // namespace

// The data carriers: type codes, construction and the relay of the vector's signals as state
// bits 0x4 (values) and 0x8 (validity); the depth datum kinds with their texts; the model's
// value types in variants.
class tst_PdmData : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot once before the other tests. The private slots are found through the
    // meta-object, so a new test needs no more than a declaration here and a body.
    void initTestCase();

    void construction();
    void kindsAndCasts();
    void relay_data();
    void relay();
    void relayOfBlocks();
    void textRelay();
    void vectorLivesWithCarrier();
    void registeredCarrierMarksModel();
    void changeBlockRelaysOnce_data();
    void changeBlockRelaysOnce();

    void depthModeKinds_data();
    void depthModeKinds();
    void datumDescription_data();
    void datumDescription();
    void modelPointerMetaTypes();
    void idMetaType();
};

void tst_PdmData::initTestCase()
{
    // Resets the counter first so that temporary ids do not depend on earlier use, then registers
    // the types, without which the lookups by name would find nothing.
    PdmResetTemporaryIdCounter();
    PdmRegisterMetaTypes();
}

void tst_PdmData::construction()
{
    // The id is left out here, which gives a null id and makes the carrier count as new. The flag
    // and the value go straight to the vector as its missing-value settings.
    const PdmNumericData empty(true, PdmDefaultNaValue);
    QCOMPARE(empty.dataType(), qint32(PdmData::NumericDataType));
    // The literal is checked beside the enum so that renumbering the enumerators fails the test
    // instead of passing unnoticed.
    QCOMPARE(empty.dataType(), 0);
    QVERIFY(empty.id().isNull());
    QVERIFY(empty.isNew());
    QCOMPARE(empty.vector()->size(), qsizetype(0));
    QVERIFY(empty.vector()->hasNa());
    QCOMPARE(empty.vector()->naValue(), PdmDefaultNaValue);

    const PdmNumericData filled(QVector<double>{2.0, -1.0, 7.0}, false, 0.5, PdmId(42));
    QCOMPARE(filled.id(), PdmId(42));
    // Samples handed to the constructor are initial content and not a change, so the state starts
    // at 0.
    QCOMPARE(filled.state(), 0u);
    QCOMPARE(QList<double>(filled.vector()->data()), (QList<double>{2.0, -1.0, 7.0}));
    QVERIFY(!filled.vector()->hasNa());
    QCOMPARE(filled.vector()->naValue(), 0.5);
    // The smallest sample sits in the middle of the input, so taking the first or last element as
    // the minimum would fail.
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
    // The casts start from the base pointer, so they must find the real class at run time: each
    // carrier matches its own class and the common data class, but not its sibling.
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
    // Goes through the base class to show that the untyped accessor hands out the very same vector
    // as the typed one, and not a second object.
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
    // Removing an invalid sample changes both the values and the set of invalid samples, so 0x4
    // and 0x8 combine to 0xC and objectChanged comes twice.
    QTest::newRow("remove an invalid sample") << "removeInvalid" << quint32(0xC) << 2;
    QTest::newRow("setData over invalid") << "setData" << quint32(0xC) << 2;
    // These last two rows must stay silent: changing the missing-value setting is not relayed, and
    // validating a sample that is already valid changes nothing.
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
    // These two operations need an invalid sample to act on, so sample 1 is invalidated
    // beforehand.
    if (op == QLatin1String("removeInvalid") || op == QLatin1String("setData"))
        v->setValid(1, false);
    // Clears the bit left by that preparation. Without this, the 0x8 expected from the operation
    // could come from the setup instead.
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
    // stateChanged marks the step away from a zero state, while objectChanged follows each relayed
    // change. For setData the first relayed signal moves the state off 0 and announces it; the
    // second completes 0xC and adds just another objectChanged.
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
    // Samples appended inside the open block can already be addressed, so indexes 10 and 20 are
    // valid here although nothing has been announced yet.
    v->setValid(10, false);
    v->setValid(20, false);
    QCOMPARE(objectSpy.count(), 0);
    QCOMPARE(carrier.state(), 0u);
    v->endUpdate();
    // One objectChanged per kind of change the block owed.
    QCOMPARE(objectSpy.count(), 2);
    // The block held 102 operations, 100 appends and two invalidations, yet leaves one bit for
    // each of the two kinds of change.
    QCOMPARE(carrier.state(), quint32(PdmData::VectorDataChangedBit | PdmData::VectorInvalidDataChangedBit));

    // An assignment from another carrier's vector is relayed too.
    PdmNumericData other(QVector<double>{8.0}, true, PdmDefaultNaValue, PdmId(9));
    // Both bits are still set from the block, so they are cleared to let the assignment show its
    // own effect.
    carrier.maskState(0);
    *carrier.vector() = *other.vector();
    // The target held two invalid samples and the source holds none, so validity changes along
    // with the values. The source carrier must stay unmarked.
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
    // The state was not cleared after the append, so 0x4 remains and 0x8 is added to it. Bits
    // accumulate until they are masked off.
    QCOMPARE(carrier.state(), quint32(0xC));
    QCOMPARE(objectSpy.count(), 2);
    QCOMPARE(carrier.vectorBase(), static_cast<PdmVectorBase *>(carrier.vector()));
}

void tst_PdmData::vectorLivesWithCarrier()
{
    auto *carrier = new PdmNumericData(true, PdmDefaultNaValue, PdmId(12));
    // QPointer becomes null when its object is destroyed, so it can be checked safely after the
    // carrier is deleted and shows that the vector went with it.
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
    // Adding a carrier may itself count as a modification, so the flag is cleared and the spy
    // attached afterwards. What follows is then due to the append alone.
    manager.clearModifications();
    QVERIFY(!manager.isModified());
    QSignalSpy changed(&manager, &PdmDataManager::objectChanged);
    carrier->vector()->append(1.0);
    QVERIFY(manager.isModified());
    QCOMPARE(changed.count(), 1);
    // The first argument of the first emission is the id of the changed carrier, which tells
    // listeners which object to refresh.
    QCOMPARE(changed.at(0).at(0).value<PdmId>(), PdmId(21));
}

void tst_PdmData::changeBlockRelaysOnce_data()
{
    QTest::addColumn<bool>("text");
    QTest::addColumn<bool>("validity");
    QTest::addColumn<bool>("dirty");
    QTest::addColumn<QString>("vectorSignal");
    QTest::addColumn<QStringList>("carrierSignals");
    QTest::addColumn<quint32>("state");

    // The order matters, because the logs are compared as whole lists: stateChanged has to arrive
    // before objectChanged.
    const QStringList first{"stateChanged", "objectChanged"};
    QTest::newRow("numeric values") << false << false << false << "dataChanged" << first << 0x4u;
    QTest::newRow("text values") << true << false << false << "dataChanged" << first << 0x4u;
    QTest::newRow("numeric validity")
        << false << true << false << "invalidDataChanged" << first << 0x8u;
    QTest::newRow("text validity")
        << true << true << false << "invalidDataChanged" << first << 0x8u;
    // A carrier changed before announces only the change.
    QTest::newRow("values of a changed carrier")
        << false << false << true << "dataChanged" << QStringList{"objectChanged"} << 0x84u;
}

void tst_PdmData::changeBlockRelaysOnce()
{
    QFETCH(bool, text);
    QFETCH(bool, validity);
    QFETCH(bool, dirty);
    QFETCH(QString, vectorSignal);
    QFETCH(QStringList, carrierSignals);
    QFETCH(quint32, state);

    PdmNumericData numeric(QVector<double>{1.0, 2.0}, true, PdmDefaultNaValue, PdmId(30));
    PdmTextData words(true, QStringLiteral("-"), PdmId(31));
    words.vector()->append(QStringLiteral("folhelho"));
    words.vector()->append(QStringLiteral("arenito"));
    // The cast on one branch is required, since pointers to two sibling classes have no common
    // type in a conditional expression. The other branch then converts to the base by itself.
    PdmData *carrier = text ? static_cast<PdmData *>(&words) : &numeric;
    // Filling the text carrier has already set its value bit, so the state is cleared for both
    // kinds before the block.
    carrier->maskState(0);
    // Sets a bit unrelated to the vector, before the listeners are connected so that its own
    // signals are not logged. A later append then takes the state from 0x80 to 0x84 without
    // another stateChanged.
    if (dirty)
        carrier->setChanged(0x80);
    PdmVectorBase *vector = carrier->vectorBase();

    // The lambdas write to these locals by reference. The senders are locals too, so the
    // connections end with this function.
    QStringList vectorLog;
    QStringList carrierLog;
    connect(vector, &PdmVectorBase::dataChanged, this, [&] { vectorLog << "dataChanged"; });
    connect(vector, &PdmVectorBase::invalidDataChanged, this,
            [&] { vectorLog << "invalidDataChanged"; });
    connect(carrier, &PdmBaseObject::stateChanged, this, [&] { carrierLog << "stateChanged"; });
    connect(carrier, &PdmBaseObject::objectChanged, this, [&] { carrierLog << "objectChanged"; });

    vector->beginUpdate();
    // Three changes are made so that one signal proves merging. For validity the indexes run 0, 1,
    // 0, which keeps to the two samples present and repeats one that is already invalid.
    for (int i = 0; i < 3; ++i) {
        if (validity && text)
            words.vector()->setValid(i % 2, false);
        else if (validity)
            numeric.vector()->setValid(i % 2, false);
        else if (text)
            words.vector()->append(QStringLiteral("marga"));
        else
            numeric.vector()->append(i);
    }
    // While the block is open neither the vector nor the carrier may announce anything, and the
    // carrier's bits must stay as they were.
    QVERIFY(vectorLog.isEmpty());
    QVERIFY(carrierLog.isEmpty());
    QCOMPARE(carrier->state(), dirty ? 0x80u : 0u);

    vector->endUpdate();
    QCOMPARE(vectorLog, QStringList{vectorSignal});
    QCOMPARE(carrierLog, carrierSignals);
    QCOMPARE(carrier->state(), state);
}

void tst_PdmData::depthModeKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("datum");
    QTest::addColumn<int>("normalized");
    QTest::addColumn<QString>("name");

    // Zero is the case where the two rules part: a mode turns it into datum 1, while
    // normalizeDatumKind leaves it at 0.
    QTest::newRow("0") << 0 << 1 << 0 << "";
    QTest::newRow("measured data") << 1 << 1 << 1 << "Dado medido";
    QTest::newRow("burial") << 2 << 2 << 2 << "Soterramento";
    // Kinds are separate codes and not combinable flags, so 3 is not read as 1 and 2 together but
    // falls back to 1. The name is looked up from the original kind, so it is empty here and not
    // "Dado medido".
    QTest::newRow("3") << 3 << 1 << 1 << "";
    QTest::newRow("sea level") << 4 << 4 << 4 << "Nível do mar";
    QTest::newRow("rotary table") << 8 << 8 << 8 << "Mesa Rotativa";
    QTest::newRow("16") << 16 << 1 << 1 << "";
    QTest::newRow("user datum") << 256 << 1 << 1 << "";
    // The sign is not dropped: -8 falls back to 1 instead of being taken for 8.
    QTest::newRow("negative") << -8 << 1 << 1 << "";
}

void tst_PdmData::depthModeKinds()
{
    QFETCH(int, kind);
    QFETCH(int, datum);
    QFETCH(int, normalized);
    QFETCH(QString, name);

    QCOMPARE(PdmDepthVisualizationMode(kind, true).datum(), datum);
    QVERIFY(PdmDepthVisualizationMode(kind, true).isVertical());
    // Starts from 8 so that a setter which ignored an unknown kind would be caught: for kind 3 the
    // datum must become 1, not stay at 8.
    PdmDepthVisualizationMode mode(8);
    mode.setDatum(kind);
    QCOMPARE(mode.datum(), datum);
    QCOMPARE(normalizeDatumKind(kind), normalized);
    QCOMPARE(datumName(kind), name);

    // The stream reader normalises a stored kind.
    QByteArray bytes;
    {
        // Writes the raw fields directly, because going through a mode object would normalise the
        // kind before it reached the stream. The inner scope ends the writer before the bytes are
        // read.
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << qint32(kind) << true;
    }
    QDataStream in(bytes);
    PdmDepthVisualizationMode read;
    in >> read;
    // An Ok status shows that the reader asked for no more than the 32-bit kind and the flag,
    // since reading past the end would change it.
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(read.datum(), datum);
    QVERIFY(read.isVertical());
}

void tst_PdmData::datumDescription_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("verticalised");
    QTest::addColumn<QString>("text");

    QTest::newRow("burial") << 2 << false << "Soterramento";
    // The description is the datum name followed by the suffix for verticalised depth; without the
    // flag the name stands alone.
    QTest::newRow("rotary table, vertical")
        << 8 << true << "Mesa Rotativa, profundidade verticalizada";
    QTest::newRow("measured, vertical") << 1 << true << "Dado medido, profundidade verticalizada";
    QTest::newRow("unknown kind") << 3 << false << "";
    QTest::newRow("unknown kind, vertical") << 3 << true << ", profundidade verticalizada";
    QTest::newRow("0") << 0 << false << "";
}

void tst_PdmData::datumDescription()
{
    QFETCH(int, kind);
    QFETCH(bool, verticalised);
    QFETCH(QString, text);
    // The leading :: is needed because this slot has the same name as the free function and would
    // hide it.
    QCOMPARE(::datumDescription(kind, verticalised), text);
}

void tst_PdmData::modelPointerMetaTypes()
{
    // These serve as the foreign variants: valid shared pointers to another class, which must not
    // convert to the type under test. The well case takes the group, as a well would match itself.
    const QVariant well =
        QVariant::fromValue(PdmSharedWell(new PdmWell(QStringLiteral("W"), PdmId(2))));
    const QVariant group = QVariant::fromValue(PdmSharedCurveGroup(new PdmCurveGroup));
    tstDataPointerMetaType("PdmSharedProject", new PdmProject(PdmId(1)), well);
    tstDataPointerMetaType("PdmSharedWell", new PdmWell(QStringLiteral("P-1"), PdmId(3)), group);
    tstDataPointerMetaType("PdmSharedCurveGroup", new PdmCurveGroup(QStringLiteral("G"), PdmId(4)),
                           well);
    tstDataPointerMetaType("PdmSharedAttributeGroup",
                           new PdmAttributeGroup(QStringLiteral("A"), PdmId(5)), well);
    // The template argument is spelled out because deduction would pick PdmNumericCurve and
    // compare the name with the wrong pointer type.
    tstDataPointerMetaType<PdmCurve>("PdmSharedCurve",
                                     new PdmNumericCurve(QStringLiteral("GR"), PdmId(6)), well);
    // A curve of a kind is not taken for the base pointer.
    tstDataPointerMetaType<PdmCurve>(
        "PdmSharedCurve", new PdmTextCurve(QStringLiteral("LITO"), PdmId(7)),
        QVariant::fromValue(PdmSharedNumericCurve(new PdmNumericCurve(QStringLiteral("DT")))));
}

void tst_PdmData::idMetaType()
{
    const QMetaType type = QMetaType::fromName("PdmId");
    QVERIFY(type.isValid());
    QCOMPARE(type, QMetaType::fromType<PdmId>());
    // This id is above 2147483647, the largest signed 32-bit value, so a round trip through a
    // signed integer would show up here.
    const QVariant variant = QVariant::fromValue(PdmId(4000000000u));
    QCOMPARE(variant.metaType(), type);
    QCOMPARE(variant.value<PdmId>(), PdmId(4000000000u));
    QCOMPARE(QVariant(type).value<PdmId>(), PdmId());

    // Decimal text in a stream, so a stream reads back the same id.
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << PdmId(77);
    }
    QDataStream in(bytes);
    // Reads a plain string instead of an id, so the stored form itself is checked and not merely
    // that writing and reading agree.
    QString text;
    in >> text;
    QCOMPARE(text, QStringLiteral("77"));
}

// Runs the tests with a core application and no GUI. The moc output is included after it because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_PdmData)
#include "tst_pdmData.moc"
