/*
 * Checks that a table display written out by getTableConfiguration() and given back to
 * setTableConfiguration() shows what the user left. The tests that use a widget show a curve group
 * in the harness's one and compare its map, header, model and cell texts. Two of them then build a
 * second widget on the same group and hand it the saved map, so a user's change can reach it only
 * through that state. Others feed maps written by hand: an empty one, one with short or unreadable
 * lists, and one with just a tag. The depth mode entry is also read without a widget.
 */
#include "displayViewerDepthMode.h"
#include "displayViewerTableModel.h"
#include "displayViewerTableWidget.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmIndex.h"
#include "pdmStyleObject.h"
#include "tableFixture.h"
#include "pageStateDiff.h"
#include "tableWidgetHarness.h"
#include "zornaTestUnits.h"

#include <QAction>
#include <QDir>
#include <QHeaderView>
#include <QMenu>
#include <QToolBar>
#include <QStyledItemDelegate>
#include <QTest>

// The saved state of a table display: column order, visibility and widths, sort, tag and datum;
// each change a user makes comes back with the same state and picture.
class tst_DisplayViewerTableState : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void exampleStrings();
    void roundTrip();
    void newDisplay();
    void cellsFollowTheTagsStyles();
    void shortHideList();
    void depthModeEntry_data();
    void depthModeEntry();
    void userChangeComesBack_data();
    void userChangeComesBack();

private:
    PdmSharedCurveGroup threeCurves();
    static QList<int> visualOrder(const DisplayViewerTableWidget &widget);

    // init() sets it up and cleanup() tears it down around each test function and data row.
    // userChangeComesBack() destroys its widget early and goes on using its group and litho.
    TableWidgetHarness h;
};

