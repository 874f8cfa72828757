// "Criar poço" and "Criar seção": names (trimmed, blank refused, the rename proposal and its
// remembered answer), coordinates, what the new objects carry, and the undo steps.
#include "modalAnswerer.h"
#include "settingsSandbox.h"
#include "zornaTestUnits.h"

#include "createSectionDlg.h"
#include "createWellDlg.h"
#include "geoDataCoordEditorWidget.h"
#include "pdmAttributeGroup.h"
#include "pdmDataManager.h"
#include "pdmOrigin.h"
#include "pdmProject.h"
#include "pdmSection.h"
#include "pdmWell.h"
#include "pdmfmAppFolders.h"
#include "pdmuOriginControl.h"
#include "pdmuUndoManager.h"
#include "project.h"
#include "qtOptionalMessageBox.h"
#include "sectionWidget.h"

#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QToolButton>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace {

// Adds the well as the section's next vertex, as the user does: selected in the well list, then
// "include".
void includeWell(SectionWidget *editor, const QString &name)
{
    // Drops what the last call left selected; in a list that allows several selected rows, the
    // earlier well would otherwise go in again with the next one.
    editor->wellList->clearSelection();
    // MatchExactly compares the whole text, so "Poço" does not also select "Poço01". A name that
    // is not listed selects nothing, and the click below still happens.
    for (QListWidgetItem *item : editor->wellList->findItems(name, Qt::MatchExactly))
        item->setSelected(true);
    editor->includeToolBtn->click();
}

} // namespace

// Drives the two creation dialogs through their real widgets and reads the outcome in three
// places: the texts of the boxes that came up, the undo stack and the project itself. Every test
// function and every data row gets its own settings, project and empty undo stack from init(), so
// rows do not depend on their order.
class TstCreateWellAndSectionDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void wellForm();
    void wellNameChecks_data();
    void wellNameChecks();
    void declinedProposalStops();
    void refusedCoordinatesKeepTheProposal();
    void newWellCarries();
    void sectionChecks_data();
    void sectionChecks();
    void sectionCancelTouchesNothing();
    void wellsThenSectionUndoAndRedo();

private:
    // Runs "Criar" on a fresh dialog with the name; the texts of the boxes shown.
    QStringList createWell(const QString &name, QList<int> answers = {}, bool *accepted = nullptr);
    PdmuUndoStack *stack() const { return PdmuUndoManager::instance()->undoStack(); }
    QStringList wellNames() const;

    // Renewed for each test, because the dialogs look up remembered answers in QSettings: the No
    // that declinedProposalStops() stores would silence the rename question in later tests that
    // expect it.
    std::unique_ptr<TestSettingsSandbox> m_settings;
    PdmfmAppFolders m_folders;
    // Is given the address of m_folders, which is declared before it and therefore destroyed after
    // it.
    std::unique_ptr<Project> m_project;
    // Belongs to m_project and is fetched anew by init(); usable from there until cleanup().
    PdmDataManager *m_dm = nullptr;
    // The same project object the dialogs work on, so the tests see their changes here without
    // asking the dialog.
    PdmSharedProject m_root;
};

