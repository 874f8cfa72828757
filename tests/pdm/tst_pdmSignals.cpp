/*
 * Checks which signals the model objects emit, with their arguments and in their order, by
 * comparing a text log with an expected list. TstSignalLog connects itself to the signals an
 * object's class adds to those of QObject, without declared slots, and turns each emission into
 * one line through render. A test prepares its objects and then starts the log, so that the set-up
 * leaves no lines in it. Each _data function supplies the rows for the test of the same name, and
 * take hands over the lines for the comparison.
 */
#include "zornaTestUnits.h"
#include "pdm.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmInit.h"
#include "pdmObject.h"
#include "pdmSection.h"
#include "pdmWell.h"
#include "unit.h"
#include "unitManager.h"

#include <QHash>
#include <QMetaMethod>
#include <QObject>
#include <QStringList>
#include <QTest>
#include <QVariant>

#include <functional>

namespace {

// Records every signal of the watched objects, in emission order, as
// "tag.name(arguments)": model objects and handles by id, texts and numbers as they are.
class TstSignalLog : public QObject
{
public:
    void watch(QObject *object, const QString &tag)
    {
        const QMetaObject *meta = object->metaObject();
        // Starting past QObject's own methods leaves out destroyed and objectNameChanged, while
        // signals inherited from classes in between are kept.
        for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() != QMetaMethod::Signal)
                continue;
            // The position in m_slots doubles as the slot number, so entries must keep their place
            // while connections exist.
            const int slot = int(m_slots.size());
            m_slots.append({tag, method});
            // The receiving index lies just past QObject's methods, where nothing is declared: the
            // first signal goes to methodCount() + 0, the second to methodCount() + 1. Qt then
            // calls qt_metacall with it. Being direct, the connection writes its line during the
            // emission, and the argument types, needed only to queue a call, can stay null.
            QMetaObject::connect(object, i, this, QObject::staticMetaObject.methodCount() + slot,
                                 Qt::DirectConnection, nullptr);
        }
    }

    // Leaves the log empty, so a second call returns only what was emitted since the first.
    QStringList take() { return std::exchange(entries, {}); }

    // Does the work of moc-generated code: the class has no Q_OBJECT, so its slots exist only as
    // numbers handled here.
    int qt_metacall(QMetaObject::Call call, int id, void **args) override
    {
        // The base call takes the count of QObject's methods off the id, which leaves the index in
        // m_slots; a negative id means the call was already dealt with.
        id = QObject::qt_metacall(call, id, args);
        if (id < 0 || call != QMetaObject::InvokeMetaMethod)
            return id;
        if (id < m_slots.size()) {
            const Slot &slot = m_slots.at(id);
            QStringList parts;
            // args[0] is the place of the return value, so parameter p is found at args[p + 1].
            for (int p = 0; p < slot.method.parameterCount(); ++p)
                parts << render(slot.method.parameterMetaType(p), args[p + 1]);
            // One arg call with all three texts replaces them in a single pass, so a percent sign
            // inside an argument is not taken for a place marker.
            entries << QStringLiteral("%1.%2(%3)")
                           .arg(slot.tag, QString::fromLatin1(slot.method.name()),
                                parts.join(QLatin1Char(',')));
        }
        return -1;
    }

    QStringList entries;

