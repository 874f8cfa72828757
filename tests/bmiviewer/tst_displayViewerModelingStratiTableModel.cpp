// The stratigraphy table model of a basin model: loading the group, the edit rules of its
// commands, the undo of each command, the write-back and the checks.
#include "bmiRun.h"
#include "commandStratiTable.h"
#include "contextTranslator.h"
#include "displayViewerModelingStratiTableModel.h"
#include "lithology.h"
#include "lithologyManager.h"
#include "modalAnswerer.h"
#include "stratiTableFixture.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmInit.h"
#include "pdmProject.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmuUndoManager.h"
#include "unitManager.h"
#include "zornaTestUnits.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QColor>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <QScopeGuard>
#include <QWidget>

#include <cmath>
#include <memory>

using Model = DisplayViewerModelingStratiTableModel;


// Runs the stratigraphy table model against a stored group that a new StratiFixture builds for
// each test, with the model under a parent widget. Edits go through setData, a paste bracket or a
// pushed command, and land on one undo stack shared by the whole process, so the tests read
// results from the cells and from the stack's count. The stored curves change only when pdmWrite
// is called or a test alters them through the fixture. A slot ending in _data supplies the rows
// for the slot of the same name.
class TstModelingStratiTableModel : public QObject
{
    Q_OBJECT

private slots:
    // Units have to be registered before any fixture or Unit is built. When this slot fails, Qt
    // Test runs none of the others.
    void initTestCase()
    {
        QString error;
        QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    }
    // Qt Test calls this before every test and every data row. The tests compare the stack's count
    // with fixed numbers such as 0, 1 or 21, which holds only if each one starts with an empty
    // stack.
    void init() { PdmuUndoManager::instance()->clear(); }

    void loading();
    void lithologyShownInTheInterfaceLanguage();
    void ageHeadersKeepTheStoredUnit_data();
    void ageHeadersKeepTheStoredUnit();
    void loadFailures_data();
    void loadFailures();
    void itemModelTester();
    void editRules_data();
    void editRules();
    void refusedValuePushesNothing_data();
    void refusedValuePushesNothing();
    void undoGivesBackWhatChanged_data();
    void undoGivesBackWhatChanged();
    void untouchedValuesWrittenBitExact();
    void unitRoundTrip();
    void writeKeepsSharedWorkUnits();
    void saveCheck_data();
    void saveCheck();
    void storedChecks_data();
    void storedChecks();
    void checkMessagesTranslatedAsQObject();
    void pasteBelowLastLayerIsOneStep();
    void sortAndUndo();
    void rowsAddedAndRemoved();
    void removalIsExact_data();
    void removalIsExact();
    void undoKeepsStoredLithologies_data();
    void undoKeepsStoredLithologies();
    void unitUndoGivesEveryTextBack_data();
    void unitUndoGivesEveryTextBack();
    void commandsOutliveTheTable();
};

namespace {

// What the view shows of every cell and header, for comparisons before and after undo.
QStringList shownTable(const Model &model)
{
    // Headers come first, then one entry per cell with the display and the edit text, for example
    // "1,2:1234.57|1234.5678". The row and column in the entry tell which cell differs when two
    // lists are compared.
    QStringList shown;
    for (int c = 0; c < model.columnCount(); ++c)
        shown << model.headerData(c, Qt::Horizontal).toString();
    for (int r = 0; r < model.rowCount(); ++r) {
        // The two cell texts go in through one two-argument arg() call, so a percent sign followed
        // by a digit inside the first text is not taken for a place marker.
        for (int c = 0; c < model.columnCount(); ++c)
            shown << QStringLiteral("%1,%2:%3|%4").arg(r).arg(c).arg(model.index(r, c).data().toString(),
                                                                model.index(r, c).data(Qt::EditRole).toString());
    }
    return shown;
}

} // namespace

void TstModelingStratiTableModel::loading()
{
    StratiFixture f;
    QWidget parent;
    Model model(f.dm.get(), f.catalogue.get(), f.group, &parent);
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(model.columnCount(), 13);
    // Only the display role is rounded, to two decimals. The edit role keeps all digits, so
    // opening a cell's editor and confirming it does not shorten the value.
    QCOMPARE(model.data(model.index(1, Model::TopColumn)).toString(), QStringLiteral("1234.57"));
    QCOMPARE(model.data(model.index(1, Model::TopColumn), Qt::EditRole).toString(), QStringLiteral("1234.5678"));
    // Thickness is computed from the row below: 1234.5678 - 100 = 1134.5678, shown as 1134.57.
    QCOMPARE(model.data(model.index(0, Model::ThicknessColumn)).toString(), QStringLiteral("1134.57"));
    // The base of a layer is the top of the next row, so row 2 shows the 2000 of row 3. The last
    // row has nothing below it and its base stays empty.
    QCOMPARE(model.data(model.index(2, Model::BaseColumn)).toString(), QStringLiteral("2000"));
    QCOMPARE(model.data(model.index(3, Model::BaseColumn)).toString(), QString());
    QCOMPARE(model.data(model.index(0, Model::LithologyColumn)).toString(), QStringLiteral("Arenito"));
    QCOMPARE(model.data(model.index(3, Model::NameColumn)).toString(), QStringLiteral("Base"));
    const QPixmap swatch = model.data(model.index(0, Model::LithologyColumn), Qt::DecorationRole).value<QPixmap>();
    QCOMPARE(swatch.size(), QSize(20, 15));
    // Pixel (10, 7) lies in the middle of the 20 by 15 swatch, so the check reads the fill and not
    // the edge.
    QCOMPARE(swatch.toImage().pixelColor(10, 7), QColor(Qt::yellow));
    QVERIFY(model.data(model.index(3, Model::LithologyColumn), Qt::DecorationRole).isNull());
    QCOMPARE(model.headerData(Model::TopColumn, Qt::Horizontal).toString(), QStringLiteral("Topo\n[m]"));
    // Peach for a missing value, grey where it does not apply, white when filled.
    QCOMPARE(model.data(model.index(0, Model::KineticsColumn), Qt::BackgroundRole).value<QBrush>().color(),
             QColor(235, 235, 235));
    // Row 1 is the fixture's source rock and has its kinetics filled in. Row 0 is of another
    // element, for which kinetics do not apply.
    QCOMPARE(model.data(model.index(1, Model::KineticsColumn), Qt::BackgroundRole).value<QBrush>().color(),
             QColor(Qt::white));
    QCOMPARE(model.data(model.index(0, Model::ErosionBeginColumn), Qt::BackgroundRole).value<QBrush>().color(),
             QColor(235, 235, 235));
    // Erosion ages can be edited only where something was eroded: row 0 has no eroded thickness,
    // row 1 has 50 m.
    QVERIFY(!(model.flags(model.index(0, Model::ErosionBeginColumn)) & Qt::ItemIsEditable));
    QVERIFY(model.flags(model.index(1, Model::ErosionBeginColumn)) & Qt::ItemIsEditable);
    // The last row only closes the layer above it. It takes no lithology, but its top must stay
    // editable because it is the base of row 2.
    QVERIFY(!(model.flags(model.index(3, Model::LithologyColumn)) & Qt::ItemIsEditable));
    QVERIFY(model.flags(model.index(3, Model::TopColumn)) & Qt::ItemIsEditable);
    QString message;
    // The unchanged fixture passes both checks, so a failure in the later check tests comes from
    // the change they make.
    QVERIFY2(model.checkCompleteness(message, true), qPrintable(message));
    QVERIFY2(model.validateTable(message, true), qPrintable(message));
}

