// The datum depths table: what a typed cell becomes, what the editor starts from, and the
// editor's own reading of a depth (all decimals, no range).
#include "datumEditModel.h"
#include "pdmvDatumEditDlg.h"
#include "refusedEdit.h"

#include <QAbstractItemDelegate>
#include <QLineEdit>
#include <QScopedPointer>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTest>

class TstPdmvDatumEditModel : public QObject
{
    Q_OBJECT

private slots:
    void typedCell_data();
    void typedCell();
    void refusedDepthInEditor_data();
    void refusedDepthInEditor();
    void editorStartsFromDepth();
    void editorKeepsEveryDigit_data();
    void editorKeepsEveryDigit();
};

// Each row gives the value passed to setData, whether it must be accepted, and the depth the cell
// must hold afterwards. Emptying a cell is a valid edit that clears the depth, while unreadable
// text is refused and leaves 1200 in place.
void TstPdmvDatumEditModel::typedCell_data()
{
    QTest::addColumn<QVariant>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("depth");
    const double none = DatumRow::noDepth();
    // The cell held 1200 before each edit.
    QTest::newRow("point") << QVariant(QStringLiteral("1500.5")) << true << 1500.5;
    QTest::newRow("comma") << QVariant(QStringLiteral("1500,5")) << true << 1500.5;
    QTest::newRow("blanks and sign") << QVariant(QStringLiteral("  -3000.125 ")) << true << -3000.125;
    QTest::newRow("exponent") << QVariant(QStringLiteral("1e3")) << true << 1000.0;
    // A number passed as a double instead of text must be stored as it is.
    QTest::newRow("number value") << QVariant(2500.25) << true << 2500.25;
    QTest::newRow("empty is no depth") << QVariant(QString()) << true << none;
    QTest::newRow("blanks are no depth") << QVariant(QStringLiteral("   ")) << true << none;
    QTest::newRow("text keeps the depth") << QVariant(QStringLiteral("abc")) << false << 1200.0;
    QTest::newRow("trailing text keeps the depth") << QVariant(QStringLiteral("12m")) << false << 1200.0;
    // Qt's own conversion reads "inf" as a valid double, so a successful conversion is not enough:
    // the value must also be finite.
    QTest::newRow("infinity keeps the depth") << QVariant(QStringLiteral("inf")) << false << 1200.0;
}

void TstPdmvDatumEditModel::typedCell()
{
    QFETCH(QVariant, typed);
    QFETCH(bool, accepted);
    QFETCH(double, depth);
    // The wells run along the columns of a single table row, so index(0, 1) is rows().at(1). The
    // second well is there to show that an edit of the first leaves its neighbour alone.
    DatumEditModel model({DatumRow{QStringLiteral("W1"), 1200.0}, DatumRow{QStringLiteral("W2"), 1300.0}});
    QStringList refusals;
    // The connection is direct, within one thread, so refusals is already filled when setData
    // returns.
    connect(&model, &DatumEditModel::depthRefused, &model, [&refusals](const QString &message) { refusals << message; });
    QCOMPARE(model.setData(model.index(0, 0), typed, Qt::EditRole), accepted);
    QCOMPARE(model.rows().at(0).depth, depth);
    // A text refused says why.
    const bool text = typed.typeId() == QMetaType::QString;
    // An accepted value must emit nothing. A refused text must emit exactly one message quoting it
    // without outer blanks: "12m" gives O valor "12m" não é um número.
    QCOMPARE(refusals, accepted || !text ? QStringList()
                                         : QStringList{QStringLiteral("O valor \"%1\" não é um número.").arg(typed.toString().trimmed())});
    QCOMPARE(model.rows().at(1).depth, 1300.0);
}

// Every text is combined with every way of ending the edit. "1e999" has the form of a number but
// exceeds the largest double, about 1.8e308, and "1e" lacks the digits of its exponent.
void TstPdmvDatumEditModel::refusedDepthInEditor_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("ending");
    for (const char *typed : {"abc", "1e999", "1e"}) {
        // The ending is stored as an int to match its column, and the test casts it back to
        // EditEnding.
        for (const auto &ending : refusedEditEndingList())
            QTest::addRow("%s, %s", typed, ending.first) << QString::fromLatin1(typed) << int(ending.second);
    }
}

