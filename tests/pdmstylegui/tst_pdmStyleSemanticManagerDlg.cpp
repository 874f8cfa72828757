/*
 * Exercises the editor of a semantic catalogue on a small project, checking that edits stay in a
 * working copy until OK carries them to the project as one undo step. init builds the project,
 * openEditor opens the dialog on it, and the tests then drive its tabs, tree and file buttons.
 * catalogueText turns a catalogue into text, so that comparing two states is comparing two
 * strings, and RecordingPrompts records the messages and supplies the answers. The prompts
 * instance and the undo stack are shared by the whole process, so init prepares them and cleanup
 * clears them around every test.
 */
#include "modalAnswerer.h"
#include "pdmDataManager.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmStyleDrawSemWidget.h"
#include "pdmStyleSemLimitsWidget.h"
#include "pdmStyleGuiPrompts.h"
#include "pdmStyleLoadSemanticFileDlg.h"
#include "pdmuMergeSemanticManagers.h"
#include "unit.h"
#include "pdmStyleMnemonicsDlg.h"
#include "pdmStyleSemanticManagerDlg.h"
#include "pdmStyleText.h"
#include "pdmuUndoManager.h"
#include "qtColorPicker.h"
#include "zornaTestUnits.h"

#include <QBrush>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QSpinBox>
#include <QTabWidget>
#include <QLineEdit>
#include <QPen>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTextStream>
#include <QToolButton>
#include <QTreeWidget>

namespace SemanticEditorTest {

// Answers message boxes, questions and file choosers at once, so that no test waits on a modal
// window. Messages are kept in order as "title|text" and questions as their key alone. Tests
// compare the whole list, which also catches a message too many.
struct RecordingPrompts : PdmStyleGuiPrompts
{
    QStringList shown;
    // Returned for every question; a test that wants a refusal sets it to false before the editor
    // asks.
    bool answer = true;
    void information(QWidget *, const QString &title, const QString &text) override { shown << title + '|' + text; }
    void warning(QWidget *, const QString &title, const QString &text) override { shown << title + '|' + text; }
    void critical(QWidget *, const QString &title, const QString &text) override { shown << title + '|' + text; }
    // Returned for both opening and saving, so it has to be set before the button that asks for a
    // file is clicked.
    QString fileName;
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override { return fileName; }
    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override { return fileName; }
    bool question(const QString &key, const QString &, const QString &) override
    {
        shown << key;
        return answer;
    }
};

// The catalogue as the semantic tree file writes it: equal texts, equal catalogues.
QString catalogueText(PdmDataManager *dm)
{
    QString text;
    QTextStream stream(&text);
    PdmStyleUtils::StyleTextGen generator;
    dm->semanticManager()->exportSemantics(&stream, &generator);
    stream.flush();
    return text;
}

} // namespace SemanticEditorTest
using namespace SemanticEditorTest;

// The project and the editor are made anew for each test, but the temporary folder lives as long
// as the test object, so files written by one test are still there for the next.
class TestPdmStyleSemanticManagerDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void opensOnFirstChildOfLogdata();
    void newSemanticsAreNumbered();
    void tagIsNormalised_data();
    void tagIsNormalised();
    void cancelLeavesProject();
    void unchangedOkPushesNothing();
    void validationTexts_data();
    void validationTexts();
    void removingKeepsChildren();
    void scenarioIsOneUndoStep();
    void iconsStayInTheirFolder();
    void exportsTheExampleFile();
    void drawingTabWritesTheCopy();
    void drawingTabShowsNoColourForUndefinedFields();
    void limitsTabChecks_data();
    void limitsTabChecks();
    void importsFiles_data();
    void importsFiles();
    void importMovesTheTreeItems();

private:
    PdmStyleSemanticManagerDlg *openEditor();

    // Registered by address in init, which assigns a fresh value to this same object between
    // tests.
    RecordingPrompts m_prompts;
    QTemporaryDir m_dir;
    std::unique_ptr<PdmDataManager> m_project;
    // Declared after m_project on purpose: members are destroyed in reverse order, and the editor
    // is given a bare pointer to the project, so it has to go first.
    std::unique_ptr<PdmStyleSemanticManagerDlg> m_editor;
};

// Loads the units once, because tests build units such as "m". If this fails, Qt Test runs none of
// the test functions, and the error text tells why.
void TestPdmStyleSemanticManagerDlg::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TestPdmStyleSemanticManagerDlg::init()
{
    // Empties the recorded messages, sets the answer back to true and clears the file name, so
    // that nothing set by the previous test or row remains.
    m_prompts = RecordingPrompts();
    PdmStyleGuiPrompts::setInstance(&m_prompts);
    // Tests compare the number of undo steps with 0 or 1, so the shared stack has to start empty.
    PdmuUndoManager::instance()->clear();
    m_project.reset(new PdmDataManager);
    // "Densidade" (curves), "logdata" with the children "Raios gama" and "Sônico", and an
    // attribute semantic "Poço".
    const auto add = [this](const QString &name, const QString &tag, int type, const PdmSharedSemantic &father) {
        // The 2 makes the semantic numeric: the export test shows 2 written as 'number' and 1 as
        // 'string'. The type argument is the association type, where 0 puts an item under the
        // attribute group of the tree and 1 under the curve group.
        const PdmSharedSemantic s =
            m_project->addSemantic(new PdmSemantic(name, 2, tag, false, false, type, PdmId()));
        // An empty handle means a semantic at the top level, which gets no father.
        if (father)
            s->setFather(father, s);
        return s;
    };
    const PdmSharedSemantic density = add(QStringLiteral("Densidade"), QStringLiteral("rhob"), 1, {});
    // The mnemonic that the "mnemonic conflict" row gives to a second semantic.
    density->setMnemOptions({QStringLiteral("RHOB")});
    // Lookups go by tag and messages quote the name, so "logdata" and "Perfis" in the tests below
    // are the same semantic.
    const PdmSharedSemantic logdata = add(QStringLiteral("Perfis"), QStringLiteral("logdata"), 1, {});
    add(QStringLiteral("Raios gama"), QStringLiteral("gr"), 1, logdata)->setMnemOptions({QStringLiteral("GR")});
    add(QStringLiteral("Sônico"), QStringLiteral("dt"), 1, logdata);
    add(QStringLiteral("Poço"), QStringLiteral("poco"), 0, {});
}

