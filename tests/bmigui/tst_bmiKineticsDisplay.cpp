// The kinetics graphs: the display scripts' contract (found only in the configuration folder,
// run in the template sandbox, each of the four objects of its class), the histogram's stacked
// bars, labels, limits and units, and the curves of the converted fraction and its rate.
#include "bmiKineticsDisplay.h"
#include "pdmvCanvas.h"
#include "pdmvInit.h"
#include "sgAxe.h"
#include "sgFixedGuideline.h"
#include "zornaTestUnits.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

typedef QList<BmiKineticsCompInfo> Comps;

// True only if the whole text was written; an existing file is overwritten, and the file closes
// when the function returns.
bool writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// Returns both limits as a pair so that a test can compare them in one step.
QPair<double, double> limitsOf(SgAxe *axe)
{
    double low = 0, high = 0;
    axe->limits(&low, &high);
    return {low, high};
}

// Key 0 is the unit of the energy axis, key 1 that of the proportion axis.
const QMap<int, QString> kUnits = {{0, QStringLiteral("kJ/mole")}, {1, QStringLiteral("%")}};

} // namespace

class TstBmiKineticsDisplay : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void contract_data();
    void contract();
    void workingFolderCopyIgnored();
    void histogram();
    void histogramEdges_data();
    void histogramEdges();
    void curves_data();
    void curves();

private:
    // Configuration folder fixed at build time; contract() switches away from it for a while and
    // then returns to it.
    QString m_config = QStringLiteral(ZORNA_CONFIG_DIR);
};

void TstBmiKineticsDisplay::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    QVERIFY2(PdmvInit(m_config, &error), qPrintable(error));
}

// Sets the normal folder once more, in case contract() ended early with its temporary folder still
// in place. No test follows, so the result is not checked.
void TstBmiKineticsDisplay::cleanupTestCase()
{
    QString error;
    PdmvInit(m_config, &error);
}

// An empty script means that no file is written, and an empty message means that the build must
// succeed.
void TstBmiKineticsDisplay::contract_data()
{
    QTest::addColumn<bool>("histo");
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("message");
    // Lua code that goes before the display function in several rows. Its objects() returns a
    // table with the four required objects, so that a row can spoil just one of them, and the
    // sound row returns it unchanged.
    const QByteArray fields = "local g = Graphic\n"
                              "local function objects()\n"
                              "  local l = SgFixedGuideline:new(g, g:leftGuideline(), 10)\n"
                              "  local x = SgAxe:new('x', X_AXE, HORIZONTAL, false)\n"
                              "  local y = SgAxe:new('y', Y_AXE, VERTICAL, false)\n"
                              "  local p = SgPlotArea:new(g, 'p', l, g:rightGuideline(), g:bottomGuideline(),"
                              " g:topGuideline(), x, y, true)\n"
                              "  return {leftGuideline = l, xAxe = x, yAxe = y, plotArea = p}\n"
                              "end\n";
    QTest::newRow("no script") << true << QByteArray() << "Script 'kineticsHistoDisplay.lua' não encontrado!";
    QTest::newRow("no table") << false << QByteArray("function KineticsPlotDisplay(t) return nil end")
                              << "Chamada a KineticsPlotDisplay não retornou display válido!";
    // The script loads and runs without error but defines no display function.
    QTest::newRow("no function") << true << QByteArray("x = 1") << "Função KineticsHistoDisplay não encontrada";
    QTest::newRow("xAxe missing")
        << true << fields + "function KineticsHistoDisplay() local d = objects() d.xAxe = nil return d end"
        << "O display de KineticsHistoDisplay não tem o campo 'xAxe' do tipo SgAxe.";
    // The field holds a real graph object, only of the wrong class, so a check for mere presence
    // would not notice it.
    QTest::newRow("plotArea of another class")
        << false << fields + "function KineticsPlotDisplay() local d = objects() d.plotArea = d.xAxe return d end"
        << "O display de KineticsPlotDisplay não tem o campo 'plotArea' do tipo SgPlotArea.";
    QTest::newRow("number for the guideline")
        << true << fields + "function KineticsHistoDisplay() local d = objects() d.leftGuideline = 3 return d end"
        << "O display de KineticsHistoDisplay não tem o campo 'leftGuideline' do tipo SgFixedGuideline.";
    // The call stands at the top level of the script, so it fails while the script loads, before
    // any display function is called.
    QTest::newRow("io.open refused") << false
                                     << QByteArray("local f = io.open('/tmp/x', 'w')\nfunction KineticsPlotDisplay() end")
                                     << "io";
    QTest::newRow("sound") << false << fields + "function KineticsPlotDisplay() return objects() end" << "";
}

