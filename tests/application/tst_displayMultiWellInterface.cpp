// The multi-well display kind: a new display asks for a template when several wells are shown
// (given, or the wells of the curves given); one well without registered templates, or a display
// restored from its state, asks for none. Wells of a project read back from its database, as the
// project tree hands them, open side by side.
#include "treeTestDialogs.h"
#include "pdmvGraphic.h"
#include "projectTreeFixture.h"
#include "zornaTestUnits.h"

#include "dataActions.h"
#include "displayMultiWellInterface.h"
#include "displayOrgManager.h"
#include "displayOrgPendingKind.h"
#include "displayOrgPendingTemplate.h"
#include "displayOrgTab.h"
#include "projectTreeDock.h"
#include "displayViewerMultiWellWidget.h"
#include "pdmvInit.h"
#include "pdmvMultiWellDisplay.h"

#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmIndex.h"
#include "pdmLayer.h"
#include "pdmLayerManager.h"
#include "pdmMarker.h"
#include "pdmMarkerManager.h"
#include "pdmMarkerBaseObjTypeRef.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "pdmdbSQLite.h"
#include "pdmuUndoManager.h"
#include "project.h"

#include <QTemporaryDir>
#include <QAction>
#include <QTest>
#include <QToolBar>
#include <QWidget>

#include <memory>

class TstDisplayMultiWellInterface : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void templateChoice_data();
    void templateChoice();
    void restoredDisplayAsksForNoTemplate();
    void wellsOfSavedProjectSideBySide();
    void gatheredWells_data();
    void gatheredWells();
    void dataHasOneBlockPerWell();
    void sharedExternalActions();
    void propertiesNameThePanelObject_data();
    void propertiesNameThePanelObject();
    void wellDroppedOnAOneWellDisplay_data();
    void wellDroppedOnAOneWellDisplay();

private:
    QVariantList list(const QStringList &names) const;

    std::unique_ptr<ProjectTreeFixture> m_f;
    std::unique_ptr<DisplayMultiWellInterface> m_kind;
    PdmSharedBaseObject m_markerType;
    int m_asked = 0;
    QWidget *m_askedParent = nullptr;
};

void TstDisplayMultiWellInterface::initTestCase()
{
    // New displays of several wells keep the order given (no order dialog).
    PdmvGraphic::setWellOrderChooser([](QList<PdmSharedWell> *) {});
    PdmRegisterIdMetaType();
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error), qPrintable(error));
    DisplayViewerMultiWellWidget::setMessageSink([](QWidget *, const QString &, const QString &) {});
    DisplayMultiWellInterface::setTemplateChooser([this](PdmfmFileManager *, QWidget *parent) {
        ++m_asked;
        m_askedParent = parent;
        // Cancelled: the default layout.
        return QString();
    });
}

void TstDisplayMultiWellInterface::cleanupTestCase()
{
    DisplayMultiWellInterface::setTemplateChooser(DisplayMultiWellInterface::TemplateChooser());
    DisplayViewerMultiWellWidget::setMessageSink(DisplayViewerMultiWellWidget::MessageSink());
}

void TstDisplayMultiWellInterface::init()
{
    m_f = buildProjectTreeFixture(false);
    m_kind = std::make_unique<DisplayMultiWellInterface>(nullptr);
    m_kind->setProject(m_f->project.get());
    m_markerType = m_f->dm->createShared(new PdmMarkerBaseObjTypeRef(1, QStringLiteral("Topos"), m_f->w2));
    m_asked = 0;
    m_askedParent = nullptr;
}

void TstDisplayMultiWellInterface::cleanup()
{
    m_kind.reset();
    m_markerType.reset();
    m_f.reset();
}

