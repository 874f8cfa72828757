/*
 * Checks the list of curve statistics behind a viewer: how entries are built from curves, saved,
 * restored, edited, batched and shared, and which signals tell of it. Each test builds a
 * TstDataModel, a small project with known depths and values, and makes a
 * DisplayViewerCurveStatsBaseData on it. It then changes the list or the project and reads back
 * the entries, their calculation counts and the recorded signals. A state travels as a QVariantMap
 * from saveState() into the constructor of a new list. The lists point into the model, so a test
 * declares the model first and it is destroyed last.
 */
#include "markerCatalogueFixture.h"
#include "zornaTestUnits.h"

#include "displayViewerCurveStatsBaseData.h"
#include "displayViewerCurveStatsLayerListener.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <limits>
#include "hangGuard.h"

namespace {

typedef PdmxuCurveStatistics S;
typedef DisplayViewerCurveStatsBaseData D;

// W1 with one group of rows every 10 m from 1000 m: GR, DT, NMR (three dimensions) and a text
// curve; markers Topo (1020) and Base (1060) and a layer Arenito (1030 to 1070).
struct TstDataModel
{
    // Declared first and so destroyed last: the group and curves below are created through its
    // data manager and are released before it.
    MarkerTestProject p;
    PdmSharedCurveGroup group;
    PdmSharedCurve gr;
    PdmSharedCurve dt;
    PdmSharedCurve nmr;
    PdmSharedCurve text;
    QString topo;
    QString base;
    QString layer;

    TstDataModel()
    {
        group = p.dm.createShared(new PdmCurveGroup(QStringLiteral("RUN1")));
        auto *numeric = new PdmNumericIndex(QStringLiteral("DEPT"), &p.dm);
        PdmSharedIndex index = p.dm.createShared<PdmIndex>(numeric);
        index->loadData(nullptr);
        numeric->setUnit(Unit(QStringLiteral("m")));
        group->setIndex(index, group);
        p.w1->addCurveGroup(PdmCurveGroupHandle(group), p.w1);
        gr = add(new PdmNumericCurve(QStringLiteral("GR"), &p.dm), QStringLiteral("gAPI"));
        dt = add(new PdmNumericCurve(QStringLiteral("DT"), &p.dm), QStringLiteral("us/ft"));
        nmr = add(new PdmMultipleNumericCurve(3, QStringLiteral("NMR"), &p.dm), QString());
        text = add(new PdmTextCurve(QStringLiteral("LITO"), &p.dm), QString());
        // Comes after the index and the curves have joined the group, so that the loop below finds
        // rows to replace.
        group->addRows(0, 11, 1.0, QString());
        // Row 0 is 1000 m with GR 50 and DT 80, row 10 is 1100 m with GR 60 and DT 90. NMR and
        // LITO are given no values here.
        for (int row = 0; row < 11; ++row) {
            numeric->dataVector()->replace(row, 1000.0 + 10.0 * row);
            static_cast<PdmNumericCurve *>(gr.data())->replace(row, 50.0 + row);
            static_cast<PdmNumericCurve *>(dt.data())->replace(row, 80.0 + row);
        }
        // The keys are kept because intervals refer to markers and layers by key. The depths of
        // all three lie inside the 1000 to 1100 m of the index.
        topo = p.marker(QStringLiteral("Topo"), QStringLiteral("M"), 1020.0);
        base = p.marker(QStringLiteral("Base"), QStringLiteral("M"), 1060.0);
        layer = p.layer(QStringLiteral("Arenito"), QStringLiteral("L"), 1030.0, 1070.0);
    }

    // Hands the raw curve to a shared pointer and prepares it before it joins the group: an id if
    // it has none, its data loaded and, when it is a PdmNumericCurve, its unit. For another kind
    // of curve the unit argument is ignored.
    PdmSharedCurve add(PdmCurve *raw, const QString &unit)
    {
        PdmSharedCurve curve = p.dm.createShared<PdmCurve>(raw);
        if (curve->id().isNull())
            curve->setId(PdmTakeTemporaryId());
        curve->loadData(nullptr);
        if (auto *n = qobject_cast<PdmNumericCurve *>(raw))
            n->setUnit(Unit(unit));
        group->addCurve(curve, group);
        return curve;
    }

    // LITO is in the list although no entry is expected for it; creation() relies on that to show
    // that a text curve is skipped.
    QList<PdmSharedCurve> curves() const { return {gr, dt, nmr, text}; }

