/*
 * Exercises the undo command base class and how a manager's stack drives it. Two local command
 * classes append their steps to a QStringList that the test owns, so the order and number of calls
 * are read from a log instead of from a model. One class applies in its constructor and skips the
 * first redo; the other applies in the redo that the push triggers. The tests build commands,
 * alone or as children of a group, run them by hand or through a local manager, and compare the
 * log, texts, signals or widgets.
 */
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"

#include <QAction>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QUndoStack>
#include <QWidget>

#include <memory>

namespace {

// Applies when built, like the commands of the model: records each step in a shared log.
class TstRecordingCommand : public PdmuUndoCommand
{
public:
    // The log is not owned. Several tests declare it after the manager, so it dies before the
    // commands do; that works because no destructor here writes to it.
    TstRecordingCommand(const QString &name, QStringList *log, PdmuUndoCommand *parent = nullptr,
                        QWidget *widget = nullptr, int tag = 0)
        : PdmuUndoCommand(name, parent, widget, tag), m_name(name), m_log(log)
    {
        m_log->append(QStringLiteral("apply ") + m_name);
    }
    void undo() override { m_log->append(QStringLiteral("undo ") + m_name); }
    void doRedo(bool firstTime) override
    {
        // The push calls redo as well. Logging its first call would count a change twice that the
        // constructor has already made.
        if (!firstTime)
            m_log->append(QStringLiteral("redo ") + m_name);
    }

private:
    QString m_name;
    QStringList *m_log;
};

// Records only when built and applies in every redo, the push's included.
class TstOnPushCommand : public PdmuUndoCommand
{
public:
    TstOnPushCommand(const QString &name, QStringList *log, PdmuUndoCommand *parent = nullptr)
        : PdmuUndoCommand(name, parent), m_name(name), m_log(log)
    {
    }
    void undo() override { m_log->append(QStringLiteral("undo ") + m_name); }
    void doRedo(bool firstTime) override
    {
        // The suffix keeps the first application apart from later redos, so the log alone tells
        // which of the two ran.
        m_log->append(QStringLiteral("apply ") + m_name + (firstTime ? QStringLiteral(" (push)")
                                                                     : QString()));
    }

private:
    QString m_name;
    QStringList *m_log;
};

} // namespace

class tst_PdmuUndoCommand : public QObject
{
    Q_OBJECT

private slots:
    void texts();
    void macroRunsChildrenInOrder();
    void firstRedoFlag();
    void undoIndexChangedCarriesWidget();
    void destroyedWidget_data();
    void destroyedWidget();
    void clearThenPush();
    void singleInstance();
    void groupMixesBothPatterns();
    void groupNeverPushed();
    void metaCast();
    void workingCopyTag_data();
    void workingCopyTag();
};

void tst_PdmuUndoCommand::texts()
{
    PdmuUndoManager manager;
    auto *cmd = new PdmuUndoCommand(QStringLiteral("Importação"));
    // The text is the name behind "- ". appendText() adds its argument behind ": ", and the
    // manager's actions put their verb in front, which gives "Desfazer - Importação: GR, RHOB".
    QCOMPARE(cmd->text(), QStringLiteral("- Importação"));
    cmd->appendText(QStringLiteral("GR, RHOB"));
    QCOMPARE(cmd->text(), QStringLiteral("- Importação: GR, RHOB"));
    QCOMPARE(cmd->tag(), 0);
    QVERIFY(cmd->widget() == nullptr);
    QVERIFY(!manager.undoAction()->isEnabled());
    manager.pushCommand(cmd);
    QCOMPARE(manager.undoAction()->text(), QStringLiteral("Desfazer - Importação: GR, RHOB"));
    QVERIFY(manager.undoAction()->isEnabled());
    QVERIFY(!manager.redoAction()->isEnabled());
    QCOMPARE(manager.undoAction()->shortcut(), QKeySequence(QKeySequence::Undo));
    QCOMPARE(manager.redoAction()->shortcut(), QKeySequence(QKeySequence::Redo));
    manager.undoAction()->trigger();
    QCOMPARE(manager.redoAction()->text(), QStringLiteral("Refazer - Importação: GR, RHOB"));
}