// The order matters. The editor points to the project and goes first; the undo steps act on the
// project, so they are dropped while it still exists. The prompts are unregistered last, so that
// they stay in place while the editor is torn down.
void TestPdmStyleSemanticManagerDlg::cleanup()
{
    m_editor.reset();
    PdmuUndoManager::instance()->clear();
    m_project.reset();
    PdmStyleGuiPrompts::setInstance(nullptr);
}

// The editor works on a copy taken from the project as it is now, so a test that needs further
// semantics or attributes adds them before this call. m_editor owns the result, which stays valid
// until the next call or cleanup.
PdmStyleSemanticManagerDlg *TestPdmStyleSemanticManagerDlg::openEditor()
{
    m_editor.reset(new PdmStyleSemanticManagerDlg(m_project.get(), m_dir.path()));
    return m_editor.get();
}

void TestPdmStyleSemanticManagerDlg::opensOnFirstChildOfLogdata()
{
    PdmStyleSemanticManagerDlg *editor = openEditor();
    QCOMPARE(editor->windowTitle(), QStringLiteral("Gerenciador de Semântica"));
    QVERIFY(editor->selectedSemantic());
    // The tree is sorted by name: "Raios gama" comes before "Sônico".
    QCOMPARE(editor->selectedSemantic()->tag(), QStringLiteral("gr"));
    QCOMPARE(editor->characteristicsNameLed->text(), QStringLiteral("Raios gama"));
    QVERIFY(editor->characteristicsTab->isEnabled());
    // A copied semantic keeps its tag fixed; the working catalogue is not the project's.
    QVERIFY(!editor->characteristicsTagLed->isEnabled());
    // Compares the handles and not the contents: the editor's semantic has to be a different
    // object. The next check then shows that both catalogues still export the same text.
    QVERIFY(editor->selectedSemantic() != m_project->semanticManager()->semanticByTag(QStringLiteral("gr")));
    QCOMPARE(catalogueText(editor->workingDataManager()), catalogueText(m_project.get()));
    // A group item shows no semantic.
    editor->semanticTree->setCurrentItem(editor->attributeGroupItem);
    QVERIFY(!editor->characteristicsTab->isEnabled());
    QCOMPARE(editor->characteristicsNameLed->text(), QString());
}

void TestPdmStyleSemanticManagerDlg::newSemanticsAreNumbered()
{
    // The two extra semantics probe the numbering: the first has a name ending in a plain number,
    // the second a name and a tag ending in "1a", which is no number.
    m_project->addSemantic(new PdmSemantic(QStringLiteral("Nova Semântica07"), 0, QStringLiteral("x7"), false, true,
                                           1, PdmId()));
    m_project->addSemantic(new PdmSemantic(QStringLiteral("Nova Semântica1a"), 0, QStringLiteral("novo_tag1a"), false,
                                           true, 1, PdmId()));
    PdmStyleSemanticManagerDlg *editor = openEditor();
    editor->semanticTree->setCurrentItem(editor->attributeGroupItem);
    editor->semanticAddBtn->click();
    const PdmSharedSemantic first = editor->selectedSemantic();
    QVERIFY(first);
    // The highest number in use is 07, which gives 08; "1a" is passed over. Tags are counted apart
    // from names, and since "novo_tag1a" does not count either, the first tag is novo_tag01.
    QCOMPARE(first->name(), QStringLiteral("Nova Semântica08"));
    QCOMPARE(first->tag(), QStringLiteral("novo_tag01"));
    QCOMPARE(first->associationType(), 0);
    // Unlike the tag of a copied semantic, the tag of one added in this session can still be
    // edited.
    QVERIFY(editor->characteristicsTagLed->isEnabled());
    // Under a semantic: its child, of its association type.
    editor->semanticAddBtn->click();
    // The first click selected the semantic it had added, so the second click adds beneath that
    // one. The numbers go on from the working copy: 08 to 09 for the name, 01 to 02 for the tag.
    const PdmSharedSemantic second = editor->selectedSemantic();
    QCOMPARE(second->name(), QStringLiteral("Nova Semântica09"));
    QCOMPARE(second->tag(), QStringLiteral("novo_tag02"));
    QCOMPARE(second->father(), first);
}

// An empty "shown" stands for no message at all. Where a message is expected, the tag falls back
// to the one the new semantic was given.
void TestPdmStyleSemanticManagerDlg::tagIsNormalised_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("shown");
    // The outer blanks are cut, the letters lower-cased and the inner blank turned into an
    // underscore.
    QTest::newRow("blanks inside") << "  Raio Gama " << "raio_gama" << QString();
    // Nothing is left once the blanks are cut, so the tag counts as undefined.
    QTest::newRow("blanks only") << "   " << "novo_tag01" << "Atenção|A Tag deve ser definida.";
    // The typed text is lower-cased before it is looked up, so it collides with the "rhob" of the
    // project.
    QTest::newRow("taken") << "RHOB" << "novo_tag01"
                           << "Atenção|A Tag \"rhob\" é inválida pois já está atribuída à semântica \"Densidade\".";
}

void TestPdmStyleSemanticManagerDlg::tagIsNormalised()
{
    QFETCH(QString, typed);
    QFETCH(QString, tag);
    QFETCH(QString, shown);
    PdmStyleSemanticManagerDlg *editor = openEditor();
    editor->semanticTree->setCurrentItem(editor->curveGroupItem);
    // A new semantic is needed, because the tag field is disabled for the copied ones.
    editor->semanticAddBtn->click();
    editor->characteristicsTagLed->setText(typed);
    // setText does not emit editingFinished, which a user causes with Enter or by leaving the
    // field, so it is emitted by hand to make the editor take the text.
    emit editor->characteristicsTagLed->editingFinished();
    QCOMPARE(editor->selectedSemantic()->tag(), tag);
    // The field has to follow the semantic: it shows the normalised tag, or the old one again
    // after a refusal.
    QCOMPARE(editor->characteristicsTagLed->text(), tag);
    // The empty case needs a list without entries; a list holding one empty string would not
    // compare equal to it.
    QCOMPARE(m_prompts.shown, shown.isEmpty() ? QStringList() : QStringList{shown});
}