// The catalogue keeps the lithology's Portuguese name: the cell shows it in the interface
// language and keeps the code, which the run and the paste read.
void TstModelingStratiTableModel::lithologyShownInTheInterfaceLanguage()
{
    // The translator marks the texts of the given context with "EN ". That makes the order of
    // steps visible for a name under a parent: cutting to the leaf first and translating
    // afterwards would show "EN Arenito" in row 0.
    ContextTranslator english("luaContext");
    QVERIFY(QCoreApplication::installTranslator(&english));
    // A failing QCOMPARE returns from the slot at once, so the removal is tied to the scope
    // instead of standing on a last line. The guard is declared after the translator and therefore
    // runs before the translator is destroyed.
    const auto guard = qScopeGuard([&] { QCoreApplication::removeTranslator(&english); });
    StratiFixture f;
    QWidget parent;
    Model model(f.dm.get(), f.catalogue.get(), f.group, &parent);
    const QModelIndex cell = model.index(1, Model::LithologyColumn);
    QCOMPARE(cell.data().toString(), QStringLiteral("EN Folhelho"));
    QCOMPARE(cell.data(Qt::UserRole).toString(), QStringLiteral("7"));
    // Translation happens on the way to the view; the catalogue's own name must not be overwritten
    // by it.
    QCOMPARE(f.catalogue->lithology(7).name(), QStringLiteral("Folhelho"));
    // A name under a parent is translated whole, then cut to its leaf: the translations hold
    // whole names ("Arenito:Fino").
    QCOMPARE(model.index(0, Model::LithologyColumn).data().toString(), QStringLiteral("Arenito"));
}

// The ages read "[Myr]" as the model stores them, whichever language the table is shown in and
// whether the unit was read back from the project or made by a new model.
void TstModelingStratiTableModel::ageHeadersKeepTheStoredUnit_data()
{
    QTest::addColumn<bool>("readBack");
    QTest::addColumn<bool>("english");
    // The read-back rows come first: the first request of a symbol decides what it shows.
    QTest::newRow("read back, Portuguese") << true << false;
    QTest::newRow("read back, English") << true << true;
    QTest::newRow("new model, English") << false << true;
    QTest::newRow("new model, Portuguese") << false << false;
}

void TstModelingStratiTableModel::ageHeadersKeepTheStoredUnit()
{
    QFETCH(bool, readBack);
    QFETCH(bool, english);
    ContextTranslator translator("DisplayViewerModelingStratiTableModel");
    if (english)
        QVERIFY(QCoreApplication::installTranslator(&translator));
    // Removing a translator that was never installed only returns false, so the same guard serves
    // the Portuguese rows.
    const auto guard = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    const QString myr = QStringLiteral("Myr");
    // The two ways a unit comes into being: built from its symbol, as when read back, or requested
    // from the unit manager. Both have to end in the same header text.
    const Unit stored = readBack ? Unit(myr) : UnitManager::instance().getUnit(myr, false);
    StratiFixture f;
    // The unit goes onto the curves before the model is built, because the model's constructor
    // loads the group.
    for (const char *name : {"Deposition Age Begin", "Deposition Age End", "Erosion Age Begin", "Erosion Age End"})
        f.numbers(name)->setUnit(stored);
    QWidget parent;
    Model model(f.dm.get(), f.catalogue.get(), f.group, &parent);
    // The expected titles are fetched with the translator already in place, so they follow the
    // language of the row while the unit text is fixed.
    const QMap<int, QString> titles = bmiStratigraphyColumnTitles();
    // Proves that the translator really took effect. Without this, the English rows could pass
    // with Portuguese titles and show nothing about the unit.
    QCOMPARE(titles.value(Model::DepositionBeginColumn).startsWith(QStringLiteral("EN ")), english);
    for (int column : {int(Model::DepositionBeginColumn), int(Model::DepositionEndColumn),
                       int(Model::ErosionBeginColumn), int(Model::ErosionEndColumn)})
        QCOMPARE(model.headerData(column, Qt::Horizontal).toString(), titles.value(column) + QStringLiteral("\n[Myr]"));
}

void TstModelingStratiTableModel::loadFailures_data()
{
    QTest::addColumn<QString>("skip");
    QTest::addColumn<bool>("textLithology");
    QTest::addColumn<QString>("warning");
    // The first column names a curve the fixture leaves out, the second makes the lithology a text
    // curve. A missing curve is named in the warning; a curve of the wrong type is not.
    QTest::newRow("no kinetics") << "Kinetics" << false << "Grupo de curva nao possui a curva [Kinetics].";
    QTest::newRow("no id") << "ID" << false << "Grupo de curva nao possui a curva [ID].";
    QTest::newRow("text lithology") << QString() << true << "Curva tem tipo errado.";
}

void TstModelingStratiTableModel::loadFailures()
{
    QFETCH(QString, skip);
    QFETCH(bool, textLithology);
    QFETCH(QString, warning);
    StratiFixture f({0.0, 10.0}, skip, textLithology);
    // It has to exist before the model, since the load and its warning happen inside the model's
    // constructor.
    ModalAnswerer answerer;
    QWidget parent;
    Model model(f.dm.get(), f.catalogue.get(), f.group, &parent);
    // Comparing the whole list also catches a second warning for the same failure.
    QCOMPARE(answerer.texts, QStringList{warning});
    QCOMPARE(answerer.titles.value(0), QStringLiteral("Aviso..."));
    // A failed load leaves a table without rows and columns, not one filled up to the curve that
    // failed.
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 0);
}

