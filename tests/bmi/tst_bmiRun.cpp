// The simulation run of a model in the project: its checks, the composite lithologies, the
// engine in its sandbox, and the one undo step that takes the run back and replays it.
#include "bmiCommands.h"
#include "bmiLithology.h"
#include "bmiMapResultsFixture.h"
#include "bmiModel.h"
#include "bmiRun.h"
#include "englishSession.h"
#include "lithologyManager.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmInit.h"
#include "pdmLuaUndo.h"
#include "pdmProject.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "pdmdbSQLite.h"
#include "pdmdbTestProject.h"
#include "pdmuSnapshot.h"
#include "pdmuUndoManager.h"
#include "zornaTestUnits.h"

#include <QAction>
#include <QCloseEvent>
#include <QCryptographicHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QWindow>
#include <QTimer>
#include <QWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// One warning as the sink set in initTestCase() receives it. The sink's third string is dropped,
// so tests can compare only the title and the text.
struct TstWarning
{
    QString title;
    QString text;
};

// The list lives in a function-local static because the sink is installed once for the whole
// executable, while each test reads only its own warnings. init() empties it before every test and
// data row; without that, the counts in checks() and failures() would add up from row to row.
QList<TstWarning> &tstWarnings()
{
    static QList<TstWarning> warnings;
    return warnings;
}

// Builds a catalogue entry whose properties differ from its sibling's only in slots 2 and 3. The
// other slots are the same for both lithologies of the fixture.
Lithology tstLithology(int id, const QString &name, const QString &shortName, double rho, double cond)
{
    Lithology l(id, -1, name, shortName, QString(), Qt::yellow);
    l.setPhysicalPropertyValue(0, 0.5);     // phi0
    l.setPhysicalPropertyValue(1, 0.0005);  // phic
    l.setPhysicalPropertyValue(2, rho);
    l.setPhysicalPropertyValue(3, cond);
    l.setPhysicalPropertyValue(4, 800);
    l.setPhysicalPropertyValue(5, 1.0);
    return l;
}

// Finds a curve by name and casts it to the class the caller expects. A wrong name or class gives
// null, and the callers use the result without a check, so both must match the table's real
// columns.
template <class C>
C *tstColumn(const PdmSharedCurveGroup &g, const char *name)
{
    return qobject_cast<C *>(g->curve(QString::fromLatin1(name)).data());
}

// A project with a well whose lithology curve covers 1000-1200 m with Are (60 %) and Fol
// (40 %), and a model of two layers on it, the lower one to be composed from the well.
struct TstRun
{
    // Declared first because members are built in this order and destroyed in reverse: the
    // project's initializer already calls dm, and the catalogue, the well and the curves must be
    // gone before it is.
    std::unique_ptr<PdmDataManager> dm = std::make_unique<PdmDataManager>();
    PdmSharedProject project = dm->createShared(new PdmProject());
    std::unique_ptr<LithologyManager> catalogue;
    PdmSharedWell well;
    PdmSharedCurveGroup lithoCurves;
    // Name of the model, and the key by which table(), run() and most checks find it.
    QString model;

