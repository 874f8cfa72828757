/*
 * Checks how parsed AGP records turn into curve groups and how that work is undone. The
 * data-driven tests feed plain columns to the builder's static checks for rising depths and for
 * top/base pairs. The others call init() with a command and a data manager, then run(), and read
 * results() and the two message strings. Records come from a report read by AgpImporter or from an
 * AgpData filled by hand, where a case needs chosen lengths or depth orders. Undo and redo are
 * judged by comparing dumps or by listing the data manager's registry.
 */
#include <QTest>

#include "agpCurveGroupBuilder.h"
#include "agpImporter.h"
#include "pdmuSnapshot.h"

#include "pdmAttribute.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmOrigin.h"
#include "pdmWell.h"
#include "pdmuAddCommands.h"
#include "pdmuOriginControl.h"
#include "pdmuUndoManager.h"

#include <memory>

namespace {

const QString agpDir = QStringLiteral(ZORNA_TEST_DATA "/import/agp");

// Returns an empty column, not one that holds kAgpNa. The declared return type is what lets a bare
// pair of braces stand for a QVector<double> in the streamed data rows.
QVector<double> na()
{
    return {};
}

} // namespace

class TstAgpCurveGroupBuilder : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void ascending_data();
    void ascending();
    void topBase_data();
    void topBase();
    void buildUnderOneCommand();
    void sequentialIndexWhenDepthsFall();
    void failedSectionLeavesNothing();
};

void TstAgpCurveGroupBuilder::ascending_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<bool>("ascending");
    QTest::newRow("rising with NA inside") << QVector<double>{1, kAgpNa, 3, 3, kAgpNa, 7} << true;
    // The equal pair 3, 3 has to pass, so rising means not falling here; the kAgpNa entries must
    // not count as small or large values.
    QTest::newRow("one decrease") << QVector<double>{1, 5, 4} << false;
    // 5 and 4 are not neighbours, so the fall between them goes unseen: a value after a gap is not
    // compared with the last known one.
    QTest::newRow("decrease across NA is skipped") << QVector<double>{5, kAgpNa, 4} << true;
    QTest::newRow("empty") << na() << true;
    QTest::newRow("one value") << QVector<double>{2} << true;
}

void TstAgpCurveGroupBuilder::ascending()
{
    QFETCH(QVector<double>, values);
    QTEST(AgpCurveGroupBuilder::isAscendingIgnoringNa(values), "ascending");
}

void TstAgpCurveGroupBuilder::topBase_data()
{
    QTest::addColumn<QVector<double>>("tops");
    QTest::addColumn<QVector<double>>("bases");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QVector<double>>("after");
    // The base of row 0 becomes 10, an interval of zero thickness, which is accepted; equal top
    // and base are therefore allowed.
    QTest::newRow("missing base takes its top") << QVector<double>{10, 20} << QVector<double>{kAgpNa, 25} << true
                                                << QVector<double>{10, 25};
    QTest::newRow("top above base") << QVector<double>{10, 30} << QVector<double>{15, 25} << false
                                    << QVector<double>{15, 25};
    QTest::newRow("falling tops") << QVector<double>{20, 10} << QVector<double>{25, 15} << false
                                  << QVector<double>{25, 15};
    // A missing top is not filled from its base, unlike the reverse case in the first row.
    QTest::newRow("single row without top") << QVector<double>{kAgpNa} << QVector<double>{5} << false
                                            << QVector<double>{5};
    QTest::newRow("lengths differ") << QVector<double>{1, 2} << QVector<double>{3} << false << QVector<double>{3};
    // Unlike the rising check, which accepts an empty column, this one refuses it.
    QTest::newRow("no rows") << na() << na() << false << na();
}

void TstAgpCurveGroupBuilder::topBase()
{
    QFETCH(QVector<double>, tops);
    QFETCH(QVector<double>, bases);
    QFETCH(bool, ok);
    QFETCH(QVector<double>, after);
    // checkTopBase() fills missing bases in place, so the fetched copy is compared after the call.
    QCOMPARE(AgpCurveGroupBuilder::checkTopBase(tops, bases), ok);
    QCOMPARE(bases, after);
}