void TstCreateWellAndSectionDlg::initTestCase()
{
    PdmRegisterIdMetaType();
    QString error;
    // When this fails Qt Test runs none of the test functions, so the error text printed here is
    // the one to look at.
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TstCreateWellAndSectionDlg::init()
{
    m_settings = std::make_unique<TestSettingsSandbox>();
    // The undo manager is one instance for the whole program. Commands left by an earlier test
    // would spoil the stack counts that nearly all tests compare.
    PdmuUndoManager::instance()->clear();
    m_project = std::make_unique<Project>(&m_folders, nullptr);
    m_dm = m_project->dataManager();
    m_root = m_dm->createShared(new PdmProject);
    m_root->setName(QStringLiteral("Bacia"));
    m_project->setProject(m_root);
}

void TstCreateWellAndSectionDlg::cleanup()
{
    // Takes apart in the reverse order of init(): first the commands, which deal with objects of
    // this project, then the handle to the root, then the project with its data manager, and the
    // settings last.
    PdmuUndoManager::instance()->clear();
    m_root.reset();
    m_project.reset();
    m_settings.reset();
}

QStringList TstCreateWellAndSectionDlg::wellNames() const
{
    // Keeps the order of the project's well list; callers rely on a new well standing last.
    QStringList names;
    for (const PdmWellHandle &handle : m_root->wells())
        names << handle.data()->name();
    return names;
}

QStringList TstCreateWellAndSectionDlg::createWell(const QString &name, QList<int> answers, bool *accepted)
{
    CreateWellDlg dialog(m_project.get());
    dialog.show();
    dialog.nameWellLed->setText(name);
    // The answers must be queued before the click: the click runs the whole creation, boxes
    // included, and comes back when they are closed. The answerer lives until the return, so its
    // texts cover every box of this one attempt.
    ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
    for (int answer : answers)
        answerer.push(answer);
    dialog.createBtn->click();
    // The dialog is opened with show() and not exec(), so there is no return value to look at.
    // result() stays at Rejected, its starting value, when the creation is refused.
    if (accepted)
        *accepted = dialog.result() == QDialog::Accepted;
    return answerer.texts;
}

void TstCreateWellAndSectionDlg::wellForm()
{
    // The form is examined as the constructor leaves it, without being shown.
    CreateWellDlg dialog(m_project.get());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Criar poço"));
    // Pins the length of the list: a change to the entries of this combo has to change the number
    // here too.
    QCOMPARE(dialog.reclassificationCmb->count(), 29);
    QCOMPARE(dialog.reclassificationCmb->currentIndex(), 0);
    QVERIFY(dialog.coordEditor);
    // The cast gives both sides of the comparison the same pointer type.
    QCOMPARE(dialog.coordEditor->parentWidget(), static_cast<QWidget *>(dialog.coordinatesGrb));
    QCOMPARE(dialog.createBtn->text(), QStringLiteral("Criar"));
}

void TstCreateWellAndSectionDlg::wellNameChecks_data()
{
    // "box" is the full text of the expected box, empty when none may appear; "created" is the
    // name the new well must end up with, empty when the dialog must refuse.
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("created");
    QTest::newRow("empty") << QStringList() << "" << "Nome do poço a ser criado não foi definido!" << "";
    QTest::newRow("blanks only") << QStringList() << "   " << "Nome do poço a ser criado não foi definido!" << "";
    QTest::newRow("trimmed") << QStringList() << "  Poço  " << "" << "Poço";
    // Names are compared with regard to case, so "poço" can stand beside "Poço" without a
    // question.
    QTest::newRow("other case, no question") << QStringList{"Poço"} << "poço" << "" << "poço";
    // The proposal follows the highest number in use instead of filling the first gap: with "Poço"
    // and "Poço07" present it is "Poço08", although "Poço01" is free.
    QTest::newRow("taken, numbered one present")
        << QStringList{"Poço", "Poço07"} << "Poço"
        << "O poço \"Poço\" já existe.\nDeseja alterar o nome do poço a ser criado para: Poço08?" << "Poço08";
    // The blanks go before the search for duplicates: " Poço " is found to be taken, and the
    // question quotes it without them. With no numbered well present the count starts at 01.
    QTest::newRow("taken, blanks around")
        << QStringList{"Poço"} << " Poço "
        << "O poço \"Poço\" já existe.\nDeseja alterar o nome do poço a ser criado para: Poço01?" << "Poço01";
}

void TstCreateWellAndSectionDlg::wellNameChecks()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, typed);
    QFETCH(QString, box);
    QFETCH(QString, created);
    // These wells go straight into the project, past the undo stack, so the count below sees
    // nothing but the dialog's own command.
    for (const QString &name : existing)
        m_root->addWell(PdmWellHandle(m_dm->createShared(new PdmWell(name))));
    bool accepted = false;
    // Yes is queued for every row, also for those that must not ask; the comparison of the texts
    // shows whether a box came up.
    const QStringList texts = createWell(typed, {QMessageBox::Yes}, &accepted);
    QCOMPARE(texts, box.isEmpty() ? QStringList() : QStringList{box});
    // Acceptance and stack count both follow from "created". For "blanks only" it is empty: not
    // accepted, 0 commands. For "trimmed" it is "Poço": accepted, 1 command, and "Poço" is the
    // last well.
    QCOMPARE(accepted, !created.isEmpty());
    QCOMPARE(stack()->count(), created.isEmpty() ? 0 : 1);
    if (!created.isEmpty())
        QCOMPARE(wellNames().last(), created);
}

