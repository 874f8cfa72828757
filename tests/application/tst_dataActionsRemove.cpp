// Removing data items of any kind: one question per object with the remember box from two
// ids on, the objects that go with a removed parent neither asked for nor removed twice, and
// one undo step (images by their own).

#include "dataActions.h"
#include "geoData.h"
#include "pdmMarkerManager.h"
#include "pdmQuery.h"
#include "pdmuSnapshot.h"
#include "pdmuUndoManager.h"
#include "projectTreeFixture.h"
#include "treeOpsTestDialogs.h"
#include "zornaTestUnits.h"

#include <QTest>

class TestDataActionsRemove : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void asksOnceForAWellWithItsData();
    void removesGroupsOfAWellKept();
    void remembersForTheRunOnly_data();
    void remembersForTheRunOnly();
    void asksForGisAndImagesFirst();
    void ignoresStaleRows();
    void undoesAMixedRemoval();
    void keepsTheCatalogueColumns();

private:
    QtActionData actionData(const QList<PdmSharedBaseObject> &objects) const;
    // Undo puts a removed well or zone back at the end of its owner's list: the lines are
    // compared as a set, every object with its identity, values and registration.
    QStringList snapshot() const
    {
        QStringList lines = pdmuSnapshot(m_f->dm, m_f->root);
        for (QString &line : lines)
            line = line.trimmed();
        lines.sort();
        return lines;
    }

    std::unique_ptr<ProjectTreeFixture> m_f;
    std::unique_ptr<TreeOpsTestDialogs> m_dialogs;
    std::unique_ptr<DataActions> m_actions;
};

void TestDataActionsRemove::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TestDataActionsRemove::init()
{
    m_f = buildProjectTreeFixture(false);
    m_dialogs = std::make_unique<TreeOpsTestDialogs>();
    m_actions = std::make_unique<DataActions>(nullptr, nullptr, nullptr);
    m_actions->setProject(m_f->project.get());
    PdmuUndoManager::instance()->clear();
}

void TestDataActionsRemove::cleanup()
{
    PdmuUndoManager::instance()->clear();
    m_actions.reset();
    m_dialogs.reset();
    m_f.reset();
}

QtActionData TestDataActionsRemove::actionData(const QList<PdmSharedBaseObject> &objects) const
{
    QtActionData data;
    data.parameters << QVariant(0x0);
    for (const PdmSharedBaseObject &object : objects)
        data.parameters << QVariant::fromValue(object->id());
    return data;
}

void TestDataActionsRemove::asksOnceForAWellWithItsData()
{
    const QStringList before = snapshot();
    const PdmSharedCurve gr = m_f->run1->curve(QStringLiteral("GR"));
    m_actions->removeTriggered(actionData({m_f->w1, m_f->run1, m_f->deep, gr}), false);
    QCOMPARE(m_dialogs->asked, QStringList{QStringLiteral("Atenção|Deseja realmente remover o poço 'W1'?\nTodos os "
                                                          "dados pertencentes ao poço também serão removidos.")});
    QCOMPARE(m_dialogs->forgotten, QStringList{QStringLiteral("DATAACTIONS_REMOVETRIGGERED")});
    QCOMPARE(treeOpsUndoTexts(), QStringList{QStringLiteral("- Remoção de objeto(s): W1")});
    QCOMPARE(m_f->root->wells().size(), 1);
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    stack->undo();
    QCOMPARE(snapshot(), before);
    stack->redo();
    QCOMPARE(m_f->root->wells().size(), 1);
    stack->undo();
    QCOMPARE(snapshot(), before);
}

void TestDataActionsRemove::removesGroupsOfAWellKept()
{
    const PdmSharedCurve gr = m_f->run1->curve(QStringLiteral("GR"));
    m_dialogs->yes_ = {false, true, true};
    m_actions->removeTriggered(actionData({gr, m_f->run1, m_f->w1, m_f->deep}), false);
    QCOMPARE(m_dialogs->asked.size(), 3);
    QVERIFY(m_dialogs->asked.at(1).startsWith(QStringLiteral("Atenção|Deseja realmente remover o grupo de curvas 'RUN1'?")));
    QCOMPARE(treeOpsUndoTexts(), QStringList{QStringLiteral("- Remoção de objeto(s): W1::RUN1 e outros")});
    QCOMPARE(m_f->w1->curveGroups().size(), 3);
    QCOMPARE(m_f->root->wells().size(), 2);
}

void TestDataActionsRemove::remembersForTheRunOnly_data()
{
    QTest::addColumn<bool>("single");
    QTest::newRow("one id") << true;
    QTest::newRow("three ids") << false;
}

void TestDataActionsRemove::remembersForTheRunOnly()
{
    QFETCH(bool, single);
    PdmSharedSection s1 = m_f->root->sections().first().data();
    PdmSharedSection s2 = m_f->root->sections().last().data();
    QList<PdmSharedBaseObject> objects{m_f->w2};
    if (!single)
        objects << s1 << s2;
    m_dialogs->yes_ = {true};
    m_dialogs->remember = {true};
    m_actions->removeTriggered(actionData(objects), false);
    QCOMPARE(m_dialogs->rememberBoxes, QList<bool>{!single});
    QCOMPARE(m_dialogs->rememberTexts.first(),
             single ? QString() : QStringLiteral("Lembrar resposta para o restante dos objetos selecionados"));
    QCOMPARE(treeOpsUndoTexts(), QStringList{single ? QStringLiteral("- Remoção de objeto(s): W2")
                                                    : QStringLiteral("- Remoção de objeto(s): W2 e outros")});
    QCOMPARE(m_f->root->sections().size(), single ? 2 : 0);
    // The next run asks again, and an all-No run pushes nothing.
    m_dialogs->yes_ = {false};
    m_actions->removeTriggered(actionData({m_f->w1}), false);
    QCOMPARE(m_dialogs->asked.size(), 2);
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 1);
}