    // coveredTo is the depth where the known lithology ends; from there to 1200 m the curve has an
    // absent value. The default covers the lower layer fully, while 1189.8 covers (1189.8 - 1000)
    // / 200 = 94.9 % of it, just under the 95 % the run asks for.
    explicit TstRun(const QString &name = QStringLiteral("A"), double coveredTo = 1200.0) : model(name)
    {
        project->setName(QStringLiteral("Bacia"));
        const PdmSharedSemantic code = dm->createShared(new PdmSemantic(
            QStringLiteral("Litologia"), PdmSemantic::Number, lithologyInternalCodeTag(), false, false, 0, PdmId()));
        dm->semanticManager()->addSemantic(code);
        catalogue = std::make_unique<LithologyManager>(dm.get());
        QString error;
        catalogue->setupComponent(project, nullptr, nullptr, QString(), true, error);
        catalogue->addLithology(tstLithology(3, "Arenito", "Are", 2650, 3.0), true);
        // No short name here on purpose: the composite's name is still expected to show "Fol", the
        // first three letters of the full name, next to the "Are" given as a short name above.
        catalogue->addLithology(tstLithology(7, "Folhelho", "", 2700, 1.5), true);
        catalogue->saveTable(QStringLiteral("LithologyTable"), error);
        well = dm->createShared(new PdmWell());
        well->setName(QStringLiteral("W1"));
        project->addWell(PdmWellHandle(well));
        lithoCurves = dm->createShared(new PdmCurveGroup(QStringLiteral("Litologias")));
        auto *intervals = new PdmIntervalIndex(QStringLiteral("Prof"), dm.get());
        intervals->setUnit(Unit(QStringLiteral("m")));
        lithoCurves->setIndex(dm->createShared<PdmIndex>(intervals), lithoCurves, &error);
        auto *codes = new PdmNumericCurve(QStringLiteral("LITO"), dm.get());
        // The last interval below uses this value, so that it counts as a depth without lithology
        // and not as a code.
        codes->setNaValue(true, -999.0);
        const PdmSharedCurve curve = dm->createShared<PdmCurve>(codes);
        // The lithology code semantic is what marks this curve as one holding catalogue codes; the
        // curve's name alone says nothing about that.
        curve->setSemantic(code);
        lithoCurves->addCurve(curve, lithoCurves, &error);
        lithoCurves->loadData(&error);
        {
            // Index and codes change together inside the block, which closes before the group goes
            // to the well. Three separate changes would leave the columns with different lengths
            // in between.
            PdmCurveGroupUpdateBlock block(lithoCurves);
            // Read by columns: 900-1000 m is code 7, 1000-1120 m code 3, 1120 m to coveredTo code
            // 7, and the rest absent. In the layer from 1000 to 1200 m that makes 120 / 200 = 60 %
            // of code 3 and 80 / 200 = 40 % of code 7. With the default coveredTo the last
            // interval has zero thickness.
            intervals->topVector()->setData({900.0, 1000.0, 1120.0, coveredTo});
            intervals->baseVector()->setData({1000.0, 1120.0, coveredTo, 1200.0});
            codes->setData({7.0, 3.0, 7.0, -999.0});
        }
        well->addCurveGroup(PdmCurveGroupHandle(lithoCurves), well);

        const QList<PdmSharedCurveGroup> tables = bmiCreateModelGroups(project, dm.get(), catalogue.get(), model, error);
        // A local stack applies the command that adds the model and is dropped at the end of the
        // constructor, so creating the model never shows up in the undo history the tests count.
        PdmuUndoStack stack;
        stack.push(new BmiCommandAddDelModel(false, dm.get(), catalogue.get(), project, model, tables));
        // The composite of the lower layer is computed from this well's curves; the "noWell" case
        // of failures() takes the association away again.
        bmiSetModelWell(project, model, well);
        // Three rows make two layers: each row gives a layer's top and the next row its base, so
        // the last one has only a depth, with -99999 for absent numbers and empty texts. Code
        // 10000 in the second row asks for a composite, which the run replaces with the id of the
        // lithology it creates.
        fill(BmiStratigraphy, {0.0, 1000.0, 1200.0},
             {{"Deposition Age Begin", {20, 50, -99999}}, {"Deposition Age End", {0, 20, -99999}},
              {"Lithology", {3, 10000, -99999}}, {"Eroded Thickness", {0, 0, -99999}},
              {"Erosion Age Begin", {0, 0, -99999}}, {"Erosion Age End", {0, 0, -99999}}},
             {{"Name", {"Upper", "Lower", ""}}, {"Style", {"s", "s", ""}}, {"Element", {"Selo", "Reservatorio", ""}}});
        fill(BmiPaleoBathymetry, {0.0}, {{"PWD", {0}}}, {});
        fill(BmiSurfaceTemperature, {0.0}, {{"SWIT", {20}}}, {});
        fill(BmiHeatFlow, {0.0}, {{"HF", {60}}}, {});
        fill(BmiSeaLevel, {0.0}, {{"SLV", {0}}}, {});
        // Comes last, so that a test finds an empty history and can expect exactly one command
        // after a good run and none after a failed one.
        PdmuUndoManager::instance()->clear();
    }

    // Looks the group up at every call instead of keeping it, since removing the model and undoing
    // that may put other objects in its place.
    PdmSharedCurveGroup table(int kind) const { return bmiModelGroup(project, model, kind); }

    // Takes the table by kind, with one index value per row and the columns by name. Each column
    // needs as many values as the index, as the calls in the constructor show.
    void fill(int kind, const QVector<double> &index, const QMap<QString, QVector<double>> &numbers,
              const QMap<QString, QVector<QString>> &texts)
    {
        bmiFillModelTable(table(kind), index, numbers, texts);
    }

    // The model, its tables and its catalogue entries as one text.
    QByteArray hash() const { return QCryptographicHash::hash(lines().join('\n').toUtf8(), QCryptographicHash::Sha1); }

    // Gives the same content as hash() but readable, so a failed comparison can point at the entry
    // that differs.
    QStringList lines() const
    {
        // The run flags read as false and the report as empty when absent: undoing a first run
        // leaves them present with those values.
        static const QStringList unset = {QStringLiteral("    attr \"ModelGenerationEventProcessed\" = bool:false"),
                                          QStringLiteral("    attr \"ModelSimulationExecuted\" = bool:false"),
                                          QStringLiteral("    attr \"ModelSimulationReport\" = QString:\"\"")};
        QStringList lines = pdmuSnapshot(dm.get(), project, false);
        lines.removeIf([](const QString &line) { return unset.contains(line); });
        // The catalogue is written out separately, since a run adds its composites there as well
        // as changing the model. The 17 significant digits are enough to tell any two different
        // doubles apart.
        for (auto it = catalogue->lithologyMap().cbegin(); it != catalogue->lithologyMap().cend(); ++it) {
            QStringList values;
            for (int p = 0; p < 10; ++p)
                values << QString::number(it->physicalPropertyValue(p), 'g', 17);
            // The three texts go in through a single arg() call, which replaces their markers in
            // one pass. Composite names contain percent signs, and with chained calls a name
            // holding something like %4 would be taken for a marker.
            lines << QStringLiteral("litho %1 %2 %3 %4").arg(it.key()).arg(it->name(), it->patternName(), values.join(' '));
        }
        // Patterns are compared by a digest of their pixels, so that a composite's hatch that
        // comes back from undo and redo under the right name but drawn differently is noticed.
        for (auto it = catalogue->patterns().cbegin(); it != catalogue->patterns().cend(); ++it) {
            const QImage &image = it.value()->image();
            lines << QStringLiteral("pattern %1 %2").arg(it.key(), QString::fromLatin1(QCryptographicHash::hash(
                QByteArray(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes()),
                QCryptographicHash::Sha1).toHex()));
        }
        return lines;
    }

