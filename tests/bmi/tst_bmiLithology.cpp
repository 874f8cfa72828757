// The basin models' mixed lithologies and patterns brought into the lithology catalogue and
// taken out again.
#include "bmiLithology.h"
#include "lithologyManager.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmVector.h"

#include <QSet>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

// A project curve group with a numeric index and the given numeric and text columns.
PdmSharedCurveGroup tstGroup(PdmDataManager *dm, const PdmSharedProject &project, const QString &name,
                             const QVector<double> &index, const QMap<QString, QVector<double>> &numbers,
                             const QMap<QString, QVector<QString>> &texts)
{
    // The table is built in order: the index, the empty columns, loadData and only then the
    // values. Value lists need one entry per index value, since rows are matched by position.
    PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup(name));
    QString error;
    // The raw pointer is kept to fill the index later; ownership goes to the shared handle made
    // from it on the next line.
    auto *idx = new PdmNumericIndex(QStringLiteral("Id"), dm);
    group->setIndex(dm->createShared<PdmIndex>(idx), group, &error);
    for (auto it = numbers.cbegin(); it != numbers.cend(); ++it)
        group->addCurve(dm->createShared<PdmCurve>(new PdmNumericCurve(it.key(), dm)), group, &error);
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        group->addCurve(dm->createShared<PdmCurve>(new PdmTextCurve(it.key(), dm)), group, &error);
    group->loadData(&error);
    {
        // The block covers the index and all the columns, which have different lengths until the
        // last one is set. Its scope ends before the group goes into the project.
        PdmCurveGroupUpdateBlock block(group);
        idx->setData(index);
        for (auto it = numbers.cbegin(); it != numbers.cend(); ++it)
            qobject_cast<PdmNumericCurve *>(group->curve(it.key()).data())->setData(it.value());
        for (auto it = texts.cbegin(); it != texts.cend(); ++it)
            qobject_cast<PdmTextCurve *>(group->curve(it.key()).data())->setData(it.value());
    }
    project->addCurveGroup(PdmCurveGroupHandle(group));
    return group;
}

// A project with one basin model, M1, stored the way the routines look it up: the name list leads
// to the model's attribute group, whose GroupIds text holds the ids of its tables by position.
struct TstModels
{
    // Has to come before the project, which is created through it; the constructor then uses both
    // to make the tables.
    PdmDataManager dm;
    PdmSharedProject project = dm.createShared(new PdmProject());
    PdmSharedCurveGroup litho;
    PdmSharedCurveGroup patterns;

    TstModels()
    {
        // The index holds the lithology ids and covers the awkward cases: 10012.9 is expected to
        // be cut to 10012, and the row with no number to be passed over.
        litho = tstGroup(&dm, project, QStringLiteral("Modeling_Litho_Data_M1"),
                         {10005.0, 10012.9, std::numeric_limits<double>::quiet_NaN()},
                         {{QStringLiteral("rho"), {2600.0, 2700.0, 1.0}}},
                         {{QStringLiteral("Name"), {"Mistura A", "Mistura B", "x"}},
                          {QStringLiteral("Pattern"), {"Mix_10005", "Mix_10012", ""}}});
        // The first row mixes lithologies 1 and 2. The second names lithology 2 twice, so its
        // style is expected to have no effect.
        patterns = tstGroup(&dm, project, QStringLiteral("Modeling_Pattern_Data_M1"), {0.0, 1.0},
                            {{QStringLiteral("Background"), {1.0, 2.0}},
                             {QStringLiteral("Foreground"), {2.0, 2.0}},
                             {QStringLiteral("Style"), {0.0, 3.0}}},
                            {{QStringLiteral("Name"), {"Mix_10005", "Mix_10012"}}});
        // The stray separators are deliberate: only M1 may come out as a name.
        project->addObjectAttribute(QStringLiteral("Modeling::ModelNames"), QStringLiteral(";M1;;"));
        const PdmSharedBaseObject model = dm.createShared(new PdmBaseObject());
        QStringList ids;
        // There are 14 positions, 0 to 13, with the lithology table at 8 and the pattern table at
        // 9. The others hold "0", which is expected to lead to no group.
        for (int kind = 0; kind < 14; ++kind)
            ids << (kind == 8 ? litho->id().toString() : kind == 9 ? patterns->id().toString() : QStringLiteral("0"));
        model->addObjectAttribute(QStringLiteral("GroupIds"), ids.join(QLatin1Char(';')) + QLatin1Char(';'));
        project->addObjectAttributeGroup(QStringLiteral("Modeling::Model::M1"), PdmBaseObjectHandle(model));
    }
};