void tst_PdmuUndoCommand::macroRunsChildrenInOrder()
{
    PdmuUndoManager manager;
    QStringList log;
    auto *macro = new PdmuUndoCommand(QStringLiteral("Passo"));
    QCOMPARE(macro->childCount(), 0);
    // The parent argument makes the new command a child that the macro owns and deletes, so the
    // returned pointer can be dropped.
    new TstRecordingCommand(QStringLiteral("a"), &log, macro);
    new TstRecordingCommand(QStringLiteral("b"), &log, macro);
    new TstRecordingCommand(QStringLiteral("c"), &log, macro);
    QCOMPARE(macro->childCount(), 3);
    QCOMPARE(log, QStringList({"apply a", "apply b", "apply c"}));

    // The push's redo reaches every child with the first-time flag: nothing is applied twice.
    manager.pushCommand(macro);
    QCOMPARE(log.size(), 3);
    QCOMPARE(manager.undoStack()->count(), 1);
    QVERIFY(!macro->isFirstTime());

    log.clear();
    manager.undoStack()->undo();
    // Undo runs the children backwards, so that each one meets the state it left behind.
    QCOMPARE(log, QStringList({"undo c", "undo b", "undo a"}));
    log.clear();
    manager.undoStack()->redo();
    QCOMPARE(log, QStringList({"redo a", "redo b", "redo c"}));
}

void tst_PdmuUndoCommand::firstRedoFlag()
{
    // A command without children gets doRedo(true) once, then doRedo(false).
    QStringList log;
    // Never pushed and not owned by a stack, so redo() is called by hand where a push would call
    // it.
    TstRecordingCommand cmd(QStringLiteral("x"), &log);
    QVERIFY(cmd.isFirstTime());
    cmd.redo();
    QVERIFY(!cmd.isFirstTime());
    QCOMPARE(log, QStringList({"apply x"}));
    cmd.undo();
    cmd.redo();
    QCOMPARE(log, QStringList({"apply x", "undo x", "redo x"}));
}

void tst_PdmuUndoCommand::undoIndexChangedCarriesWidget()
{
    PdmuUndoManager manager;
    QStringList log;
    QWidget first;
    QWidget second;
    QSignalSpy spy(&manager, &PdmuUndoManager::undoIndexChanged);
    manager.pushCommand(new TstRecordingCommand(QStringLiteral("a"), &log, nullptr, &first));
    manager.pushCommand(new TstRecordingCommand(QStringLiteral("b"), &log, nullptr, &second));
    manager.pushCommand(new TstRecordingCommand(QStringLiteral("c"), &log));
    // Pushes are not announced.
    QCOMPARE(spy.count(), 0);

    // Three pushes put the index at 3. The steps below take it to 2, 1, 2, 1, 0 and 1, and the
    // signal names the widget of the command that has just run, whichever way it ran.
    manager.undoStack()->undo(); // c: no widget
    manager.undoStack()->undo(); // b
    manager.undoStack()->redo(); // b again
    manager.undoStack()->undo(); // b
    manager.undoStack()->undo(); // a
    manager.undoStack()->redo(); // a
    // The first entry is null because c was built without a widget; its undo is announced all the
    // same.
    const QList<QWidget *> widgets = {nullptr, &second, &second, &second, &first, &first};
    QCOMPARE(spy.count(), widgets.size());
    for (int i = 0; i < widgets.size(); ++i)
        QCOMPARE(spy.at(i).at(0).value<QWidget *>(), widgets.at(i));
}

void tst_PdmuUndoCommand::destroyedWidget_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<bool>("flagged");
    // With tag 0 a destroyed widget leaves no mark, with tag 2 it does. The removal tests of the
    // manager show the same split: a tag 2 command of a destroyed widget goes, a tag 0 command
    // stays.
    QTest::newRow("project command") << 0 << false;
    QTest::newRow("data table command") << 2 << true;
}

void tst_PdmuUndoCommand::destroyedWidget()
{
    QFETCH(int, tag);
    QFETCH(bool, flagged);
    PdmuUndoManager manager;
    QStringList log;
    auto widget = std::make_unique<QWidget>();
    auto *cmd = new TstRecordingCommand(QStringLiteral("a"), &log, nullptr, widget.get(), tag);
    manager.pushCommand(cmd);
    QCOMPARE(cmd->widget(), widget.get());
    // The widget dies while its command is on the stack. widget() must turn null instead of
    // dangling, because the undo below sends it in a signal.
    widget.reset();
    QVERIFY(cmd->widget() == nullptr);
    QCOMPARE(cmd->isWidgetDestroyed(), flagged);

    // The command keeps working and names no widget.
    QSignalSpy spy(&manager, &PdmuUndoManager::undoIndexChanged);
    manager.undoStack()->undo();
    QCOMPARE(spy.count(), 1);
    QVERIFY(spy.at(0).at(0).value<QWidget *>() == nullptr);
    QCOMPARE(log.last(), QStringLiteral("undo a"));
}

