/*
 * Checks the undo manager and its stack: which commands a removal takes, where the index and the
 * clean index land, what the two actions show and which signals go out. The commands log undo,
 * redo and deletion to a list that the test owns, so a test can prove that a command was deleted
 * without being undone. The tests work through a local manager, except for two that use a bare
 * stack and the last one, which uses the shared instance. Where a rule has many cases, the _data
 * function holds them as rows and the test body replays one row at a time.
 */
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"

#include <QAction>
#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <memory>

namespace {

// Applies when built; logs its steps and its deletion.
class TstManagerCommand : public PdmuUndoCommand
{
public:
    // Neither the constructor nor the first redo logs anything, so a log holds nothing but undo,
    // redo and delete entries. The parent comes last, so a child command has to pass the widget
    // and the tag explicitly.
    TstManagerCommand(const QString &name, QStringList *log, QWidget *widget = nullptr,
                      int tag = 0, PdmuUndoCommand *parent = nullptr)
        : PdmuUndoCommand(name, parent, widget, tag), m_name(name), m_log(log)
    {
    }
    // Runs while a manager or stack is being destroyed, so a test must declare the log before
    // them. Locals are destroyed in reverse order, and a log declared later would be gone by then.
    ~TstManagerCommand() override { m_log->append(QStringLiteral("delete ") + m_name); }
    void undo() override { m_log->append(QStringLiteral("undo ") + m_name); }
    void doRedo(bool firstTime) override
    {
        if (!firstTime)
            m_log->append(QStringLiteral("redo ") + m_name);
    }

private:
    QString m_name;
    QStringList *m_log;
};

// The texts of the commands left on the stack, bottom first.
QStringList tstStackTexts(const PdmuUndoStack *stack)
{
    // Runs to count(), not to index(), so undone commands that can still be redone are listed too.
    QStringList out;
    for (int i = 0; i < stack->count(); ++i)
        out << stack->command(i)->text();
    return out;
}

} // namespace

class tst_PdmuUndoManager : public QObject
{
    Q_OBJECT

private slots:
    void removeCommandsMatrix_data();
    void removeCommandsMatrix();
    void removeCommandsKeepsOrderAndIndex_data();
    void removeCommandsKeepsOrderAndIndex();
    void removalThenUndoNamesRightWidget();
    void lastIndexFollowsPushAndClear();
    void pushDropsUndoneCommands();
    void cleanIndex_data();
    void cleanIndex();
    void actionsFollowTheStack();
    void stackSignals();
    void setIndexRunsEveryStep();
    void destroyingStackDeletesCommands();
    void singleInstanceCanBeReset();
};

void tst_PdmuUndoManager::removeCommandsMatrix_data()
{
    // A command goes when three things hold: its tag is not 0, the argument is -1 or equals the
    // tag, and its widget is the given one or has been destroyed. For example, a tag 3 command of
    // a destroyed widget stays with argument 2 and goes with argument -1.
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("owner"); // same, other, destroyed, none
    QTest::addColumn<int>("argTag");
    QTest::addColumn<bool>("nullArgument");
    QTest::addColumn<bool>("removed");

    const struct {
        int tag;
        const char *owner;
        int argTag;
        bool removed;
    } rows[] = {
        {0, "same", 2, false},      {0, "same", -1, false},    {0, "destroyed", -1, false},
        {0, "other", -1, false},    {2, "same", 2, true},      {2, "same", -1, true},
        {2, "other", 2, false},     {2, "other", -1, false},   {2, "destroyed", 2, true},
        {2, "destroyed", -1, true}, {2, "none", -1, false},    {3, "same", 2, false},
        {3, "same", -1, true},      {3, "same", 3, true},      {3, "destroyed", 2, false},
        {3, "destroyed", -1, true}, {3, "other", -1, false},
    };
    for (const auto &r : rows) {
        QTest::addRow("tag %d, %s widget, argument %d", r.tag, r.owner, r.argTag)
            << r.tag << QString::fromLatin1(r.owner) << r.argTag << false << r.removed;
    }
    // A null widget removes nothing, not even the commands of destroyed widgets.
    QTest::newRow("null argument, destroyed widget") << 2 << "destroyed" << -1 << true << false;
    QTest::newRow("null argument, no widget") << 2 << "none" << -1 << true << false;
}