    // With an empty state the list is built from the curves; otherwise it is restored from the
    // state, and an entry whose curve is not among those given is dropped. An empty given means
    // all four curves, so a list without curves cannot be asked for here, and sharing() calls the
    // constructor itself.
    std::unique_ptr<D> data(const QVariantMap &state = {}, const QList<PdmSharedCurve> &given = {})
    {
        return std::make_unique<D>(p.markers.get(), given.isEmpty() ? curves() : given, state, p.project, &p.dm);
    }

    // Five entries: GR, DT and the three dimensions of NMR.
    std::unique_ptr<D> five() { return data(); }
};

// Joins each curve's name and dimension in list order, such as NMR2 for dimension 2 of NMR, so one
// comparison checks both membership and order. A curve without dimensions shows 0.
QList<QString> tstNames(D *data)
{
    QList<QString> names;
    for (int i = 0; i < data->count(); ++i)
        names << data->statistics(i)->curve()->name() + QString::number(data->statistics(i)->dimension());
    return names;
}

} // namespace

class TstDisplayViewerCurveStatsBaseData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    }

    // One entry per numeric curve and dimension, each computed once.
    void creation()
    {
        TstDataModel m;
        auto data = m.data();
        QCOMPARE(tstNames(data.get()), (QList<QString>{"GR0", "DT0", "NMR0", "NMR1", "NMR2"}));
        for (int i = 0; i < data->count(); ++i) {
            // A count of 1 means that the entry was not computed again while it was being set up.
            QCOMPARE(data->statistics(i)->calculationCount(), 1);
            QVERIFY(qobject_cast<DisplayViewerCurveStatsLayerListener *>(data->statistics(i).data()));
        }
        // The eleven rows of the group, from 1000 to 1100 m.
        QCOMPARE(data->statistics(0)->results()[S::NumTotalPoints], 11.0);
        // A state that is not empty but has no NumObjects counts as a saved list without entries,
        // so the curves are not used to fill it.
        auto empty = m.data({{QStringLiteral("something"), 1}});
        QCOMPARE(empty->count(), 0);
    }

    void roundTrip()
    {
        TstDataModel m;
        auto data = m.five();
        // Each entry gets another kind of setting: DT depths typed by the user, NMR0 markers, NMR1
        // a layer, NMR2 invalid values, while GR keeps its defaults. The duplicate treatment and
        // the outlier mode are set for the whole list.
        data->setInterval(1, S::UserLimit, 1010.0, QString(), S::UserLimit, 1050.0, QString());
        data->setInterval(2, S::MarkerLimit, 1020.0, m.topo, S::MarkerLimit, 1060.0, m.base);
        // One layer supplies both ends, so its key is given twice, with its top and then its base
        // depth.
        data->setInterval(3, S::LayerLimit, 1030.0, m.layer, S::LayerLimit, 1070.0, m.layer);
        data->setUseInvalidValues(4, true);
        data->setDuplicateTreatment(S::MedianValue);
        data->setOutlierMode(S::Iqr, 2.0);
        QVariantMap state;
        data->saveState(state);
        QCOMPARE(state.value("NumObjects").toInt(), 5);
        // The keys carry the entry's position: Obj3 is NMR1, the one bound to the layer.
        QCOMPARE(state.value("Obj3_firstType").toInt(), int(S::LayerLimit));
        auto restored = m.data(state);
        QCOMPARE(restored->count(), 5);
        // Settings are compared as well as results, so a setting lost on the way shows even where
        // it would not alter the numbers.
        for (int i = 0; i < 5; ++i) {
            const D::Statistics a = data->statistics(i);
            const D::Statistics b = restored->statistics(i);
            QCOMPARE(b->curve(), a->curve());
            QCOMPARE(b->dimension(), a->dimension());
            QCOMPARE(b->topType(), a->topType());
            QCOMPARE(b->topName(), a->topName());
            QCOMPARE(b->topValue(), a->topValue());
            QCOMPARE(b->bottomType(), a->bottomType());
            QCOMPARE(b->bottomName(), a->bottomName());
            QCOMPARE(b->bottomValue(), a->bottomValue());
            QCOMPARE(b->unitName(), a->unitName());
            QCOMPARE(b->depthUnitName(), a->depthUnitName());
            QCOMPARE(b->useInvalid(), a->useInvalid());
            QCOMPARE(b->duplicateTreatment(), a->duplicateTreatment());
            QCOMPARE(b->outlierMode(), a->outlierMode());
            QCOMPARE(b->outlierParameter(), a->outlierParameter());
            QCOMPARE(b->results(), a->results());
            // Restoring sets many properties, yet the entry is computed once.
            QCOMPARE(b->calculationCount(), 1);
        }
        // The entry must hold the layer object again; the names and depths compared above could
        // match without it.
        QVERIFY(qobject_cast<DisplayViewerCurveStatsLayerListener *>(restored->statistics(3).data())->layer());
    }

    void restoreDropsWhatIsGone()
    {
        TstDataModel m;
        auto data = m.five();
        QVariantMap state;
        data->saveState(state);
        // DT is not given: the entries before and after it keep their order.
        auto without = m.data(state, {m.gr, m.nmr});
        QCOMPARE(tstNames(without.get()), (QList<QString>{"GR0", "NMR0", "NMR1", "NMR2"}));
        // A dimension the curve does not have, and a dimension of a curve that has none.
        QVariantMap dims = state;
        // Entry 2 is NMR0, whose curve has dimensions 0 to 2, and entry 0 is GR, which has just 0.
        // Both are dropped, which leaves DT, NMR1 and NMR2.
        dims.insert("Obj2_dim", 5);
        dims.insert("Obj0_dim", 1);
        QCOMPARE(tstNames(m.data(dims).get()), (QList<QString>{"DT0", "NMR1", "NMR2"}));
        // A layer that is gone gives the whole curve.
        data->setInterval(0, S::LayerLimit, 1030.0, m.layer, S::LayerLimit, 1070.0, m.layer);
        // Saved while the layer exists and restored after its removal, so the key in the state
        // leads to nothing.
        data->saveState(state);
        m.p.layers()->removeObject(m.layer);
        auto restored = m.data(state);
        // The entry itself is kept; both of its ends fall back to the limits of the curve.
        QCOMPARE(restored->statistics(0)->topType(), S::CurveLimit);
        QCOMPARE(restored->statistics(0)->bottomType(), S::CurveLimit);
    }

    // A state from a file is checked: nothing loops for ever, codes out of range take their
    // defaults, reading stops at the first entry that is not there.
    void hostileState()
    {
        TstDataModel m;
        auto data = m.five();
        QVariantMap state;
        data->saveState(state);
        // The stated count must not decide how far reading goes. Entry 3 loses its id below, so
        // entries 0 to 2 are read and entry 4, still in the map, is not.
        state.insert("NumObjects", std::numeric_limits<int>::max());
        // Entry 0 gets codes outside their enumerations and a parameter that is not a number. The
        // expected defaults are the whole curve, no outlier detection, no treatment and 0.0.
        state.insert("Obj0_firstType", 9);
        state.insert("Obj0_outMode", -4);
        state.insert("Obj0_dupMode", 99);
        state.insert("Obj0_outLimit", std::numeric_limits<double>::quiet_NaN());
        // An infinite depth cannot end an interval, so this end returns to CurveLimit although its
        // type code is a valid one.
        state.insert("Obj1_lastVal", std::numeric_limits<double>::infinity());
        state.insert("Obj1_lastType", int(S::UserLimit));
        state.remove("Obj3_id");
        QElapsedTimer timer;
        timer.start();
        auto restored = m.data(state);
        // The elapsed time shows that reading did not go on up to the huge count in the state.
        QVERIFY(timer.elapsed() < kTstHangGuardMs);
        QCOMPARE(restored->count(), 3);
        const D::Statistics first = restored->statistics(0);
        QCOMPARE(first->topType(), S::CurveLimit);
        QCOMPARE(first->bottomType(), S::CurveLimit);
        QCOMPARE(first->outlierMode(), S::NoOutlierDetection);
        QCOMPARE(first->duplicateTreatment(), S::NoTreatment);
        QCOMPARE(first->outlierParameter(), 0.0);
        QCOMPARE(restored->statistics(1)->bottomType(), S::CurveLimit);
        // A negative count gives an empty list, although the entries are still in the map.
        state.insert("NumObjects", -7);
        QCOMPARE(m.data(state)->count(), 0);
    }

    void changeVectors()
    {
        TstDataModel m;
        auto data = m.five();
        // The signal's first argument gives, for each entry now in the list, its former position,
        // or -1 for a new one; the second gives the former positions that were removed. The third
        // is 1 for a removal, 2 for an insertion, 4 for a new order and, in batches(), 3 for a
        // removal together with an insertion.
        QSignalSpy list(data.get(), &D::dataListChanged);
        data->removeStatistics({1, 3});
        QCOMPARE(list.count(), 1);
        // Positions 1 and 3, DT0 and NMR1, go out of the five, so the entries left were at 0, 2
        // and 4.
        QCOMPARE(list.at(0).at(0).value<QList<int>>(), (QList<int>{0, 2, 4}));
        QCOMPARE(list.at(0).at(1).value<QList<int>>(), (QList<int>{1, 3}));
        QCOMPARE(list.at(0).at(2).toInt(), 1);
        QCOMPARE(tstNames(data.get()), (QList<QString>{"GR0", "NMR0", "NMR2"}));

        // Leaves GR0 and NMR0. The two modes are set before the insertion, so the new DT entry
        // must take them from the list instead of starting with defaults.
        data->removeStatistics({2});
        data->setOutlierMode(S::ZScore, 2.0);
        data->setDuplicateTreatment(S::MaximumValue);
        // Drops the signals of the preparation, so the counts below belong to the insertion alone.
        list.clear();
        data->insertStatistics(0, m.dt, 0, S::CurveLimit, 0, QString(), S::CurveLimit, 0, QString(), Unit(), Unit(),
                               false);
        QCOMPARE(list.count(), 1);
        QCOMPARE(list.at(0).at(0).value<QList<int>>(), (QList<int>{-1, 0, 1}));
        QCOMPARE(list.at(0).at(2).toInt(), 2);
        QCOMPARE(data->statistics(0)->outlierMode(), S::ZScore);
        QCOMPARE(data->statistics(0)->outlierParameter(), 2.0);
        QCOMPARE(data->statistics(0)->duplicateTreatment(), S::MaximumValue);
        // The list's modes are in place before the first computation; applying them afterwards
        // would make the count 2.
        QCOMPARE(data->statistics(0)->calculationCount(), 1);

        list.clear();
        // The argument gives each entry its new position: DT0 goes from 0 to 2, GR0 from 1 to 0
        // and NMR0 from 2 to 1. The signal carries the inverse, 1, 2, 0: the former position of
        // each entry in the new order.
        data->reorderStatistics({2, 0, 1});
        QCOMPARE(tstNames(data.get()), (QList<QString>{"GR0", "NMR0", "DT0"}));
        QCOMPARE(list.count(), 1);
        QCOMPARE(list.at(0).at(0).value<QList<int>>(), (QList<int>{1, 2, 0}));
        QCOMPARE(list.at(0).at(2).toInt(), 4);
        // An order that changes nothing is not reported. Neither is the next one, which repeats 0
        // and leaves out 2 and so is no permutation of the three entries.
        data->reorderStatistics({0, 1, 2});
        data->reorderStatistics({0, 0, 1});
        QCOMPARE(list.count(), 1);
    }

    void batches()
    {
        TstDataModel m;
        auto data = m.five();
        QSignalSpy list(data.get(), &D::dataListChanged);
        QSignalSpy changed(data.get(), &D::dataChanged);
        // Changes are collected until the matching endUpdate(). The entries are touched in the
        // order 3, 1, 1, 0, yet one signal names each of them once, in ascending order.
        data->beginUpdate();
        data->setInterval(3, S::UserLimit, 1010.0, QString(), S::UserLimit, 1050.0, QString());
        data->setInterval(1, S::UserLimit, 1010.0, QString(), S::UserLimit, 1050.0, QString());
        data->setInterval(1, S::UserLimit, 1020.0, QString(), S::UserLimit, 1050.0, QString());
        // A nested batch neither adds records nor reports early.
        data->beginUpdate();
        data->setUseInvalidValues(0, true);
        data->endUpdate();
        // The inner endUpdate() has closed just its own level, so nothing is reported yet.
        QCOMPARE(changed.count(), 0);
        data->endUpdate();
        QCOMPARE(list.count(), 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<QList<int>>(), (QList<int>{0, 1, 3}));
        QCOMPARE(changed.at(0).at(1).toInt(), 0);
        // One computation at creation and one for the batch, although entry 1 was changed twice;
        // the later top depth, 1020, is the one that holds.
        QCOMPARE(data->statistics(1)->calculationCount(), 2);
        QCOMPARE(data->statistics(3)->calculationCount(), 2);
        QCOMPARE(data->statistics(1)->topValue(), 1020.0);

        changed.clear();
        // Positions in the calls refer to the list at that moment, those in the signal to the list
        // before the batch. Removing 3 takes NMR1 and removing 0 takes GR0, which leaves DT0, NMR0
        // and NMR2; the new DT at 1 then gives the former positions 1, -1, 2, 4.
        data->beginUpdate();
        data->beginUpdate();
        data->removeStatistics({3});
        data->removeStatistics({0});
        data->endUpdate();
        data->insertStatistics(1, m.dt, 0, S::CurveLimit, 0, QString(), S::CurveLimit, 0, QString(), Unit(), Unit(),
                               false);
        data->endUpdate();
        QCOMPARE(list.count(), 1);
        // Entries DT0, NMR0 (new DT inserted before it), NMR2; removals ascending.
        QCOMPARE(list.at(0).at(0).value<QList<int>>(), (QList<int>{1, -1, 2, 4}));
        QCOMPARE(list.at(0).at(1).value<QList<int>>(), (QList<int>{0, 3}));
        QCOMPARE(list.at(0).at(2).toInt(), 3);
        // Here the change of the list is reported by dataListChanged alone.
        QCOMPARE(changed.count(), 0);
        // One endUpdate() more than there were beginUpdate() calls must not send the signal again.
        data->endUpdate();
        QCOMPARE(list.count(), 1);
    }

    // Objects shared between viewers report in each; the data of a closed viewer takes its
    // entries out of the other.
    void sharing()
    {
        TstDataModel m;
        auto first = m.data({}, {m.gr, m.dt});
        // Given another list, the constructor takes over its entries themselves and not copies, so
        // the pointers compare equal although no curves are passed.
        auto second = std::make_unique<D>(m.p.markers.get(), QList<PdmSharedCurve>{}, QVariantMap{},
                                          QList<D *>{first.get()}, m.p.project, &m.p.dm);
        QCOMPARE(second->count(), 2);
        QCOMPARE(second->statistics(1), first->statistics(1));
        // This entry belongs to the second list alone, so it must still be there when the first
        // list is gone.
        second->appendStatistics(m.nmr, 1, S::CurveLimit, 0, QString(), S::CurveLimit, 0, QString(), Unit(), Unit(),
                                 false);
        QSignalSpy a(first.get(), &D::dataChanged);
        QSignalSpy b(second.get(), &D::dataChanged);
        // One new DT value reaches both lists through the shared entry, with one signal from each.
        static_cast<PdmNumericCurve *>(m.dt.data())->replace(0, 5.0);
        QCOMPARE(a.count(), 1);
        QCOMPARE(b.count(), 1);
        QCOMPARE(a.at(0).at(0).value<QList<int>>(), QList<int>{1});
        // Made before the reset, since the removal is reported while the first list is being
        // destroyed.
        QSignalSpy list(second.get(), &D::dataListChanged);
        first.reset();
        QCOMPARE(list.count(), 1);
        QCOMPARE(list.at(0).at(1).value<QList<int>>(), (QList<int>{0, 1}));
        QCOMPARE(list.at(0).at(2).toInt(), 1);
        QCOMPARE(tstNames(second.get()), QList<QString>{"NMR1"});
    }

    void displayUnitsAndLabels()
    {
        TstDataModel m;
        auto data = m.data({}, {m.gr});
        data->setDisplayUnits(0, Unit(QStringLiteral("ft")), Unit(QStringLiteral("gAPI")));
        QCOMPARE(data->statistics(0)->depthUnitName(), QStringLiteral("ft"));
        // A curve in gAPI cannot be shown in seconds, so the unit asked for is not taken and the
        // former one stays.
        data->setDisplayUnits(0, Unit(QStringLiteral("ft")), Unit(QStringLiteral("s")));
        QCOMPARE(data->statistics(0)->unitName(), QStringLiteral("gAPI"));
        QCOMPARE(data->statisticsLabel(data->statistics(0), false), QStringLiteral("GR"));
        QSignalSpy names(data.get(), &D::objectNameChanged);
        // The rename is made on the curve itself, and the list passes it on once.
        m.gr->setName(QStringLiteral("GR2"));
        QCOMPARE(names.count(), 1);
        QSignalSpy markers(data.get(), &D::markerOrLayerNameChanged);
        // The markers must bound the interval before one is renamed, or the entry would have no
        // link to it. Setting the interval does not count as a rename, so the spy holds a single
        // signal.
        data->setInterval(0, S::MarkerLimit, 1020.0, m.topo, S::MarkerLimit, 1060.0, m.base);
        m.p.markers->setName(m.topo, QStringLiteral("Topo 2"));
        QCOMPARE(markers.count(), 1);
    }
};

QTEST_MAIN(TstDisplayViewerCurveStatsBaseData)
#include "tst_displayViewerCurveStatsBaseData.moc"
