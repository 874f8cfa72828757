/*
 * Checks how PdmuOriginControl records where a well's data came from, as steps that can be undone.
 * The typical test builds a model with one well, asks makeOriginCommand for a step under a parent
 * command, pushes the parent and compares snapshots of the well taken before, after the push,
 * after undo and after redo. A well without an origin gets a root, a root becomes the father of a
 * new origin, and a derived origin is changed in place. Further tests cover the operation texts,
 * the readers, the length of the history and the comment command.
 */
#include "pdmuOriginControl.h"
#include "pdmuSnapshot.h"
#include "pdmuUndoManager.h"

#include "pdmDataManager.h"
#include "pdmOrigin.h"
#include "pdmWell.h"
#include "platformUtils.h"

#include <QDateTime>
#include <QTest>

#include <memory>

namespace {

// Holds the manager and one well that starts without an origin. The manager is declared first and
// so is destroyed last, after the well pointer has been released.
struct TstOriginModel
{
    std::unique_ptr<PdmDataManager> dm{new PdmDataManager};
    PdmSharedWell well;

    TstOriginModel() { well = dm->createShared(new PdmWell(QStringLiteral("W"))); }

    // What the well sees (the registry's origins are checked apart).
    QStringList snapshot() const { return pdmuSnapshot(dm.get(), well, false); }
    PdmSharedOrigin origin() const { return well->origin().data(); }

    // A root origin of an import by someone else, long ago.
    PdmSharedOrigin giveRoot()
    {
        // User and date are fixed values unlike those of a new origin, and no father is set. The
        // origin is attached directly, without a command, so a snapshot taken afterwards already
        // contains it and no undo removes it.
        PdmSharedOrigin root = dm->createShared(new PdmOrigin(PdmId()));
        root->setSrcType(1);
        root->setUser(QStringLiteral("fulano"));
        root->setDate(QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)));
        root->addObjectAttribute(PdmuOriginControl::srcTypeImportedFile(),
                                 QStringLiteral("poco.las"));
        well->setOrigin(PdmHandle<PdmOrigin>(root));
        return root;
    }
};

} // namespace

class tst_PdmuOriginControl : public QObject
{
    Q_OBJECT

private slots:
    void operationText_data();
    void operationText();
    void readers();
    void newObjectGetsRoot();
    void rootBecomesFather();
    void derivedUpdatedInPlace();
    void inPlaceUndoDropsAddedAttributes();
    void fatherGiven_data();
    void fatherGiven();
    void newestHundredLines();
    void nothingBuilt_data();
    void nothingBuilt();
    void commentCommand_data();
    void commentCommand();
};

// The rows take codes from both ends of the range 0 to 17. The codes just outside it, -1 and 18,
// must give the text for an unknown operation.
void tst_PdmuOriginControl::operationText_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("text");
    QTest::newRow("agp") << 0 << QStringLiteral("Importação de arquivo AGP");
    QTest::newRow("dlis") << 3 << QStringLiteral("Importação de arquivo DLIS");
    QTest::newRow("veltorim") << 5 << QStringLiteral("Importação da base integrada da Veltorim");
    QTest::newRow("user") << 7 << QStringLiteral("Inserção de dados pelo usuário");
    QTest::newRow("numeric") << 9 << QStringLiteral("Alteração no tipo da curva para \"Numérico\"");
    QTest::newRow("text") << 10 << QStringLiteral("Alteração no tipo da curva para \"Texto\"");
    QTest::newRow("move") << 13 << QStringLiteral("Movimentação (mover/copiar) de curva");
    QTest::newRow("ndim") << 16 << QStringLiteral("Desagrupamento de curva N-Dimensional");
    QTest::newRow("vertices") << 17 << QStringLiteral("Alteração na lista de vértices da seção");
    QTest::newRow("18") << 18 << QStringLiteral("Operação desconhecida");
    QTest::newRow("-1") << -1 << QStringLiteral("Operação desconhecida");
}

void tst_PdmuOriginControl::operationText()
{
    QFETCH(int, operation);
    QFETCH(QString, text);
    QCOMPARE(PdmuOriginControl::operationText(operation), text);
}

// The readers work on an origin that belongs to no manager. The keys are written out here instead
// of taken from the key functions, so the test also pins the stored spelling. The number 42 must
// be read as the text 42, and a missing attribute or a null origin gives a null string.
void tst_PdmuOriginControl::readers()
{
    PdmSharedOrigin origin(new PdmOrigin(PdmId(PdmWorkingCopyId)));
    origin->addObjectAttribute(QStringLiteral("MappingName"), QStringLiteral("map1"));
    origin->addObjectAttribute(QStringLiteral("MappingCurve"), 42);
    QCOMPARE(PdmuOriginControl::mappingName(origin), QStringLiteral("map1"));
    QCOMPARE(PdmuOriginControl::lithologyMappingCurve(origin), QStringLiteral("42"));
    QVERIFY(PdmuOriginControl::comment(origin).isNull());
    QVERIFY(PdmuOriginControl::importedFile(PdmSharedOrigin()).isNull());
}

