// The composition template dialog: selector and editor modes, change marks, removals and
// renames stored as one step, names that would break the template list refused, and renaming
// a template to the name of one removed in the same Ok.
#include "bmiKineticsEditorModel.h"
#include "bmiKineticsTemplateDlg.h"
#include "kineticsLibraryFixture.h"
#include "modalAnswerer.h"
#include "zornaTestUnits.h"

#include <QTest>

namespace {

// The two lists differ in names and length, so the component names alone tell which template is
// being looked at.
const QList<BmiKineticsCompInfo> kCompsA = {{"a1", "#ff0000"}, {"a2", "#00ff00"}};
const QList<BmiKineticsCompInfo> kCompsB = {{"b1", "#0000ff"}};

QStringList names(const QList<BmiKineticsCompInfo> &list)
{
    QStringList out;
    for (const BmiKineticsCompInfo &c : list)
        out << c.name;
    return out;
}

// The base class is built before these members, so the project exists when addTemplate() runs. A
// is added first and is therefore entry 0 of the selector, with B as entry 1.
struct TwoTemplates : KineticsLibraryFixture
{
    BmiKineticsTemplatePtr a = addTemplate("A", kCompsA);
    BmiKineticsTemplatePtr b = addTemplate("B", kCompsB);
};

// Tells how many changes were merged into the last step. An empty stack gives -1, which no real
// step can have, so a missing step is not mistaken for one without children.
int childCountOfLastStep()
{
    PdmuUndoStack *s = PdmuUndoManager::instance()->undoStack();
    return s->count() ? s->command(s->count() - 1)->childCount() : -1;
}

} // namespace

class TstBmiKineticsTemplateDlg : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    }
    // Empties the shared undo stack after each test and data row, so that a step seen by the next
    // one is its own.
    void cleanup() { PdmuUndoManager::instance()->clear(); }
    void selector();
    void noTemplate();
    void marks();
    void removeOne();
    void removeAll();
    void okWithoutChange();
    void refusedNames_data();
    void refusedNames();
    void renameToRemovedName();
    void colourChange();
    void typedComponentNameRefused();
};

void TstBmiKineticsTemplateDlg::selector()
{
    TwoTemplates f;
    BmiKineticsTemplateDlg dlg(f.project, &f.dm, BmiKineticsTemplateDlg::Selector);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Selecionador de composição"));
    QVERIFY(dlg.removeBtn->isHidden());
    QVERIFY(dlg.nameEdit->isHidden());
    QVERIFY(dlg.nameLbl->isHidden());
    QCOMPARE(dlg.templateCb->count(), 2);
    auto *model = qobject_cast<BmiKineticsEditorCompModel *>(dlg.tableView->model());
    QVERIFY(model);
    QCOMPARE(model->componentNames(), QStringList({"a1", "a2"}));
    // As a selector the dialog only shows the composition, so its cells must refuse editing.
    QVERIFY(!(model->flags(model->index(0, 0)) & Qt::ItemIsEditable));
    // Components are the columns of this model. Row 0 holds their names and row 3 their colours,
    // and these are the two rows a template shows.
    QVERIFY(dlg.tableView->isRowHidden(1) && dlg.tableView->isRowHidden(2));
    QVERIFY(!dlg.tableView->isRowHidden(0) && !dlg.tableView->isRowHidden(3));
    dlg.templateCb->setCurrentIndex(1);
    // Templates are compared by their group, which identifies the stored template whichever handle
    // refers to it.
    QCOMPARE(dlg.selectedTemplate()->group, f.b->group);

    ModalAnswerer answerer;
    // Answers the dialog that chooseTemplate() opens itself, not the dlg above: it picks B and
    // presses Ok.
    answerer.dialogHandler = [](QDialog *d) {
        auto *t = qobject_cast<BmiKineticsTemplateDlg *>(d);
        t->templateCb->setCurrentIndex(1);
        t->okBtn->click();
    };
    QCOMPARE(BmiKineticsTemplateDlg::chooseTemplate(f.project, &f.dm, nullptr)->group, f.b->group);
    // Rejecting the dialog must give a null template, which is how a caller recognises a cancelled
    // choice.
    answerer.dialogHandler = [](QDialog *d) { d->reject(); };
    QVERIFY(BmiKineticsTemplateDlg::chooseTemplate(f.project, &f.dm, nullptr).isNull());
}

void TstBmiKineticsTemplateDlg::noTemplate()
{
    KineticsLibraryFixture f;
    BmiKineticsTemplateDlg dlg(f.project, &f.dm, BmiKineticsTemplateDlg::Editor);
    QVERIFY(!dlg.templateCb->isEnabled());
    QVERIFY(!dlg.removeBtn->isEnabled());
    QVERIFY(!dlg.nameEdit->isEnabled());
    QVERIFY(!dlg.tableView->isEnabled());
    QVERIFY(dlg.selectedTemplate().isNull());
    dlg.okBtn->click();
    // A dialog's result starts as Rejected, so Accepted shows that Ok works even with nothing to
    // edit.
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
}

