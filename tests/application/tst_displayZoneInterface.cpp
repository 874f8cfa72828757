// The zone display kind: the data list (with and without state) of a zone viewer, no viewer for
// a short list or an unknown zone, the viewer's close check reached through the kind, and a zone
// page that comes back from the organiser's saved state showing the same zone.
#include "projectTreeFixture.h"
#include "settingsSandbox.h"
#include "zornaTestUnits.h"

#include "displayOrgManager.h"
#include "displayOrgPendingKind.h"
#include "displayOrgPendingTemplate.h"
#include "displayOrgTab.h"
#include "displayViewerWellZoneWidget.h"
#include "displayZoneInterface.h"
#include "pdmuUndoManager.h"

#include <QMenu>
#include <QTest>
#include <QToolBar>

#include <memory>

// Every test works on a project tree and a zone kind of its own, made in init and dropped in
// cleanup, so a test may change the project, as data() does when it removes a zone.
class TstDisplayZoneInterface : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void createInstance_data();
    void createInstance();
    void data();
    void toolBarMenuAndClose();
    void pageStateRoundTrips();

private:
    // Looks only among the zones of the fixture's well w1 and gives a null pointer when the name
    // is not there. The tests use the result without a check, so the names they ask for must exist
    // in the fixture.
    PdmSharedZone zone(const QString &name) const;

    // Made once for the whole run, unlike the two members below, and declared first so that it is
    // destroyed after them.
    std::unique_ptr<TestSettingsSandbox> m_settings;
    std::unique_ptr<ProjectTreeFixture> m_f;
    std::unique_ptr<DisplayZoneInterface> m_kind;
};

void TstDisplayZoneInterface::initTestCase()
{
    m_settings = std::make_unique<TestSettingsSandbox>();
    // The opening lists carry zone ids inside QVariant values, so the id type is registered before
    // any test builds one.
    PdmRegisterIdMetaType();
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TstDisplayZoneInterface::init()
{
    m_f = buildProjectTreeFixture(false);
    // No organiser is needed while the tests call the kind directly; only pageStateRoundTrips
    // builds organisers, with kinds of its own.
    m_kind = std::make_unique<DisplayZoneInterface>(nullptr);
    m_kind->setProject(m_f->project.get());
}

void TstDisplayZoneInterface::cleanup()
{
    // The kind was given a bare pointer to the project, so it goes before the fixture that owns
    // the project. The undo manager is shared by the whole process and is emptied in between,
    // while the project still exists.
    m_kind.reset();
    PdmuUndoManager::instance()->clear();
    m_f.reset();
}

PdmSharedZone TstDisplayZoneInterface::zone(const QString &name) const
{
    for (const PdmZoneHandle &handle : m_f->w1->zones()) {
        if (handle.data() && handle.data()->name() == name)
            return handle.data();
    }
    return PdmSharedZone();
}

void TstDisplayZoneInterface::createInstance_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<bool>("known");
    QTest::addColumn<bool>("made");
    // The number of entries is how much of the full opening list is passed: with 1 or 2 the zone
    // id, which is the third entry, is cut off and no widget may come back.
    QTest::newRow("one entry") << 1 << true << false;
    QTest::newRow("two entries") << 2 << true << false;
    QTest::newRow("the zone") << 3 << true << true;
    QTest::newRow("no such zone") << 3 << false << false;
}

void TstDisplayZoneInterface::createInstance()
{
    QFETCH(int, entries);
    QFETCH(bool, known);
    QFETCH(bool, made);
    // The unknown row needs an id that no zone of the fixture has; the list is otherwise complete,
    // so only the failed lookup can explain the missing widget.
    const PdmId id = known ? zone(QStringLiteral("Z2"))->id() : PdmId(987654);
    const QVariantList full{QStringLiteral("WellZoneDisplay"), 0x40, QVariant::fromValue(id)};
    // The widget is made without a parent, so the test owns it and must delete it.
    std::unique_ptr<QWidget> widget(
        m_kind->createInstance(nullptr, QStringLiteral("WellZoneDisplay"), QVariantMap(), full.mid(0, entries), QVariantMap()));
    QCOMPARE(bool(widget), made);
    if (made) {
        auto *viewer = qobject_cast<DisplayViewerWellZoneWidget *>(widget.get());
        QVERIFY(viewer);
        QCOMPARE(viewer->zone()->name(), QStringLiteral("Z2"));
        QCOMPARE(viewer->property("className").toString(), QStringLiteral("DisplayViewerWellZoneWidget"));
    }
}