void tst_PdmuOriginControl::newObjectGetsRoot()
{
    TstOriginModel m;
    PdmuUndoManager manager;
    const QStringList before = m.snapshot();
    auto *group = new PdmuUndoCommand(QStringLiteral("Criação"));
    // The new origin is registered at once, but the well is left alone until the parent command is
    // pushed. A caller can therefore use the returned origin while it is still building the group.
    const PdmSharedOrigin origin =
        PdmuOriginControl::makeOriginCommand(m.dm.get(), m.well, 2, 7, group);
    QVERIFY(origin);
    QVERIFY(m.dm->isRegistered(origin->id()));
    QCOMPARE(group->child(0)->text(), QStringLiteral("- Criação de Origem"));
    // Attached only when the group is pushed.
    QVERIFY(m.well->origin().id().isNull());
    manager.pushCommand(group);
    QCOMPARE(m.origin(), origin);
    QCOMPARE(origin->srcType(), 2);
    // A first origin is a root: it has no father and does not count as modified.
    QVERIFY(!origin->modified());
    QVERIFY(origin->father().id().isNull());
    QCOMPARE(PdmuOriginControl::lastOperations(origin),
             QStringLiteral("Inserção de dados pelo usuário"));
    const QStringList applied = m.snapshot();
    manager.undoStack()->undo();
    QCOMPARE(m.snapshot(), before);
    // Undo takes the origin out of the registry even though this test still holds a pointer to it.
    // Redo must register it again under the same id.
    QVERIFY(!m.dm->isRegistered(origin->id()));
    manager.undoStack()->redo();
    QCOMPARE(m.snapshot(), applied);
    QVERIFY(m.dm->isRegistered(origin->id()));
}

// The root itself is kept as it was. The well moves to a new origin that names the root as father,
// and undo moves it back.
void tst_PdmuOriginControl::rootBecomesFather()
{
    TstOriginModel m;
    PdmuUndoManager manager;
    const PdmSharedOrigin root = m.giveRoot();
    const QStringList before = m.snapshot();
    auto *group = new PdmuUndoCommand(QStringLiteral("Reamostragem"));
    const PdmSharedOrigin derived =
        PdmuOriginControl::makeOriginCommand(m.dm.get(), m.well, 3, 14, group);
    QVERIFY(derived && derived != root);
    QCOMPARE(group->child(0)->text(), QStringLiteral("- Atualização de Origem"));
    QCOMPARE(m.origin(), root);
    manager.pushCommand(group);
    QCOMPARE(m.origin(), derived);
    QCOMPARE(derived->father().id(), root->id());
    QVERIFY(derived->modified());
    // The history starts with this operation alone, since the root had no operations recorded:
    // code 14 gives the single line Reamostragem.
    QCOMPARE(PdmuOriginControl::lastOperations(derived), QStringLiteral("Reamostragem"));
    const QStringList applied = m.snapshot();
    manager.undoStack()->undo();
    QCOMPARE(m.origin(), root);
    QCOMPARE(m.snapshot(), before);
    // Nothing names the derived origin any more: the registry lets it go, and takes it back.
    QVERIFY(!m.dm->isRegistered(derived->id()));
    QVERIFY(m.dm->isRegistered(root->id()));
    manager.undoStack()->redo();
    QCOMPARE(m.snapshot(), applied);
    QVERIFY(m.dm->isRegistered(derived->id()));
}

void tst_PdmuOriginControl::derivedUpdatedInPlace()
{
    TstOriginModel m;
    PdmuUndoManager manager;
    m.giveRoot();
    auto *first = new PdmuUndoCommand(QStringLiteral("1"));
    const PdmSharedOrigin derived =
        PdmuOriginControl::makeOriginCommand(m.dm.get(), m.well, 3, 14, first);
    manager.pushCommand(first);
    // These edits bypass the undo stack, so they come before the snapshot. The user name set here
    // lets the test see the update replace it with the current user and the undo bring it back.
    derived->setUser(QStringLiteral("beltrano"));
    derived->setDate(QDateTime(QDate(2021, 5, 6), QTime(7, 8, 9)));
    const QStringList before = m.snapshot();

    auto *second = new PdmuUndoCommand(QStringLiteral("2"));
    // The returned origin is the one the well already has. Its content must not change before the
    // push, which the next snapshot confirms.
    QCOMPARE(PdmuOriginControl::makeOriginCommand(m.dm.get(), m.well, 2, 15, second), derived);
    QCOMPARE(m.snapshot(), before);
    manager.pushCommand(second);
    QCOMPARE(m.origin(), derived);
    // New operations go to the end, one to a line: code 14 gave the first line and code 15 adds
    // the second. The source type goes from 3 to 2 in the same step, and undo restores both.
    QCOMPARE(PdmuOriginControl::lastOperations(derived),
             QStringLiteral("Reamostragem\nDivisão de curva"));
    QCOMPARE(derived->srcType(), 2);
    QCOMPARE(derived->user(), currentUserName());
    const QStringList applied = m.snapshot();
    manager.undoStack()->undo();
    QCOMPARE(PdmuOriginControl::lastOperations(derived), QStringLiteral("Reamostragem"));
    QCOMPARE(derived->user(), QStringLiteral("beltrano"));
    QCOMPARE(derived->srcType(), 3);
    QCOMPARE(m.snapshot(), before);
    manager.undoStack()->redo();
    QCOMPARE(m.snapshot(), applied);
}

