/*
 * Exercises the undoable commands that write samples into numeric, text and multiple-dimension
 * curves, one cell at a time or as a list. Each data row gets a fresh four-row group, and its
 * state is compared as a text snapshot before and after push, undo and redo. A single-cell command
 * can write at once in its constructor or wait for the push, so many tests run both ways and check
 * that the value is written just once. The list command has no such choice and is measured against
 * a parent command with one child for each sample.
 */
#include "pdmuCurveDataCommands.h"
#include "pdmuTestGroup.h"
#include "pdmuUndoManager.h"

#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>
#include <QWidget>

#include <cfloat>
#include <memory>

class tst_PdmuCurveDataCommands : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around every data row, not just around every function, so no
    // row sees samples another one wrote.
    void init();
    void cleanup();
    void numericValue_data();
    void numericValue();
    void textValue_data();
    void textValue();
    void multipleValue_data();
    void multipleValue();
    void outsideChangesNothing_data();
    void outsideChangesNothing();
    void valueList_data();
    void valueList();
    void textAndTag();
    void underUnpushedParent();

private:
    // The curves are looked up by name on each call and cast; a curve of another class would give
    // a null pointer here.
    PdmSharedNumericCurve numeric() const
    {
        return m_group->curve(QStringLiteral("b")).objectCast<PdmNumericCurve>();
    }
    PdmSharedTextCurve text() const
    {
        return m_group->curve(QStringLiteral("a")).objectCast<PdmTextCurve>();
    }
    PdmSharedMultipleNumericCurve multiple() const
    {
        return m_group->curve(QStringLiteral("c")).objectCast<PdmMultipleNumericCurve>();
    }

    std::unique_ptr<PdmDataManager> m_dm;
    std::unique_ptr<PdmuUndoManager> m_undo;
    PdmSharedCurveGroup m_group;
};

void tst_PdmuCurveDataCommands::init()
{
    m_dm.reset(new PdmDataManager());
    m_undo.reset(new PdmuUndoManager());
    // The group is made through the data manager, so that has to be created first.
    m_group = pdmuTstMakeGroup(m_dm.get(), PdmuTstNumeric, 4);
}

void tst_PdmuCurveDataCommands::cleanup()
{
    // Released from the users down to what they use: the undo manager with commands that hold
    // curves, then the group, and the data manager last.
    m_undo.reset();
    m_group.reset();
    m_dm.reset();
}

void tst_PdmuCurveDataCommands::numericValue_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<double>("value");
    // True makes the constructor write the value, false leaves it to the push.
    QTest::addColumn<bool>("applyNow");
    QTest::newRow("plain, now") << 0 << 12.25 << true;
    QTest::newRow("plain, on push") << 3 << -0.1 << false;
    // Row 1 is marked invalid in the test group, and writing 55.0 there must not make it valid.
    QTest::newRow("invalid NA row, now") << 1 << 55.0 << true;
    QTest::newRow("to NA, on push") << 2 << PdmDefaultNaValue << false;
    // The number is DBL_MAX, which valueList uses as the marker of an empty cell.
    QTest::newRow("to empty cell, now") << 0 << 1.7976931348623157e308 << true;
}

void tst_PdmuCurveDataCommands::numericValue()
{
    QFETCH(int, row);
    QFETCH(double, value);
    QFETCH(bool, applyNow);
    const QStringList before = pdmuTstSnapshot(m_group);
    PdmSharedNumericCurve curve = numeric();
    const double old = curve->value(row);
    const bool valid = curve->isValid(row);
    // Counts the writes, since the value alone cannot show that it was written twice.
    QSignalSpy spy(curve.data(), &PdmCurve::curveDataChanged);

    auto *cmd = new PdmuUpdNumCurveDataValueCommand(curve, value, row, nullptr, nullptr, applyNow);
    QCOMPARE(curve->value(row), applyNow ? value : old);
    // For "plain, now" the count is 1 here and still 1 after the push; for "plain, on push" it is
    // 0 here and 1 after it.
    QCOMPARE(spy.count(), applyNow ? 1 : 0);
    m_undo->pushCommand(cmd);
    // The push writes only when the constructor did not.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(curve->value(row), value);
    // The command writes the value only; the validity flag of the row stays as it was.
    QCOMPARE(curve->isValid(row), valid);

    for (int pass = 0; pass < 2; ++pass) {
        m_undo->undoStack()->undo();
        QCOMPARE(pdmuTstSnapshot(m_group), before);
        // Only the redo made by the push may be skipped when the constructor has written already;
        // this one has to write in both modes.
        m_undo->undoStack()->redo();
        QCOMPARE(curve->value(row), value);
        QCOMPARE(curve->isValid(row), valid);
    }
}

