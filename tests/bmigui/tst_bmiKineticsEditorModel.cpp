// The kinetics editor's two table models: cell texts, units, edits that are refused or stored,
// rows at the edges, what is handed back for storing, and paste through the program's copy and
// paste.
#include "bmiKinetics.h"
#include "bmiKineticsCommands.h"
#include "bmiKineticsEditorModel.h"
#include "modalAnswerer.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmuUndoManager.h"
#include "qtColorComboBox.h"
#include "qtCopyPaste.h"
#include "zornaTestUnits.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QMimeData>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <cfloat>

namespace {

struct TstLib
{
    PdmDataManager dm;
    PdmSharedProject project = dm.createShared(new PdmProject());
    PdmuUndoStack stack;

    BmiKineticsModelPtr model(const QString &name, const QList<BmiKineticsCompInfo> &comps,
                              const BmiKineticsDataTables &tables, bool perComponent = false)
    {
        stack.push(new BmiCommandKineticsAddDel(false, name, &dm, project));
        const BmiKineticsModelPtr m = BmiKinetics::openKinetics(project, name);
        m->setOtherField(BmiKinetics::CompFreqFact, perComponent);
        auto *step = new PdmuUndoCommand(QStringLiteral("fill"));
        new BmiCommandKineticsUpdateComp(m, comps, step);
        new BmiCommandKineticsUpdateData(&dm, project, m, tables, step);
        stack.push(step);
        return m;
    }

    BmiKineticsModelPtr standard()
    {
        return model("K", {{"A", "#ff0000", 40, 1e14}, {"B", "#0000ff", 60, 2e14}},
                     {{"A", {{40, {30, 1e14}}, {45, {70, 1e14}}}}, {"B", {{60, {100, 123456789}}}}});
    }
};

QString cell(const QAbstractItemModel &m, int r, int c, int role = Qt::DisplayRole)
{
    return m.data(m.index(r, c), role).toString();
}

} // namespace

class TstBmiKineticsEditorModel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void formatValue_data();
    void formatValue();
    void cellBrush();
    void colourNames_data();
    void colourNames();
    void emptyModel();
    void itemModelTester();
    void compCells();
    void compRename_data();
    void compRename();
    void compNumbers_data();
    void compNumbers();
    void compUnits_data();
    void compUnits();
    void compChanged();
    void compTemplate();
    void dataCells();
    void dataEdits_data();
    void dataEdits();
    void duplicateEnergyAfterConversion();
    void sortedEnergies();
    void rows();
    void tablesIfChanged();
    void rowsWithoutEnergy();
    void perComponentColumns();
    void dataTemplate();
    void pasteNames_data();
    void pasteNames();
    void pasteOwnEnergiesBack();
    void pasteColours();
    void pasteSkipsFrequencyColumns();
};

void TstBmiKineticsEditorModel::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TstBmiKineticsEditorModel::formatValue_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("text");
    QTest::newRow("missing") << -99999.0 << 0 << "";
    QTest::newRow("largest") << DBL_MAX << 0 << "";
    QTest::newRow("lowest") << -DBL_MAX << int('f') << "";
    QTest::newRow("near zero") << 1e-13 << 0 << "";
    QTest::newRow("g") << 123456789.0 << 0 << "1.23457e+08";
    QTest::newRow("g precision 2") << 123456789.0 << int('g') << "1.2e+08";
    QTest::newRow("f") << 40.0 << int('f') << "40.00";
    QTest::newRow("negative") << -5.5 << 0 << "-5.5";
}

void TstBmiKineticsEditorModel::formatValue()
{
    QFETCH(double, value);
    QFETCH(int, format);
    QFETCH(QString, text);
    QCOMPARE(formatKineticsValue(value, char(format)), text);
}

void TstBmiKineticsEditorModel::cellBrush()
{
    QImage base = kineticsCellBrush(true, 5).textureImage();
    QCOMPARE(base.pixelColor(0, 0), QColor(224, 238, 255));
    QCOMPARE(base.pixelColor(3, 3), QColor(224, 238, 255));
    const QImage plain = kineticsCellBrush(false, 5).textureImage();
    QCOMPARE(plain.pixelColor(2, 5), QColor(Qt::white));
    // A missing value: the dotted light red over the base.
    const QImage missing = kineticsCellBrush(false, -99999).textureImage();
    bool red = false;
    for (int y = 0; y < missing.height(); ++y)
        for (int x = 0; x < missing.width(); ++x)
            red |= missing.pixelColor(x, y) == QColor(255, 127, 127);
    QVERIFY(red);
}

