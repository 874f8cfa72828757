/*
 * Checks the table model directly, without a view: its column list, cell values per role, units,
 * lithology names and swatches, flags, headers and layer marks. Each test builds a fixture group,
 * puts a model over it and reads data() or headerData() back. Changes made straight on a curve or
 * a style are followed by update(false), and changes to the set of curves by update(true), before
 * the model is read again. Expected numbers follow from the fixture's regular values: GR counts
 * 10, 20, 30 and the dimensions of M start at 100, 200 and 300.
 */
#include "displayViewerTableModel.h"
#include "englishSession.h"
#include "lithologyManager.h"
#include "markerCatalogueFixture.h"
#include "markerStyleTextEvaluator.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmStyleText.h"
#include "pdmuUndoManager.h"
#include "tableFixture.h"
#include "zornaTestUnits.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QColor>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>

#include <cfloat>
#include <memory>

// Lets the enum be stored in a QVariant, which is how addColumn() and QFETCH carry it through the
// test tables.
Q_DECLARE_METATYPE(TableIndexKind)

class tst_DisplayViewerTableModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    // A slot named like a test with "_data" added fills that test's table; Qt Test pairs them by
    // name, so the two must be renamed together.
    void modelTester_data();
    void modelTester();
    void columnList_data();
    void columnList();
    void columnListKeepsUserOrder();
    void cells();
    void emptyCells();
    void displayUnit();
    void lithology();
    void lithologyNamesShownTranslated_data();
    void lithologyNamesShownTranslated();
    void lithologyWithoutCatalogue();
    void background();
    void textColour();
    void flags_data();
    void flags();
    void headers();
    void headerDecorations();
    void layersOfRows();

private:
    std::unique_ptr<PdmDataManager> m_dm;
    std::unique_ptr<LithologyManager> m_litho;
    // Shared by the groups of a test: the curve that carries this semantic shows its numbers as
    // lithologies.
    PdmSharedSemantic m_lithoSemantic;
};

void tst_DisplayViewerTableModel::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void tst_DisplayViewerTableModel::init()
{
    // The data manager comes first because the lithology manager and the semantic are both made
    // from its raw pointer.
    m_dm.reset(new PdmDataManager());
    m_litho.reset(new LithologyManager(m_dm.get()));
    m_litho->setLithologies(tableFixtureLithologies());
    m_lithoSemantic = tableFixtureLithologySemantic(m_dm.get());
}

void tst_DisplayViewerTableModel::cleanup()
{
    // The undo manager is a singleton that outlives a test, so it is destroyed here before the
    // data its commands worked on. The rest goes in the reverse order of init(), with the data
    // manager last.
    PdmuUndoManager::destroyInstance();
    m_lithoSemantic.reset();
    m_litho.reset();
    m_dm.reset();
}

void tst_DisplayViewerTableModel::modelTester_data()
{
    QTest::addColumn<TableIndexKind>("kind");
    QTest::addColumn<bool>("edition");
    QTest::newRow("numeric, view") << TableNumeric << false;
    QTest::newRow("numeric, edition") << TableNumeric << true;
    QTest::newRow("interval, edition") << TableInterval << true;
    QTest::newRow("sequential, view") << TableSequential << false;
}

void tst_DisplayViewerTableModel::modelTester()
{
    QFETCH(TableIndexKind, kind);
    QFETCH(bool, edition);
    PdmSharedCurveGroup group = tableFixtureGroup(m_dm.get(), kind, 6, m_lithoSemantic);
    QVERIFY(group);
    // The two null arguments leave the model without a layer manager and without a parent view;
    // most tests here need neither.
    displayViewerTableModel model(group, QStringLiteral("t"), nullptr, nullptr);
    model.setLithologyManager(m_litho.get());
    model.setEditionMode(edition);
    // From here on the tester follows the model's signals and checks its structure at each change,
    // reporting breaches as test failures. It is declared after the model, so it is destroyed
    // first.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 6);
    model.update(true);
    if (edition) {
        // The column after the index columns is GR: column 1 for a numeric index, column 2 for an
        // interval one.
        QVERIFY(model.setData(model.index(0, model.indexColumnCount()), QStringLiteral("55")));
        // The first value was set outside a command and this one inside, so both ways of writing
        // run under the tester, followed by an undo that changes the data from outside the model.
        model.beginEditCommand();
        QVERIFY(model.setData(model.index(1, model.indexColumnCount()), QStringLiteral("56")));
        model.endEditCommand();
        PdmuUndoManager::instance()->undoStack()->undo();
        model.update(false);
    }
    // Removing TXT leaves five curve columns: GR, LITO and the three dimensions of M. update(true)
    // has to announce the lost column properly for the tester to accept it.
    group->removeCurve(QStringLiteral("TXT"));
    model.update(true);
    QCOMPARE(model.columnCount(), model.indexColumnCount() + 5);
}

