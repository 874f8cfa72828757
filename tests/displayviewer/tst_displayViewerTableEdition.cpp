/*
 * Runs whole editions in DisplayViewerTableWidget, from startEdition() to finishEdition(),
 * cancelEdition(), closing or destruction, and compares the source group, the undo stack and the
 * shown rows before and after. The harness h owns the data manager, the group and the widget, and
 * init() and cleanup() build and release them around a test. Messages go to a sink that records
 * them and takes its replies from m_answers, so a test queues its replies before the call that
 * asks. Cells are written through the table model, which points at the copy while an edition runs
 * and at the source otherwise.
 */
#include "displayViewerTableModel.h"
#include "displayViewerTableWidget.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmuCurveGroupCommands.h"
#include "pdmuDataCommands.h"
#include "pdmuSnapshot.h"
#include "pdmuTexts.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "pdmStyleObject.h"
#include "tableFixture.h"
#include "tableWidgetHarness.h"
#include "zornaTestUnits.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <cfloat>

// The edition of a curve group in the table viewer: it works on an auxiliary copy, commits as
// one undo entry, and leaves no command of the copy on the stack.
class tst_DisplayViewerTableEdition : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void scenarioCommitsOneEntryAndUndoes();
    void startShowsTheCopyUnsortedInOneReset();
    void oneCellCommitChildren();
    void unchangedEditionPushesNothing();
    void untouchedEditorWritesNothing_data();
    void untouchedEditorWritesNothing();
    void cancelLeavesNoTrace();
    void secondViewerIsRefused();
    void destroyedViewerFreesItsGroup();
    void indexValidation_data();
    void indexValidation();
    void missingCurveValues_data();
    void missingCurveValues();
    void externalChangeAsksOnce();
    void closingDuringEdition_data();
    void closingDuringEdition();
    void sourceMissingValueRemarksCopy_data();
    void sourceMissingValueRemarksCopy();
    void removalDropsTheTable_data();
    void removalDropsTheTable();

private:
    void show(int rows, TableIndexKind kind = TableNumeric);
    bool setCell(int row, int column, const QString &text);
    PdmNumericCurve *numeric(const PdmSharedCurveGroup &group, const QString &name) const;
    QStringList snapshot() const;
    static bool stackHoldsTag(int tag);

    TableWidgetHarness h;
    QStringList m_titles;
    QStringList m_texts;
    // Replies are taken from the front. An empty queue answers Yes, so a test that needs No or
    // Cancel must queue it first.
    QList<QMessageBox::StandardButton> m_answers;
};

void tst_DisplayViewerTableEdition::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void tst_DisplayViewerTableEdition::init()
{
    h.setUp();
    m_titles.clear();
    m_texts.clear();
    m_answers.clear();
}

void tst_DisplayViewerTableEdition::cleanup()
{
    h.tearDown();
}

// Builds a new fixture group and shows it in the harness's widget. The sink is set after h.show(),
// because the widget it belongs to must exist by then.
void tst_DisplayViewerTableEdition::show(int rows, TableIndexKind kind)
{
    h.show(tableFixtureGroup(h.dm.get(), kind, rows, h.lithoSemantic));
    h.widget->setMessageSink([this](QWidget *, const QString &title, const QString &text, bool) {
        m_titles.append(title);
        m_texts.append(text);
        return m_answers.isEmpty() ? QMessageBox::Yes : m_answers.takeFirst();
    });
}

// Row and column are those of the table model, not of the sorted proxy. False means that the text
// was refused or changed nothing, so callers check the result to be sure that the edit was made.
bool tst_DisplayViewerTableEdition::setCell(int row, int column, const QString &text)
{
    displayViewerTableModel *model = h.widget->tableModel();
    return model->setData(model->index(row, column), text, Qt::EditRole);
}

// Gives null if the curve is missing or not numeric. The callers use the result at once, so pass
// names of numeric curves of the fixture, such as GR or LITO.
PdmNumericCurve *tst_DisplayViewerTableEdition::numeric(const PdmSharedCurveGroup &group, const QString &name) const
{
    return qobject_cast<PdmNumericCurve *>(group->curve(name).data());
}

QStringList tst_DisplayViewerTableEdition::snapshot() const
{
    // The counter of line ids moves on (ids are never given twice); rows and values are exact.
    QStringList lines = pdmuSnapshot(h.dm.get(), h.group);
    for (QString &line : lines)
        line.remove(QRegularExpression(QStringLiteral(" nextLineId \\d+")));
    return lines;
}

