// The kinetics manager: its table, filter, text sort, creation names, one removal step for
// several models, escaped tool tips, import and export warnings, the copy of the rows and the
// clipboard handed back after the editor.
#include "fileDialogChoice.h"
#include "bmiClipboardInterface.h"
#include "bmiKineticsEditorDlg.h"
#include "bmiKineticsManagerDlg.h"
#include "displayOrgClipboard.h"
#include "kineticsLibraryFixture.h"
#include "modalAnswerer.h"
#include "zornaTestUnits.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>
#include "settingsSandbox.h"

namespace {

// Gives each of count components the value 100.0 / count, so two components get 50.0 each and ten
// get 10.0 each. The names C0, C1 and so on must agree with the keys tablesOf() makes for the same
// count.
QList<BmiKineticsCompInfo> compsOf(int count)
{
    QList<BmiKineticsCompInfo> list;
    for (int i = 0; i < count; ++i)
        list.append({QStringLiteral("C%1").arg(i), QStringLiteral("#ff0000"), 100.0 / count, 1e14});
    return list;
}

// Every component with one energy level: the library lists a component once it has its table.
BmiKineticsDataTables tablesOf(int count)
{
    BmiKineticsDataTables tables;
    for (int i = 0; i < count; ++i)
        tables.insert(QStringLiteral("C%1").arg(i), {{50.0, {100.0, 1e14}}});
    return tables;
}

// The names of the rows shown, top to bottom.
QStringList shownNames(const BmiKineticsManagerDlg &dlg)
{
    QStringList names;
    // Rows that the filter rejects stay in the table and are only hidden, so rowCount() includes
    // them and each row has to be asked.
    for (int r = 0; r < dlg.tableWidget->rowCount(); ++r)
        if (!dlg.tableWidget->isRowHidden(r))
            names << dlg.tableWidget->item(r, 0)->text();
    return names;
}

// What a click on a header section does: the header turns its indicator (ascending on a new
// section, the reverse on the sorted one), then tells the section.
void clickHeader(BmiKineticsManagerDlg &dlg, int column)
{
    QHeaderView *header = dlg.tableWidget->horizontalHeader();
    const bool same = header->sortIndicatorSection() == column;
    const Qt::SortOrder order = same && header->sortIndicatorOrder() == Qt::AscendingOrder ? Qt::DescendingOrder
                                                                                           : Qt::AscendingOrder;
    // The indicator is set before the signal goes out, so a slot on sectionClicked already reads
    // the new order. Setting the indicator does not emit sectionClicked by itself, hence the
    // explicit emit.
    header->setSortIndicator(column, order);
    emit header->sectionClicked(column);
}

// Row numbers are those of the table as it stands, hidden rows included, so a sort or filter made
// earlier decides which models they mean.
void selectRows(BmiKineticsManagerDlg &dlg, const QList<int> &rows)
{
    // The loop only adds to the selection, so whatever was selected before has to be dropped
    // first.
    dlg.tableWidget->clearSelection();
    for (int r : rows)
        dlg.tableWidget->selectionModel()->select(dlg.tableWidget->model()->index(r, 0),
                                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Triggers the dialog's action of that text, the file chooser it opens answered with fileName;
// false when there is no such action.
bool triggerWithFile(BmiKineticsManagerDlg &dlg, const QString &text, const QString &fileName, ModalAnswerer &answerer)
{
    // Set before the action is triggered, because the chooser is answered while trigger() is still
    // running. The name is captured by value since the handler stays in the answerer after this
    // function has returned.
    answerer.dialogHandler = [fileName](QDialog *d) {
        auto *files = qobject_cast<QFileDialog *>(d);
        QVERIFY(files);
        tstChooseFile(files, fileName);
        // The chooser checks what it can; the name is taken as the user typed it.
        files->setOption(QFileDialog::DontConfirmOverwrite);
        // QFileDialog::accept() is protected, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(files, "accept");
    };
    // The search covers nested children and the text must match exactly; the first match is
    // triggered and ends the loop.
    for (QAction *a : dlg.findChildren<QAction *>()) {
        if (a->text() == text) {
            a->trigger();
            return true;
        }
    }
    return false;
}

} // namespace

class TstBmiKineticsManagerDlg : public QObject
{
    Q_OBJECT
    // The file dialogs' settings (Qt's own) stay in a temporary folder.
    TestSettingsSandbox m_settingsSandbox;

private slots:
    // Runs once before the tests; when it fails, Qt Test runs none of them.
    void initTestCase()
    {
        QString error;
        QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    }
    // Runs after each test and each data row. The undo manager is one shared instance, so steps
    // left on its stack would still be there for the next test.
    void cleanup() { PdmuUndoManager::instance()->clear(); }
    void table();
    void emptyLibrary();
    void filter_data();
    void filter();
    void sortAsText();
    void createNames();
    void removeInOneStep();
    void removeAnsweredNo();
    void toolTipsEscaped();
    void importExportWarnings_data();
    void importExportWarnings();
    void importWhoseModelGroupCannotBeMade();
    void copyRows();
    void clipboardAfterEditor();
};

void TstBmiKineticsManagerDlg::table()
{
    KineticsLibraryFixture f;
    f.standard("K1");
    f.model("K2", compsOf(3), tablesOf(3));
    BmiKineticsManagerDlg dlg(f.project, &f.dm, nullptr);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Gerenciador de cinéticas"));
    QCOMPARE(dlg.tableWidget->columnCount(), 8);
    QCOMPARE(dlg.tableWidget->horizontalHeaderItem(7)->text(), QStringLiteral("Componentes"));
    // A hidden column still counts in columnCount(), which is why eight columns are expected
    // above.
    QVERIFY(dlg.tableWidget->isColumnHidden(6));
    QCOMPARE(shownNames(dlg), QStringList({"K1", "K2"}));
    QCOMPARE(dlg.tableWidget->item(0, 7)->text(), QStringLiteral("2"));
    QCOMPARE(dlg.tableWidget->item(1, 7)->text(), QStringLiteral("3"));
    QVERIFY(!(dlg.tableWidget->item(0, 1)->flags() & Qt::ItemIsEditable));
    // The name cell carries the description as its tip, while the cell with the component count
    // has none.
    QVERIFY(dlg.tableWidget->item(0, 7)->toolTip().isEmpty());
    QCOMPARE(dlg.tableWidget->item(0, 0)->toolTip(),
             QStringLiteral("<html><div style=\"width: 300px;\">Sem descrição.</div></html>"));
    QVERIFY(dlg.viewBtn->isEnabled());
    QVERIFY(dlg.removeBtn->isEnabled());
}

void TstBmiKineticsManagerDlg::emptyLibrary()
{
    KineticsLibraryFixture f;
    BmiKineticsManagerDlg dlg(f.project, &f.dm, nullptr);
    QCOMPARE(dlg.tableWidget->rowCount(), 0);
    QVERIFY(!dlg.viewBtn->isEnabled());
    ModalAnswerer answerer;
    // click() does nothing on a disabled button. Enabling it by hand lets the click reach the
    // removal code with no row to remove, which must then ask nothing and store no step.
    dlg.removeBtn->setEnabled(true);
    dlg.removeBtn->click();
    QVERIFY(answerer.titles.isEmpty());
    QVERIFY(KineticsLibraryFixture::appliedSteps().isEmpty());
}

void TstBmiKineticsManagerDlg::filter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("empty shows all") << "" << QStringList({"Alpha", "Beta", "Gamma"});
    QTest::newRow("name, any case") << "ALP" << QStringList({"Alpha"});
    // Only Beta has this word, in its description and spelt "Xisto", so the row covers both a text
    // that is not shown and the difference in case.
    QTest::newRow("hidden description") << "xisto" << QStringList({"Beta"});
    // Gamma has ten components and the other two models have two each, so the digits can only
    // match Gamma's count.
    QTest::newRow("component count") << "10" << QStringList({"Gamma"});
    QTest::newRow("nothing") << "zzz" << QStringList();
}

void TstBmiKineticsManagerDlg::filter()
{
    QFETCH(QString, text);
    QFETCH(QStringList, shown);
    KineticsLibraryFixture f;
    f.model("Alpha", compsOf(2), tablesOf(2));
    f.model("Beta", compsOf(2), tablesOf(2), false, QStringLiteral("Folhelho e Xisto"));
    f.model("Gamma", compsOf(10), tablesOf(10));
    BmiKineticsManagerDlg dlg(f.project, &f.dm, nullptr);
    dlg.filtroEdit->setText(text);
    QCOMPARE(shownNames(dlg), shown);
    // A reload, a sort and a creation keep the filter.
    dlg.addBtn->click();
    clickHeader(dlg, 0);
    // The created model is called "Nova cinética", which contains none of the filter texts, so it
    // shows up only when the filter is empty. The click on column 0 sorts ascending, which puts it
    // after Gamma.
    QCOMPARE(shownNames(dlg), text.isEmpty() ? shown + QStringList{"Nova cinética"} : shown);
}

void TstBmiKineticsManagerDlg::sortAsText()
{
    KineticsLibraryFixture f;
    f.model("Two", compsOf(2), tablesOf(2));
    f.model("Ten", compsOf(10), tablesOf(10));
    f.model("Three", compsOf(3), tablesOf(3));
    BmiKineticsManagerDlg dlg(f.project, &f.dm, nullptr);
    clickHeader(dlg, 7);
    // Compared as text, "10" comes before "2" and "3" because '1' is less than '2'. A numeric sort
    // would give Two, Three, Ten.
    QCOMPARE(shownNames(dlg), QStringList({"Ten", "Two", "Three"}));
    QCOMPARE(dlg.tableWidget->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
    QStringList listed;
    // models() has to follow the order of the rows after a sort, so that a row number still leads
    // to the right model.
    for (const BmiKineticsModelPtr &m : dlg.models())
        listed << m->name();
    QCOMPARE(listed, QStringList({"Ten", "Two", "Three"}));
    // The second click on the same section turns the order round: "3", "2", "10".
    clickHeader(dlg, 7);
    QCOMPARE(shownNames(dlg), QStringList({"Three", "Two", "Ten"}));
    // A new model takes its sorted place.
    dlg.addBtn->click();
    // The order is still descending, so the new model, which has no components, belongs after the
    // one with "10".
    QCOMPARE(shownNames(dlg), QStringList({"Three", "Two", "Ten", "Nova cinética"}));
}

void TstBmiKineticsManagerDlg::createNames()
{
    KineticsLibraryFixture f;
    // Takes the plain name beforehand, so the first click already has to add a number: "Nova
    // cinética 1", then "Nova cinética 2".
    f.model("Nova cinética", {}, {});
    BmiKineticsManagerDlg dlg(f.project, &f.dm, nullptr);
    dlg.addBtn->click();
    dlg.addBtn->click();
    QCOMPARE(shownNames(dlg), QStringList({"Nova cinética", "Nova cinética 1", "Nova cinética 2"}));
    // Each creation is a step of its own, so the single undo below takes away only "Nova cinética
    // 2".
    QCOMPARE(KineticsLibraryFixture::appliedSteps().size(), 2);
    // Undo and redo reload the table while the manager is open.
    PdmuUndoManager::instance()->undoStack()->undo();
    QCOMPARE(shownNames(dlg), QStringList({"Nova cinética", "Nova cinética 1"}));
    PdmuUndoManager::instance()->undoStack()->redo();
    QCOMPARE(shownNames(dlg).size(), 3);
}

void TstBmiKineticsManagerDlg::removeInOneStep()
{
    KineticsLibraryFixture f;
    for (const char *name : {"A", "B", "C", "D"})
        f.standard(QLatin1String(name));
    BmiKineticsManagerDlg dlg(f.project, &f.dm, nullptr);
    // Rows 0, 2 and 3 are A, C and D; B is the one that must survive.
    selectRows(dlg, {0, 2, 3});
    // A selected row hidden by the filter goes with the others.
    dlg.filtroEdit->setText(QStringLiteral("a"));
    QCOMPARE(shownNames(dlg), QStringList{"A"});
    ModalAnswerer answerer;
    // The answer is queued before the click, because the question is asked while click() is still
    // running.
    answerer.push(QMessageBox::Yes);
    dlg.removeBtn->click();
    QCOMPARE(answerer.titles, QStringList{"Remoção de cinética"});
    QCOMPARE(answerer.texts, QStringList{"Tem certeza que deseja remover as cinéticas selecionadas?"});
    // With No as the default button, pressing Enter on the question removes nothing.
    QCOMPARE(answerer.seen().first().defaultButtonText, QStringLiteral("&No"));
    const QStringList steps = KineticsLibraryFixture::appliedSteps();
    QCOMPARE(steps.size(), 1);
    QVERIFY(steps.first().endsWith(QStringLiteral("Remoção de cinéticas")));
    // Reads the names from the project, which shows that C and D are really gone and not just
    // hidden by the filter.
    QCOMPARE(BmiKinetics::kineticsNames(f.project.staticCast<PdmBaseObject>()), QStringList{"B"});
    // B does not match "a", so the filter has to be cleared before the row can be seen.
    dlg.filtroEdit->clear();
    QCOMPARE(shownNames(dlg), QStringList{"B"});
    // One undo must bring back all three models, giving 4 rows again with B.
    PdmuUndoManager::instance()->undoStack()->undo();
    QCOMPARE(dlg.tableWidget->rowCount(), 4);
}

void TstBmiKineticsManagerDlg::removeAnsweredNo()
{
    KineticsLibraryFixture f;
    f.standard("A");
    BmiKineticsManagerDlg dlg(f.project, &f.dm, nullptr);
    selectRows(dlg, {0});
    ModalAnswerer answerer;
    answerer.push(QMessageBox::No);
    dlg.removeBtn->click();
    // One title proves that the question was asked, so the unchanged library comes from the answer
    // No and not from a click that did nothing.
    QCOMPARE(answerer.titles.size(), 1);
    QVERIFY(KineticsLibraryFixture::appliedSteps().isEmpty());
    QCOMPARE(dlg.tableWidget->rowCount(), 1);
}

void TstBmiKineticsManagerDlg::toolTipsEscaped()
{
    KineticsLibraryFixture f;
    const BmiKineticsModelPtr m = f.model("K", {}, {}, false, QStringLiteral("<b>bold</b> & <img src=x>"));
    // Set before the dialog is built, so that the table is filled with the markup already in
    // place.
    m->setDescField(BmiKinetics::Basin, QStringLiteral("<i>Santos</i>"));
    BmiKineticsManagerDlg dlg(f.project, &f.dm, nullptr);
    // Tool tips render rich text, so markup in a description has to be shown as typed: "<b>"
    // becomes "&lt;b&gt;" and "&" becomes "&amp;". The surrounding html and div tags are the
    // dialog's own and stay unescaped.
    QCOMPARE(dlg.tableWidget->item(0, 0)->toolTip(),
             QStringLiteral("<html><div style=\"width: 300px;\">&lt;b&gt;bold&lt;/b&gt; &amp; &lt;img src=x&gt;"
                            "</div></html>"));
    QCOMPARE(dlg.tableWidget->item(0, 5)->toolTip(),
             QStringLiteral("<html><div style=\"width: 300px;\">&lt;i&gt;Santos&lt;/i&gt;</div></html>"));
    // Table items draw plain text, so the cell keeps the raw string; escaping it here would show
    // the entities to the user.
    QCOMPARE(dlg.tableWidget->item(0, 5)->text(), QStringLiteral("<i>Santos</i>"));
}

void TstBmiKineticsManagerDlg::importExportWarnings_data()
{
    QTest::addColumn<bool>("import");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("models");
    // The text has an open parenthesis and is not a Lua program, so the import fails while reading
    // it. The library must still hold just K.
    QTest::newRow("import of a bad file") << true << "this is not lua (" << "Erro..." << QStringList{"K"};
    QTest::newRow("export to a folder that is missing") << false << "" << "Erro exportando biblioteca de cinéticas..."
                                                     << QStringList{"K"};
}

void TstBmiKineticsManagerDlg::importExportWarnings()
{
    QFETCH(bool, import);
    QFETCH(QString, content);
    QFETCH(QString, title);
    QFETCH(QStringList, models);
    KineticsLibraryFixture f;
    f.standard();
    QTemporaryDir dir;
    QString fileName = dir.filePath(QStringLiteral("lib.lua"));
    if (import) {
        // The file is closed when this block ends, which puts the content on disk before the
        // import reads it.
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content.toUtf8());
    } else {
        // The temporary folder has no subfolder "missing", so the export cannot create its file
        // there.
        fileName = dir.filePath(QStringLiteral("missing/lib.lua"));
    }
    BmiKineticsManagerDlg dlg(f.project, &f.dm, nullptr);
    ModalAnswerer answerer;
    QVERIFY(triggerWithFile(dlg, import ? QStringLiteral("Importar") : QStringLiteral("Exportar"), fileName, answerer));
    QCOMPARE(answerer.titles, QStringList{title});
    // Only the presence of a message is checked, as its wording may depend on the system or the
    // parser.
    QVERIFY(!answerer.texts.first().isEmpty());
    QCOMPARE(shownNames(dlg), models);
}

// A model group the store cannot make: the import's step is undone (the template it brought
// goes too) and taken off the stack, and the user is told why; the library is as it was.
void TstBmiKineticsManagerDlg::importWhoseModelGroupCannotBeMade()
{
    KineticsLibraryFixture f;
    f.standard();
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("biblioteca çã.lua"));
    {
        // A second library that exists only to write the file: one model "Nova" and one template
        // "T". It is destroyed at the end of the block, before the import starts.
        KineticsLibraryFixture other;
        other.standard(QStringLiteral("Nova"));
        other.addTemplate(QStringLiteral("T"), compsOf(2));
        QString error;
        QVERIFY2(BmiKinetics::exportFile(other.project, fileName, &error), qPrintable(error));
    }
    // Counted before the import, so that a group left behind is noticed even if it appears in no
    // list of names.
    const int groups = f.project->curveGroups().size();
    // Refuses the group of "Nova" and lets the others through. The reason given here is the text
    // expected in parentheses in the message below.
    bmiKineticsHooks().kineticsGroup = [](const QString &name, QString *reason) {
        if (name != QLatin1String("Nova"))
            return true;
        *reason = QStringLiteral("disco cheio");
        return false;
    };
    // The hook is global. A failing check returns from the test at once, so the hook is cleared in
    // a destructor, which runs on that path too and keeps it out of later tests.
    struct Unhook
    {
        ~Unhook() { bmiKineticsHooks().kineticsGroup = nullptr; }
    } unhook;
    BmiKineticsManagerDlg dlg(f.project, &f.dm, nullptr);
    ModalAnswerer answerer;
    QVERIFY(triggerWithFile(dlg, QStringLiteral("Importar"), fileName, answerer));
    QCOMPARE(answerer.titles, QStringList{"Erro..."});
    QCOMPARE(answerer.texts, QStringList{"Importação das cinéticas do arquivo biblioteca çã.lua:\nError ao criar o grupo "
                                         "de cinética (disco cheio)"});
    QCOMPARE(KineticsLibraryFixture::appliedSteps(), QStringList());
    QCOMPARE(BmiKinetics::kineticsNames(f.project), QStringList{"K"});
    QCOMPARE(BmiKinetics::templateNames(f.project), QStringList());
    QCOMPARE(f.project->curveGroups().size(), groups);
    QCOMPARE(shownNames(dlg), QStringList{"K"});
}