void TstBmiKineticsEditorModel::colourNames_data()
{
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("name");
    QTest::newRow("red") << "#ff0000" << "Red";
    QTest::newRow("named") << "blue" << "Blue";
    QTest::newRow("gray") << "#a0a0a4" << "Gray";
    QTest::newRow("other") << "#123456" << "#123456";
    QTest::newRow("not a colour") << "nada" << "nada";
}

void TstBmiKineticsEditorModel::colourNames()
{
    QFETCH(QString, colour);
    QFETCH(QString, name);
    QCOMPARE(qtColorDisplayName(colour), name);
}

void TstBmiKineticsEditorModel::emptyModel()
{
    TstLib lib;
    const BmiKineticsModelPtr m = lib.model("N", {}, {});
    BmiKineticsEditorCompModel comp(m);
    BmiKineticsEditorDataModel data(m);
    QCOMPARE(comp.rowCount(), 4);
    QCOMPARE(comp.columnCount(), 0);
    QCOMPARE(data.columnCount(), 1);
    QCOMPARE(data.rowCount(), 1);
    QCOMPARE(data.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Energia de ativação\nkJ/mole"));
    QCOMPARE(cell(data, 0, 0), QStringLiteral("Total:"));
}

void TstBmiKineticsEditorModel::itemModelTester()
{
    TstLib lib;
    const BmiKineticsModelPtr m = lib.standard();
    BmiKineticsEditorCompModel comp(m);
    BmiKineticsEditorDataModel data(m);
    comp.setEditable(true);
    data.setEditable(true);
    QAbstractItemModelTester compTester(&comp, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester dataTester(&data, QAbstractItemModelTester::FailureReportingMode::QtTest);
    comp.addComponent("C");
    data.addComponent("C");
    comp.swapComponents(0, 2);
    data.swapComponents(0, 2);
    data.insertRow(0);
    data.insertRow(data.rowCount());
    data.insertRow(2);
    data.subtractRowFromTotals(1);
    data.removeRow(1);
    QVERIFY(data.setData(data.index(1, 0), "50"));
    comp.removeComponent(1);
    data.removeComponent(1);
    QString error;
    BmiKinetics::addTemplateGroup(lib.project, BmiKinetics::createTemplateGroup(&lib.dm, "T", &error));
    bmiKineticsWriteComponents(BmiKineticsModelPtr(), BmiKinetics::openTemplate(lib.project, "T"),
                               {{"A", "#ff0000", -99999, -99999}});
    comp.setTemplate(BmiKinetics::openTemplate(lib.project, "T"));
    data.setTemplate(BmiKinetics::openTemplate(lib.project, "T"));
}

void TstBmiKineticsEditorModel::compCells()
{
    TstLib lib;
    BmiKineticsEditorCompModel comp(lib.standard());
    QCOMPARE(comp.columnCount(), 2);
    QCOMPARE(cell(comp, 0, 0), QStringLiteral("A"));
    QCOMPARE(cell(comp, 1, 1), QStringLiteral("60"));
    QCOMPARE(cell(comp, 2, 0), QStringLiteral("1e+14"));
    QCOMPARE(cell(comp, 3, 0), QStringLiteral("Red"));
    QCOMPARE(cell(comp, 3, 0, Qt::UserRole), QStringLiteral("#ff0000"));
    QCOMPARE(comp.data(comp.index(1, 0), Qt::TextAlignmentRole).toInt(), 130);
    QCOMPARE(comp.data(comp.index(0, 0), Qt::TextAlignmentRole).toInt(), 129);
    QCOMPARE(comp.data(comp.index(3, 0), Qt::DecorationRole).value<QPixmap>().toImage().pixelColor(5, 5),
             QColor(Qt::red));
    QCOMPARE(comp.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Comp. 2"));
    QCOMPARE(comp.headerData(1, Qt::Vertical).toString(), QStringLiteral("Proporção (%)"));
    QCOMPARE(comp.headerData(2, Qt::Vertical).toString(), QStringLiteral("Fator de frequência (1/s)"));
    QCOMPARE(comp.headerData(0, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), QColor(Qt::darkBlue));
    QCOMPARE(comp.headerData(1, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    QCOMPARE(comp.headerData(2, Qt::Vertical, Qt::UserRole).toString(), QStringLiteral("1/s"));
    QCOMPARE(comp.headerData(0, Qt::Vertical, Qt::UserRole + 1).toString(), QString());
    QVERIFY(!(comp.flags(comp.index(0, 0)) & Qt::ItemIsEditable));
    comp.setEditable(true);
    QVERIFY(comp.flags(comp.index(0, 0)) & Qt::ItemIsEditable);
}

void TstBmiKineticsEditorModel::compRename_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("taken");
    QTest::newRow("new") << "C" << true;
    QTest::newRow("another's") << "B" << false;
    QTest::newRow("its own") << "A" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("separator") << "C;D" << false;
}

// A rename reaches the data table's header and totals; one that would clash or break the
// library's lists is refused.
void TstBmiKineticsEditorModel::compRename()
{
    QFETCH(QString, name);
    QFETCH(bool, taken);
    TstLib lib;
    const BmiKineticsModelPtr m = lib.standard();
    BmiKineticsEditorCompModel comp(m);
    BmiKineticsEditorDataModel data(m);
    connect(&comp, &BmiKineticsEditorCompModel::componentNameChanged, &data,
            &BmiKineticsEditorDataModel::updateComponentName);
    QSignalSpy renamed(&comp, &BmiKineticsEditorCompModel::componentNameChanged);
    QCOMPARE(comp.setData(comp.index(0, 0), name), taken);
    QCOMPARE(renamed.count(), taken ? 1 : 0);
    const QString shown = taken ? name : QStringLiteral("A");
    QCOMPARE(comp.componentNames().first(), shown);
    QVERIFY(data.headerData(1, Qt::Horizontal).toString().startsWith(shown + "\n"));
    QCOMPARE(data.totals().value(shown), 100.0);
}

void TstBmiKineticsEditorModel::compNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<double>("value");
    QTest::newRow("point") << "12.5" << true << 12.5;
    QTest::newRow("comma") << "12,5" << true << 12.5;
    // A proportion lies within 0-100 %.
    QTest::newRow("negative") << "-3" << false << 40.0;
    QTest::newRow("over 100 %") << "100,5" << false << 40.0;
    QTest::newRow("100 %") << "100" << true << 100.0;
    QTest::newRow("empty clears") << "" << true << -99999.0;
    QTest::newRow("not a number") << "abc" << false << 40.0;
    QTest::newRow("trailing text") << "12 kg" << false << 40.0;
}

// Typed numbers are read in the user's way; an unreadable text is refused rather than stored as
// a silent 0, and an empty cell is a missing value.
void TstBmiKineticsEditorModel::compNumbers()
{
    QFETCH(QString, text);
    QFETCH(bool, stored);
    QFETCH(double, value);
    TstLib lib;
    BmiKineticsEditorCompModel comp(lib.standard());
    QCOMPARE(comp.setData(comp.index(1, 0), text), stored);
    QCOMPARE(comp.componentList().first().proportion, value);
}

void TstBmiKineticsEditorModel::compUnits_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("shown");
    // The shown text is the second component's stored value in the new unit.
    QTest::newRow("permil") << 1 << "permil" << "400" << 40.0 << "600";
    QTest::newRow("ppm") << 1 << "ppm" << "1000" << 0.1 << "600000";
    QTest::newRow("per hour") << 2 << "1/h" << "3600" << 1.0 << "7.2e+17";
}

// A value typed in a display unit is stored in the stored unit; converting goes through the
// unit database.
void TstBmiKineticsEditorModel::compUnits()
{
    QFETCH(int, row);
    QFETCH(QString, unit);
    QFETCH(QString, typed);
    QFETCH(double, stored);
    QFETCH(QString, shown);
    TstLib lib;
    BmiKineticsEditorCompModel comp(lib.standard());
    QVERIFY(Unit(BmiKinetics::columnUnit(row)).canConvertTo(Unit(unit)));
    QVERIFY(comp.setHeaderData(row, Qt::Vertical, unit, Qt::UserRole + 1));
    QVERIFY(!comp.setHeaderData(row, Qt::Horizontal, unit, Qt::UserRole + 1));
    QCOMPARE(comp.headerData(row, Qt::Vertical, Qt::UserRole + 1).toString(), unit);
    QVERIFY(comp.setData(comp.index(row, 0), typed));
    const BmiKineticsCompInfo c = comp.componentList().first();
    QVERIFY(qFuzzyCompare(row == 1 ? c.proportion : c.freqFact, stored));
    QCOMPARE(cell(comp, row, 1), shown);
}

void TstBmiKineticsEditorModel::compChanged()
{
    TstLib lib;
    BmiKineticsEditorCompModel comp(lib.standard());
    QList<BmiKineticsCompInfo> list;
    QVERIFY(!comp.components(list));
    QCOMPARE(list.size(), 2);
    QVERIFY(comp.setData(comp.index(3, 1), "#00ff00", Qt::UserRole));
    QVERIFY(comp.components(list));
    QCOMPARE(list.at(1).color, QStringLiteral("#00ff00"));
}

void TstBmiKineticsEditorModel::compTemplate()
{
    TstLib lib;
    BmiKineticsEditorCompModel comp(lib.standard());
    QString error;
    BmiKinetics::addTemplateGroup(lib.project, BmiKinetics::createTemplateGroup(&lib.dm, "T", &error));
    const BmiKineticsTemplatePtr t = BmiKinetics::openTemplate(lib.project, "T");
    bmiKineticsWriteComponents(BmiKineticsModelPtr(), t, {{"B", "#111111", -99999, -99999}, {"N", "#222222", -99999, -99999}});
    comp.setTemplate(t);
    const QList<BmiKineticsCompInfo> list = comp.componentList();
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0).proportion, 60.0);
    QCOMPARE(list.at(0).color, QStringLiteral("#111111"));
    QCOMPARE(list.at(1).proportion, -99999.0);
    BmiKineticsEditorCompModel onTemplate(t);
    QCOMPARE(onTemplate.componentNames(), (QStringList{"B", "N"}));
    QList<BmiKineticsCompInfo> out;
    QVERIFY(!onTemplate.components(out));
}