    // Runs with no parent widget. stopByAClick() calls runBasinModel() itself because it has to
    // pass the widget that holds its button.
    bool run() { return runBasinModel(project, dm.get(), catalogue.get(), model, nullptr); }
};

// Stands in for a sandbox that cannot be prepared. Its text must reach the user inside the run's
// own message, as the "environment" row expects.
bool tstFailEnvironment(QString *error)
{
    *error = QStringLiteral("ambiente recusado");
    return false;
}

// Fails at the point where the undo record is made, after the engine has done its work, so the run
// has to take back results it already has. The text is expected at the end of the warning.
bool tstFailRecordWithText(QString *error)
{
    *error = QStringLiteral("registro perdido");
    return false;
}

// Fails at the same point but leaves the error text untouched. The run must still show a warning
// with some text in it.
bool tstFailRecordSilently(QString *)
{
    return false;
}

} // namespace

// Qt Test runs init() and cleanup() around every slot, and around every row of a slot that has a
// matching _data one. Each test builds its own TstRun, so no project is shared; what is shared is
// process-wide: the warning list, the id counter, the hooks and the undo manager.
class TstBmiRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void checks_data();
    void checks();
    void runIsOneStep();
    void reportInOneLanguage_data();
    void reportInOneLanguage();
    void layerTypeInTheReport_data();
    void layerTypeInTheReport();
    void redoReplays();
    void undoFollowsARestoredModel();
    void exactName();
    void failures_data();
    void failures();
    void inputWaitsForTheRun();
    void stopByAClick();
    void runSavedAndReopened();
};

// Runs once, before any project exists. The units must be ready because the fixture creates a
// depth index in metres, and the sink turns warnings into entries that a test can read.
void TstBmiRun::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    pdmLuaSetWarningSink([](const QString &title, const QString &text, const QString &) {
        tstWarnings().append({title, text});
    });
}

void TstBmiRun::init()
{
    tstWarnings().clear();
    // The composite counter belongs to the process, not to a project. Put back to 10000, it gives
    // 10001 to the first composite of each test; without this the ids, and the names such as
    // Mix_10001 made from them, would depend on which tests ran before.
    Lithology::nextCalcId(10000);
    bmiResetHatchCounter();
}

// Called after a failed test too, so a hook set by one row of failures() cannot make the next row
// fail, and no command is carried over to the next test's history.
void TstBmiRun::cleanup()
{
    PdmuUndoManager::destroyInstance();
    bmiRunHooks() = BmiRunHooks();
}

// The first column selects the change that checks() makes to a good model; the second is the whole
// text of the warning, compared exactly, line breaks included. Row numbers in the messages start
// at 1, while the indexes used in checks() start at 0.
void TstBmiRun::checks_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("message");
    QTest::newRow("no layer") << "noLayer"
                              << "Erro verificando a tabela de estratigrafia do modelo A:\nDado faltante: precisa ter pelo "
                                 "menos uma (1) camada cadastrada na tabela para criar um modelo!\n";
    QTest::newRow("tops decrease") << "tops"
                                   << "Erro verificando a tabela de estratigrafia do modelo A:\nErro: ordem crescente não "
                                      "respeitada na coluna 'Topo' entre as células das linhas 1 e 2.\n";
    QTest::newRow("missing name") << "name"
                                  << "Erro verificando a tabela de estratigrafia do modelo A:\nDado faltante: célula da "
                                     "linha 2 e coluna 'Nome' está vazia!\n";
    // The upper layer begins at 20 and its end is moved from 0 to 30, so the beginning is no
    // longer the greater age. The line breaks inside the column names are those of the table's
    // headers.
    QTest::newRow("ages reversed") << "ages"
                                   << "Erro verificando a tabela de estratigrafia do modelo A:\nDado inconsistente: na linha "
                                      "1, 'Início da\nDeposição' deve ser maior do que 'Final da\nDeposição'.\n";
    // The base moves from 1200 up to 1000, the lower layer's own top. That is allowed for order
    // but leaves no thickness, and a composite has no interval of the well to be computed from.
    QTest::newRow("mixed in zero thickness") << "zero"
                                             << "Erro verificando a tabela de estratigrafia do modelo A:\nDado inconsistente: "
                                                "'Litologia' não pode ser do tipo misturada numa camada de espessura nula (linha 2)\n";
    QTest::newRow("no bathymetry") << "noPwd"
                                   << "Erro verificando a tabela de condições de contorno do modelo A:\nDado faltante: precisa "
                                      "ter pelo menos uma (1) linha cadastrada na tabela!\n";
    // Unlike the row before, the table has lines: the second one, at age 5, has an age but an
    // absent depth, so the message names a cell instead of asking for a line.
    QTest::newRow("absent bathymetry") << "absentPwd"
                                       << "Erro verificando a tabela de condições de contorno do modelo A:\nDado faltante: "
                                          "célula da linha 2 e coluna 'PWD' está vazia!\n";
    QTest::newRow("repeated age") << "dupAge"
                                  << "Erro verificando a tabela de condições de contorno do modelo A:\nDado inconsistente: "
                                     "valores duplicados na coluna 'Age' (linhas 1 e 2)\n";
    QTest::newRow("no sea level") << "noSeaLevel"
                                  << "Erro verificando a tabela de variação do nível do mar do modelo A:\nDado faltante: "
                                     "precisa ter pelo menos uma (1) linha cadastrada na tabela!\n";
    // A new model's empty tables: every missing input in the one warning, not one run each.
    QTest::newRow("stratigraphy, bathymetry and sea level missing")
        << "allMissing"
        << "Erro verificando a tabela de estratigrafia do modelo A:\nDado faltante: precisa ter pelo menos uma (1) "
           "camada cadastrada na tabela para criar um modelo!\n\n"
           "Erro verificando a tabela de condições de contorno do modelo A:\nDado faltante: precisa ter pelo menos uma "
           "(1) linha cadastrada na tabela!\n\n"
           "Erro verificando a tabela de variação do nível do mar do modelo A:\nDado faltante: precisa ter pelo menos "
           "uma (1) linha cadastrada na tabela!\n";
}

