/*
 * Tests the table that merges the attributes of several objects into one row per key, and writes
 * an edit back to the objects holding that key. Most tests build the same two-object fixture, act
 * through the model, the cell editor or the buttons, and then compare both the rows and the maps
 * returned by keyValues(). Message boxes and the new-entry dialog are modal, so a ModalAnswerer is
 * created before the action and its recorded texts are compared afterwards. Each test builds its
 * own widget, so no table state passes from one to the next.
 */
#include "modalAnswerer.h"
#include "qtKeyValueTableWidget.h"
#include "refusedEdit.h"

#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

// Lets edits_data keep the expected maps, one per object, in a data column.
Q_DECLARE_METATYPE(QList<QtKeyValueMap>)

namespace {

// Shown as the value when the objects disagree. It is a display text, never a value to store,
// which the first row of edits_data relies on.
const QString kMixed = QStringLiteral("(valores diferentes)");
// Grey marks an attribute that some object lacks, white one that they all hold. The colour says
// nothing about whether the values are equal.
const QColor kGrey(193, 205, 205);
const QColor kWhite(255, 255, 255);

// Compared literally with the message boxes, so a change in the wording there has to be repeated
// here.
const QString kReserved = QStringLiteral("O nome escolhido está reservado pelo sistema e não pode ser usado.");
const QString kTaken = QStringLiteral("O nome já está sendo usado por outro atributo.");
const QString kNoName = QStringLiteral("Todo atributo deve ter um nome definido.");

// Two markers: "topo" everywhere with different values, "cor" only in the first, and the
// system attribute "SYS_ID" shown as "Identificador".
struct KeyValueFixture
{
    // After the maps and the mixed-values text come the characters forbidden in names and values,
    // then the system attributes with their labels. "SYS_OUTRO" has an empty label and is shown
    // under its own key. The merged table has five rows: SYS_ID, SYS_OUTRO, abc, cor, topo.
    KeyValueFixture()
        : widget({{{"topo", "100"}, {"cor", "azul"}, {"SYS_ID", "7"}, {"abc", "1"}},
                  {{"topo", "250"}, {"SYS_ID", "7"}, {"abc", "1"}, {"SYS_OUTRO", "x"}}},
                 kMixed, {QChar('|'), QChar('=')},
                 {{"SYS_ID", "Identificador"}, {"SYS_OUTRO", ""}})
    {
    }

    QtKeyValueTableModel &model() { return *widget.model(); }
    // Looks the key up in the current order and gives -1 for a key the table does not hold, so
    // after a rename the old key no longer leads to a row.
    int rowOf(const QString &key) { return int(model().keys().indexOf(key)); }
    QModelIndex cell(const QString &key, int column) { return model().index(rowOf(key), column); }

    QtKeyValueTableWidget widget;
};

} // namespace

// The key/value table of free attributes and its new-entry dialog.
class TestKeyValueTable : public QObject
{
    Q_OBJECT

private slots:
    void rowsSortedCaseSensitive();
    void oneObjectHidesLegendAndIsWhite();
    void cellsOfSeveralObjects_data();
    void cellsOfSeveralObjects();
    void edits_data();
    void edits();
    void refusedNameInEditor_data();
    void refusedNameInEditor();
    void removal_data();
    void removal();
    void removeRowsOneAndThreeOfFive();
    void newEntryDialog_data();
    void newEntryDialog();
};