// A word, a number too large for a depth or a number not ended, typed in the dialog's middle
// well, is told once the editing has settled, however it ends;
// Tab and Backtab open the next well's editor, and no box comes over it.
void TstPdmvDatumEditModel::refusedDepthInEditor()
{
    QFETCH(QString, typed);
    QFETCH(int, ending);
    PdmvDatumEditDlg dialog(nullptr, nullptr, nullptr);
    // The edited well is in the middle so that both Tab and Backtab have a neighbouring cell to
    // open.
    dialog.model()->setRows({DatumRow{QStringLiteral("W1"), 1200.0}, DatumRow{QStringLiteral("Poço 2"), 1300.0},
                             DatumRow{QStringLiteral("W3"), 1400.0}});
    QTableView *table = dialog.depthsTable();
    const QModelIndex cell = dialog.model()->index(0, 1);
    const RefusedEditOutcome outcome = refusedEdit(table, cell, typed, EditEnding(ending));
    // Checked first because an editor that never opened would also give no box and an unchanged
    // depth, which is just what the Escape rows expect.
    QVERIFY(outcome.editorOpened);
    QCOMPARE(outcome.viewWarnings, QStringList());
    QCOMPARE(outcome.boxesOverEditor, 0);
    QCOMPARE(outcome.nextEditorOpened, refusedEditTabs(ending));
    const QStringList told{QStringLiteral("O valor \"%1\" não é um número.").arg(typed)};
    // Escape abandons the typed text, so there is nothing to refuse. The other endings commit it
    // and must show one box, neither none nor a repeat.
    QCOMPARE(outcome.boxes, EditEnding(ending) == EditEnding::Escape ? QStringList() : told);
    QCOMPARE(dialog.model()->rows().at(1).depth, 1300.0);
}

void TstPdmvDatumEditModel::editorStartsFromDepth()
{
    DatumEditModel model({DatumRow{QStringLiteral("W1"), 1234.5678}, DatumRow{QStringLiteral("W2")}});
    QCOMPARE(model.index(0, 0).data(Qt::EditRole).toDouble(), 1234.5678);
    QVERIFY(!model.index(0, 1).data(Qt::EditRole).isValid());
}

// The rows use values that a default QDoubleSpinBox would alter: it keeps two decimals, turning
// 1234.56789 into 1234.57, and its range of 0 to 99.99 holds neither 250000.125 nor -4500.75.
void TstPdmvDatumEditModel::editorKeepsEveryDigit_data()
{
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("depth");
    QTest::newRow("five decimals") << 1234.56789 << QStringLiteral("1234.56789") << QStringLiteral("1234,56781")
                                   << 1234.56781;
    QTest::newRow("beyond a spin box range") << 250.0 << QStringLiteral("250") << QStringLiteral("250000.125")
                                             << 250000.125;
    QTest::newRow("negative") << 10.0 << QStringLiteral("10") << QStringLiteral("-4500.75") << -4500.75;
    QTest::newRow("emptied") << 10.0 << QStringLiteral("10") << QString() << DatumRow::noDepth();
}

void TstPdmvDatumEditModel::editorKeepsEveryDigit()
{
    QFETCH(double, stored);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(double, depth);
    PdmvDatumEditDlg dialog(nullptr, nullptr, nullptr);
    dialog.model()->setRows({DatumRow{QStringLiteral("W1"), stored}});
    QTableView *table = dialog.depthsTable();
    const QModelIndex cell = dialog.model()->index(0, 0);
    // The delegate is driven by hand in the order a view uses: create the editor, load it from the
    // cell, change the text, write it back. No window, focus or event loop is needed.
    QAbstractItemDelegate *delegate = table->itemDelegateForIndex(cell);
    QVERIFY(delegate);
    // The viewport is the editor's parent, but the scoped pointer deletes the editor first, as it
    // is declared after the dialog. Qt then removes it from its parent, so it is not deleted
    // twice.
    QScopedPointer<QWidget> editor(delegate->createEditor(table->viewport(), QStyleOptionViewItem(), cell));
    // The cast gives null for any other kind of editor, such as a spin box, and the check below
    // stops the test before the pointer is used.
    auto *line = qobject_cast<QLineEdit *>(editor.data());
    QVERIFY2(line, "the depth editor is a text field");
    delegate->setEditorData(line, cell);
    QCOMPARE(line->text(), shown);
    line->setText(typed);
    delegate->setModelData(line, dialog.model(), cell);
    // The comparison is with the full typed value, so "1234,56781" must arrive as 1234.56781, with
    // the comma read as the decimal mark and the fifth decimal kept.
    QCOMPARE(dialog.model()->rows().at(0).depth, depth);
}

QTEST_MAIN(TstPdmvDatumEditModel)
#include "tst_pdmvDatumEditModel.moc"