void TstBmiRun::checks()
{
    QFETCH(QString, what);
    QFETCH(QString, message);
    TstRun r;
    // The group and its index are held for the cases below, which edit them directly and not
    // through commands, so the undo history stays empty.
    const PdmSharedCurveGroup strati = r.table(BmiStratigraphy);
    auto *index = qobject_cast<PdmNumericIndex *>(strati->index().data());
    if (what == "noLayer")
        strati->clearRows();
    else if (what == "tops")
        index->replace(1, -5.0);
    else if (what == "name")
        tstColumn<PdmTextCurve>(strati, "Name")->replace(1, QString());
    else if (what == "ages")
        tstColumn<PdmNumericCurve>(strati, "Deposition Age End")->replace(0, 30.0);
    else if (what == "zero")
        index->replace(2, 1000.0);
    else if (what == "noPwd")
        r.table(BmiPaleoBathymetry)->clearRows();
    else if (what == "absentPwd")
        r.fill(BmiPaleoBathymetry, {0.0, 5.0}, {{"PWD", {0, -99999}}}, {});
    else if (what == "dupAge")
        r.fill(BmiPaleoBathymetry, {5.0, 5.0}, {{"PWD", {0, 10}}}, {});
    else if (what == "noSeaLevel")
        r.table(BmiSeaLevel)->clearRows();
    // Clears three tables at once to see that the checks go on after the first bad table and
    // gather their messages, a blank line between them, in one warning.
    if (what == "allMissing") {
        for (int kind : {int(BmiStratigraphy), int(BmiPaleoBathymetry), int(BmiSeaLevel)})
            r.table(kind)->clearRows();
    }
    // Taken after the model was spoilt, so the comparison further down is about what the refused
    // run changed, not about the change made by the test.
    const QByteArray before = r.hash();
    QVERIFY(!r.run());
    QCOMPARE(tstWarnings().size(), 1);
    QCOMPARE(tstWarnings().first().title, QStringLiteral("Aviso..."));
    QCOMPARE(tstWarnings().first().text, message);
    QCOMPARE(r.hash(), before);
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);
}

// Follows a good run from end to end: one command on the stack with two children, the composite in
// the catalogue, the outputs and the report in the model, and then undo and redo compared with the
// states on either side.
void TstBmiRun::runIsOneStep()
{
    TstRun r;
    const QByteArray before = r.hash();
    const QStringList beforeLines = r.lines();
    // The text of the first warning becomes the failure message; the emptiness test is needed
    // because first() on an empty list is not allowed.
    QVERIFY2(r.run(), tstWarnings().isEmpty() ? "" : qPrintable(tstWarnings().first().text));
    QVERIFY(tstWarnings().isEmpty());
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    QCOMPARE(stack->count(), 1);
    const QUndoCommand *run = stack->command(0);
    QCOMPARE(run->text(), QStringLiteral("- Execução da simulação"));
    // Undo takes a command's children back in reverse order, so the order checked here matters:
    // the simulation goes first and the report after it.
    QCOMPARE(run->childCount(), 2);
    QCOMPARE(run->child(0)->text(), QStringLiteral("- Escritura do relatório de simulação"));
    QCOMPARE(run->child(1)->text(), QStringLiteral("- Simulação do modelo A"));
    // The lower layer now names its composite: 60 % Are, 40 % Fol.
    const double code = tstColumn<PdmNumericCurve>(r.table(BmiStratigraphy), "Lithology")->value(1);
    // 10001 follows the 10000 set in init(), and the cell that held 10000 now has this id, which
    // is the key of the entry read from the catalogue below.
    QCOMPARE(code, 10001.0);
    const Lithology mixed = r.catalogue->lithology(10001);
    QCOMPARE(mixed.name(), QStringLiteral("Are60%_Fol40%"));
    QCOMPARE(mixed.patternName(), QStringLiteral("Mix_10001"));
    QVERIFY(r.catalogue->patterns().contains(QStringLiteral("Mix_10001")));
    QVERIFY(bmiModelSimulated(r.project, "A"));
    const QString report = bmiModelAttribute(r.project, "A", "ModelSimulationReport").toString();
    QVERIFY2(report.contains(QStringLiteral("Modelo: A")), qPrintable(report.left(200)));
    QVERIFY(r.table(BmiGeohistoryOutput)->curve(QStringLiteral("Temperature")));
    const QByteArray after = r.hash();
    const QStringList afterLines = r.lines();
    QVERIFY(after != before);
    // Several rounds, because a command that saves its state anew on each undo or redo may be
    // right once and drift later. The lines are compared before the hash as they show where a
    // difference is.
    for (int round = 0; round < 3; ++round) {
        stack->undo();
        QCOMPARE(r.lines(), beforeLines);
        QCOMPARE(r.hash(), before);
        // Undo has to reach the catalogue as well: a composite left there would belong to no
        // layer, and a later run would find it already present.
        QVERIFY(!r.catalogue->lithologyMap().contains(10001));
        stack->redo();
        // The engine's new curves keep their values through the undone and redone rows.
        QCOMPARE(r.lines(), afterLines);
    }
    QVERIFY(tstWarnings().isEmpty());
}