// The in-place update brings an attribute the origin did not have; its undo takes it away.
void tst_PdmuOriginControl::inPlaceUndoDropsAddedAttributes()
{
    TstOriginModel m;
    PdmuUndoManager manager;
    m.giveRoot();
    auto *first = new PdmuUndoCommand(QStringLiteral("1"));
    const PdmSharedOrigin derived =
        PdmuOriginControl::makeOriginCommand(m.dm.get(), m.well, 3, 14, first);
    manager.pushCommand(first);
    // Stored before the update to show that new attributes are added to the existing ones: the
    // comment must outlive the push and the undo alike.
    derived->addObjectAttribute(PdmuOriginControl::commentKey(), QStringLiteral("fica"));
    const QStringList before = m.snapshot();

    auto *second = new PdmuUndoCommand(QStringLiteral("2"));
    // The null origin means that no father is given, so the well's own derived origin is updated.
    // The two pairs are extra attributes that it does not have yet.
    PdmuOriginControl::makeOriginCommand(
        m.dm.get(), m.well, 3, 8, second, PdmSharedOrigin(),
        {{PdmuOriginControl::mappingNameKey(), QStringLiteral("map1")},
         {PdmuOriginControl::mappingCurveKey(), QStringLiteral("LITO")}});
    manager.pushCommand(second);
    QCOMPARE(PdmuOriginControl::mappingName(derived), QStringLiteral("map1"));
    QCOMPARE(PdmuOriginControl::comment(derived), QStringLiteral("fica"));
    manager.undoStack()->undo();
    // The check is for presence, not value: undo must remove the keys, not leave them behind with
    // an empty value.
    QVERIFY(!derived->hasObjectAttribute(PdmuOriginControl::mappingNameKey()));
    QVERIFY(!derived->hasObjectAttribute(PdmuOriginControl::mappingCurveKey()));
    QCOMPARE(PdmuOriginControl::comment(derived), QStringLiteral("fica"));
    QCOMPARE(m.snapshot(), before);
    manager.undoStack()->redo();
    QCOMPARE(PdmuOriginControl::lithologyMappingCurve(derived), QStringLiteral("LITO"));
}

// With a derived father the history goes on from its line, Divisão de curva, followed by
// Reamostragem. With a root father there is nothing to carry over.
void tst_PdmuOriginControl::fatherGiven_data()
{
    QTest::addColumn<bool>("derivedFather");
    QTest::addColumn<QString>("operations");
    QTest::newRow("root father") << false << QStringLiteral("Reamostragem");
    QTest::newRow("derived father") << true << QStringLiteral("Divisão de curva\nReamostragem");
}

// A new origin hangs under a root: a derived father hands on its own root and history.
void tst_PdmuOriginControl::fatherGiven()
{
    QFETCH(bool, derivedFather);
    QFETCH(QString, operations);
    TstOriginModel m;
    PdmuUndoManager manager;
    PdmSharedOrigin root = m.dm->createShared(new PdmOrigin(PdmId()));
    PdmSharedOrigin father = root;
    // Having a father is what makes this origin a derived one; its single history line is there to
    // be inherited.
    if (derivedFather) {
        father = m.dm->createShared(new PdmOrigin(PdmId()));
        father->setFather(PdmHandle<PdmOrigin>(root));
        father->addObjectAttribute(PdmuOriginControl::lastOperationsKey(),
                                   QStringLiteral("Divisão de curva"));
    }
    auto *group = new PdmuUndoCommand(QStringLiteral("Cópia"));
    const PdmSharedOrigin origin =
        PdmuOriginControl::makeOriginCommand(m.dm.get(), m.well, 3, 14, group, father);
    manager.pushCommand(group);
    QCOMPARE(m.origin(), origin);
    // Holds for both rows. Even with a derived father the new origin points to the root, so the
    // chain does not grow longer with each copy.
    QCOMPARE(origin->father().id(), root->id());
    QVERIFY(origin->modified());
    QCOMPARE(PdmuOriginControl::lastOperations(origin), operations);
}