// Stands for the user's own catalogue. The lithology colours, white and blue, differ from the red
// of the pattern image, so a composite drawn from colours can be told from a copied image.
void tstCatalogue(LithologyManagerBase *catalogue)
{
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    auto *p = new LithologyPattern(QStringLiteral("vermelho"), false);
    p->setImage(red);
    catalogue->addPattern(p, false);
    catalogue->addLithology(Lithology(1, -1, QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("vermelho"), Qt::white), false);
    catalogue->addLithology(Lithology(2, -1, QStringLiteral("B"), QStringLiteral("b"), QStringLiteral("vermelho"), Qt::blue), false);
}

} // namespace

class TstBmiLithology : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void modelNamesAndGroups();
    void bringInAndTakeOut();
    void hatches_data();
    void hatches();
    void onlyTheModelsOwnEntries_data();
    void onlyTheModelsOwnEntries();
    void damagedModelIsPassed();
    void managerUsesTheRoutine();
};

// Runs before each test. The id counters are static and shared by the tests, so without the reset
// the ids expected in one would depend on those that ran before.
void TstBmiLithology::init()
{
    Lithology::nextId(0);
    Lithology::nextCalcId(10000);
}

void TstBmiLithology::modelNamesAndGroups()
{
    TstModels m;
    QCOMPARE(bmiModelNames(m.project), QStringList{QStringLiteral("M1")});
    QCOMPARE(bmiModelGroup(m.project, QStringLiteral("M1"), 8), m.litho);
    QCOMPARE(bmiModelGroup(m.project, QStringLiteral("M1"), 9), m.patterns);
    // Position 0 holds "0", and position 14 is one past the last; both must give null, as must an
    // unknown model name.
    QVERIFY(!bmiModelGroup(m.project, QStringLiteral("M1"), 0));
    QVERIFY(!bmiModelGroup(m.project, QStringLiteral("M1"), 14));
    QVERIFY(!bmiModelGroup(m.project, QStringLiteral("nenhum"), 8));
    QVERIFY(bmiModelNames(PdmSharedProject()).isEmpty());
}

void TstBmiLithology::bringInAndTakeOut()
{
    TstModels m;
    LithologyManagerBase catalogue;
    tstCatalogue(&catalogue);
    QString error;
    // The flag chooses the direction: true brings the models' entries in, and false further down
    // takes them out.
    QVERIFY2(bmiRegisterAllModelLithologies(m.project, &catalogue, true, error), qPrintable(error));
    // Both model rows with a number came in beside the user's 1 and 2, and the row without one
    // added nothing.
    QCOMPARE(catalogue.lithologyMap().keys(), (QList<int>{1, 2, 10005, 10012}));
    const Lithology &b = catalogue.lithology(10012);
    QCOMPARE(b.name(), QStringLiteral("Mistura B"));
    QCOMPARE(b.patternName(), QStringLiteral("Mix_10012"));
    QCOMPARE(b.color(), QColor(Qt::gray));
    // The density of the row, 2700, arrives as property 2. Property 0 has no column in the table
    // and so reads as the no-value constant.
    QCOMPARE(b.physicalPropertyValue(2), 2700.0);
    QCOMPARE(b.physicalPropertyValue(0), kLithologyNoValue);
    // Different lithologies: the background's colour under the foreground's hatching.
    const LithologyPattern *mixA = catalogue.pattern(QStringLiteral("Mix_10005"));
    // The reserved mark tells a pattern brought in from a model from one the user keeps, which
    // onlyTheModelsOwnEntries() relies on.
    QVERIFY(mixA->isReserved());
    QCOMPARE(mixA->image().size(), QSize(16, 16));
    QSet<QRgb> colours;
    QSet<int> blueRows;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            colours.insert(mixA->image().pixel(x, y));
            if (mixA->image().pixel(x, y) == QColor(Qt::blue).rgb())
                blueRows.insert(y);
        }
    }
    // Exactly two colours, with no red: the composite is drawn from the lithologies' colours and
    // not from their pattern images.
    QCOMPARE(colours, (QSet<QRgb>{QColor(Qt::blue).rgb(), QColor(Qt::white).rgb()}));
    // Horizontal lines: whole rows of the foreground colour.
    QVERIFY(!blueRows.isEmpty());
    for (int y : blueRows)
        QCOMPARE(mixA->image().pixel(0, y), mixA->image().pixel(15, y));
    // The same lithology twice: its own pattern's image.
    QCOMPARE(catalogue.pattern(QStringLiteral("Mix_10012"))->image().pixelColor(5, 5), QColor(Qt::red));
    // One above the highest model id, 10012. Passing -1 reads the counter without setting it, as
    // the same value is expected again after the removal.
    QCOMPARE(Lithology::nextCalcId(-1), 10013);

    QVERIFY2(bmiRegisterAllModelLithologies(m.project, &catalogue, false, error), qPrintable(error));
    QCOMPARE(catalogue.lithologyMap().keys(), (QList<int>{1, 2}));
    QVERIFY(!catalogue.patterns().contains(QStringLiteral("Mix_10005")));
    // The stored tables stay: the project keeps its models' lithologies, and the counter
    // stays above the ids they hold.
    QCOMPARE(m.litho->index()->numValues(), 3);
    QCOMPARE(m.patterns->index()->numValues(), 2);
    QCOMPARE(Lithology::nextCalcId(-1), 10013);

    // Text already in the error counts as a failure.
    error = QStringLiteral("antes");
    // The call fails although the same tables came in earlier, so callers have to pass an empty
    // text to learn whether this call went well.
    QVERIFY(!bmiRegisterAllModelLithologies(m.project, &catalogue, true, error));
}