// A redo writes back what the run wrote; it never runs the engine again, so a changed input
// does not reach the restored output.
void TstBmiRun::reportInOneLanguage_data()
{
    // The last three columns are texts the report must contain in the language chosen by the first
    // one.
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("dateLine");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("layerLithology");
    QTest::newRow("Portuguese") << false << QString::fromUtf8("Execução iniciada em: ") << QStringLiteral("DADOS DE ENTRADA")
                                << QStringLiteral("  Litologia  = Arenito");
    QTest::newRow("English") << true << QStringLiteral("Run started at: ") << QStringLiteral("INPUT DATA")
                             << QStringLiteral("  Lithology  = Sandstone");
}

// The stored report is in the language of the run, its date too, whatever the system's own
// language for dates: numbers only, in the language's order; the catalogue's lithologies are
// named as the catalogue shows them in that language.
void TstBmiRun::reportInOneLanguage()
{
    QFETCH(bool, english);
    QFETCH(QString, dateLine);
    QFETCH(QString, title);
    QFETCH(QString, layerLithology);
    // Held by a pointer so that English lasts until the end of the function when it is wanted. It
    // starts before the fixture and the run, since the report is written in the language in force
    // at that time.
    std::unique_ptr<EnglishSession> session;
    if (english) {
        session = std::make_unique<EnglishSession>();
        QVERIFY(session->count() > 0);
    }
    TstRun r;
    QVERIFY2(r.run(), tstWarnings().isEmpty() ? "" : qPrintable(tstWarnings().first().text));
    const QString report = bmiModelAttribute(r.project, "A", "ModelSimulationReport").toString();
    const QStringList lines = report.split(QLatin1Char('\n'));
    QVERIFY(lines.size() > 3);
    const QRegularExpression date(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d$"));
    // The date is on the third line of the report. What is left after the label must match the
    // pattern as a whole, so a month's name or an AM/PM mark would fail.
    QVERIFY2(lines.at(2).startsWith(dateLine) && date.match(lines.at(2).mid(dateLine.size())).hasMatch(),
             qPrintable(lines.at(2)));
    // The list is searched for a whole line, leading spaces included, so the title's indentation
    // is checked too.
    QVERIFY2(lines.contains(QStringLiteral("               ") + title), qPrintable(report.left(600)));
    QVERIFY2(lines.contains(layerLithology), qPrintable(report));
    if (!english)
        return;
    // No Portuguese left: no accented letter, none of the report's Portuguese words.
    static const QRegularExpression portuguese(
        QString::fromUtf8("[ãõçáéíóúâêôàÃÕÇÁÉÍÓÚÂÊÔ]|\\b(?:DADOS|Camadas?|Eventos?|Constantes|Modelos?|Propriedades|"
                          "Rocha|Tipo|Densidade|Fração|Taxa|Fluxo|Temperatura|Paleo [a-z]|Diferença|Processando|"
                          "Começando|Gerando|Carregando|Verificando|Preparando|Litologia|Nome|Índice|Fator|Arenito|Folhelho)\\b"));
    // Offending lines are collected instead of stopping at the first, so one failure shows up to
    // twenty texts still to be translated.
    QStringList left;
    for (const QString &line : lines) {
        if (portuguese.match(line).hasMatch())
            left << line;
    }
    QVERIFY2(left.isEmpty(), qPrintable(left.mid(0, 20).join(QLatin1Char('\n'))));
}

// Each type comes in both languages with the complete line expected for the upper layer, the one
// whose element is replaced by the test.
void TstBmiRun::layerTypeInTheReport_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("line");
    QTest::newRow("known") << QStringLiteral("Rocha Selante") << false
                           << QStringLiteral("Camada 1(1): Upper (Tipo = Rocha Selante)");
    QTest::newRow("known, English") << QStringLiteral("Rocha Selante") << true
                                    << QStringLiteral("Layer 1(1): Upper (Type = Seal rock)");
    // Any other text leaves the layer without a type, printed as the script's "nil".
    QTest::newRow("unknown") << QStringLiteral("Selo") << false << QStringLiteral("Camada 1(1): Upper (Tipo = nil)");
    QTest::newRow("unknown, English") << QStringLiteral("Selo") << true
                                      << QStringLiteral("Layer 1(1): Upper (Type = nil)");
}