private:
    struct Slot
    {
        QString tag;
        QMetaMethod method;
    };

    // The void pointer must point to a QSharedPointer of exactly this T; render picks T by the
    // meta type.
    template <class T>
    static QString idOf(const void *p)
    {
        const auto *pointer = static_cast<const QSharedPointer<T> *>(p);
        return *pointer ? (*pointer)->id().toString() : QStringLiteral("null");
    }

    template <class T>
    static QString handleId(const void *p)
    {
        return static_cast<const PdmHandle<T> *>(p)->id().toString();
    }

    static QString vertexNames(const QList<PdmSectionVertex> &list)
    {
        QStringList names;
        for (const PdmSectionVertex &v : list)
            names << v.name;
        return QLatin1Char('[') + names.join(QLatin1Char('|')) + QLatin1Char(']');
    }

    static QString render(QMetaType type, const void *p)
    {
        // Keyed by type ids, which are known only at run time, and built once on the first call. A
        // signal with a further parameter type needs an entry here for its value to appear.
        static const QHash<int, std::function<QString(const void *)>> renderers = {
            {QMetaType::fromType<QString>().id(),
             [](const void *v) { return *static_cast<const QString *>(v); }},
            {QMetaType::fromType<QStringList>().id(),
             [](const void *v) { return static_cast<const QStringList *>(v)->join('|'); }},
            {QMetaType::fromType<double>().id(),
             [](const void *v) { return QString::number(*static_cast<const double *>(v)); }},
            {QMetaType::fromType<int>().id(),
             [](const void *v) { return QString::number(*static_cast<const int *>(v)); }},
            {QMetaType::fromType<QVariant>().id(),
             [](const void *v) { return static_cast<const QVariant *>(v)->toString(); }},
            {QMetaType::fromType<PdmId>().id(),
             [](const void *v) { return static_cast<const PdmId *>(v)->toString(); }},
            {QMetaType::fromType<PdmSharedCurve>().id(), idOf<PdmCurve>},
            {QMetaType::fromType<PdmSharedIndex>().id(), idOf<PdmIndex>},
            {QMetaType::fromType<PdmSharedWell>().id(), idOf<PdmWell>},
            {QMetaType::fromType<PdmWellHandle>().id(), handleId<PdmWell>},
            {QMetaType::fromType<PdmSectionVertex>().id(),
             [](const void *v) { return static_cast<const PdmSectionVertex *>(v)->name; }},
            {QMetaType::fromType<QList<PdmSectionVertex>>().id(),
             [](const void *v) {
                 return vertexNames(*static_cast<const QList<PdmSectionVertex> *>(v));
             }},
        };
        // A type without an entry shows up as its type name, so the argument stays visible in a
        // failing comparison.
        const auto it = renderers.constFind(type.id());
        return it == renderers.constEnd() ? QString::fromLatin1(type.name()) : it.value()(p);
    }

    QList<Slot> m_slots;
};

} // namespace

// Which signals each model operation emits, with which arguments and in which order.
class tst_PdmSignals : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void setChanged_data();
    void setChanged();
    void curveGroupOperations_data();
    void curveGroupOperations();
    void wellDatumSetters_data();
    void wellDatumSetters();
    void dataManagerRelay_data();
    void dataManagerRelay();
    void sectionVertexList_data();
    void sectionVertexList();
};

void tst_PdmSignals::initTestCase()
{
    // The tests build units by symbol, such as ft, so the units have to be set up first.
    QString error;
    QVERIFY2(zornaTestInitUnits(&error),
             qPrintable(error));
    PdmRegisterMetaTypes();
    PdmResetTemporaryIdCounter();
}

void tst_PdmSignals::setChanged_data()
{
    // Steps: bits given to setChanged; -1 masks the state back to 0 (a save).
    QTest::addColumn<bool>("isNew");
    // Signed 64-bit steps leave room for -1 beside the unsigned 32-bit change bits.
    QTest::addColumn<QList<qint64>>("steps");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<quint32>("state");

    const QString state = QStringLiteral("o.stateChanged()");
    const QString object = QStringLiteral("o.objectChanged()");
    // The state goes from 0 to 0x10 and then to 0x30. Only the step away from 0 gives
    // stateChanged, while both give objectChanged.
    QTest::newRow("two changes of a clean object")
        << false << QList<qint64>{0x10, 0x20} << QStringList{state, object, object} << 0x30u;
    // The second 0x10 changes no bit, yet objectChanged comes again.
    QTest::newRow("the same bit twice")
        << false << QList<qint64>{0x10, 0x10} << QStringList{state, object, object} << 0x10u;
    QTest::newRow("no bits") << false << QList<qint64>{0} << QStringList{} << 0u;
    // The mask brings the state back to 0 without a signal, so 0x4 counts as a first change again;
    // the final 0 emits nothing.
    QTest::newRow("clean again after a save")
        << false << QList<qint64>{0x10, -1, 0x4, 0}
        << QStringList{state, object, state, object} << 0x4u;
    // A null id makes the object new, with 0x80000000 set from the start. The state is not 0
    // before the change, so stateChanged stays out.
    QTest::newRow("a new object is never clean")
        << true << QList<qint64>{0x10} << QStringList{object} << 0x80000010u;
}