void tst_PdmuUndoCommand::clearThenPush()
{
    PdmuUndoManager manager;
    QStringList log;
    QWidget first;
    QWidget second;
    manager.pushCommand(new TstRecordingCommand(QStringLiteral("a"), &log, nullptr, &first));
    QSignalSpy spy(&manager, &PdmuUndoManager::undoIndexChanged);
    manager.clear();
    QCOMPARE(manager.undoStack()->count(), 0);
    // The clear points at no command: nothing is announced.
    QCOMPARE(spy.count(), 0);
    // b takes the position that a had. A manager that kept its old position across the clear could
    // miss a step here or name the wrong widget.
    manager.pushCommand(new TstRecordingCommand(QStringLiteral("b"), &log, nullptr, &second));
    manager.undoStack()->undo();
    manager.undoStack()->redo();
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).value<QWidget *>(), &second);
    QCOMPARE(spy.at(1).at(0).value<QWidget *>(), &second);
}

void tst_PdmuUndoCommand::singleInstance()
{
    PdmuUndoManager *manager = PdmuUndoManager::instance();
    QVERIFY(manager != nullptr);
    QCOMPARE(PdmuUndoManager::instance(), manager);
    // The other tests build local managers, so the shared one is empty here whatever order they
    // run in.
    QCOMPARE(manager->undoStack()->count(), 0);
}

void tst_PdmuUndoCommand::groupMixesBothPatterns()
{
    QStringList log;
    PdmuUndoManager manager;
    auto *group = new PdmuUndoCommand(QStringLiteral("Passo"));
    new TstRecordingCommand(QStringLiteral("a"), &log, group);
    new TstOnPushCommand(QStringLiteral("b"), &log, group);
    new TstRecordingCommand(QStringLiteral("c"), &log, group);
    // Only the commands that apply when built have changed anything so far.
    QCOMPARE(log, QStringList({"apply a", "apply c"}));
    manager.pushCommand(group);
    // a and c are already applied and stay silent, while b applies now. The first order is thus a,
    // c, b, but a later redo runs a, b, c, so children of both kinds in one group must not depend
    // on each other's order.
    QCOMPARE(log, QStringList({"apply a", "apply c", "apply b (push)"}));
    log.clear();
    manager.undoStack()->undo();
    manager.undoStack()->redo();
    QCOMPARE(log, QStringList({"undo c", "undo b", "undo a", "redo a", "apply b", "redo c"}));
}

void tst_PdmuUndoCommand::groupNeverPushed()
{
    // A caller deletes an empty group instead of pushing it; a group that is deleted without
    // a push keeps the changes of its children (nothing is undone by a destructor).
    QStringList log;
    {
        auto group = std::make_unique<PdmuUndoCommand>(QStringLiteral("Passo"));
        new TstRecordingCommand(QStringLiteral("a"), &log, group.get());
        new TstOnPushCommand(QStringLiteral("b"), &log, group.get());
        QCOMPARE(group->childCount(), 2);
        QCOMPARE(group->child(0)->text(), QStringLiteral("- a"));
    }
    // The end of the scope deleted the group and both children. b never had a redo and left no
    // entry; a keeps its "apply" without an "undo".
    QCOMPARE(log, QStringList({"apply a"}));
}

void tst_PdmuUndoCommand::metaCast()
{
    PdmuUndoCommand cmd(QStringLiteral("x"));
    QObject *object = &cmd;
    QCOMPARE(object->qt_metacast("PdmuUndoCommand"), static_cast<void *>(&cmd));
    // QObject and QUndoCommand are two bases of one object and can lie at different addresses. The
    // cast to QUndoCommand must come before the one to void, or the wrong address would be
    // compared.
    QCOMPARE(object->qt_metacast("QUndoCommand"),
             static_cast<void *>(static_cast<QUndoCommand *>(&cmd)));
    QVERIFY(qobject_cast<PdmuUndoCommand *>(object) == &cmd);
    QVERIFY(object->parent() == nullptr);
    // No command merges with another.
    QCOMPARE(cmd.id(), -1);
}

void tst_PdmuUndoCommand::workingCopyTag_data()
{
    QTest::addColumn<quint32>("id");
    QTest::addColumn<int>("tag");
    // Of these rows only the highest 32-bit value gives tag 2; the value one below it already
    // gives 0.
    QTest::newRow("working copy") << quint32(0xFFFFFFFFu) << 2;
    QTest::newRow("first temporary id") << quint32(0xFFFFFFFEu) << 0;
    QTest::newRow("new object") << quint32(0) << 0;
    // The cast matters: QTest checks each value against its column's type at run time, and a bare
    // 17 would be an int.
    QTest::newRow("stored object") << quint32(17) << 0;
}

void tst_PdmuUndoCommand::workingCopyTag()
{
    QFETCH(quint32, id);
    QFETCH(int, tag);
    QCOMPARE(pdmuWorkingCopyTag(id), tag);
}

// Creates the application object that the QWidget instances above need. The .moc include is
// required because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(tst_PdmuUndoCommand)
#include "tst_pdmuUndoCommand.moc"