// Makes two kinds of edit, a rename and a new semantic, and shows that Cancel drops both: the
// project exports the same text as before and the undo stack stays empty.
void TestPdmStyleSemanticManagerDlg::cancelLeavesProject()
{
    const QString before = catalogueText(m_project.get());
    PdmStyleSemanticManagerDlg *editor = openEditor();
    editor->characteristicsNameLed->setText(QStringLiteral("Gama"));
    emit editor->characteristicsNameLed->editingFinished();
    editor->semanticAddBtn->click();
    editor->semanticCancelBtn->click();
    QCOMPARE(editor->result(), int(QDialog::Rejected));
    QCOMPARE(catalogueText(m_project.get()), before);
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);
}

// OK on an unedited catalogue closes the dialog without a message or an undo step. It also shows
// that the catalogue built by init passes validation, so in validationTexts the fault set by the
// row is the only one.
void TestPdmStyleSemanticManagerDlg::unchangedOkPushesNothing()
{
    const QString before = catalogueText(m_project.get());
    PdmStyleSemanticManagerDlg *editor = openEditor();
    editor->semanticOKBtn->click();
    QCOMPARE(m_prompts.shown, QStringList());
    QCOMPARE(editor->result(), int(QDialog::Accepted));
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);
    QCOMPARE(catalogueText(m_project.get()), before);
}

// The fault names the change that validationTexts makes to the working copy, and shown is the one
// message that must follow. The messages quote names such as "Sônico", whereas the code reaches
// the same semantic through its tag "dt".
void TestPdmStyleSemanticManagerDlg::validationTexts_data()
{
    const QString prefix =
        QStringLiteral("Atenção|Impossível salvar alterações. Falha ao validar árvore de semânticas.\n");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("shown");
    // "Perfis" is renamed to "Densidade", the name of the other top-level curve semantic.
    QTest::newRow("top-level twins") << "top" << prefix + "Duas semânticas que estão no topo da hierarquia da árvore "
                                                          "de semânticas não podem ter o mesmo Nome. Atualize alguma "
                                                          "das semânticas: \"Densidade\"";
    QTest::newRow("empty name") << "name" << prefix + "Semânticas não podem ter Nome vazio.";
    QTest::newRow("text with a work unit")
        << "text" << prefix + "O Tipo de Dados da semântica \"Sônico\" exige que a grandeza e as unidades estejam "
                              "indefinidas.";
    // "Sônico" stays numeric here but has no unit category, so a work unit has nothing to belong
    // to.
    QTest::newRow("unit without dimension")
        << "unit" << prefix + "A Grandeza da semântica \"Sônico\" está Indefinida. Não é possível definir unidades "
                              "(dos dados e de visualização).";
    // Names only have to differ among the children of one father and among the top-level
    // semantics, hence a message of its own that names the father.
    QTest::newRow("sibling twins") << "siblings" << prefix + "Duas semânticas que possuem o mesmo pai (\"Perfis\") não "
                                                             "podem ter o mesmo Nome. Atualize alguma das semânticas: "
                                                             "\"Raios gama\"";
    // The message shows 'rhob' although "RHOB" was set, since mnemonics are kept in lower case.
    QTest::newRow("mnemonic conflict")
        << "mnemonic" << prefix + "Foram encontrados conflitos entre os mnemônicos da semântica \"Sônico\" e "
                                  "mnemônicos associados com outras semânticas.\nConflitos:\n'rhob' -> conflito com "
                                  "'rhob' pertencente à semântica 'Densidade'\n";
}

void TestPdmStyleSemanticManagerDlg::validationTexts()
{
    QFETCH(QString, fault);
    QFETCH(QString, shown);
    const QString before = catalogueText(m_project.get());
    PdmStyleSemanticManagerDlg *editor = openEditor();
    // With a group selected no semantic is open on the tabs while the catalogue is changed
    // underneath them.
    editor->semanticTree->setCurrentItem(editor->curveGroupItem);
    // The faults go straight into the working copy, past the widgets, so it is the validation run
    // by OK that has to find them.
    PdmSemanticManager *working = editor->workingDataManager()->semanticManager();
    const PdmSharedSemantic dt = working->semanticByTag(QStringLiteral("dt"));
    if (fault == QLatin1String("top"))
        working->semanticByTag(QStringLiteral("logdata"))->setName(QStringLiteral("Densidade"));
    else if (fault == QLatin1String("name"))
        dt->setName(QString());
    else if (fault == QLatin1String("text")) {
        // Data type 1 is text, for which the validation allows no unit; the row "unit without
        // dimension" sets the same attribute on a numeric semantic and gets another message.
        dt->setDataType(1);
        dt->addObjectAttribute(QStringLiteral("pdmSWorkUnit"), QStringLiteral("m"));
    } else if (fault == QLatin1String("unit"))
        dt->addObjectAttribute(QStringLiteral("pdmSWorkUnit"), QStringLiteral("m"));
    else if (fault == QLatin1String("siblings"))
        dt->setName(QStringLiteral("Raios gama"));
    else if (fault == QLatin1String("mnemonic"))
        dt->setMnemOptions({QStringLiteral("RHOB")});
    editor->semanticOKBtn->click();
    QVERIFY2(m_prompts.shown == QStringList{shown}, qPrintable(m_prompts.shown.join(QLatin1Char('#'))));
    // Rejected is 0, which is also the result of a dialog that has not been closed, so this proves
    // that OK did not accept, not that the dialog went away.
    QCOMPARE(editor->result(), int(QDialog::Rejected));
    QCOMPARE(catalogueText(m_project.get()), before);
}