void tst_DisplayViewerTableModel::columnList_data()
{
    QTest::addColumn<TableIndexKind>("kind");
    QTest::addColumn<int>("indexColumns");
    // A sequential index shows no column of its own, a numeric one shows its depth, and an
    // interval one shows top and base.
    QTest::newRow("sequential") << TableSequential << 0;
    QTest::newRow("numeric") << TableNumeric << 1;
    QTest::newRow("interval") << TableInterval << 2;
}

void tst_DisplayViewerTableModel::columnList()
{
    QFETCH(TableIndexKind, kind);
    QFETCH(int, indexColumns);
    PdmSharedCurveGroup group = tableFixtureGroup(m_dm.get(), kind, 3, m_lithoSemantic);
    displayViewerTableModel model(group, QStringLiteral("t"), nullptr, nullptr);
    QCOMPARE(model.indexColumnCount(), indexColumns);
    QCOMPARE(model.columnCount(), indexColumns + 6);
    // Curves come in name order, and a multiple curve takes one column per dimension, so four
    // curves give six columns.
    const QList<displayViewerTableModel::Column> expected = {
        {QStringLiteral("GR"), 0}, {QStringLiteral("LITO"), 0}, {QStringLiteral("M"), 0},
        {QStringLiteral("M"), 1},  {QStringLiteral("M"), 2},    {QStringLiteral("TXT"), 0}};
    QCOMPARE(model.columns(), expected);
    // These positions count from the first curve column and not from the table's first column: 3
    // is the second dimension of M for all three index kinds.
    QCOMPARE(model.columnName(3), QStringLiteral("M"));
    QCOMPARE(model.subColumn(3), 1);
}

void tst_DisplayViewerTableModel::columnListKeepsUserOrder()
{
    PdmSharedCurveGroup group = tableFixtureGroup(m_dm.get(), TableNumeric, 3, m_lithoSemantic);
    displayViewerTableModel model(group, QStringLiteral("t"), nullptr, nullptr);
    QList<displayViewerTableModel::Column> moved = model.columns();
    // The list becomes TXT, GR, LITO, M, M, M, which is no longer name order.
    moved.move(5, 0); // TXT first, as the user placed it
    model.setColumns(moved);
    group->removeCurve(QStringLiteral("LITO"));
    auto *aaa = new PdmNumericCurve(QStringLiteral("AAA"), m_dm.get());
    PdmSharedCurve curve = m_dm->createShared<PdmCurve>(aaa);
    curve->loadData(nullptr);
    QVERIFY(group->addCurve(curve, group));
    // The merge drops LITO, keeps the remaining columns in the user's order and appends AAA at the
    // end, although by name it would come first.
    model.update(true);
    const QList<displayViewerTableModel::Column> expected = {
        {QStringLiteral("TXT"), 0}, {QStringLiteral("GR"), 0}, {QStringLiteral("M"), 0},
        {QStringLiteral("M"), 1},   {QStringLiteral("M"), 2},  {QStringLiteral("AAA"), 0}};
    QCOMPARE(model.columns(), expected);
    // One index column plus six curve columns: one curve went and one came, so the count is the
    // same as before.
    QCOMPARE(model.columnCount(), 1 + 6);
}