// Looks at the entries of the stack, not at their children. The dynamic_cast passes over entries
// that are not a PdmuUndoCommand and so have no tag.
bool tst_DisplayViewerTableEdition::stackHoldsTag(int tag)
{
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    for (int i = 0; i < stack->count(); ++i) {
        const auto *command = dynamic_cast<const PdmuUndoCommand *>(stack->command(i));
        if (command && command->tag() == tag)
            return true;
    }
    return false;
}

// Two cells edited, a row added, rows 2-3 removed, finish: one undo entry; the source did not
// change before the finish; undo gives back values, validity and line ids exactly.
void tst_DisplayViewerTableEdition::scenarioCommitsOneEntryAndUndoes()
{
    show(6);
    // Tracking must be on before the snapshot and before the copy is made, so that the line ids
    // take part in both comparisons.
    h.group->setLineTracking(true);
    const QStringList before = snapshot();
    const QVector<int> lines = h.group->lineIds();
    // The model keeps its contract while it changes groups and rows.
    QAbstractItemModelTester tester(h.widget->proxyModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    h.widget->startEdition();
    const PdmSharedCurveGroup copy = h.widget->shownGroup();
    QVERIFY(copy != h.group);
    QCOMPARE(copy->name(), QStringLiteral("auxTableEdit_Perfil"));
    QCOMPARE(copy->id().value(), PdmWorkingCopyId);
    for (const PdmSharedCurve &curve : copy->curveList())
        QCOMPARE(curve->id().value(), PdmWorkingCopyId);
    QCOMPARE(copy->lineIds(), lines);

    QVERIFY(setCell(0, 1, QStringLiteral("55")));
    QVERIFY(setCell(4, 6, QStringLiteral("novo")));
    // With nothing selected rowAdd() appends: the new row is row 6 of 7, which the next edit fills
    // with depth 1010.
    h.widget->selectionModel()->clearSelection();
    h.widget->rowAdd();
    QCOMPARE(copy->index()->numValues(), 7);
    QVERIFY(setCell(6, 0, QStringLiteral("1010")));
    // Takes out rows 1 and 2 counted from zero. The row with "novo" moves from 4 to 2 and the
    // added row from 6 to 4, which is where the source is read after the commit.
    h.widget->removeRowRanges({{1, 2}});
    QCOMPARE(copy->index()->numValues(), 5);
    QCOMPARE(numeric(h.group, QStringLiteral("GR"))->value(0), 10.0);
    // The edits so far went to the copy, so the source must still match its first snapshot in
    // full, not just in the edited cells.
    QCOMPARE(snapshot(), before);

    h.widget->finishEdition();
    QVERIFY(!h.widget->isEditing());
    QCOMPARE(h.widget->shownGroup(), h.group);
    // The edits, the added row and the removal each put commands on the stack during the edition.
    // The commit replaces them all with a single entry, and no entry with the copy's tag 2 may
    // stay.
    QCOMPARE(h.stackCount(), 1);
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->command(0)->text(),
             QStringLiteral("- Edição do grupo de curvas: ") + PdmuCurveGroupFullName(h.group));
    QVERIFY(!stackHoldsTag(2));
    QCOMPARE(h.group->index()->numValues(), 5);
    QCOMPARE(numeric(h.group, QStringLiteral("GR"))->value(0), 55.0);
    QCOMPARE(qobject_cast<PdmTextCurve *>(h.group->curve(QStringLiteral("TXT")).data())->value(2),
             QStringLiteral("novo"));
    QCOMPARE(qobject_cast<PdmNumericIndex *>(h.group->index().data())->dataVector()->value(4), 1010.0);
    // The added row's empty numeric cells keep the curve's own missing value.
    QCOMPARE(numeric(h.group, QStringLiteral("GR"))->value(4), -999.25);
    QCOMPARE(h.widget->proxyModel()->rowCount(), 5);

    PdmuUndoManager::instance()->undoStack()->undo();
    QCOMPARE(snapshot(), before);
    QCOMPARE(h.group->lineIds(), lines);
    // Row 2 of GR was invalid from the start and was removed by the edition. Undo has to bring
    // back the row together with that mark.
    QVERIFY(!numeric(h.group, QStringLiteral("GR"))->isValid(2));
}