void tst_PdmuUndoManager::removeCommandsMatrix()
{
    QFETCH(int, tag);
    QFETCH(QString, owner);
    QFETCH(int, argTag);
    QFETCH(bool, nullArgument);
    QFETCH(bool, removed);

    QStringList log;
    PdmuUndoManager manager;
    QWidget view;
    QWidget other;
    auto gone = std::make_unique<QWidget>();
    // Stays null for "none". A command that never had a widget is not treated like one whose
    // widget was destroyed: with tag 2 and argument -1 the first is kept and the second removed.
    QWidget *widget = nullptr;
    if (owner == QLatin1String("same"))
        widget = &view;
    else if (owner == QLatin1String("other"))
        widget = &other;
    else if (owner == QLatin1String("destroyed"))
        widget = gone.get();
    // x stands between two commands that must survive in every row. "before" has no widget, and
    // "after" has the view itself but tag 0, so a removal that looked at the widget alone would
    // wrongly take it.
    manager.pushCommand(new TstManagerCommand(QStringLiteral("before"), &log));
    manager.pushCommand(new TstManagerCommand(QStringLiteral("x"), &log, widget, tag));
    manager.pushCommand(new TstManagerCommand(QStringLiteral("after"), &log, &view, 0));
    // Destroyed after the push, so that in the "destroyed" rows the command on the stack loses a
    // widget it really had.
    gone.reset();

    manager.removeCommands(nullArgument ? nullptr : &view, argTag);
    const QStringList expected = removed ? QStringList({"- before", "- after"})
                                         : QStringList({"- before", "- x", "- after"});
    QCOMPARE(tstStackTexts(manager.undoStack()), expected);
    // Has to be read before the manager goes out of scope, because its destruction deletes the
    // remaining commands and logs them as well.
    QCOMPARE(log.contains(QStringLiteral("delete x")), removed);
}

void tst_PdmuUndoManager::removeCommandsKeepsOrderAndIndex_data()
{
    // Five commands are pushed, so the index before the removal is 5 - undos, and each removed
    // position below it lowers it by one. With two undone it is 3; removing positions 0 and 4
    // gives 2, as only 0 lies below. The undo text then belongs to entry index - 1 of what is
    // left, the redo text to entry index.
    QTest::addColumn<int>("undos");
    QTest::addColumn<QList<int>>("tagged"); // positions of commands tagged 2 on the view
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("undoText");
    QTest::addColumn<QString>("redoText");

    // All five are done, so the index falls from 5 to 3, the new count. Nothing is left to redo,
    // and the redo text shrinks to the bare verb.
    QTest::newRow("all done, middle ones")
        << 0 << QList<int>{1, 3} << QStringList{"- a", "- c", "- e"} << 3 << "Desfazer - e"
        << "Refazer";
    QTest::newRow("top undone, top removed")
        << 1 << QList<int>{4} << QStringList{"- a", "- b", "- c", "- d"} << 4 << "Desfazer - d"
        << "Refazer";
    QTest::newRow("two undone, one below and one above the index")
        << 2 << QList<int>{0, 4} << QStringList{"- b", "- c", "- d"} << 2 << "Desfazer - c"
        << "Refazer - d";
    QTest::newRow("two undone, the next to redo removed")
        << 2 << QList<int>{3} << QStringList{"- a", "- b", "- c", "- e"} << 3 << "Desfazer - c"
        << "Refazer - e";
    QTest::newRow("all undone, all removed")
        << 5 << QList<int>{0, 1, 2, 3, 4} << QStringList{} << 0 << "Desfazer" << "Refazer";
}

void tst_PdmuUndoManager::removeCommandsKeepsOrderAndIndex()
{
    QFETCH(int, undos);
    QFETCH(QList<int>, tagged);
    QFETCH(QStringList, left);
    QFETCH(int, index);
    QFETCH(QString, undoText);
    QFETCH(QString, redoText);

    QStringList log;
    PdmuUndoManager manager;
    QWidget view;
    const QStringList names = {"a", "b", "c", "d", "e"};
    for (int i = 0; i < names.size(); ++i) {
        // Listed positions get the view and tag 2, the others no widget and tag 0, so the removal
        // below matches the listed ones and nothing else.
        const bool mine = tagged.contains(i);
        manager.pushCommand(new TstManagerCommand(names.at(i), &log, mine ? &view : nullptr,
                                                  mine ? 2 : 0));
    }
    for (int i = 0; i < undos; ++i)
        manager.undoStack()->undo();
    // Drops the entries of the undos above, so that what follows comes from the removal alone.
    log.clear();

    manager.removeCommands(&view, 2);
    QCOMPARE(tstStackTexts(manager.undoStack()), left);
    QCOMPARE(manager.undoStack()->index(), index);
    QCOMPARE(manager.undoAction()->text(), undoText);
    QCOMPARE(manager.redoAction()->text(), redoText);
    QCOMPARE(manager.undoAction()->isEnabled(), index > 0);
    QCOMPARE(manager.redoAction()->isEnabled(), index < left.size());
    // Removal only deletes: no command is undone or redone by it.
    for (const QString &entry : log)
        QVERIFY2(entry.startsWith(QLatin1String("delete ")), qPrintable(entry));
    QCOMPARE(log.size(), tagged.size());
}

