// A creation whose builder refuses the name leaves no entry in the history and tells why in
// "Erro na criação"; a sound one stays on the stack.
#include "bmiKinetics.h"
#include "bmiKineticsCommands.h"
#include "bmiKineticsCreation.h"
#include "modalAnswerer.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmuUndoManager.h"
#include "zornaTestUnits.h"

#include <QTest>

class TstBmiKineticsCreation : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    }
    // Runs after each row. The undo manager is one shared instance, so a command left on its stack
    // would raise the count expected by the next row.
    void cleanup() { PdmuUndoManager::instance()->clear(); }
    void creation_data();
    void creation();
};

// An empty message marks a creation that must succeed; otherwise it is the exact text of the
// refusal.
void TstBmiKineticsCreation::creation_data()
{
    QTest::addColumn<bool>("model");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("model") << true << "Nova cinética" << "";
    QTest::newRow("model with separator") << true << "a;b" << "O nome \"a;b\" não pode conter ';'.";
    QTest::newRow("template") << false << "T" << "";
    QTest::newRow("blank template") << false << " " << "O nome não pode ser vazio.";
}

void TstBmiKineticsCreation::creation()
{
    QFETCH(bool, model);
    QFETCH(QString, name);
    QFETCH(QString, message);
    PdmDataManager dm;
    const PdmSharedProject project = dm.createShared(new PdmProject());
    // The cast gives both branches of the conditional one common type, the base command.
    PdmuUndoCommand *command = model ? static_cast<PdmuUndoCommand *>(new BmiCommandKineticsAddDel(false, name, &dm, project))
                                     : new BmiCommandKineticsTemplateAddDel(false, name, &dm, project, {{0, name}}, {});
    // Has to exist before the push, because the refusal's message box opens during that call.
    ModalAnswerer answerer;
    const bool ok = bmiKineticsPushCreation(command, nullptr);
    QCOMPARE(ok, message.isEmpty());
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), ok ? 1 : 0);
    // The project is checked besides the stack: a refused creation must leave no curve group
    // behind, while a model or a template adds exactly one.
    QCOMPARE(project->curveGroups().size(), ok ? 1 : 0);
    if (ok) {
        QVERIFY(answerer.titles.isEmpty());
    } else {
        QCOMPARE(answerer.titles, QStringList{"Erro na criação"});
        QCOMPARE(answerer.texts, QStringList{message});
    }
}

QTEST_MAIN(TstBmiKineticsCreation)
#include "tst_bmiKineticsCreation.moc"
