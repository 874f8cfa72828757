// The display set of a chart drawn with the toolkit, on a test chart (plot area, title and
// subtitle areas, two axis areas): the areas it finds, neutral answers where an area is absent,
// axis titles, background colours without spurious changes, and fonts handed to the display.
#include "zornaTestUnits.h"

#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvSgDisplaySet.h"
#include "sgAxe.h"
#include "sgAxeArea.h"
#include "sgBrush.h"
#include "sgColor.h"
#include "sgFont.h"
#include "sgGraphic.h"
#include "sgPlotArea.h"
#include "sgStyle.h"
#include "sgTextArea.h"

#include <QTest>

#include <memory>
#include <vector>

namespace {

// The test chart's areas by letter: P plot area, T text area, A axis area.
struct TstChart
{
    std::unique_ptr<PdmvCanvas> canvas;
    std::unique_ptr<PdmvGraphic> host;
    // Held by pointer so that the axes keep their addresses while the vector grows: the areas are
    // built with raw pointers to them.
    std::vector<std::unique_ptr<SgAxe>> axes;
    // One entry per P, T or A, in the order of the letters; the fixture does not delete them
    // itself.
    QList<SgArea *> areas;

    // A letter other than P, T or A adds no area but still uses up a number. False comes back only
    // when the display script fails to load, with no area made yet.
    bool build(const QString &kinds, QString *error)
    {
        canvas.reset(new PdmvCanvas);
        host.reset(new PdmvGraphic(canvas.get()));
        if (!host->loadScript(QStringLiteral("displayFunctions.lua"), error))
            return false;
        SgGraphic *g = host->graphic();
        int n = 0;
        for (QChar k : kinds) {
            // The number is the position among all letters, not among those of one kind: "TTPAA"
            // gives T1, T2, P3, A4 and A5, and the expected texts in axisTitles() rest on that.
            const std::string name = std::string(1, char(k.toLatin1())) + std::to_string(++n);
            // All areas span the same four guidelines and lie on top of one another; these tests
            // ask which areas are found, not where.
            SgGuideline *l = g->leftGuideline(), *r = g->rightGuideline(), *b = g->bottomGuideline(),
                        *t = g->topGuideline();
            if (k == QLatin1Char('P')) {
                axes.emplace_back(new SgAxe("px", SgAxe::X_AXE, SgAxe::HORIZONTAL, false));
                axes.emplace_back(new SgAxe("py", SgAxe::Y_AXE, SgAxe::VERTICAL, false));
                // The two axes just added are the last two of the vector, px at size() - 2 and py
                // at the back, whatever axes earlier letters added.
                areas << new SgPlotArea(g, name, l, r, b, t, axes.at(axes.size() - 2).get(), axes.back().get());
            } else if (k == QLatin1Char('T')) {
                areas << new SgTextArea(g, name, l, r, b, t, "text " + name);
            } else if (k == QLatin1Char('A')) {
                axes.emplace_back(new SgAxe("Eixo " + name, SgAxe::X_AXE, SgAxe::HORIZONTAL, false));
                areas << new SgAxeArea(g, name, l, r, b, t, axes.back().get());
            }
        }
        return true;
    }
    // Left to themselves the members would go in reverse order of declaration, the axes before the
    // host. Here the host goes first, then the canvas it was built on, so the axes outlive the
    // graphic whose areas were built on them.
    ~TstChart()
    {
        host.reset();
        canvas.reset();
        axes.clear();
    }
};

} // namespace

class TstPdmvSgDisplaySet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void areasSorted_data();
    void areasSorted();
    void absentAreasAreNeutral();
    void axisTitles();
    void backgroundWithoutSpuriousChange();
    void fontsBelongToTheDisplay();
};

void TstPdmvSgDisplaySet::initTestCase()
{
    QString message;
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
}

void TstPdmvSgDisplaySet::areasSorted_data()
{
    QTest::addColumn<QString>("kinds");
    // These columns are indices into TstChart::areas, -1 for an area the set must not find.
    QTest::addColumn<int>("plot");
    QTest::addColumn<int>("title");
    QTest::addColumn<int>("subtitle");
    QTest::addColumn<QList<int>>("axes");
    QTest::newRow("no text area") << "PAA" << 0 << -1 << -1 << QList<int>{1, 2};
    // A lone text area is the title only; it does not serve as the subtitle too.
    QTest::newRow("one text area") << "TPA" << 1 << 0 << -1 << QList<int>{2};
    // The title is the first text area and the subtitle the last, so index 1 is neither.
    QTest::newRow("three text areas") << "TTTP" << 3 << 0 << 2 << QList<int>{};
    // Of the plot areas at 0 and 3 the later one counts, while the title is still the first text
    // area, at 1, and the axis areas of both halves are kept.
    QTest::newRow("the last plot area") << "PTAPTA" << 3 << 1 << 4 << QList<int>{2, 5};
    QTest::newRow("axis areas in the given order") << "AATAP" << 4 << 2 << -1 << QList<int>{0, 1, 3};
}

void TstPdmvSgDisplaySet::areasSorted()
{
    QFETCH(QString, kinds);
    QFETCH(int, plot);
    QFETCH(int, title);
    QFETCH(int, subtitle);
    QFETCH(QList<int>, axes);
    TstChart chart;
    QString error;
    QVERIFY2(chart.build(kinds, &error), qPrintable(error));
    PdmvSgDisplaySet set(chart.host.get(), chart.areas);
    // An index of -1 becomes a null pointer, so absent areas go through the same comparisons as
    // found ones.
    const auto at = [&](int i) { return i < 0 ? nullptr : chart.areas.at(i); };
    QCOMPARE(static_cast<SgArea *>(set.plotArea), at(plot));
    QCOMPARE(static_cast<SgArea *>(set.titleArea), at(title));
    QCOMPARE(static_cast<SgArea *>(set.subtitleArea), at(subtitle));
    QList<SgArea *> expected;
    for (int i : axes)
        expected << chart.areas.at(i);
    QList<SgArea *> got;
    for (SgAxeArea *a : set.axeAreas)
        got << a;
    QCOMPARE(got, expected);
}