void TstModelingStratiTableModel::itemModelTester()
{
    StratiFixture f;
    QWidget parent;
    Model model(f.dm.get(), f.catalogue.get(), f.group, &parent);
    // The tester listens to the model's signals and checks indexes, parents and row counts around
    // each change. In QtTest mode a broken rule fails this test, so the calls below need few
    // checks of their own.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The eroded thickness of row 0 is 0 already. Setting the value a cell holds counts as no
    // change and returns false.
    QVERIFY(model.setData(model.index(0, Model::ErodedColumn), QStringLiteral("0")) == false);
    // This edit touches more than its own cell: dropping the 50 m of row 1 also empties its two
    // erosion ages.
    QVERIFY(model.setData(model.index(1, Model::ErodedColumn), QStringLiteral("0")));
    model.insertRows(1, 2);
    model.removeRows(1, 2);
    // Sorting moves whole rows, and its undo moves them back; both must keep the model's signals
    // and indexes consistent. The reload that follows is tested the same way.
    CommandStratiTableSort *sort = new CommandStratiTableSort(&model);
    PdmuUndoManager::instance()->pushCommand(sort);
    stack()->undo();
    model.loadData();
}

void TstModelingStratiTableModel::editRules_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("accepted");
    // The last column is the raw text in the cell after the edit. For a refused edit it is the
    // value from before: "L1", "100", "10" or "3" in row 0.
    QTest::addColumn<QString>("cell");
    QTest::newRow("name trimmed") << 0 << 0 << "  Novo  " << int(Qt::EditRole) << true << "Novo";
    // Names are unique among the layers, so row 0 cannot take the name of row 1.
    QTest::newRow("name of another layer") << 0 << 0 << "L2" << int(Qt::EditRole) << false << "L1";
    QTest::newRow("same name") << 0 << 0 << "L1" << int(Qt::EditRole) << false << "L1";
    QTest::newRow("top not a number") << 0 << 2 << "abc" << int(Qt::EditRole) << false << "100";
    // An empty text is a valid edit of a top, although saving is refused while the cell is empty.
    QTest::newRow("top cleared") << 0 << 2 << "" << int(Qt::EditRole) << true << "";
    // A comma is accepted as the decimal sign, but the cell keeps a point: "150,5" becomes
    // "150.5".
    QTest::newRow("top decimal comma") << 0 << 2 << "150,5" << int(Qt::EditRole) << true << "150.5";
    QTest::newRow("same top") << 0 << 2 << "100" << int(Qt::EditRole) << false << "100";
    QTest::newRow("negative age") << 0 << 6 << "-5" << int(Qt::EditRole) << false << "10";
    QTest::newRow("age") << 0 << 6 << "12" << int(Qt::EditRole) << true << "12";
    // Lithologies are set by code through the user role, the role in which the cell also gives the
    // code back.
    QTest::newRow("known lithology") << 0 << 10 << "7" << int(Qt::UserRole) << true << "7";
    QTest::newRow("mixed lithology") << 0 << 10 << "10001" << int(Qt::UserRole) << true << "10001";
    // A number the catalogue lacks is accepted and leaves the cell empty, whereas a text that is
    // no number is refused and leaves the old code 3 in place.
    QTest::newRow("unknown lithology empties") << 0 << 10 << "55" << int(Qt::UserRole) << true << "";
    QTest::newRow("lithology not a number") << 0 << 10 << "x" << int(Qt::UserRole) << false << "3";
    // The display role only carries the rounded text, so writing through it is refused even for a
    // good value.
    QTest::newRow("display role") << 0 << 6 << "12" << int(Qt::DisplayRole) << false << "10";
}

void TstModelingStratiTableModel::editRules()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, value);
    QFETCH(int, role);
    QFETCH(bool, accepted);
    QFETCH(QString, cell);
    StratiFixture f;
    QWidget parent;
    Model model(f.dm.get(), f.catalogue.get(), f.group, &parent);
    const QString before = model.cell(row, column);
    QCOMPARE(model.setData(model.index(row, column), value, role), accepted);
    QCOMPARE(model.cell(row, column), cell);
    // One accepted edit makes exactly one undo step; a refused or unchanged one leaves no step
    // that would do nothing when undone.
    QCOMPARE(stack()->count(), accepted ? 1 : 0);
    if (accepted) {
        QCOMPARE(stack()->command(0)->text(), QStringLiteral("- Edição da tabela de estratigrafia"));
        stack()->undo();
        QCOMPARE(model.cell(row, column), before);
        stack()->redo();
        QCOMPARE(model.cell(row, column), cell);
    }
}

void TstModelingStratiTableModel::refusedValuePushesNothing_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("error");
    // The row in the message counts from 1, so model row 1 is "linha 2". The column title appears
    // here without the line break it has in the header and in the completeness messages.
    const QString below = QStringLiteral("O valor \"%1\" não foi colado na célula da linha 2 e coluna '%2': não é um número "
                                         "maior ou igual a zero.");
    QTest::newRow("negative deposition age") << 6 << "-5" << below.arg("-5", "Início da Deposição");
    QTest::newRow("negative eroded thickness") << 5 << "-1" << below.arg("-1", "Espessura Erodida");
    QTest::newRow("negative erosion age") << 8 << "-3" << below.arg("-3", "Início da Erosão");
    QTest::newRow("top not a number")
        << 2 << "alto" << QStringLiteral("O valor \"alto\" não foi colado na célula da linha 2 e coluna 'Topo': não é um número.");
}