// A sorted table starts its edition unsorted, its headers without the order's icon, in one reset
// of the model (each reset rebuilds the proxy's map of every row).
void tst_DisplayViewerTableEdition::startShowsTheCopyUnsortedInOneReset()
{
    show(6);
    displayViewerTableModel *model = h.widget->tableModel();
    // The order is kept in two places: the model draws the icon in the header and the proxy sorts
    // the rows. Both are set here, and the edition has to clear both.
    model->changeOrder(1, false);
    h.widget->proxyModel()->sort(1, Qt::DescendingOrder);
    QVERIFY(model->headerData(1, Qt::Horizontal, Qt::DecorationRole).isValid());
    // The spy is created after the sorting, so it counts just the resets caused by startEdition().
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    h.widget->startEdition();
    QVERIFY(h.widget->isEditing());
    QCOMPARE(resets.count(), 1);
    QCOMPARE(h.widget->proxyModel()->sortColumn(), -1);
    QVERIFY(!model->headerData(1, Qt::Horizontal, Qt::DecorationRole).isValid());
    const PdmSharedCurveGroup copy = h.widget->shownGroup();
    QVERIFY(copy != h.group);
    const QAbstractItemModel *shown = h.widget->proxyModel();
    const PdmNumericCurve *gr = numeric(copy, QStringLiteral("GR"));
    // Without sorting, row n of the proxy is row n of the copy, so the two can be compared
    // directly. Invalid cells are passed over, since their shown value is not what this test is
    // about.
    for (int row = 0; row < 6; ++row) {
        if (gr->isValid(row))
            QCOMPARE(shown->index(row, 1).data(Qt::EditRole).toDouble(), gr->value(row));
    }
}

void tst_DisplayViewerTableEdition::oneCellCommitChildren()
{
    show(4);
    h.widget->setDataManager(h.dm.get());
    h.widget->startEdition();
    QVERIFY(setCell(1, 1, QStringLiteral("33")));
    h.widget->finishEdition();
    QCOMPARE(h.stackCount(), 1);
    const QUndoCommand *entry = PdmuUndoManager::instance()->undoStack()->command(0);
    // Four children leave room for one more besides the three checked below. The group has GR,
    // LITO, M, TXT and an index, so the commit cannot be rewriting them all for one changed cell.
    QCOMPARE(entry->childCount(), 4);
    // The begin command must be first and the end command last, so that the change of the data
    // falls inside one update block of the group.
    QVERIFY(dynamic_cast<const PdmuBeginCGUpdateCommand *>(entry->child(0)));
    QVERIFY(dynamic_cast<const PdmuUpdNumDataCommand *>(entry->child(1)));
    QVERIFY(dynamic_cast<const PdmuEndCGUpdateCommand *>(entry->child(3)));
    QCOMPARE(numeric(h.group, QStringLiteral("GR"))->value(1), 33.0);
}

void tst_DisplayViewerTableEdition::unchangedEditionPushesNothing()
{
    show(4);
    // As the order lives in the proxy and in the model, both are set. The edition switches the
    // order off (-1), and finishing must bring back column 1, descending, even when nothing was
    // changed.
    h.widget->sortByColumn(1, Qt::DescendingOrder);
    h.widget->tableModel()->changeOrder(1, false);
    h.widget->startEdition();
    QCOMPARE(h.widget->tableModel()->orderColumn(), -1);
    h.widget->finishEdition();
    QCOMPARE(h.stackCount(), 0);
    QCOMPARE(h.widget->tableModel()->orderColumn(), 1);
    QVERIFY(!h.widget->tableModel()->orderAscending());
}

void tst_DisplayViewerTableEdition::untouchedEditorWritesNothing_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("digits"); // -1: the plain format
    QTest::addColumn<bool>("byClick"); // leave by a click on another cell, else by Enter
    // Writing back the shown text would lose digits. The depth 1000.23456 with two decimals would
    // become 1000.23, and 201.987654321 with one decimal would become 202.
    QTest::newRow("curve, more digits than shown, Enter") << 1 << 12.3456789012345 << -1 << false;
    QTest::newRow("curve, more digits than shown, click") << 1 << 12.3456789012345 << -1 << true;
    QTest::newRow("depth shown with 2 decimals, Enter") << 0 << 1000.23456 << 2 << false;
    QTest::newRow("depth shown with 2 decimals, click") << 0 << 1000.23456 << 2 << true;
    QTest::newRow("multiple curve dimension, 1 decimal") << 4 << 201.987654321 << 1 << false;
}