void TstBmiLithology::hatches_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    // The step along a line of the hatch: horizontal, "/", vertical, "\".
    QTest::newRow("0 horizontal") << 0 << 1 << 0;
    // Image rows count downwards, so a step of 1, -1 goes right and up, along "/".
    QTest::newRow("1 backward diagonal") << 1 << 1 << -1;
    QTest::newRow("2 vertical") << 2 << 0 << 1;
    QTest::newRow("3 forward diagonal") << 3 << 1 << 1;
}

// The 16 x 16 tile of a composite of two lithologies: lines of the foreground colour in the
// hatch's direction on the background colour, nothing else.
void TstBmiLithology::hatches()
{
    QFETCH(int, style);
    QFETCH(int, dx);
    QFETCH(int, dy);
    TstModels m;
    LithologyManagerBase catalogue;
    tstCatalogue(&catalogue);
    // This table is not listed under any model; it is passed straight to the pattern routine, so
    // only its one row is drawn.
    const PdmSharedCurveGroup patterns = tstGroup(&m.dm, m.project, QStringLiteral("P"), {0.0},
                                                  {{QStringLiteral("Background"), {1.0}},
                                                   {QStringLiteral("Foreground"), {2.0}},
                                                   {QStringLiteral("Style"), {double(style)}}},
                                                  {{QStringLiteral("Name"), {"Mix_10050"}}});
    QString error;
    QVERIFY(bmiRegisterModelPatterns(&catalogue, patterns, true, error));
    const QImage image = catalogue.pattern(QStringLiteral("Mix_10050"))->image();
    QCOMPARE(image.size(), QSize(16, 16));
    const QRgb fore = QColor(Qt::blue).rgb();
    const QRgb back = QColor(Qt::white).rgb();
    // The tile has 256 pixels, so the limits checked at the end, 32 and 128, are one eighth and
    // one half of it.
    int hatched = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const QRgb pixel = image.pixel(x, y);
            // A blended edge pixel would fail here, so the hatch must be drawn without smoothing.
            QVERIFY2(pixel == fore || pixel == back, qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            if (pixel != fore)
                continue;
            // Adding 16 before the remainder keeps the neighbour's coordinates from going
            // negative. For "/" at 15,0 the next pixel is 0,15, so the lines must meet when the
            // tile is repeated.
            ++hatched;
            // Each hatch pixel continues along its line, across the tile's edge too.
            QCOMPARE(image.pixel((x + dx + 16) % 16, (y + dy + 16) % 16), fore);
        }
    }
    // Lines, not a fill: between one pixel in eight and one in two.
    QVERIFY2(hatched >= 32 && hatched <= 128, qPrintable(QString::number(hatched)));
}

void TstBmiLithology::onlyTheModelsOwnEntries_data()
{
    QTest::addColumn<double>("id");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("moves");
    QTest::addColumn<bool>("patternMoves");
    QTest::newRow("reserved id, model pattern") << 10020.0 << QStringLiteral("Mix_10020") << true << true;
    // Id 2 is the user's lithology B and must not be replaced, yet the pattern Mix_2 still comes
    // in. Lithologies and patterns are decided separately.
    QTest::newRow("catalogue id") << 2.0 << QStringLiteral("Mix_2") << false << true;
    // The reverse case: the lithology comes in under its own id, but the user's pattern of that
    // name is left alone.
    QTest::newRow("user's pattern name") << 10020.0 << QStringLiteral("vermelho") << true << false;
}