void tst_DisplayViewerTableState::initTestCase()
{
    QString error;
    // A failure here keeps Qt Test from running the test functions, so trouble with the units is
    // reported once, with the text in error.
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void tst_DisplayViewerTableState::init()
{
    h.setUp();
}

void tst_DisplayViewerTableState::cleanup()
{
    h.tearDown();
}

// A numeric index and three curves A, B, C with the identities 12, 15 and 14.
PdmSharedCurveGroup tst_DisplayViewerTableState::threeCurves()
{
    PdmSharedCurveGroup group = h.dm->createShared(new PdmCurveGroup(QStringLiteral("Perfil")));
    auto *index = new PdmNumericIndex(QStringLiteral("DEPT"), h.dm.get());
    index->setUnit(Unit(QStringLiteral("m")));
    PdmSharedIndex shared = h.dm->createShared<PdmIndex>(index);
    shared->loadData(nullptr);
    group->setIndex(shared, group);
    const QList<QPair<QString, quint32>> curves = {{QStringLiteral("A"), 12}, {QStringLiteral("B"), 15},
                                                    {QStringLiteral("C"), 14}};
    // The identities are not in ascending order on purpose of the check in exampleStrings(): a
    // state that sorted them would read 12;14;15; instead of 12;15;14; and fail.
    for (const auto &c : curves) {
        auto *curve = new PdmNumericCurve(c.first, PdmId(c.second));
        curve->setData(PdmNumericDataHandle(PdmSharedNumericData(new PdmNumericData(true, -999.25))));
        curve->setNaValue(true, -999.25);
        PdmSharedCurve sharedCurve = h.dm->createShared<PdmCurve>(curve);
        group->addCurve(sharedCurve, group);
    }
    // The rows come last, when the index and the three curves are already in the group.
    group->addRows(0, 3, 1.0, QString());
    return group;
}

QList<int> tst_DisplayViewerTableState::visualOrder(const DisplayViewerTableWidget &widget)
{
    QList<int> order;
    // Here i is a place on the screen and the value the column shown there. With four columns,
    // dragging column 3 to place 1 gives 0, 3, 1, 2. Hidden sections keep their place and are
    // counted too.
    for (int i = 0; i < widget.horizontalHeader()->count(); ++i)
        order.append(widget.horizontalHeader()->logicalIndex(i));
    return order;
}

void tst_DisplayViewerTableState::exampleStrings()
{
    // Column 0 is the index DEPT; columns 1, 2 and 3 are A, B and C.
    h.show(threeCurves());
    QHeaderView *header = h.widget->horizontalHeader();
    header->resizeSection(0, 80);
    header->resizeSection(1, 100);
    header->resizeSection(3, 75);
    h.widget->columnHide(2, true);
    // The sequence and hide lists have one entry per curve, while the width list also has the
    // index in front: three entries against four. B, hidden, is the 1 in 0;1;0; and the 0 among
    // the widths, since a hidden section has size 0.
    const QVariantMap state = h.widget->getTableConfiguration();
    QCOMPARE(state.value(QStringLiteral("columnSequencyList")).toString(), QStringLiteral("12;15;14;"));
    QCOMPARE(state.value(QStringLiteral("columnHideList")).toString(), QStringLiteral("0;1;0;"));
    QCOMPARE(state.value(QStringLiteral("columnWidthList")).toString(), QStringLiteral("80;100;0;75"));
    QCOMPARE(state.value(QStringLiteral("columnPdmUnitList")).toString(), QString());
    // An index style that never had a datum writes measured data, not verticalised.
    QCOMPARE(loadDepthVisualizationMode(state, QStringLiteral("workDatum")), PdmDepthVisualizationMode(1, false));
}

// An interval-index table with reordered, hidden and resized columns, sorted, at sea level:
// a new widget given its state shows the same.
void tst_DisplayViewerTableState::roundTrip()
{
    // The interval index takes columns 0 and 1, so the curves start at 2: GR 2, LITO 3, the three
    // dimensions of M 4 to 6, TXT 7.
    h.show(tableFixtureGroup(h.dm.get(), TableInterval, 5, h.lithoSemantic));
    h.widget->setTableConfiguration(QVariantMap{{QStringLiteral("tagId"), 7u}});
    // moveSection() takes places on the screen, not column numbers, so a column is first looked up
    // with visualIndex(). The sizes, the hiding and the sort below take column numbers and do not
    // depend on the moves.
    QHeaderView *header = h.widget->horizontalHeader();
    header->moveSection(header->visualIndex(7), 2); // TXT first among the curves
    header->moveSection(header->visualIndex(3), 4); // LITO after GR... GR moves ahead
    header->resizeSection(2, 140);
    header->resizeSection(7, 55);
    h.widget->setColumnHidden(4, true);
    h.widget->sortByColumn(2, Qt::DescendingOrder);
    // The header's sort indicator and the model's order column are two separate records; both are
    // compared on the second widget.
    h.widget->tableModel()->changeOrder(2, false);
    h.widget->changeWorkDatum(PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel, true));
    const QVariantMap state = h.widget->getTableConfiguration();
    const QList<int> order = visualOrder(*h.widget);

    // This widget has the same group but has seen none of the steps above, so their effects can
    // reach it only through the map.
    DisplayViewerTableWidget other(h.group, nullptr, h.litho.get(), 1);
    QToolBar bar;
    QMenu menu;
    other.setupActions(&bar, &menu);
    QVERIFY(other.setTableConfiguration(state, h.litho.get()));
    QCOMPARE(other.tagId(), 7u);
    QCOMPARE(visualOrder(other), order);
    for (int c = 0; c < header->count(); ++c) {
        QCOMPARE(other.horizontalHeader()->isSectionHidden(c), header->isSectionHidden(c));
        // A hidden section reports size 0 whatever width it had, so its size would prove nothing.
        if (!header->isSectionHidden(c))
            QCOMPARE(other.horizontalHeader()->sectionSize(c), header->sectionSize(c));
    }
    QCOMPARE(other.tableModel()->orderColumn(), 2);
    QVERIFY(!other.tableModel()->orderAscending());
    QCOMPARE(other.horizontalHeader()->sortIndicatorSection(), 2);
    QCOMPARE(other.workDatum(), PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel, true));
    // Writing the state again must give the same map, which also covers entries that have no
    // comparison of their own here.
    QCOMPARE(other.getTableConfiguration(), state);
    // The two index columns stay first; the column list has them, then one entry per column.
    QCOMPARE(visualOrder(other).mid(0, 2), (QList<int>{0, 1}));
    QCOMPARE(other.columnList()->size(), header->count());
}

// An empty map makes a new display: a tag drawn for "DISPLAY" and only the asked curves shown.
void tst_DisplayViewerTableState::newDisplay()
{
    h.show(tableFixtureGroup(h.dm.get(), TableNumeric, 3, h.lithoSemantic));
    // The data manager and the asked curves are set before the empty map, because the tag is drawn
    // and the columns are hidden within setTableConfiguration().
    h.widget->setDataManager(h.dm.get());
    h.widget->setRequestedCurves({h.group->curve(QStringLiteral("GR")), h.group->curve(QStringLiteral("M"))});
    QVERIFY(h.widget->setTableConfiguration(QVariantMap()));
    QCOMPARE(h.widget->tagId(), 1u);
    QCOMPARE(h.widget->displayKey(), QStringLiteral("DISPLAY1"));
    QList<bool> hidden;
    for (int c = 0; c < h.widget->horizontalHeader()->count(); ++c)
        hidden.append(h.widget->isColumnHidden(c));
    // DEPT, GR, LITO, M (three dimensions), TXT
    QCOMPARE(hidden, (QList<bool>{false, false, true, false, false, false, true}));
    QCOMPARE(h.widget->workDatum(), PdmDepthVisualizationMode());
}