// An editor opened on a cell and left without typing writes nothing: no undo entry, and the
// finished edition keeps every digit of the value, not the rounded text the cell shows.
void tst_DisplayViewerTableEdition::untouchedEditorWritesNothing()
{
    QFETCH(int, column);
    QFETCH(double, value);
    QFETCH(int, digits);
    QFETCH(bool, byClick);
    const int row = 1;
    // Built here and not by show(), because the value and its decimals must be in the group before
    // the widget reads it.
    PdmSharedCurveGroup group = tableFixtureGroup(h.dm.get(), TableNumeric, 4, h.lithoSemantic);
    auto *depth = qobject_cast<PdmNumericIndex *>(group->index().data());
    auto *gr = numeric(group, QStringLiteral("GR"));
    auto *m = qobject_cast<PdmMultipleNumericCurve *>(group->curve(QStringLiteral("M")).data());
    // M gives access to one dimension at a time. Column 4 is dimension 1, so the lambda switches
    // to it, reads, and goes back to 0; leaving it switched would make later reads of M take the
    // wrong dimension.
    auto stored = [&]() {
        if (column == 0)
            return depth->dataVector()->value(row);
        if (column == 1)
            return gr->value(row);
        m->setCurrentDimension(1);
        const double v = m->value(row);
        m->setCurrentDimension(0);
        return v;
    };
    if (column == 0) {
        depth->dataVector()->replace(row, value);
    } else if (column == 1) {
        gr->replace(row, value);
    } else {
        m->setCurrentDimension(1);
        m->replace(row, value);
        m->setCurrentDimension(0);
    }
    if (digits >= 0) {
        // The decimals are the object's own, which the table's styles and the copy's read.
        if (column == 0) {
            // The style object lives only inside this block, so the decimals have to be stored at
            // ObjectLevel to outlast it. The second argument is the dimension, 0 for the depth.
            PdmStyleObject<PdmIndex> style(group->index(), QString(), QString(), nullptr, 1, false);
            style.setIntAttribute(PdmStyle::DimensionDigits, 0, digits, PdmStyle::ObjectLevel);
        } else {
            // Reached just for the row of column 4, since the rows of column 1 have digits -1.
            // Dimension 1 is the one that this column shows.
            PdmStyleObject<PdmCurve> style(group->curve(QStringLiteral("M")), QString(), QString(), nullptr, 3, false);
            style.setIntAttribute(PdmStyle::DimensionDigits, 1, digits, PdmStyle::ObjectLevel);
        }
    }
    h.show(group);
    // An unexpected question is recorded and answered, so the test does not hang. It then fails
    // where m_texts is compared with an empty list.
    h.widget->setMessageSink([this](QWidget *, const QString &, const QString &text, bool) {
        m_texts.append(text);
        return QMessageBox::Yes;
    });
    h.widget->show();
    // The editor has to be opened and left as a user would do it, with real focus and key events,
    // and these need a window that is on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(h.widget.get()));
    h.widget->startEdition();
    DisplayViewerTableSortProxy *proxy = h.widget->proxyModel();
    const QModelIndex cell = proxy->index(row, column);
    h.widget->setCurrentIndex(cell);
    h.widget->edit(cell);
    // The view gives the open editor as the widget of its index. The same call giving null later
    // shows that the editor has closed.
    auto *editor = qobject_cast<QLineEdit *>(h.widget->indexWidget(cell));
    QVERIFY(editor);
    // The editor shows the rounded text, which is not the value.
    QVERIFY(editor->text() != QString::number(value, 'g', 17));
    const int before = h.stackCount();
    // A click on another cell is played by moving the current index, which makes the view commit
    // and close the editor. Enter goes through the key handling of the delegate, a separate path
    // that must not write either.
    if (byClick)
        h.widget->setCurrentIndex(proxy->index(row + 1, column));
    else
        QTest::keyClick(editor, Qt::Key_Return);
    // An editor's closing is completed by the event loop, so the pending events must run before
    // checking that it is gone.
    QApplication::processEvents();
    QVERIFY(!h.widget->indexWidget(cell));
    QCOMPARE(h.stackCount(), before);
    // Finishing is checked too: comparing copy and source must find no difference, so there is no
    // question, no entry, and the stored value is equal to the last digit.
    h.widget->finishEdition();
    QCOMPARE(m_texts, QStringList());
    QCOMPARE(h.stackCount(), 0);
    QCOMPARE(stored(), value);
}