void TstBmiKineticsManagerDlg::copyRows()
{
    KineticsLibraryFixture f;
    f.standard("K1");
    f.standard("K2");
    BmiKineticsManagerDlg dlg(f.project, &f.dm, nullptr);
    selectRows(dlg, {1});
    // Emptied first, so that the text read below can only come from copy().
    QApplication::clipboard()->clear();
    BmiClipboardInterface target(&dlg);
    // The manager offers copying only; cutting and pasting rows are refused.
    QVERIFY(target.canCopy());
    QVERIFY(!target.canCut());
    QVERIFY(!target.canPaste());
    target.copy();
    const QString text = QApplication::clipboard()->text();
    // Just row 1 is selected, so K2 must be in the text and K1 must not.
    QVERIFY2(text.contains(QStringLiteral("K2")) && !text.contains(QStringLiteral("K1")), qPrintable(text));
}

void TstBmiKineticsManagerDlg::clipboardAfterEditor()
{
    KineticsLibraryFixture f;
    f.standard("K1");
    QAction cut, copy, paste;
    DisplayOrgClipboardManager clipboard(nullptr, &cut, &copy, &paste);
    BmiClipboardScope opener(&clipboard);
    BmiKineticsManagerDlg dlg(f.project, &f.dm, &clipboard);
    BmiClipboardInterface managerTarget(&dlg);
    clipboard.setTarget(&managerTarget);
    clipboard.setEnabledFlag(true);
    // With the manager as target, the clipboard manager hands out the dialog's own copy action,
    // and null for cut, which the dialog does not offer.
    QCOMPARE(clipboard.copyAction(), dlg.copyAction());
    QCOMPARE(clipboard.cutAction(), nullptr);
    // Stays false if no dialog opens or if another kind of dialog does, so the check after the
    // click covers those cases too.
    bool editorHadClipboard = false;
    ModalAnswerer answerer;
    answerer.dialogHandler = [&](QDialog *d) {
        auto *editor = qobject_cast<BmiKineticsEditorDlg *>(d);
        // Evaluated while the editor is open. The cast result is tested first, so the later terms
        // are not reached with a null editor.
        editorHadClipboard = editor && clipboard.copyAction() == editor->copyAction() &&
                             clipboard.pasteAction() == editor->pasteAction() && clipboard.target() != &managerTarget;
        // Closes the editor, without which viewBtn->click() would not return.
        d->reject();
    };
    selectRows(dlg, {0});
    dlg.viewBtn->click();
    QVERIFY(editorHadClipboard);
    // After the editor has closed, the manager must have everything back: its copy action, no cut
    // or paste, its target and the enabled flag.
    QCOMPARE(clipboard.copyAction(), dlg.copyAction());
    QCOMPARE(clipboard.cutAction(), nullptr);
    QCOMPARE(clipboard.pasteAction(), nullptr);
    QCOMPARE(clipboard.target(), &managerTarget);
    QVERIFY(clipboard.enabledFlag());
    // Ctrl+C after the editor copies the manager's rows.
    QApplication::clipboard()->clear();
    clipboard.copyAction()->trigger();
    QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("K1")));
}

QTEST_MAIN(TstBmiKineticsManagerDlg)
#include "tst_bmiKineticsManagerDlg.moc"