void tst_PdmSignals::setChanged()
{
    QFETCH(bool, isNew);
    QFETCH(QList<qint64>, steps);
    QFETCH(QStringList, expected);
    QFETCH(quint32, state);

    PdmBaseObject object(isNew ? PdmId() : PdmId(3));
    TstSignalLog log;
    log.watch(&object, QStringLiteral("o"));
    for (const qint64 step : steps) {
        if (step < 0)
            object.maskState(0);
        else
            object.setChanged(quint32(step));
    }
    QCOMPARE(log.take(), expected);
    QCOMPARE(object.state(), state);
}

void tst_PdmSignals::curveGroupOperations_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("expected");

    // The group is clean before each operation: marking it changed comes first.
    const QStringList marked{"g.stateChanged()", "g.objectChanged()"};
    // Index 1 is in place and 2 replaces it: the new index is the first argument, the old one the
    // second.
    QTest::newRow("replace the index")
        << "setIndex" << marked + QStringList{"g.internalGroupIndexChanged(2,1)",
                                              "g.groupIndexChanged(2,1)"};
    QTest::newRow("drop the index")
        << "clearIndex" << marked + QStringList{"g.internalGroupIndexChanged(null,1)",
                                                "g.groupIndexChanged(null,1)"};
    QTest::newRow("the same index again") << "sameIndex" << QStringList{};
    QTest::newRow("add a curve") << "addCurve" << marked + QStringList{"g.curveAdded(4)"};
    QTest::newRow("remove a curve") << "removeCurve" << marked + QStringList{"g.curveRemoved(3)"};
    // wellChanged carries the former well: null when the first one is given, 7 when it is taken
    // away.
    QTest::newRow("give it a well") << "setWell" << marked + QStringList{"g.wellChanged(null)"};
    QTest::newRow("take the well away")
        << "clearWell" << marked + QStringList{"g.wellChanged(7)"};
}

void tst_PdmSignals::curveGroupOperations()
{
    QFETCH(QString, operation);
    QFETCH(QStringList, expected);

    const PdmSharedCurveGroup group(new PdmCurveGroup(QStringLiteral("G"), PdmId(10)));
    const PdmSharedIndex first(new PdmNumericIndex(QStringLiteral("DEPT"), PdmId(1)));
    const PdmSharedIndex second(new PdmNumericIndex(QStringLiteral("TIME"), PdmId(2)));
    const PdmSharedCurve gr(new PdmNumericCurve(QStringLiteral("GR"), PdmId(3)));
    const PdmSharedCurve dt(new PdmNumericCurve(QStringLiteral("DT"), PdmId(4)));
    const PdmSharedWell well(new PdmWell(QStringLiteral("P-1"), PdmId(7)));
    QVERIFY(group->setIndex(first, group));
    QVERIFY(group->addCurve(gr, group));
    // Only this case needs a well beforehand; setting it before the mask keeps its change bits out
    // of the result.
    if (operation == QLatin1String("clearWell"))
        group->setWell(well);
    // The set-up calls have marked the group changed. Without the mask stateChanged would be
    // missing from the log, as it comes only from a clean state.
    group->maskState(0);

    TstSignalLog log;
    log.watch(group.data(), QStringLiteral("g"));
    // What the group holds when it signals.
    PdmSharedIndex indexAtSignal;
    quint32 stateAtSignal = 0;
    // The log shows the order but not the contents, so this slot reads the group during the
    // emission.
    connect(group.data(), &PdmCurveGroup::internalGroupIndexChanged, this, [&] {
        indexAtSignal = group->index();
        stateAtSignal = group->state();
    });

    if (operation == QLatin1String("setIndex")) {
        QVERIFY(group->setIndex(second, group));
        QCOMPARE(indexAtSignal, second);
        QCOMPARE(stateAtSignal, quint32(PdmCurveGroup::IndexBit));
    } else if (operation == QLatin1String("clearIndex")) {
        QVERIFY(group->setIndex(PdmSharedIndex(), group));
        QVERIFY(!group->index());
    } else if (operation == QLatin1String("sameIndex")) {
        // Setting the index it already has counts as success, though nothing is emitted.
        QVERIFY(group->setIndex(first, group));
    } else if (operation == QLatin1String("addCurve")) {
        QVERIFY(group->addCurve(dt, group));
    } else if (operation == QLatin1String("removeCurve")) {
        QVERIFY(group->removeCurve(QStringLiteral("GR")));
    } else if (operation == QLatin1String("setWell")) {
        group->setWell(well);
    } else if (operation == QLatin1String("clearWell")) {
        group->setWell(PdmSharedWell());
    }
    QCOMPARE(log.take(), expected);
}