// A layer's line names its element in the table's words, in the interface language; one the
// engine has no type for has none.
void TstBmiRun::layerTypeInTheReport()
{
    QFETCH(QString, element);
    QFETCH(bool, english);
    QFETCH(QString, line);
    std::unique_ptr<EnglishSession> session;
    if (english)
        session = std::make_unique<EnglishSession>();
    TstRun r;
    {
        const PdmSharedCurveGroup strata = r.table(BmiStratigraphy);
        // The block ends before the run starts, so the engine reads a table whose change is
        // complete. The column gets three values, the last one empty for the row that only gives
        // the base.
        PdmCurveGroupUpdateBlock block(strata);
        qobject_cast<PdmTextCurve *>(strata->curve(QStringLiteral("Element")).data())
            ->setData({element, QStringLiteral("Rocha Reservatório"), QString()});
    }
    QVERIFY2(r.run(), tstWarnings().isEmpty() ? "" : qPrintable(tstWarnings().first().text));
    const QString report = bmiModelAttribute(r.project, "A", "ModelSimulationReport").toString();
    const QStringList lines = report.split(QLatin1Char('\n'));
    QVERIFY2(lines.contains(line), qPrintable(report.left(2000)));
    // Two layers must give exactly two lines: the base row gets none, and no layer is listed
    // twice.
    const QStringList layerLines = lines.filter(QRegularExpression(english ? "^Layer \\d" : "^Camada \\d"));
    QCOMPARE(layerLines.size(), 2);
}

// Changes the heat flow from 60 to 95 between undo and redo. An engine run would give other
// temperatures, so equal snapshots show that redo wrote the stored output back.
void TstBmiRun::redoReplays()
{
    TstRun r;
    QVERIFY(r.run());
    const QStringList output = pdmuSnapshot(r.dm.get(), r.table(BmiGeohistoryOutput), false);
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    stack->undo();
    // Written straight to the curve, because pushing a command after an undo would discard the run
    // that is waiting to be redone.
    tstColumn<PdmNumericCurve>(r.table(BmiHeatFlow), "HF")->replace(0, 95.0);
    stack->redo();
    QCOMPARE(pdmuSnapshot(r.dm.get(), r.table(BmiGeohistoryOutput), false), output);
    QVERIFY(tstWarnings().isEmpty());
}

// A model removed after its run and brought back by undo has a new attribute group: undoing the
// run then takes the flags and the report off that group, and redoing puts them back.
void TstBmiRun::undoFollowsARestoredModel()
{
    TstRun r;
    QVERIFY(r.run());
    const QString report = bmiModelAttribute(r.project, "A", "ModelSimulationReport").toString();
    QVERIFY(!report.isEmpty());
    // The first argument is true to remove the model, where the fixture passes false to add one.
    // The command goes on top of the run, so the first undo below brings the model back and only
    // the second undoes the run.
    PdmuUndoManager::instance()->pushCommand(new BmiCommandAddDelModel(
        true, r.dm.get(), r.catalogue.get(), r.project, r.model, bmiModelGroups(r.project, r.model)));
    QVERIFY(bmiModelNames(r.project).isEmpty());
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    stack->undo();
    QCOMPARE(bmiModelNames(r.project), QStringList{"A"});
    QVERIFY(bmiModelSimulated(r.project, "A"));
    stack->undo();
    QVERIFY(!bmiModelSimulated(r.project, "A"));
    QCOMPARE(bmiModelAttribute(r.project, "A", "ModelSimulationReport").toString(), QString());
    // A single redo repeats the run; the removal stays ahead in the history, so the model is still
    // there to be checked.
    stack->redo();
    QVERIFY(bmiModelSimulated(r.project, "A"));
    QCOMPARE(bmiModelAttribute(r.project, "A", "ModelSimulationReport").toString(), report);
    QVERIFY(tstWarnings().isEmpty());
}

void TstBmiRun::exactName()
{
    // A quote, a backslash and a line break would each end or change a string if the name were
    // pasted into script text as it is. The run has to work and the report has to show the name
    // unchanged.
    TstRun r(QStringLiteral("a\"b\\c\nd"));
    QVERIFY2(r.run(), tstWarnings().isEmpty() ? "" : qPrintable(tstWarnings().first().text));
    QVERIFY(bmiModelAttribute(r.project, r.model, "ModelSimulationReport").toString().contains(
        QStringLiteral("Modelo: a\"b\\c\nd")));
    // The undo history shows a command's first line.
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->command(0)->child(1)->text(),
             QStringLiteral("- Simulação do modelo a\"b\\c"));
}

// An empty message means that only the presence of some text is checked, for failures whose
// wording comes from the engine or from the mixing. The last column is the number of warnings, of
// which the last one is compared.
void TstBmiRun::failures_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("warnings");
    QTest::newRow("no well") << "noWell" << "Aviso..."
                             << "Erro criando as litologias compostas do modelo A:\nNenhum poço associado ao modelo 'A'.\n" << 1;
    // The well has lithology down to 1189.8 m only: 189.8 of the layer's 200 m, or 94.9 %.
    QTest::newRow("coverage 94.9 %") << "coverage" << "Aviso..."
                                     << "Erro criando as litologias compostas do modelo A:\nA proporção de litologia "
                                        "informada entre 1000 e 1200 não é suficiente (<95%) para calcular a litologia "
                                        "misturada na camada Lower.\n"
                                     << 1;
    // Code 55 is not in the fixture's catalogue, which holds 3 and 7, so the composite has a share
    // it cannot mix. This is the one case with two warnings.
    QTest::newRow("mixing fails") << "mixing" << "Aviso..." << QString() << 2;
    QTest::newRow("environment") << "environment" << "Aviso..."
                                 << "Erro preparando ambiente Lua para execução do modelo A:\nambiente recusado\n" << 1;
    QTest::newRow("engine error") << "engine" << "Aviso..." << QString() << 1;
    QTest::newRow("undo record with a message") << "recordText" << "Erro"
                                                << "Erro ao obter script de Undo da execução do modelo A. Operação não "
                                                   "estará disponível.\nErro:\nregistro perdido."
                                                << 1;
    QTest::newRow("undo record without a message") << "recordSilent" << "Erro" << QString() << 1;
}