void tst_PdmuCurveDataCommands::textValue_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("applyNow");
    QTest::newRow("plain, now") << 0 << QStringLiteral("arenito") << true;
    QTest::newRow("NA invalid row, on push") << 1 << QStringLiteral("folhelho") << false;
    // The blanks around the x must survive, so the text may not be trimmed on its way.
    QTest::newRow("empty old text, now") << 2 << QStringLiteral(" x ") << true;
    // A null QString compares equal to an empty one, so the check holds whichever of the two the
    // curve returns.
    QTest::newRow("to empty, on push") << 3 << QString() << false;
}

void tst_PdmuCurveDataCommands::textValue()
{
    QFETCH(int, row);
    QFETCH(QString, value);
    QFETCH(bool, applyNow);
    const QStringList before = pdmuTstSnapshot(m_group);
    PdmSharedTextCurve curve = text();
    const QString old = curve->value(row);

    auto *cmd = new PdmuUpdTextCurveDataValueCommand(curve, value, row, nullptr, nullptr, applyNow);
    QCOMPARE(curve->value(row), applyNow ? value : old);
    m_undo->pushCommand(cmd);
    QCOMPARE(curve->value(row), value);
    for (int pass = 0; pass < 2; ++pass) {
        m_undo->undoStack()->undo();
        QCOMPARE(pdmuTstSnapshot(m_group), before);
        m_undo->undoStack()->redo();
        QCOMPARE(curve->value(row), value);
    }
}

void tst_PdmuCurveDataCommands::multipleValue_data()
{
    // The curve has two dimensions, 0 and 1; the rows aim at cells that differ in validity.
    QTest::addColumn<int>("dimension");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("applyNow");
    QTest::newRow("first dimension, NA invalid row, now") << 0 << 1 << true;
    QTest::newRow("second dimension, invalid row, on push") << 1 << 2 << false;
    QTest::newRow("second dimension, now") << 1 << 0 << true;
}

void tst_PdmuCurveDataCommands::multipleValue()
{
    QFETCH(int, dimension);
    QFETCH(int, row);
    QFETCH(bool, applyNow);
    const QStringList before = pdmuTstSnapshot(m_group);
    PdmSharedMultipleNumericCurve curve = multiple();
    // The selection of the viewer is not disturbed.
    curve->setCurrentDimension(1 - dimension);

    auto *cmd = new PdmuUpdMultCurveDataValueCommand(curve, 42.5, row, dimension, nullptr,
                                                     nullptr, applyNow);
    // The command must reach its dimension without leaving it selected: writing to dimension 0
    // while 1 is selected leaves 1 selected.
    QCOMPARE(curve->currentDimension(), 1 - dimension);
    const QStringList applied = pdmuTstSnapshot(m_group);
    // The snapshot must differ exactly when the constructor was asked to write.
    QCOMPARE(applied == before, !applyNow);
    m_undo->pushCommand(cmd);
    // value() reads the selected dimension, so the one written to has to be selected before the
    // value can be checked.
    curve->setCurrentDimension(dimension);
    QCOMPARE(curve->value(row), 42.5);
    const QStringList after = pdmuTstSnapshot(m_group);
    for (int pass = 0; pass < 2; ++pass) {
        m_undo->undoStack()->undo();
        QCOMPARE(pdmuTstSnapshot(m_group), before);
        m_undo->undoStack()->redo();
        QCOMPARE(pdmuTstSnapshot(m_group), after);
    }
    // Two undos and redos later the selection is still the one made above.
    QCOMPARE(curve->currentDimension(), dimension);
}