// Removes a father and checks three places: the working copy, where the child "gr" stays but has
// no father; the tree, where its item moves up to the curve group; and the project, where OK
// brings the removal over as a single undo step.
void TestPdmStyleSemanticManagerDlg::removingKeepsChildren()
{
    // init creates its semantics with this flag false. It is set on the project before the editor
    // opens, so that the working copy has it too.
    m_project->semanticManager()->semanticByTag(QStringLiteral("logdata"))->setCreatedByUser(true);
    PdmStyleSemanticManagerDlg *editor = openEditor();
    // Column 0 of the tree holds the name and column 1 the tag. MatchRecursive is required because
    // findItems otherwise looks at the top-level items only, which here are the groups.
    editor->semanticTree->setCurrentItem(editor->semanticTree->findItems(QStringLiteral("logdata"),
                                                                         Qt::MatchExactly | Qt::MatchRecursive, 1)
                                             .first());
    editor->semanticRemoveBtn->click();
    PdmSemanticManager *working = editor->workingDataManager()->semanticManager();
    QVERIFY(!working->semanticByTag(QStringLiteral("logdata")));
    QVERIFY(working->semanticByTag(QStringLiteral("gr")));
    QVERIFY(!working->semanticByTag(QStringLiteral("gr"))->father());
    QCOMPARE(editor->semanticTree->findItems(QStringLiteral("gr"), Qt::MatchExactly | Qt::MatchRecursive, 1)
                 .first()
                 ->parent(),
             editor->curveGroupItem);
    editor->semanticOKBtn->click();
    QVERIFY(!m_project->semanticManager()->semanticByTag(QStringLiteral("logdata")));
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 1);
}

// Add a semantic with a tag, mnemonics and a unit script, OK, undo and redo.
void TestPdmStyleSemanticManagerDlg::scenarioIsOneUndoStep()
{
    const QString before = catalogueText(m_project.get());
    PdmStyleSemanticManagerDlg *editor = openEditor();
    editor->semanticTree->setCurrentItem(editor->curveGroupItem);
    editor->semanticAddBtn->click();
    // No name in the project starts with "Nova Semântica", so the count begins at 01.
    QCOMPARE(editor->selectedSemantic()->name(), QStringLiteral("Nova Semântica01"));
    editor->characteristicsTagLed->setText(QStringLiteral("  Raio Gama X "));
    emit editor->characteristicsTagLed->editingFinished();

    // Lives outside the handler because the mnemonics dialog is already closed when the value is
    // compared.
    QString tested;
    ModalAnswerer answerer;
    // The button runs the mnemonics dialog modally, so the handler has to be installed before the
    // click and does its work while that click is still running. Any other dialog is rejected, so
    // that the click returns and the test fails on its checks instead of hanging.
    answerer.dialogHandler = [&tested](QDialog *dialog) {
        auto *mnemonics = qobject_cast<PdmStyleMnemonicsDlg *>(dialog);
        if (!mnemonics) {
            dialog->reject();
            return;
        }
        mnemonics->addBtn->click();
        mnemonics->mnemonicsTbl->item(0, 0)->setText(QStringLiteral("GRX"));
        // The script returns a constant that differs from the "api" typed as unit, so "gAPI" in
        // the result field can only come from running the script.
        mnemonics->scriptTed->setPlainText(QStringLiteral("function(sem, mnem, mnemUnit, ok) return 'gAPI' end"));
        mnemonics->scriptMnemLed->setText(QStringLiteral("GRX"));
        mnemonics->scriptUnitLed->setText(QStringLiteral("api"));
        mnemonics->scriptCheckBtn->click();
        tested = mnemonics->scriptResultLed->text();
        mnemonics->okBtn->click();
    };
    editor->characteristicsMnemonicsBtn->click();
    QCOMPARE(tested, QStringLiteral("gAPI"));
    editor->semanticOKBtn->click();
    QCOMPARE(m_prompts.shown, QStringList());
    QCOMPARE(editor->result(), int(QDialog::Accepted));

    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    // The new semantic, its tag, its mnemonic and its script make one step together, not one step
    // for each edit.
    QCOMPARE(stack->count(), 1);
    QVERIFY2(stack->undoText().endsWith(QStringLiteral("Edição no gerenciador de semânticas")), qPrintable(stack->undoText()));
    const PdmSharedSemantic added = m_project->semanticManager()->semanticByTag(QStringLiteral("raio_gama_x"));
    QVERIFY(added);
    QCOMPARE(added->name(), QStringLiteral("Nova Semântica01"));
    QCOMPARE(added->mnemOptions(), QStringList{QStringLiteral("grx")});
    // The script is stored as typed, whereas the mnemonic above was lower-cased from "GRX".
    QCOMPARE(added->unitAdjustScript(), QStringLiteral("function(sem, mnem, mnemUnit, ok) return 'gAPI' end"));
    // Taken before the undo, so that the redo can be held against the complete catalogue and not
    // just the added semantic.
    const QString after = catalogueText(m_project.get());
    stack->undo();
    QVERIFY(!m_project->semanticManager()->semanticByTag(QStringLiteral("raio_gama_x")));
    QCOMPARE(catalogueText(m_project.get()), before);
    stack->redo();
    QCOMPARE(catalogueText(m_project.get()), after);
}

void TestPdmStyleSemanticManagerDlg::iconsStayInTheirFolder()
{
    // QFile creates no folders, so the icon below can be written only if SemanticIcons exists by
    // then; opening the editor has to have provided it.
    openEditor();
    QFile icon(m_dir.filePath(QStringLiteral("SemanticIcons/gr.png")));
    QVERIFY(icon.open(QIODevice::WriteOnly));
    icon.close();
    // This file does exist in the parent folder, so the empty result for the climbing path comes
    // from how the path is treated and not from a missing file.
    QFile outside(m_dir.filePath(QStringLiteral("secret.png")));
    QVERIFY(outside.open(QIODevice::WriteOnly));
    outside.close();
    // The expected path is canonical because the temporary folder may itself be reached through a
    // symbolic link, in which case the plain path would differ.
    QCOMPARE(PdmStyleSemanticManagerDlg::semanticIconFile(m_dir.path(), QStringLiteral("/SemanticIcons/gr.png")),
             QFileInfo(icon.fileName()).canonicalFilePath());
    // Only the file name counts: a path that climbs out of the folder names nothing there.
    QCOMPARE(PdmStyleSemanticManagerDlg::semanticIconFile(m_dir.path(), QStringLiteral("/SemanticIcons/../secret.png")),
             QString());
    // A plain name inside the folder also gives an empty string when no such file exists.
    QCOMPARE(PdmStyleSemanticManagerDlg::semanticIconFile(m_dir.path(), QStringLiteral("/SemanticIcons/none.png")),
             QString());
}