void tst_DisplayViewerTableModel::cells()
{
    PdmSharedCurveGroup group = tableFixtureGroup(m_dm.get(), TableInterval, 4, m_lithoSemantic);
    displayViewerTableModel model(group, QStringLiteral("t"), nullptr, nullptr);
    model.setLithologyManager(m_litho.get());
    // An interval index takes columns 0 and 1, so GR is column 2, LITO 3, M 4 to 6 and TXT 7. Row
    // 1 covers 1001.0 to 1001.5.
    QCOMPARE(model.data(model.index(1, 0)).toDouble(), 1001.0);
    QCOMPARE(model.data(model.index(1, 1)).toDouble(), 1001.5);
    QCOMPARE(model.data(model.index(1, 2)).toDouble(), 20.0);
    QCOMPARE(model.data(model.index(1, 4)).toDouble(), 101.0);
    QCOMPARE(model.data(model.index(1, 5)).toDouble(), 201.0);
    QCOMPARE(model.data(model.index(1, 6)).toDouble(), 301.0);
    QCOMPARE(model.data(model.index(1, 7)).toString(), QStringLiteral("t1"));
    // 0x82 is right and vertically centred, 0x81 left and vertically centred. LITO is stored as
    // numbers but aligns like text because names are shown in it.
    QCOMPARE(model.data(model.index(1, 0), Qt::TextAlignmentRole).toInt(), 0x82);
    QCOMPARE(model.data(model.index(1, 2), Qt::TextAlignmentRole).toInt(), 0x82);
    QCOMPARE(model.data(model.index(1, 3), Qt::TextAlignmentRole).toInt(), 0x81);
    QCOMPARE(model.data(model.index(1, 7), Qt::TextAlignmentRole).toInt(), 0x81);
    // Row 4 is just past the last row and column 99 far past the last column; both must give an
    // invalid value and not a read outside the data.
    QVERIFY(!model.data(model.index(4, 0)).isValid());
    QVERIFY(!model.data(model.index(0, 99)).isValid());
    // Qt::UserRole carries the raw code of a lithology cell, so a plain numeric cell has nothing
    // to give for it.
    QVERIFY(!model.data(model.index(1, 2), Qt::UserRole).isValid());
}

void tst_DisplayViewerTableModel::emptyCells()
{
    PdmSharedCurveGroup group = tableFixtureGroup(m_dm.get(), TableNumeric, 4, m_lithoSemantic);
    auto *index = qobject_cast<PdmNumericIndex *>(group->index().data());
    // Each way a cell can be empty is set up once: DBL_MAX in the index, the NA value of GR, a
    // null text, DBL_MAX in one dimension of M, and another dimension's own NA value.
    index->dataVector()->replace(0, DBL_MAX);
    auto *gr = qobject_cast<PdmNumericCurve *>(group->curve(QStringLiteral("GR")).data());
    gr->replace(1, -999.25);
    auto *txt = qobject_cast<PdmTextCurve *>(group->curve(QStringLiteral("TXT")).data());
    txt->replace(1, QString());
    auto *m = qobject_cast<PdmMultipleNumericCurve *>(group->curve(QStringLiteral("M")).data());
    // replace() writes to the current dimension, so this must come first; the emptied cell is then
    // row 3 of dimension 1, which is table column 4.
    m->setCurrentDimension(1);
    m->replace(3, DBL_MAX); // emptied in a column without NA value
    // A dimension's own NA value (a multiple curve has no curve-wide one).
    m->setNaValue(2, true, 302.0);
    displayViewerTableModel model(group, QStringLiteral("t"), nullptr, nullptr);
    QVERIFY(!model.data(model.index(0, 0)).isValid());
    QVERIFY(!model.data(model.index(1, 1)).isValid());
    QVERIFY(!model.data(model.index(3, 4)).isValid());
    // The neighbour in dimension 0 keeps its number, so emptying one dimension does not empty the
    // whole row of M.
    QCOMPARE(model.data(model.index(3, 3)).toDouble(), 103.0);
    QVERIFY(!model.data(model.index(1, 6)).isValid());
    // Dimension 2 holds 300, 301, 302: with 302.0 as its NA value row 2 is empty, while row 1
    // still shows 301.
    QVERIFY(!model.data(model.index(2, 5)).isValid());
    QCOMPARE(model.data(model.index(1, 5)).toDouble(), 301.0);
    // Without any NA setting the same value is a number.
    gr->setNaValue(false, 0.0);
    // The NA setting is held both by the curve and by its loaded vector, and both are cleared
    // before -999.25 is expected as an ordinary number.
    gr->dataHandle().loadedObject()->vector()->setNaValue(false, 0.0);
    model.update(false);
    QCOMPARE(model.data(model.index(1, 1)).toDouble(), -999.25);
}

