// The class style tables of the cross plot's style page: the rows per item, well or semantic
// (a pair of two wells under the well of the chosen axis), the display's styles when it groups
// the same way and its default styles otherwise, edits refused when empty or unchanged, texts
// read by the sandboxed style reader only, and a row's style reaching every item of its group.
#include "zornaTestUnits.h"

#include "pdmvCrossPlotHost.h"

#include "pdmvDisplayConfigWgt.h"
#include "pdmvInit.h"
#include "pdmvMultiCrossPlotDisplayConfigDlg.h"
#include "pdmvMultiCrossPlotStyleTableModel.h"

#include "pdmInit.h"
#include "pdmWorkObject.h"
#include "sgBrush.h"
#include "sgMarkStyle.h"
#include "sgPen.h"
#include "sgPointSeries.h"
#include "sgStyle.h"
#include "sgStyleText.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QStyleOptionViewItem>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <memory>

namespace {
// Items of W1 (two pairs, one without semantic) and a pair of W1 and W2.
bool showItems(PdmvTstCrossPlotHost *h, QString *error)
{
    // A failed build has already written its reason to *error, so leave before the join below
    // replaces it.
    if (!h->build(PdmvMultiCrossPlotDisplay::CurvePair, error))
        return false;
    PdmvTstCrossPlotModel &m = h->model;
    const PdmSharedWell w1 = m.well(QStringLiteral("W1")), w2 = m.well(QStringLiteral("W2"));
    h->project->addWell(PdmWellHandle(w1));
    h->project->addWell(PdmWellHandle(w2));
    const PdmSharedCurveGroup g1 = m.group(w1, QStringLiteral("RUN1"), {1, 2, 3});
    const PdmSharedCurveGroup g2 = m.group(w2, QStringLiteral("RUN1"), {1, 2, 3});
    // All curves share unit and values, because the style tables depend only on the wells, the
    // names and the tag. The tag decides the semantic; an empty one leaves the curve without any.
    const auto curve = [&m](const PdmSharedCurveGroup &g, const char *name, const QString &tag) {
        return m.curve(g, QString::fromLatin1(name), QStringLiteral("g/cm3"), {2.1, 2.2, 2.3}, tag);
    };
    QStringList messages;
    bool ok = true;
    // The tests address the items by this order: 0 is A x B and 1 is C x D, both in W1, and 2 is E
    // x F with E in W1 on the horizontal axis and F in W2 on the vertical one. Items 0 and 2 share
    // a semantic and item 1 has none.
    for (const auto &pair : QList<QList<PdmSharedConstWorkCurve>>{
             {curve(g1, "A", QStringLiteral("density")), curve(g1, "B", QStringLiteral("density"))},
             {curve(g1, "C", QString()), curve(g1, "D", QString())},
             {curve(g1, "E", QStringLiteral("density")), curve(g2, "F", QStringLiteral("density"))}})
        ok = h->display->addCurves(pair, &messages, false) && ok;
    *error = messages.join(QLatin1Char('\n'));
    // One refused pair makes the result false, but the remaining pairs are still tried, so *error
    // collects the messages of all three.
    return ok;
}

// showItems plus a pair of W2 alone and two lithology curves of W1 (W2 has none).
struct LithoFixture
{
    // Declared first and therefore destroyed last: the handles to wells and curves below are
    // released while the model they came from still exists.
    PdmvTstCrossPlotHost h;
    PdmSharedWell w1, w2;
    // notLitho: a curve of W2 that is no lithology curve.
    PdmSharedCurve lito1, lito2, notLitho;