void tst_PdmuOriginControl::newestHundredLines()
{
    PdmSharedOrigin origin(new PdmOrigin(PdmId(PdmWorkingCopyId)));
    // Appends 101 lines: one with code 0, then a hundred with code 7. With a limit of 100 the
    // oldest must go, and as the only line with the AGP text its absence is easy to check.
    for (int i = 0; i < 101; ++i)
        PdmuOriginControl::appendLastOperation(origin, i == 0 ? 0 : 7);
    const QStringList lines =
        PdmuOriginControl::lastOperations(origin).split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 100);
    QVERIFY(!lines.contains(QStringLiteral("Importação de arquivo AGP")));
    PdmuOriginControl::appendLastOperation(origin, 14);
    // One more line on a full history pushes out another old one: 99 line breaks still mean 100
    // lines, with the newest at the end.
    QCOMPARE(PdmuOriginControl::lastOperations(origin).count(QLatin1Char('\n')), 99);
    QVERIFY(PdmuOriginControl::lastOperations(origin).endsWith(QStringLiteral("\nReamostragem")));
}

// Each row spoils a single precondition and leaves the others intact, so a failure points to the
// one that was not checked.
void tst_PdmuOriginControl::nothingBuilt_data()
{
    QTest::addColumn<bool>("withManager");
    QTest::addColumn<bool>("withObject");
    QTest::addColumn<bool>("unloadableOrigin");
    QTest::newRow("no data manager") << false << true << false;
    QTest::newRow("no object") << true << false << false;
    QTest::newRow("origin not loadable") << true << true << true;
}

void tst_PdmuOriginControl::nothingBuilt()
{
    QFETCH(bool, withManager);
    QFETCH(bool, withObject);
    QFETCH(bool, unloadableOrigin);
    TstOriginModel m;
    // The handle has an id but nothing can be loaded for it. This differs from a well without an
    // origin, whose id is null and which would get a root; here nothing may be built, and the
    // unresolved origin is not replaced.
    if (unloadableOrigin)
        m.well->setOrigin(PdmHandle<PdmOrigin>(PdmId(999), nullptr));
    PdmuUndoCommand group(QStringLiteral("x"));
    const PdmSharedOrigin origin = PdmuOriginControl::makeOriginCommand(
        withManager ? m.dm.get() : nullptr, withObject ? m.well : PdmSharedWell(), 2, 7, &group);
    QVERIFY(!origin);
    // A refused call leaves the parent command without children, so the caller has no empty step
    // to clean up.
    QCOMPARE(group.childCount(), 0);
}

// An invalid QVariant stands for a missing attribute. A missing comment and an empty one count as
// equal and need no command, while clearing an existing text is a change and does.
void tst_PdmuOriginControl::commentCommand_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<int>("children");
    QTest::newRow("absent, empty") << QVariant() << QString() << 0;
    QTest::newRow("absent, text") << QVariant() << QStringLiteral("ok") << 1;
    QTest::newRow("equal") << QVariant(QStringLiteral("ok")) << QStringLiteral("ok") << 0;
    QTest::newRow("other") << QVariant(QStringLiteral("ok")) << QStringLiteral("novo") << 1;
    QTest::newRow("cleared") << QVariant(QStringLiteral("ok")) << QString() << 1;
}

void tst_PdmuOriginControl::commentCommand()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, comment);
    QFETCH(int, children);
    PdmuUndoManager manager;
    PdmSharedOrigin origin(new PdmOrigin(PdmId(PdmWorkingCopyId)));
    if (stored.isValid())
        origin->addObjectAttribute(PdmuOriginControl::commentKey(), stored);
    auto *group = new PdmuUndoCommand(QStringLiteral("Propriedades"));
    PdmuOriginControl::makeCommentCommand(origin, comment, group);
    // A null origin must add nothing, so the count below comes from the first call alone.
    PdmuOriginControl::makeCommentCommand(PdmSharedOrigin(), comment, group);
    QCOMPARE(group->childCount(), children);
    if (children == 0) {
        // This group is not pushed, so the test has to delete it itself.
        delete group;
        return;
    }
    // The comment can be read before the push: unlike makeOriginCommand, this command makes its
    // change while it is being built.
    QCOMPARE(PdmuOriginControl::comment(origin), comment);
    manager.pushCommand(group);
    manager.undoStack()->undo();
    // For the row that started without a comment, stored is invalid, so undo has to bring back an
    // invalid value and not an empty text.
    QCOMPARE(origin->objectAttribute(PdmuOriginControl::commentKey()), stored);
}

QTEST_MAIN(tst_PdmuOriginControl)
#include "tst_pdmuOriginControl.moc"
