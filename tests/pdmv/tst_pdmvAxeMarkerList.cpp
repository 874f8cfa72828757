// The markers across a chart axis: lines, bands and bands that follow the axis ends, their
// kind changes, and the saved keys of each kind read back; entries the state cannot place are
// skipped with their style.
#include "pdmvAxeMarkerList.h"

#include "sgAxe.h"
#include "sgAxeMarker.h"
#include "sgColor.h"
#include "sgLegendArea.h"
#include "sgPen.h"
#include "sgPlotArea.h"
#include "sgStyle.h"
#include "sgStyleText.h"
#include "sgUserLegendItem.h"

#include <QCoreApplication>
#include <QTranslator>

#include <QTest>

#include <memory>

namespace {

// English for the display scripts' texts, as the program's translations give it.
class ScriptEnglish : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "luaContext") == 0 && QString::fromUtf8(source) == QStringLiteral("Média"))
            return QStringLiteral("Mean");
        return QString();
    }
};

struct MarkerChart
{
    SgAxe *x = new SgAxe("x", SgAxe::X_AXE, SgAxe::HORIZONTAL, false);
    SgAxe *y = new SgAxe("y", SgAxe::Y_AXE, SgAxe::VERTICAL, false);
    std::unique_ptr<SgPlotArea> area{new SgPlotArea(nullptr, "plot", nullptr, nullptr, nullptr, nullptr, x, y, true)};
    PdmvAxeMarkerList list{QStringLiteral("Marcadores Verticais"), area.get(), x, nullptr, -1};

    MarkerChart() { x->setLimits(0, 10); }
};

} // namespace

class TstPdmvAxeMarkerList : public QObject
{
    Q_OBJECT

private slots:
    void kindsFollowTheAxis_data();
    void kindsFollowTheAxis();
    void kindChangeRestartsTheValues();
    void savedKeys();
    void roundTrip_data();
    void roundTrip();
    void restoreSkipsWhatItCannotPlace();
    void olderCountKeyRestores();
    void legendItems_data();
    void legendItems();
    void scriptNamesShownTranslated();
};

void TstPdmvAxeMarkerList::kindsFollowTheAxis_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");
    QTest::addColumn<QList<double>>("before");
    QTest::addColumn<QList<double>>("after");
    QTest::newRow("line") << 0 << 5.0 << 0.0 << QList<double>{5} << QList<double>{5};
    QTest::newRow("band") << 1 << 2.0 << 4.0 << QList<double>{2, 4} << QList<double>{2, 4};
    QTest::newRow("from the minimum") << 2 << 5.0 << 0.0 << QList<double>{0, 5} << QList<double>{-3, 5};
    QTest::newRow("to the maximum") << 3 << 5.0 << 0.0 << QList<double>{5, 10} << QList<double>{5, 12};
}

// Axis 0..10 becomes -3..12: bands reaching an end follow it.
void TstPdmvAxeMarkerList::kindsFollowTheAxis()
{
    QFETCH(int, kind);
    QFETCH(double, first);
    QFETCH(double, second);
    QFETCH(QList<double>, before);
    QFETCH(QList<double>, after);
    MarkerChart c;
    const int index = c.list.addMarker(QStringLiteral("m"), kind, true, true, false, first, second);
    const auto values = [&] {
        const std::vector<double> &v = c.list.marker(index)->values();
        return QList<double>(v.cbegin(), v.cend());
    };
    QCOMPARE(values(), before);
    c.x->setLimits(-3, 12);
    QCOMPARE(values(), after);
}

void TstPdmvAxeMarkerList::kindChangeRestartsTheValues()
{
    MarkerChart c;
    const int index = c.list.addMarker(QStringLiteral("faixa"), 1, true, true, false, 2, 4);
    c.list.setMarkerType(index, 0);
    QCOMPARE(c.list.markerType(index), 0);
    QCOMPARE(c.list.markerValue(index, false), 2.0);
    QCOMPARE(c.list.marker(index)->values().size(), size_t(1));
}