void tst_DisplayViewerTableEdition::cancelLeavesNoTrace()
{
    show(4);
    const QStringList before = snapshot();
    h.widget->startEdition();
    QVERIFY(setCell(0, 1, QStringLiteral("77")));
    h.widget->selectionModel()->clearSelection();
    h.widget->rowAdd();
    h.widget->cellInvalidate();
    // Guards the test itself: the edits did put commands on the stack, so the zero after
    // cancelEdition() shows that they were removed.
    QVERIFY(h.stackCount() > 0);
    h.widget->cancelEdition();
    QCOMPARE(h.stackCount(), 0);
    // The snapshot covers the source. The checks after it cover what else must be given back: the
    // mark that the group is being edited, the model's edition mode, and the menu action that
    // starts an edition.
    QCOMPARE(snapshot(), before);
    QVERIFY(!DisplayViewerTableWidget::isGroupInEdition(h.group->id()));
    QVERIFY(!h.widget->tableModel()->getEditionMode());
    QVERIFY(h.widget->findAction(QStringLiteral("Iniciar edição da tabela"))->isVisible());
}

void tst_DisplayViewerTableEdition::secondViewerIsRefused()
{
    show(4);
    h.widget->startEdition();
    // A second widget on the same group, built without the harness. The check goes by the group's
    // id and is shared by all widgets, so it works across windows.
    DisplayViewerTableWidget other(h.group, nullptr, h.litho.get(), 4);
    QToolBar bar;
    QMenu menu;
    other.setupActions(&bar, &menu);
    QStringList texts;
    other.setMessageSink([&texts](QWidget *, const QString &, const QString &text, bool) {
        texts.append(text);
        return QMessageBox::Ok;
    });
    // The refusal must come before anything is switched: the second viewer stays out of edition
    // mode, and the first one's edition goes on undisturbed.
    other.startEdition();
    QCOMPARE(texts, QStringList{QStringLiteral("Esse grupo de curvas já está sendo editado em outra janela!")});
    QVERIFY(!other.isEditing());
    QVERIFY(!other.tableModel()->getEditionMode());
    QVERIFY(h.widget->isEditing());
}

// A viewer that goes during an edition cancels it: its group can be edited again and none of
// the copy's commands stays behind.
void tst_DisplayViewerTableEdition::destroyedViewerFreesItsGroup()
{
    show(4);
    h.widget->startEdition();
    QVERIFY(setCell(0, 1, QStringLiteral("77")));
    QVERIFY(DisplayViewerTableWidget::isGroupInEdition(h.group->id()));
    // Destroying the widget, with no call to cancelEdition() before it, must take the id off the
    // list of groups in edition and the copy's commands off the stack. A leftover id would lock
    // the group, and a leftover command would point to a widget that is gone.
    h.widget.reset();
    QVERIFY(!DisplayViewerTableWidget::isGroupInEdition(h.group->id()));
    QCOMPARE(h.stackCount(), 0);
    QCOMPARE(numeric(h.group, QStringLiteral("GR"))->value(0), 10.0);
    show(4);
    h.widget->startEdition();
    QVERIFY(h.widget->isEditing());
}

void tst_DisplayViewerTableEdition::indexValidation_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVector<double>>("tops");
    QTest::addColumn<QVector<double>>("bases");
    QTest::addColumn<QString>("error");
    QTest::newRow("equal neighbours") << int(TableNumeric) << QVector<double>{1.0, 1.0, 2.0} << QVector<double>()
                                      << QString();
    // A drop of 1e-10 between neighbours passes as rounding noise, while a drop from 2 to 1 in the
    // next row is refused.
    QTest::newRow("within the tolerance") << int(TableNumeric) << QVector<double>{1.0, 0.9999999999, 2.0}
                                          << QVector<double>() << QString();
    QTest::newRow("descending") << int(TableNumeric) << QVector<double>{2.0, 1.0, 3.0} << QVector<double>()
                                << QStringLiteral("Os valores dos índices devem estar ordenados.");
    QTest::newRow("base equal to top") << int(TableInterval) << QVector<double>{1.0, 2.0, 3.0}
                                       << QVector<double>{1.0, 2.5, 3.0} << QString();
    // The third row has top 12 and base 10. The message counts rows from 1, as the user sees them,
    // so the row at position 2 is reported as "3".
    QTest::newRow("base below top on row 3")
        << int(TableInterval) << QVector<double>{1.0, 2.0, 12.0} << QVector<double>{1.5, 2.5, 10.0}
        << QStringLiteral("Os valores iniciais do índice devem ser menores que os finais. Verificar a partir da linha "
                          "\"3\"");
    // In each of these rows the base lies above its top, so the order of the tops, 5 then 2, is
    // the one rule broken.
    QTest::newRow("tops unordered") << int(TableInterval) << QVector<double>{5.0, 2.0, 3.0}
                                    << QVector<double>{6.0, 2.5, 3.5}
                                    << QStringLiteral("Os valores do índice inicial devem estar ordenados em ordem "
                                                      "crescente.");
}