// The rows are the union of the keys of both objects. Sorting is by character code, so "B" comes
// before "a", and "b" and "B" remain two attributes.
void TestKeyValueTable::rowsSortedCaseSensitive()
{
    QtKeyValueTableWidget widget({{{"b", "1"}, {"a", "2"}}, {{"B", "3"}}}, kMixed, {}, {});
    QCOMPARE(widget.model()->keys(), (QStringList{"B", "a", "b"}));
    QCOMPARE(widget.model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nome"));
    QCOMPARE(widget.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Valor"));
    QVERIFY(!widget.model()->headerData(0, Qt::Vertical).isValid());
}

void TestKeyValueTable::oneObjectHidesLegendAndIsWhite()
{
    QtKeyValueTableWidget single({{{"x", "1"}, {"y", "2"}}}, kMixed, {}, {});
    // isVisibleTo asks whether the button would show if its window did; isVisible would be false
    // throughout, since these widgets are never shown.
    QVERIFY(!single.legendBtn->isVisibleTo(&single));
    QVERIFY(!single.legendBackgroundColorGrb->isVisibleTo(&single));
    for (int row = 0; row < 2; ++row)
        QCOMPARE(single.model()->index(row, 1).data(Qt::BackgroundRole).value<QColor>(), kWhite);

    KeyValueFixture several;
    QVERIFY(several.widget.legendBtn->isVisibleTo(&several.widget));
    // The same button opens the legend and closes it again.
    several.widget.legendBtn->click();
    QVERIFY(several.widget.legendBackgroundColorGrb->isVisibleTo(&several.widget));
    several.widget.legendBtn->click();
    QVERIFY(!several.widget.legendBackgroundColorGrb->isVisibleTo(&several.widget));
}

void TestKeyValueTable::cellsOfSeveralObjects_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("nameEditable");
    // Values 100 and 250 differ, so the placeholder is shown, yet the row stays white because both
    // objects have the key.
    QTest::newRow("different values") << "topo" << "topo" << kMixed << kWhite << true;
    // The one value that exists is shown as it is; the grey tells that the other object has no
    // "cor".
    QTest::newRow("only in one object") << "cor" << "cor" << "azul" << kGrey << true;
    QTest::newRow("equal everywhere") << "abc" << "abc" << "1" << kWhite << true;
    // The name of a system attribute is locked, but its value can still be edited, as the last
    // check of the test confirms.
    QTest::newRow("system attribute by its label") << "SYS_ID" << "Identificador" << "7" << kWhite << false;
    QTest::newRow("system attribute without label") << "SYS_OUTRO" << "SYS_OUTRO" << "x" << kGrey << false;
}

void TestKeyValueTable::cellsOfSeveralObjects()
{
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(QColor, background);
    QFETCH(bool, nameEditable);
    KeyValueFixture f;
    QCOMPARE(f.cell(key, 0).data().toString(), name);
    // The placeholder is also what the editor receives, so closing the editor untouched sends it
    // back to the model.
    QCOMPARE(f.cell(key, 1).data(Qt::EditRole).toString(), value);
    QCOMPARE(f.cell(key, 0).data(Qt::BackgroundRole).value<QColor>(), background);
    QCOMPARE(f.cell(key, 1).data(Qt::BackgroundRole).value<QColor>(), background);
    QCOMPARE(f.model().flags(f.cell(key, 0)).testFlag(Qt::ItemIsEditable), nameEditable);
    QVERIFY(f.model().flags(f.cell(key, 1)).testFlag(Qt::ItemIsEditable));
}

void TestKeyValueTable::edits_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QList<QtKeyValueMap>>("maps");
    // These two maps have to stay equal to the ones in KeyValueFixture, since the expected results
    // are built from them.
    const QtKeyValueMap first{{"topo", "100"}, {"cor", "azul"}, {"SYS_ID", "7"}, {"abc", "1"}};
    const QtKeyValueMap second{{"topo", "250"}, {"SYS_ID", "7"}, {"abc", "1"}, {"SYS_OUTRO", "x"}};
    const QList<QtKeyValueMap> unchanged{first, second};
    // If this text were taken as a value, it would overwrite both 100 and 250.
    QTest::newRow("mixed-values text typed back") << "topo" << 1 << kMixed << false << "" << unchanged;
    // Trimmed, the text equals the current name: nothing changes and setData returns false, but
    // without a warning.
    QTest::newRow("rename to itself with blanks") << "abc" << 0 << " abc " << false << "" << unchanged;
    QtKeyValueMap renamedFirst = first, renamedSecond = second;
    // take() removes the old key and returns its value, so the insert keeps the value under the
    // new name. Both objects hold "abc", so both are renamed.
    renamedFirst.insert("xyz", renamedFirst.take("abc"));
    renamedSecond.insert("xyz", renamedSecond.take("abc"));
    QTest::newRow("rename trimmed") << "abc" << 0 << " xyz" << true << "" << QList<QtKeyValueMap>{renamedFirst, renamedSecond};
    renamedFirst = first;
    renamedSecond = second;
    renamedFirst.insert("Abc", renamedFirst.take("abc"));
    renamedSecond.insert("Abc", renamedSecond.take("abc"));
    QTest::newRow("case differs from an existing name")
        << "abc" << 0 << "Abc" << true << "" << QList<QtKeyValueMap>{renamedFirst, renamedSecond};
    QTest::newRow("name taken") << "abc" << 0 << "cor" << false << kTaken << unchanged;
    QTest::newRow("system name reserved") << "abc" << 0 << "SYS_ID" << false << kReserved << unchanged;
    // The label is as reserved as the key, since a user attribute with that name would look the
    // same in the table.
    QTest::newRow("system label reserved") << "abc" << 0 << "Identificador" << false << kReserved << unchanged;
    QTest::newRow("empty name") << "abc" << 0 << "  " << false << kNoName << unchanged;
    QTest::newRow("invalid character in a name")
        << "abc" << 0 << "a|b" << false << "O caractere \"|\" não pode ser usado." << unchanged;
    // Refused without a message, unlike the other rejected names.
    QTest::newRow("system name cannot change") << "SYS_ID" << 0 << "outro" << false << "" << unchanged;
    QtKeyValueMap changedFirst = first;
    // The second object has no "cor" and must not gain one through the edit.
    changedFirst.insert("cor", "verde");
    QTest::newRow("value of an attribute that only some objects hold")
        << "cor" << 1 << "verde" << true << "" << QList<QtKeyValueMap>{changedFirst, second};
    QtKeyValueMap bothFirst = first, bothSecond = second;
    // Typing over the placeholder gives both objects the same value, trimmed to "300".
    bothFirst.insert("topo", "300");
    bothSecond.insert("topo", "300");
    QTest::newRow("common value") << "topo" << 1 << " 300 " << true << "" << QList<QtKeyValueMap>{bothFirst, bothSecond};
    QTest::newRow("invalid character in a value")
        << "topo" << 1 << "a=b" << false << "O caractere \"=\" não pode ser usado." << unchanged;
}

