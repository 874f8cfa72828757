/*
 * Drives the dialog that edits a semantic's mnemonics and its Lua script, and checks what OK,
 * Cancel and the script test button leave behind. init() fills a catalogue with two other
 * semantics that can conflict with the edited one, and makeDialog() opens a dialog on that
 * catalogue. The tests read the results from the dialog's mnemOptions and script(), and its
 * messages from the recorder that init() registers. The dialog works on the catalogue's semantic
 * manager, so it is destroyed before the manager.
 */
#include "pdmDataManager.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmStyleGuiPrompts.h"
#include "pdmStyleMnemonicsDlg.h"
#include "zornaTestUnits.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

namespace MnemonicsDlgTest {

// Records every box the dialog shows, so that no modal loop runs.
struct RecordingPrompts : PdmStyleGuiPrompts
{
    // Holds the boxes of all kinds in the order they came, as "title|text", or as "key|title" for
    // the optional ones. Whether a box was a warning or an error is not recorded.
    QStringList shown;
    void information(QWidget *, const QString &title, const QString &text) override { shown << title + '|' + text; }
    void warning(QWidget *, const QString &title, const QString &text) override { shown << title + '|' + text; }
    void critical(QWidget *, const QString &title, const QString &text) override { shown << title + '|' + text; }
    void optionalWarning(QWidget *, const QString &key, const QString &title, const QString &) override
    {
        shown << key + '|' + title;
    }
    void optionalInformation(QWidget *, const QString &key, const QString &title, const QString &) override
    {
        shown << key + '|' + title;
    }
};

// One table row in plain values: the mnemonic without its "re{}" and without its group, which have
// columns of their own.
struct Row
{
    QString name;
    bool regex;
    // Empty when the option has no "group::" prefix.
    QString group;
};

QList<Row> rows(const QTableWidget *table)
{
    QList<Row> out;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem *name = table->item(row, 0);
        const QTableWidgetItem *check = table->item(row, 1);
        const QTableWidgetItem *group = table->item(row, 2);
        // A single missing cell empties the whole result, so a row that lost a cell shows up as a
        // wrong size or list in the caller.
        if (!name || !check || !group)
            return {};
        out.append({name->text(), check->checkState() == Qt::Checked, group->text()});
    }
    return out;
}

} // namespace MnemonicsDlgTest
using namespace MnemonicsDlgTest;

class TestPdmStyleMnemonicsDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void optionForms();
    void sortedTableKeepsRows();
    void checksMnemonics_data();
    void checksMnemonics();
    void checksScriptSyntax_data();
    void checksScriptSyntax();
    void testsScript_data();
    void testsScript();
    void cancelKeepsValues();

private:
    // The dialog belongs to m_dialog, so the returned pointer is valid until the next call or
    // cleanup(). The default type 1 is that of the "Densidade" semantic, and 0 that of "Atributo".
    PdmStyleMnemonicsDlg *makeDialog(const QStringList &options, const QString &script = QString(), int type = 1);

    RecordingPrompts m_prompts;
    // Declared before the dialog and so destroyed after it, the same order that cleanup() follows.
    std::unique_ptr<PdmDataManager> m_manager;
    std::unique_ptr<PdmStyleMnemonicsDlg> m_dialog;
};

void TestPdmStyleMnemonicsDlg::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TestPdmStyleMnemonicsDlg::init()
{
    m_prompts = RecordingPrompts();
    PdmStyleGuiPrompts::setInstance(&m_prompts);
    m_manager.reset(new PdmDataManager);
    // Another curve semantic holding "RHOB", and an attribute semantic holding "DT".
    auto *density = new PdmSemantic(QStringLiteral("Densidade"), 2, QStringLiteral("rhob"), false, false, 1, PdmId());
    // Stored in upper case, while the conflict message quotes it as 'rhob'.
    density->setMnemOptions({QStringLiteral("RHOB")});
    m_manager->addSemantic(density);
    auto *attribute = new PdmSemantic(QStringLiteral("Atributo"), 2, QStringLiteral("attr"), false, false, 0, PdmId());
    attribute->setMnemOptions({QStringLiteral("DT")});
    m_manager->addSemantic(attribute);
}