void tst_DisplayViewerTableEdition::indexValidation()
{
    QFETCH(int, kind);
    QFETCH(QVector<double>, tops);
    QFETCH(QVector<double>, bases);
    QFETCH(QString, error);
    show(3, TableIndexKind(kind));
    h.widget->startEdition();
    const PdmSharedIndex index = h.widget->shownGroup()->index();
    // The values go straight into the copy's vectors, past the model, so that no edit check or
    // undo command comes in between. The lists hold three numbers to match show(3), and bases is
    // read for interval groups alone, because the numeric rows leave it empty.
    for (int row = 0; row < tops.size(); ++row) {
        if (auto *numeric = qobject_cast<PdmNumericIndex *>(index.data()))
            numeric->dataVector()->replace(row, tops.at(row));
        if (auto *interval = qobject_cast<PdmIntervalIndex *>(index.data())) {
            interval->topVector()->replace(row, tops.at(row));
            interval->baseVector()->replace(row, bases.at(row));
        }
    }
    QString message;
    // An empty expected error stands for a valid index, and then the message must stay empty as
    // well.
    QCOMPARE(h.widget->validateIndex(index, message), error.isEmpty());
    QCOMPARE(message, error);
}

void tst_DisplayViewerTableEdition::missingCurveValues_data()
{
    QTest::addColumn<bool>("sourceHasNa");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("questions");
    // A source with a missing value of its own accepts empty cells without asking. The queued No
    // would be used if a question came, and the count of questions would show it.
    QTest::newRow("source with a missing value") << true << int(QMessageBox::No) << true << 0;
    QTest::newRow("filled with zero") << false << int(QMessageBox::Yes) << true << 1;
    QTest::newRow("refused") << false << int(QMessageBox::No) << false << 1;
}

void tst_DisplayViewerTableEdition::missingCurveValues()
{
    QFETCH(bool, sourceHasNa);
    QFETCH(int, answer);
    QFETCH(bool, valid);
    QFETCH(int, questions);
    show(4);
    // Set before startEdition(), because the check depends on whether the source has a missing
    // value, not on the marker that the copy uses for empty cells.
    numeric(h.group, QStringLiteral("GR"))->setNaValue(sourceHasNa, -999.25);
    h.widget->startEdition();
    QVERIFY(setCell(2, 1, QString()));
    const PdmSharedCurve copy = h.widget->shownGroup()->curve(QStringLiteral("GR"));
    m_answers = {QMessageBox::StandardButton(answer)};
    QCOMPARE(h.widget->validateNumericCurve(copy), valid);
    QCOMPARE(m_texts.size(), questions);
    if (questions > 0) {
        QCOMPARE(m_texts.first(), QStringLiteral("Foi encontrado ao menos um valor vazio para a curva numérica \"GR\",  "
                                                 "que não possui valor nulo definido. Deseja preencher estes campos "
                                                 "com o valor zero?"));
    }
    // Yes fills the empty cell in the copy with 0; the source is untouched until the commit.
    if (answer == QMessageBox::Yes && questions > 0)
        QCOMPARE(numeric(h.widget->shownGroup(), QStringLiteral("GR"))->value(2), 0.0);
    QString error;
    // The queue is replaced, not extended, so a reply left over from the first check is not taken
    // here. After a refusal the cell is still empty, so the same question comes again and needs
    // the same answer; after a Yes the cell holds 0 and passes.
    m_answers = {QMessageBox::StandardButton(answer), QMessageBox::Yes};
    QCOMPARE(h.widget->validateEditedGroupCurve(error), valid);
    // The error names the curves that are still to be filled, one on a line after the heading;
    // here that is GR.
    if (!valid)
        QCOMPARE(error, QStringLiteral("Os valores da(s) seguintes curva(s) devem ser preenchidos: \nGR"));
    h.widget->cancelEdition();
    QCOMPARE(h.stackCount(), 0);
}

