#include "markerCatalogueFixture.h"
#include "zornaTestUnits.h"

#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmSemantic.h"
#include "pdmStyleUtils.h"
#include "pdmxuCurveListListener.h"
#include "pdmxuCurveStatistics.h"
#include "pdmxuCurveStatisticsListListener.h"
#include "pdmxuLabelTemplates.h"

#include <QTest>

namespace {

typedef QSharedPointer<PdmxuCurveStatistics> TstStats;

// Well A holds groups G1 and RUN1, well B a group RUN1; G1 holds GR (m), NOUNIT, NMR (three
// dimensions d1 d2 d3), "a{b}c" and "%well%"; each RUN1 holds a GR. Depths 1000, 1100, 1250.5.
struct TstLabelModel
{
    MarkerTestProject p;
    PdmSharedWell a;
    PdmSharedWell b;
    PdmSharedCurveGroup g1;
    PdmSharedCurveGroup runA;
    PdmSharedCurveGroup runB;
    PdmSharedSemantic semantic;

    TstLabelModel()
    {
        a = p.w1;
        b = p.w2;
        a->setName(QStringLiteral("A"));
        b->setName(QStringLiteral("B"));
        g1 = group(a, QStringLiteral("G1"));
        runA = group(a, QStringLiteral("RUN1"));
        runB = group(b, QStringLiteral("RUN1"));
        curve(g1, new PdmNumericCurve(QStringLiteral("GR"), &p.dm), QStringLiteral("m"));
        curve(g1, new PdmNumericCurve(QStringLiteral("NOUNIT"), &p.dm), QString());
        auto *nmr = new PdmMultipleNumericCurve(3, QStringLiteral("NMR"), &p.dm);
        for (int d = 0; d < 3; ++d)
            nmr->setDimName(d, QStringLiteral("d%1").arg(d + 1));
        curve(g1, nmr, QString());
        curve(g1, new PdmNumericCurve(QStringLiteral("a{b}c"), &p.dm), QStringLiteral("m"));
        curve(g1, new PdmNumericCurve(QStringLiteral("%well%"), &p.dm), QStringLiteral("m"));
        curve(runA, new PdmNumericCurve(QStringLiteral("GR"), &p.dm), QStringLiteral("m"));
        curve(runB, new PdmNumericCurve(QStringLiteral("GR"), &p.dm), QStringLiteral("m"));
        semantic = p.dm.addSemantic(new PdmSemantic(QStringLiteral("Raios gama"), 2, QStringLiteral("gr"), false,
                                                    false, 1, PdmId()));
        for (const PdmSharedCurveGroup &g : {g1, runA, runB}) {
            g->addRows(0, 3, 1.0, QString());
            auto *index = static_cast<PdmNumericIndex *>(g->index().data());
            const double depths[] = {1000.0, 1100.0, 1250.5};
            for (int row = 0; row < 3; ++row)
                index->dataVector()->replace(row, depths[row]);
        }
    }

    PdmSharedCurveGroup group(const PdmSharedWell &well, const QString &name)
    {
        PdmSharedCurveGroup g = p.dm.createShared(new PdmCurveGroup(name));
        auto *numeric = new PdmNumericIndex(QStringLiteral("DEPT"), &p.dm);
        PdmSharedIndex index = p.dm.createShared<PdmIndex>(numeric);
        index->loadData(nullptr);
        numeric->setUnit(Unit(QStringLiteral("m")));
        g->setIndex(index, g);
        well->addCurveGroup(PdmCurveGroupHandle(g), well);
        return g;
    }

    void curve(const PdmSharedCurveGroup &g, PdmCurve *raw, const QString &unit)
    {
        PdmSharedCurve c = p.dm.createShared<PdmCurve>(raw);
        c->loadData(nullptr);
        if (auto *numeric = qobject_cast<PdmNumericCurve *>(raw))
            numeric->setUnit(Unit(unit));
        g->addCurve(c, g);
    }

    QSharedPointer<QObject> object(const QString &code) const
    {
        if (code == QLatin1String("runA"))
            return runA->curve(QStringLiteral("GR"));
        if (code == QLatin1String("runB"))
            return runB->curve(QStringLiteral("GR"));
        if (code == QLatin1String("index"))
            return g1->index();
        if (code == QLatin1String("none"))
            return QSharedPointer<QObject>();
        return g1->curve(code);
    }