void TestDataActionsRemove::asksForGisAndImagesFirst()
{
    GeoData *geo = m_f->project->geoData();
    PdmfmImageManager *images = m_f->project->imageManager();
    const PdmSharedGroupIndexRef map = geo->getGroupRefAt(0);
    const PdmSharedGroupIndexRef photo = images->wellImages(m_f->w1).first().first;
    m_actions->removeTriggered(actionData({m_f->w2, map, photo}), false);
    QCOMPARE(m_dialogs->asked,
             (QStringList{QStringLiteral("Atenção|Deseja realmente remover o dado geográfico 'Mapa topo'?"),
                          QStringLiteral("Atenção|Deseja realmente remover a imagem 'Foto 1'?"),
                          QStringLiteral("Atenção|Deseja realmente remover o poço 'W2'?\nTodos os dados pertencentes "
                                         "ao poço também serão removidos.")}));
    QCOMPARE(treeOpsUndoTexts(), (QStringList{QStringLiteral("- Remoção de imagem"),
                                              QStringLiteral("- Remoção de objeto(s): Mapa topo e outros")}));
    QCOMPARE(geo->count(), 1);
    PdmuUndoManager::instance()->undoStack()->undo();
    QCOMPARE(geo->count(), 2);
    QCOMPARE(m_f->root->wells().size(), 2);
    // Undoing the removal step does not bring the image back: it has its own step.
    QCOMPARE(images->wellImages(m_f->w1).size(), 1);

    // Images alone: no removal step of objects.
    PdmuUndoManager::instance()->clear();
    m_actions->removeTriggered(actionData({images->wellImages(m_f->w1).first().first}), false);
    QCOMPARE(treeOpsUndoTexts(), QStringList{QStringLiteral("- Remoção de imagem")});
}

void TestDataActionsRemove::ignoresStaleRows()
{
    GeoData *geo = m_f->project->geoData();
    const PdmSharedGroupIndexRef map = geo->getGroupRefAt(0);
    m_actions->removeTriggered(actionData({map}), false);
    QCOMPARE(geo->count(), 1);
    QVERIFY(map->row() < 0);
    const QStringList before = snapshot();
    // The reference of the removed data set is still registered: it names nothing now.
    m_actions->removeTriggered(actionData({map}), false);
    QCOMPARE(m_dialogs->asked.size(), 1);
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 1);
    QCOMPARE(snapshot(), before);
}

void TestDataActionsRemove::undoesAMixedRemoval()
{
    const QStringList before = snapshot();
    const PdmSharedZone zone = m_f->w1->zones().first().data();
    const PdmSharedSection s1 = m_f->root->sections().first().data();
    m_actions->removeTriggered(actionData({zone, s1, m_f->w2run1, m_f->deep->curve(QStringLiteral("DT"))}), false);
    QCOMPARE(m_dialogs->asked.size(), 4);
    QCOMPARE(treeOpsUndoTexts(), QStringList{QStringLiteral("- Remoção de objeto(s): W2::RUN1 e outros")});
    QCOMPARE(m_f->w1->zones().size(), 1);
    QCOMPARE(m_f->root->sections().size(), 1);
    QVERIFY(!m_f->deep->curve(QStringLiteral("DT")));
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    stack->undo();
    QCOMPARE(snapshot(), before);
    stack->redo();
    QCOMPARE(m_f->w2->curveGroups().size(), 0);
    QCOMPARE(m_f->w1->zones().size(), 1);
    stack->undo();
    QCOMPARE(snapshot(), before);
}

// A column of the marker catalogue's groups among the curves removed: the whole removal is
// refused naming the catalogue, told, and the project stays as it was.
void TestDataActionsRemove::keepsTheCatalogueColumns()
{
    PdmMarkerManager *markers = m_f->project->markerManager();
    QString message;
    QVERIFY2(markers->setupComponent(m_f->root, m_f->dm, nullptr, &message), qPrintable(message));
    bool created = false;
    QVERIFY(markers->createMarker(QStringLiteral("Topo Ção"), QStringLiteral("T"), {}, QString(), &created, true));
    PdmuUndoManager::instance()->clear();
    const PdmSharedCurveGroup data = PdmQuery::findProjectCurveGroup(m_f->root, m_f->dm, QStringLiteral("MarkerData"), &message);
    QVERIFY(data);
    const PdmSharedCurve column = data->curve(QStringLiteral("markerName"));
    const PdmSharedCurve gr = m_f->run1->curve(QStringLiteral("GR"));
    QVERIFY(column && gr);
    const QStringList before = snapshot();
    m_actions->removeTriggered(actionData({gr, column}), false);
    QCOMPARE(m_dialogs->shown.size(), 1);
    QVERIFY2(m_dialogs->shown.first().startsWith(QStringLiteral("Erro|"))
                 && m_dialogs->shown.first().contains(QStringLiteral("catálogo de marcadores")),
             qPrintable(m_dialogs->shown.first()));
    QCOMPARE(snapshot(), before);
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);
}

QTEST_MAIN(TestDataActionsRemove)
#include "tst_dataActionsRemove.moc"