// A change of the source from elsewhere asks once; No keeps the edition, and the commit writes
// the copy over the changed curve even though the user did not edit it.
void tst_DisplayViewerTableEdition::externalChangeAsksOnce()
{
    show(4);
    h.widget->startEdition();
    // One No is queued for two changes. If the second change asked again, the empty queue would
    // answer Yes and the edition would end, so isEditing() below would fail as well as the list of
    // titles.
    m_answers = {QMessageBox::No};
    numeric(h.group, QStringLiteral("GR"))->replace(0, 1.5);
    numeric(h.group, QStringLiteral("LITO"))->replace(0, 7.0);
    QCOMPARE(m_titles, QStringList{QStringLiteral("Dados alterados externamente")});
    QVERIFY(m_texts.first().startsWith(QStringLiteral("O grupo de curvas ::Perfil está em modo de edição")));
    QVERIFY(h.widget->isEditing());
    h.widget->finishEdition();
    // The user changed neither cell, yet the commit must restore 10 over 1.5 and 5 over 7. It
    // compares the copy with the source as it is now, not with a record of the user's edits.
    QCOMPARE(numeric(h.group, QStringLiteral("GR"))->value(0), 10.0);
    QCOMPARE(numeric(h.group, QStringLiteral("LITO"))->value(0), 5.0);

    // Yes shows the changed source and ends the edition.
    h.widget->startEdition();
    // The title of the first question is still recorded, and the count of 1 below is for the
    // second edition alone.
    m_titles.clear();
    m_answers = {QMessageBox::Yes};
    numeric(h.group, QStringLiteral("GR"))->replace(1, 2.5);
    QCOMPARE(m_titles.size(), 1);
    QVERIFY(!h.widget->isEditing());
    // The copy held 20 in this cell, so 2.5 proves that the table has gone back to showing the
    // source.
    QCOMPARE(h.widget->tableModel()->index(1, 1).data(Qt::EditRole).toDouble(), 2.5);
}

void tst_DisplayViewerTableEdition::closingDuringEdition_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<double>("stored");
    QTest::newRow("save") << int(QMessageBox::Yes) << true << 66.0;
    // Discard and stay both leave 10 in the source. What tells them apart is whether the viewer
    // may close and whether the edition goes on.
    QTest::newRow("discard") << int(QMessageBox::No) << true << 10.0;
    QTest::newRow("stay") << int(QMessageBox::Cancel) << false << 10.0;
}

void tst_DisplayViewerTableEdition::closingDuringEdition()
{
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(double, stored);
    show(4);
    // Without an edition there is nothing to lose, so closing is allowed with no question.
    QVERIFY(h.widget->canClose());
    QVERIFY(m_titles.isEmpty());
    h.widget->startEdition();
    QVERIFY(setCell(0, 1, QStringLiteral("66")));
    m_answers = {QMessageBox::StandardButton(answer)};
    QCOMPARE(h.widget->canClose(), closes);
    QCOMPARE(m_titles, QStringList{QStringLiteral("Tabela em modo de edição")});
    // Yes commits and No cancels, and both end the edition before the viewer closes. Cancel must
    // keep the edition open with its edits.
    QCOMPARE(h.widget->isEditing(), !closes);
    QCOMPARE(numeric(h.group, QStringLiteral("GR"))->value(0), stored);
}


void tst_DisplayViewerTableEdition::sourceMissingValueRemarksCopy_data()
{
    QTest::addColumn<bool>("hasNa");
    QTest::addColumn<double>("na");
    QTest::addColumn<double>("marker");
    // A source without a missing value still needs a marker for the copy's empty cells, and
    // DBL_MAX serves for that. The 0.0 in this row is the unused value passed along with false;
    // taking it as the marker would make real zeros look empty.
    QTest::newRow("missing value dropped") << false << 0.0 << DBL_MAX;
    QTest::newRow("other missing value") << true << -5.0 << -5.0;
    QTest::newRow("same missing value") << true << -999.25 << -999.25;
}