void TestKeyValueTable::edits()
{
    QFETCH(QString, key);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(bool, result);
    QFETCH(QString, warning);
    QFETCH(QList<QtKeyValueMap>, maps);
    KeyValueFixture f;
    // Taken before the edit, because after a rename the old key can no longer be found.
    const int row = f.rowOf(key);
    // Has to be in place before the edit, or the modal warning would wait for an answer that
    // nobody gives.
    ModalAnswerer answerer;
    QCOMPARE(f.model().setData(f.model().index(row, column), text, Qt::EditRole), result);
    // The refusal is told once control is back in the event loop.
    QTRY_COMPARE(answerer.texts, warning.isEmpty() ? QStringList() : QStringList{warning});
    if (!warning.isEmpty())
        QCOMPARE(answerer.titles.first(), QStringLiteral("Aviso"));
    QCOMPARE(f.widget.keyValues(), maps);
    // A renamed attribute keeps its row.
    QCOMPARE(f.model().keys().size(), 5);
    // "abc" is in row 2. Renamed to "xyz" it stays there, although sorting would put it last.
    if (result && column == 0)
        QCOMPARE(f.model().keys().at(row), text.trimmed());
}

void TestKeyValueTable::refusedNameInEditor_data()
{
    // Supplies the "ending" column that the test below fetches, with the ways in which an edit can
    // end.
    refusedEditEndings();
}

// A name refused in the cell's editor is told after the editor closed, however the edition ends.
void TestKeyValueTable::refusedNameInEditor()
{
    QFETCH(int, ending);
    KeyValueFixture f;
    const QList<QtKeyValueMap> before = f.widget.keyValues();
    // "cor" already belongs to another row, so the model refuses it as a new name for "abc".
    const RefusedEditOutcome outcome =
        refusedEdit(f.widget.keyValueTbl, f.cell("abc", 0), QStringLiteral("cor"), EditEnding(ending));
    QVERIFY(outcome.editorOpened);
    QCOMPARE(outcome.viewWarnings, QStringList());
    QCOMPARE(outcome.boxesOverEditor, 0);
    // Escape throws the typed text away before it reaches the model, so there is nothing to refuse
    // and no box appears.
    QCOMPARE(outcome.boxes, EditEnding(ending) == EditEnding::Escape ? QStringList() : QStringList{kTaken});
    QCOMPARE(f.widget.keyValues(), before);
}

void TestKeyValueTable::removal_data()
{
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QStringList>("keysLeft");
    QTest::addColumn<QString>("warning");
    // System attributes stay and are reported by label. The names in the message run from the
    // bottom row up: "cor" in row 3 comes before "abc" in row 2, whatever the order of selection.
    QTest::newRow("two ordinary and one system attribute")
        << QStringList{"abc", "SYS_ID", "cor"} << QStringList{"SYS_ID", "SYS_OUTRO", "topo"}
        << "Atributos definidos pelo sistema não podem ser removidos:\nIdentificador.\n\n"
           "Os demais atributos selecionados foram removidos:\ncor, abc.";
    // Nothing was removed, so the second paragraph of the message is left out.
    QTest::newRow("only system attributes")
        << QStringList{"SYS_OUTRO", "SYS_ID"} << QStringList{"SYS_ID", "SYS_OUTRO", "abc", "cor", "topo"}
        << "Atributos definidos pelo sistema não podem ser removidos:\nSYS_OUTRO, Identificador.";
    QTest::newRow("ordinary only, no message") << QStringList{"topo"} << QStringList{"SYS_ID", "SYS_OUTRO", "abc", "cor"}
                                               << "";
}