void tst_PdmuCurveDataCommands::outsideChangesNothing_data()
{
    // 0 is the numeric curve, 1 the text curve and 2 the multiple one; the dimension column counts
    // for kind 2 only.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("dimension");
    QTest::addColumn<bool>("applyNow");
    // Rows run from 0 to 3, so 4 is the first one past the end.
    QTest::newRow("numeric past end") << 0 << 4 << 0 << true;
    QTest::newRow("numeric negative, on push") << 0 << -1 << 0 << false;
    QTest::newRow("text past end") << 1 << 9 << 0 << true;
    QTest::newRow("multiple dimension -1") << 2 << 0 << -1 << true;
    QTest::newRow("multiple dimension count") << 2 << 0 << 2 << false;
    QTest::newRow("multiple row past end") << 2 << 4 << 1 << true;
}

void tst_PdmuCurveDataCommands::outsideChangesNothing()
{
    QFETCH(int, kind);
    QFETCH(int, row);
    QFETCH(int, dimension);
    QFETCH(bool, applyNow);
    const QStringList before = pdmuTstSnapshot(m_group);
    PdmuUndoCommand *cmd = nullptr;
    if (kind == 0)
        cmd = new PdmuUpdNumCurveDataValueCommand(numeric(), 1.0, row, nullptr, nullptr, applyNow);
    else if (kind == 1)
        cmd = new PdmuUpdTextCurveDataValueCommand(text(), QStringLiteral("z"), row, nullptr,
                                                   nullptr, applyNow);
    else
        cmd = new PdmuUpdMultCurveDataValueCommand(multiple(), 1.0, row, dimension, nullptr,
                                                   nullptr, applyNow);
    // Pushed even though it has nothing to do, because undo and redo must cope with a position
    // that was rejected before.
    m_undo->pushCommand(cmd);
    QCOMPARE(pdmuTstSnapshot(m_group), before);
    m_undo->undoStack()->undo();
    QCOMPARE(pdmuTstSnapshot(m_group), before);
    m_undo->undoStack()->redo();
    QCOMPARE(pdmuTstSnapshot(m_group), before);
}

void tst_PdmuCurveDataCommands::valueList_data()
{
    QTest::addColumn<QVector<int>>("rows");
    QTest::addColumn<QVector<double>>("values");
    QTest::newRow("rows in order") << QVector<int>{0, 1, 3} << QVector<double>{1.5, -2.0, 7.0};
    // Row 1 first gets 5.0 and then 7.0, so it ends at 7.0. Undo must bring back the sample from
    // before the list, not the 5.0 in between.
    QTest::newRow("a row twice") << QVector<int>{1, 0, 1} << QVector<double>{5.0, 6.0, 7.0};
    // Only row 2 exists in a group of four rows, so 2.0 is the single value written and the other
    // three samples are passed over.
    QTest::newRow("rows outside") << QVector<int>{-1, 2, 4, 9} << QVector<double>{1.0, 2.0, 3.0, 4.0};
    QTest::newRow("NA and the empty marker") << QVector<int>{2, 3} << QVector<double>{PdmDefaultNaValue, DBL_MAX};
    QTest::newRow("none") << QVector<int>{} << QVector<double>{};
}