    bool build(QString *error)
    {
        if (!showItems(&h, error))
            return false;
        PdmvTstCrossPlotModel &m = h.model;
        // The wells of showItems: of the first item and the second of the third.
        w1 = h.display->dataSources().at(0)->wells().value(0);
        // value() yields a null handle when the item has fewer wells, which the check below turns
        // into a failed build instead of an invalid access.
        w2 = h.display->dataSources().at(2)->wells().value(1);
        if (!w1 || !w2)
            return false;
        // A further group in W2 holds both G and H, so the fourth item lies in W2 alone and gives
        // that well a row in the lithology table.
        const PdmSharedCurveGroup g2 = m.group(w2, QStringLiteral("RUN2"), {1, 2, 3});
        QStringList messages;
        const PdmSharedConstWorkCurve g = m.curve(g2, QStringLiteral("G"), QStringLiteral("g/cm3"), {2.1, 2.2, 2.3});
        // G is an ordinary curve with an id of its own, used later as a choice that the table must
        // not accept as lithology.
        notLitho = g->curve();
        const bool ok = h.display->addCurves(
            {g, m.curve(g2, QStringLiteral("H"), QStringLiteral("g/cm3"), {2.1, 2.2, 2.3})}, &messages, false);
        *error = messages.join(QLatin1Char('\n'));
        // The tag is what makes this a lithology curve. It is created in the well but not added to
        // the display, so it becomes a choice for W1 and not a plotted item.
        lito1 = m.curve(m.intervals(w1, {0}, {4}), QStringLiteral("LITO1"), QString(), {7}, lithologyInternalCodeTag())
                    ->curve();
        // Created second on purpose: the tests expect the list in the order LITO1, LITO2 and the
        // first one as default.
        lito2 = m.curve(m.intervals(w1, {0}, {4}), QStringLiteral("LITO2"), QString(), {8}, lithologyInternalCodeTag())
                    ->curve();
        return ok && lito1 && lito2;
    }
};

// Reads column 1, the name of the group; column 0 carries the style.
QStringList names(const QAbstractItemModel &model)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        out << model.index(row, 1).data().toString();
    return out;
}
} // namespace

// Grouping numbers are the same in the models, the page's buttons and the display: 0 per item, 1
// per well, 2 per semantic. A style travels as text in the UserRole of column 0, is edited there
// through setData and becomes a style object only when read back. The tests build their own
// display, so edits do not carry over.
class TstPdmvCrossPlotStyleTables : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void emptyDisplay();
    void groupings_data();
    void groupings();
    void stylesOfTheDisplayOrDefaults();
    void editsRefusedWhenEmptyOrUnchanged();
    void hostileTextsBuildNoStyle();
    void aRowStylesEveryItemOfItsGroup();
    void editedStylesSurviveARestyle_data();
    void editedStylesSurviveARestyle();
    void lithologyRows();
    void choosingALithologyCurve_data();
    void choosingALithologyCurve();
    void lithologyCurveEditor();
    void lithologyChoiceReachesTheDisplay();
};

void TstPdmvCrossPlotStyleTables::initTestCase()
{
    // A failure here ends the run before the first test, so the others can take units and
    // configuration as given.
    QString message;
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
}

void TstPdmvCrossPlotStyleTables::emptyDisplay()
{
    PdmvTstCrossPlotHost h;
    QString error;
    QVERIFY2(h.build(0, &error), qPrintable(error));
    PdmvMultiCrossPlotStyleBorderTableModel model(h.display.get());
    // The tester listens to the model's signals and checks its consistency on each change; in this
    // mode a breach fails the test. It is attached before regroup so that the rebuilding of the
    // rows is watched too.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Starts as the opposite of the expected value, so that false proves regroup wrote the result
    // even with no items.
    bool two = true;
    model.regroup(1, 0, 0, &two);
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(!two);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Estilo"));
    // The header follows the grouping and not the rows, so it is right for an empty table too.
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Poço"));
}

void TstPdmvCrossPlotStyleTables::groupings_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("axis");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("two");
    QTest::newRow("per item") << 0 << 0 << "Dado" << QStringList{"A x B", "C x D", "E x F"} << false;
    // E x F counts under the well of its horizontal curve, W1, so all three items fall into one
    // row.
    QTest::newRow("per well, horizontal axis") << 1 << 0 << "Poço" << QStringList{"W1"} << true;
    // On the vertical axis E x F goes to F's well, W2, which gets a row of its own. The flag is
    // true for either axis, since it tells that a pair spans two wells and not how many rows there
    // are.
    QTest::newRow("per well, vertical axis") << 1 << 1 << "Poço" << QStringList{"W1", "W2"} << true;
    // A x B and E x F carry the tag "density" and share the row named in capitals; C x D has no
    // tag and falls into the row for items without semantic.
    QTest::newRow("per semantic") << 2 << 0 << "Semântica" << QStringList{"DENSITY", "Sem semântica"} << false;
}