void TestKeyValueTable::removal()
{
    QFETCH(QStringList, selected);
    QFETCH(QStringList, keysLeft);
    QFETCH(QString, warning);
    KeyValueFixture f;
    QTableView *table = f.widget.keyValueTbl;
    for (const QString &key : selected)
        table->selectionModel()->select(f.cell(key, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    ModalAnswerer answerer;
    // The texts are compared right after the click without waiting, so the message has to appear
    // during the click and not later from the event loop as with refused edits.
    f.widget.removeKeyValuesBtn->click();
    QCOMPARE(f.model().keys(), keysLeft);
    QCOMPARE(answerer.texts, warning.isEmpty() ? QStringList() : QStringList{warning});
    // The removed keys must be gone from the objects' maps as well, not just from the rows.
    for (const QtKeyValueMap &map : f.widget.keyValues()) {
        for (const QString &key : map.keys())
            QVERIFY2(keysLeft.contains(key), qPrintable(key));
    }
}

void TestKeyValueTable::removeRowsOneAndThreeOfFive()
{
    QtKeyValueTableWidget widget({{{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"e", "5"}}}, kMixed, {}, {});
    // Row numbers refer to the table before anything is removed: 3 is "d" and 1 is "b". Taking row
    // 1 out first would shift "e" into row 3 and delete the wrong one. The numbers 9 and -1 match
    // no row and are ignored.
    widget.model()->removeRowList({3, 1, 9, -1});
    QCOMPARE(widget.model()->keys(), (QStringList{"a", "c", "e"}));
    QCOMPARE(widget.keyValues().first(), (QtKeyValueMap{{"a", "1"}, {"c", "3"}, {"e", "5"}}));
}

void TestKeyValueTable::newEntryDialog_data()
{
    QTest::addColumn<QStringList>("attempts"); // name and value typed per opening of the dialog
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QString>("added");
    // "aaa" would sort before "abc", but a new entry goes to the end of the table.
    QTest::newRow("empty value accepted, appended last") << QStringList{" aaa ", ""} << QStringList{} << "aaa";
    // Four texts are two openings: the first is refused for its empty name, the second succeeds.
    QTest::newRow("empty name refused, texts kept, then corrected")
        << QStringList{"", "v", "novo", "v"} << QStringList{kNoName} << "novo";
    QTest::newRow("reserved label refused") << QStringList{"Identificador", "1", "id2", "1"} << QStringList{kReserved}
                                            << "id2";
    QTest::newRow("invalid value refused") << QStringList{"k", "a|b", "k", "ab"}
                                           << QStringList{"O caractere \"|\" não pode ser usado."} << "k";
    // With no texts to type, the first opening is cancelled.
    QTest::newRow("cancel adds nothing") << QStringList{} << QStringList{} << "";
}

void TestKeyValueTable::newEntryDialog()
{
    QFETCH(QStringList, attempts);
    QFETCH(QStringList, warnings);
    QFETCH(QString, added);
    KeyValueFixture f;
    const QStringList before = f.model().keys();
    ModalAnswerer answerer;
    QStringList keptTexts;
    int opening = 0;
    // Called each time the dialog opens. A refused entry opens it again, so the counter picks the
    // next name and value.
    answerer.dialogHandler = [&](QDialog *dialog) {
        QtNewKeyValueDlg *entry = qobject_cast<QtNewKeyValueDlg *>(dialog);
        QVERIFY(entry);
        // Opening n uses texts 2n and 2n + 1. Once they run out the dialog is cancelled, so an
        // unexpected reopening ends in a failed comparison and not in an endless loop.
        if (2 * opening >= attempts.size()) {
            entry->cancelBtn->click();
            return;
        }
        // The dialog comes back with what was typed before.
        keptTexts << entry->keyLed->text() + QLatin1Char('|') + entry->valueLed->text();
        entry->keyLed->setText(attempts.at(2 * opening));
        entry->valueLed->setText(attempts.at(2 * opening + 1));
        // Counted before OK is pressed, so whatever the press sets off already sees the next pair.
        ++opening;
        entry->okBtn->click();
    };
    f.widget.addKeyValueBtn->click();
    QCOMPARE(answerer.texts, warnings);
    if (added.isEmpty()) {
        QCOMPARE(f.model().keys(), before);
        return;
    }
    QCOMPARE(f.model().keys(), before + QStringList{added});
    // The new attribute goes into both objects, with the value from the last opening, trimmed.
    for (const QtKeyValueMap &map : f.widget.keyValues())
        QCOMPARE(map.value(added), attempts.at(attempts.size() - 1).trimmed());
    // Entry 0 was noted at the first opening, before anything was typed. Entry 1 shows what the
    // refused attempt left behind: for the empty name with value "v" that is "|v".
    if (attempts.size() > 2)
        QCOMPARE(keptTexts.at(1), attempts.at(0) + QLatin1Char('|') + attempts.at(1));
}

QTEST_MAIN(TestKeyValueTable)
#include "tst_keyValueTable.moc"