// A table edited by hand cannot replace or remove what the user keeps in the catalogue.
void TstBmiLithology::onlyTheModelsOwnEntries()
{
    QFETCH(double, id);
    QFETCH(QString, pattern);
    QFETCH(bool, moves);
    QFETCH(bool, patternMoves);
    TstModels m;
    LithologyManagerBase catalogue;
    tstCatalogue(&catalogue);
    // Copies, not references, so that a later change in the catalogue can't alter what it is
    // compared with.
    const Lithology userB = catalogue.lithology(2);
    const QImage userImage = catalogue.pattern(QStringLiteral("vermelho"))->image();
    PdmDataManager &dm = m.dm;
    const PdmSharedCurveGroup litho = tstGroup(&dm, m.project, QStringLiteral("L"), {id}, {},
                                               {{QStringLiteral("Name"), {"trocada"}}, {QStringLiteral("Pattern"), {pattern}}});
    const PdmSharedCurveGroup patterns = tstGroup(&dm, m.project, QStringLiteral("P"), {0.0},
                                                  {{QStringLiteral("Background"), {1.0}},
                                                   {QStringLiteral("Foreground"), {2.0}},
                                                   {QStringLiteral("Style"), {1.0}}},
                                                  {{QStringLiteral("Name"), {pattern}}});
    QString error;
    QVERIFY(bmiRegisterModelPatterns(&catalogue, patterns, true, error));
    QVERIFY(bmiRegisterModelLithologies(&catalogue, litho, true, error));
    // Finding the id is not enough, because 2 is in the catalogue from the start. The name
    // "trocada" shows whether the table's row replaced it.
    QCOMPARE(catalogue.lithologyMap().contains(int(id)) && catalogue.lithology(int(id)).name() == QLatin1String("trocada"),
             moves);
    // The name "vermelho" exists either way, so the reserved mark is what shows whether the
    // model's pattern took its place.
    QCOMPARE(catalogue.pattern(pattern) && catalogue.pattern(pattern)->isReserved(), patternMoves);
    QCOMPARE(catalogue.lithology(2), userB);
    QCOMPARE(catalogue.pattern(QStringLiteral("vermelho"))->image(), userImage);
    // Taking out goes through the same two tables and must also pass over the user's entries,
    // leaving ids 1 and 2 and the red pattern.
    QVERIFY(bmiRegisterModelPatterns(&catalogue, patterns, false, error));
    QVERIFY(bmiRegisterModelLithologies(&catalogue, litho, false, error));
    QCOMPARE(catalogue.lithologyMap().keys(), (QList<int>{1, 2}));
    QVERIFY(catalogue.pattern(QStringLiteral("vermelho")));
}

// A model whose tables are gone is reported; the models after it still come in and the
// counter is set all the same.
void TstBmiLithology::damagedModelIsPassed()
{
    TstModels m;
    // "Quebrado" is listed but has no attribute group. It stands ahead of M1 to show that the loop
    // goes on after a failure.
    m.project->addObjectAttribute(QStringLiteral("Modeling::ModelNames"), QStringLiteral("Quebrado;M1"));
    LithologyManagerBase catalogue;
    tstCatalogue(&catalogue);
    QString error;
    // Set above the ids in the tables. The expected 10013 shows that the counter is worked out
    // from those ids and may go down, not only up.
    Lithology::nextCalcId(10500);
    QVERIFY(!bmiRegisterAllModelLithologies(m.project, &catalogue, true, error));
    QVERIFY(error.contains(QStringLiteral("Quebrado")));
    QVERIFY(catalogue.lithologyMap().contains(10012));
    QCOMPARE(Lithology::nextCalcId(-1), 10013);
}

void TstBmiLithology::managerUsesTheRoutine()
{
    TstModels m;
    // The routine is held statically by LithologyManager and is put in place before the manager
    // loads the project.
    bmiInstallLithologyRoutines();
    LithologyManager manager(&m.dm);
    QString error;
    manager.setupComponent(m.project, nullptr, nullptr, QString(), false, error);
    // No stored table, but the models' lithologies came in.
    QVERIFY(error.contains(QStringLiteral("Erro ao carregar a tabela de litologias")));
    QVERIFY(manager.lithologyMap().contains(10005));
    // Leftover text counts as a failure in the model routine, and the setup above has just left
    // some.
    error.clear();
    QVERIFY(manager.updateModelLithologies(error));
    // After this update the model's entry is expected to be out of the catalogue, not brought in
    // again.
    QVERIFY(!manager.lithologyMap().contains(10005));
    // An empty routine undoes the installation, so the static setting does not outlast this test.
    LithologyManager::setModelLithologiesRoutine(LithologyManager::ModelLithologiesRoutine());
}

QTEST_MAIN(TstBmiLithology)
#include "tst_bmiLithology.moc"
