/*
 * Checks what a PdmxuCurveListListener tells its users when the model behind its listed curves
 * changes. Apart from the unit set-up, each test builds a TstListenerModel, puts curves of it in a
 * listener, changes the model and compares the signals or the listener's counts with what is
 * expected. Signals are mostly gathered as text by tstRecord, which is attached after the list is
 * filled, so that the filling itself leaves no trace in the log. The third constructor argument of
 * the listener is a bit mask that switches kinds of signals on, and the data rows of relaysChanges
 * fix what its bits let through.
 */
#include "zornaTestUnits.h"

#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmSemantic.h"
#include "pdmStyleObject.h"
#include "pdmWell.h"
#include "pdmuSemanticCommands.h"
#include "pdmxuCurveListListener.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// A numeric curve that tells how many receivers a signal of it has.
class TstListedCurve : public PdmNumericCurve
{
public:
    TstListedCurve(const QString &name, PdmDataManager *dm) : PdmNumericCurve(name, dm) {}
    // QObject::receivers is protected, so a subclass is needed to read the number of connections
    // from a test.
    int receiversOf(const char *signal) const { return receivers(signal); }
};

// A project with one well, one group (depth index in m) holding GR (API), DT (us/ft) and a
// three-dimensional curve; GR and the index bear the semantic "Raios gama".
struct TstListenerModel
{
    // Declared first and therefore destroyed last, after the shared pointers below that it
    // created.
    PdmDataManager dm;
    PdmSharedProject project;
    PdmSharedWell well;
    PdmSharedCurveGroup group;
    PdmSharedIndex index;
    PdmSharedSemantic semantic;
    PdmSharedCurve gr;
    PdmSharedCurve dt;
    PdmSharedCurve multi;

    // Builds from the outside in: project, well, group with its index, then the curves. The
    // semantic and the rows come last, since they are applied to objects that must exist by then.
    TstListenerModel()
    {
        project = dm.createShared(new PdmProject());
        well = dm.createShared(new PdmWell(QStringLiteral("W1")));
        project->addWell(PdmWellHandle(well));
        group = dm.createShared(new PdmCurveGroup(QStringLiteral("run1")));
        auto *numeric = new PdmNumericIndex(QStringLiteral("DEPT"), &dm);
        index = dm.createShared<PdmIndex>(numeric);
        index->loadData(nullptr);
        numeric->setUnit(Unit(QStringLiteral("m")));
        group->setIndex(index, group);
        well->addCurveGroup(PdmCurveGroupHandle(group), well);
        semantic = dm.addSemantic(new PdmSemantic(QStringLiteral("Raios gama"), 2, QStringLiteral("gr"),
                                                  false, false, 1, PdmId()));
        // GR has to be a TstListedCurve, because grReceivers casts to that type without a check.
        gr = add(new TstListedCurve(QStringLiteral("GR"), &dm), QStringLiteral("m"));
        // DT is stored in s. The unit tests rest on this: ms, us and min convert from it, m does
        // not.
        dt = add(new PdmNumericCurve(QStringLiteral("DT"), &dm), QStringLiteral("s"));
        multi = add(new PdmMultipleNumericCurve(3, QStringLiteral("IMG"), &dm), QString());
        // Curve and index share one semantic object, so a single rename of it must be told twice,
        // once for the curve and once for the index.
        gr->setSemantic(semantic);
        index->setSemantic(semantic);
        // Runs when the index and all three curves are in the group. Tests later write to row 1
        // and to rows i % 4, so they rely on rows 0 to 3 being there.
        group->addRows(0, 4, 1.0, QString());
    }

    // Hands a newly created curve to the data manager, gives it a unit and puts it in the group.
    // The caller passes a raw pointer and must use the returned shared pointer from then on.
    PdmSharedCurve add(PdmCurve *raw, const QString &unit)
    {
        PdmSharedCurve curve = dm.createShared<PdmCurve>(raw);
        curve->loadData(nullptr);
        // The unit is set only where the cast succeeds; for another kind of curve the argument has
        // no effect.
        if (auto *numeric = qobject_cast<PdmNumericCurve *>(raw))
            numeric->setUnit(Unit(unit));
        group->addCurve(curve, group);
        return curve;
    }