// The "Estilo" tab writes the touched groups into the working copy; OK brings them to the project.
void TestPdmStyleSemanticManagerDlg::drawingTabWritesTheCopy()
{
    PdmStyleSemanticManagerDlg *editor = openEditor();
    QCOMPARE(editor->tabWidget->tabText(2), QStringLiteral("Estilo"));
    QCOMPARE(editor->selectedSemantic()->tag(), QStringLiteral("gr"));
    // Touches the line group only, which is why the pen attribute turns up in the working copy
    // further down while the mark size does not.
    editor->drawTab->lineWidthSpb->setValue(3);
    // The attribute semantic "Poço" shows only the text group.
    editor->semanticTree->setCurrentItem(editor->semanticTree->findItems(QStringLiteral("poco"),
                                                                         Qt::MatchExactly | Qt::MatchRecursive, 1)
                                             .first());
    // isHidden reports the widget's own flag. isVisible would be false for both groups, since the
    // editor is not shown in this test.
    QVERIFY(editor->drawTab->lineStyleGrb->isHidden());
    QVERIFY(!editor->drawTab->fontStyleGrb->isHidden());
    const PdmSharedSemantic working = editor->workingDataManager()->semanticManager()->semanticByTag(QStringLiteral("gr"));
    QVERIFY(working->hasObjectAttribute(QStringLiteral("pdmSStyleLinePen")));
    QVERIFY(!working->hasObjectAttribute(QStringLiteral("pdmSStyleMarkSize")));
    // This handle is taken before OK and read again after OK and after the undo, so the checks
    // also require that both change the project's existing semantic in place and do not replace
    // it.
    const PdmSharedSemantic project = m_project->semanticManager()->semanticByTag(QStringLiteral("gr"));
    QVERIFY(!project->hasObjectAttribute(QStringLiteral("pdmSStyleLinePen")));
    editor->semanticOKBtn->click();
    QCOMPARE(m_prompts.shown, QStringList());
    QVERIFY(project->hasObjectAttribute(QStringLiteral("pdmSStyleLinePen")));
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 1);
    PdmuUndoManager::instance()->undoStack()->undo();
    QVERIFY(!project->hasObjectAttribute(QStringLiteral("pdmSStyleLinePen")));
}

// A semantic without colours shows empty pickers, never the colours of the semantic shown
// before; touching a group then completes it in black.
void TestPdmStyleSemanticManagerDlg::drawingTabShowsNoColourForUndefinedFields()
{
    // Gives "gr" a different colour for each of the four pickers, so a picker wired to the wrong
    // attribute would show. The attributes are set on the project before the editor copies it.
    const PdmSharedSemantic gr = m_project->semanticManager()->semanticByTag(QStringLiteral("gr"));
    gr->addObjectAttribute(QStringLiteral("pdmSStyleLinePen"), PdmStyleUtils::penToBytes(QPen(Qt::red)));
    gr->addObjectAttribute(QStringLiteral("pdmSStyleMarkPen"), PdmStyleUtils::penToBytes(QPen(Qt::blue)));
    gr->addObjectAttribute(QStringLiteral("pdmSStyleMarkBrush"),
                           PdmStyleUtils::brushToBytes(QBrush(Qt::green, Qt::SolidPattern)));
    gr->addObjectAttribute(QStringLiteral("pdmSStyleTextColor"), PdmStyleUtils::colorToBytes(QColor(Qt::yellow)));
    PdmStyleSemanticManagerDlg *editor = openEditor();
    PdmStyleDrawSemWidget *draw = editor->drawTab;
    QCOMPARE(editor->selectedSemantic()->tag(), QStringLiteral("gr"));
    const QList<QtColorPicker *> pickers{draw->lineColorPicker, draw->markBorderColorPicker,
                                         draw->markFillColorPicker, draw->fontColorPicker};
    // Matches the list of pickers position by position: line, mark border, mark fill, text.
    const QList<QColor> grColours{Qt::red, Qt::blue, Qt::green, Qt::yellow};
    for (int i = 0; i < pickers.size(); ++i)
        QCOMPARE(pickers.at(i)->currentColor(), grColours.at(i));

    // "dt" has none of the four attributes, so whatever colour a picker still shows would be left
    // over from "gr".
    editor->semanticTree->setCurrentItem(
        editor->semanticTree->findItems(QStringLiteral("dt"), Qt::MatchExactly | Qt::MatchRecursive, 1).first());
    QCOMPARE(editor->selectedSemantic()->tag(), QStringLiteral("dt"));
    for (QtColorPicker *picker : pickers) {
        QVERIFY2(!picker->currentColor().isValid(), qPrintable(picker->objectName()));
        QCOMPARE(picker->text(), QString());
    }

    // Only the width is set. The pen needs a colour as well, so the line picker turns black, while
    // the mark border picker of the untouched group stays empty.
    draw->lineWidthSpb->setValue(2);
    QCOMPARE(draw->lineColorPicker->currentColor(), QColor(Qt::black));
    QVERIFY(!draw->markBorderColorPicker->currentColor().isValid());
    editor->semanticOKBtn->click();
    QCOMPARE(m_prompts.shown, QStringList());
    // Decodes the pen from the bytes that OK wrote to the project, so the colour and width are
    // checked as stored and not as shown by the widgets.
    QPen written;
    QVERIFY(PdmStyleUtils::penFromBytes(m_project->semanticManager()
                                            ->semanticByTag(QStringLiteral("dt"))
                                            ->objectAttribute(QStringLiteral("pdmSStyleLinePen"))
                                            .toByteArray(),
                                        &written));
    QCOMPARE(written.color(), QColor(Qt::black));
    QCOMPARE(written.width(), 2);
}