void TstPdmvCrossPlotStyleTables::groupings()
{
    QFETCH(int, mode);
    QFETCH(int, axis);
    QFETCH(QString, header);
    QFETCH(QStringList, rows);
    QFETCH(bool, two);
    PdmvTstCrossPlotHost h;
    QString error;
    QVERIFY2(showItems(&h, &error), qPrintable(error));
    PdmvMultiCrossPlotStyleBorderTableModel model(h.display.get());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Preset to the wrong answer, so a regroup that leaves it untouched fails the comparison
    // below.
    bool found = !two;
    model.regroup(mode, 0, axis, &found);
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), header);
    QCOMPARE(names(model), rows);
    QCOMPARE(found, two);
    // Whatever the grouping, the rows together must hold the three items, none lost or listed
    // twice: 1 + 1 + 1 per item, 3 or 2 + 1 per well, 2 + 1 per semantic.
    int items = 0;
    for (int row = 0; row < model.rowCount(); ++row)
        items += int(model.rowItems(row).size());
    QCOMPARE(items, 3);
    // Only the style can be edited; the name in column 1 comes from the data.
    QCOMPARE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable, Qt::ItemIsEditable);
    QVERIFY(!(model.flags(model.index(0, 1)) & Qt::ItemIsEditable));
}

void TstPdmvCrossPlotStyleTables::stylesOfTheDisplayOrDefaults()
{
    PdmvTstCrossPlotHost h;
    QString error;
    QVERIFY2(showItems(&h, &error), qPrintable(error));
    PdmvMultiCrossPlotStyleBorderTableModel model(h.display.get());
    // The display draws per item: the rows show its styles.
    model.regroup(0, 0, 0, nullptr);
    const QList<PdmvMultiCrossPlotDataSrc *> items = h.display->dataSources();
    // The rows follow the order of the data sources, so row and item are matched by index. The
    // style of each series is written with the same second argument as the model uses for marks,
    // which makes the texts comparable.
    for (int row = 0; row < 3; ++row)
        QCOMPARE(model.index(row, 0).data(Qt::UserRole).toString(),
                 sgStyleToLua(h.display->series(items.at(row))->markerStyle(), 1));
    // Per well while the display draws per item: the default styles in row order.
    model.regroup(1, 0, 1, nullptr);
    // The text is read back into an object that the caller owns, hence the unique_ptr.
    const std::unique_ptr<SgStyle> first(sgStyleFromLua(model.index(0, 0).data(Qt::UserRole).toString()));
    const auto *mark = dynamic_cast<const SgMarkStyle *>(first.get());
    // The cast gives null when the text builds a style that is not a mark style, so check it
    // before asking for the type.
    QVERIFY(mark);
    // Row n takes default mark n, so W1 in row 0 and W2 in row 1 get marks 0 and 1. Axis 1 was
    // chosen above to have two rows at all.
    QCOMPARE(mark->type(), PdmvMultiCrossPlotDisplay::defaultMarkType(0));
    const std::unique_ptr<SgStyle> second(sgStyleFromLua(model.index(1, 0).data(Qt::UserRole).toString()));
    QCOMPARE(dynamic_cast<const SgMarkStyle *>(second.get())->type(), PdmvMultiCrossPlotDisplay::defaultMarkType(1));
}