// A value the command would refuse is refused by the model too, alone or inside a paste, where
// the refusal names the cell.
void TstModelingStratiTableModel::refusedValuePushesNothing()
{
    QFETCH(int, column);
    QFETCH(QString, value);
    QFETCH(QString, error);
    StratiFixture f;
    QWidget parent;
    Model model(f.dm.get(), f.catalogue.get(), f.group, &parent);
    const QString before = model.cell(1, column);
    QVERIFY(!model.setData(model.index(1, column), value));
    QCOMPARE(stack()->count(), 0);
    // The begin and end calls bracket a paste, and what happens between them becomes one undo
    // step. A bracket in which nothing was changed must leave no empty step behind.
    model.beginTableEdition();
    QString refusal;
    QVERIFY(!model.setDataBaseModel(model.index(1, column), value, {}, refusal));
    model.endTableEdition();
    QCOMPARE(refusal, error);
    QCOMPARE(stack()->count(), 0);
    QCOMPARE(model.cell(1, column), before);
    // The value the cell holds already is no refusal.
    refusal.clear();
    // Here the paste differs from setData: an unchanged value returns true with no message, so
    // pasting a block over equal cells does not stop at the first one. setData returns false for
    // the same case.
    QVERIFY(model.setDataBaseModel(model.index(1, column), before, {}, refusal));
    QVERIFY2(refusal.isEmpty(), qPrintable(refusal));
    QCOMPARE(stack()->count(), 0);
}

void TstModelingStratiTableModel::undoGivesBackWhatChanged_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QList<int>>("emptied");
    // Zero and an empty thickness both mean that nothing was eroded, so either one clears the
    // erosion ages in columns 8 and 9.
    QTest::newRow("thickness 0 empties erosion ages") << 5 << "0" << QList<int>{8, 9};
    QTest::newRow("thickness cleared empties erosion ages") << 5 << "" << QList<int>{8, 9};
    // Kinetics belong to source rocks only. Turning row 1 into a seal therefore empties column 12.
    QTest::newRow("element change empties kinetics") << 11 << "Selo" << QList<int>{12};
}

void TstModelingStratiTableModel::undoGivesBackWhatChanged()
{
    QFETCH(int, column);
    QFETCH(QString, value);
    QFETCH(QList<int>, emptied);
    StratiFixture f;
    QWidget parent;
    Model model(f.dm.get(), f.catalogue.get(), f.group, &parent);
    // The whole table is kept, not just the edited cell, so that undo is also held to the cells
    // emptied along with it and to the rows it should not touch.
    const QMap<int, QStringList> before = model.cells();
    QVERIFY(model.setData(model.index(1, column), value));
    for (int c : emptied)
        QCOMPARE(model.cell(1, c), QString());
    stack()->undo();
    QCOMPARE(model.cells(), before);
    // The side effect belongs to the command: redo has to empty the dependent cells again, not
    // only set the edited one.
    stack()->redo();
    for (int c : emptied)
        QCOMPARE(model.cell(1, c), QString());
}

// Replaces the rounding to 6 digits of stored values: only the display rounds, so a name edit
// writes every depth and age back as it was.
void TstModelingStratiTableModel::untouchedValuesWrittenBitExact()
{
    // The last two tops have digits beyond the sixth decimal. Rounded there, 20000.000000001 would
    // be written as 20000.
    StratiFixture f({100.0, 1234.5678, 12345.678901234, 20000.000000001});
    f.setNumbers("Deposition Age Begin", {10.123456789, 30, 60, kNa});
    QWidget parent;
    Model model(f.dm.get(), f.catalogue.get(), f.group, &parent);
    QVERIFY(model.setData(model.index(0, Model::NameColumn), QStringLiteral("Outro")));
    // The signal count shows that the write is one update block, so listeners on the group are
    // told once and not once per curve.
    QSignalSpy blocks(f.group.data(), &PdmCurveGroup::afterUpdateBlock);
    model.pdmWrite();
    QCOMPARE(blocks.count(), 1);
    // The vectors are compared element by element with ==. QCOMPARE on two single doubles allows a
    // relative difference of about 1e-12 and would take 20000 for 20000.000000001, whose relative
    // distance is only 5e-14.
    QCOMPARE(f.tops->data(), (QVector<double>{100.0, 1234.5678, 12345.678901234, 20000.000000001}));
    QCOMPARE(f.numbers("Deposition Age Begin")->value(0), 10.123456789);
    // An absent value is an empty cell in the table and has to come back as the absent value, not
    // as 0.
    QCOMPARE(f.numbers("Erosion Age Begin")->value(0), kNa);
    QCOMPARE(f.numbers("ID")->data(), (QVector<double>{1, 2, 3, 4}));
    QCOMPARE(f.texts("Name")->value(0), QStringLiteral("Outro"));
    QCOMPARE(f.texts("Kinetics")->value(1), QStringLiteral("TII"));
}

void TstModelingStratiTableModel::unitRoundTrip()
{
    StratiFixture f;
    QWidget parent;
    Model model(f.dm.get(), f.catalogue.get(), f.group, &parent);
    const Unit m(QStringLiteral("m"));
    const Unit ft(QStringLiteral("ft"));
    // Depth columns share one unit: the change is requested on the top column, and the eroded
    // thickness header switches to feet with it.
    PdmuUndoManager::instance()->pushCommand(new CommandStratiTableUnit(&model, Model::TopColumn, m, ft));
    QCOMPARE(model.headerData(Model::ErodedColumn, Qt::Horizontal).toString(), QStringLiteral("Espessura\nErodida\n[ft]"));
    // 1234.5678 / 0.3048 = 4050.4193, shown with two decimals.
    QCOMPARE(model.data(model.index(1, Model::TopColumn)).toString(), QStringLiteral("4050.42"));
    const QMap<int, QStringList> inFeet = model.cells();
    PdmuUndoManager::instance()->pushCommand(new CommandStratiTableUnit(&model, Model::TopColumn, ft, m));
    double top = 0;
    QVERIFY(Model::readNumber(model.cell(1, Model::TopColumn), &top));
    // The second command converts the feet back to metres, and two conversions may differ from the
    // start in the last bits. Hence the relative tolerance here, where the undo below is compared
    // text by text.
    QVERIFY(std::fabs(top - 1234.5678) <= 1e-12 * 1234.5678);
    QVERIFY(Model::readNumber(model.cell(1, Model::ErodedColumn), &top));
    QVERIFY(std::fabs(top - 50.0) <= 1e-12 * 50.0);
    // Undoes only the return to metres, so the table must show the very texts it had in feet, and
    // the column unit must follow.
    stack()->undo();
    QCOMPARE(model.cells(), inFeet);
    QCOMPARE(model.columnUnit(Model::TopColumn).symbol(), ft.symbol());
    stack()->undo();
    QCOMPARE(model.columnUnit(Model::ThicknessColumn).symbol(), m.symbol());
    // After both undos the text is the original one again, with no digits left over from the
    // conversions.
    QCOMPARE(model.cell(1, Model::TopColumn), QStringLiteral("1234.5678"));
}