void TstPdmvAxeMarkerList::savedKeys()
{
    MarkerChart c;
    c.list.addMarker(QStringLiteral("topo"), 2, true, true, false, 5, 0);
    QVariantMap map;
    c.list.saveState(QStringLiteral("hAxeMarkerList"), map);
    QCOMPARE(map.value(QStringLiteral("hAxeMarkerListNumMarkers")).toInt(), 1);
    QVERIFY(!map.contains(QStringLiteral("hAxeMarkerList_NumMarkers")));
    QCOMPARE(map.value(QStringLiteral("hAxeMarkerList_0_Name")).toString(), QStringLiteral("topo"));
    QCOMPARE(map.value(QStringLiteral("hAxeMarkerList_0_Type")).toInt(), 2);
    // Kind 2 writes its upper value.
    QCOMPARE(map.value(QStringLiteral("hAxeMarkerList_0_Value")).toDouble(), 5.0);
    QVERIFY(map.contains(QStringLiteral("hAxeMarkerList_0_Style")));
    QCOMPARE(map.value(QStringLiteral("hAxeMarkerList_0_Visible")).toBool(), true);
    QCOMPARE(map.value(QStringLiteral("hAxeMarkerList_0_InLegend")).toBool(), false);
}

void TstPdmvAxeMarkerList::roundTrip_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("second");
    for (int kind = 0; kind <= 3; ++kind)
        QTest::addRow("kind %d", kind) << kind << 3.0 << 7.0;
}

void TstPdmvAxeMarkerList::roundTrip()
{
    QFETCH(int, kind);
    QFETCH(double, first);
    QFETCH(double, second);
    MarkerChart c;
    const int index = c.list.addMarker(QStringLiteral("m"), kind, true, false, false, first, second);
    c.list.marker(index)->style()->pen()->setColor(SgColor(200, 10, 20));
    QVariantMap map;
    c.list.saveState(QStringLiteral("vAxeMarkerList"), map);
    MarkerChart d;
    d.list.restoreState(QStringLiteral("vAxeMarkerList"), map);
    QCOMPARE(d.list.count(), 1);
    QCOMPARE(d.list.markerType(0), kind);
    QCOMPARE(d.list.isVisible(0), false);
    QCOMPARE(d.list.marker(0)->values(), c.list.marker(index)->values());
    QCOMPARE(d.list.marker(0)->style()->pen()->color().r(), uchar(200));
}

// "NumMarkers" 0 leaves the list; an entry without kind whose name no marker has is skipped,
// and so is one of an unknown kind; a marker the display made keeps its place.
void TstPdmvAxeMarkerList::restoreSkipsWhatItCannotPlace()
{
    MarkerChart c;
    auto *own = new SgAxeMarker("media", c.area.get(), c.x, 4);
    c.list.addExistingMarker(own, 0, false);
    QVariantMap map;
    map.insert(QStringLiteral("pNumMarkers"), 0);
    c.list.restoreState(QStringLiteral("p"), map);
    QCOMPARE(c.list.count(), 1);
    map.insert(QStringLiteral("pNumMarkers"), 3);
    map.insert(QStringLiteral("p_0_Name"), QStringLiteral("ninguem"));
    map.insert(QStringLiteral("p_0_Style"), QStringLiteral("return nil"));
    map.insert(QStringLiteral("p_1_Name"), QStringLiteral("media"));
    map.insert(QStringLiteral("p_1_Visible"), false);
    map.insert(QStringLiteral("p_2_Name"), QStringLiteral("estranho"));
    map.insert(QStringLiteral("p_2_Type"), 9);
    c.list.restoreState(QStringLiteral("p"), map);
    QCOMPARE(c.list.count(), 1);
    QCOMPARE(c.list.isVisible(0), false);
}