void TestPdmStyleMnemonicsDlg::cleanup()
{
    // The dialog goes first, since it was given the semantic manager that m_manager owns.
    m_dialog.reset();
    PdmStyleGuiPrompts::setInstance(nullptr);
    m_manager.reset();
}

PdmStyleMnemonicsDlg *TestPdmStyleMnemonicsDlg::makeDialog(const QStringList &options, const QString &script,
                                                           int type)
{
    m_dialog.reset(new PdmStyleMnemonicsDlg(m_manager->semanticManager(), QStringLiteral("sonic"), options, script,
                                            QStringLiteral("us/ft"), type));
    return m_dialog.get();
}

void TestPdmStyleMnemonicsDlg::optionForms()
{
    // The four forms an option can take: plain name, name with group, regular expression, and
    // regular expression with group. "re{SONIC::DT.*}" has to appear as name "DT.*", ticked, with
    // group "SONIC".
    const QStringList options{QStringLiteral("DT"), QStringLiteral("SONIC::DT"), QStringLiteral("re{DT.*}"),
                              QStringLiteral("re{SONIC::DT.*}")};
    PdmStyleMnemonicsDlg *dialog = makeDialog(options);
    dialog->mnemonicsTbl->setSortingEnabled(false);
    QStringList shown;
    for (const Row &row : rows(dialog->mnemonicsTbl))
        shown << row.name + (row.regex ? QStringLiteral("|x|") : QStringLiteral("|-|")) + row.group;
    // The order of the table rows is not part of the contract, so both sides are sorted before
    // each comparison.
    shown.sort();
    QCOMPARE(shown, (QStringList{"DT.*|x|", "DT.*|x|SONIC", "DT|-|", "DT|-|SONIC"}));
    dialog->okBtn->click();
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QStringList written = dialog->mnemOptions;
    written.sort();
    QStringList expected = options;
    expected.sort();
    QCOMPARE(written, expected);
}

// Rows filled or added while the table is sorted keep their own cells.
void TestPdmStyleMnemonicsDlg::sortedTableKeepsRows()
{
    // The names are given in an order that sorting has to change. In a QTableWidget with sorting
    // on, setting a cell can move its row at once, and the cells that follow would then land in
    // another row.
    PdmStyleMnemonicsDlg *dialog = makeDialog({QStringLiteral("ZZ"), QStringLiteral("SONIC::DT"),
                                               QStringLiteral("re{A.*}")});
    dialog->mnemonicsTbl->sortByColumn(0, Qt::AscendingOrder);
    dialog->addBtn->click();
    QCOMPARE(dialog->mnemonicsTbl->rowCount(), 4);
    const QList<Row> shown = rows(dialog->mnemonicsTbl);
    QCOMPARE(shown.size(), 4);
    QStringList options;
    for (const Row &row : shown) {
        // The row just added has no name yet, and it is left out because OK is expected to drop it
        // too.
        if (row.name.isEmpty())
            continue;
        // Rebuilds the option from the cells, so a cell in the wrong row gives a wrong string.
        // "DT" with group "SONIC" becomes "SONIC::DT", and a ticked "A.*" becomes "re{A.*}".
        QString option = row.group.isEmpty() ? row.name : row.group + "::" + row.name;
        options << (row.regex ? "re{" + option + "}" : option);
    }
    options.sort();
    QCOMPARE(options, (QStringList{"SONIC::DT", "ZZ", "re{A.*}"}));
    dialog->okBtn->click();
    QStringList written = dialog->mnemOptions;
    written.sort();
    QCOMPARE(written, options);
}