// Every failure leaves the project as it was, pushes nothing and says why.
void TstBmiRun::failures()
{
    QFETCH(QString, what);
    QFETCH(QString, title);
    QFETCH(QString, message);
    QFETCH(int, warnings);
    // The coverage case must be chosen here, since the well's intervals are written by the
    // constructor; the other cases spoil a finished fixture.
    TstRun r(QStringLiteral("A"), what == "coverage" ? 1189.8 : 1200.0);
    if (what == "noWell")
        bmiSetModelWell(r.project, "A", PdmSharedWell());
    else if (what == "mixing")
        tstColumn<PdmNumericCurve>(r.lithoCurves, "LITO")->replace(1, 55.0);
    else if (what == "environment")
        bmiRunHooks().afterEnvironment = &tstFailEnvironment;
    else if (what == "engine")
        r.table(BmiHeatFlow)->clearRows();
    else if (what == "recordText")
        bmiRunHooks().undoRecord = &tstFailRecordWithText;
    else if (what == "recordSilent")
        bmiRunHooks().undoRecord = &tstFailRecordSilently;
    // Includes the change just made, so that equality later means the run itself left nothing
    // behind, neither composites in the catalogue nor output in the tables.
    const QByteArray before = r.hash();
    QVERIFY(!r.run());
    QCOMPARE(tstWarnings().size(), warnings);
    QCOMPARE(tstWarnings().last().title, title);
    if (!message.isEmpty())
        QCOMPARE(tstWarnings().last().text, message);
    else
        QVERIFY(!tstWarnings().last().text.isEmpty());
    QCOMPARE(r.hash(), before);
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);
    // The flag must drop on failures as well, or input would go on being held back and undo would
    // stay off after the warning.
    QVERIFY(!bmiRunInProgress());
}

namespace {

// Counts what reaches it, so that a test can tell events delivered during the run from those
// delivered after it.
class TstEventWidget : public QWidget
{
public:
    int paints = 0;
    int keys = 0;
    int closes = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
    void keyPressEvent(QKeyEvent *) override { ++keys; }
    void closeEvent(QCloseEvent *event) override
    {
        ++closes;
        // Refusing the close keeps the widget shown, so it can go on counting while the test
        // waits.
        event->ignore();
    }
};

} // namespace

// Events posted from a timer while the engine runs (a key, a close request, an action that
// waits for the run) act only after it; paints still arrive, and undo is off meanwhile.
void TstBmiRun::inputWaitsForTheRun()
{
    TstRun r;
    TstEventWidget widget;
    widget.resize(40, 40);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // Lets the paints caused by showing the widget happen now, so that they are not mistaken for
    // one that arrives during the run.
    QCoreApplication::processEvents();
    // A value of -1 means not sampled yet, which tells a run that let no timer through from one
    // where nothing arrived.
    int paintsBefore = -1, paintsDuring = -1, keysDuring = -1, closesDuring = -1, calls = 0, callsDuring = -1;
    bool undoEnabledDuring = true;
    QTimer timer;
    // With a zero interval the timer fires each time events are processed, so it gets its turn
    // whenever the run lets events through.
    timer.setInterval(0);
    connect(&timer, &QTimer::timeout, &widget, [&] {
        if (!bmiRunInProgress())
            return;
        // The first tick inside the run posts the events and notes the paint count. Each later
        // tick overwrites the samples, so the values kept are those of the last one, when held
        // events have had the longest time to slip through.
        if (paintsBefore < 0) {
            paintsBefore = widget.paints;
            QCoreApplication::postEvent(&widget, new QKeyEvent(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier));
            QCoreApplication::postEvent(&widget, new QCloseEvent());
            bmiAfterRun([&calls] { ++calls; });
            widget.update();
            return;
        }
        paintsDuring = widget.paints;
        keysDuring = widget.keys;
        closesDuring = widget.closes;
        callsDuring = calls;
        undoEnabledDuring = PdmuUndoManager::instance()->undoAction()->isEnabled();
    });
    // Without a command on the stack the undo action would be disabled anyway, and finding it off
    // during the run would prove nothing.
    PdmuUndoManager::instance()->undoStack()->push(new PdmuUndoCommand(QStringLiteral("antes")));
    timer.start();
    QVERIFY(r.run());
    timer.stop();
    QVERIFY2(paintsBefore >= 0 && paintsDuring >= 0, "the run let no timer through");
    QVERIFY(paintsDuring > paintsBefore);
    QCOMPARE(keysDuring, 0);
    QCOMPARE(closesDuring, 0);
    QCOMPARE(callsDuring, 0);
    QVERIFY(!undoEnabledDuring);
    QVERIFY(PdmuUndoManager::instance()->undoAction()->isEnabled());
    // The held events are delivered by the event loop once the run is over, so each count is
    // waited for. It must be exactly 1: neither lost nor delivered twice.
    QTRY_COMPARE(widget.keys, 1);
    QTRY_COMPARE(widget.closes, 1);
    QTRY_COMPARE(calls, 1);
}

