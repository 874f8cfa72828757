// The table model of the map dialog of a Multi-1D model: rows added from the template, removed
// within bounds, edits that re-check the row, and the header mark with the row's message.
#include "bmiMapConfigRecord.h"
#include "bmiMapCreationModel.h"
#include "bmiMapRecordFixture.h"
#include "bmiMapResultsFixture.h"

#include <QAbstractItemModelTester>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QTest>

namespace {

// Three processed models on wells W1-W3; W2 sits on W1 when coincident.
void addModels(BmiMapResultsProject *p, bool coincident = false)
{
    p->addModel("A", p->addWell("W1", 0, 0), true);
    // At x = 0, W2 shares the point (0, 0) with W1, which the check of a record refuses. At x = 10
    // the three wells are distinct and form a triangle.
    p->addModel("B", p->addWell("W2", coincident ? 0 : 10, 0), true);
    p->addModel("C", p->addWell("W3", 0, 10), true);
}

QStringList names(const BmiMapCreationModel &model)
{
    QStringList list;
    for (const BmiMapConfigRecord &r : model.records())
        list.append(r.config.data().name);
    return list;
}

// Columns of the row insertion and removal tables: the call's arguments, its result, the rows left.
void addRowChangeColumns()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("after");
}

// Samples pixel (2, 8), well inside the 4 by 16 mark, because the border is transparent. A missing
// or wrongly sized mark gives an invalid QColor, which equals neither green nor red, so the
// caller's comparison fails.
QColor markColour(const BmiMapCreationModel &model, int row)
{
    const QPixmap mark = model.headerData(row, Qt::Vertical, Qt::DecorationRole).value<QPixmap>();
    if (mark.size() != QSize(4, 16))
        return QColor();
    return mark.toImage().pixelColor(2, 8);
}

} // namespace

class TstBmiMapCreationModel : public QObject
{
    Q_OBJECT

private slots:
    // A failOnWarning() pattern holds for one test only, so it is set again in init(), which runs
    // before every test function and data row.
    void init();
    void passesTheModelTester();
    void insertRows_data();
    void insertRows();
    void removeRows_data();
    void removeRows();
    void setData_data();
    void setData();
    void headerMark();
    void templateSettingsInEveryRow();
};

void TstBmiMapCreationModel::init()
{
    // Any complaint of the model tester fails the test.
    QTest::failOnWarning(QRegularExpression(".*"));
}

// Drives one model through every kind of change while the tester listens to its signals; the
// tester must exist before the first change to see the begin and end notices in pairs.
void TstBmiMapCreationModel::passesTheModelTester()
{
    BmiMapResultsProject p;
    addModels(&p);
    BmiMapCreationModel model(bmiTestMapRecord(p.project, "T"), {bmiTestMapRecord(p.project, "M0"), bmiTestMapRecord(p.project, "M1")});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // M0, M1 becomes M0, T, T, M1, so row 3 in the age edit below is the old M1.
    QVERIFY(model.insertRows(1, 2));
    QVERIFY(model.setData(model.index(0, BmiMapCreationModel::NameColumn), "X"));
    QVERIFY(model.setData(model.index(3, BmiMapCreationModel::AgeColumn), 7));
    // Only rows 2 and 3 are left from row 2 on, so the count of 10 is cut to two. Removing row 0
    // afterwards leaves the single T that the last check counts.
    QVERIFY(model.removeRows(2, 10));
    QVERIFY(model.removeRows(0, 1));
    model.applyTemplateSettings();
    QCOMPARE(model.rowCount(), 1);
}

void TstBmiMapCreationModel::insertRows_data()
{
    addRowChangeColumns();
    // A row equal to the row count is valid for insertion and means append, here 2 in a table of
    // two. The next number, 3, is refused.
    QTest::newRow("at the end") << 2 << 1 << true << QStringList{"M0", "M1", "T"};
    QTest::newRow("two before row 1") << 1 << 2 << true << QStringList{"M0", "T", "T", "M1"};
    QTest::newRow("past the end") << 3 << 1 << false << QStringList{"M0", "M1"};
    QTest::newRow("negative row") << -1 << 1 << false << QStringList{"M0", "M1"};
}