QVariantList TstDisplayMultiWellInterface::list(const QStringList &names) const
{
    QVariantList out{QStringLiteral("MultiWellDisplay"), 0x1};
    for (const QString &name : names) {
        if (name == QLatin1String("w1"))
            out << QVariant::fromValue(m_f->w1->id());
        else if (name == QLatin1String("w2"))
            out << QVariant::fromValue(m_f->w2->id());
        else if (name == QLatin1String("gr1"))
            out << QVariant::fromValue(m_f->run1->curve(QStringLiteral("GR"))->id());
        else if (name == QLatin1String("rhob1"))
            out << QVariant::fromValue(m_f->run1->curve(QStringLiteral("RHOB"))->id());
        else if (name == QLatin1String("w2curve"))
            out << QVariant::fromValue(m_f->w2run1->curveList().first()->id());
        else if (name == QLatin1String("run1"))
            out << QVariant::fromValue(m_f->run1->id());
        else if (name == QLatin1String("markerType2") && m_markerType)
            out << QVariant::fromValue(m_markerType->id());
        else if (name == QLatin1String("text"))
            out << QStringLiteral("W1");
    }
    return out;
}

void TstDisplayMultiWellInterface::templateChoice_data()
{
    QTest::addColumn<QStringList>("data");
    QTest::addColumn<int>("asked");
    QTest::newRow("one well") << QStringList{"w1"} << 0;
    QTest::newRow("two wells") << QStringList{"w1", "w2"} << 1;
    QTest::newRow("two curves of one well") << QStringList{"gr1", "rhob1"} << 0;
    QTest::newRow("curves of two wells") << QStringList{"gr1", "w2curve"} << 1;
    QTest::newRow("nothing known") << QStringList() << 0;
}

void TstDisplayMultiWellInterface::templateChoice()
{
    QFETCH(QStringList, data);
    QFETCH(int, asked);
    QWidget parent;
    std::unique_ptr<QWidget> viewer(
        m_kind->createInstance(&parent, QStringLiteral("MultiWellDisplay"), {}, list(data), {}));
    QCOMPARE(m_asked, asked);
    if (asked)
        QCOMPARE(m_askedParent, &parent);
    // A cancelled choice still builds the display in its default layout.
    QCOMPARE(bool(viewer), !data.isEmpty());
}

void TstDisplayMultiWellInterface::restoredDisplayAsksForNoTemplate()
{
    QWidget parent;
    std::unique_ptr<QWidget> first(
        m_kind->createInstance(&parent, QStringLiteral("MultiWellDisplay"), {}, list({"w1", "w2"}), {}));
    QVERIFY(first);
    QCOMPARE(m_asked, 1);
    const QVariantMap state = m_kind->stateAttributes(first.get());
    QVERIFY(!state.isEmpty());
    std::unique_ptr<QWidget> restored(
        m_kind->createInstance(&parent, QStringLiteral("MultiWellDisplay"), {}, list({"w1", "w2"}), state));
    QVERIFY(restored);
    QCOMPARE(m_asked, 1);
}

void TstDisplayMultiWellInterface::wellsOfSavedProjectSideBySide()
{
    // The fixture with values, written and read back lazily as the program opens a project; the
    // file keeps semantics of the catalogue only.
    for (const PdmSharedSemantic &semantic : {m_f->depth, m_f->lith, m_f->gamma})
        m_f->dm->semanticManager()->addSemantic(semantic);
    for (const PdmSharedCurveGroup &group : {m_f->run1, m_f->deep, m_f->run2, m_f->interval, m_f->hidden, m_f->w2run1}) {
        const int rows = group->index()->numValues();
        for (const PdmSharedCurve &curve : group->curveList()) {
            if (auto *numeric = qobject_cast<PdmNumericCurve *>(curve.data())) {
                numeric->setData(QVector<double>(rows, 50.0));
            } else if (auto *multiple = qobject_cast<PdmMultipleNumericCurve *>(curve.data())) {
                for (int d = 0; d < multiple->dimensions(); ++d)
                    multiple->dataHandle(d).data()->vector()->setData(QVector<double>(rows, 1.0));
            } else if (auto *text = qobject_cast<PdmTextCurve *>(curve.data())) {
                text->setData(QVector<QString>(rows, QStringLiteral("arenito")));
            }
        }
    }
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("p.zdb"));
    QString error;
    {
        PdmDbSQLite db(file, m_f->dm);
        db.setProject(m_f->root);
        QVERIFY2(db.createDatabase(error) && db.save(false, error), qPrintable(error));
    }
    Project opened(nullptr, nullptr);
    PdmDbSQLite db(file, opened.dataManager());
    const PdmSharedProject root = db.loadDatabase(true, error);
    QVERIFY2(root, qPrintable(error));
    opened.setProject(root);
    DisplayMultiWellInterface kind(nullptr);
    kind.setProject(&opened);
    QVariantList data{QStringLiteral("MultiWellDisplay"), 0x1};
    // The tree keeps the wells it shows loaded.
    QList<PdmSharedWell> loaded;
    QStringList names;
    for (const PdmWellHandle &handle : root->wells()) {
        loaded << handle.data();
        data << QVariant::fromValue(handle.id());
        names << (loaded.last() ? loaded.last()->name() : QString());
    }
    QCOMPARE(names, QStringList({QStringLiteral("W1"), QStringLiteral("W2")}));
    QString shown;
    DisplayViewerMultiWellWidget::setMessageSink(
        [&shown](QWidget *, const QString &, const QString &text) { shown = text; });
    QWidget parent;
    std::unique_ptr<QWidget> made(kind.createInstance(&parent, QStringLiteral("MultiWellDisplay"), {}, data, {}));
    DisplayViewerMultiWellWidget::setMessageSink([](QWidget *, const QString &, const QString &) {});
    QVERIFY2(made, qPrintable(shown));
    auto *viewer = qobject_cast<DisplayViewerMultiWellWidget *>(made.get());
    QVERIFY(viewer);
    QStringList side;
    for (const PdmSharedWell &well : viewer->wells())
        side << (well ? well->name() : QString());
    QCOMPARE(side, names);
}