// Each row types a minimum and a maximum and then either clicks OK or, when leave is true, selects
// another semantic. The answer is the reply to the warning, shown lists the expected prompts, and
// written tells whether the limits reach the project.
void TestPdmStyleSemanticManagerDlg::limitsTabChecks_data()
{
    // The warning is a question and is therefore recorded by its key, whereas the message about
    // inconsistent limits is recorded as title and text.
    const QString key = QStringLiteral("PDMSTYLESEMANTICMANAGERDLG_LIMITTABWARNING");
    const QString inconsistent =
        QStringLiteral("Atenção|Falha ao validar dados da aba Limites.\nOs limites de validação de amostras estão "
                       "inconsistentes. Valor mínimo informado (5) é maior que o valor máximo (2).");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<bool>("leave");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<bool>("written");
    // 5 is greater than 2, which is refused outright: the answer is true in this row, yet no
    // question is asked and nothing is written.
    QTest::newRow("inconsistent on OK") << "gr" << "5" << "2" << false << true << QStringList{inconsistent} << false;
    QTest::newRow("inconsistent on leaving") << "gr" << "5" << "2" << true << true << QStringList{inconsistent}
                                             << false;
    // Equal limits are not inconsistent, so 2 and 2 get as far as the warning and are written once
    // it is accepted.
    QTest::newRow("equal limits, warning taken") << "gr" << "2" << "2" << false << true << QStringList{key} << true;
    QTest::newRow("warning refused on OK") << "gr" << "1" << "2,5" << false << false << QStringList{key} << false;
    QTest::newRow("warning refused on leaving") << "gr" << "1" << "2" << true << false << QStringList{key} << false;
    // The answer is false here, yet the limits are written, because for this tag the question is
    // not asked.
    QTest::newRow("payflag has no warning") << "payflag" << "1" << "2" << false << false << QStringList() << true;
}

// Sample limits typed on "Limites" reach the project only through the checks of the tab.
void TestPdmStyleSemanticManagerDlg::limitsTabChecks()
{
    QFETCH(QString, tag);
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(bool, leave);
    QFETCH(bool, answer);
    QFETCH(QStringList, shown);
    QFETCH(bool, written);
    // The project built by init has no semantic with this tag. It is added for every row, before
    // the editor takes its copy.
    m_project->addSemantic(new PdmSemantic(QStringLiteral("Pay"), 2, QStringLiteral("payflag"), false, false, 1,
                                           PdmId()));
    m_prompts.answer = answer;
    PdmStyleSemanticManagerDlg *editor = openEditor();
    QCOMPARE(editor->tabWidget->tabText(1), QStringLiteral("Limites"));
    const auto select = [editor](const QString &t) {
        editor->semanticTree->setCurrentItem(
            editor->semanticTree->findItems(t, Qt::MatchExactly | Qt::MatchRecursive, 1).first());
    };
    select(tag);
    QCOMPARE(editor->selectedSemantic()->tag(), tag);
    PdmStyleSemLimitsWidget *limits = editor->limitsTab;
    QVERIFY(!limits->sampleGrb->isHidden());
    QVERIFY(!limits->workUnitCmb->isEnabled());
    // setText emits neither textEdited nor editingFinished, so both are emitted by hand, in the
    // order in which typing and leaving the field would cause them.
    const auto type = [](QLineEdit *field, const QString &text) {
        field->setText(text);
        emit field->textEdited(text);
        emit field->editingFinished();
    };
    type(limits->sampleValidMinLed, min);
    type(limits->sampleValidMaxLed, max);
    if (leave)
        select(QStringLiteral("dt"));
    else
        editor->semanticOKBtn->click();
    QVERIFY2(m_prompts.shown == shown, qPrintable(m_prompts.shown.join(QLatin1Char('#'))));
    // The limits were not accepted in either of the rows that leave, so the selection has to be on
    // the same semantic as before. OK is not clicked in these rows, which leaves nothing to check
    // in the project.
    if (leave) {
        QCOMPARE(editor->selectedSemantic()->tag(), tag);
        return;
    }
    QCOMPARE(editor->result(), int(written ? QDialog::Accepted : QDialog::Rejected));
    const PdmSharedSemantic project = m_project->semanticManager()->semanticByTag(tag);
    // The attribute must be absent after a refusal and present after a write, so one comparison
    // with written covers both.
    QCOMPARE(project->hasObjectAttribute(QStringLiteral("pdmSSampleValidMin")), written);
    if (written)
        QCOMPARE(project->objectAttributes().value(QStringLiteral("pdmSSampleValidMax")).toDouble(), max.toDouble());
}