void TstPdmvCrossPlotStyleTables::editsRefusedWhenEmptyOrUnchanged()
{
    PdmvTstCrossPlotHost h;
    QString error;
    QVERIFY2(showItems(&h, &error), qPrintable(error));
    PdmvMultiCrossPlotStyleFillTableModel model(h.display.get());
    model.regroup(1, 0, 0, nullptr);
    QSignalSpy changed(&model, &PdmvMultiCrossPlotStyleBaseTableModel::styleChanged);
    // The index can be used again after each edit, because setData changes a cell's text and not
    // the rows.
    const QModelIndex cell = model.index(0, 0);
    QVERIFY(!model.setData(cell, QString(), Qt::EditRole));
    // Writing back the text the cell already holds must be refused without a signal; otherwise
    // opening and closing an editor would mark the page as changed.
    QVERIFY(!model.setData(cell, cell.data(Qt::UserRole), Qt::EditRole));
    // A name cell refuses any edit, even with a text that is neither empty nor the old one.
    QVERIFY(!model.setData(model.index(0, 1), QStringLiteral("x"), Qt::EditRole));
    QCOMPARE(changed.count(), 0);
    // Any text other than the present one would do here; it has to differ, or the rule for
    // unchanged texts would refuse it.
    QVERIFY(model.setData(cell, defaultSgStyleText(3), Qt::EditRole));
    QCOMPARE(changed.count(), 1);
    // The cell returns the text exactly as given, not a rewritten form of it.
    QCOMPARE(cell.data(Qt::UserRole).toString(), defaultSgStyleText(3));
}

void TstPdmvCrossPlotStyleTables::hostileTextsBuildNoStyle()
{
    PdmvTstCrossPlotHost h;
    QString error;
    QVERIFY2(showItems(&h, &error), qPrintable(error));
    PdmvMultiCrossPlotStyleBorderTableModel model(h.display.get());
    model.regroup(0, 0, 0, nullptr);
    // Being neither empty nor unchanged, the text is accepted, so a true result from setData does
    // not mean that a style can be built from it. That shows only when the styles are collected.
    QVERIFY(model.setData(model.index(0, 0), QStringLiteral("os.execute('touch /tmp/zorna_hostile') return nil")));
    QVERIFY(model.setData(model.index(1, 0), QStringLiteral("while true do end")));
    // There is one map per kind of group and collectStyles fills the one of the current grouping.
    // Here it is per item, so the other two must stay empty.
    PdmvMultiCrossPlotStyleBaseTableModel::StyleMap<PdmvMultiCrossPlotDataSrc *> items;
    PdmvMultiCrossPlotStyleBaseTableModel::StyleMap<PdmSharedWell> wells;
    PdmvMultiCrossPlotStyleBaseTableModel::StyleMap<PdmSharedSemantic> semantics;
    model.collectStyles(&items, &wells, &semantics);
    // Only the third row's text builds a style; the others are left out.
    QCOMPARE(items.size(), 1);
    // An entry pairs the group with its style, and .first is the item. The rows are in item order,
    // so the untouched third row belongs to item 2.
    QCOMPARE(items.first().first, h.display->dataSources().at(2));
    QVERIFY(wells.isEmpty() && semantics.isEmpty());
}

void TstPdmvCrossPlotStyleTables::aRowStylesEveryItemOfItsGroup()
{
    PdmvTstCrossPlotHost h;
    QString error;
    QVERIFY2(showItems(&h, &error), qPrintable(error));
    PdmvMultiCrossPlotDisplayConfigDlg dialog(h.display.get());
    PdmvMultiCrossPlotStyleWidget *page = dialog.stylePage();
    // Checking the button regroups the page's border table, so its rows may only be read after
    // this.
    page->geometryButton(1)->setChecked(true);
    // W1 holds the three items on the horizontal axis.
    QCOMPARE(page->borderModel()->rowCount(), 1);
    SgMarkStyle edited(MS_SQUARE, 3.0, MM, new SgPen(SgColor(10, 20, 30)), nullptr, nullptr);
    // The model takes the style as text, not as an object, so the local style is not needed once
    // it is written out.
    QVERIFY(page->borderModel()->setData(page->borderModel()->index(0, 0), sgStyleToLua(&edited, 1)));
    dialog.okButton()->click();
    // The loop includes E x F, although its vertical curve lies in W2, because the horizontal axis
    // puts it under W1.
    for (PdmvMultiCrossPlotDataSrc *item : h.display->dataSources()) {
        SgMarkStyle *mark = h.display->series(item)->markerStyle();
        // The enumerator is cast because type() returns an int and QCOMPARE wants equal types.
        QCOMPARE(mark->type(), int(MS_SQUARE));
        QCOMPARE(mark->pen()->color(), SgColor(10, 20, 30));
    }
}