void TstBmiKineticsEditorModel::dataCells()
{
    TstLib lib;
    BmiKineticsEditorDataModel data(lib.standard());
    QCOMPARE(data.rowCount(), 4);
    QCOMPARE(data.columnCount(), 5);
    QCOMPARE(data.energies(), (QList<double>{40, 45, 60}));
    QCOMPARE(cell(data, 0, 0), QStringLiteral("40.00"));
    QCOMPARE(cell(data, 0, 1), QStringLiteral("30.00"));
    QCOMPARE(cell(data, 2, 4), QStringLiteral("1.2e+08"));
    QCOMPARE(cell(data, 0, 3), QString());
    QCOMPARE(cell(data, 3, 1), QStringLiteral("100.00"));
    QCOMPARE(cell(data, 3, 2), QString());
    QCOMPARE(data.data(data.index(3, 2), Qt::BackgroundRole).value<QColor>(), QColor(220, 220, 220));
    QCOMPARE(data.data(data.index(3, 1), Qt::BackgroundRole).value<QColor>(), QColor(Qt::lightGray));
    QCOMPARE(data.headerData(1, Qt::Horizontal).toString(), QStringLiteral("A\nProporção\n%"));
    QCOMPARE(data.headerData(4, Qt::Horizontal).toString(), QStringLiteral("B\nFator de frequência\n1/s"));
    QCOMPARE(data.headerData(3, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    QCOMPARE(data.headerData(2, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), QColor(Qt::darkBlue));
    QCOMPARE(data.headerData(0, Qt::Horizontal, Qt::UserRole).toString(), QStringLiteral("kJ/mole"));
    QCOMPARE(data.headerData(3, Qt::Horizontal, Qt::UserRole).toString(), QStringLiteral("%"));
    QVERIFY(!(data.flags(data.index(3, 1)) & Qt::ItemIsSelectable));
}

void TstBmiKineticsEditorModel::dataEdits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("total");
    QTest::newRow("number") << "20" << true << "20.00" << 90.0;
    QTest::newRow("comma") << "20,5" << true << "20.50" << 90.5;
    QTest::newRow("empty clears") << "" << true << "" << 70.0;
    QTest::newRow("not a number") << "x" << false << "30.00" << 100.0;
    QTest::newRow("negative") << "-1" << false << "30.00" << 100.0;
}

void TstBmiKineticsEditorModel::dataEdits()
{
    QFETCH(QString, text);
    QFETCH(bool, stored);
    QFETCH(QString, shown);
    QFETCH(double, total);
    TstLib lib;
    BmiKineticsEditorDataModel data(lib.standard());
    QSignalSpy changed(&data, &BmiKineticsEditorDataModel::contentChanged);
    QCOMPARE(data.setData(data.index(0, 1), text), stored);
    QCOMPARE(changed.count(), stored ? 1 : 0);
    QCOMPARE(cell(data, 0, 1), shown);
    QCOMPARE(data.totals().value("A"), total);
}

void TstBmiKineticsEditorModel::duplicateEnergyAfterConversion()
{
    TstLib lib;
    BmiKineticsEditorDataModel data(lib.standard());
    QVERIFY(data.setHeaderData(0, Qt::Horizontal, "J/mole", Qt::UserRole + 1));
    QCOMPARE(cell(data, 1, 0), QStringLiteral("45000.00"));
    QVERIFY(!data.setData(data.index(0, 0), "60000"));
    QVERIFY(data.setData(data.index(0, 0), "41000"));
    QCOMPARE(data.energies().first(), 41.0);
}

void TstBmiKineticsEditorModel::sortedEnergies()
{
    TstLib lib;
    BmiKineticsEditorDataModel data(lib.model("K", {{"A", "#ff0000", 100, -99999}},
                                              {{"A", {{40, {10, 1}}, {42, {20, 1}}, {45, {70, 1}}}}}));
    QVERIFY(data.setData(data.index(1, 0), "50"));
    QCOMPARE(data.energies(), (QList<double>{40, 45, 50}));
    QCOMPARE(cell(data, 2, 1), QStringLiteral("20.00"));
    data.setSortEnergies(false);
    QVERIFY(data.setData(data.index(0, 0), "60"));
    QCOMPARE(data.energies(), (QList<double>{60, 45, 50}));
    data.setSortEnergies(true);
    QCOMPARE(data.energies(), (QList<double>{45, 50, 60}));
}

void TstBmiKineticsEditorModel::rows()
{
    TstLib lib;
    BmiKineticsEditorDataModel data(lib.model("K", {{"A", "#ff0000", 100, -99999}},
                                              {{"A", {{40, {10, 1}}, {60, {90, 1}}}}}));
    data.insertRow(1);
    QCOMPARE(data.energies(), (QList<double>{40, 50, 60}));
    data.insertRow(data.rowCount());
    data.insertRow(data.rowCount());
    QCOMPARE(data.energies().last(), DBL_MAX);
    QCOMPARE(cell(data, 4, 0), QString());
    QCOMPARE(data.rowCount(), 6);
    data.removeRow(4);
    QCOMPARE(data.energies(), (QList<double>{40, 50, 60, DBL_MAX}));
    data.insertRow(0);
    QCOMPARE(data.energies().first(), -DBL_MAX);
    data.subtractRowFromTotals(3);
    QCOMPARE(data.totals().value("A"), 10.0);
}

void TstBmiKineticsEditorModel::tablesIfChanged()
{
    TstLib lib;
    const BmiKineticsModelPtr m = lib.standard();
    BmiKineticsEditorDataModel data(m);
    BmiKineticsDataTables tables;
    QVERIFY(!data.dataTablesIfChanged(tables));
    QCOMPARE(tables, BmiKinetics::dataTables(m));
    QVERIFY(data.setData(data.index(1, 0), "46"));
    QVERIFY(data.dataTablesIfChanged(tables));
    QCOMPARE(tables.value("A").keys(), (QList<double>{40, 46}));
    BmiKineticsEditorDataModel other(m);
    QVERIFY(other.setData(other.index(0, 1), ""));
    QVERIFY(other.dataTablesIfChanged(tables));
    // The row keeps its frequency factor, so it stays with a missing proportion.
    QCOMPARE(tables.value("A").keys(), (QList<double>{40, 45}));
    QCOMPARE(tables.value("A").value(40).proportion, -99999.0);
    other.setFreqFactorPerComponent(true);
    other.dataTables(tables);
    QCOMPARE(tables.value("A").keys(), (QList<double>{45}));
}

// Values typed in a new row before its energy would be dropped on storing: the model names
// those rows so that the editor can warn.
void TstBmiKineticsEditorModel::rowsWithoutEnergy()
{
    TstLib lib;
    BmiKineticsEditorDataModel data(lib.standard());
    data.insertRow(data.rowCount());
    data.insertRow(0);
    QVERIFY(data.rowsWithoutEnergy().isEmpty());
    const int bottom = data.rowCount() - 2;
    QVERIFY(data.setData(data.index(bottom, 3), "12"));
    QCOMPARE(data.rowsWithoutEnergy(), QList<int>{bottom});
    BmiKineticsDataTables tables;
    QList<int> lost;
    data.dataTables(tables, &lost);
    QCOMPARE(lost, QList<int>{bottom});
    QCOMPARE(tables.value("B").size(), 1);
}

void TstBmiKineticsEditorModel::perComponentColumns()
{
    TstLib lib;
    BmiKineticsEditorDataModel data(lib.standard());
    QModelIndex index = data.index(0, 1);
    QVERIFY(data.nextColumn(index, nullptr));
    QCOMPARE(index.column(), 2);
    data.setFreqFactorPerComponent(true);
    index = data.index(0, 1);
    QVERIFY(data.nextColumn(index, nullptr));
    QCOMPARE(index.column(), 3);
    index = data.index(0, 0);
    QVERIFY(data.nextColumn(index, nullptr));
    QCOMPARE(index.column(), 1);
    index = data.index(2, 1);
    QVERIFY(!data.nextRow(index, 1, nullptr));
}

void TstBmiKineticsEditorModel::dataTemplate()
{
    TstLib lib;
    BmiKineticsEditorDataModel data(lib.standard());
    QString error;
    BmiKinetics::addTemplateGroup(lib.project, BmiKinetics::createTemplateGroup(&lib.dm, "T", &error));
    const BmiKineticsTemplatePtr t = BmiKinetics::openTemplate(lib.project, "T");
    bmiKineticsWriteComponents(BmiKineticsModelPtr(), t, {{"B", "#111111", -99999, -99999}, {"N", "#222222", -99999, -99999}});
    data.setTemplate(t);
    QCOMPARE(data.columnCount(), 5);
    QCOMPARE(data.totals().keys(), QStringList{"B"});
    QCOMPARE(cell(data, 2, 1), QStringLiteral("100.00"));
    QCOMPARE(cell(data, 0, 3), QString());
}

void TstBmiKineticsEditorModel::pasteNames_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("names");
    // The warning's words (none: no warning).
    QTest::addColumn<QString>("warning");
    QTest::newRow("another component's name")
        << "X\tC\tY\n15\t25\t60" << QStringList{"X", "B", "Y"}
        << "Não foi possível alterar o nome do componente para \"C\", porque já existe um componente com esse nome.";
    QTest::newRow("their own names back") << "A\tB\tC\n15\t25\t60" << QStringList{"A", "B", "C"} << QString();
}