void TestPdmStyleMnemonicsDlg::checksMnemonics_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("clean") << QStringList{"DT", "re{DTC.*}"} << 1 << true << QStringList();
    // Case is ignored, so the three spellings count as one mnemonic, which the message lists once.
    // "GR" is unique and not mentioned.
    QTest::newRow("duplicates once, lower-cased")
        << QStringList{"DT", "dt", "DT", "GR"} << 1 << false
        << QStringList{"erro:|a tabela de mnemônicos não deve possuir entradas repetidas.\nmnemônicos duplicados:\ndt"};
    QTest::newRow("conflict with another semantic")
        << QStringList{"RHOB"} << 1 << false
        << QStringList{"Erro:|Foram encontrados conflitos entre os mnemônicos da tabela\ne mnemônicos associados com "
                       "outras semânticas.\nConflitos:\n'RHOB' -> conflito com 'rhob' pertencente à semântica "
                       "'Densidade'\n"};
    // "DT" belongs to the attribute semantic, whose type is 0. With type 1 it is free, while the
    // next row uses type 0 and meets the conflict.
    QTest::newRow("other association type") << QStringList{"DT"} << 1 << true << QStringList();
    QTest::newRow("same association type")
        << QStringList{"DT"} << 0 << false
        << QStringList{"Erro:|Foram encontrados conflitos entre os mnemônicos da tabela\ne mnemônicos associados com "
                       "outras semânticas.\nConflitos:\n'DT' -> conflito com 'dt' pertencente à semântica "
                       "'Atributo'\n"};
    // An expression without a name is not an error: the user is told of it and the dialog still
    // accepts.
    QTest::newRow("regex without name") << QStringList{"re{}", "GR"} << 1 << true
                                        << QStringList{"PDMSTYLE_MNEM_DLG_EMPTY_ROWS|Aviso"};
}

void TestPdmStyleMnemonicsDlg::checksMnemonics()
{
    QFETCH(QStringList, options);
    QFETCH(int, type);
    QFETCH(bool, accepted);
    QFETCH(QStringList, shown);
    PdmStyleMnemonicsDlg *dialog = makeDialog(options, QString(), type);
    dialog->okBtn->click();
    // The sorted table decides which spelling of a duplicate comes first.
    QCOMPARE(QTest::currentDataTag() == QByteArray("duplicates once, lower-cased")
                 ? QStringList{m_prompts.shown.join(QString()).toLower()}
                 : m_prompts.shown,
             shown);
    QCOMPARE(dialog->result(), int(accepted ? QDialog::Accepted : QDialog::Rejected));
    // A refused OK must leave the caller's list as it was given, in its original order.
    if (!accepted)
        QCOMPARE(dialog->mnemOptions, options);
}

void TestPdmStyleMnemonicsDlg::checksScriptSyntax_data()
{
    // Only the start of each message is fixed here, since the details of the Lua error may follow
    // it.
    const QString syntax = QStringLiteral("Erro|Erro de sintaxe ao validar o script:\n");
    const QString notFunction =
        QStringLiteral("Erro|Erro ao validar o script:\nScript deve conter apenas a definição de uma função anônima.");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("shown");
    QTest::newRow("function") << "  function(sem, mnem, mnemUnit, ok) return mnemUnit end \n" << QString();
    QTest::newRow("empty") << "   " << QString();
    QTest::newRow("assignment") << "x = 1" << syntax;
    // This is a valid expression but not a function, so it gets the other message, while the
    // statements around it fail as syntax errors.
    QTest::newRow("number") << "42" << notFunction;
    QTest::newRow("named function") << "function f() end" << syntax;
    QTest::newRow("two values") << "function() end, 1" << notFunction;
    // The text's own expression runs only in an empty environment under a budget.
    QTest::newRow("endless loop") << "(function() while true do end end)()" << syntax;
    QTest::newRow("dofile") << "dofile('/etc/passwd')" << syntax;
    // The empty environment has no string table, so this fails when it runs, yet it is reported
    // under the syntax heading like the two rows before it.
    QTest::newRow("string library") << "string.rep('x', 10)" << syntax;
}

void TestPdmStyleMnemonicsDlg::checksScriptSyntax()
{
    QFETCH(QString, script);
    QFETCH(QString, shown);
    PdmStyleMnemonicsDlg *dialog = makeDialog({QStringLiteral("DT")}, script);
    dialog->okBtn->click();
    if (shown.isEmpty()) {
        QCOMPARE(m_prompts.shown, QStringList());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        // Accepting trims the script, so a script of blanks becomes empty. After a refusal the
        // text comes back with its blanks, as the other branch checks.
        QCOMPARE(dialog->script(), script.trimmed());
    } else {
        QCOMPARE(m_prompts.shown.size(), 1);
        QVERIFY2(m_prompts.shown.first().startsWith(shown), qPrintable(m_prompts.shown.first()));
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QCOMPARE(dialog->script(), script);
    }
}