void TstBmiKineticsTemplateDlg::marks()
{
    TwoTemplates f;
    BmiKineticsTemplateDlg dlg(f.project, &f.dm, BmiKineticsTemplateDlg::Editor);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Editor de composição"));
    QCOMPARE(dlg.nameEdit->text(), QStringLiteral("A"));
    // A real key press makes the line edit emit textEdited, which setText() would not. The name
    // becomes "Ax", while the selector keeps the stored name and adds the mark: "A*".
    QTest::keyClick(dlg.nameEdit, Qt::Key_X);
    QCOMPARE(dlg.templateCb->itemText(0), QStringLiteral("A*"));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Editor de composição*"));
    // Going back to "A" removes both marks, so a mark means a difference from the stored template
    // and not merely that a key was pressed.
    QTest::keyClick(dlg.nameEdit, Qt::Key_Backspace);
    QCOMPARE(dlg.templateCb->itemText(0), QStringLiteral("A"));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Editor de composição"));
}

void TstBmiKineticsTemplateDlg::removeOne()
{
    TwoTemplates f;
    {
        // First round: the removal is marked in the title but then cancelled, so the library must
        // still have both templates.
        BmiKineticsTemplateDlg dlg(f.project, &f.dm, BmiKineticsTemplateDlg::Editor);
        dlg.templateCb->setCurrentIndex(1);
        dlg.removeBtn->click();
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Editor de composição*"));
        dlg.cancelBtn->click();
    }
    QCOMPARE(BmiKinetics::templateNames(f.project), QStringList({"A", "B"}));
    BmiKineticsTemplateDlg dlg(f.project, &f.dm, BmiKineticsTemplateDlg::Editor);
    dlg.templateCb->setCurrentIndex(1);
    dlg.removeBtn->click();
    // Removing the last entry moves the selection to the one that is left, A.
    QCOMPARE(dlg.templateCb->currentIndex(), 0);
    dlg.okBtn->click();
    const QStringList steps = KineticsLibraryFixture::appliedSteps();
    QCOMPARE(steps.size(), 1);
    QVERIFY(steps.first().endsWith(QStringLiteral("Atualização da biblioteca de composições de cinéticas")));
    // The step holds the removal of B alone; the untouched A must not add a change to it.
    QCOMPARE(childCountOfLastStep(), 1);
    QCOMPARE(BmiKinetics::templateNames(f.project), QStringList{"A"});
    PdmuUndoManager::instance()->undoStack()->undo();
    QCOMPARE(BmiKinetics::templateNames(f.project), QStringList({"A", "B"}));
}

void TstBmiKineticsTemplateDlg::removeAll()
{
    TwoTemplates f;
    BmiKineticsTemplateDlg dlg(f.project, &f.dm, BmiKineticsTemplateDlg::Editor);
    // Each click removes the current template, so the second one takes whichever is left after the
    // first.
    dlg.removeBtn->click();
    dlg.removeBtn->click();
    QCOMPARE(dlg.templateCb->count(), 0);
    QVERIFY(dlg.nameEdit->text().isEmpty());
    QVERIFY(!dlg.templateCb->isEnabled() && !dlg.removeBtn->isEnabled() && !dlg.nameEdit->isEnabled() &&
            !dlg.tableView->isEnabled());
    // With no template left, the view must not keep the model of a removed one.
    QVERIFY(!dlg.tableView->model());
}

void TstBmiKineticsTemplateDlg::okWithoutChange()
{
    TwoTemplates f;
    BmiKineticsTemplateDlg dlg(f.project, &f.dm, BmiKineticsTemplateDlg::Editor);
    // Looking at another template is not a change, so Ok must leave the undo stack empty.
    dlg.templateCb->setCurrentIndex(1);
    dlg.okBtn->click();
    QVERIFY(KineticsLibraryFixture::appliedSteps().isEmpty());
}

void TstBmiKineticsTemplateDlg::refusedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << "" << "O nome não pode ser vazio.";
    // Spaces alone count as an empty name and get the same message.
    QTest::newRow("blank") << "  " << "O nome não pode ser vazio.";
    QTest::newRow("separator") << "x;y" << "O nome \"x;y\" não pode conter ';'.";
    QTest::newRow("used by B") << "B" << "Já existe uma composição chamada 'B'.";
}

void TstBmiKineticsTemplateDlg::refusedNames()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    TwoTemplates f;
    BmiKineticsTemplateDlg dlg(f.project, &f.dm, BmiKineticsTemplateDlg::Editor);
    // Shown so that isVisible() below can tell a dialog kept open by the refusal from one that Ok
    // has closed.
    dlg.show();
    dlg.nameEdit->setText(name);
    // setText() emits textChanged but not textEdited, so the signal of a user's edit is sent by
    // hand.
    emit dlg.nameEdit->textEdited(name);
    ModalAnswerer answerer;
    dlg.okBtn->click();
    QCOMPARE(answerer.titles, QStringList{"Erro"});
    QCOMPARE(answerer.texts, QStringList{message});
    QVERIFY(dlg.isVisible());
    QVERIFY(KineticsLibraryFixture::appliedSteps().isEmpty());
    QCOMPARE(BmiKinetics::templateNames(f.project), QStringList({"A", "B"}));
}