void TstDisplayMultiWellInterface::gatheredWells_data()
{
    QTest::addColumn<QStringList>("data");
    QTest::addColumn<QStringList>("wells");
    QTest::newRow("a curve and its group") << QStringList{"gr1", "run1"} << QStringList{"W1"};
    QTest::newRow("curves of two wells, in their order") << QStringList{"w2curve", "gr1"} << QStringList{"W2", "W1"};
    QTest::newRow("a well twice") << QStringList{"w1", "w1", "w2"} << QStringList{"W1", "W2"};
    QTest::newRow("a marker type of a well") << QStringList{"markerType2"} << QStringList{"W2"};
    QTest::newRow("a text among the ids") << QStringList{"text", "w2"} << QStringList{"W2"};
}

void TstDisplayMultiWellInterface::gatheredWells()
{
    QFETCH(QStringList, data);
    QFETCH(QStringList, wells);
    QWidget parent;
    std::unique_ptr<QWidget> made(m_kind->createInstance(&parent, QStringLiteral("MultiWellDisplay"), {}, list(data), {}));
    auto *viewer = qobject_cast<DisplayViewerMultiWellWidget *>(made.get());
    QVERIFY(viewer);
    QStringList shown;
    for (const PdmSharedWell &well : viewer->wells())
        shown << (well ? well->name() : QString());
    QCOMPARE(shown, wells);
}

void TstDisplayMultiWellInterface::dataHasOneBlockPerWell()
{
    QWidget parent;
    std::unique_ptr<QWidget> made(
        m_kind->createInstance(&parent, QStringLiteral("MultiWellDisplay"), {}, list({"w1", "w2"}), {}));
    QVERIFY(made);
    auto *viewer = qobject_cast<DisplayViewerMultiWellWidget *>(made.get());
    QVERIFY(viewer);
    const QVariantList plain = m_kind->data(made.get(), false);
    const QVariantList saved = m_kind->data(made.get(), true);
    // Each block: the type name, the curves mask and the ids of the well's shown curves.
    int at = 0;
    int stateAt = 0;
    for (int w = 0; w < 2; ++w) {
        const PdmSharedWell well = viewer->wells().at(w);
        const QList<PdmSharedCurve> curves = viewer->curves(w);
        QVERIFY(!curves.isEmpty());
        QCOMPARE(plain.value(at++).toString(), QStringLiteral("MultiWellDisplay"));
        QCOMPARE(plain.value(at++).toInt(), 0x8);
        for (const PdmSharedCurve &curve : curves)
            QCOMPARE(plain.value(at++).value<PdmId>(), curve->id());
        QCOMPARE(saved.value(stateAt++).toString(), QStringLiteral("SaveState"));
        QVERIFY(saved.value(stateAt++).toString().startsWith(QStringLiteral("0;") + well->id().toString() + QLatin1Char(';')));
        stateAt += 2 + int(curves.size());
    }
    QCOMPARE(at, int(plain.size()));
    QCOMPARE(stateAt, int(saved.size()));
}