void TstBmiMapCreationModel::insertRows()
{
    QFETCH(int, row);
    QFETCH(int, count);
    QFETCH(bool, result);
    QFETCH(QStringList, after);
    BmiMapResultsProject p;
    addModels(&p);
    const BmiMapConfigRecord templ = bmiTestMapRecord(p.project, "T");
    BmiMapCreationModel model(templ, {bmiTestMapRecord(p.project, "M0"), bmiTestMapRecord(p.project, "M1")});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // A refused call has to return false and also leave the rows alone, so the result and the
    // names are compared for every case.
    QCOMPARE(model.insertRows(row, count), result);
    QCOMPARE(names(model), after);
    // Read only after a successful insertion: in the refused cases row is -1 or 3, outside the
    // list.
    if (result)
        QCOMPARE(model.records().at(row).text, templ.text);
}

void TstBmiMapCreationModel::removeRows_data()
{
    addRowChangeColumns();
    QTest::newRow("middle") << 1 << 1 << true << QStringList{"M0", "M2"};
    // From row 1 of three rows a count of 5 takes M1 and M2 and still returns true.
    QTest::newRow("count past the end is clamped") << 1 << 5 << true << QStringList{"M0"};
    // For removal the row itself must exist, so 3 in a table of three is refused, although
    // insertRows() accepts a row equal to the count.
    QTest::newRow("row past the end") << 3 << 1 << false << QStringList{"M0", "M1", "M2"};
    QTest::newRow("negative row") << -1 << 1 << false << QStringList{"M0", "M1", "M2"};
}

void TstBmiMapCreationModel::removeRows()
{
    QFETCH(int, row);
    QFETCH(int, count);
    QFETCH(bool, result);
    QFETCH(QStringList, after);
    BmiMapResultsProject p;
    addModels(&p);
    BmiMapCreationModel model(bmiTestMapRecord(p.project, "T"), {bmiTestMapRecord(p.project, "M0"), bmiTestMapRecord(p.project, "M1"),
                                                          bmiTestMapRecord(p.project, "M2")});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QCOMPARE(model.removeRows(row, count), result);
    QCOMPARE(names(model), after);
}

void TstBmiMapCreationModel::setData_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("result");
    // What the cell displays after the call, whether or not the edit was taken.
    QTest::addColumn<QVariant>("shown");
    QTest::newRow("name") << 0 << QVariant("Novo") << int(Qt::EditRole) << true << QVariant("Novo");
    // Type and location are edited by their integer codes but displayed as titles: 3 goes in and
    // the vitrinite title comes out, as 4 does for the top of the layer.
    QTest::newRow("type") << 1 << QVariant(3) << int(Qt::EditRole) << true << QVariant("Modelagem: Vitrinita");
    QTest::newRow("layer") << 2 << QVariant("L2") << int(Qt::EditRole) << true << QVariant("L2");
    QTest::newRow("location") << 3 << QVariant(4) << int(Qt::EditRole) << true << QVariant("Topo da camada");
    QTest::newRow("age") << 4 << QVariant(9) << int(Qt::EditRole) << true << QVariant(9);
    // The call returns true and the header signal is sent, but the row keeps age 4, the value it
    // started with.
    QTest::newRow("negative age ignored") << 4 << QVariant(-2) << int(Qt::EditRole) << true << QVariant(4);
    // Only EditRole writes. With DisplayRole the call returns false, the name stays M0 and no
    // header signal is sent.
    QTest::newRow("display role refused") << 0 << QVariant("Novo") << int(Qt::DisplayRole) << false
                                          << QVariant("M0");
}