// The report's groups built under the import's command and attached to a well: undo and redo
// give the same dumps.
void TstAgpCurveGroupBuilder::buildUnderOneCommand()
{
    std::unique_ptr<PdmDataManager> dm(new PdmDataManager);
    const PdmSharedWell well = dm->createShared(new PdmWell(QStringLiteral("P1")));
    AgpImporter importer;
    QString errors;
    QString warnings;
    std::unique_ptr<AgpData> data(importer.parse(agpDir + QStringLiteral("/poco_casings_objectives.agp"), errors,
                                                 warnings));
    QVERIFY(data);
    // Taken before the builder runs, so that the undo below has to take back the building of the
    // groups as well as their attaching.
    const QStringList before = pdmuSnapshot(dm.get(), well);
    PdmuUndoManager manager;
    auto *command = new PdmuUndoCommand(QStringLiteral("Importação AGP"));
    AgpCurveGroupBuilder builder;
    builder.init(command, dm.get());
    QVERIFY(builder.run(data.get(), QStringLiteral("poco_casings_objectives.agp"), warnings, errors));
    QVERIFY(errors.isEmpty());
    QVERIFY(warnings.isEmpty());
    QCOMPARE(builder.results().size(), 2);
    const PdmSharedCurveGroup casings = builder.results().at(0);
    const PdmSharedCurveGroup objectives = builder.results().at(1);
    QCOMPARE(casings->name(), QStringLiteral("Revestimentos"));
    QVERIFY(qobject_cast<PdmNumericIndex *>(casings->index().data()));
    QCOMPARE(casings->index()->name(), QStringLiteral("Profundidade"));
    QCOMPARE(casings->index()->numValues(), 4);
    QCOMPARE(casings->curveNames(), (QStringList{"Diametro", "Tipo", "Índice de Recuperação"}));
    auto *diameter = qobject_cast<PdmNumericCurve *>(casings->curve(QStringLiteral("Diametro")).data());
    QVERIFY(diameter);
    QCOMPARE(diameter->value(2), 13.375);
    QCOMPARE(diameter->unit().symbol(), QStringLiteral("in"));
    QCOMPARE(objectives->name(), QStringLiteral("Objetivos e Resultados"));
    QVERIFY(qobject_cast<PdmSequentialIndex *>(objectives->index().data()));
    QCOMPARE(objectives->index()->numValues(), 3);
    // With command as their parent these commands belong to the same undo step as the building, so
    // one undo() takes back both.
    for (const PdmSharedCurveGroup &group : builder.results())
        new PdmuAddCurveGroupCommand(dm.get(), well, group, command);
    // Pushing runs the command's redo, so the groups are attached to the well from here on and the
    // applied dump has to come after it.
    manager.pushCommand(command);
    const QStringList applied = pdmuSnapshot(dm.get(), well);
    QVERIFY(applied != before);
    QVERIFY(applied.join(QLatin1Char('\n')).contains(QStringLiteral("ImportedFile")) ||
            casings->origin().data());
    manager.undoStack()->undo();
    QCOMPARE(pdmuSnapshot(dm.get(), well), before);
    manager.undoStack()->redo();
    QCOMPARE(pdmuSnapshot(dm.get(), well), applied);

    // The well's attributes: the attribute lines, and history lines with a name.
    QStringList names;
    for (const PdmSharedAttribute &a : builder.attributes())
        names << a->name() + QLatin1Char('=') + a->value().toString();
    // Left and right attributes of a report line alternate, then comes the named history entry.
    // The value of PIONEIRO keeps its leading blank.
    QCOMPARE(names, (QStringList{"POCO=1-TST-0001-BA", "SONDA=SC-12", "CAMPO=CAMPO DE TESTE", "BACIA=RECONCAVO",
                                 "INICIO=02/01/1990", "TERMINO=04/03/1990", "PIONEIRO= 02/01/1990  1A  INICIAL"}));
}

// Builds from hand-made records whose depths fall from 100 to 50: the group is still imported,
// with a sequential index and a warning, and the depth stays in it as an ordinary curve.
void TstAgpCurveGroupBuilder::sequentialIndexWhenDepthsFall()
{
    std::unique_ptr<PdmDataManager> dm(new PdmDataManager);
    AgpData data;
    data.setPresent(AgpData::Revestimentos);
    data.revestimentos.type = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    data.revestimentos.depth = {100, 50, 300};
    // Filled to three entries so that the columns agree in length; a shorter one can get the
    // section refused, as in failedSectionLeavesNothing().
    data.revestimentos.depthSecondNegated = {kAgpNa, kAgpNa, kAgpNa};
    data.revestimentos.diameter = {20, kAgpNa, 9.625};
    data.revestimentos.recoveryIndex = {QString(), QString(), QString()};
    PdmuUndoCommand command(QStringLiteral("x"));
    AgpCurveGroupBuilder builder;
    builder.init(&command, dm.get());
    QString warnings;
    QString errors;
    QVERIFY(builder.run(&data, QStringLiteral("r.agp"), warnings, errors));
    // value(0) gives a null pointer for an empty list, so a missing group fails the next check
    // instead of tripping the assertion in at().
    const PdmSharedCurveGroup group = builder.results().value(0);
    QVERIFY(group);
    QVERIFY(qobject_cast<PdmSequentialIndex *>(group->index().data()));
    QCOMPARE(group->index()->name(), QStringLiteral("Índice"));
    QCOMPARE(group->index()->numValues(), 3);
    QVERIFY(group->curve(QStringLiteral("Profundidade")));
    QCOMPARE(warnings, QStringLiteral("- Curva padrão para ser o índice não está ordenada crescentemente. Grupo de "
                                      "curvas 'Revestimentos' será importado com índice sequencial.\n"));
}