void TestPdmStyleMnemonicsDlg::testsScript_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("mnem");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("shown");
    // Maroon marks a result that is a known unit and red one that is not.
    QTest::newRow("unit replaced") << "function(sem, mnem, mnemUnit, ok) return 'gAPI' end" << "GR" << "gAPI"
                                   << "color: maroon" << QString();
    QTest::newRow("not a unit") << "function(sem, mnem, mnemUnit, ok) return 'xyzzy' end" << "GR" << "xyzzy"
                                << "color: red" << QString();
    // The two answers are joined into one string: "us/ft" fits the dialog's unit and "m" does not.
    // The joined text is no unit itself, hence the red.
    QTest::newRow("compatible with the token")
        << "function(sem, mnem, mnemUnit, ok) return tostring(compatible(sem, 'us/ft')) .. tostring(compatible(sem, 'm')) end" << "DT"
        << "truefalse" << "color: red" << QString();
    // Metres do not fit "us/ft", but the colour tells just whether the result is a unit, so it is
    // still maroon.
    QTest::newRow("unit of another kind") << "function(sem, mnem, u) return 'm' end" << "DT" << "m"
                                          << "color: maroon" << QString();
    // compatible() accepts the value that the script receives as sem. A table made by the script
    // itself is an execution error, and the result field stays empty and unstyled.
    QTest::newRow("forged token") << "function(sem, mnem, u) return tostring(compatible({}, 'm')) end" << "DT"
                                  << QString() << QString() << "Erro|Erro executando o script:\n";
    // Without a mnemonic the button checks the syntax alone and says so, even though a unit is
    // filled in.
    QTest::newRow("no test values") << "function(sem) end" << QString() << QString() << QString()
                                    << "Aviso|A sintaxe do script foi verificada com sucesso.";
}

void TestPdmStyleMnemonicsDlg::testsScript()
{
    QFETCH(QString, script);
    QFETCH(QString, mnem);
    QFETCH(QString, result);
    QFETCH(QString, style);
    QFETCH(QString, shown);
    PdmStyleMnemonicsDlg *dialog = makeDialog({QStringLiteral("DT")}, script);
    dialog->scriptMnemLed->setText(mnem);
    dialog->scriptUnitLed->setText(QStringLiteral("api"));
    dialog->scriptCheckBtn->click();
    QCOMPARE(dialog->scriptResultLed->text(), result);
    QCOMPARE(dialog->scriptResultLed->styleSheet(), style);
    if (shown.isEmpty()) {
        QCOMPARE(m_prompts.shown, QStringList());
    } else {
        QCOMPARE(m_prompts.shown.size(), 1);
        QVERIFY2(m_prompts.shown.first().startsWith(shown), qPrintable(m_prompts.shown.first()));
    }
    // The test run leaves the catalogue as it was.
    QCOMPARE(m_manager->semanticManager()->semanticMap().size(), 2);
}

void TestPdmStyleMnemonicsDlg::cancelKeepsValues()
{
    PdmStyleMnemonicsDlg *dialog = makeDialog({QStringLiteral("DT")}, QStringLiteral("function() end"));
    dialog->addBtn->click();
    // Whichever row stands last gets this name, as Cancel has to drop the edit in any case.
    dialog->mnemonicsTbl->item(dialog->mnemonicsTbl->rowCount() - 1, 0)->setText(QStringLiteral("DTC"));
    dialog->scriptTed->setPlainText(QStringLiteral("function(s) return 'x' end"));
    dialog->cancelbtn->click();
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    // Neither the added row nor the new script may show after Cancel, although both were entered
    // in the widgets.
    QCOMPARE(dialog->mnemOptions, QStringList{QStringLiteral("DT")});
    QCOMPARE(dialog->script(), QStringLiteral("function() end"));
}

QTEST_MAIN(TestPdmStyleMnemonicsDlg)
#include "tst_pdmStyleMnemonicsDlg.moc"