void tst_DisplayViewerTableModel::displayUnit()
{
    PdmSharedCurveGroup group = tableFixtureGroup(m_dm.get(), TableNumeric, 3, m_lithoSemantic);
    displayViewerTableModel model(group, QStringLiteral("t"), nullptr, nullptr);
    PdmStyleObject<PdmCurve> grStyle(group->curve(QStringLiteral("GR")), QStringLiteral("DISPLAY1"), QString(), nullptr,
                                     1, false);
    // GR is stored in metres, so showing it in feet turns 10 into about 32.81. The conversion
    // affects what the model returns, and the header names the display unit.
    grStyle.setStringAttribute(PdmStyle::WorkUnit, QStringLiteral("ft"), PdmStyle::ContextLevel);
    PdmStyleObject<PdmIndex> indexStyle(group->index(), QStringLiteral("DISPLAY1"), QString(), nullptr, 1, false);
    indexStyle.setStringAttribute(PdmStyle::WorkUnit, QStringLiteral("ft"), PdmStyle::ContextLevel);
    model.setIndexStyle(&indexStyle);
    model.setCurveStyles({{QStringLiteral("GR"), &grStyle}});
    QCOMPARE(model.data(model.index(0, 1)).toDouble(), 10.0 * 3.280839895013123);
    QVERIFY(qAbs(model.data(model.index(0, 0)).toDouble() - 1000.0 * 3.280839895013123) < 1e-9);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("DEPT \n (ft)"));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("GR \n (ft)"));
    // A unit that the curve's does not convert to is ignored.
    grStyle.setStringAttribute(PdmStyle::WorkUnit, QStringLiteral("s"), PdmStyle::ContextLevel);
    model.update(false);
    // Seconds cannot be reached from metres, so both header and value fall back to the curve's own
    // unit.
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("GR \n (m)"));
    QCOMPARE(model.data(model.index(0, 1)).toDouble(), 10.0);
}

void tst_DisplayViewerTableModel::lithology()
{
    PdmSharedCurveGroup group = tableFixtureGroup(m_dm.get(), TableNumeric, 3, m_lithoSemantic);
    displayViewerTableModel model(group, QStringLiteral("t"), nullptr, nullptr);
    model.setLithologyManager(m_litho.get());
    // Column 2 is LITO, and row 1 holds code 12.
    const QModelIndex cell = model.index(1, 2);
    QCOMPARE(model.data(cell).toString(), QStringLiteral("Arenito"));
    // The tip puts the parent's name before the lithology's own, joined by a colon.
    QCOMPARE(model.data(cell, Qt::ToolTipRole).toString(), QStringLiteral("Clástica:Arenito"));
    // The cell shows a name, so the stored code has to be read through this role.
    QCOMPARE(model.data(cell, Qt::UserRole).toDouble(), 12.0);
    const QPixmap swatch = model.data(cell, Qt::DecorationRole).value<QPixmap>();
    QCOMPARE(swatch.size(), QSize(20, 15));
    QCOMPARE(model.data(model.index(0, 2)).toString(), QStringLiteral("Folhelho"));
    auto *lito = qobject_cast<PdmNumericCurve *>(group->curve(QStringLiteral("LITO")).data());
    // A negative value is no code of the catalogue, so the swatch that row 0 had for code 5 must
    // go.
    lito->replace(0, -3.0);
    model.update(false);
    QVERIFY(!model.data(model.index(0, 2), Qt::DecorationRole).isValid());
}

void tst_DisplayViewerTableModel::lithologyNamesShownTranslated_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Portuguese") << false << "Folhelho";
    QTest::newRow("English") << true << "Shale";
}