// A click on the Stop area, posted to its window as the window system's would be while the
// engine runs, ends the run: the project is as it was, nothing is pushed and nothing warned.
void TstBmiRun::stopByAClick()
{
    TstRun r;
    const QByteArray before = r.hash();
    QWidget area;
    area.resize(160, 60);
    auto *stop = new QPushButton(QStringLiteral("Parar"), &area);
    stop->setGeometry(20, 10, 120, 40);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    int clicks = 0;
    connect(stop, &QPushButton::clicked, &area, [&clicks] {
        ++clicks;
        // bmiStopRun() returns true only if there is a run to stop, so this also checks that the
        // click came while the engine was working.
        QVERIFY(bmiStopRun());
    });
    // The timer fires many times during the run, and this lets it post a single click.
    bool posted = false;
    QTimer timer;
    timer.setInterval(0);
    connect(&timer, &QTimer::timeout, &area, [&] {
        if (posted || !bmiRunInProgress())
            return;
        posted = true;
        // Posting to the QWindow, not to the button, sends the click through Qt's own routing to
        // the widget under the point, the path on which the run decides what input to let through.
        QWindow *window = area.windowHandle();
        // The button's centre in the window's coordinates: (59, 19) in a 120 by 40 button placed
        // at (20, 10) gives (79, 29).
        const QPointF at = stop->mapTo(&area, stop->rect().center());
        const QPointF global = area.mapToGlobal(at);
        QCoreApplication::postEvent(window, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                            Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(window, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                                            Qt::NoButton, Qt::NoModifier));
    });
    timer.start();
    // The area is passed as the run's widget, and clicks inside it get through while other input
    // waits, as inputWaitsForTheRun() shows.
    const bool ran = runBasinModel(r.project, r.dm.get(), r.catalogue.get(), r.model, &area);
    timer.stop();
    QVERIFY(posted);
    QCOMPARE(clicks, 1);
    QVERIFY(!ran);
    // A stopped run and a failed one both return false; this is how a caller tells them apart. It
    // stays true after the run and is cleared by the next one, as checked at the end.
    QVERIFY(bmiRunWasStopped());
    QVERIFY(!bmiRunInProgress());
    QVERIFY2(tstWarnings().isEmpty(), qPrintable(tstWarnings().value(0).text));
    QCOMPARE(r.hash(), before);
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);
    // Nothing to stop now; the next run goes through.
    QVERIFY(!bmiStopRun());
    QVERIFY(r.run());
    QVERIFY(!bmiRunWasStopped());
}

// A run saved and reopened: the outputs, the flags and the report come back, the composite is in
// the catalogue again with its pattern, and the next composite id goes on after it.
void TstBmiRun::runSavedAndReopened()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("modelo.zdb"));
    QString report;
    QStringList geohistory;
    {
        // This scope destroys the first project and closes its database before the file is opened
        // again, so what is read below comes from the file and not from objects still in memory.
        TstRun r;
        QVERIFY(r.run());
        report = bmiModelAttribute(r.project, "A", "ModelSimulationReport").toString();
        geohistory = r.table(BmiGeohistoryOutput)->curveNames();
        PdmDbSQLite db(file, r.dm.get());
        QString error;
        QVERIFY2(pdmdbSaveNew(db, r.project, error), qPrintable(error));
    }
    // Installed before the catalogue is set up, which is when the lithologies stored with the
    // models have to be brought in. It is taken out again right after, as the routine is static
    // and would otherwise stay for later catalogues.
    bmiInstallLithologyRoutines();
    PdmDataManager loaded;
    PdmDbSQLite db(file, &loaded);
    QString error;
    const PdmSharedProject read = db.loadDatabase(false, error);
    QVERIFY2(read, qPrintable(error));
    LithologyManager catalogue(&loaded);
    catalogue.setupComponent(read, nullptr, nullptr, QString(), false, error);
    LithologyManager::setModelLithologiesRoutine(LithologyManager::ModelLithologiesRoutine());
    QCOMPARE(bmiModelGroupIds(read, "A").size(), 14);
    QVERIFY(bmiModelSimulated(read, "A"));
    QCOMPARE(bmiModelAttribute(read, "A", "ModelSimulationReport").toString(), report);
    const PdmSharedCurveGroup geo = bmiModelGroup(read, "A", BmiGeohistoryOutput);
    // Reading the project does not stand for reading a group's curves, so the data is loaded
    // explicitly before the names are compared.
    QVERIFY(geo && geo->loadData(&error));
    QCOMPARE(geo->curveNames(), geohistory);
    QCOMPARE(catalogue.lithology(10001).name(), QStringLiteral("Are60%_Fol40%"));
    QVERIFY(catalogue.patterns().contains(QStringLiteral("Mix_10001")));
    // The reopened project already uses 10001, so the next composite must get 10002; giving out
    // 10001 again would replace the lithology a layer refers to.
    QCOMPARE(Lithology::nextCalcId(-1), 10002);
}

// Makes the application object that the widget tests need. The moc file is included after it
// because the class with Q_OBJECT is declared in a source file, not in a header.
QTEST_MAIN(TstBmiRun)
#include "tst_bmiRun.moc"