void TstBmiKineticsDisplay::contract()
{
    QFETCH(bool, histo);
    QFETCH(QByteArray, script);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString name = histo ? QStringLiteral("kineticsHistoDisplay.lua") : QStringLiteral("kineticsPlotDisplay.lua");
    if (!script.isEmpty())
        QVERIFY(writeFile(dir.filePath(name), script));
    QString error;
    // Points the script lookup at the temporary folder, which holds at most the one script of this
    // row.
    QVERIFY2(PdmvInit(dir.path(), &error), qPrintable(error));
    PdmvCanvas canvas;
    // Declared after the canvas and so destroyed before it, as the graph was built with a pointer
    // to that canvas.
    std::unique_ptr<KineticsGraphic> graph;
    bool built = false;
    if (histo) {
        auto h = std::make_unique<BmiKineticsHistoDisplay>(&canvas);
        built = h->build(&error);
        graph = std::move(h);
    } else {
        auto p = std::make_unique<BmiKineticsPlotDisplayFuncF>(&canvas, PdmSharedProject(), nullptr);
        built = p->build(&error);
        graph = std::move(p);
    }
    // Must come before the checks: a failed one returns from the function at once and would leave
    // the later tests with the temporary folder.
    QVERIFY2(PdmvInit(m_config, &error), qPrintable(error));
    QCOMPARE(built, message.isEmpty());
    // Full messages are compared exactly. The short "io" only has to occur in the error, and the
    // empty text of the sound row is contained in any string, so that check passes.
    if (message.size() > 4)
        QCOMPARE(error, message);
    else
        QVERIFY2(error.contains(message), qPrintable(error));
    // A failed build must leave neither a graphic on the canvas nor a plot area in the graph.
    QCOMPARE(canvas.graphic() != nullptr, built);
    QCOMPARE(graph->plotArea() != nullptr, built);
}

void TstBmiKineticsDisplay::workingFolderCopyIgnored()
{
    // A script of the same name in the working folder never runs.
    QTemporaryDir dir;
    // This script returns nil, which the build refuses, so a successful build proves that it was
    // not the one used.
    QVERIFY(writeFile(dir.filePath(QStringLiteral("kineticsHistoDisplay.lua")),
                      "function KineticsHistoDisplay() return nil end"));
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    PdmvCanvas canvas;
    BmiKineticsHistoDisplay histo(&canvas);
    QString error;
    const bool built = histo.build(&error);
    // The working folder belongs to the whole process, so it is restored before the check that
    // could end the test.
    QDir::setCurrent(previous);
    QVERIFY2(built, qPrintable(error));
}

void TstBmiKineticsDisplay::histogram()
{
    PdmvCanvas canvas;
    canvas.resize(500, 300);
    BmiKineticsHistoDisplay histo(&canvas);
    QString error;
    QVERIFY2(histo.build(&error), qPrintable(error));
    // A is 40 % of the whole with its rows split 50/50; B is 60 % split 25/75. They share only the
    // energy 210.
    histo.update({{"A", "#ff0000", 40, 1e14}, {"B", "#0000ff", 60, 1e14}},
                 {{"A", {{200, {50, 1e14}}, {210, {50, 1e14}}}}, {"B", {{210, {25, 1e14}}, {220, {75, 1e14}}}}},
                 kUnits);
    // One label per distinct energy over all components, ascending and with two decimals; 210
    // appears once.
    QCOMPARE(histo.labels(), QStringList({"200.00", "210.00", "220.00"}));
    QCOMPARE(histo.records().size(), 2);
    const KineticsSeriesRecord &a = histo.records().at(0), &b = histo.records().at(1);
    // In a histogram record, first holds the bottom of each slice and second its height, one entry
    // per label. A is drawn first, so its slices start at 0.
    QCOMPARE(a.first, std::vector<double>({0, 0, 0}));
    // 40 % times 50 % gives 20 at 200 and at 210; A has no row at 220, hence 0.
    QCOMPARE(a.second, std::vector<double>({20, 20, 0}));
    // B stands on top of A, so its bottoms are the heights of A.
    QCOMPARE(b.first, std::vector<double>({20, 20, 0}));
    // 60 % times 25 % gives 15 at 210, and 60 % times 75 % gives 45 at 220.
    QCOMPARE(b.second, std::vector<double>({0, 15, 45}));
    QCOMPARE(int(a.red), 255);
    QCOMPARE(int(b.blue), 255);
    QCOMPARE(limitsOf(histo.yAxe()).first, 0.0);
    // The stacks are 20, 20 + 15 = 35 and 45 high, so the axis has to reach at least 45.
    QVERIFY(limitsOf(histo.yAxe()).second >= 45);
    QCOMPARE(histo.xAxe()->nameExt(), std::string("kJ/mole"));
    QCOMPARE(histo.yAxe()->nameExt(), std::string("%"));
    QCOMPARE(histo.leftGuideline()->offset(), 13.0);
    // A second update replaces the bars.
    histo.update({}, {}, kUnits);
    QVERIFY(histo.records().isEmpty());
    // Without bars the axis falls back to 0 to 1, which keeps its range from being empty.
    QCOMPARE(limitsOf(histo.yAxe()), qMakePair(0.0, 1.0));
    QVERIFY(histo.labels().isEmpty());
}