// A shipped lithology's name is shown in the interface language, in the cell and its tip; a user's
// own name shows as typed.
void tst_DisplayViewerTableModel::lithologyNamesShownTranslated()
{
    QFETCH(bool, english);
    QFETCH(QString, shown);
    PdmSharedCurveGroup group = tableFixtureGroup(m_dm.get(), TableNumeric, 3, m_lithoSemantic);
    displayViewerTableModel model(group, QStringLiteral("t"), nullptr, nullptr);
    model.setLithologyManager(m_litho.get());
    // The session starts after the model is built, so the name must be translated when the cell is
    // read and not stored earlier. A null pointer leaves the interface in Portuguese.
    std::unique_ptr<EnglishSession> session(english ? new EnglishSession : nullptr);
    QCOMPARE(model.data(model.index(0, 2)).toString(), shown);
    QCOMPARE(model.data(model.index(0, 2), Qt::ToolTipRole).toString(), shown);
    // "Arenito" stays the same in both rows of the table, as it is the user's own name.
    QCOMPARE(model.data(model.index(1, 2)).toString(), QStringLiteral("Arenito"));
}

void tst_DisplayViewerTableModel::lithologyWithoutCatalogue()
{
    PdmSharedCurveGroup group = tableFixtureGroup(m_dm.get(), TableNumeric, 3, m_lithoSemantic);
    auto *lito = qobject_cast<PdmNumericCurve *>(group->curve(QStringLiteral("LITO")).data());
    lito->replace(0, 42.0); // a valid code the catalogue does not hold
    displayViewerTableModel model(group, QStringLiteral("t"), nullptr, nullptr);
    // With no manager set there is no name to look up, so the cell falls back to the code as text,
    // 12.
    QCOMPARE(model.data(model.index(1, 2)).toString(), QStringLiteral("12"));
    QVERIFY(!model.data(model.index(1, 2), Qt::DecorationRole).isValid());
    model.setLithologyManager(m_litho.get());
    // With a manager set, an unknown code behaves the same way: number as text, no swatch and no
    // tip.
    QCOMPARE(model.data(model.index(0, 2)).toString(), QStringLiteral("42"));
    QVERIFY(!model.data(model.index(0, 2), Qt::DecorationRole).isValid());
    QVERIFY(!model.data(model.index(0, 2), Qt::ToolTipRole).isValid());
}

void tst_DisplayViewerTableModel::background()
{
    PdmSharedCurveGroup group = tableFixtureGroup(m_dm.get(), TableNumeric, 4, m_lithoSemantic);
    displayViewerTableModel model(group, QStringLiteral("t"), nullptr, nullptr);
    // The third GR value gets the translucent-looking dotted red brush and the second gets no
    // brush, so the mark belongs to single cells and not to the column.
    const QBrush invalid = model.data(model.index(2, 1), Qt::BackgroundRole).value<QBrush>();
    QCOMPARE(invalid.color(), QColor(255, 127, 127, 255));
    QCOMPARE(invalid.style(), Qt::Dense6Pattern);
    QVERIFY(!model.data(model.index(1, 1), Qt::BackgroundRole).isValid());
    // Without a table view as parent the index separator has no texture.
    QVERIFY(!model.data(model.index(1, 0), Qt::BackgroundRole).isValid());
}

void tst_DisplayViewerTableModel::textColour()
{
    PdmSharedCurveGroup group = tableFixtureGroup(m_dm.get(), TableNumeric, 3, m_lithoSemantic);
    displayViewerTableModel model(group, QStringLiteral("t"), nullptr, nullptr);
    PdmStyleObject<PdmCurve> mStyle(group->curve(QStringLiteral("M")), QStringLiteral("DISPLAY1"), QString(), nullptr, 3,
                                    false);
    // The colour is set for index 1 alone, which matches the second dimension of M. With a numeric
    // index M starts at column 3, so that is column 4.
    mStyle.setIndexedAttributeValue(PdmStyle::StyleTextColor, PdmStyleUtils::colorToBytes(QColor(0, 0, 255)),
                                    PdmStyle::ContextLevel, 1);
    model.setCurveStyles({{QStringLiteral("GR"), nullptr},
                          {QStringLiteral("LITO"), nullptr},
                          {QStringLiteral("M"), &mStyle},
                          {QStringLiteral("M"), &mStyle}});
    QCOMPARE(model.data(model.index(0, 4), Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 255));
    // GR was given a null style; the model has to accept it and return no colour.
    QVERIFY(!model.data(model.index(0, 1), Qt::ForegroundRole).isValid());
}