    int grReceivers(const char *signal) const
    {
        // Valid only while gr is made as a TstListedCurve in the constructor; with another curve
        // class the cast would be undefined behaviour.
        return static_cast<const TstListedCurve *>(gr.data())->receiversOf(signal);
    }
};

// Every signal of the listener, by name and the arguments that tell them apart.
QStringList *tstRecord(PdmxuCurveListListener *listener)
{
    // The log lives on the heap and is freed when the listener is destroyed, so the pointer
    // returned must not be used after the listener is gone. The lambdas hold copies of the pointer
    // and all write to this one list.
    auto *log = new QStringList;
    QObject::connect(listener, &QObject::destroyed, [log] { delete log; });
    typedef PdmxuObjectListListenerBase B;
    QObject::connect(listener, &B::dataUpdated, [log](QObject *o) {
        *log << QStringLiteral("dataUpdated ") + qobject_cast<PdmCurve *>(o)->name(); });
    QObject::connect(listener, &B::indexDataUpdated, [log](PdmIndex *) { *log << QStringLiteral("indexDataUpdated"); });
    // The positions are joined by commas in the order given, so a curve listed at 0 and 2 is
    // logged as "objectRemoved 0,2".
    QObject::connect(listener, &B::objectRemoved, [log](QList<int> removed) {
        QStringList p;
        for (int i : removed)
            p << QString::number(i);
        *log << QStringLiteral("objectRemoved ") + p.join(QLatin1Char(',')); });
    QObject::connect(listener, &B::datumChanged, [log] { *log << QStringLiteral("datumChanged"); });
    QObject::connect(listener, &B::nameChanged, [log] { *log << QStringLiteral("nameChanged"); });
    // The new name is read from the curve while the signal is handled and the old one comes with
    // it: renaming GR to GR2 logs "curveNameChanged GR2 GR". Both go into one arg call, so a
    // percent sign in a name is not taken for a place marker.
    QObject::connect(listener, &B::curveNameChanged, [log](PdmCurve *c, QString old) {
        *log << QStringLiteral("curveNameChanged %1 %2").arg(c->name(), old); });
    // An empty old name leaves a trailing space in the entry, which the expected strings must
    // repeat.
    QObject::connect(listener, &B::curveDimNameChanged, [log](PdmMultipleNumericCurve *, int d, QString old) {
        *log << QStringLiteral("curveDimNameChanged %1 %2").arg(d).arg(old); });
    QObject::connect(listener, &B::groupNameChanged, [log](PdmCurveGroup *g, QString old) {
        *log << QStringLiteral("groupNameChanged %1 %2").arg(g->name(), old); });
    QObject::connect(listener, &B::wellNameChanged, [log](PdmWell *w, QString old) {
        *log << QStringLiteral("wellNameChanged %1 %2").arg(w->name(), old); });
    QObject::connect(listener, &B::indexNameChanged, [log](PdmIndex *i, QString old) {
        *log << QStringLiteral("indexNameChanged %1 %2").arg(i->name(), old); });
    QObject::connect(listener, &B::semanticNameChanged, [log](PdmSemantic *, QString old) {
        *log << QStringLiteral("semanticNameChanged ") + old; });
    QObject::connect(listener, &B::indexSemanticNameChanged, [log](PdmSemantic *, QString old) {
        *log << QStringLiteral("indexSemanticNameChanged ") + old; });
    QObject::connect(listener, &B::curveSemanticChanged, [log](PdmCurve *c, PdmSharedSemantic) {
        *log << QStringLiteral("curveSemanticChanged ") + c->name(); });
    QObject::connect(listener, &B::indexSemanticChanged, [log](PdmIndex *, PdmSharedSemantic) {
        *log << QStringLiteral("indexSemanticChanged"); });
    QObject::connect(listener, &B::curveNaValueChanged, [log](PdmCurve *c, int d) {
        *log << QStringLiteral("curveNaValueChanged %1 %2").arg(c->name()).arg(d); });
    // The bool is written as 0 or 1. It is 1 when the work unit of a style changed and 0 when the
    // unit of the curve itself did.
    QObject::connect(listener, &B::curveUnitChanged, [log](PdmCurve *c, int d, bool work) {
        *log << QStringLiteral("curveUnitChanged %1 %2 %3").arg(c->name()).arg(d).arg(work); });
    QObject::connect(listener, &B::indexUnitChanged, [log](PdmIndex *, bool work) {
        *log << QStringLiteral("indexUnitChanged %1").arg(work); });
    QObject::connect(listener, &B::curveStyleChanged, [log](PdmStyleObject<PdmCurve> *, PdmStyle::Style s, int d) {
        *log << QStringLiteral("curveStyleChanged %1 %2").arg(int(s)).arg(d); });
    QObject::connect(listener, &B::curveStylesChanged, [log](PdmStyleObject<PdmCurve> *, int m, int d) {
        *log << QStringLiteral("curveStylesChanged %1 %2").arg(m).arg(d); });
    QObject::connect(listener, &B::indexStyleChanged, [log](PdmStyleObject<PdmIndex> *, PdmStyle::Style s) {
        *log << QStringLiteral("indexStyleChanged %1").arg(int(s)); });
    QObject::connect(listener, &B::indexStylesChanged, [log](PdmStyleObject<PdmIndex> *, int m) {
        *log << QStringLiteral("indexStylesChanged %1").arg(m); });
    return log;
}

} // namespace