// The write converts on its own: the index and curves keep their work units.
void TstModelingStratiTableModel::writeKeepsSharedWorkUnits()
{
    StratiFixture f;
    QWidget parent;
    Model model(f.dm.get(), f.catalogue.get(), f.group, &parent);
    PdmuUndoManager::instance()->pushCommand(
        new CommandStratiTableUnit(&model, Model::TopColumn, Unit(QStringLiteral("m")), Unit(QStringLiteral("ft"))));
    // The table is in feet at this point while the curves work in metres, so the numbers have to
    // be converted on their way out: 4050.42 ft in the table is 1234.5678 m on the index.
    model.pdmWrite();
    QCOMPARE(f.tops->workUnit().symbol(), QStringLiteral("m"));
    QCOMPARE(f.numbers("Eroded Thickness")->workUnit().symbol(), QStringLiteral("m"));
    // The value went to feet and back, so it is compared with a small tolerance and not bit by
    // bit.
    QVERIFY(std::fabs(f.tops->value(1) - 1234.5678) <= 1e-9);
    QVERIFY(std::fabs(f.numbers("Eroded Thickness")->value(1) - 50.0) <= 1e-12);
}

void TstModelingStratiTableModel::saveCheck_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("top");
    QTest::addColumn<bool>("passes");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty top") << 1 << "" << false << "Erro: célula da linha 2 e coluna 'Topo' está vazia!";
    // 50 in row 2 lies below the 1234.5678 of row 1, and the message names both lines of the pair.
    QTest::newRow("smaller below") << 2 << "50" << false
                                   << "Erro: ordem crescente não respeitada na coluna 'Topo' entre as células das linhas 2 e 3.";
    // Equal neighbouring tops are allowed; they describe a layer of zero thickness.
    QTest::newRow("equal tops") << 2 << "1234.5678" << true << "";
}

void TstModelingStratiTableModel::saveCheck()
{
    QFETCH(int, row);
    QFETCH(QString, top);
    QFETCH(bool, passes);
    QFETCH(QString, message);
    StratiFixture f;
    QWidget parent;
    Model model(f.dm.get(), f.catalogue.get(), f.group, &parent);
    QVERIFY(model.setData(model.index(row, Model::TopColumn), top));
    QString text;
    QCOMPARE(model.validateTable(text, true), passes);
    QCOMPARE(text, message);
    // The second argument may affect the message but not the verdict. Only the result is compared
    // here.
    QCOMPARE(model.validateTable(text, false), passes);
}

namespace {

// Changes "curve:row:value" applied to the stored group: "Top" is the index, "na" the absent
// value of a numeric curve; "clear" empties the group, "base only" leaves one horizon.
void applyChanges(StratiFixture &f, const QStringList &changes)
{
    // Changes are applied in list order, and a name that is neither "Top" nor a curve of the
    // fixture fails the test.
    for (const QString &change : changes) {
        if (change == QLatin1String("clear") || change == QLatin1String("base only")) {
            // Both words start by removing every row. "base only" then adds one row with absent
            // numbers and empty texts, which is a table with a closing row and no layer.
            f.group->clearRows();
            if (change == QLatin1String("base only"))
                f.group->appendRows(1, kNa, QString());
            continue;
        }
        // Splitting keeps empty parts, so "Name:1:" gives three parts with an empty value, which
        // clears the text. A value must not contain a colon itself, since only the third part is
        // used. Rows count from 0.
        const QStringList parts = change.split(QLatin1Char(':'));
        const QString name = parts.at(0);
        const int row = parts.at(1).toInt();
        const QString value = parts.at(2);
        if (name == QLatin1String("Top"))
            f.tops->replace(row, value.toDouble());
        else if (PdmTextCurve *texts = f.texts(qPrintable(name)))
            texts->replace(row, value);
        else if (PdmNumericCurve *numbers = f.numbers(qPrintable(name)))
            numbers->replace(row, value == QLatin1String("na") ? kNa : value.toDouble());
        else
            QFAIL(qPrintable(change));
    }
}

} // namespace