void TestPdmStyleSemanticManagerDlg::exportsTheExampleFile()
{
    // Drops the project made by init, so that the file holds just the three semantics below. No
    // editor is open yet, so nothing points to the old project.
    m_project.reset(new PdmDataManager);
    const PdmSharedSemantic group = m_project->addSemantic(new PdmSemantic(
        QStringLiteral("Perfis de exemplo"), 0, QStringLiteral("perfis_exemplo"), false, true, 1, PdmId()));
    group->setDescription(QStringLiteral("Grupo de exemplo"));
    // Set up through the bare pointer first; addSemantic then returns the shared handle that
    // setFather needs.
    auto *depth = new PdmSemantic(QStringLiteral("Profundidade de exemplo"), 2, QStringLiteral("prof_exemplo"), false,
                                  true, 1, PdmId());
    depth->setMnemOptions({QStringLiteral("PROF1"), QStringLiteral("PROF2")});
    depth->setUnitCategory(QStringLiteral("m"));
    // Depends on the units loaded in initTestCase, and the result is checked so that a unit that
    // was not taken fails here and not in the long comparison below.
    QVERIFY(depth->setDefaultUnit(Unit(QStringLiteral("m"))));
    depth->addObjectAttribute(QStringLiteral("pdmSIconShowInterface"), false);
    depth->addObjectAttribute(QStringLiteral("pdmSWorkUnit"), QStringLiteral("ft"));
    const PdmSharedSemantic child = m_project->addSemantic(depth);
    QVERIFY(child->setFather(group, child));
    // Data type 1 with association type 0: a text attribute, written below with valueType 'string'
    // and associationType 0.
    auto *name = new PdmSemantic(QStringLiteral("Nome de exemplo"), 1, QStringLiteral("nome_exemplo"), false, false, 0,
                                 PdmId());
    name->setDescription(QStringLiteral("Texto livre"));
    name->setMnemOptions({QStringLiteral("NOME1")});
    m_project->addSemantic(name);

    PdmStyleSemanticManagerDlg *editor = openEditor();
    // Set before the click, because the save chooser returns it at once.
    m_prompts.fileName = m_dir.filePath(QStringLiteral("exemplo.set"));
    editor->createSemanticFileBtn->click();
    QCOMPARE(m_prompts.shown, QStringList());
    // The text below fixes the format. Fields without a value are left out, except the
    // description, which is written as ''. One mnemonic is a plain string and several make a list.
    // createdByUser appears only when true, the object attributes go into extra, and the father
    // stands before its child.
    QFile file(m_prompts.fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The catalogue keeps mnemonics lower-cased, as it matches them.
    QCOMPARE(QString::fromUtf8(file.readAll()),
             QStringLiteral("--VERSION 1.2\n"
                            "Semantic {\n"
                            "          title            = 'Perfis de exemplo',\n"
                            "          tag              = 'perfis_exemplo',\n"
                            "          description      = 'Grupo de exemplo',\n"
                            "          associationType  = 1,\n"
                            "          createdByUser    = true,\n"
                            "}\n"
                            "\n"
                            "Semantic {\n"
                            "          title            = 'Profundidade de exemplo',\n"
                            "          tag              = 'prof_exemplo',\n"
                            "          description      = '',\n"
                            "          associationType  = 1,\n"
                            "          mnem             = {'prof1','prof2'},\n"
                            "          father           = 'perfis_exemplo',\n"
                            "          valueType        = 'number',\n"
                            "          unitCategory     = 'm',\n"
                            "          defUnit          = 'm',\n"
                            "          createdByUser    = true,\n"
                            "          extra            = {\n"
                            "                               pdmSIconShowInterface = false,\n"
                            "                               pdmSWorkUnit = 'ft',\n"
                            "                             },\n"
                            "}\n"
                            "\n"
                            "Semantic {\n"
                            "          title            = 'Nome de exemplo',\n"
                            "          tag              = 'nome_exemplo',\n"
                            "          description      = 'Texto livre',\n"
                            "          associationType  = 0,\n"
                            "          mnem             = 'nome1',\n"
                            "          valueType        = 'string',\n"
                            "}\n"
                            "\n"));
}

// chosen tells whether the dialog takes the file when it is picked, logHas is a text the import
// report must contain, and tags are the tags in the working copy afterwards.
void TestPdmStyleSemanticManagerDlg::importsFiles_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<QString>("logHas");
    QTest::addColumn<QStringList>("tags");
    const QString header = QStringLiteral("--VERSION 1.2\n");
    // Every row contains this valid record, so a missing "nova" in the expected tags means that
    // the file as a whole was turned down.
    const QString record = QStringLiteral("Semantic { title = 'Nova', tag = 'nova', associationType = 1,\n"
                                          "  importUnitScript = [[function(s, m, u) return 'gAPI' end]] }\n");
    QTest::newRow("new semantic with a script")
        << header + record << true << "nova" << QStringList{"dt", "gr", "logdata", "nova", "poco", "rhob"};
    // The version line is checked when the file is picked, so this row gets no further and has no
    // report.
    QTest::newRow("other version") << QStringLiteral("--VERSION 1.1\n") + record << false << QString()
                                   << QStringList{"dt", "gr", "logdata", "poco", "rhob"};
    // The script stops at the call, and the report names the function. The record behind it is not
    // imported.
    QTest::newRow("dofile") << header + "dofile('/etc/passwd')\n" + record << true << "dofile"
                            << QStringList{"dt", "gr", "logdata", "poco", "rhob"};
    // The record comes before the loop and has been read when the script is stopped, yet "nova" is
    // not expected: a file that does not run to its end changes nothing.
    QTest::newRow("endless loop") << header + record + "while true do end\n" << true << "Script interrompido"
                                  << QStringList{"dt", "gr", "logdata", "poco", "rhob"};
    // Each pass keeps another string of more than 65536 characters, and the appended counter makes
    // every one different, so the memory in use really grows. The report is the same as for the
    // endless loop.
    QTest::newRow("unbounded allocation")
        << header + record + "local t = {} while true do t[#t + 1] = string.rep('x', 65536) .. #t end\n" << true
        << "Script interrompido" << QStringList{"dt", "gr", "logdata", "poco", "rhob"};
}