// The creation dialogs are modal themselves: the answerers leave them to the test and answer only
// the boxes, else a poll that comes before a box would reject the dialog under test.
// No keeps the dialog open with the name as typed; with No remembered the duplicate stops
// silently.
void TstCreateWellAndSectionDlg::declinedProposalStops()
{
    m_root->addWell(PdmWellHandle(m_dm->createShared(new PdmWell(QStringLiteral("Poço")))));
    CreateWellDlg dialog(m_project.get());
    dialog.show();
    dialog.nameWellLed->setText(QStringLiteral("Poço"));
    {
        // The block ends this answerer before the second one starts, so each holds just the boxes
        // of its own click.
        ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
        answerer.push(QMessageBox::No);
        dialog.createBtn->click();
        QCOMPARE(answerer.titles, QStringList{QStringLiteral("Atenção")});
    }
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.nameWellLed->text(), QStringLiteral("Poço"));
    // Stores the answer as the message box would after "do not ask again": the letter N and the
    // number of the button, here "N65536", as QMessageBox::No is 0x10000. The key bears the name
    // of the curve group dialog, but the well question obeys it as well.
    QSettings().setValue(QtOptionalMessageBox::settingsKey(QStringLiteral("CREATECURVEGROUPDLG_AUTONAMECURVEGROUP")),
                         QStringLiteral("N%1").arg(int(QMessageBox::No)));
    {
        // Nothing is queued, because no box may come up now.
        ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
        dialog.createBtn->click();
        QVERIFY(answerer.texts.isEmpty());
    }
    QVERIFY(dialog.isVisible());
    // Holds for both clicks together: neither the declined question nor the silent stop left a
    // command or a second well.
    QCOMPARE(stack()->count(), 0);
    QCOMPARE(wellNames(), QStringList{QStringLiteral("Poço")});
}

void TstCreateWellAndSectionDlg::refusedCoordinatesKeepTheProposal()
{
    m_root->addWell(PdmWellHandle(m_dm->createShared(new PdmWell(QStringLiteral("Poço")))));
    CreateWellDlg dialog(m_project.get());
    dialog.show();
    dialog.nameWellLed->setText(QStringLiteral("Poço"));
    // coordinateEdit(false) is the field for x, as the last check of this test shows.
    dialog.coordEditor->coordinateEdit(false)->setText(QString());
    QString expected;
    // The expected message is fetched from the editor itself, so the test holds no copy of its
    // wording; the check also makes sure that an empty field is refused.
    QVERIFY(!dialog.coordEditor->checkCoordinates(expected));
    {
        ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
        // The first click passes two boxes: the rename question, which takes this Yes, and then
        // the coordinate error. The texts are therefore compared from index 1 on.
        answerer.push(QMessageBox::Yes);
        dialog.createBtn->click();
        QCOMPARE(answerer.texts.size(), 2);
        QCOMPARE(answerer.titles.at(1), QStringLiteral("Erro"));
        QCOMPARE(answerer.texts.at(1), expected);
    }
    // The accepted proposal stays in the field although no well was made. The next click starts
    // from "Poço01", which is free, and so asks nothing.
    QCOMPARE(dialog.nameWellLed->text(), QStringLiteral("Poço01"));
    QCOMPARE(stack()->count(), 0);
    // Typed with a decimal comma, which must arrive in the well as 10.5.
    dialog.coordEditor->coordinateEdit(false)->setText(QStringLiteral("10,5"));
    ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
    dialog.createBtn->click();
    QVERIFY(answerer.texts.isEmpty());
    QCOMPARE(wellNames(), (QStringList{QStringLiteral("Poço"), QStringLiteral("Poço01")}));
    QCOMPARE(m_root->wellByName(QStringLiteral("Poço01"))->x(), 10.5);
}