void TstPdmvCrossPlotStyleTables::editedStylesSurviveARestyle_data()
{
    QTest::addColumn<bool>("fill");
    // grouping is the index of the button to check, in the geometry column or in the fill column
    // depending on fill.
    QTest::addColumn<int>("grouping");
    QTest::newRow("marks per item") << false << 0;
    QTest::newRow("marks per well") << false << 1;
    QTest::newRow("marks per semantic") << false << 2;
    QTest::newRow("fill per item") << true << 0;
    QTest::newRow("fill per well") << true << 1;
    QTest::newRow("fill per semantic") << true << 2;
}

void TstPdmvCrossPlotStyleTables::editedStylesSurviveARestyle()
{
    QFETCH(bool, fill);
    QFETCH(int, grouping);
    PdmvTstCrossPlotHost h;
    QString error;
    QVERIFY2(showItems(&h, &error), qPrintable(error));
    PdmvMultiCrossPlotDisplayConfigDlg dialog(h.display.get());
    PdmvMultiCrossPlotStyleWidget *page = dialog.stylePage();
    (fill ? page->fillButton(grouping) : page->geometryButton(grouping))->setChecked(true);
    // The two models are different classes, so one branch is cast to their common base to give the
    // conditional a single type.
    PdmvMultiCrossPlotStyleBaseTableModel *model =
        fill ? static_cast<PdmvMultiCrossPlotStyleBaseTableModel *>(page->fillModel()) : page->borderModel();
    QVERIFY(model->rowCount() > 0);
    // Remembered before Ok, to know which items the edited row covers: only A x B per item, all
    // three per well, A x B and E x F per semantic.
    const QList<PdmvMultiCrossPlotDataSrc *> styled = model->rowItems(0);
    QVERIFY(!styled.isEmpty());
    const SgColor colour(10, 20, 30);
    QString text;
    // A fill edit is a style with just a brush, a mark edit a full mark style with a pen. The
    // second argument of sgStyleToLua differs accordingly, 2 for fills and 1 for marks.
    if (fill) {
        const SgStyle edited(nullptr, new SgBrush(colour), nullptr);
        text = sgStyleToLua(&edited, 2);
    } else {
        SgMarkStyle edited(MS_SQUARE, 3.0, MM, new SgPen(colour), nullptr, nullptr);
        text = sgStyleToLua(&edited, 1);
    }
    QVERIFY(model->setData(model->index(0, 0), text));
    dialog.okButton()->click();
    // The display styles its items again as it does after a change of data or catalogues.
    h.display->setPointStyling(h.display->geometryStyleType(), h.display->fillStyleType(), h.display->geoStyleAxis(),
                               h.display->fillStyleAxis(), h.display->layerTypeFilter());
    // The restyle assigns the looks of the series anew. The edit survives only if the display
    // keeps it with the item, well or semantic; had it been put on the series alone, the default
    // would be back.
    for (PdmvMultiCrossPlotDataSrc *item : styled) {
        SgMarkStyle *mark = h.display->series(item)->markerStyle();
        QVERIFY(mark);
        if (fill) {
            // Fill and mark share one marker style per series: the fill edit shows in its brush,
            // the mark edit in its type and pen.
            QVERIFY(mark->brush());
            QCOMPARE(mark->brush()->fgColor(), colour);
        } else {
            QCOMPARE(mark->type(), int(MS_SQUARE));
            QCOMPARE(mark->pen()->color(), colour);
        }
    }
}

