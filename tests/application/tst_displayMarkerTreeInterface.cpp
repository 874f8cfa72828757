// The marker and layer table kinds: their data lists with and without state, the wells and
// types a list names, and the configuration that comes back with a restored table.
#include "markerCatalogueFixture.h"
#include "modalAnswerer.h"
#include "projectTreeFixture.h"
#include "zornaTestUnits.h"

#include "displayLayerTreeInterface.h"
#include "displayMarkerTreeInterface.h"
#include "displayViewerLayerTreeWidget.h"
#include "displayViewerMarkerBaseTreeModel.h"
#include "displayViewerMarkerBaseTreeView.h"
#include "displayViewerMarkerTreeWidget.h"
#include "pdmMarkerBaseObjTypeRef.h"
#include "pdmMarkerTreeProxy.h"
#include "pdmuUndoManager.h"
#include "project.h"

#include <QHeaderView>
#include <QTest>

#include <memory>

// Checks the two table kinds against a small project that init() builds anew for a test run and
// cleanup() takes down again. Both kinds get the same project, so they read the same wells,
// markers and manager. dataLists() needs no widget: it compares the lists the kinds write for a
// null one. createInstance() is one long sequence in which later steps use earlier results: the
// attributes saved from the second table are what the third is restored from, so its steps cannot
// be reordered freely.
class TstDisplayMarkerTreeInterface : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The id type has to be known to the meta-type system before the tests wrap ids in
        // QVariant.
        PdmRegisterIdMetaType();
        markerTestInstallEvaluator();
        QString error;
        QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    }
    void init()
    {
        // The marker manager is set up on the fixture's root before the kinds receive the project,
        // so they are handed one whose manager is ready.
        m_f = buildProjectTreeFixture(false);
        QString message;
        QVERIFY2(m_f->project->markerManager()->setupComponent(m_f->root, m_f->dm, nullptr, &message),
                 qPrintable(message));
        m_markers = std::make_unique<DisplayMarkerTreeInterface>(nullptr);
        m_layers = std::make_unique<DisplayLayerTreeInterface>(nullptr);
        m_markers->setProject(m_f->project.get());
        m_layers->setProject(m_f->project.get());
    }
    void cleanup()
    {
        // The kinds were given a plain pointer to the project, so they go before the fixture that
        // owns it. The undo manager is destroyed in between, while the project still exists.
        m_markers.reset();
        m_layers.reset();
        PdmuUndoManager::destroyInstance();
        m_f.reset();
    }

    void dataLists_data()
    {
        QTest::addColumn<bool>("layers");
        QTest::addColumn<bool>("withState");
        QTest::addColumn<QVariantList>("expected");
        // With state, two entries come in front: the word SaveState and a text. The last two
        // entries are the same name and number that the plain list holds, as the first and third
        // rows show for markers.
        QTest::newRow("markers, state") << false << true
                                        << QVariantList{QStringLiteral("SaveState"), QStringLiteral("10;4294967295"),
                                                        QStringLiteral("TreeDisplayMarker"), 65536};
        QTest::newRow("layers, state") << true << true
                                       << QVariantList{QStringLiteral("SaveState"), QStringLiteral("12;4294967295"),
                                                       QStringLiteral("TreeDisplayLayer"), 131072};
        QTest::newRow("markers") << false << false << QVariantList{QStringLiteral("TreeDisplayMarker"), 65536};
    }
    void dataLists()
    {
        QFETCH(bool, layers);
        QFETCH(bool, withState);
        QFETCH(QVariantList, expected);
        // The two interfaces are different classes, so the conditional needs one side cast to the
        // base; the other then converts by itself.
        DisplayMarkerBaseTreeInterface *kind = layers ? static_cast<DisplayMarkerBaseTreeInterface *>(m_layers.get())
                                                      : m_markers.get();
        // No widget is passed, so the result can depend on the kind and the flag alone.
        QCOMPARE(kind->data(nullptr, withState), expected);
    }

    // An empty list opens nothing; the type name and mask alone open a table of everything; a
    // well and a type reference of another well open both wells, that type only.
    void createInstance()
    {
        // The type name is also passed as an argument of its own, but that does not stand in for
        // the missing list: the result must be null.
        QVERIFY(!m_markers->createInstance(nullptr, QStringLiteral("TreeDisplayMarker"), {}, {}, {}));
        PdmMarkerManager *markers = m_f->project->markerManager();
        bool created = false;
        markers->createMarker(QStringLiteral("A"), QStringLiteral("Topo"), {}, QString(), &created, true);
        markers->createMarker(QStringLiteral("B"), QStringLiteral("Base"), {}, QString(), &created, true);

        // Kept for the restore step below, where a list that names no well and no type is needed.
        const QVariantList plain{QStringLiteral("TreeDisplayMarker"), 65536};
        std::unique_ptr<QWidget> all(m_markers->createInstance(nullptr, QStringLiteral("TreeDisplayMarker"), {},
                                                               plain, {}));
        auto *table = qobject_cast<DisplayViewerMarkerTreeWidget *>(all.get());
        QVERIFY(table);
        QVERIFY(!table->proxy()->useFilter());
        QVERIFY(!table->view()->isColumnHidden(2));
        QVERIFY(!table->view()->isColumnHidden(3));

        // The list below carries the id alone, so this local shared pointer keeps the reference
        // alive while the id is looked up.
        auto ref = m_f->dm->createShared(new PdmMarkerBaseObjTypeRef(1, QStringLiteral("Topo"), m_f->w2));
        // After the name and number come well w1, the reference that leads to w2 and Topo, a text
        // that is no id, and an id given to nothing here. The last two must be passed over without
        // stopping the table from opening.
        const QVariantList named{QStringLiteral("TreeDisplayMarker"), 65536, QVariant::fromValue(m_f->w1->id()),
                                 QVariant::fromValue(ref->id()), QStringLiteral("not an id"),
                                 QVariant::fromValue(PdmId(4000000000u))};
        std::unique_ptr<QWidget> some(m_markers->createInstance(nullptr, QStringLiteral("TreeDisplayMarker"), {},
                                                                named, {}));
        table = qobject_cast<DisplayViewerMarkerTreeWidget *>(some.get());
        QVERIFY(table);
        QCOMPARE(table->proxy()->typeFilter(), QSet<QString>{QStringLiteral("Topo")});
        // Columns are looked up, not assumed. A result below 2 fails here, before it could be used
        // as a well column.
        const int c1 = table->treeModel()->columnOfWell(m_f->w1);
        const int c2 = table->treeModel()->columnOfWell(m_f->w2);
        QVERIFY(c1 >= 2 && c2 >= 2);
        QVERIFY(!table->view()->isColumnHidden(c1));
        QVERIFY(!table->view()->isColumnHidden(c2));

        // The state the kind saves comes back with the restored table.
        table->view()->header()->setSectionHidden(c2, true);
        // Taken after w2's column is hidden. The table had opened with that column visible, so a
        // hidden column later proves that the state was read.
        const QVariantMap state = m_markers->stateAttributes(table);
        ModalAnswerer answerer;
        std::unique_ptr<QWidget> restored(m_markers->createInstance(nullptr, QStringLiteral("TreeDisplayMarker"), {},
                                                                    plain, state));
        // The plain list asks for everything, so the hidden column and the Topo filter can come
        // from the state alone. The column numbers of the first table are reused, which relies on
        // both tables having the same column order.
        auto *again = qobject_cast<DisplayViewerMarkerTreeWidget *>(restored.get());
        QVERIFY(again);
        QVERIFY(again->view()->isColumnHidden(c2));
        QVERIFY(!again->view()->isColumnHidden(c1));
        QCOMPARE(again->proxy()->typeFilter(), QSet<QString>{QStringLiteral("Topo")});
        // The answerer was made just before the restore, so an empty list means that the restore
        // raised no message.
        QVERIFY(answerer.texts.isEmpty());
        QVERIFY(m_markers->canCopy(again) && !m_markers->canCopy(nullptr));
        QCOMPARE(m_markers->toolBar(again), again->toolBar());

        std::unique_ptr<QWidget> layerTable(m_layers->createInstance(nullptr, QStringLiteral("TreeDisplayLayer"), {},
                                                                     {QStringLiteral("TreeDisplayLayer"), 131072}, {}));
        QVERIFY(qobject_cast<DisplayViewerLayerTreeWidget *>(layerTable.get()));
    }

private:
    // Members are destroyed in reverse order, so the fixture outlives both kinds even if cleanup()
    // did not run.
    std::unique_ptr<ProjectTreeFixture> m_f;
    std::unique_ptr<DisplayMarkerTreeInterface> m_markers;
    std::unique_ptr<DisplayLayerTreeInterface> m_layers;
};

// The macro supplies main() with an application object, which widgets need. The moc file is
// included because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TstDisplayMarkerTreeInterface)
#include "tst_displayMarkerTreeInterface.moc"