// A pasted block whose name clashes leaves that cell, pastes the rest and ends with one warning;
// names pasted back onto the cells that hold them are no clash (and no rename).
void TstBmiKineticsEditorModel::pasteNames()
{
    QFETCH(QString, clipboard);
    QFETCH(QStringList, names);
    QFETCH(QString, warning);
    TstLib lib;
    BmiKineticsEditorCompModel comp(lib.model("K", {{"A", "#ff0000", 10, -99999}, {"B", "#00ff00", 20, -99999},
                                                    {"C", "#0000ff", 70, -99999}},
                                              {}));
    comp.setEditable(true);
    QTableView view;
    view.setModel(&comp);
    QApplication::clipboard()->setText(clipboard);
    view.selectionModel()->setCurrentIndex(comp.index(0, 0), QItemSelectionModel::ClearAndSelect);
    QSignalSpy renamed(&comp, &BmiKineticsEditorCompModel::componentNameChanged);
    ModalAnswerer answerer;
    QtCopyPaste(&comp).doPaste(&view);
    QCOMPARE(comp.componentNames(), names);
    QCOMPARE(comp.componentList().at(1).proportion, 25.0);
    if (warning.isEmpty()) {
        QCOMPARE(answerer.texts, QStringList());
        QCOMPARE(renamed.count(), 0);
        QString error;
        QVERIFY(comp.setDataBaseModel(comp.index(0, 2), QStringLiteral("C"), {}, error));
        QCOMPARE(error, QString());
        return;
    }
    QCOMPARE(answerer.titles, QStringList{"Aviso..."});
    QVERIFY2(answerer.texts.value(0).contains(warning), qPrintable(answerer.texts.value(0)));
}