void TstBmiKineticsTemplateDlg::renameToRemovedName()
{
    TwoTemplates f;
    BmiKineticsTemplateDlg dlg(f.project, &f.dm, BmiKineticsTemplateDlg::Editor);
    // Template A is current when the dialog opens, so this renames A to "B" while the old B is
    // still listed.
    dlg.nameEdit->setText(QStringLiteral("B"));
    emit dlg.nameEdit->textEdited(QStringLiteral("B"));
    // Entry 1 is the old B. Once it is removed the name is free, so Ok must compare the new name
    // only with the templates that remain.
    dlg.templateCb->setCurrentIndex(1);
    dlg.removeBtn->click();
    ModalAnswerer answerer;
    dlg.okBtn->click();
    QCOMPARE(answerer.titles, QStringList());
    // Two changes in one step, the rename and the removal, so a single undo reverts both.
    QCOMPARE(childCountOfLastStep(), 2);
    // The template now called B holds A's components; the old B is gone.
    QCOMPARE(BmiKinetics::templateNames(f.project), QStringList{"B"});
    const BmiKineticsTemplatePtr renamed = BmiKinetics::openTemplate(f.project, QStringLiteral("B"));
    QVERIFY(renamed);
    // The same group as before shows that A was renamed in place and not copied into a new
    // template.
    QCOMPARE(renamed->group, f.a->group);
    QCOMPARE(names(BmiKinetics::components(renamed)), QStringList({"a1", "a2"}));
    PdmuUndoManager::instance()->undoStack()->undo();
    QCOMPARE(BmiKinetics::templateNames(f.project), QStringList({"A", "B"}));
    // After the undo, "B" has to be the old template again, with b1 and not the components of A.
    QCOMPARE(names(BmiKinetics::components(BmiKinetics::openTemplate(f.project, QStringLiteral("B")))),
             QStringList{"b1"});
}

void TstBmiKineticsTemplateDlg::colourChange()
{
    TwoTemplates f;
    BmiKineticsTemplateDlg dlg(f.project, &f.dm, BmiKineticsTemplateDlg::Editor);
    auto *model = qobject_cast<BmiKineticsEditorCompModel *>(dlg.tableView->model());
    QVERIFY(model);
    // Row 3 is the colour row, and column 0 is the first component, a1. The colour is written
    // under Qt::UserRole.
    QVERIFY(model->setData(model->index(3, 0), QStringLiteral("#123456"), Qt::UserRole));
    QCOMPARE(dlg.templateCb->itemText(0), QStringLiteral("A*"));
    dlg.okBtn->click();
    // Read through the handle taken before the dialog was opened, so the colour must have reached
    // the stored template.
    QCOMPARE(BmiKinetics::components(f.a).first().color, QStringLiteral("#123456"));
}

// A component name typed into the table and refused says why; the cell keeps its name, and its
// own name typed again is no refusal.
void TstBmiKineticsTemplateDlg::typedComponentNameRefused()
{
    TwoTemplates f;
    BmiKineticsTemplateDlg dlg(f.project, &f.dm, BmiKineticsTemplateDlg::Editor);
    auto *model = qobject_cast<BmiKineticsEditorCompModel *>(dlg.tableView->model());
    QVERIFY(model);
    ModalAnswerer answerer;
    QVERIFY(!model->setData(model->index(0, 0), QStringLiteral("a1")));
    // Lets a queued warning appear before checking that there is none; without this the check
    // would pass too early.
    QCoreApplication::processEvents();
    QCOMPARE(answerer.texts, QStringList());
    QVERIFY(!model->setData(model->index(0, 0), QStringLiteral("a2")));
    // The warning may come after setData() has returned, so the test waits for it, for up to 20
    // seconds.
    QTRY_COMPARE_WITH_TIMEOUT(answerer.texts.size(), 1, 20000);
    QCOMPARE(answerer.titles, QStringList{"Aviso..."});
    QCOMPARE(answerer.texts.first(), QStringLiteral("Não foi possível alterar o nome do componente para \"a2\", porque "
                                                    "já existe um componente com esse nome."));
    QCOMPARE(model->componentNames(), (QStringList{"a1", "a2"}));
    // A refused name changes nothing, so the template must not get the "*" mark.
    QCOMPARE(dlg.templateCb->itemText(0), QStringLiteral("A"));
}

QTEST_MAIN(TstBmiKineticsTemplateDlg)
#include "tst_bmiKineticsTemplateDlg.moc"