void TstCreateWellAndSectionDlg::newWellCarries()
{
    CreateWellDlg dialog(m_project.get());
    dialog.show();
    dialog.nameWellLed->setText(QStringLiteral("P1"));
    // An entry other than the preselected 0, so that a dialog ignoring the choice would fail. Its
    // text is read from the combo, which keeps the test free of the entry's wording.
    dialog.reclassificationCmb->setCurrentIndex(3);
    const QString symbol = dialog.reclassificationCmb->currentText();
    ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
    dialog.createBtn->click();
    QVERIFY(answerer.texts.isEmpty());
    const PdmSharedWell well = m_root->wellByName(QStringLiteral("P1"));
    QVERIFY(well);
    // Nothing was typed into the coordinate fields, so the well takes their initial values.
    QCOMPARE(well->x(), 0.0);
    QCOMPARE(well->y(), 0.0);
    QCOMPARE(well->reclassification(), symbol);
    const PdmSharedAttributeGroup global = well->globalAttributeGroup().data();
    QVERIFY(global);
    QCOMPARE(global->name(), QStringLiteral("Grupo de Atributos Globais"));
    const PdmSharedOrigin origin = well->origin().data();
    QVERIFY(origin);
    QCOMPARE(origin->srcType(), 2);
    // Looks for the operation inside the text and leaves the rest of it open.
    QVERIFY(PdmuOriginControl::lastOperations(origin).contains(QStringLiteral("Inserção de dados pelo usuário")));
    QCOMPARE(stack()->count(), 1);
    QCOMPARE(stack()->command(0)->text(), QStringLiteral("- Criação de poço"));
}

void TstCreateWellAndSectionDlg::sectionChecks_data()
{
    // "vertices" is how many times the well W1 is included; an empty "box" means that the section
    // must be created.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("vertices");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("box");
    // This row has two errors and expects one box, which fixes the order of the checks: the name
    // comes before the vertices. The row " S1 " with 0 vertices does the same for a taken name.
    QTest::newRow("empty name before no vertex") << "" << 0 << "Aviso!"
                                                 << "Seção sem nome! Por favor, defina um nome para a seção.";
    QTest::newRow("blank name") << "  " << 1 << "Aviso!" << "Seção sem nome! Por favor, defina um nome para a seção.";
    QTest::newRow("name taken") << "S1" << 1 << "Aviso!"
                                << "Já existe uma seção com este nome! Por favor, defina outro nome para a seção.";
    QTest::newRow("name taken, blanks around") << " S1 " << 0 << "Aviso!"
                                               << "Já existe uma seção com este nome! Por favor, defina outro nome para a seção.";
    // The title here is "Aviso" without the exclamation mark that the name errors carry; the two
    // are compared exactly.
    QTest::newRow("no vertex") << "S2" << 0 << "Aviso" << "Seção sem vértice! Por favor, adicione no mínimo um vértice.";
    QTest::newRow("other case, one vertex") << "s1" << 1 << "" << "";
}

void TstCreateWellAndSectionDlg::sectionChecks()
{
    QFETCH(QString, name);
    QFETCH(int, vertices);
    QFETCH(QString, title);
    QFETCH(QString, box);
    // The well and the section "S1" are in place before the dialog is built: one gives the well
    // list something to include, the other is the name to collide with.
    const PdmSharedWell well = m_dm->createShared(new PdmWell(QStringLiteral("W1")));
    m_root->addWell(PdmWellHandle(well));
    const PdmSharedSection existing = m_dm->createShared(new PdmSection(m_root, QStringLiteral("S1")));
    m_root->addSection(PdmSectionHandle(existing));
    CreateSectionDlg dialog(m_project.get());
    dialog.show();
    dialog.sectionWidget()->nameLEd->setText(name);
    for (int i = 0; i < vertices; ++i)
        includeWell(dialog.sectionWidget(), well->name());
    ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
    dialog.buttonBox()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(answerer.titles, title.isEmpty() ? QStringList() : QStringList{title});
    QCOMPARE(answerer.texts, box.isEmpty() ? QStringList() : QStringList{box});
    // A box means that the dialog stays open, the stack is empty and "S1" is still alone. No box
    // means that it closed with one command and two sections, "S1" and the new one.
    QCOMPARE(dialog.isVisible(), !box.isEmpty());
    QCOMPARE(stack()->count(), box.isEmpty() ? 1 : 0);
    QCOMPARE(int(m_root->sections().size()), box.isEmpty() ? 2 : 1);
}

void TstCreateWellAndSectionDlg::sectionCancelTouchesNothing()
{
    const PdmSharedWell well = m_dm->createShared(new PdmWell(QStringLiteral("W1")));
    m_root->addWell(PdmWellHandle(well));
    CreateSectionDlg dialog(m_project.get());
    dialog.show();
    // Name and vertex are both filled in, so nothing but the Cancel button can be the reason why
    // no section appears.
    dialog.sectionWidget()->nameLEd->setText(QStringLiteral("S"));
    includeWell(dialog.sectionWidget(), well->name());
    dialog.buttonBox()->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(stack()->count(), 0);
    QVERIFY(m_root->sections().isEmpty());
}