void TstModelingStratiTableModel::storedChecks_data()
{
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QString>("complete");
    QTest::addColumn<QString>("consistent");
    // %1 is the line counted from 1 and %2 the column title, which keeps its line break in these
    // messages.
    const QString missing = QStringLiteral("Dado faltante: célula da linha %1 e coluna '%2' está vazia!");
    // Ages count back from today, so what happened earlier has the larger number. The two-argument
    // call fills %1 with the age that must be smaller and %2 with the larger one; the arg() after
    // it fills the line.
    const QString later = QStringLiteral("Dado inconsistente: na linha %3, '%2' deve ser maior do que '%1'.");
    QTest::newRow("fine") << QStringList() << "" << "";
    QTest::newRow("no layer") << QStringList{"clear"}
                              << "Dado faltante: precisa ter pelo menos uma (1) camada cadastrada na tabela para criar um modelo!"
                              << "";
    // The closing row does not count as a layer, so a table with only that row fails like an empty
    // one. Consistency has nothing to compare and passes.
    QTest::newRow("base row only") << QStringList{"base only"}
                                   << "Dado faltante: precisa ter pelo menos uma (1) camada cadastrada na tabela para criar um modelo!"
                                   << "";
    QTest::newRow("empty name") << QStringList{"Name:1:"} << missing.arg(2).arg("Nome") << "";
    QTest::newRow("empty style") << QStringList{"Style:0:"} << missing.arg(1).arg("Estilo") << "";
    QTest::newRow("empty element") << QStringList{"Element:2:"} << missing.arg(3).arg("Sistema\nPetrolífero") << "";
    QTest::newRow("source rock without kinetics") << QStringList{"Kinetics:1:"} << missing.arg(2).arg("Cinética") << "";
    // Row 0 has no kinetics and passes as it is. Making it a source rock turns the same empty cell
    // into a missing value.
    QTest::newRow("kinetics only for source rocks") << QStringList{"Element:0:Rocha Geradora"}
                                                    << missing.arg(1).arg("Cinética") << "";
    QTest::newRow("text columns before rows") << QStringList{"Kinetics:1:", "Element:2:"}
                                              << missing.arg(3).arg("Sistema\nPetrolífero") << "";
    QTest::newRow("texts before numbers") << QStringList{"Deposition Age Begin:0:na", "Name:2:"}
                                          << missing.arg(3).arg("Nome") << "";
    // An absent eroded thickness is read as no erosion. It is not reported itself, and it also
    // lifts the need for erosion ages in row 1.
    QTest::newRow("eroded thickness never missing")
        << QStringList{"Eroded Thickness:0:na", "Eroded Thickness:1:na", "Erosion Age Begin:1:na", "Erosion Age End:1:na"}
        << "" << "";
    QTest::newRow("no deposition begin") << QStringList{"Deposition Age Begin:0:na"}
                                         << missing.arg(1).arg("Início da\nDeposição") << "";
    QTest::newRow("no deposition end") << QStringList{"Deposition Age End:2:na"}
                                       << missing.arg(3).arg("Final da\nDeposição") << "";
    QTest::newRow("eroded without erosion begin") << QStringList{"Erosion Age Begin:1:na"}
                                                  << missing.arg(2).arg("Início da\nErosão") << "";
    QTest::newRow("eroded without erosion end") << QStringList{"Erosion Age End:1:na"}
                                                << missing.arg(2).arg("Final da\nErosão") << "";
    QTest::newRow("zero erosion needs no ages")
        << QStringList{"Eroded Thickness:1:0", "Erosion Age Begin:1:na", "Erosion Age End:1:na"} << "" << "";
    QTest::newRow("no lithology") << QStringList{"Lithology:2:na"} << missing.arg(3).arg("Litologia") << "";
    QTest::newRow("number columns in order") << QStringList{"Lithology:0:na", "Deposition Age End:2:na"}
                                             << missing.arg(3).arg("Final da\nDeposição") << "";
    // Row 0 begins at 10, so an end of 15 would lie before its beginning.
    QTest::newRow("deposition ends before it begins")
        << QStringList{"Deposition Age End:0:15"} << ""
        << later.arg("Final da\nDeposição", "Início da\nDeposição").arg(1);
    // Beginning and end may coincide: 10 and 10 pass.
    QTest::newRow("equal deposition ages") << QStringList{"Deposition Age End:0:10"} << "" << "";
    // The rows run from young to old. With 25 the deposition of row 0 would begin before that of
    // row 1 had ended.
    QTest::newRow("older than the layer below")
        << QStringList{"Deposition Age Begin:0:25"} << ""
        << "Dado inconsistente: 'Início da\nDeposição' da linha 1 deve ser menor do que 'Final da\nDeposição' da linha 2. ";
    // Erosion is stricter than deposition: an end equal to the beginning is refused.
    QTest::newRow("erosion ends as it begins")
        << QStringList{"Erosion Age End:1:18"} << ""
        << later.arg("Final da\nErosão", "Início da\nErosão").arg(2);
    QTest::newRow("erosion before deposition ended")
        << QStringList{"Erosion Age Begin:1:21"} << ""
        << later.arg("Início da\nErosão", "Final da\nDeposição").arg(2);
    // With a thickness of 0 the erosion ages are not compared at all, so even an end of 30 passes.
    QTest::newRow("erosion ages of an uneroded layer")
        << QStringList{"Eroded Thickness:1:0", "Erosion Age End:1:30"} << "" << "";
    // Both rows are wrong: row 0 ends its erosion at 3 after beginning it at 2, and row 1 ends
    // deposition at 35. The erosion of row 0 is reported, so a row is finished before the next one
    // starts.
    QTest::newRow("one row's four checks before the next row's")
        << QStringList{"Eroded Thickness:0:5", "Erosion Age Begin:0:2", "Erosion Age End:0:3", "Deposition Age End:1:35"}
        << "" << later.arg("Final da\nErosão", "Início da\nErosão").arg(1);
    // Giving row 2 the top of row 1 makes row 1 zero thick: 1234.5678 - 1234.5678 = 0. Code 10001,
    // the mixed lithology, is refused only there.
    QTest::newRow("mixed lithology in a zero thickness")
        << QStringList{"Top:2:1234.5678", "Lithology:1:10001"} << ""
        << "Dado inconsistente: 'Litologia' não pode ser do tipo misturada numa camada de espessura nula (linha 2)";
    QTest::newRow("mixed lithology in a thick layer") << QStringList{"Lithology:1:10001"} << "" << "";
    QTest::newRow("ages before thickness")
        << QStringList{"Top:2:1234.5678", "Lithology:1:10001", "Deposition Age End:2:70"} << ""
        << later.arg("Final da\nDeposição", "Início da\nDeposição").arg(3);
}

// The checks on the stored group; the run's checks give the same texts.
void TstModelingStratiTableModel::storedChecks()
{
    QFETCH(QStringList, changes);
    QFETCH(QString, complete);
    QFETCH(QString, consistent);
    StratiFixture f;
    // The changes go into the stored group before the model loads it, so the model and the run's
    // functions below judge the same data.
    applyChanges(f, changes);
    QWidget parent;
    Model model(f.dm.get(), f.catalogue.get(), f.group, &parent);
    QString text;
    QCOMPARE(model.checkCompleteness(text, true), complete.isEmpty());
    QCOMPARE(text, complete);
    QCOMPARE(model.checkCompleteness(text, false), complete.isEmpty());
    // The text is emptied between calls, so a passing check is compared with an empty text and not
    // with what an earlier call left there.
    text.clear();
    QCOMPARE(model.checkConsistency(text, true), consistent.isEmpty());
    QCOMPARE(text, consistent);
    QString run;
    // The run's functions get the group and the column titles directly, without the table.
    // Changing a message or the order of checks on one side only makes this comparison fail.
    QCOMPARE(bmiCheckStratigraphyComplete(f.group, bmiStratigraphyColumnTitles(), run), complete.isEmpty());
    QCOMPARE(run, complete);
    run.clear();
    QCOMPARE(bmiCheckStratigraphyConsistent(f.group, bmiStratigraphyColumnTitles(), run), consistent.isEmpty());
    QCOMPARE(run, consistent);
}

void TstModelingStratiTableModel::checkMessagesTranslatedAsQObject()
{
    // The check messages are looked up in the "QObject" context, while the column titles belong to
    // the table model's own. With only the first translated, the sentence carries "EN " and the
    // title inside it stays 'Nome'.
    ContextTranslator translator("QObject");
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const auto guard = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    StratiFixture f;
    applyChanges(f, {"Name:1:"});
    QWidget parent;
    Model model(f.dm.get(), f.catalogue.get(), f.group, &parent);
    QString text;
    QVERIFY(!model.checkCompleteness(text, true));
    QCOMPARE(text, QStringLiteral("EN Dado faltante: célula da linha 2 e coluna 'Nome' está vazia!"));
    // This edit is never written to the group. validateTable still reports it, since it reads the
    // cells of the table, while the completeness check above reported what was stored.
    QVERIFY(model.setData(model.index(1, Model::TopColumn), QString()));
    QVERIFY(!model.validateTable(text, true));
    QCOMPARE(text, QStringLiteral("EN Erro: célula da linha 2 e coluna 'Topo' está vazia!"));
}