void TstDisplayMultiWellInterface::sharedExternalActions()
{
    DisplayOrgManager organiser;
    DisplayOrgTab tab(&organiser);
    ProjectTreeDock dock(&tab);
    dock.setProject(m_f->project.get());
    DisplayMultiWellInterface kind(&organiser);
    kind.setProject(m_f->project.get());
    kind.setDataActions(dock.dataActions());
    QWidget parent;
    std::unique_ptr<QWidget> first(kind.createInstance(&parent, QStringLiteral("MultiWellDisplay"), {}, list({"w1"}), {}));
    std::unique_ptr<QWidget> second(kind.createInstance(&parent, QStringLiteral("MultiWellDisplay"), {}, list({"w2"}), {}));
    auto *one = qobject_cast<DisplayViewerMultiWellWidget *>(first.get());
    auto *two = qobject_cast<DisplayViewerMultiWellWidget *>(second.get());
    QVERIFY(one && two);
    const QList<QAction *> external = kind.externalActions();
    QCOMPARE(external.size(), 2);
    QCOMPARE(external.first()->text(), QStringLiteral("Salvar template..."));
    QCOMPARE(one->toolBar()->actions().value(0), external.first());
    QCOMPARE(two->toolBar()->actions().value(0), external.first());
    // No multi-well viewer selected: no source; the properties action names the catalogue.
    auto *save = qobject_cast<QtParamActionBase *>(external.at(0));
    auto *properties = qobject_cast<QtParamActionBase *>(external.at(1));
    QVERIFY(save && properties);
    QVERIFY(!kind.getActionData(save).source);
    QVERIFY(kind.getActionData(save).parameters.isEmpty());
    QCOMPARE(kind.getActionData(properties).parameters, QVariantList{0x200});
}


void TstDisplayMultiWellInterface::propertiesNameThePanelObject_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("withId");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("no panel") << QString() << 0x200 << false << QString();
    QTest::newRow("marker panel") << QStringLiteral("Marcador") << 0x200 << true << "MarkerPropertiesDlg";
    QTest::newRow("layer panel") << QStringLiteral("Camada") << 0x800 << true << "LayerPropertiesDlg";
}