void tst_DisplayViewerTableModel::flags_data()
{
    QTest::addColumn<QString>("groupName");
    QTest::addColumn<bool>("edition");
    QTest::addColumn<int>("indexFlags");
    QTest::addColumn<int>("curveFlags");
    // 0x21 is selectable and enabled; 0x23 adds editable.
    QTest::newRow("view") << QStringLiteral("Perfil") << false << 0x21 << 0x21;
    QTest::newRow("edition") << QStringLiteral("Perfil") << true << 0x23 << 0x23;
    // For this group name an edition opens the index but keeps the curve columns read-only. The
    // name ends in a number, so the match is not on one exact fixed name.
    QTest::newRow("formation tops") << QStringLiteral("Topos de Formação 2") << true << 0x23 << 0x21;
}

void tst_DisplayViewerTableModel::flags()
{
    QFETCH(QString, groupName);
    QFETCH(bool, edition);
    QFETCH(int, indexFlags);
    QFETCH(int, curveFlags);
    PdmSharedCurveGroup group = tableFixtureGroup(m_dm.get(), TableNumeric, 3, m_lithoSemantic, groupName);
    displayViewerTableModel model(group, QStringLiteral("t"), nullptr, nullptr);
    model.setEditionMode(edition);
    QCOMPARE(int(model.flags(model.index(0, 0))), indexFlags);
    // Starts at 1 because column 0 is the index, which has its own expected value.
    for (int c = 1; c < model.columnCount(); ++c)
        QCOMPARE(int(model.flags(model.index(0, c))), curveFlags);
}

void tst_DisplayViewerTableModel::headers()
{
    PdmSharedCurveGroup group = tableFixtureGroup(m_dm.get(), TableInterval, 3, m_lithoSemantic);
    displayViewerTableModel model(group, QStringLiteral("t"), nullptr, nullptr);
    PdmStyleObject<PdmIndex> indexStyle(group->index(), QStringLiteral("DISPLAY1"), QString(), nullptr, 1, false);
    indexStyle.setStringAttribute(PdmStyle::WorkUnit, QStringLiteral("ft"), PdmStyle::ContextLevel);
    model.setIndexStyle(&indexStyle);
    // Both index columns share the name DEPT, so the header adds which end of the interval it
    // shows. The unit shown is the display unit from the style.
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("DEPT - Inicial \n (ft)"));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("DEPT - Final \n (ft)"));
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("GR \n (m)"));
    // A dimension's header has a middle line: "curta" for dimension 0, and just the number 1 for
    // the next.
    QCOMPARE(model.headerData(4, Qt::Horizontal).toString(), QStringLiteral("M \n curta \n (ohm.m)"));
    QCOMPARE(model.headerData(5, Qt::Horizontal).toString(), QStringLiteral("M \n 1 \n (ohm.m)"));
    // A text curve has no unit, so its header has no second line.
    QCOMPARE(model.headerData(7, Qt::Horizontal).toString(), QStringLiteral("TXT"));
    // Row headers count from 1 while model rows count from 0.
    QCOMPARE(model.headerData(0, Qt::Vertical).toString(), QStringLiteral("1"));
    QCOMPARE(model.headerData(2, Qt::Vertical).toString(), QStringLiteral("3"));
    // 0x84 is centred both ways; row numbers use 0x82, right and vertically centred.
    QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 0x84);
    QCOMPARE(model.headerData(0, Qt::Vertical, Qt::TextAlignmentRole).toInt(), 0x82);
    QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ForegroundRole).isValid());
    model.setEditionMode(true);
    // In an edition the LITO header turns red, while the row headers keep their default colour.
    QCOMPARE(model.headerData(3, Qt::Horizontal, Qt::ForegroundRole).value<QBrush>().color(), QColor(255, 0, 0));
    QVERIFY(!model.headerData(0, Qt::Vertical, Qt::ForegroundRole).isValid());
}