void TstDisplayZoneInterface::data()
{
    const PdmSharedZone z1 = zone(QStringLiteral("Z1"));
    const QVariantList opened{QStringLiteral("WellZoneDisplay"), 0x40, QVariant::fromValue(z1->id())};
    std::unique_ptr<QWidget> widget(
        m_kind->createInstance(nullptr, QStringLiteral("WellZoneDisplay"), QVariantMap(), opened, QVariantMap()));
    QVERIFY(widget);
    // Without state, the kind gives back exactly the list the viewer was opened with, so that list
    // can open the same zone again.
    QCOMPARE(m_kind->data(widget.get(), false), opened);
    const QVariantList withState = m_kind->data(widget.get(), true);
    // Two state entries come before the three opening ones: the SaveState mark and a text that
    // joins the ids of the well and the zone.
    QCOMPARE(withState.size(), 5);
    QCOMPARE(withState.at(0).toString(), QStringLiteral("SaveState"));
    QCOMPARE(withState.at(1).toString(),
             QStringLiteral("0;%1;6;%2").arg(m_f->w1->id().toString(), z1->id().toString()));
    QCOMPARE(withState.mid(2), opened);
    QVERIFY(m_kind->stateAttributes(widget.get()).isEmpty());
    // A widget of another kind, and a viewer whose zone is gone, give nothing.
    QWidget plain;
    QVERIFY(m_kind->data(&plain, true).isEmpty());
    // The removal comes last because every check above needs the zone to be in the well.
    m_f->w1->removeZone(PdmZoneHandle(z1));
    QVERIFY(m_kind->data(widget.get(), true).isEmpty());
}

void TstDisplayZoneInterface::toolBarMenuAndClose()
{
    const PdmSharedZone z1 = zone(QStringLiteral("Z1"));
    std::unique_ptr<QWidget> widget(m_kind->createInstance(
        nullptr, QStringLiteral("WellZoneDisplay"), QVariantMap(),
        QVariantList{QStringLiteral("WellZoneDisplay"), 0x40, QVariant::fromValue(z1->id())}, QVariantMap()));
    auto *viewer = qobject_cast<DisplayViewerWellZoneWidget *>(widget.get());
    QVERIFY(viewer);
    // Both sides are pointers, so this asks for the viewer's own bar and menu, not for equal
    // copies.
    QCOMPARE(m_kind->toolBar(viewer), viewer->toolBar());
    QCOMPARE(m_kind->menu(viewer), viewer->menu());
    QCOMPARE(viewer->toolBar()->actions().size(), 1);
    QCOMPARE(viewer->menu()->actions().first()->text(), QStringLiteral("Importar atributos de grupo de curvas..."));
    QWidget plain;
    QVERIFY(!m_kind->toolBar(&plain));
    // A widget that is not a zone viewer has no tool bar here, but it must not block closing
    // either.
    QVERIFY(m_kind->canClose(&plain));
    QVERIFY(m_kind->canClose(viewer));
}

void TstDisplayZoneInterface::pageStateRoundTrips()
{
    const PdmSharedZone z2 = zone(QStringLiteral("Z2"));
    const QStringList config{QStringLiteral(ZORNA_CONFIG_DIR) + QStringLiteral("/displayTemplates.lua")};
    // Only this state, the template path and the project pass from the first organiser to the
    // second; the inner block destroys everything else before the restore begins.
    QVariantMap state;
    {
        DisplayOrgManager organiser;
        DisplayOrgPendingKind pending(organiser.registry());
        for (const QString &className : DisplayOrgPendingKind::classNames())
            organiser.registerType(className, &pending);
        DisplayOrgPendingTemplate pendingTemplate;
        for (const QString &className : DisplayOrgPendingKind::templateClassNames())
            organiser.registerTemplateInterface(className, &pendingTemplate);
        // The pending kind is registered for its class names first, and the zone kind is built on
        // the same organiser afterwards. Both halves keep this order. The tab is declared after
        // the kinds, so it is destroyed before them.
        DisplayZoneInterface kind(&organiser);
        kind.setProject(m_f->project.get());
        QString error;
        QVERIFY2(organiser.loadTemplates(config, error), qPrintable(error));
        DisplayOrgTab tab(&organiser);
        organiser.setTab(&tab);
        tab.addDisplayTab(QStringLiteral("WellZoneDisplay"),
                          QVariantList{QStringLiteral("WellZoneDisplay"), 0x40, QVariant::fromValue(z2->id())});
        QCOMPARE(tab.findChildren<DisplayViewerWellZoneWidget *>().size(), 1);
        // The state is taken while the tab and its viewer are still alive.
        state = organiser.saveState();
    }
    DisplayOrgManager organiser;
    DisplayOrgPendingKind pending(organiser.registry());
    for (const QString &className : DisplayOrgPendingKind::classNames())
        organiser.registerType(className, &pending);
    DisplayOrgPendingTemplate pendingTemplate;
    for (const QString &className : DisplayOrgPendingKind::templateClassNames())
        organiser.registerTemplateInterface(className, &pendingTemplate);
    DisplayZoneInterface kind(&organiser);
    kind.setProject(m_f->project.get());
    QString error;
    QVERIFY2(organiser.loadTemplates(config, error), qPrintable(error));
    DisplayOrgTab tab(&organiser);
    organiser.setTab(&tab);
    // Types, templates, project and tab are all in place before the restore, as they were when the
    // page was first opened.
    QVERIFY2(organiser.restoreState(state, &error), qPrintable(error));
    const QList<DisplayViewerWellZoneWidget *> viewers = tab.findChildren<DisplayViewerWellZoneWidget *>();
    QCOMPARE(viewers.size(), 1);
    // Both halves use the same project, so the restored viewer must hold the very same zone, not
    // just one with an equal name.
    QCOMPARE(viewers.first()->zone(), z2);
}

QTEST_MAIN(TstDisplayZoneInterface)
#include "tst_displayZoneInterface.moc"