void TstModelingStratiTableModel::pasteBelowLastLayerIsOneStep()
{
    StratiFixture f;
    QWidget parent;
    Model model(f.dm.get(), f.catalogue.get(), f.group, &parent);
    const QMap<int, QStringList> before = model.cells();
    // Everything up to endTableEdition, the added rows as well as the five names, has to end up in
    // a single undo step.
    model.beginTableEdition();
    // Five names pasted down from the last layer (row 2 of 4): three rows are missing.
    int missing = 3;
    QString error;
    QVERIFY(model.canAddRows(&parent, model.index(2, 0), missing, error));
    QModelIndex at = model.index(2, Model::NameColumn);
    for (int i = 0; i < 5; ++i) {
        QVERIFY(model.setDataBaseModel(at, QStringLiteral("P%1").arg(i), {}, error));
        // Moves the index down one row and back to the name column; the loop relies on it being
        // changed in place.
        model.nextRow(at, Model::NameColumn, nullptr);
    }
    model.endTableEdition();
    QCOMPARE(model.rowCount(), 7);
    // P0 overwrites the name in row 2, P1 to P3 fill the three new rows and P4 lands on the
    // closing row, now row 6. The closing row keeps id 4, and the new ids 5 to 7 read 7, 6, 5 from
    // top to bottom.
    QCOMPARE(model.columnCells(Model::NameColumn), (QStringList{"L1", "L2", "P0", "P1", "P2", "P3", "P4"}));
    // The new rows went above the base row, which took the last name; each has a new id.
    QCOMPARE(model.columnCells(Model::IdColumn), (QStringList{"1", "2", "3", "7", "6", "5", "4"}));
    QCOMPARE(stack()->count(), 1);
    // A paste has its own step text, different from that of a single cell edit.
    QCOMPARE(stack()->command(0)->text(), QStringLiteral("- Edição na tabela"));
    // One undo takes away the three rows and restores the two overwritten names together.
    stack()->undo();
    QCOMPARE(model.cells(), before);
    stack()->redo();
    QCOMPARE(model.rowCount(), 7);
    QCOMPARE(model.cell(4, Model::NameColumn), QStringLiteral("P2"));
}

void TstModelingStratiTableModel::sortAndUndo()
{
    StratiFixture f({300.0, 100.0, 200.0, 150.0});
    QWidget parent;
    Model model(f.dm.get(), f.catalogue.get(), f.group, &parent);
    const QMap<int, QStringList> before = model.cells();
    PdmuUndoManager::instance()->pushCommand(new CommandStratiTableSort(&model));
    // Only the layers are sorted; the closing row stays last. Its own top of 150 would now lie
    // above the deepest layer, so it is raised to 300, which gives that layer a thickness of 0 and
    // not -150.
    QCOMPARE(model.columnCells(Model::TopColumn), (QStringList{"100", "200", "300", "300"}));
    QCOMPARE(model.columnCells(Model::NameColumn), (QStringList{"L2", "L3", "L1", "Base"}));
    // Undo must restore the row order and also the closing row's top of 150.
    stack()->undo();
    QCOMPARE(model.cells(), before);
}

void TstModelingStratiTableModel::rowsAddedAndRemoved()
{
    StratiFixture f({0.0, 10.0});
    QWidget parent;
    Model model(f.dm.get(), f.catalogue.get(), f.group, &parent);
    // Inserted rows with data: a lithology code the catalogue lacks is written empty.
    PdmuUndoManager::instance()->pushCommand(new CommandStratiTableAddRemRow(
        false, &model, 1, 2, {{Model::NameColumn, {"N1", "N2"}}, {Model::LithologyColumn, {"7", "99"}}}));
    // The rows went in at position 1, hence mid(1, 2). Code 99 empties just its own cell; the row
    // is still inserted.
    QCOMPARE(model.columnCells(Model::LithologyColumn).mid(1, 2), (QStringList{"7", ""}));
    QCOMPARE(model.rowCount(), 4);
    stack()->undo();
    QCOMPARE(model.rowCount(), 2);
}

void TstModelingStratiTableModel::removalIsExact_data()
{
    QTest::addColumn<QVector<double>>("tops");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("names");
    const QVector<double> two = {0.0, 10.0};
    const QVector<double> four = {100.0, 1234.5678, 1500.0, 2000.0};
    // The number of tops sets the number of rows, so this table has two. Removing one of them must
    // leave the other, whichever end it is taken from.
    QTest::newRow("first of two rows") << two << 0 << 1 << QStringList{"L2"};
    QTest::newRow("last of two rows") << two << 1 << 1 << QStringList{"L1"};
    QTest::newRow("one of four") << four << 1 << 1 << QStringList{"L1", "L3", "Base"};
    // Rows 2 and 3 are all that exist from row 2 on, so a count of 5 removes those two, the
    // closing row included.
    QTest::newRow("count past the end") << four << 2 << 5 << QStringList{"L1", "L2"};
    QTest::newRow("row past the end") << four << 4 << 1 << QStringList{"L1", "L2", "L3", "Base"};
    // A start outside the table removes nothing. It is not moved to the nearest row, so -1 does
    // not take row 0.
    QTest::newRow("negative row") << four << -1 << 1 << QStringList{"L1", "L2", "L3", "Base"};
}

// A removal takes exactly the rows asked for (that exist), and undo gives them back.
void TstModelingStratiTableModel::removalIsExact()
{
    QFETCH(QVector<double>, tops);
    QFETCH(int, row);
    QFETCH(int, count);
    QFETCH(QStringList, names);
    StratiFixture f(tops);
    QWidget parent;
    Model model(f.dm.get(), f.catalogue.get(), f.group, &parent);
    const QMap<int, QStringList> before = model.cells();
    // The first argument chooses removal; false inserts rows. The command goes on the stack even
    // when no row qualifies, and its undo and redo must then change nothing.
    PdmuUndoManager::instance()->pushCommand(new CommandStratiTableAddRemRow(true, &model, row, count, {}));
    QCOMPARE(model.columnCells(Model::NameColumn), names);
    QCOMPARE(model.rowCount(), int(names.size()));
    stack()->undo();
    QCOMPARE(model.cells(), before);
    stack()->redo();
    QCOMPARE(model.columnCells(Model::NameColumn), names);
}