void TstBmiMapCreationModel::setData()
{
    QFETCH(int, column);
    QFETCH(QVariant, value);
    QFETCH(int, role);
    QFETCH(bool, result);
    QFETCH(QVariant, shown);
    BmiMapResultsProject p;
    addModels(&p);
    BmiMapCreationModel model(bmiTestMapRecord(p.project, "T"), {bmiTestMapRecord(p.project, "M0")});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The header mark depends on whether the row is valid, so each accepted edit has to announce
    // vertical section 0, and do so exactly once. Signals for other sections or for the horizontal
    // header are not counted.
    int headerSignals = 0;
    connect(&model, &QAbstractItemModel::headerDataChanged, this,
            [&headerSignals](Qt::Orientation o, int first, int last) {
                if (o == Qt::Vertical && first == 0 && last == 0)
                    ++headerSignals;
            });
    const QModelIndex index = model.index(0, column);
    QCOMPARE(model.setData(index, value, role), result);
    // Compared as text, because the expected value may be a number while the cell may return a
    // string.
    QCOMPARE(model.data(index, Qt::DisplayRole).toString(), shown.toString());
    QCOMPARE(headerSignals, result ? 1 : 0);
    const BmiMapConfigRecord &r = model.records().first();
    // The stored text follows every accepted edit.
    QCOMPARE(r.text, r.config.toText());
}

void TstBmiMapCreationModel::headerMark()
{
    BmiMapResultsProject p;
    addModels(&p, true);
    BmiMapResultsProject q;
    addModels(&q);
    // Each record carries its own project, so one model can hold a good row from q beside a bad
    // one from p, where W1 and W2 coincide.
    BmiMapCreationModel model(bmiTestMapRecord(q.project, "T"), {bmiTestMapRecord(q.project, "bom"), bmiTestMapRecord(p.project, "mau")});
    QCOMPARE(markColour(model, 0), QColor(Qt::green));
    // A valid row has no message, so its tooltip converts to an empty string.
    QCOMPARE(model.headerData(0, Qt::Vertical, Qt::ToolTipRole).toString(), QString());
    QCOMPARE(markColour(model, 1), QColor(Qt::red));
    const QString message =
        QStringLiteral("Erro: os poços 'W1' e 'W2' têm as mesmas coordenadas dentro da projeção do projeto.");
    QCOMPARE(model.headerData(1, Qt::Vertical, Qt::ToolTipRole).toString(), message);
    // The cells of a bad row repeat the message of the header, tested here on the location column.
    QCOMPARE(model.data(model.index(1, 3), Qt::ToolTipRole).toString(), message);
    // The border stays transparent.
    const QImage mark = model.headerData(1, Qt::Vertical, Qt::DecorationRole).value<QPixmap>().toImage();
    QCOMPARE(mark.pixelColor(0, 0).alpha(), 0);
}

void TstBmiMapCreationModel::templateSettingsInEveryRow()
{
    BmiMapResultsProject p;
    addModels(&p);
    BmiMapConfigRecord templ = bmiTestMapRecord(p.project, "T");
    BmiMapCreationModel model(templ, {bmiTestMapRecord(p.project, "M0"), bmiTestMapRecord(p.project, "M1")});
    // Only the config of templ is altered, not its stored text or valid flag, so the rows have to
    // work out both again after taking the settings.
    templ.config.data().rows = 0;
    templ.config.data().columns = 33;
    templ.config.data().maxIterations = 7;
    // Setting the template and applying it are two steps: the first hands over the changed record,
    // the second carries its settings into the existing rows.
    model.setTemplateRecord(templ);
    model.applyTemplateSettings();
    for (const BmiMapConfigRecord &r : model.records()) {
        QCOMPARE(r.config.data().columns, 33);
        QCOMPARE(r.config.data().maxIterations, 7);
        // Grid size and iterations come from the template; the rows keep their own names, as the
        // last check shows.
        QCOMPARE(r.config.layerName(), QStringLiteral("L1"));
        // Re-checked: no grid rows is not a valid map.
        QVERIFY(!r.valid);
        QCOMPARE(r.text, r.config.toText());
    }
    QCOMPARE(names(model), (QStringList{"M0", "M1"}));
}

QTEST_MAIN(TstBmiMapCreationModel)
#include "tst_bmiMapCreationModel.moc"