void tst_PdmuUndoManager::removalThenUndoNamesRightWidget()
{
    // After a removal below the index, the next undo and redo still name the widget of the
    // command they run, and the removal itself is not announced.
    QStringList log;
    PdmuUndoManager manager;
    QWidget table;
    QWidget first;
    QWidget second;
    // These two lie below a and b, so removing them shifts both. The index is 3 after the undo of
    // b and 1 after the removal, with a below it and b next to redo.
    manager.pushCommand(new TstManagerCommand(QStringLiteral("t1"), &log, &table, 2));
    manager.pushCommand(new TstManagerCommand(QStringLiteral("t2"), &log, &table, 2));
    manager.pushCommand(new TstManagerCommand(QStringLiteral("a"), &log, &first));
    manager.pushCommand(new TstManagerCommand(QStringLiteral("b"), &log, &second));
    manager.undoStack()->undo(); // b
    QSignalSpy spy(&manager, &PdmuUndoManager::undoIndexChanged);
    manager.removeCommands(&table, -1);
    QCOMPARE(spy.count(), 0);
    // Both must be 1 now. A manager position left over from before the removal could take the
    // coming redo, which moves the index to 2, for a step down and name the wrong widget.
    QCOMPARE(manager.lastIndex(), manager.undoStack()->index());
    log.clear();

    // The index runs from 1 to 2, 1, 0 and 1, so each of the two commands is passed once in each
    // direction.
    manager.undoStack()->redo(); // b
    manager.undoStack()->undo(); // b
    manager.undoStack()->undo(); // a
    manager.undoStack()->redo(); // a
    QCOMPARE(log, QStringList({"redo b", "undo b", "undo a", "redo a"}));
    const QList<QWidget *> widgets = {&second, &second, &first, &first};
    QCOMPARE(spy.count(), widgets.size());
    for (int i = 0; i < widgets.size(); ++i)
        QCOMPARE(spy.at(i).at(0).value<QWidget *>(), widgets.at(i));
}

void tst_PdmuUndoManager::lastIndexFollowsPushAndClear()
{
    QStringList log;
    PdmuUndoManager manager;
    // -1 stands for no command. After a push lastIndex() is the position of the new command, one
    // less than the stack's index: 0 and 1 here, where the stack is at 1 and 2. After the undo and
    // removal in the test above it equals the stack's index, so the two must not be compared
    // without regard to the last step.
    QCOMPARE(manager.lastIndex(), -1);
    manager.pushCommand(new TstManagerCommand(QStringLiteral("a"), &log));
    QCOMPARE(manager.lastIndex(), 0);
    manager.pushCommand(new TstManagerCommand(QStringLiteral("b"), &log));
    QCOMPARE(manager.lastIndex(), 1);
    manager.clear();
    QCOMPARE(manager.lastIndex(), -1);
    // clear() deletes from the bottom up, while a push deletes undone commands from the top down,
    // as the next test shows.
    QCOMPARE(log, QStringList({"delete a", "delete b"}));
    QVERIFY(!manager.undoAction()->isEnabled());
    QCOMPARE(manager.undoAction()->text(), QStringLiteral("Desfazer"));
    manager.pushCommand(new TstManagerCommand(QStringLiteral("c"), &log));
    QCOMPARE(manager.lastIndex(), 0);
    // Null is refused without touching the stack.
    manager.pushCommand(nullptr);
    QCOMPARE(manager.undoStack()->count(), 1);
}