void TstPdmvCrossPlotStyleTables::lithologyRows()
{
    LithoFixture f;
    QString error;
    QVERIFY2(f.build(&error), qPrintable(error));
    PdmvMultiCrossPlotStyleLithoTableModel model(f.h.display.get());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Poço"));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Curva de litologia"));
    // The item of two wells has no row; W1's three items share one.
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("W1"));
    QCOMPARE(model.index(1, 0).data().toString(), QStringLiteral("W2"));
    QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));
    QVERIFY(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
    QCOMPARE(model.lithologyCurves(0), (QList<PdmSharedCurve>{f.lito1, f.lito2}));
    // W2 has curves, but none with the lithology tag.
    QVERIFY(model.lithologyCurves(1).isEmpty());
    // Row 2 does not exist; asking for it gives an empty list.
    QVERIFY(model.lithologyCurves(2).isEmpty());
    // By default each well takes its first lithology curve; W2 none.
    model.resetCurves(false);
    QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("LITO1"));
    // The cell shows the curve's name but hands out its id, which is also what setData takes.
    QCOMPARE(model.index(0, 1).data(Qt::UserRole).value<PdmId>(), f.lito1->id());
    QVERIFY(model.index(0, 1).data(Qt::ToolTipRole).toString().contains(QStringLiteral("W1")));
    QCOMPARE(model.index(1, 1).data().toString(), QString());
    // A row without a curve reports this special id, not an invalid value.
    QCOMPARE(model.index(1, 1).data(Qt::UserRole).value<PdmId>(), PdmId(PdmWorkingCopyId));
    // From a display that does not fill by lithology: no curve.
    model.resetCurves(true);
    // With true the choice is read from the display, with false the defaults are taken, so the
    // same row goes from LITO1 to empty.
    QCOMPARE(model.index(0, 1).data().toString(), QString());
}

void TstPdmvCrossPlotStyleTables::choosingALithologyCurve_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("shown");
    // These values index the ids array in choosingALithologyCurve, so both lists must keep the
    // same order.
    enum { Second, Same, Zero, AllBits, NotALithologyCurve };
    QTest::newRow("the other lithology curve") << int(Second) << true << "LITO2";
    // LITO1 is the current choice after the defaults were set, so this row tests the refusal of an
    // unchanged value.
    QTest::newRow("the same curve is refused") << int(Same) << false << "LITO1";
    QTest::newRow("identity 0 is none") << int(Zero) << true << "";
    QTest::newRow("all bits set is none") << int(AllBits) << true << "";
    // An id that is not among the well's lithology curves clears the row. That is accepted, as it
    // changes LITO1 to none.
    QTest::newRow("a curve that is no lithology curve is none") << int(NotALithologyCurve) << true << "";
}

void TstPdmvCrossPlotStyleTables::choosingALithologyCurve()
{
    QFETCH(int, which);
    QFETCH(bool, accepted);
    QFETCH(QString, shown);
    LithoFixture f;
    QString error;
    QVERIFY2(f.build(&error), qPrintable(error));
    PdmvMultiCrossPlotStyleLithoTableModel model(f.h.display.get());
    model.resetCurves(false);
    // Attached after the defaults are set, so only the edit below is counted.
    QSignalSpy changed(&model, &PdmvMultiCrossPlotStyleLithoTableModel::styleChanged);
    // In the order of the enum of the data slot: second, same, zero, all bits, not a lithology
    // curve.
    const PdmId ids[] = {f.lito2->id(), f.lito1->id(), PdmId(0), PdmId(PdmWorkingCopyId), f.notLitho->id()};
    QCOMPARE(model.setData(model.index(0, 1), QVariant::fromValue(ids[which])), accepted);
    QCOMPARE(changed.count(), accepted ? 1 : 0);
    QCOMPARE(model.index(0, 1).data().toString(), shown);
    // Column 0 is not edited.
    QVERIFY(!model.setData(model.index(0, 0), QVariant::fromValue(f.lito2->id())));
}