// The properties action of a selected viewer names what its side panel shows: a marker, a
// layer, or the marker catalogue when no panel is open.
void TstDisplayMultiWellInterface::propertiesNameThePanelObject()
{
    QFETCH(QString, tool);
    QFETCH(int, mask);
    QFETCH(bool, withId);
    QFETCH(QString, dialog);
    QString message;
    PdmMarkerManager *markers = m_f->project->markerManager();
    QVERIFY2(markers->setupComponent(m_f->root, m_f->dm, nullptr, &message), qPrintable(message));
    bool created = false;
    const PdmSharedMarker marker =
        markers->createMarker(QStringLiteral("Topo A"), QStringLiteral("Formação"), {}, QString(), &created, true);
    markers->setWellDepth(marker->key(), m_f->w1, 1200.0, Unit(QStringLiteral("m")), PdmDepthVisualizationMode::MeasuredData);
    const PdmSharedLayer layer = markers->layerManager()->createLayer(QStringLiteral("Camada A"), QStringLiteral("Unidade"),
                                                                      QString(), {}, QString(), &created, true);
    QVERIFY(marker && layer);

    DisplayOrgManager organiser;
    DisplayOrgPendingKind pending(organiser.registry());
    DisplayOrgPendingTemplate pendingTemplate;
    DisplayMultiWellInterface kind(&organiser);
    for (const QString &className : DisplayOrgPendingKind::classNames()) {
        if (className != QLatin1String("DisplayViewerMultiWellWidget"))
            organiser.registerType(className, &pending);
    }
    for (const QString &className : DisplayOrgPendingKind::templateClassNames())
        organiser.registerTemplateInterface(className, &pendingTemplate);
    kind.setProject(m_f->project.get());
    QVERIFY2(organiser.loadTemplates({QStringLiteral(ZORNA_CONFIG_DIR "/displayTemplates.lua")}, message), qPrintable(message));
    DisplayOrgTab tab(&organiser);
    ProjectTreeDock dock(&tab);
    dock.setProject(m_f->project.get());
    kind.setDataActions(dock.dataActions());
    tab.resize(900, 600);
    tab.show();
    QVERIFY(tab.addDisplayTab(QStringLiteral("MultiWellDisplay"), list({"w1"}), QString(), false));
    auto *viewer = qobject_cast<DisplayViewerMultiWellWidget *>(organiser.selectedDisplayWidget());
    QVERIFY(viewer);
    if (!tool.isEmpty()) {
        QAction *action = nullptr;
        for (QAction *a : viewer->toolBar()->actions()) {
            if (a->text() == tool)
                action = a;
        }
        QVERIFY(action);
        action->trigger();
        QVERIFY(viewer->selectedMarkerObject());
    }
    auto *properties = qobject_cast<QtParamActionBase *>(kind.externalActions().value(1));
    QVERIFY(properties);
    const QtActionData data = kind.getActionData(properties);
    QCOMPARE(data.source, viewer);
    QVariantList expected{mask};
    if (withId)
        expected << QVariant::fromValue(mask == 0x800 ? layer->id() : marker->id());
    QCOMPARE(data.parameters, expected);
    // The tree's properties action opens the object's dialog.
    {
        TreeTestDialogs recorder;
        dock.dataActions()->propertiesTriggered(data, false);
        QCOMPARE(recorder.dialogs, dialog.isEmpty() ? QStringList() : QStringList{dialog});
        if (withId)
            QCOMPARE(recorder.dialogObjects.first().toList(), QVariantList{expected.last()});
    }
    organiser.closeAll();
    PdmuUndoManager::instance()->clear();
}

void TstDisplayMultiWellInterface::wellDroppedOnAOneWellDisplay_data()
{
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("dropped");
    QTest::addColumn<bool>("move");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("another well moved") << QStringList{"w1"} << QStringList{"w2"} << true << true;
    QTest::newRow("another well copied") << QStringList{"w1"} << QStringList{"w2"} << false << false;
    QTest::newRow("the same well") << QStringList{"w1"} << QStringList{"w1"} << true << false;
    QTest::newRow("two wells dropped") << QStringList{"w1"} << QStringList{"w1", "w2"} << true << false;
    QTest::newRow("a curve dropped") << QStringList{"w1"} << QStringList{"w2curve"} << true << false;
    QTest::newRow("on two wells") << QStringList{"w1", "w2"} << QStringList{"w2"} << true << false;
}

void TstDisplayMultiWellInterface::wellDroppedOnAOneWellDisplay()
{
    QFETCH(QStringList, shown);
    QFETCH(QStringList, dropped);
    QFETCH(bool, move);
    QFETCH(bool, accepted);
    QList<PdmSharedWell> wells;
    for (const QString &name : shown)
        wells << (name == QLatin1String("w1") ? m_f->w1 : m_f->w2);
    // Opened from a template: the well put in place gets the same tracks.
    DisplayViewerMultiWellWidget viewer(m_f->root, m_f->dm, m_f->project->imageManager(), nullptr, nullptr,
                                        QStringLiteral(ZORNA_TEST_DATA "/pdmv/fiveWellTemplate.lua"), wells, {}, {},
                                        {}, {}, {});
    QVERIFY(viewer.multiWellDisplay());
    const int tracks = viewer.multiWellDisplay()->numTracks(0);
    const QVariantList items = list(dropped);
    QCOMPARE(m_kind->canDropData(&viewer, items, move), accepted);
    m_kind->dropData(&viewer, items, move);
    QCOMPARE(viewer.wells().first(), accepted ? m_f->w2 : wells.first());
    QCOMPARE(viewer.wells().size(), int(shown.size()));
    QCOMPARE(viewer.multiWellDisplay()->numTracks(0), tracks);
    QCOMPARE(viewer.multiWellDisplay()->wellList(), viewer.wells());
}

QTEST_MAIN(TstDisplayMultiWellInterface)
#include "tst_displayMultiWellInterface.moc"