void tst_PdmuUndoManager::pushDropsUndoneCommands()
{
    QStringList log;
    PdmuUndoManager manager;
    for (const char *name : {"a", "b", "c"})
        manager.pushCommand(new TstManagerCommand(QString::fromLatin1(name), &log));
    // Two undos take the index from 3 to 1, which leaves b and c waiting for a redo. The push of d
    // takes position 1, so they can no longer be redone and are deleted.
    manager.undoStack()->undo();
    manager.undoStack()->undo();
    log.clear();
    manager.pushCommand(new TstManagerCommand(QStringLiteral("d"), &log));
    // The new command's first redo runs before the undone ones go (the stack's order).
    QCOMPARE(log, QStringList({"delete c", "delete b"}));
    QCOMPARE(tstStackTexts(manager.undoStack()), QStringList({"- a", "- d"}));
    QCOMPARE(manager.undoStack()->index(), 2);
    QVERIFY(!manager.undoStack()->canRedo());
}

void tst_PdmuUndoManager::cleanIndex_data()
{
    // Steps: p push, u undo, r redo, s setClean, c clear, x resetClean, 0 and 1 removeCommands.
    QTest::addColumn<QString>("steps");
    // The clean index is the stack index that counts as saved, and -1 means that none does. In
    // "ppsuup" the save after two pushes sets 2, two undos lead to 0, and the last push deletes
    // both undone commands. Index 2 would no longer lead to the saved state, so the clean index
    // becomes -1.
    QTest::addColumn<int>("cleanIndex");
    QTest::addColumn<bool>("clean");
    // One digit for each change, not for each step. "ppsuup" gives 0 at the first push, 1 at the
    // save and 0 at the first undo; the second push, the second undo and the last push change
    // nothing and add no digit.
    QTest::addColumn<QString>("cleanSignals"); // what cleanChanged carried, in order
    QTest::newRow("a new stack is clean") << "" << 0 << true << "";
    QTest::newRow("push leaves the clean state") << "p" << 0 << false << "0";
    QTest::newRow("undo back to it") << "pu" << 0 << true << "01";
    QTest::newRow("redo leaves again") << "pur" << 0 << false << "010";
    QTest::newRow("saved after two") << "pps" << 2 << true << "01";
    QTest::newRow("undo from the saved state") << "ppsu" << 2 << false << "010";
    QTest::newRow("push over the saved state loses it") << "ppsuup" << -1 << false << "010";
    QTest::newRow("undo after losing it is never clean") << "ppsuupu" << -1 << false << "010";
    QTest::newRow("clear makes clean") << "ppsuupc" << 0 << true << "0101";
    // The 0 comes from the push. The reset finds a state that is already not clean and signals
    // nothing.
    QTest::newRow("reset: the file differs whatever is undone") << "px" << -1 << false << "0";
    QTest::newRow("reset then undo") << "pxu" << -1 << false << "0";
    // The removed command is part of the saved state, so no index can stand for that state any
    // more, although the command was never undone.
    QTest::newRow("removal below the saved state loses it") << "pps0" << -1 << false << "010";
    // The save happens at index 1 and the second push leads to 2. Removing position 1 brings the
    // index back to 1, which is clean again; hence the final digit.
    QTest::newRow("removal above the saved state keeps it") << "psp1" << 1 << true << "0101";
}

// The clean index follows QUndoStack's rules; cleanChanged reports every change of isClean.
void tst_PdmuUndoManager::cleanIndex()
{
    QFETCH(QString, steps);
    QFETCH(int, cleanIndex);
    QFETCH(bool, clean);
    QFETCH(QString, cleanSignals);
    QStringList log;
    PdmuUndoManager manager;
    PdmuUndoStack *stack = manager.undoStack();
    QString seen;
    // Connected before the first step, so the string covers every change. The clean state of a new
    // stack is not a change, and with no steps the string stays empty.
    connect(stack, &PdmuUndoStack::cleanChanged, this, [&seen](bool c) { seen += c ? QLatin1Char('1') : QLatin1Char('0'); });
    int n = 0;
    for (const QChar step : steps) {
        switch (step.toLatin1()) {
        case 'p': manager.pushCommand(new TstManagerCommand(QString::number(n++), &log)); break;
        case 'u': stack->undo(); break;
        case 'r': stack->redo(); break;
        case 's': stack->setClean(); break;
        case 'c': stack->clear(); break;
        case 'x': stack->resetClean(); break;
        // Goes to the stack by position, past the widget and tag filter of the manager's
        // removeCommands(), which would match none of these commands.
        case '0': stack->removeCommands({0}); break;
        case '1': stack->removeCommands({1}); break;
        // QFAIL leaves the test at once, so a mistyped step cannot pass for one that does nothing.
        default: QFAIL("unknown step");
        }
    }
    QCOMPARE(stack->cleanIndex(), cleanIndex);
    QCOMPARE(stack->isClean(), clean);
    QCOMPARE(seen, cleanSignals);
}