void TstPdmvSgDisplaySet::absentAreasAreNeutral()
{
    TstChart chart;
    QString error;
    QVERIFY2(chart.build(QStringLiteral("A"), &error), qPrintable(error));
    PdmvSgDisplaySet set(chart.host.get(), chart.areas);
    // The setters run before the getters, so the neutral answers below also show that nothing
    // written was kept.
    set.setTitle(QStringLiteral("x"));
    set.setSubtitle(QStringLiteral("x"));
    set.setTitleTextSize(10, 8);
    set.setPlotBackgroundColor(SgColor(1, 2, 3));
    // With no title area the font stays with the caller, hence the delete; in
    // fontsBelongToTheDisplay() the font is taken over and the test must not delete it.
    auto *font = new SgFont();
    set.setTitleFont(font);
    delete font;
    QVERIFY(set.title().isEmpty());
    QVERIFY(set.subtitle().isEmpty());
    QVERIFY(!set.titleFont());
    QVERIFY(!set.subtitleFont());
    QCOMPARE(set.titleDesiredTextSize(), 0);
    QCOMPARE(set.subtitleMinimumTextSize(), 0);
    QVERIFY(!set.plotBackgroundColor());
    QVERIFY(!set.horizontalGrid());
    QVERIFY(!set.verticalGrid());
    // This colour belongs to the graphic's own style, not to an area, so it is there even without
    // a plot area.
    QVERIFY(set.graphBackgroundColor());
}

void TstPdmvSgDisplaySet::axisTitles()
{
    TstChart chart;
    QString error;
    QVERIFY2(chart.build(QStringLiteral("TTPAA"), &error), qPrintable(error));
    PdmvSgDisplaySet set(chart.host.get(), chart.areas);
    QCOMPARE(set.title(), QStringLiteral("text T1"));
    QCOMPARE(set.subtitle(), QStringLiteral("text T2"));
    // Axis numbers count axis areas only: 0 is the fourth area, A4.
    QCOMPARE(set.axisTitle(0), QStringLiteral("Eixo A4"));
    QCOMPARE(set.axisTitleText(1), QStringLiteral("Eixo A5"));
    set.setAxisTitle(0, QStringLiteral("Profundidade"));
    QCOMPARE(set.axisTitle(0), QStringLiteral("Profundidade"));
    QCOMPARE(set.axisTitleText(0), QStringLiteral("Profundidade"));
    QCOMPARE(set.axisTitle(1), QStringLiteral("Eixo A5"));
    // A null title takes the override away and the axis's own name shows again.
    set.setAxisTitle(0, QString());
    QCOMPARE(set.axisTitle(0), QStringLiteral("Eixo A4"));
    set.setTitle(QStringLiteral("Poço São João"));
    QCOMPARE(set.title(), QStringLiteral("Poço São João"));
}

void TstPdmvSgDisplaySet::backgroundWithoutSpuriousChange()
{
    TstChart chart;
    QString error;
    QVERIFY2(chart.build(QStringLiteral("P"), &error), qPrintable(error));
    PdmvSgDisplaySet set(chart.host.get(), chart.areas);
    SgBrush *brush = chart.host->graphic()->style()->brush();
    QVERIFY(brush);
    const SgColor same = *set.graphBackgroundColor();
    // Building the chart may have left changes on the brush; once cleared, the flag tells only of
    // the setter call that follows.
    brush->clearChanges();
    set.setGraphBackgroundColor(same);
    QVERIFY(!brush->hasChanges());
    set.setGraphBackgroundColor(SgColor(10, 20, 30));
    QVERIFY(brush->hasChanges());
    QVERIFY(*set.graphBackgroundColor() == SgColor(10, 20, 30));
    QVERIFY(set.plotBackgroundColor());
    set.setPlotBackgroundColor(SgColor(200, 210, 220));
    QVERIFY(*set.plotBackgroundColor() == SgColor(200, 210, 220));
}

void TstPdmvSgDisplaySet::fontsBelongToTheDisplay()
{
    TstChart chart;
    QString error;
    QVERIFY2(chart.build(QStringLiteral("TPA"), &error), qPrintable(error));
    PdmvSgDisplaySet set(chart.host.get(), chart.areas);
    // Each apply hands a new font; the style keeps it and frees the one it replaces.
    set.setTitleFont(new SgFont("Arial", 14));
    set.setTitleFont(new SgFont("Arial", 18));
    QVERIFY(set.titleFont());
    QCOMPARE(set.titleFont()->size(), 18);
    set.setAxisTitleFont(0, new SgFont("Arial", 9));
    QCOMPARE(set.axisTitleFont(0)->size(), 9);
    set.setAxisTextSize(0, 12, 6);
    QCOMPARE(set.axisDesiredTextSize(0), 12);
    QCOMPARE(set.axisMinimumTextSize(0), 6);
    set.setTitleTextSize(20, 10);
    QCOMPARE(set.titleDesiredTextSize(), 20);
    QCOMPARE(set.titleMinimumTextSize(), 10);
    // The display draws with it after the set is gone.
    chart.host->relayout();
    chart.host->graphic()->redraw();
}

QTEST_MAIN(TstPdmvSgDisplaySet)
#include "tst_pdmvSgDisplaySet.moc"