void TstPdmvCrossPlotStyleTables::lithologyCurveEditor()
{
    LithoFixture f;
    QString error;
    QVERIFY2(f.build(&error), qPrintable(error));
    PdmvMultiCrossPlotStyleLithoTableModel model(f.h.display.get());
    model.resetCurves(false);
    PdmvMultiCrossPlotStyleLithoDelegate delegate;
    QWidget parent;
    // The editor has both a Qt parent and a unique_ptr. This works because the parent is declared
    // earlier: the editor is deleted first and takes itself off the parent's list of children, so
    // it is not deleted twice.
    std::unique_ptr<QWidget> editor(delegate.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 1)));
    auto *combo = qobject_cast<QComboBox *>(editor.get());
    QVERIFY(combo);
    // The empty entry comes first and the curves follow, so curve n stands at index n + 1: LITO1
    // at 1 and LITO2 at 2.
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->itemText(0), QString());
    QCOMPARE(combo->itemText(2), QStringLiteral("LITO2"));
    QCOMPARE(combo->itemData(2).toString(), f.lito2->id().toString());
    delegate.setEditorData(combo, model.index(0, 1));
    // setEditorData finds the entry by the row's present choice, LITO1, which is index 1.
    QCOMPARE(combo->currentIndex(), 1);
    combo->setCurrentIndex(2);
    // The delegate writes through the model's setData, so the rules tested above for a choice
    // apply to the editor as well.
    delegate.setModelData(combo, &model, model.index(0, 1));
    QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("LITO2"));
    // The empty entry clears the choice.
    combo->setCurrentIndex(0);
    delegate.setModelData(combo, &model, model.index(0, 1));
    QCOMPARE(model.index(0, 1).data().toString(), QString());
    // A well without lithology curves offers only the empty entry.
    std::unique_ptr<QWidget> none(delegate.createEditor(&parent, QStyleOptionViewItem(), model.index(1, 1)));
    QCOMPARE(qobject_cast<QComboBox *>(none.get())->count(), 1);
}

void TstPdmvCrossPlotStyleTables::lithologyChoiceReachesTheDisplay()
{
    LithoFixture f;
    QString error;
    QVERIFY2(f.build(&error), qPrintable(error));
    {
        // The inner block ends the dialog's life before the display is checked, so the choice must
        // have been handed over by then.
        PdmvMultiCrossPlotDisplayConfigDlg dialog(f.h.display.get());
        PdmvMultiCrossPlotStyleWidget *page = dialog.stylePage();
        QVERIFY(page->lithoTable()->isHidden());
        page->fillButton(4)->setChecked(true);
        QVERIFY(!page->lithoTable()->isHidden());
        // Fill type 4 swaps the tables: the lithology table takes the place of the one with fill
        // styles.
        QVERIFY(page->fillTable()->isHidden());
        PdmvMultiCrossPlotStyleLithoTableModel *model = page->lithoModel();
        // The display does not fill by lithology yet, so the page offers each well's first curve
        // instead of an empty choice.
        QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("LITO1"));
        QVERIFY(model->setData(model->index(0, 1), QVariant::fromValue(f.lito2->id())));
        // Only when the variable is set is the dialog shown and its picture saved to the path it
        // holds. The wait is needed so that the window is on screen before the grab; a normal run
        // never shows it.
        if (qEnvironmentVariableIsSet("ZORNA_STYLE_PAGE_SHOT")) {
            dialog.resize(900, 600);
            dialog.configWidget()->setCurrentWidget(page);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            dialog.grab().save(qEnvironmentVariable("ZORNA_STYLE_PAGE_SHOT"));
        }
        dialog.okButton()->click();
    }
    QCOMPARE(f.h.display->fillStyleType(), 4);
    for (PdmvMultiCrossPlotDataSrc *item : f.h.display->dataSources()) {
        // Items of W1 alone are checked, which are A x B and C x D. E x F has the wells W1 and W2
        // and G x H has W2, and the choice made for W1 does not speak for them.
        if (item->wells() != QList<PdmSharedWell>{f.w1})
            continue;
        QVERIFY(item->fillCurve());
        // The item holds a work curve around the chosen one, so its inner curve is compared.
        QCOMPARE(item->fillCurve()->curve(), f.lito2);
    }
    // Opened again, the table shows the display's choice.
    PdmvMultiCrossPlotDisplayConfigDlg again(f.h.display.get());
    // Here LITO2 cannot be a default, since the default is the first curve, LITO1; it must have
    // been read from the display.
    QCOMPARE(again.stylePage()->lithoModel()->index(0, 1).data().toString(), QStringLiteral("LITO2"));
}

// The generated main provides the QApplication that the dialogs and the delegate's editors need.
QTEST_MAIN(TstPdmvCrossPlotStyleTables)
#include "tst_pdmvCrossPlotStyleTables.moc"