// The heights are in the unit of the row, and guide is the expected offset of the left guideline,
// which grows from 13 for % to 16 for permil and 20 for ppm.
void TstBmiKineticsDisplay::histogramEdges_data()
{
    QTest::addColumn<Comps>("comps");
    QTest::addColumn<BmiKineticsDataTables>("tables");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QList<double>>("heights");
    QTest::addColumn<double>("guide");
    QTest::addColumn<QString>("warning");
    // The missing proportion counts as 0, without a warning, instead of drawing a bar of height
    // -99999.
    QTest::newRow("missing row proportion")
        << Comps{{"A", "#ff0000", 100, 1e14}} << BmiKineticsDataTables{{"A", {{200, {-99999, 1e14}}, {210, {100, 1e14}}}}}
        << "%" << QList<double>{0, 100} << 13.0 << "";
    // Unlike in the curves, the invalid component keeps its record here, with a slice of height 0,
    // and a warning tells about it.
    QTest::newRow("missing component proportion counts 0")
        << Comps{{"A", "#ff0000", -99999, 1e14}, {"B", "#00ff00", 100, 1e14}}
        << BmiKineticsDataTables{{"A", {{200, {100, 1e14}}}}, {"B", {{200, {100, 1e14}}}}} << "%"
        << QList<double>{0, 100} << 13.0 << "A proporção do componente \"A\" não é válida: conta 0 no histograma.";
    // 100 % is converted to the unit of the axis: 1e6 in ppm, and 1000 in the permil row below.
    QTest::newRow("ppm") << Comps{{"A", "#ff0000", 100, 1e14}} << BmiKineticsDataTables{{"A", {{200, {100, 1e14}}}}}
                         << "ppm" << QList<double>{1e6} << 20.0 << "";
    QTest::newRow("permil") << Comps{{"A", "#ff0000", 100, 1e14}}
                            << BmiKineticsDataTables{{"A", {{200, {100, 1e14}}}}} << "permil" << QList<double>{1000}
                            << 16.0 << "";
}

void TstBmiKineticsDisplay::histogramEdges()
{
    QFETCH(Comps, comps);
    QFETCH(BmiKineticsDataTables, tables);
    QFETCH(QString, unit);
    QFETCH(QList<double>, heights);
    QFETCH(double, guide);
    QFETCH(QString, warning);
    PdmvCanvas canvas;
    BmiKineticsHistoDisplay histo(&canvas);
    QString error;
    QVERIFY2(histo.build(&error), qPrintable(error));
    QString told;
    histo.update(comps, tables, {{0, QStringLiteral("kJ/mole")}, {1, unit}}, &told);
    // Collects the slice heights of all components in drawing order, so those of the last
    // component are at the end.
    QList<double> got;
    for (const KineticsSeriesRecord &r : histo.records())
        for (double h : r.second)
            got << h;
    // Only the last component's slices, or the one component's, are compared.
    QCOMPARE(got.mid(got.size() - heights.size()), heights);
    for (double h : got)
        QVERIFY2(h >= 0, "no negative slice");
    QCOMPARE(histo.leftGuideline()->offset(), guide);
    QCOMPARE(told, warning);
}