// The source's missing value changes during an edition: the copy's empty cells stay empty
// under the new marker, filled cells keep their values, and the unit follows the source.
void tst_DisplayViewerTableEdition::sourceMissingValueRemarksCopy()
{
    QFETCH(bool, hasNa);
    QFETCH(double, na);
    QFETCH(double, marker);
    show(4);
    h.widget->startEdition();
    // Makes an empty cell under the old marker, -999.25. If the marker changed and the cell did
    // not, -999.25 would turn into an ordinary number.
    QVERIFY(setCell(2, 1, QString()));
    // Two changes of the source follow, so two replies are ready. With an empty queue the default
    // Yes would end the edition before the copy is checked.
    m_answers = {QMessageBox::No, QMessageBox::No};
    PdmNumericCurve *source = numeric(h.group, QStringLiteral("GR"));
    source->setNaValue(hasNa, na);
    source->setUnit(Unit(QStringLiteral("ft")));
    QVERIFY(h.widget->isEditing());
    PdmNumericCurve *copy = numeric(h.widget->shownGroup(), QStringLiteral("GR"));
    // The copy has a missing value even when the source has just lost its own.
    QVERIFY(copy->hasNa());
    QCOMPARE(copy->naValue(), marker);
    QCOMPARE(copy->value(2), marker);
    // The filled cell keeps 20 although the unit becomes ft: the unit of the copy is replaced and
    // the numbers are not converted.
    QCOMPARE(copy->value(1), 20.0);
    QCOMPARE(copy->unit().symbol(), QStringLiteral("ft"));
    QVERIFY(!h.widget->tableModel()->index(2, 1).data(Qt::DisplayRole).isValid());
    h.widget->cancelEdition();
    QCOMPARE(h.stackCount(), 0);
}

void tst_DisplayViewerTableEdition::removalDropsTheTable_data()
{
    QTest::addColumn<int>("removed");
    QTest::addColumn<bool>("dropped");
    // The number picks the removal made in the test: 0 and 2 take a well out of the project, 1 and
    // 3 take a group out of the well. The last two concern objects that the table does not show.
    QTest::newRow("its well") << 0 << true;
    QTest::newRow("its group") << 1 << true;
    QTest::newRow("another well") << 2 << false;
    QTest::newRow("another group") << 3 << false;
}

// Removing the group or its well from the project ends the edition and empties the table;
// removing something else leaves it.
void tst_DisplayViewerTableEdition::removalDropsTheTable()
{
    QFETCH(int, removed);
    QFETCH(bool, dropped);
    const PdmSharedProject project = h.dm->createShared(new PdmProject());
    const PdmSharedWell well = h.dm->createShared(new PdmWell(QStringLiteral("P1")));
    const PdmSharedWell other = h.dm->createShared(new PdmWell(QStringLiteral("P2")));
    project->addWell(PdmWellHandle(well));
    project->addWell(PdmWellHandle(other));
    const PdmSharedCurveGroup group = tableFixtureGroup(h.dm.get(), TableNumeric, 3, h.lithoSemantic);
    const PdmSharedCurveGroup otherGroup = tableFixtureGroup(h.dm.get(), TableNumeric, 3, h.lithoSemantic,
                                                             QStringLiteral("Outro"));
    // Both groups go into the same well, so removing the other one signals a change from the very
    // well that the table depends on. The table has to check which group went.
    well->addCurveGroup(PdmCurveGroupHandle(group), well);
    well->addCurveGroup(PdmCurveGroupHandle(otherGroup), well);
    h.show(group);
    // Removals of wells are made on the project, so the table needs to know it; this comes before
    // the edition starts.
    h.widget->setProject(project);
    h.widget->startEdition();
    QVERIFY(h.widget->isEditing());
    if (removed == 0)
        QVERIFY(project->removeWell(PdmWellHandle(well)));
    else if (removed == 1)
        QVERIFY(well->removeCurveGroup(PdmCurveGroupHandle(group)));
    else if (removed == 2)
        QVERIFY(project->removeWell(PdmWellHandle(other)));
    else
        QVERIFY(well->removeCurveGroup(PdmCurveGroupHandle(otherGroup)));
    // The local shared pointers keep the removed well and group alive, so group->id() can still be
    // read below after the table has let go of them.
    QCOMPARE(h.widget->isEditing(), !dropped);
    QCOMPARE(h.widget->curveGroup().isNull(), dropped);
    QCOMPARE(h.widget->tableModel()->rowCount(), dropped ? 0 : 3);
    QCOMPARE(DisplayViewerTableWidget::isGroupInEdition(group->id()), !dropped);
    // In the dropped cases no edition is running any more, so this also checks that a late cancel
    // does nothing. In the other two it ends the edition, and in all four the stack must be empty.
    h.widget->cancelEdition();
    QCOMPARE(h.stackCount(), 0);
}
// Defines a main() of its own, so this test is a separate program from the one for single edits;
// the two cannot be linked into one.
QTEST_MAIN(tst_DisplayViewerTableEdition)
#include "tst_displayViewerTableEdition.moc"