// "Poço" twice (the second proposes "Poço01"), then a section through both; three undos leave
// the project as it was, three redos bring back the same objects.
void TstCreateWellAndSectionDlg::wellsThenSectionUndoAndRedo()
{
    QCOMPARE(createWell(QStringLiteral("Poço")), QStringList());
    QCOMPARE(createWell(QStringLiteral("Poço"), {QMessageBox::Yes}),
             QStringList{QStringLiteral("O poço \"Poço\" já existe.\nDeseja alterar o nome do poço a ser criado para: Poço01?")});
    QCOMPARE(wellNames(), (QStringList{QStringLiteral("Poço"), QStringLiteral("Poço01")}));
    const PdmSharedWell first = m_root->wellByName(QStringLiteral("Poço"));
    const PdmSharedWell second = m_root->wellByName(QStringLiteral("Poço01"));
    // Set directly on the object and not through a command, so the stack still ends at three. The
    // position tells the two wells apart when the vertices are checked.
    second->setPos(100.0, 50.0);
    {
        CreateSectionDlg dialog(m_project.get());
        dialog.show();
        SectionWidget *editor = dialog.sectionWidget();
        QCOMPARE(editor->wellList->count(), 2);
        editor->nameLEd->setText(QStringLiteral("A-A'"));
        editor->descriptionTEd->setPlainText(QStringLiteral("Entre os dois poços"));
        // Poço01 first, then Poço.
        includeWell(editor, QStringLiteral("Poço01"));
        includeWell(editor, QStringLiteral("Poço"));
        ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
        dialog.buttonBox()->button(QDialogButtonBox::Ok)->click();
        QVERIFY(answerer.texts.isEmpty());
    }
    QCOMPARE(m_root->sections().size(), 1);
    const PdmSharedSection section = m_root->sections().first().data();
    QCOMPARE(section->name(), QStringLiteral("A-A'"));
    QCOMPARE(section->description(), QStringLiteral("Entre os dois poços"));
    QCOMPARE(section->vertexCount(), 2);
    // Vertices keep the order in which the wells were included, not that of the project: "Poço01"
    // was created second but is vertex 0, with its x of 100.
    QCOMPARE(section->vertex(0).name, QStringLiteral("Poço01"));
    QCOMPARE(section->vertex(0).x, 100.0);
    QCOMPARE(section->vertex(1).well.id(), first->id());
    // Asks merely that the style text contains "return"; the rest of it may change freely.
    QVERIFY(section->objectAttribute(QStringLiteral("style")).toString().contains(QStringLiteral("return")));
    QCOMPARE(section->origin().data()->srcType(), 2);

    QCOMPARE(stack()->count(), 3);
    QStringList texts;
    for (int i = 0; i < stack()->count(); ++i)
        texts << stack()->command(i)->text();
    QCOMPARE(texts, (QStringList{"- Criação de poço", "- Criação de poço", "- Criação de seção"}));
    // Taken before the undo steps, for comparison with what the redo steps bring back.
    const PdmId ids[3] = {first->id(), second->id(), section->id()};
    // Undo runs from the newest command back, so the section goes before the wells its vertices
    // refer to; redo brings the wells back first.
    for (int i = 0; i < 3; ++i)
        stack()->undo();
    QVERIFY(m_root->wells().isEmpty());
    QVERIFY(m_root->sections().isEmpty());
    for (int i = 0; i < 3; ++i)
        stack()->redo();
    QCOMPARE(wellNames(), (QStringList{QStringLiteral("Poço"), QStringLiteral("Poço01")}));
    // Equal names would not be enough here: the ids show that redo puts the former objects back
    // and does not create new ones.
    QCOMPARE(m_root->wells().at(0).id(), ids[0]);
    QCOMPARE(m_root->wells().at(1).id(), ids[1]);
    QCOMPARE(m_root->sections().size(), 1);
    QCOMPARE(m_root->sections().first().id(), ids[2]);
    QCOMPARE(m_root->sections().first().data()->vertexCount(), 2);
}

// QTEST_MAIN supplies main() with the application object that widgets need. The moc output is
// included below because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(TstCreateWellAndSectionDlg)
#include "tst_createWellAndSectionDlg.moc"