void tst_PdmSignals::wellDatumSetters_data()
{
    QTest::addColumn<QString>("setter");
    // setter chooses the call in the test; key is the attribute name in the signal.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    QTest::newRow("rotary-table unit alone") << "rotaryTableUnit" << "rotaryTableUnit" << "ft";
    QTest::newRow("rotary table alone") << "rotaryTable" << "rotaryTable" << "25.5";
    QTest::newRow("ground-elevation unit alone")
        << "groundElevationUnit" << "groundElevationUnit" << "ft";
    QTest::newRow("bathymetry unit alone") << "bathymetryUnit" << "bathymetryUnit" << "ft";
    QTest::newRow("land flag") << "isLand" << "isLand" << "true";
}

void tst_PdmSignals::wellDatumSetters()
{
    QFETCH(QString, setter);
    QFETCH(QString, key);
    QFETCH(QString, value);

    // A fresh well for each row has none of these attributes yet, so each setter adds one.
    PdmWell well(QStringLiteral("P-1"), PdmId(7));
    TstSignalLog log;
    log.watch(&well, QStringLiteral("w"));
    const Unit ft(QStringLiteral("ft"));
    if (setter == QLatin1String("rotaryTableUnit"))
        QVERIFY(well.setRotaryTableUnit(ft));
    else if (setter == QLatin1String("rotaryTable"))
        QVERIFY(well.setRotaryTable(25.5));
    else if (setter == QLatin1String("groundElevationUnit"))
        QVERIFY(well.setGroundElevationUnit(ft));
    else if (setter == QLatin1String("bathymetryUnit"))
        QVERIFY(well.setBathymetryUnit(ft));
    else if (setter == QLatin1String("isLand"))
        QVERIFY(well.setIsLand(true));

    const QString added = QStringLiteral("w.objectAttributeAdded(%1,%2)").arg(key, value);
    QCOMPARE(log.take(),
             (QStringList{"w.stateChanged()", "w.objectChanged()", added, "w.datumChanged()"}));
}

void tst_PdmSignals::dataManagerRelay_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("modelModified");
    QTest::addColumn<QStringList>("expected");

    // The new object gets id 1 and turns a clean model into a modified one, which is reported
    // before the object itself.
    QTest::newRow("new object, clean model")
        << "register" << false << QStringList{"m.globalStateChanged()", "m.objectAdded(1)"};
    // The test has registered one new object before the log starts, so this one gets id 2, and the
    // model was modified already.
    QTest::newRow("new object, modified model")
        << "register" << true << QStringList{"m.objectAdded(2)"};
    QTest::newRow("first change, clean model")
        << "change" << false
        << QStringList{"m.globalStateChanged()", "m.stateChanged(500)", "m.objectChanged(500)"};
    QTest::newRow("first change, modified model")
        << "change" << true << QStringList{"m.stateChanged(500)", "m.objectChanged(500)"};
    QTest::newRow("second change")
        << "changeTwice" << false
        << QStringList{"m.globalStateChanged()", "m.stateChanged(500)", "m.objectChanged(500)",
                       "m.objectChanged(500)"};
    // A working object's changes are relayed but leave the model unmodified.
    QTest::newRow("temporary object")
        << "changeTemporary" << false
        << QStringList{"m.stateChanged(4294967294)", "m.objectChanged(4294967294)"};
}