    TstStats stats(double top, double bottom, int topType, const QString &topKey, int bottomType,
                   const QString &bottomKey)
    {
        TstStats s(new PdmxuCurveStatistics(g1->curve(QStringLiteral("GR")), PdmDepthVisualizationMode(), Unit(),
                                            Unit(), 0, nullptr, true));
        s->setInterval(PdmxuCurveStatistics::LimitType(topType), top, topKey,
                       PdmxuCurveStatistics::LimitType(bottomType), bottom, bottomKey);
        return s;
    }
};

} // namespace

class TstPdmxuLabelTemplates : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
        PdmStyleUtils::setDecimalSeparator('.');
    }

    void expansion_data()
    {
        QTest::addColumn<QString>("labelTemplate");
        QTest::addColumn<QString>("object");
        QTest::addColumn<int>("dimension");
        QTest::addColumn<bool>("hideWell");
        QTest::addColumn<bool>("hideGroup");
        QTest::addColumn<bool>("sameGroupNames");
        QTest::addColumn<int>("defaultIndex");
        QTest::addColumn<QString>("expected");
        const QString q = QStringLiteral("%c_well%{:}%c_group%{:}%name%");
        QTest::newRow("one well, one group") << q << "GR" << 0 << true << true << false << 0 << "GR";
        QTest::newRow("two wells, one group") << q << "GR" << 0 << false << true << false << 0 << "A:GR";
        QTest::newRow("no trailing separator") << QStringLiteral("%c_well%{:}%c_group%{:}%dim%") << "GR" << 0
                                               << false << false << false << 0 << "A:G1";
        QTest::newRow("unit in parentheses") << "%name% {(}%unit%{)}" << "GR" << 0 << true << true << false << 0
                                             << "GR (m)";
        QTest::newRow("no unit, no parentheses") << "%name% {(}%unit%{)}" << "NOUNIT" << 0 << true << true << false
                                                 << 0 << "NOUNIT ";
        QTest::newRow("of adjacent separators the last") << "A{:}{-}B%dim%" << "GR" << 0 << true << true << false
                                                         << 0 << "A-B";
        QTest::newRow("opening separators") << "{A}{B}x%dim%" << "GR" << 0 << true << true << false << 0 << "Bx";
        QTest::newRow("no percent sign, unchanged") << "{(}abc{)}" << "GR" << 0 << true << true << false << 0
                                                    << "{(}abc{)}";
        QTest::newRow("any case") << "%WELL% %Well%" << "GR" << 0 << true << true << false << 0 << "A A";
        QTest::newRow("dimension in brackets") << "%name%" << "NMR" << 1 << true << true << false << 0 << "NMR[d2]";
        QTest::newRow("curve alone") << "%curve%" << "NMR" << 1 << true << true << false << 0 << "NMR";
        QTest::newRow("dimension") << "%dim%" << "NMR" << 1 << true << true << false << 0 << "d2";
        QTest::newRow("same group names") << "%qd_name%" << "runA" << 0 << false << false << true << 0 << "A:GR";
        QTest::newRow("group named anyway") << "%q_name%" << "runA" << 0 << false << false << true << 0
                                            << "A:RUN1:GR";
        QTest::newRow("line breaks") << "%q_name_nl%" << "GR" << 0 << false << false << false << 0 << "A\nG1\nGR";
        QTest::newRow("a line break between braces") << "%c_well%{\n}%name%" << "GR" << 0 << false << false << false
                                                     << 0 << "A\nGR";
        QTest::newRow("no escape sequences") << "%name%{\\n}x" << "GR" << 0 << true << true << false << 0
                                             << "GR\\nx";
        QTest::newRow("interval of a curve stays") << "%interval%" << "GR" << 0 << true << true << false << 0
                                                   << "%interval%";
        QTest::newRow("unknown keyword stays") << "%foo%:%name%" << "GR" << 0 << true << true << false << 0
                                               << "%foo%:GR";
        QTest::newRow("default") << "%default% x" << "GR" << 0 << true << true << false << 0 << "GR x";
        QTest::newRow("default index -1") << "%default%" << "GR" << 0 << true << true << false << -1 << "%default%";
        QTest::newRow("default past the end") << "%default%" << "GR" << 0 << true << true << false << 1
                                              << "%default%";
        QTest::newRow("no semantic") << "%semantic%" << "NOUNIT" << 0 << true << true << false << 0 << "Indefinida";
        QTest::newRow("index") << "%name% {(}%unit%{)}" << "index" << 0 << true << true << false << 0 << "DEPT (m)";
        QTest::newRow("no object") << "%well%{:}%name%{ }%semantic%" << "none" << 0 << true << true << false << 0
                                   << "Indefinida";
        // Names put in are not read again as separators or keywords.
        QTest::newRow("braces in a name") << "%name%{:}%unit%" << "a{b}c" << 0 << true << true << false << 0
                                          << "a{b}c:m";
        QTest::newRow("keyword in a name") << "%name%{ }%well%" << "%well%" << 0 << true << true << false << 0
                                           << "%well% A";
    }

    void expansion()
    {
        QFETCH(QString, labelTemplate);
        QFETCH(QString, object);
        QFETCH(int, dimension);
        QFETCH(bool, hideWell);
        QFETCH(bool, hideGroup);
        QFETCH(bool, sameGroupNames);
        QFETCH(int, defaultIndex);
        QFETCH(QString, expected);
        TstLabelModel m;
        QCOMPARE(expandLabelTemplate(labelTemplate, m.object(object), dimension, Unit(), hideWell, hideGroup,
                                     sameGroupNames, nullptr, {QStringLiteral("%name%")}, defaultIndex),
                 expected);
    }

    void semanticAndGivenUnit()
    {
        TstLabelModel m;
        const PdmSharedCurve gr = m.g1->curve(QStringLiteral("GR"));
        gr->setSemantic(m.semantic);
        QCOMPARE(expandLabelTemplate("%semantic% %unit%", gr, 0, Unit(QStringLiteral("ft")), true, true, false,
                                     nullptr, {}, 0),
                 QStringLiteral("Raios gama ft"));
    }

    void intervals_data()
    {
        QTest::addColumn<QString>("labelTemplate");
        QTest::addColumn<int>("topType");
        QTest::addColumn<int>("bottomType");
        QTest::addColumn<QString>("expected");
        typedef PdmxuCurveStatistics S;
        QTest::newRow("whole curve, prefix hidden") << "{Intervalo: }%interval%" << int(S::CurveLimit)
                                                    << int(S::CurveLimit) << "";
        QTest::newRow("whole curve named") << "%interval_f%" << int(S::CurveLimit) << int(S::CurveLimit)
                                           << "Curva completa";
        QTest::newRow("whole curve with depths") << "%interval_fv%" << int(S::CurveLimit) << int(S::CurveLimit)
                                                 << "Curva completa (1000.0000 a 1250.5000 m)";
        QTest::newRow("layer") << "{Intervalo: }%interval%" << int(S::LayerLimit) << int(S::LayerLimit)
                               << "Intervalo: Arenito";
        QTest::newRow("layer with depths") << "%interval_fv%" << int(S::LayerLimit) << int(S::LayerLimit)
                                           << "Arenito (1000.0000 a 1250.5000 m)";
        QTest::newRow("markers") << "%interval%" << int(S::MarkerLimit) << int(S::MarkerLimit) << "Topo a Base";
        QTest::newRow("markers with depths") << "%interval_fv%" << int(S::MarkerLimit) << int(S::MarkerLimit)
                                             << "Topo a Base (1000.0000 a 1250.5000 m)";
        QTest::newRow("marker and depth") << "%interval%" << int(S::MarkerLimit) << int(S::UserLimit)
                                          << "Topo a 1250.5000 m";
        QTest::newRow("marker and depth with values") << "%interval_f%" << int(S::UserLimit) << int(S::MarkerLimit)
                                                      << "1000.0000 m a Base";
        QTest::newRow("depths") << "%interval%" << int(S::UserLimit) << int(S::UserLimit)
                                << "1000.0000 a 1250.5000 m";
        QTest::newRow("range, unit once") << "%interval_v%" << int(S::MarkerLimit) << int(S::MarkerLimit)
                                          << "1000.0000 a 1250.5000 m";
    }

    void intervals()
    {
        QFETCH(QString, labelTemplate);
        QFETCH(int, topType);
        QFETCH(int, bottomType);
        QFETCH(QString, expected);
        typedef PdmxuCurveStatistics S;
        TstLabelModel m;
        const QString topo = m.p.marker(QStringLiteral("Topo"), QStringLiteral("M"), 1000.0);
        const QString base = m.p.marker(QStringLiteral("Base"), QStringLiteral("M"), 1250.5);
        const QString layer = m.p.layer(QStringLiteral("Arenito"), QStringLiteral("L"), 1000.0, 1250.5);
        QString topKey = topType == S::MarkerLimit ? topo : QString();
        QString bottomKey = bottomType == S::MarkerLimit ? base : QString();
        if (topType == S::LayerLimit)
            topKey = bottomKey = layer;
        TstStats stats = m.stats(1000.0, 1250.5, topType, topKey, bottomType, bottomKey);
        PdmxuCurveStatisticsListListener listener(m.p.project, &m.p.dm, 11);
        listener.appendObject(stats);
        PdmxuLabelTemplateEvaluator evaluator(&listener, m.p.markers.get(), {QStringLiteral("%name%")});
        QCOMPARE(evaluator.expandLabel(labelTemplate, 0, 0), expected);
        QVERIFY(evaluator.keywords().contains(QStringLiteral("%interval_fv%")));
    }

    void keywordLists()
    {
        TstLabelModel m;
        PdmxuCurveListListener curves(m.p.project, &m.p.dm, 1);
        PdmxuCurveStatisticsListListener statistics(m.p.project, &m.p.dm, 11);
        const QStringList plain = curveTitleKeywords(&curves);
        const QStringList all = curveTitleKeywords(&statistics);
        QCOMPARE(plain.size(), 16);
        QCOMPARE(all.size(), 20);
        QCOMPARE(plain.first(), QStringLiteral("%default%"));
        QCOMPARE(plain.last(), QStringLiteral("{sep}"));
        QCOMPARE(all.last(), QStringLiteral("{sep}"));
        QVERIFY(!plain.contains(QStringLiteral("%interval%")));
        const QStringList help = curveTitleKeywordHelp(&statistics);
        QCOMPARE(help.size(), all.size());
        QCOMPARE(help.at(all.indexOf(QStringLiteral("%q_name_nl%"))),
                 QStringLiteral("Equivalente a %q_name% porém utilizando '\\n' como separador.\n"
                                "Pode ser definido como: \"%c_well%{\\n}%c_group%{\\n}%name%\"."));
        QCOMPARE(help.at(all.indexOf(QStringLiteral("%dim%"))),
                 QStringLiteral("Nome da dimensão da curva ou  se esta não for multidimensional."));
    }

    void lists()
    {
        TstLabelModel m;
        PdmxuCurveListListener listener(m.p.project, &m.p.dm, 1);
        QCOMPARE(listLabel(true, &listener, "%default%{ }%semantic%", "X", ", "), QStringLiteral("X Indefinida"));
        m.g1->curve(QStringLiteral("NOUNIT"))->setName(QStringLiteral("gr"));
        listener.appendObject(m.g1->curve(QStringLiteral("GR")));
        listener.appendObject(m.g1->curve(QStringLiteral("gr")));
        listener.appendObject(m.g1->curve(QStringLiteral("NMR")), 2);
        QCOMPARE(listLabel(true, &listener, "%q_name%", QString(), ", "), QStringLiteral("GR, NMR[d3]"));
        QCOMPARE(listLabel(false, &listener, "%name%", QString(), ", "), QStringLiteral("DEPT"));
        listener.appendObject(m.runB->curve(QStringLiteral("GR")));
        QCOMPARE(listLabel(true, &listener, "%q_name%", QString(), "|"),
                 QStringLiteral("A:G1:GR|A:G1:NMR[d3]|B:RUN1:GR"));
        PdmxuLabelTemplateEvaluator evaluator(&listener, nullptr, {QStringLiteral("%qd_name%")});
        QCOMPARE(evaluator.expandLabel("%default%", 3, 0), QStringLiteral("B:RUN1:GR"));
    }

    void curveLabels()
    {
        TstLabelModel m;
        const PdmSharedCurve nmr = m.g1->curve(QStringLiteral("NMR"));
        QCOMPARE(curveLabel(nmr, 1, true, true, true, false), QStringLiteral("A:G1:NMR[d2]"));
        QCOMPARE(curveLabel(nmr, 1, false, true, false, false), QStringLiteral("G1:NMR"));
        QCOMPARE(curveLabel(nmr, 1, true, false, true, true), QStringLiteral("A\nNMR[d2]"));
        QCOMPARE(curveLabel(nmr, 1, true, true, false, true), QStringLiteral("A\nG1\nNMR"));
        QCOMPARE(dataSourceCurveLabel(nmr, -4, false, false, true, false), QStringLiteral("NMR[d1]"));
        QCOMPARE(dataSourceCurveLabel(m.g1->curve(QStringLiteral("GR")), 2, false, false, true, false),
                 QStringLiteral("GR"));
        TstStats stats(new PdmxuCurveStatistics(nmr, PdmDepthVisualizationMode(), Unit(), Unit(), 2));
        QCOMPARE(statisticsCurveLabel(stats, false, false, true, false), QStringLiteral("NMR[d3]"));
    }
};

QTEST_MAIN(TstPdmxuLabelTemplates)
#include "tst_pdmxuLabelTemplates.moc"