// Rows copied with their energies and pasted back onto themselves: each row's own energy is no
// clash (no warning), and the proportions pasted beside them are taken.
void TstBmiKineticsEditorModel::pasteOwnEnergiesBack()
{
    TstLib lib;
    BmiKineticsEditorDataModel data(lib.standard());
    data.setEditable(true);
    QTableView view;
    view.setModel(&data);
    QApplication::clipboard()->setText(QStringLiteral("40\t35\n45\t65"));
    view.selectionModel()->setCurrentIndex(data.index(0, 0), QItemSelectionModel::ClearAndSelect);
    ModalAnswerer answerer;
    QtCopyPaste(&data).doPaste(&view);
    QCOMPARE(answerer.texts, QStringList());
    QCOMPARE(data.energies(), (QList<double>{40, 45, 60}));
    QCOMPARE(cell(data, 0, 1), QStringLiteral("35.00"));
    QCOMPARE(cell(data, 1, 1), QStringLiteral("65.00"));
    // Another row's energy is still refused.
    QVERIFY(!data.setData(data.index(0, 0), QStringLiteral("45")));
    QVERIFY(data.setData(data.index(0, 0), QStringLiteral("40")));
}

// Colour cells copied from one model paste their colours into another through the colour format.
void TstBmiKineticsEditorModel::pasteColours()
{
    TstLib lib;
    BmiKineticsEditorCompModel from(lib.model("K", {{"A", "#ff0000", 50, -99999}, {"B", "#123456", 50, -99999}}, {}));
    BmiKineticsEditorCompModel to(lib.model("L", {{"C", "#000000", 50, -99999}, {"D", "#000000", 50, -99999}}, {}));
    to.setEditable(true);
    QTableView source, target;
    source.setModel(&from);
    target.setModel(&to);
    source.selectionModel()->select(QItemSelection(from.index(3, 0), from.index(3, 1)), QItemSelectionModel::ClearAndSelect);
    QtCopyPaste(&from).doCopy(&source, false);
    const QMimeData *mime = QApplication::clipboard()->mimeData();
    QVERIFY(mime->hasFormat(kineticsColorMimeType()));
    QCOMPARE(mime->data(kineticsColorMimeType()), QByteArray("#ff0000@#123456"));
    target.selectionModel()->setCurrentIndex(to.index(3, 0), QItemSelectionModel::ClearAndSelect);
    ModalAnswerer answerer;
    QtCopyPaste(&to).doPaste(&target);
    QCOMPARE(to.componentList().at(0).color, QStringLiteral("#ff0000"));
    QCOMPARE(to.componentList().at(1).color, QStringLiteral("#123456"));
    QVERIFY(answerer.titles.isEmpty());
}

void TstBmiKineticsEditorModel::pasteSkipsFrequencyColumns()
{
    TstLib lib;
    BmiKineticsEditorDataModel data(lib.standard());
    data.setEditable(true);
    data.setFreqFactorPerComponent(true);
    data.setSortEnergies(false);
    QTableView view;
    view.setModel(&data);
    QApplication::clipboard()->setText(QStringLiteral("41\t11\t12"));
    view.selectionModel()->setCurrentIndex(data.index(0, 0), QItemSelectionModel::ClearAndSelect);
    ModalAnswerer answerer;
    QtCopyPaste(&data).doPaste(&view);
    QCOMPARE(data.energies().first(), 41.0);
    QCOMPARE(cell(data, 0, 1), QStringLiteral("11.00"));
    QCOMPARE(cell(data, 0, 3), QStringLiteral("12.00"));
    QCOMPARE(cell(data, 0, 2), QStringLiteral("1e+14"));
}

QTEST_MAIN(TstBmiKineticsEditorModel)
#include "tst_bmiKineticsEditorModel.moc"