// A section whose columns disagree in length is refused and its group leaves the registry; the
// run still succeeds with the other section.
void TstAgpCurveGroupBuilder::failedSectionLeavesNothing()
{
    std::unique_ptr<PdmDataManager> dm(new PdmDataManager);
    AgpData data;
    data.setPresent(AgpData::Revestimentos);
    data.revestimentos.type = {QStringLiteral("A")};
    // Two depths against one type: the index has two values and the curve 'Tipo' one, which is the
    // mismatch the warning names.
    data.revestimentos.depth = {100, 200};
    data.revestimentos.depthSecondNegated = {kAgpNa, kAgpNa};
    data.revestimentos.diameter = {20, 30};
    data.revestimentos.recoveryIndex = {QString(), QString()};
    data.setPresent(AgpData::Objetivos);
    data.objetivos.sequence = {1};
    data.objetivos.code = {5};
    data.objetivos.unitName = {QStringLiteral("U")};
    data.objetivos.initialStatus = {QStringLiteral("S")};
    data.objetivos.result = {QStringLiteral("R")};
    PdmuUndoCommand command(QStringLiteral("x"));
    AgpCurveGroupBuilder builder;
    builder.init(&command, dm.get());
    QString warnings;
    QString errors;
    QVERIFY(builder.run(&data, QStringLiteral("r.agp"), warnings, errors));
    QCOMPARE(builder.results().size(), 1);
    QCOMPARE(builder.results().at(0)->name(), QStringLiteral("Objetivos e Resultados"));
    QVERIFY(dm->isRegistered(builder.results().at(0)->id()));
    int casingGroups = 0;
    // results() would not show a group that was created and then dropped, so the registry itself
    // is searched. It holds objects of several types, hence the cast.
    for (auto it = dm->registry().cbegin(); it != dm->registry().cend(); ++it) {
        const PdmSharedBaseObject object = dm->object(it.key());
        if (auto *group = qobject_cast<PdmCurveGroup *>(object.data()))
            casingGroups += group->name() == QStringLiteral("Revestimentos");
    }
    QCOMPARE(casingGroups, 0);
    QCOMPARE(warnings, QStringLiteral("- Grupo de curvas 'Revestimentos' não será importado, pois o tamanho da curva "
                                      "'Tipo' é diferente do índice do grupo.\n"));
    // Neither an origin nor its command is left of the refused group, before and after undo and
    // redo; the built group keeps its own.
    const auto origins = [&dm] {
        // Gives one name per origin in the registry, so an origin left by the refused section
        // would show up as a further entry.
        QStringList names;
        for (auto it = dm->registry().cbegin(); it != dm->registry().cend(); ++it) {
            const PdmSharedOrigin origin = dm->object(it.key()).objectCast<PdmOrigin>();
            if (origin)
                names << PdmuOriginControl::importedCurveGroup(origin);
        }
        return names;
    };
    QCOMPARE(origins(), QStringList{QStringLiteral("Objetivos e Resultados")});
    QCOMPARE(command.childCount(), 1);
    // The push's redo, then undo and redo.
    command.redo();
    // The builder has already applied its changes, so this first redo must leave one origin, not
    // register a second.
    QCOMPARE(origins(), QStringList{QStringLiteral("Objetivos e Resultados")});
    const PdmSharedCurveGroup built = builder.results().at(0);
    QVERIFY(built->origin().data());
    for (const PdmSharedCurve &curve : built->curves())
        QCOMPARE(curve->origin().id(), built->origin().id());
    QCOMPARE(built->index()->origin().id(), built->origin().id());
    command.undo();
    QVERIFY(origins().isEmpty());
    command.redo();
    QCOMPARE(origins(), QStringList{QStringLiteral("Objetivos e Resultados")});

    AgpData empty;
    // Running the same builder again drops the earlier results, and data with no section present
    // counts as failure.
    QVERIFY(!builder.run(&empty, QStringLiteral("e.agp"), warnings, errors));
    QVERIFY(builder.results().isEmpty());
}

QTEST_MAIN(TstAgpCurveGroupBuilder)
#include "tst_agpCurveGroupBuilder.moc"