void tst_PdmuUndoManager::actionsFollowTheStack()
{
    QStringList log;
    PdmuUndoManager manager;
    QCOMPARE(manager.undoAction()->text(), QStringLiteral("Desfazer"));
    QCOMPARE(manager.redoAction()->text(), QStringLiteral("Refazer"));
    QVERIFY(!manager.undoAction()->isEnabled());
    QVERIFY(!manager.redoAction()->isEnabled());
    // As their QObject parent the manager deletes both actions, so they must not be used after it
    // is gone.
    QCOMPARE(manager.undoAction()->parent(), &manager);
    QCOMPARE(manager.redoAction()->parent(), &manager);

    manager.pushCommand(new TstManagerCommand(QStringLiteral("Alteração de curva"), &log));
    manager.pushCommand(new TstManagerCommand(QStringLiteral("Inserção"), &log));
    QCOMPARE(manager.undoAction()->text(), QStringLiteral("Desfazer - Inserção"));

    manager.undoAction()->trigger();
    QCOMPARE(log.last(), QStringLiteral("undo Inserção"));
    QCOMPARE(manager.undoAction()->text(), QStringLiteral("Desfazer - Alteração de curva"));
    QCOMPARE(manager.redoAction()->text(), QStringLiteral("Refazer - Inserção"));
    QVERIFY(manager.redoAction()->isEnabled());

    manager.undoAction()->trigger();
    QVERIFY(!manager.undoAction()->isEnabled());
    QCOMPARE(manager.undoAction()->text(), QStringLiteral("Desfazer"));
    manager.redoAction()->trigger();
    manager.redoAction()->trigger();
    // The commands come back oldest first. Two undos precede these entries, which is why only the
    // last two are compared.
    QCOMPARE(log.mid(log.size() - 2),
             QStringList({"redo Alteração de curva", "redo Inserção"}));
    QVERIFY(!manager.redoAction()->isEnabled());
    QCOMPARE(manager.redoAction()->text(), QStringLiteral("Refazer"));
    // A trigger with nothing to redo does nothing.
    manager.redoAction()->trigger();
    // Two undos and two redos. A fifth entry would mean that the disabled action still reached the
    // stack.
    QCOMPARE(log.size(), 4);
}

void tst_PdmuUndoManager::stackSignals()
{
    QStringList log;
    PdmuUndoStack stack;
    QSignalSpy index(&stack, &PdmuUndoStack::indexChanged);
    QSignalSpy canUndo(&stack, &PdmuUndoStack::canUndoChanged);
    QSignalSpy canRedo(&stack, &PdmuUndoStack::canRedoChanged);
    QSignalSpy undoText(&stack, &PdmuUndoStack::undoTextChanged);
    QSignalSpy redoText(&stack, &PdmuUndoStack::redoTextChanged);
    QSignalSpy removed(&stack, &PdmuUndoStack::commandsRemoved);

    stack.push(new TstManagerCommand(QStringLiteral("a"), &log));
    stack.push(new TstManagerCommand(QStringLiteral("b"), &log));
    QCOMPARE(index.count(), 2);
    QCOMPARE(index.last().at(0).toInt(), 2);
    // Two pushes but one signal: undo was already possible after the first push, and the signal
    // reports changes, not steps.
    QCOMPARE(canUndo.count(), 1);
    QCOMPARE(undoText.last().at(0).toString(), QStringLiteral("- b"));

    stack.undo();
    QCOMPARE(index.last().at(0).toInt(), 1);
    QCOMPARE(canRedo.count(), 1);
    QCOMPARE(canRedo.last().at(0).toBool(), true);
    QCOMPARE(redoText.last().at(0).toString(), QStringLiteral("- b"));

    // Nothing to undo at the bottom: no signal.
    stack.undo();
    // Taken at index 0. Neither the undo with nothing to undo nor the removal of b above the index
    // may raise this count.
    const int indexSignals = index.count();
    stack.undo();
    QCOMPARE(index.count(), indexSignals);

    // A removal above the index moves nothing: no index signal, but the redo side changes.
    stack.removeCommands({1});
    QCOMPARE(removed.count(), 1);
    QCOMPARE(index.count(), indexSignals);
    QCOMPARE(redoText.last().at(0).toString(), QStringLiteral("- a"));
    // Out-of-range and repeated indexes are ignored.
    stack.removeCommands({5, -1});
    QCOMPARE(removed.count(), 1);
    QCOMPARE(stack.count(), 1);
    stack.redo();
    // The redo has put the index at 1. The repeated position must count once, which gives the 0
    // checked below; counted twice it would lead to -1.
    stack.removeCommands({0, 0});
    QCOMPARE(stack.count(), 0);
    QCOMPARE(index.last().at(0).toInt(), 0);
    QCOMPARE(canUndo.last().at(0).toBool(), false);

    stack.push(new TstManagerCommand(QStringLiteral("c"), &log));
    // Forgets the signal of the push, so that the single one counted below comes from the clear.
    index.clear();
    stack.clear();
    QCOMPARE(index.count(), 1);
    QCOMPARE(index.last().at(0).toInt(), 0);
    QCOMPARE(undoText.last().at(0).toString(), QString());
}