// The ceiling of F is full conversion: 100 in percent, or the hydrogen index of 600 in mgHC/gCOT.
// For the rates, 1e9 is only a loose upper bound.
void TstBmiKineticsDisplay::curves_data()
{
    QTest::addColumn<bool>("rate");
    QTest::addColumn<bool>("percentage");
    QTest::addColumn<double>("ceiling");
    QTest::addColumn<std::string>("unit");
    QTest::addColumn<double>("guide");
    QTest::newRow("F in percent") << false << true << 100.0 << std::string("%") << 14.0;
    QTest::newRow("F in mgHC/gCOT") << false << false << 600.0 << std::string("mgHC / gCOT") << 19.0;
    QTest::newRow("rate in percent") << true << true << 1e9 << std::string("% / Myr") << 14.0;
    QTest::newRow("rate in mgHC/gCOT") << true << false << 1e9 << std::string("mgHC / gCOT / Myr") << 19.0;
}

void TstBmiKineticsDisplay::curves()
{
    QFETCH(bool, rate);
    QFETCH(bool, percentage);
    QFETCH(double, ceiling);
    QFETCH(std::string, unit);
    QFETCH(double, guide);
    PdmvCanvas canvas;
    std::unique_ptr<BmiKineticsPlotDisplay> plot;
    if (rate)
        plot = std::make_unique<BmiKineticsPlotDisplayFuncDF>(&canvas, PdmSharedProject(), nullptr);
    else
        plot = std::make_unique<BmiKineticsPlotDisplayFuncF>(&canvas, PdmSharedProject(), nullptr);
    QString error;
    QVERIFY2(plot->build(&error), qPrintable(error));
    QString warning;
    // X has no proportion and is left out; A and B still make 40 + 60 = 100 %, so both are drawn
    // and the warning names X alone.
    plot->update(false, {{"A", "#ff0000", 40, 1e14}, {"X", "#000000", -99999, 1e14}, {"B", "#00ff00", 60, 1e14}},
                 {{"A", {{200, {100, 1e14}}}}, {"X", {{200, {100, 1e14}}}}, {"B", {{220, {100, 1e14}}}}}, 0, 300, 5,
                 600, 100, percentage, warning);
    QCOMPARE(warning, QStringLiteral("\n- A proporção do componente \"X\" não é válida."));
    QCOMPARE(plot->records().size(), 2);
    for (const KineticsSeriesRecord &r : plot->records()) {
        // 100 steps give 101 points. In a curve record, first holds the temperatures and second
        // the values, unlike the bottoms and heights of the histogram.
        QCOMPARE(int(r.first.size()), 101);
        QCOMPARE(r.first.front(), 0.0);
        QCOMPARE(r.first.back(), 300.0);
        QCOMPARE(r.second.front(), 0.0);
        const double top = *std::max_element(r.second.begin(), r.second.end());
        QVERIFY(top > 0);
        // The small margin allows for rounding when the curve reaches its ceiling.
        QVERIFY(top <= ceiling + 1e-9);
        // Only F has to end near its ceiling; a rate rises and then falls again as the kerogen is
        // used up.
        if (!rate)
            QVERIFY(r.second.back() > 0.99 * ceiling);
    }
    QCOMPARE(plot->yAxe()->nameExt(), unit);
    QCOMPARE(plot->xAxe()->nameExt(), std::string("ºC"));
    QCOMPARE(plot->leftGuideline()->offset(), guide);
    // A composition off 100 % draws nothing but still sets the axes.
    warning.clear();
    // A alone makes only 40 %, so the curves of the first update have to disappear, not just stay
    // as they were.
    plot->update(false, {{"A", "#ff0000", 40, 1e14}}, {{"A", {{200, {100, 1e14}}}}}, 0, 300, 5, 600, 100, percentage,
                 warning);
    QVERIFY(plot->records().isEmpty());
    QVERIFY(warning.endsWith(QStringLiteral("Componente(s) válido(s): A.")));
    QCOMPARE(plot->yAxe()->nameExt(), unit);
}

QTEST_MAIN(TstBmiKineticsDisplay)
#include "tst_bmiKineticsDisplay.moc"