void tst_DisplayViewerTableModel::headerDecorations()
{
    PdmSharedCurveGroup group = tableFixtureGroup(m_dm.get(), TableInterval, 3, m_lithoSemantic);
    auto *interval = qobject_cast<PdmIntervalIndex *>(group->index().data());
    // Only the base of row 1 is made invalid; that is enough for the row's header to show a
    // warning icon.
    interval->baseVector()->setValid(1, false);
    displayViewerTableModel model(group, QStringLiteral("t"), nullptr, nullptr);
    QVERIFY(!model.headerData(0, Qt::Vertical, Qt::DecorationRole).isValid());
    QVERIFY(model.headerData(1, Qt::Vertical, Qt::DecorationRole).value<QIcon>().availableSizes().size() > 0);
    QVERIFY(!model.headerData(2, Qt::Horizontal, Qt::DecorationRole).isValid());
    // Sorting by column 2 puts an icon in that column's header, which had none before.
    model.changeOrder(2, false);
    QVERIFY(!model.headerData(2, Qt::Horizontal, Qt::DecorationRole).value<QIcon>().isNull());
    // Attached after the sort, so the signals of changeOrder() are not counted and all those seen
    // must be for row headers.
    QSignalSpy spy(&model, &QAbstractItemModel::headerDataChanged);
    model.setShowLayers(true);
    model.setLayerTypes({QStringLiteral("Formação")});
    // Each call refreshes every row header (the finder's own update may add one more).
    QVERIFY(spy.count() >= 2);
    for (const QList<QVariant> &args : spy) {
        QCOMPARE(args.at(0).value<Qt::Orientation>(), Qt::Vertical);
        QCOMPARE(args.at(1).toInt(), 0);
        // The last of the three rows is 2, so the signal covers the whole header and not just the
        // rows that lie in a layer.
        QCOMPARE(args.at(2).toInt(), 2);
    }
    // No layer manager: no row lies in a layer.
    QVERIFY(model.layersAtRow(0).isEmpty());
}

// Without a display unit the rows are looked up in the index's own unit, as the cells show them.
void tst_DisplayViewerTableModel::layersOfRows()
{
    MarkerTestProject project;
    QVERIFY2(project.ok, qPrintable(project.message));
    // Real styles: the row swatch is drawn from them.
    static MarkerStyleTextEvaluator evaluator;
    PdmStyleTextEvaluator::install(&evaluator);
    // W1: rotary table 30 m above sea level; rows at 1000 to 1002 m measured, 970 to 972 m below
    // sea level.
    project.layer(QStringLiteral("L1"), QStringLiteral("Formação"), 969.0, 971.6);
    project.layer(QStringLiteral("L2"), QStringLiteral("Formação"), 970.7, 971.2);
    PdmSharedCurveGroup group = tableFixtureGroup(&project.dm, TableNumeric, 5, PdmSharedSemantic());
    group->setWell(project.w1);
    // Depths measured from the rotary table; shown as measured (no display datum chosen).
    qobject_cast<PdmNumericIndex *>(group->index().data())->setMeasureDatum(PdmIndex::RotaryTableDatum);
    displayViewerTableModel model(group, QStringLiteral("t"), project.layers(), nullptr);
    QVERIFY(model.layersAtRow(0).isEmpty()); // no layer type chosen yet
    model.setLayerTypes({QStringLiteral("Formação")});
    model.setShowLayers(true);
    // Row 0, at 970, lies in L1 alone. Row 2, at 971, lies in both, since L2 runs from 970.7 to
    // 971.2. Row 4, at 972, is below the end of L1 at 971.6.
    QCOMPARE(model.layersAtRow(0).size(), 1);
    QCOMPARE(model.layersAtRow(2).size(), 2);
    QCOMPARE(model.layersAtRow(4).size(), 0);
    // One layer gives a 16 by 16 swatch as a pixmap, several give an icon, and none gives nothing;
    // the role's type therefore differs between rows.
    QCOMPARE(model.headerData(0, Qt::Vertical, Qt::DecorationRole).value<QPixmap>().size(), QSize(16, 16));
    QVERIFY(!model.headerData(2, Qt::Vertical, Qt::DecorationRole).value<QIcon>().isNull());
    QVERIFY(!model.headerData(4, Qt::Vertical, Qt::DecorationRole).isValid());
    model.setShowLayers(false);
    QVERIFY(!model.headerData(0, Qt::Vertical, Qt::DecorationRole).isValid());
    PdmStyleTextEvaluator::install(nullptr);
}

// The main creates the GUI application that the pixmaps and icons read above depend on.
QTEST_MAIN(tst_DisplayViewerTableModel)
#include "tst_displayViewerTableModel.moc"