class TstPdmxuCurveListListener : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt Test runs initTestCase once before the other tests and skips them if it fails, so the
        // tests that compare or convert units can count on the unit tables.
        QString error;
        QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    }

    // However often a curve is listed, each of its signals reaches the listener once; the
    // connections go with the last entry.
    void listedTwiceConnectedOnce()
    {
        TstListenerModel m;
        // The model may have connections of its own to GR, so the counts before the listener
        // exists serve as the base and the checks below look at differences.
        const int names = m.grReceivers(SIGNAL(nameChanged(QString)));
        const int data = m.grReceivers(SIGNAL(curveDataChanged()));
        const int units = m.grReceivers(SIGNAL(unitChanged()));
        // The mask 11 is 1 + 2 + 8, so names (1) and units (2) are heard and datum changes (16)
        // are not.
        PdmxuCurveListListener listener(m.project, &m.dm, 11);
        listener.appendObject(m.gr);
        listener.appendObject(m.dt);
        listener.appendObject(m.gr);
        QCOMPARE(listener.count(), 3);
        // Three entries but two different curves: the listener counts what it is connected to
        // apart from what it lists.
        QCOMPARE(listener.listenedCurveCount(), 2);
        QCOMPARE(m.grReceivers(SIGNAL(nameChanged(QString))), names + 1);
        QCOMPARE(m.grReceivers(SIGNAL(curveDataChanged())), data + 1);
        QCOMPARE(m.grReceivers(SIGNAL(unitChanged())), units + 1);
        QStringList *log = tstRecord(&listener);
        m.gr->setName(QStringLiteral("GR2"));
        // The general nameChanged comes before the specific signal, and each appears once although
        // GR is listed twice.
        QCOMPARE(*log, QStringList({QStringLiteral("nameChanged"), QStringLiteral("curveNameChanged GR2 GR")}));

        // The list becomes DT, GR. One entry of GR is left, so its connections must stay.
        listener.removeObjects({0});
        QCOMPARE(m.grReceivers(SIGNAL(nameChanged(QString))), names + 1);
        QCOMPARE(listener.object(1), m.gr);
        // This takes the last entry of GR, and the three counts fall back to their base values. DT
        // remains the one curve listened to.
        listener.removeObjects({1});
        QCOMPARE(m.grReceivers(SIGNAL(nameChanged(QString))), names);
        QCOMPARE(m.grReceivers(SIGNAL(curveDataChanged())), data);
        QCOMPARE(m.grReceivers(SIGNAL(unitChanged())), units);
        QCOMPARE(listener.listenedCurveCount(), 1);
        log->clear();
        m.gr->setName(QStringLiteral("GR3"));
        QVERIFY(log->isEmpty());
    }

    // Each row names a change that relaysChanges carries out, the mask the listener is built with,
    // and the full log expected in order. An empty list means that the change must stay unheard.
    void relaysChanges_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("mask");
        QTest::addColumn<QStringList>("expected");
        const QString nc = QStringLiteral("nameChanged");
        QTest::newRow("curve rename") << "curve" << 1 << QStringList{nc, "curveNameChanged DT2 DT"};
        // 30 is 2 + 4 + 8 + 16, so everything but the bit for names is on.
        QTest::newRow("curve rename unheard without bit 1") << "curve" << 30 << QStringList{};
        // The old name of the dimension is empty, hence the space at the end of the expected
        // entry.
        QTest::newRow("dimension rename") << "dim" << 1 << QStringList{nc, "curveDimNameChanged 2 "};
        QTest::newRow("group rename") << "group" << 1 << QStringList{nc, "groupNameChanged run2 run1"};
        QTest::newRow("well rename") << "well" << 1 << QStringList{nc, "wellNameChanged W2 W1"};
        QTest::newRow("index rename") << "index" << 1 << QStringList{nc, "indexNameChanged MD DEPT"};
        // The semantic is borne by GR and by the index, so two pairs come, the curve's before the
        // index's.
        QTest::newRow("semantic rename") << "semantic" << 1
            << QStringList{nc, "semanticNameChanged Raios gama", nc, "indexSemanticNameChanged Raios gama"};
        // 5 is 1 + 4. A change of semantic is both a change of name and a change of semantic, so
        // bit 1 adds the leading nameChanged; the next row has bit 4 alone and loses it.
        QTest::newRow("curve semantic") << "curveSemantic" << 5 << QStringList{nc, "curveSemanticChanged DT"};
        QTest::newRow("curve semantic, bit 4 only") << "curveSemantic" << 4 << QStringList{"curveSemanticChanged DT"};
        // NA values are told with a mask of 0, so no bit governs them. The same goes for the data
        // rows below.
        QTest::newRow("na value") << "na" << 0 << QStringList{"curveNaValueChanged DT 0"};
        QTest::newRow("na value of a dimension") << "naDim" << 0 << QStringList{"curveNaValueChanged IMG 1"};
        QTest::newRow("unit") << "unit" << 2 << QStringList{"curveUnitChanged DT 0 0"};
        QTest::newRow("unit of a dimension") << "unitDim" << 2 << QStringList{"curveUnitChanged IMG 2 0"};
        QTest::newRow("unit unheard without bit 2") << "unit" << 8 << QStringList{};
        QTest::newRow("index unit") << "indexUnit" << 2 << QStringList{"indexUnitChanged 0"};
        QTest::newRow("well datum") << "wellDatum" << 16 << QStringList{"datumChanged"};
        // 15 is 1 + 2 + 4 + 8, all the lower bits, which shows that only 16 lets the datum
        // through.
        QTest::newRow("well datum unheard without bit 16") << "wellDatum" << 15 << QStringList{};
        QTest::newRow("index datum") << "indexDatum" << 16 << QStringList{"datumChanged"};
        QTest::newRow("data") << "data" << 0 << QStringList{"dataUpdated DT"};
        QTest::newRow("index data") << "indexData" << 0 << QStringList{"indexDataUpdated"};
        // With units relayed, a new work unit in a style is told as a unit change with a last flag
        // of 1, in place of the two style signals.
        QTest::newRow("work unit of a style") << "workUnit" << 11 << QStringList{"curveUnitChanged DT 0 1"};
        QTest::newRow("digits of a style") << "digits" << 11
            << QStringList{QString("curveStyleChanged %1 0").arg(int(PdmStyle::DimensionDigits)),
                           QString("curveStylesChanged %1 0").arg(int(PdmStyle::DigitsChanged))};
        // The same change with the relay switched off comes out as plain style signals, the single
        // attribute first and the mask of changes after it.
        QTest::newRow("work unit of a style without relay") << "workUnitNoRelay" << 11
            << QStringList{QString("curveStyleChanged %1 0").arg(int(PdmStyle::WorkUnit)),
                           QString("curveStylesChanged %1 0").arg(int(PdmStyle::WorkChanged))};
        QTest::newRow("work unit of an index style") << "indexWorkUnit" << 11 << QStringList{"indexUnitChanged 1"};
    }

    void relaysChanges()
    {
        QFETCH(QString, change);
        QFETCH(int, mask);
        QFETCH(QStringList, expected);
        TstListenerModel m;
        // The list will hold GR at 0, DT at 1 and dimensions 2 and 1 of IMG at 2 and 3, so
        // style(1) further down is the style of DT.
        PdmxuCurveListListener listener(m.project, &m.dm, mask);
        listener.appendObject(m.gr);
        listener.appendObject(m.dt);
        listener.appendObject(m.multi, 2);
        listener.appendObject(m.multi, 1);
        // Attached before the change and after the list is filled; entries from appendObject would
        // otherwise spoil the comparison.
        QStringList *log = tstRecord(&listener);
        auto *dt = qobject_cast<PdmNumericCurve *>(m.dt.data());
        auto *multi = qobject_cast<PdmMultipleNumericCurve *>(m.multi.data());
        auto *index = qobject_cast<PdmNumericIndex *>(m.index.data());
        if (change == "curve")
            m.dt->setName(QStringLiteral("DT2"));
        else if (change == "dim")
            multi->setDimName(2, QStringLiteral("x"));
        else if (change == "group")
            m.group->setName(QStringLiteral("run2"));
        else if (change == "well")
            m.well->setName(QStringLiteral("W2"));
        else if (change == "index")
            m.index->setName(QStringLiteral("MD"));
        else if (change == "semantic")
            m.semantic->setName(QStringLiteral("GR"));
        else if (change == "curveSemantic")
            m.dt->setSemantic(m.semantic);
        else if (change == "na")
            dt->setNaValue(true, -1.0);
        else if (change == "naDim")
            multi->setNaValue(1, true, -1.0);
        else if (change == "unit")
            dt->setUnit(Unit(QStringLiteral("ms")));
        else if (change == "unitDim")
            multi->setUnit(2, Unit(QStringLiteral("ms")));
        else if (change == "indexUnit")
            index->setUnit(Unit(QStringLiteral("ft")));
        else if (change == "wellDatum")
            m.well->setRotaryTable(12.0);
        else if (change == "indexDatum")
            index->setMeasureDatum(1, true);
        else if (change == "data")
            dt->replace(1, 7.0);
        else if (change == "indexData")
            index->dataVector()->replace(1, 7.0);
        else if (change == "workUnit")
            listener.style(1)->setStringAttribute(PdmStyle::WorkUnit, 0, QStringLiteral("ms"), PdmStyle::ContextLevel);
        else if (change == "digits")
            listener.style(1)->setIntAttribute(PdmStyle::DimensionDigits, 0, 3, PdmStyle::ContextLevel);
        else if (change == "workUnitNoRelay") {
            // The relay has to be off before the style is touched, as the choice between unit and
            // style signals falls when the change arrives.
            listener.setRelayUnits(false);
            listener.style(1)->setStringAttribute(PdmStyle::WorkUnit, 0, QStringLiteral("ms"), PdmStyle::ContextLevel);
        } else if (change == "indexWorkUnit")
            listener.indexStyle(0)->setStringAttribute(PdmStyle::WorkUnit, 0, QStringLiteral("ft"), PdmStyle::ContextLevel);
        // The whole list is compared, so a doubled or additional signal fails as surely as a lost
        // one. This matters for IMG, which is listed twice.
        QCOMPARE(*log, expected);
    }

    // A unit that the work unit of a style no longer converts to takes the work unit away at
    // the display and object levels, quietly, before the unit change is told.
    void unconvertibleWorkUnitDropped()
    {
        TstListenerModel m;
        PdmxuCurveListListener listener(m.project, &m.dm, 11);
        listener.appendObject(m.dt);
        listener.appendObject(m.gr);
        PdmStyleObject<PdmCurve> *style = listener.style(0);
        style->setStringAttribute(PdmStyle::WorkUnit, 0, QStringLiteral("ms"), PdmStyle::ContextLevel);
        // Two levels now hold a work unit, ms at ContextLevel and us at ObjectLevel, and both
        // convert from the stored s.
        style->setStringAttribute(PdmStyle::WorkUnit, 0, QStringLiteral("us"), PdmStyle::ObjectLevel);
        QStringList *log = tstRecord(&listener);
        auto *dt = qobject_cast<PdmNumericCurve *>(m.dt.data());
        // From s to min is still time, so both work units remain and one signal is told. The style
        // then answers ms, the value at ContextLevel, which goes before that at ObjectLevel.
        dt->setUnit(Unit(QStringLiteral("min")));
        QCOMPARE(*log, QStringList{QStringLiteral("curveUnitChanged DT 0 0")});
        QCOMPARE(style->stringAttribute(PdmStyle::WorkUnit, 0), QStringLiteral("ms"));
        log->clear();
        // Metres convert to neither ms nor us. Both levels must be cleared without a style signal,
        // so the log still holds a single entry.
        dt->setUnit(Unit(QStringLiteral("m")));
        QCOMPARE(*log, QStringList{QStringLiteral("curveUnitChanged DT 0 0")});
        int level = -1;
        // Reports the level that supplies the value. A level beyond ObjectLevel proves that
        // neither of the two set above still does.
        style->attributeValue(PdmStyle::WorkUnit, QString(), &level);
        QVERIFY2(level > PdmStyle::ObjectLevel, qPrintable(QString::number(level)));
    }

    // The list is GR, DT, GR, F. Taking GR out of its group drops 0 and 2 and leaves two entries;
    // taking away the group or the well drops 0, 1 and 2 and leaves F. The last row removes IMG,
    // which is in the group but not in the list, so nothing is told.
    void removals_data()
    {
        QTest::addColumn<QString>("removal");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("left");
        QTest::newRow("curve from its group") << "curve" << QStringList{"objectRemoved 0,2"} << 2;
        QTest::newRow("group from its well") << "group" << QStringList{"objectRemoved 0,1,2"} << 1;
        QTest::newRow("well from the project") << "well" << QStringList{"objectRemoved 0,1,2"} << 1;
        QTest::newRow("curve not listed") << "other" << QStringList{} << 4;
    }

    void removals()
    {
        QFETCH(QString, removal);
        QFETCH(QStringList, expected);
        QFETCH(int, left);
        TstListenerModel m;
        // A curve of a project-level group in the same list stays.
        PdmSharedCurveGroup loose = m.dm.createShared(new PdmCurveGroup(QStringLiteral("loose")));
        // F belongs to a group that is put in no well and no project, so none of the removals
        // reaches it.
        PdmSharedCurve free = m.dm.createShared<PdmCurve>(new PdmNumericCurve(QStringLiteral("F"), &m.dm));
        free->loadData(nullptr);
        loose->addCurve(free, loose);
        PdmxuCurveListListener listener(m.project, &m.dm, 11);
        listener.appendObject(m.gr);
        listener.appendObject(m.dt);
        listener.appendObject(m.gr);
        listener.appendObject(free);
        QStringList *log = tstRecord(&listener);
        if (removal == "curve")
            QVERIFY(m.group->removeCurveObject(m.gr, &m.dm));
        else if (removal == "group")
            QVERIFY(m.well->removeCurveGroup(PdmCurveGroupHandle(m.group), &m.dm));
        else if (removal == "well")
            QVERIFY(m.project->removeWell(PdmWellHandle(m.well), &m.dm));
        else
            QVERIFY(m.group->removeCurveObject(m.multi, &m.dm));
        QCOMPARE(*log, expected);
        QCOMPARE(listener.count(), left);
        QCOMPARE(listener.objects().last(), free);
        // With F alone in the list, the loose group is the one still listened to. It has neither a
        // well nor an index, so those counts must drop to 0.
        if (left == 1) {
            QCOMPARE(listener.listenedGroupCount(), 1);
            QCOMPARE(listener.listenedWellCount(), 0);
            QCOMPARE(listener.indexes().size(), 0);
        }
    }

    void dimensionsFollowSwaps()
    {
        TstListenerModel m;
        PdmxuCurveListListener listener(m.project, &m.dm, 11);
        for (int d = 0; d < 3; ++d)
            listener.appendObject(m.multi, d);
        QCOMPARE(QList<int>({listener.dimension(0), listener.dimension(1), listener.dimension(2)}),
                 QList<int>({0, 1, 2}));
        // The style is remembered by address, to show that a swap moves the entry's own style
        // object from 0 to 2 instead of making a new one.
        PdmStyleObject<PdmCurve> *first = listener.style(0);
        listener.swapObjects(0, 2);
        QCOMPARE(QList<int>({listener.dimension(0), listener.dimension(1), listener.dimension(2)}),
                 QList<int>({2, 1, 0}));
        QCOMPARE(listener.style(2), first);
        // A position below 0 counts as 0. The dimensions 2, 1, 0 move up by one, so dimension(1)
        // is now 2.
        listener.insertObject(-5, m.gr, 0);
        QCOMPARE(listener.object(0), m.gr);
        QCOMPARE(listener.dimension(1), 2);
    }

    // A semantic leaving the catalogue by its command leaves the listed curves and the index
    // without it, and its undo gives it back; the listener only follows. Taken out of the
    // catalogue directly, the listener changes no curve.
    void semanticRemovedFromCatalogue()
    {
        TstListenerModel m;
        // GR and the index bear the semantic already; with DT bearing it too, IMG is the one
        // listed curve without, hence the counts 1 and 0.
        m.dt->setSemantic(m.semantic);
        PdmxuCurveListListener listener(m.project, &m.dm, 11);
        listener.appendObject(m.gr);
        listener.appendObject(m.dt);
        listener.appendObject(m.multi, 0);
        QCOMPARE(listener.curvesWithoutSemantic(), 1);
        QCOMPARE(listener.indexesWithoutSemantic(), 0);
        QStringList *log = tstRecord(&listener);
        // The command is run by hand and never given to an undo stack, so the test owns it and
        // deletes it at the end.
        auto *command = new PdmuDelSemanticCommand(&m.dm, m.semantic);
        // As the undo stack does when the command is pushed.
        command->redo();
        QVERIFY(!m.gr->semantic());
        QVERIFY(!m.dt->semantic());
        QVERIFY(!m.index->semantic());
        QCOMPARE(listener.curvesWithoutSemantic(), 3);
        QCOMPARE(listener.indexesWithoutSemantic(), 1);
        // One nameChanged for each bearer that lost its semantic: GR, DT and the index.
        QCOMPARE(log->count(QStringLiteral("nameChanged")), 3);
        command->undo();
        QCOMPARE(m.gr->semantic(), m.semantic);
        QCOMPARE(m.dt->semantic(), m.semantic);
        QCOMPARE(m.index->semantic(), m.semantic);
        QCOMPARE(listener.curvesWithoutSemantic(), 1);
        QCOMPARE(listener.indexesWithoutSemantic(), 0);
        // The same command must work again after an undo, with the same counts as the first time.
        command->redo();
        QVERIFY(!m.gr->semantic());
        QCOMPARE(listener.curvesWithoutSemantic(), 3);
        delete command;

        TstListenerModel direct;
        PdmxuCurveListListener other(direct.project, &direct.dm, 11);
        other.appendObject(direct.gr);
        QVERIFY(direct.dm.removeSemantic(direct.semantic));
        // The curve keeps its shared pointer, so the semantic outlives its place in the catalogue
        // and the curve still counts as having one.
        QCOMPARE(direct.gr->semantic(), direct.semantic);
        QCOMPARE(other.curvesWithoutSemantic(), 0);
    }

    void sameGroupNames()
    {
        TstListenerModel m;
        PdmxuCurveListListener listener(m.project, &m.dm, 1);
        // An empty list does not count as having the same group names.
        QVERIFY(!listener.sameGroupNames());
        // Another group object of the same name, so the answer has to come from comparing names,
        // not groups.
        PdmSharedCurveGroup other = m.dm.createShared(new PdmCurveGroup(QStringLiteral("run1")));
        PdmSharedCurve c = m.dm.createShared<PdmCurve>(new PdmNumericCurve(QStringLiteral("X"), &m.dm));
        other->addCurve(c, other);
        listener.appendObject(m.gr);
        listener.appendObject(c);
        QVERIFY(listener.sameGroupNames());
        // The rename must change the answer at once, with no change to the list.
        other->setName(QStringLiteral("run9"));
        QVERIFY(!listener.sameGroupNames());
        // A single entry left agrees with itself.
        listener.removeObjects({1});
        QVERIFY(listener.sameGroupNames());
    }

    // Many changes from outside neither grow the listener nor multiply its connections.
    void manyExternalChangesKeepItsSize()
    {
        TstListenerModel m;
        PdmxuCurveListListener listener(m.project, &m.dm, 11);
        listener.appendObject(m.gr);
        listener.appendObject(m.dt);
        listener.appendObject(m.multi, 1);
        // Taken after the list is filled, so it already includes the listener's own connection and
        // must not move afterwards.
        const int receivers = m.grReceivers(SIGNAL(curveDataChanged()));
        QSignalSpy data(&listener, &PdmxuObjectListListenerBase::dataUpdated);
        auto *gr = qobject_cast<PdmNumericCurve *>(m.gr.data());
        auto *index = qobject_cast<PdmNumericIndex *>(m.index.data());
        for (int i = 0; i < 1000; ++i) {
            gr->replace(i % 4, double(i));
            if (i % 10 == 0) {
                // For the multiples of 10, i % 20 is 0 or 10 in turn, so the unit goes ft, m, ft
                // and so on, and each call after the first is a real change.
                index->setUnit(Unit(i % 20 ? QStringLiteral("m") : QStringLiteral("ft")));
                m.gr->setName(QStringLiteral("GR%1").arg(i));
            }
        }
        // One signal for each of the 1000 writes, none merged and none added by the 100 renames
        // and unit changes in between.
        QCOMPARE(data.count(), 1000);
        QCOMPARE(listener.count(), 3);
        QCOMPARE(listener.listenedCurveCount(), 3);
        QCOMPARE(listener.listenedGroupCount(), 1);
        QCOMPARE(listener.indexes().size(), 1);
        QCOMPARE(m.grReceivers(SIGNAL(curveDataChanged())), receivers);
    }
};

QTEST_MAIN(TstPdmxuCurveListListener)
#include "tst_pdmxuCurveListListener.moc"