// A saved display's cells read the styles kept under its tag: its columns' delegates, made under
// the widget's first number, read the styles made again for the tag.
void tst_DisplayViewerTableState::cellsFollowTheTagsStyles()
{
    // B is column 2. Its style is saved under DISPLAY9 before the widget gets tag 9, so it is
    // already there when the styles are made again.
    h.show(threeCurves());
    PdmStyleObject<PdmCurve> saved(h.group->curve(QStringLiteral("B")), QStringLiteral("DISPLAY9"), QString(),
                                   h.dm.get(), 1, false);
    saved.setIntAttribute(PdmStyle::DimensionDigits, 3, PdmStyle::ContextLevel);
    saved.saveStyle(false);
    const auto *before = qobject_cast<QStyledItemDelegate *>(h.widget->itemDelegateForColumn(2));
    QVERIFY(before);
    // Without decimals of its own the cell has the default ones.
    QCOMPARE(before->displayText(1.5, QLocale::c()), QStringLiteral("1.5000"));
    QVERIFY(h.widget->setTableConfiguration(QVariantMap{{QStringLiteral("tagId"), 9u}}));
    QCOMPARE(h.widget->displayKey(), QStringLiteral("DISPLAY9"));
    // The delegate is fetched again, since the change of tag may have put another in place of the
    // first. B now has three decimals, 1.500, while column 1, with nothing saved for A, keeps the
    // default four.
    const auto *after = qobject_cast<QStyledItemDelegate *>(h.widget->itemDelegateForColumn(2));
    QVERIFY(after);
    QCOMPARE(after->displayText(1.5, QLocale::c()), QStringLiteral("1.500"));
    QCOMPARE(qobject_cast<QStyledItemDelegate *>(h.widget->itemDelegateForColumn(1))->displayText(1.5, QLocale::c()),
             QStringLiteral("1.5000"));
}

void tst_DisplayViewerTableState::shortHideList()
{
    h.show(threeCurves());
    // The sequence names C, A, B, which are columns 3, 1, 2. The hide list has one entry, for the
    // first of them, so C is hidden and the others stay visible. Widths go by place, index first:
    // x for the index, nothing for C, -4 for A and 90 for B. Entries that are no usable width
    // leave the column as it was.
    const QVariantMap state = {{QStringLiteral("columnSequencyList"), QStringLiteral("14;12;15;")},
                               {QStringLiteral("columnHideList"), QStringLiteral("1;")},
                               {QStringLiteral("columnWidthList"), QStringLiteral("x;;-4;90")},
                               {QStringLiteral("columnIndexOrder"), -1},
                               {QStringLiteral("tagId"), 3u}};
    // Read before the state is applied, so that the refused -4 can be seen to leave column 1
    // alone.
    const int width = h.widget->horizontalHeader()->sectionSize(1);
    QVERIFY(h.widget->setTableConfiguration(state));
    QCOMPARE(visualOrder(*h.widget), (QList<int>{0, 3, 1, 2}));
    QVERIFY(h.widget->isColumnHidden(3));
    QVERIFY(!h.widget->isColumnHidden(1));
    QVERIFY(!h.widget->isColumnHidden(2));
    QCOMPARE(h.widget->horizontalHeader()->sectionSize(1), width);
    QCOMPARE(h.widget->horizontalHeader()->sectionSize(2), 90);
    QCOMPARE(h.widget->tableModel()->orderColumn(), -1);
}

void tst_DisplayViewerTableState::depthModeEntry_data()
{
    QTest::addColumn<QVariant>("entry");
    QTest::addColumn<int>("datum");
    QTest::addColumn<bool>("vertical");
    // The entry is written under workDatumKey(), but the test reads it with the literal
    // "workDatum", so changing the key's text would break the test as it would break saved states.
    QVariantMap written;
    saveDepthVisualizationMode(written, workDatumKey(), PdmDepthVisualizationMode(8, true));
    QTest::newRow("written") << written.value(workDatumKey()) << 8 << true;
    QTest::newRow("missing") << QVariant() << 1 << false;
    // The length 2 is given because a plain C string would end at its first zero byte. An entry
    // too short to read falls back to datum 1, not vertical, just as a missing one does.
    QTest::newRow("too short") << QVariant(QByteArray("\x00\x00", 2)) << 1 << false;
}