void TstModelingStratiTableModel::undoKeepsStoredLithologies_data()
{
    QTest::addColumn<bool>("sort");
    QTest::newRow("row removal") << false;
    QTest::newRow("sort") << true;
}

// Undo gives the rows back with their own lithology codes, also one the catalogue lost in the
// meantime; the view shows that code as unknown.
void TstModelingStratiTableModel::undoKeepsStoredLithologies()
{
    QFETCH(bool, sort);
    StratiFixture f({300.0, 100.0, 200.0, 150.0});
    // Covers the three kinds of code: 3 and 7 from the catalogue, 10001 for a mixed lithology, and
    // an absent value in the closing row.
    f.setNumbers("Lithology", {3, 10001, 7, kNa});
    QWidget parent;
    Model model(f.dm.get(), f.catalogue.get(), f.group, &parent);
    const QMap<int, QStringList> before = model.cells();
    if (sort)
        PdmuUndoManager::instance()->pushCommand(new CommandStratiTableSort(&model));
    else
        PdmuUndoManager::instance()->pushCommand(new CommandStratiTableAddRemRow(true, &model, 0, 2, {}));
    // The lithology disappears between the command and its undo, while code 3 is held by the undo
    // data.
    QVERIFY(f.catalogue->removeLithology(3));
    stack()->undo();
    // An edit or an insertion empties an unknown code, but undo must not apply that rule, or row 0
    // would come back without its 3.
    QCOMPARE(model.cells(), before);
    QCOMPARE(model.index(0, Model::LithologyColumn).data().toString(), QStringLiteral("Litologia desconhecida (3)"));
    // A code the catalogue does not know gets the same peach background as a missing value, though
    // the cell is not empty.
    QCOMPARE(model.index(0, Model::LithologyColumn).data(Qt::BackgroundRole).value<QBrush>().color(),
             QColor(255, 218, 185));
    QCOMPARE(model.index(1, Model::LithologyColumn).data().toString(), QStringLiteral("Litologia misturada"));
    QCOMPARE(model.index(2, Model::LithologyColumn).data().toString(), QStringLiteral("Folhelho"));
    QCOMPARE(model.index(2, Model::LithologyColumn).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::white));
}

void TstModelingStratiTableModel::unitUndoGivesEveryTextBack_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("depths m to ft") << int(Model::TopColumn) << "m" << "ft";
    // Base and thickness are computed, not stored, but a unit change may start from their headers
    // as well and converts the depth columns together.
    QTest::newRow("from the base column") << int(Model::BaseColumn) << "m" << "ft";
    QTest::newRow("from the thickness column") << int(Model::ThicknessColumn) << "m" << "km";
    QTest::newRow("ages Ma to a") << int(Model::DepositionEndColumn) << "Ma" << "a";
}

// However often the change is redone, undo shows every cell (the computed base and thickness
// included) and header as before the first conversion.
void TstModelingStratiTableModel::unitUndoGivesEveryTextBack()
{
    QFETCH(int, column);
    QFETCH(QString, from);
    QFETCH(QString, to);
    // Decimals such as 1500.1 and 2000.3 have no exact binary form, so a value converted there and
    // back could show it in its last digits.
    StratiFixture f({100.0, 1234.5678, 1500.1, 2000.3});
    QWidget parent;
    Model model(f.dm.get(), f.catalogue.get(), f.group, &parent);
    const QStringList before = shownTable(model);
    const QMap<int, QStringList> cells = model.cells();
    QStringList units;
    for (int c = Model::TopColumn; c <= Model::ErosionEndColumn; ++c)
        units << model.columnUnit(c).symbol();
    PdmuUndoManager::instance()->pushCommand(new CommandStratiTableUnit(&model, column, Unit(from), Unit(to)));
    const QStringList converted = shownTable(model);
    // Makes sure the conversion changed what is shown. Otherwise the undo comparisons below would
    // pass without proving anything.
    QVERIFY(converted != before);
    // Several rounds are needed: an undo that converted back instead of restoring could drift a
    // little each time and still look right after the first.
    for (int i = 0; i < 3; ++i) {
        stack()->undo();
        QCOMPARE(shownTable(model), before);
        QCOMPARE(model.cells(), cells);
        stack()->redo();
        QCOMPARE(shownTable(model), converted);
    }
    stack()->undo();
    // The list was filled starting at the top column, so that column's unit is at position 0.
    for (int c = Model::TopColumn; c <= Model::ErosionEndColumn; ++c)
        QCOMPARE(model.columnUnit(c).symbol(), units.at(c - Model::TopColumn));
}

// Closing the table leaves its commands harmless: undo and redo do nothing to a gone model.
void TstModelingStratiTableModel::commandsOutliveTheTable()
{
    StratiFixture f;
    auto *parent = new QWidget;
    // The model is created on the heap because its parent widget owns it and deletes it below.
    auto *model = new Model(f.dm.get(), f.catalogue.get(), f.group, parent);
    // Rows 0 to 2 are edited in turn with the values 100 to 119. Each differs from what the cell
    // holds, so all 20 edits are accepted, and with the sort the stack holds 21 steps.
    for (int i = 0; i < 20; ++i)
        QVERIFY(model->setData(model->index(i % 3, Model::DepositionBeginColumn), QString::number(100 + i)));
    PdmuUndoManager::instance()->pushCommand(new CommandStratiTableSort(model));
    QCOMPARE(stack()->count(), 21);
    // Deletes the model as a child of the widget, while the 21 commands stay on the stack.
    delete parent;
    while (stack()->canUndo())
        stack()->undo();
    while (stack()->canRedo())
        stack()->redo();
    // Nothing was written with pdmWrite, so the stored age is still the fixture's 10, and running
    // the orphaned commands must not have changed it.
    QCOMPARE(f.numbers("Deposition Age Begin")->value(0), 10.0);
}

// Creates the application object that QWidget and QPixmap need before the tests run. The moc
// output is included afterwards because the Q_OBJECT class is declared in a source file and not in
// a header.
QTEST_MAIN(TstModelingStratiTableModel)
#include "tst_displayViewerModelingStratiTableModel.moc"