void tst_PdmuUndoManager::setIndexRunsEveryStep()
{
    QStringList log;
    PdmuUndoStack stack;
    for (const char *name : {"a", "b", "c", "d"})
        stack.push(new TstManagerCommand(QString::fromLatin1(name), &log));
    log.clear();
    // Walks from 4 to 1 with one undo for each step, top first. Setting the number without running
    // the commands would leave the data out of step with the index.
    stack.setIndex(1);
    QCOMPARE(log, QStringList({"undo d", "undo c", "undo b"}));
    log.clear();
    // Targets outside 0 to count() are clamped: 99 stops at 4 after three redos, and -3 stops at 0
    // after four undos.
    stack.setIndex(99);
    QCOMPARE(log, QStringList({"redo b", "redo c", "redo d"}));
    QCOMPARE(stack.index(), 4);
    log.clear();
    stack.setIndex(-3);
    QCOMPARE(log.size(), 4);
    QCOMPARE(stack.index(), 0);
    // Valid positions are 0 to 3 here. Callers can probe one past either end and get null.
    QVERIFY(stack.command(-1) == nullptr);
    QVERIFY(stack.command(4) == nullptr);
}

void tst_PdmuUndoManager::destroyingStackDeletesCommands()
{
    QStringList log;
    {
        PdmuUndoManager manager;
        auto *group = new PdmuUndoCommand(QStringLiteral("Passo"));
        // The group itself logs nothing, being a plain PdmuUndoCommand. The two deletions counted
        // below are this child, deleted through its group, and "top", which the stack deletes
        // although it is undone.
        new TstManagerCommand(QStringLiteral("child"), &log, nullptr, 0, group);
        manager.pushCommand(group);
        manager.pushCommand(new TstManagerCommand(QStringLiteral("top"), &log));
        manager.undoStack()->undo();
    }
    QCOMPARE(log.filter(QStringLiteral("delete")).size(), 2);
    QVERIFY(log.contains(QStringLiteral("delete child")));
    QVERIFY(log.contains(QStringLiteral("delete top")));
}

void tst_PdmuUndoManager::singleInstanceCanBeReset()
{
    QStringList log;
    PdmuUndoManager *manager = PdmuUndoManager::instance();
    QCOMPARE(PdmuUndoManager::instance(), manager);
    manager->pushCommand(new TstManagerCommand(QStringLiteral("a"), &log));
    // A QPointer turns null when its object is destroyed, so it can be read after
    // destroyInstance(), when the raw pointer must not be used.
    QPointer<PdmuUndoManager> guard(manager);
    PdmuUndoManager::destroyInstance();
    QVERIFY(guard.isNull());
    QCOMPARE(log, QStringList({"delete a"}));
    PdmuUndoManager *fresh = PdmuUndoManager::instance();
    QVERIFY(fresh != nullptr);
    QCOMPARE(fresh->undoStack()->count(), 0);
    QCOMPARE(fresh->lastIndex(), -1);

    // The end of the event loop drops the history, so no command outlives the model.
    fresh->pushCommand(new TstManagerCommand(QStringLiteral("b"), &log));
    // Invoking the signal by name runs what is connected to it without quitting, so the test can
    // go on and look at the stack.
    QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit");
    QCOMPARE(fresh->undoStack()->count(), 0);
    QCOMPARE(log.last(), QStringLiteral("delete b"));
    // The first call deletes the manager, and the second finds none and has to do nothing.
    PdmuUndoManager::destroyInstance();
    PdmuUndoManager::destroyInstance();
}

QTEST_MAIN(tst_PdmuUndoManager)
#include "tst_pdmuUndoManager.moc"