void tst_DisplayViewerTableState::depthModeEntry()
{
    QFETCH(QVariant, entry);
    QFETCH(int, datum);
    QFETCH(bool, vertical);
    QVariantMap state;
    // The missing case leaves the key out of the map altogether instead of storing an invalid
    // value under it.
    if (entry.isValid())
        state.insert(workDatumKey(), entry);
    QCOMPARE(loadDepthVisualizationMode(state, QStringLiteral("workDatum")), PdmDepthVisualizationMode(datum, vertical));
}

// The table laid out as its next event would lay it out, without the cell picked or the columns
// selected: neither is part of the page's state.
static QImage tableShown(DisplayViewerTableWidget *table)
{
    table->clearSelection();
    // NoUpdate drops the current cell without touching the selection, which was cleared just
    // before.
    table->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    table->doItemsLayout();
    QCoreApplication::processEvents();
    return table->grab().toImage();
}

void tst_DisplayViewerTableState::userChangeComesBack_data()
{
    // The texts choose the branch in userChangeComesBack(). "nothing" matches none of them and
    // shows that saving and reopening alone changes neither state nor picture.
    QTest::addColumn<QString>("change");
    QTest::newRow("nothing") << "nothing";
    QTest::newRow("column dragged") << "move";
    QTest::newRow("column resized") << "resize";
    QTest::newRow("column hidden") << "hide";
    QTest::newRow("sorted from the header menu") << "sort";
    QTest::newRow("datum changed") << "datum";
}

// The change made the way a user makes it; the table saved, opened anew at the same size: the
// same state and the same picture.
void tst_DisplayViewerTableState::userChangeComesBack()
{
    QFETCH(QString, change);
    h.show(tableFixtureGroup(h.dm.get(), TableInterval, 5, h.lithoSemantic));
    // A map with a tag opens a saved display; an empty one would draw a new tag, as newDisplay()
    // checks.
    h.widget->setTableConfiguration(QVariantMap{{QStringLiteral("tagId"), 7u}});
    h.widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(h.widget.get()));
    QHeaderView *header = h.widget->horizontalHeader();
    if (change == "move") {
        // TXT goes to place 2, the first one after the two index columns.
        header->moveSection(header->visualIndex(7), 2);
    } else if (change == "resize") {
        header->resizeSection(3, header->sectionSize(3) + 45);
    } else if (change == "hide") {
        h.widget->columnHide(4, true);
    } else if (change == "sort") {
        // "Descendente" in the menu of the column's header.
        const int x = header->sectionViewportPosition(3) + header->sectionSize(3) / 2;
        // The signal is emitted by hand with a point in the middle of column 3. The menu takes its
        // column from that point, which the check of orderColumn() below confirms.
        emit header->customContextMenuRequested(QPoint(x, header->height() / 2));
        QAction *descending = nullptr;
        for (QAction *action : h.widget->findChildren<QAction *>()) {
            if (action->text() == QStringLiteral("Descendente"))
                descending = action;
        }
        QVERIFY(descending);
        descending->trigger();
        // A menu left open would still be on the screen while the picture is taken.
        for (QMenu *open : h.widget->findChildren<QMenu *>())
            open->hide();
        QCOMPARE(h.widget->tableModel()->orderColumn(), 3);
    } else if (change == "datum") {
        h.widget->changeWorkDatum(PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel, true));
    }
    const QImage picture = tableShown(h.widget.get());
    const QVariantMap state = h.widget->getTableConfiguration();
    // The first table is gone before the second is built, so the two never share the group at the
    // same time.
    h.widget.reset();

    DisplayViewerTableWidget other(h.group, nullptr, h.litho.get(), 1);
    QToolBar bar;
    QMenu menu;
    other.setupActions(&bar, &menu);
    QVERIFY(other.setTableConfiguration(state, h.litho.get()));
    // Two pictures can be the same only if the tables have the same size.
    other.resize(800, 300);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    const QImage restored = tableShown(&other);
    // An empty text means the states agree; otherwise it says where they differ and becomes the
    // failure message.
    const QString differ = pageStateDifference(state, other.getTableConfiguration());
    QVERIFY2(differ.isEmpty(), qPrintable(differ));
    const bool samePicture = pagePictureKept(picture, restored, QStringLiteral("table-"));
    QVERIFY2(samePicture, "the reopened table draws another picture");
}

// QTEST_MAIN supplies main(). The class has Q_OBJECT and is declared in a .cpp, so its .moc has to
// be included here, after the class, or the program would not link.
QTEST_MAIN(tst_DisplayViewerTableState)
#include "tst_displayViewerTableState.moc"