// A list of samples does exactly what as many single-value commands do, in the same order,
// on the push and on every undo and redo after it.
void tst_PdmuCurveDataCommands::valueList()
{
    QFETCH(QVector<int>, rows);
    QFETCH(QVector<double>, values);
    const QStringList before = pdmuTstSnapshot(m_group);
    // The reference: children attached to this parent run in the order they were added, and a
    // single push takes them all.
    auto *cells = new PdmuUndoCommand(QStringLiteral("cells"));
    for (int i = 0; i < rows.size(); ++i)
        new PdmuUpdNumCurveDataValueCommand(numeric(), values.at(i), rows.at(i), cells, nullptr, false);
    m_undo->pushCommand(cells);
    const QStringList after = pdmuTstSnapshot(m_group);
    // Puts the group back, so the list below starts from the same samples. The push of the list
    // then discards this undone command, so cells must not be used after it.
    m_undo->undoStack()->undo();
    QCOMPARE(pdmuTstSnapshot(m_group), before);

    auto *list = new PdmuUpdNumCurveDataValuesCommand(numeric());
    for (int i = 0; i < rows.size(); ++i)
        list->add(rows.at(i), values.at(i));
    // Counts what was added, including repeated rows and rows outside the curve: the row {-1, 2,
    // 4, 9} gives 4. The cast is there because size() need not return an int.
    QCOMPARE(list->sampleCount(), int(rows.size()));
    // Nothing is written before the push.
    QCOMPARE(pdmuTstSnapshot(m_group), before);
    m_undo->pushCommand(list);
    QCOMPARE(pdmuTstSnapshot(m_group), after);
    for (int pass = 0; pass < 2; ++pass) {
        m_undo->undoStack()->undo();
        QCOMPARE(pdmuTstSnapshot(m_group), before);
        m_undo->undoStack()->redo();
        QCOMPARE(pdmuTstSnapshot(m_group), after);
    }
}

void tst_PdmuCurveDataCommands::textAndTag()
{
    // A widget needs a running QApplication, which QTEST_MAIN creates for a test linked with Qt
    // Widgets.
    QWidget viewer;
    PdmuUpdNumCurveDataValueCommand cmd(numeric(), 1.0, 0, nullptr, &viewer);
    QCOMPARE(cmd.text(), QStringLiteral("- Atualização no vetor de dados da curva"));
    QCOMPARE(cmd.widget(), &viewer);
    // The tag follows from the curve's id: 0 for a curve of the group, 2 for one made with the
    // working-copy id, and the list command has to agree with the single ones.
    QCOMPARE(cmd.tag(), 0);
    PdmSharedTextCurve copy(new PdmTextCurve(QStringLiteral("copy"), PdmId(PdmWorkingCopyId)));
    PdmuUpdTextCurveDataValueCommand copyCmd(copy, QStringLiteral("a"), 0);
    QCOMPARE(copyCmd.tag(), 2);
    PdmuUpdNumCurveDataValuesCommand list(numeric());
    QCOMPARE(list.text(), QStringLiteral("- Atualização no vetor de dados da curva"));
    QCOMPARE(list.tag(), 0);
    PdmSharedNumericCurve numericCopy(new PdmNumericCurve(QStringLiteral("copy"), PdmId(PdmWorkingCopyId)));
    QCOMPARE(PdmuUpdNumCurveDataValuesCommand(numericCopy).tag(), 2);
}

void tst_PdmuCurveDataCommands::underUnpushedParent()
{
    // Without applyNow a child under a parent that is never pushed changes nothing.
    const QStringList before = pdmuTstSnapshot(m_group);
    {
        // The parent lives in this inner block and is not pushed, so its destructor deletes both
        // children without their redo having run.
        PdmuUndoCommand macro(QStringLiteral("Atualização no vetor de dados da curva"));
        new PdmuUpdNumCurveDataValueCommand(numeric(), 3.0, 0, &macro, nullptr, false);
        new PdmuUpdMultCurveDataValueCommand(multiple(), 3.0, 0, 1, &macro, nullptr, false);
        // Makes sure that both children really were attached, or the unchanged snapshot below
        // would prove nothing about them.
        QCOMPARE(macro.childCount(), 2);
    }
    QCOMPARE(pdmuTstSnapshot(m_group), before);
}

QTEST_MAIN(tst_PdmuCurveDataCommands)
#include "tst_pdmuCurveDataCommands.moc"