void tst_PdmSignals::dataManagerRelay()
{
    QFETCH(QString, operation);
    QFETCH(bool, modelModified);
    QFETCH(QStringList, expected);

    // The temporary row expects 4294967294, the first id after a reset; without the reset it would
    // depend on the ids taken by earlier rows.
    PdmResetTemporaryIdCounter();
    PdmDataManager manager;
    const QSharedPointer<PdmObject> stored = manager.createShared(new PdmObject(PdmId(500)));
    const QSharedPointer<PdmObject> temporary =
        manager.createShared(new PdmObject(PdmTakeTemporaryId()));
    if (modelModified)
        manager.createShared(new PdmObject);
    // Neither the object with id 500 nor the temporary one modifies the model on registration;
    // only the new object does.
    QCOMPARE(manager.isModified(), modelModified);

    TstSignalLog log;
    log.watch(&manager, QStringLiteral("m"));
    if (operation == QLatin1String("register")) {
        manager.createShared(new PdmObject);
    } else if (operation == QLatin1String("change")) {
        stored->setChanged(0x10);
    } else if (operation == QLatin1String("changeTwice")) {
        stored->setChanged(0x10);
        stored->setChanged(0x20);
    } else if (operation == QLatin1String("changeTemporary")) {
        temporary->setChanged(0x10);
        QVERIFY(!manager.isModified());
    }
    QCOMPARE(log.take(), expected);
}

void tst_PdmSignals::sectionVertexList_data()
{
    // In the first row a stays and is not reported, c and d are added before b is removed, and the
    // change marks follow the end signal.
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("expected");

    // The section holds a and b.
    QTest::newRow("one replaced, one added")
        << QStringList{"a", "c", "d"}
        << QStringList{"s.vertexListChangesBegin([a|b])", "s.vertexAdded(c)", "s.vertexAdded(d)",
                       "s.vertexRemoved(b)", "s.vertexListChangesEnd([a|c|d])",
                       "s.stateChanged()", "s.objectChanged()"};
    // An equal list still gives the begin and end pair and marks the section changed.
    QTest::newRow("the same list")
        << QStringList{"a", "b"}
        << QStringList{"s.vertexListChangesBegin([a|b])", "s.vertexListChangesEnd([a|b])",
                       "s.stateChanged()", "s.objectChanged()"};
}

void tst_PdmSignals::sectionVertexList()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, expected);

    // A free vertex per name, placed by its letter.
    const auto vertexNamed = [](const QString &name) {
        // The x of a is 97, of b 98, of c 99 and of d 100, so alphabetical order is also the order
        // along x.
        return PdmSectionVertex(name.at(0).unicode(), 0.0, name, QStringLiteral("P"));
    };
    PdmSection section(PdmSharedProject(), QStringLiteral("S"), PdmId(1));
    for (const QString &name : {QStringLiteral("a"), QStringLiteral("b")}) {
        const PdmSectionVertex v = vertexNamed(name);
        section.addVertex(v.x, v.y, v.name, v.projection);
    }
    // addVertex has marked the section changed; from a clean state the log can show stateChanged.
    section.maskState(0);

    PdmSectionVertexList list;
    for (const QString &name : names)
        list << vertexNamed(name);
    TstSignalLog log;
    log.watch(&section, QStringLiteral("s"));
    section.setVertexList(list);
    QCOMPARE(log.take(), expected);
    QCOMPARE(section.vertices(), list);
}

QTEST_GUILESS_MAIN(tst_PdmSignals)
#include "tst_pdmSignals.moc"