// States saved with the count under prefix + "_NumMarkers" still give their markers back; the
// count without the underscore wins when both are there.
void TstPdmvAxeMarkerList::olderCountKeyRestores()
{
    MarkerChart c;
    c.list.addMarker(QStringLiteral("topo"), 0, true, true, false, 2.45, 0);
    c.list.addMarker(QStringLiteral("base"), 1, true, true, false, 2.5, 2.6);
    QVariantMap map;
    c.list.saveState(QStringLiteral("hAxeMarkerList"), map);
    map.insert(QStringLiteral("hAxeMarkerList_NumMarkers"), map.take(QStringLiteral("hAxeMarkerListNumMarkers")));
    MarkerChart d;
    d.list.restoreState(QStringLiteral("hAxeMarkerList"), map);
    QCOMPARE(d.list.markerNames(), (QStringList{"topo", "base"}));
    QCOMPARE(d.list.markerValue(0, false), 2.45);
    QCOMPARE(d.list.markerValue(1, true), 2.6);
    map.insert(QStringLiteral("hAxeMarkerListNumMarkers"), 1);
    MarkerChart e;
    e.list.restoreState(QStringLiteral("hAxeMarkerList"), map);
    QCOMPARE(e.list.markerNames(), QStringList{"topo"});
}

QTEST_GUILESS_MAIN(TstPdmvAxeMarkerList)
#include "tst_pdmvAxeMarkerList.moc"

void TstPdmvAxeMarkerList::legendItems_data()
{
    QTest::addColumn<bool>("existing");
    QTest::newRow("new marker") << false;
    QTest::newRow("the chart's own marker") << true;
}

// The legend area owns the items the list puts there: removing a marker, and the list going,
// take them out once (a second delete crashed the chart closing with a legend).
void TstPdmvAxeMarkerList::legendItems()
{
    QFETCH(bool, existing);
    MarkerChart c;
    SgLegendArea legend(nullptr, "legend", nullptr, nullptr, nullptr, nullptr, 0, 4);
    {
        PdmvAxeMarkerList list(QStringLiteral("Marcadores"), c.area.get(), c.x, &legend, 0);
        auto *own = new SgAxeMarker("own", c.area.get(), c.x, 3.0);
        own->setNameExt("Média");
        const int first = existing ? list.addExistingMarker(own, 0, false)
                                   : list.addMarker(QStringLiteral("a"), 0, true, true, true, 1.0, 1.0);
        list.addMarker(QStringLiteral("b"), 0, true, true, true, 2.0, 2.0);
        QCOMPARE(int(legend.items().size()), 2);
        QVERIFY(list.isInLegend(first));
        list.removeMarker(first);
        QCOMPARE(int(legend.items().size()), 1);
        QCOMPARE(list.markerNames(), QStringList{QStringLiteral("b")});
    }
    QVERIFY(legend.items().empty());
}

// The chart script's markers carry its Portuguese names; the legend shows them in the interface
// language, while the list keeps the script's name, which the saved state matches.
void TstPdmvAxeMarkerList::scriptNamesShownTranslated()
{
    ScriptEnglish english;
    QCoreApplication::installTranslator(&english);
    MarkerChart c;
    SgLegendArea legend(nullptr, "legend", nullptr, nullptr, nullptr, nullptr, 0, 4);
    PdmvAxeMarkerList list(QStringLiteral("Marcadores"), c.area.get(), c.x, &legend, 0);
    auto *own = new SgAxeMarker("meanMarker", c.area.get(), c.x, 3.0);
    own->setNameExt("Média");
    list.addExistingMarker(own, 0, false);
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(int(legend.items().size()), 1);
    auto *item = dynamic_cast<SgUserLegendItem *>(legend.items().front());
    QVERIFY(item);
    QCOMPARE(QString::fromStdString(item->text()), QStringLiteral("Mean"));
    QCOMPARE(list.markerName(0), QStringLiteral("Média"));
}