void TestPdmStyleSemanticManagerDlg::importsFiles()
{
    QFETCH(QString, text);
    QFETCH(bool, chosen);
    QFETCH(QString, logHas);
    QFETCH(QStringList, tags);
    m_prompts.fileName = m_dir.filePath(QStringLiteral("entrada.set"));
    QFile file(m_prompts.fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    file.close();
    PdmStyleSemanticManagerDlg *editor = openEditor();
    PdmuMergeSemanticManagers merger(QStringLiteral("pdmSWorkUnit"));
    // Built directly on the editor's working copy instead of through the editor's button, so the
    // result is read from that copy and not from the project. The version line passed here is the
    // one a picked file has to carry.
    PdmStyleLoadSemanticFileDlg dialog(&merger, editor->workingDataManager(), m_dir.path(),
                                       QStringLiteral("--VERSION 1.2"), QStringLiteral("*.set"));
    // The files hold at most "nova". With removal switched on, the five semantics from init would
    // be missing in the file and could be taken out.
    dialog.removeOldSemanticsChk->setChecked(false);
    dialog.openFileBtn->click();
    QCOMPARE(dialog.okBtn->isEnabled(), chosen);
    if (!chosen) {
        QCOMPARE(m_prompts.shown, QStringList{"Erro|Arquivo selecionado não contém uma árvore de semânticas ou possui "
                                              "versão incompatível."});
    } else {
        // The reader's budget and memory cap stop the hostile files (their time is measured in
        // bench/).
        dialog.okBtn->click();
        // There is one report whether the import worked or the script was stopped; only its text
        // differs.
        QCOMPARE(m_prompts.shown.size(), 1);
        QVERIFY2(m_prompts.shown.first().startsWith(QStringLiteral("Resultado da importação|")),
                 qPrintable(m_prompts.shown.first()));
        QVERIFY2(m_prompts.shown.first().contains(logHas), qPrintable(m_prompts.shown.first()));
    }
    // QMap returns its keys sorted, which is why the rows list their tags in alphabetical order.
    QStringList present = editor->workingDataManager()->semanticManager()->semanticMap().keys();
    QCOMPARE(present, tags);
    // A unit script that arrives with a file is pointed out to the user by name and tag, as it is
    // code that the import brings in.
    if (tags.contains(QStringLiteral("nova")))
        QVERIFY(m_prompts.shown.first().contains(QStringLiteral("Script de ajuste de unidades novo ou alterado: Nova (nova)")));
}

// An import changes the tree item by item: added, removed, renamed and moved semantics, the
// other items (and their expansion) untouched.
void TestPdmStyleSemanticManagerDlg::importMovesTheTreeItems()
{
    // The file: "rhob" renamed, "gr" moved under it, "dt" gone, "nova" new under "logdata".
    PdmDataManager source;
    // Like the helper in init, except that the father is given by tag and looked up in the source,
    // so a father has to be added before its children.
    const auto add = [&source](const QString &name, const QString &tag, int type, const QString &father) {
        const PdmSharedSemantic s = source.addSemantic(new PdmSemantic(name, 2, tag, false, false, type, PdmId()));
        if (!father.isEmpty())
            s->setFather(source.semanticManager()->semanticByTag(father), s);
    };
    add(QStringLiteral("Densidade total"), QStringLiteral("rhob"), 1, QString());
    add(QStringLiteral("Perfis"), QStringLiteral("logdata"), 1, QString());
    add(QStringLiteral("Raios gama"), QStringLiteral("gr"), 1, QStringLiteral("rhob"));
    add(QStringLiteral("Nova"), QStringLiteral("nova"), 1, QStringLiteral("logdata"));
    add(QStringLiteral("Poço"), QStringLiteral("poco"), 0, QString());
    m_prompts.fileName = m_dir.filePath(QStringLiteral("arvore.set"));
    QFile file(m_prompts.fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The version line has to come first, otherwise the dialog would turn the file down when it is
    // picked.
    file.write(("--VERSION 1.2\n" + catalogueText(&source)).toUtf8());
    file.close();

    PdmStyleSemanticManagerDlg *editor = openEditor();
    QTreeWidget *tree = editor->semanticTree;
    // Gives null unless exactly one item carries the tag, so an item left behind twice fails the
    // checks just as a missing one does.
    const auto item = [tree](const char *tag) {
        const QList<QTreeWidgetItem *> found =
            tree->findItems(QLatin1String(tag), Qt::MatchExactly | Qt::MatchRecursive, 1);
        return found.size() == 1 ? found.first() : nullptr;
    };
    QTreeWidgetItem *logdata = item("logdata");
    QVERIFY(logdata);
    // Collapsed on purpose, so that the check after the import can tell whether this item kept its
    // state.
    logdata->setExpanded(false);
    // Points to the first child of the first group. A persistent index turns invalid when its row
    // is removed, even if an equal row is inserted again, so it tells a kept item from a rebuilt
    // one.
    const QPersistentModelIndex poco(tree->model()->index(0, 0, tree->model()->index(0, 0)));
    QCOMPARE(poco.data().toString(), QStringLiteral("Poço"));

    ModalAnswerer answerer;
    // Installed before the click, since the load dialog runs modally inside it; a dialog of
    // another kind is rejected so that the click returns.
    answerer.dialogHandler = [](QDialog *dialog) {
        auto *load = qobject_cast<PdmStyleLoadSemanticFileDlg *>(dialog);
        if (!load) {
            dialog->reject();
            return;
        }
        // All three options are needed, because the file contains an addition, a removal and
        // updates at the same time.
        for (QCheckBox *option : {load->addNewSemanticsChk, load->removeOldSemanticsChk, load->updateSemanticsChk})
            option->setChecked(true);
        load->openFileBtn->click();
        load->okBtn->click();
    };
    editor->loadSemanticFileBtn->click();
    QCOMPARE(m_prompts.shown.size(), 1);
    // Added is "nova" and removed is "dt". Updated are "rhob", which has a new name, and "gr",
    // which has a new father; "logdata" and "poco" are the same in the file and are not counted.
    QVERIFY2(m_prompts.shown.first().contains(QStringLiteral("Semânticas adicionadas:1\nSemânticas removidas:1\n"
                                                             "Semânticas atualizadas:2")),
             qPrintable(m_prompts.shown.first()));

    QVERIFY(!item("dt"));
    QVERIFY(item("rhob"));
    QCOMPARE(item("rhob")->text(0), QStringLiteral("Densidade total"));
    QVERIFY(item("gr"));
    QCOMPARE(item("gr")->parent(), item("rhob"));
    QVERIFY(item("nova"));
    // Compares with the pointer fetched before the import, so the new item has to hang under the
    // old "logdata" item and not under a rebuilt one.
    QCOMPARE(item("nova")->parent(), logdata);
    QCOMPARE(item("nova")->text(0), QStringLiteral("Nova"));
    // Untouched items are the same items, as the user left them.
    QVERIFY(poco.isValid());
    QCOMPARE(item("logdata"), logdata);
    QVERIFY(!logdata->isExpanded());
    // The tree mirrors the working catalogue.
    const QMap<QString, PdmSharedSemantic> semantics = editor->workingDataManager()->semanticManager()->semanticMap();
    QCOMPARE(semantics.keys(), (QStringList{"gr", "logdata", "nova", "poco", "rhob"}));
    for (const PdmSharedSemantic &semantic : semantics) {
        // The temporary byte array lives until the end of the statement, which is long enough for
        // the lookup.
        QTreeWidgetItem *found = item(semantic->tag().toLatin1().constData());
        QVERIFY2(found, qPrintable(semantic->tag()));
        // An item belongs under the item of its father if it has one, and otherwise under the
        // group of its association type: 0 for attributes, anything else for curves.
        QTreeWidgetItem *expected = semantic->father() ? item(semantic->father()->tag().toLatin1().constData())
                                    : semantic->associationType() == 0 ? editor->attributeGroupItem
                                                                        : editor->curveGroupItem;
        QCOMPARE(found->parent(), expected);
    }
}

QTEST_MAIN(TestPdmStyleSemanticManagerDlg)
#include "tst_pdmStyleSemanticManagerDlg.moc"
