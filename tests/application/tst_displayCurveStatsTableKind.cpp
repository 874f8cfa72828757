// The statistics table kind: the curves a data list names (a group stands for its curves), no
// viewer without curves, the data lists with and without state (wells by ascending id, a group
// without well named alone), the state a page keeps and the clipboard answers.
#include "projectTreeFixture.h"
#include "zornaTestUnits.h"

#include "curveStatsTableModel.h"
#include "displayCurveStatsTableInterface.h"
#include "displayCurveStatsTemplateInterface.h"
#include "displayViewerCurveStatsBaseData.h"
#include "displayViewerCurveStatsTableWidget.h"
#include "pdmuUndoManager.h"

#include "pdmCurve.h"
#include "pdmProject.h"

#include "dataActionDialogs.h"
#include "dialogScript.h"
#include "displayCurveStatsGraphInterface.h"
#include "displayOrgManager.h"
#include "displayOrgPendingKind.h"
#include "displayOrgPendingTemplate.h"
#include "displayOrgTab.h"
#include "displayViewerCurveStatsDlg.h"
#include "projectTreeDock.h"

#include <QAbstractButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace {

// A statistics viewer that records what reaches it, standing for the graph and box-plot viewers.
class TstRecordingViewer : public DisplayViewerCurveStatsBase
{
public:
    TstRecordingViewer(Project *project, const QList<PdmSharedCurve> &curves, const QVariantMap &state,
                       const QString &className, QWidget *parent)
        : DisplayViewerCurveStatsBase(project->pdmProject(), project->dataManager(), project->markerManager(), curves,
                                      state, {}, parent),
          m_className(className)
    {
        made = curves;
        madeState = state;
        updateWidgetName();
    }

    QList<PdmSharedCurve> made;
    QVariantMap madeState;
    int refreshes = 0;

protected:
    void refreshHeaderNames() override {}
    void refreshMarkerLayerNames() override {}
    void refreshData(const QList<int> &, int) override { ++refreshes; }
    void refreshDataStructure(const QList<int> &, const QList<int> &, int) override { ++refreshes; }
    void updateWidgetName() override { updateTitleProperties(m_className, m_className, QStringLiteral("Curvas:")); }
    void updateWidgetStatus() override {}

private:
    QString m_className;
};

// The data selection answers with a fixed choice, or is cancelled.
class TstSelectDialogs : public DataActionDialogs
{
public:
    TstSelectDialogs() { DataActionDialogs::setInstance(this); }
    ~TstSelectDialogs() override { DataActionDialogs::setInstance(nullptr); }
    bool selectData(const QString &displayType, QVariantList *selected, Project *, DisplayOrgManager *) override
    {
        asked << displayType;
        if (choice.isEmpty())
            return false;
        *selected = choice;
        return true;
    }
    QStringList asked;
    QVariantList choice;
};

} // namespace

class TstDisplayCurveStatsTableKind : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        PdmRegisterIdMetaType();
        QString error;
        QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    }

    void init()
    {
        m_f = buildProjectTreeFixture(false);
        m_kind = std::make_unique<DisplayCurveStatsTableInterface>(nullptr);
        m_kind->setProject(m_f->project.get());
    }

    void cleanup()
    {
        m_kind.reset();
        PdmuUndoManager::instance()->clear();
        m_f.reset();
    }

    void selectData_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("curves");
        QTest::newRow("a group: its curves") << QStringList{"run1"} << QStringList{"GR", "LITH", "NPHI", "PERM", "RHOB"};
        QTest::newRow("a group and one of its curves: twice")
            << QStringList{"deep", "deep.DT"} << QStringList{"DT", "DT"};
        QTest::newRow("unknown ids skipped") << QStringList{"gone", "run1.RHOB"} << QStringList{"RHOB"};
        QTest::newRow("nothing") << QStringList{"gone"} << QStringList{};
    }

    void selectData()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, curves);
        QVariantList data{m_kind->displayTypeName(), 8};
        for (const QString &name : names)
            data << ref(name);
        QStringList found;
        for (const PdmSharedCurve &curve : m_kind->selectData(data))
            found << curve->name();
        QCOMPARE(found, curves);
        std::unique_ptr<QWidget> widget(m_kind->createInstance(nullptr, m_kind->displayTypeName(), {}, data, {}));
        QCOMPARE(widget != nullptr, !curves.isEmpty());
        if (widget) {
            auto *viewer = qobject_cast<DisplayViewerCurveStatsTableWidget *>(widget.get());
            QVERIFY(viewer);
            QCOMPARE(m_kind->toolBar(viewer), viewer->toolBar());
            QCOMPARE(m_kind->menu(viewer), viewer->menu());
            QVERIFY(!m_kind->canCut(viewer));
            QVERIFY(m_kind->canCopy(viewer));
            QVERIFY(!m_kind->canPaste(viewer));
        }
        QVERIFY(!m_kind->createInstance(nullptr, m_kind->displayTypeName(), {}, {}, {}));
    }

    // Wells in ascending id, each followed by its groups; a group of the project alone.
    void dataLists()
    {
        PdmSharedCurveGroup project = projectTreeFixtureGroup(m_f->dm, PdmSharedWell(), QStringLiteral("PROJ"),
                                                              PdmIndex::NumericKind, 0, 10, 1);
        projectTreeFixtureNumericCurves(m_f->dm, project, {QStringLiteral("V")}, QStringLiteral("m"));
        m_f->root->addCurveGroup(PdmCurveGroupHandle(project));
        const PdmSharedCurve a = m_f->w2run1->curveList().first();
        const PdmSharedCurve b = m_f->run1->curve(QStringLiteral("GR"));
        const PdmSharedCurve c = project->curveList().first();
        const QVariantList data{m_kind->displayTypeName(), 8, QVariant::fromValue(a->id()), QVariant::fromValue(b->id()),
                                QVariant::fromValue(c->id())};
        std::unique_ptr<QWidget> widget(m_kind->createInstance(nullptr, m_kind->displayTypeName(), {}, data, {}));
        QVERIFY(widget);
        const QVariantList plain = m_kind->data(widget.get(), false);
        QCOMPARE(plain.mid(0, 2), (QVariantList{m_kind->displayTypeName(), 8}));
        QCOMPARE(plain.size(), 5);
        PdmSharedWell low = m_f->w1, high = m_f->w2;
        PdmSharedCurveGroup lowGroup = m_f->run1, highGroup = m_f->w2run1;
        if (low->id().value() > high->id().value()) {
            std::swap(low, high);
            std::swap(lowGroup, highGroup);
        }
        const QString expected = QStringLiteral("0;%1;2;%2;0;%3;2;%4;2;%5")
                                     .arg(low->id().toString(), lowGroup->id().toString(), high->id().toString(),
                                          highGroup->id().toString(), project->id().toString());
        const QVariantList withState = m_kind->data(widget.get(), true);
        QCOMPARE(withState.mid(0, 2), (QVariantList{QStringLiteral("SaveState"), expected}));
        QCOMPARE(withState.mid(2), plain);
    }

    // The list and state a page saves open the same table again, with the same state map.
    void stateComesBack()
    {
        const QVariantList data{m_kind->displayTypeName(), 8, ref(QStringLiteral("run1.GR")),
                                ref(QStringLiteral("run1.RHOB"))};
        std::unique_ptr<QWidget> first(m_kind->createInstance(nullptr, m_kind->displayTypeName(), {}, data, {}));
        auto *viewer = qobject_cast<DisplayViewerCurveStatsTableWidget *>(first.get());
        QVERIFY(viewer);
        viewer->transposeTable();
        viewer->model()->setBlockVisible(2, false);
        viewer->changeWorkDatum(PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel));
        const QVariantMap state = m_kind->stateAttributes(viewer);
        const QVariantList saved = m_kind->data(viewer, false);
        std::unique_ptr<QWidget> second(m_kind->createInstance(nullptr, m_kind->displayTypeName(), {}, saved, state));
        QVERIFY(second);
        QCOMPARE(m_kind->data(second.get(), false), saved);
        QCOMPARE(m_kind->stateAttributes(second.get()), state);
    }

    void templateSplit_data()
    {
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("sizes");
        const QString table = QStringLiteral("CurveStatsTableDisplay");
        const QString graph = QStringLiteral("CurveStatsGraphDisplay");
        QTest::newRow("graphs before the table") << QStringList{graph, graph, table}
                                                 << QStringList{"run1.GR", "gone", "run1.RHOB", "run1.NPHI"}
                                                 << QList<int>{3, 3, 6};
        QTest::newRow("more graphs than curves") << QStringList{graph, graph, table} << QStringList{"run1.GR"}
                                                 << QList<int>{3, 0, 3};
        QTest::newRow("another kind keeps its place") << QStringList{"BoxplotDisplay", graph, table}
                                                      << QStringList{"run1.GR"} << QList<int>{0, 3, 3};
        QTest::newRow("nothing chosen") << QStringList{graph, graph, table} << QStringList{} << QList<int>{0, 0, 0};
    }

    // The table gets the whole choice, each graph the next curve; the count of linked viewers
    // is the number of displays but one.
    void templateSplit()
    {
        QFETCH(QStringList, types);
        QFETCH(QStringList, names);
        QFETCH(QList<int>, sizes);
        DisplayCurveStatsTemplateInterface split(nullptr);
        split.setProject(m_f->project.get());
        QVariantList data;
        if (!names.isEmpty())
            data << QStringLiteral("CurveStatsDisplay") << 8;
        for (const QString &name : names)
            data << ref(name);
        DisplayCurveStatsTableInterface::setLinkedViewerCount(0);
        const QList<QVariantList> lists = split.splitForTypes(types, data);
        QCOMPARE(lists.size(), types.size());
        for (int i = 0; i < lists.size(); ++i)
            QCOMPARE(lists.at(i).size(), sizes.at(i));
        if (data.isEmpty())
            return;
        QCOMPARE(DisplayCurveStatsTableInterface::linkedViewerCount(), int(types.size()) - 1);
        const int tableAt = int(types.indexOf(QStringLiteral("CurveStatsTableDisplay")));
        QCOMPARE(lists.at(tableAt).mid(1), data.mid(1));
        QCOMPARE(lists.at(tableAt).first().toString(), QStringLiteral("CurveStatsTableDisplay"));
        const int graphAt = int(types.indexOf(QStringLiteral("CurveStatsGraphDisplay")));
        QCOMPARE(lists.at(graphAt), (QVariantList{QStringLiteral("CurveStatsGraphDisplay"), 8, ref("run1.GR")}));
        if (names.size() > 2)
            QCOMPARE(lists.at(1).value(2), ref("run1.RHOB"));
        DisplayCurveStatsTableInterface::setLinkedViewerCount(0);
    }

    // Viewers made while the count is set are shared by the next table, once; one closed in
    // between drops out of the list.
    void linkedViewers()
    {
        const QVariantList data{m_kind->displayTypeName(), 8, ref(QStringLiteral("run1.GR"))};
        auto make = [&] {
            return std::unique_ptr<QWidget>(m_kind->createInstance(nullptr, m_kind->displayTypeName(), {}, data, {}));
        };
        std::unique_ptr<QWidget> kept = make();
        std::unique_ptr<QWidget> closed = make();
        auto *keptViewer = qobject_cast<DisplayViewerCurveStatsBase *>(kept.get());
        DisplayCurveStatsTableInterface::addLinkedViewer(keptViewer);
        QVERIFY(DisplayCurveStatsTableInterface::linkedViewers().isEmpty());
        DisplayCurveStatsTableInterface::setLinkedViewerCount(2);
        DisplayCurveStatsTableInterface::addLinkedViewer(keptViewer);
        DisplayCurveStatsTableInterface::addLinkedViewer(qobject_cast<DisplayViewerCurveStatsBase *>(closed.get()));
        closed.reset();
        std::unique_ptr<QWidget> table = make();
        auto *tableViewer = qobject_cast<DisplayViewerCurveStatsBase *>(table.get());
        QCOMPARE(tableViewer->statsData()->count(), 1);
        QCOMPARE(tableViewer->statsData()->statistics(0), keptViewer->statsData()->statistics(0));
        QCOMPARE(DisplayCurveStatsTableInterface::linkedViewerCount(), 0);
        QVERIFY(DisplayCurveStatsTableInterface::linkedViewers().isEmpty());
        std::unique_ptr<QWidget> alone = make();
        QVERIFY(qobject_cast<DisplayViewerCurveStatsBase *>(alone.get())->statsData()->statistics(0)
                != keptViewer->statsData()->statistics(0));
    }

    // The graph and box-plot kinds over recording viewers: none without a registered viewer or
    // curves; the viewer gets the curves and the state; only graphs join a statistics page.
    void graphAndBoxplotKinds_data()
    {
        QTest::addColumn<bool>("graph");
        QTest::newRow("graph") << true;
        QTest::newRow("box plot") << false;
    }

    void graphAndBoxplotKinds()
    {
        QFETCH(bool, graph);
        std::unique_ptr<DisplayCurveStatsBaseInterface> kind;
        if (graph)
            kind = std::make_unique<DisplayCurveStatsGraphInterface>(nullptr);
        else
            kind = std::make_unique<DisplayBoxplotInterface>(nullptr);
        kind->setProject(m_f->project.get());
        const QString className = graph ? QStringLiteral("DisplayViewerCurveStatsGraphWidget")
                                        : QStringLiteral("DisplayViewerBoxplotWidget");
        QCOMPARE(kind->displayTypeName(), graph ? QStringLiteral("CurveStatsGraphDisplay") : QStringLiteral("BoxplotDisplay"));
        const QVariantList data{kind->displayTypeName(), 8, ref(QStringLiteral("run1.GR")), ref(QStringLiteral("run1.RHOB"))};
        QVERIFY(!kind->createInstance(nullptr, kind->displayTypeName(), {}, data, {}));
        const auto factory = [className](Project *project, const QList<PdmSharedCurve> &curves, const QVariantMap &state,
                                         QWidget *parent) -> DisplayViewerCurveStatsBase * {
            return new TstRecordingViewer(project, curves, state, className, parent);
        };
        const auto reset = qScopeGuard([] {
            DisplayCurveStatsGraphInterface::setViewerFactory(nullptr);
            DisplayBoxplotInterface::setViewerFactory(nullptr);
            DisplayCurveStatsBaseInterface::setLinkedViewerCount(1);
            DisplayCurveStatsBaseInterface::takeLinkedViewers();
        });
        DisplayCurveStatsGraphInterface::setViewerFactory(factory);
        DisplayBoxplotInterface::setViewerFactory(factory);
        QVERIFY(!kind->createInstance(nullptr, kind->displayTypeName(), {}, {kind->displayTypeName(), 8}, {}));
        QVariantMap state;
        {
            std::unique_ptr<QWidget> saved(m_kind->createInstance(nullptr, m_kind->displayTypeName(), {}, data, {}));
            state = m_kind->stateAttributes(saved.get());
        }
        DisplayCurveStatsBaseInterface::setLinkedViewerCount(2);
        std::unique_ptr<QWidget> widget(kind->createInstance(nullptr, kind->displayTypeName(), {}, data, state));
        auto *viewer = dynamic_cast<TstRecordingViewer *>(widget.get());
        QVERIFY(viewer);
        QStringList names;
        for (const PdmSharedCurve &curve : viewer->made)
            names << curve->name();
        QCOMPARE(names, (QStringList{"GR", "RHOB"}));
        QCOMPARE(viewer->madeState, state);
        QCOMPARE(DisplayCurveStatsBaseInterface::linkedViewers().size(), graph ? 1 : 0);
        QCOMPARE(DisplayCurveStatsBaseInterface::viewerDisplayType(viewer), kind->displayTypeName());
        QCOMPARE(kind->toolBar(viewer), viewer->toolBar());
        QCOMPARE(kind->data(viewer, false).mid(0, 2), (QVariantList{kind->displayTypeName(), 8}));
        // The table made next shares the graph's statistics.
        std::unique_ptr<QWidget> table(m_kind->createInstance(nullptr, m_kind->displayTypeName(), {}, data, {}));
        auto *tableViewer = qobject_cast<DisplayViewerCurveStatsBase *>(table.get());
        QCOMPARE(tableViewer->statsData()->statistics(0) == viewer->statsData()->statistics(0), graph);
        const int before = viewer->refreshes;
        tableViewer->statsData()->setInterval(0, PdmxuCurveStatistics::UserLimit, 2.0, {}, PdmxuCurveStatistics::UserLimit,
                                              6.0, {});
        QCOMPARE(viewer->refreshes > before, graph);
        QCOMPARE(DisplayCurveStatsBaseInterface::linkedViewerCount(), 0);
    }

    // Graphs of a page with no table after them are let go once the page is made: a later table
    // of another page shares nothing with them.
    void leftoverGraphsReset()
    {
        const auto factory = [](Project *project, const QList<PdmSharedCurve> &curves, const QVariantMap &state,
                                QWidget *parent) -> DisplayViewerCurveStatsBase * {
            return new TstRecordingViewer(project, curves, state, QStringLiteral("DisplayViewerCurveStatsGraphWidget"),
                                          parent);
        };
        DisplayCurveStatsGraphInterface::setViewerFactory(factory);
        const auto reset = qScopeGuard([] {
            DisplayCurveStatsGraphInterface::setViewerFactory(nullptr);
            DisplayCurveStatsBaseInterface::resetLinkedViewers();
        });
        DisplayCurveStatsGraphInterface graphKind(nullptr);
        graphKind.setProject(m_f->project.get());
        DisplayCurveStatsTemplateInterface split(nullptr);
        split.setProject(m_f->project.get());
        const QStringList types{QStringLiteral("CurveStatsGraphDisplay"), QStringLiteral("CurveStatsGraphDisplay"),
                                QStringLiteral("BoxplotDisplay")};
        const QList<QVariantList> lists = split.splitForTypes(
            types, {QStringLiteral("CurveStatsDisplay"), 8, ref(QStringLiteral("run1.GR")), ref(QStringLiteral("run1.RHOB"))});
        std::unique_ptr<QWidget> first(graphKind.createInstance(nullptr, graphKind.displayTypeName(), {}, lists.at(0), {}));
        std::unique_ptr<QWidget> second(graphKind.createInstance(nullptr, graphKind.displayTypeName(), {}, lists.at(1), {}));
        QCOMPARE(DisplayCurveStatsBaseInterface::linkedViewers().size(), 2);
        split.templateApplied(0);
        QCOMPARE(DisplayCurveStatsBaseInterface::linkedViewerCount(), 0);
        QVERIFY(DisplayCurveStatsBaseInterface::linkedViewers().isEmpty());
        const QVariantList data{m_kind->displayTypeName(), 8, ref(QStringLiteral("run1.GR"))};
        std::unique_ptr<QWidget> table(m_kind->createInstance(nullptr, m_kind->displayTypeName(), {}, data, {}));
        auto *graph = qobject_cast<DisplayViewerCurveStatsBase *>(first.get());
        auto *tableViewer = qobject_cast<DisplayViewerCurveStatsBase *>(table.get());
        QCOMPARE(tableViewer->statsData()->count(), 1);
        QVERIFY(tableViewer->statsData()->statistics(0) != graph->statsData()->statistics(0));
    }

    // The select-data action, shared by every statistics viewer: it names the selected viewer's
    // display type and hands the choice to the viewer's open settings dialog; a cancelled choice
    // keeps the dialog's curves.
    void selectDataAction_data()
    {
        QTest::addColumn<QStringList>("choice");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("two curves chosen") << QStringList{"run1.NPHI", "run1.RHOB"} << QStringList{"GR", "NPHI", "RHOB"};
        QTest::newRow("a group chosen") << QStringList{"deep"} << QStringList{"GR", "DT"};
        QTest::newRow("cancelled") << QStringList{} << QStringList{"GR"};
    }

    void selectDataAction()
    {
        QFETCH(QStringList, choice);
        QFETCH(QStringList, rows);
        QString message;
        DisplayOrgManager organiser;
        DisplayOrgPendingKind pending(organiser.registry());
        DisplayOrgPendingTemplate pendingTemplate;
        DisplayCurveStatsTableInterface kind(&organiser);
        DisplayCurveStatsGraphInterface graphKind(&organiser);
        for (const QString &className : DisplayOrgPendingKind::classNames())
            if (className != QLatin1String("DisplayViewerCurveStatsTableWidget")
                && className != QLatin1String("DisplayViewerCurveStatsGraphWidget"))
                organiser.registerType(className, &pending);
        for (const QString &className : DisplayOrgPendingKind::templateClassNames())
            organiser.registerTemplateInterface(className, &pendingTemplate);
        kind.setProject(m_f->project.get());
        graphKind.setProject(m_f->project.get());
        QVERIFY2(organiser.loadTemplates({QStringLiteral(ZORNA_CONFIG_DIR "/displayTemplates.lua")}, message),
                 qPrintable(message));
        DisplayOrgTab tab(&organiser);
        ProjectTreeDock dock(&tab);
        dock.setProject(m_f->project.get());
        kind.setDataActions(dock.dataActions());
        graphKind.setDataActions(dock.dataActions());
        tab.resize(900, 600);
        tab.show();
        QVERIFY(tab.addDisplayTab(kind.displayTypeName(), {kind.displayTypeName(), 8, ref(QStringLiteral("run1.GR"))},
                                  QString(), false));
        auto *viewer = qobject_cast<DisplayViewerCurveStatsBase *>(organiser.selectedDisplayWidget());
        QVERIFY(viewer);
        QVERIFY(viewer->selectDataAction());
        QCOMPARE(viewer->selectDataAction(), graphKind.selectDataAction());
        auto *action = qobject_cast<QtParamActionBase *>(viewer->selectDataAction());
        const QtActionData data = kind.getActionData(action);
        QCOMPARE(data.source, viewer);
        QVERIFY(data.updatable);
        QCOMPARE(data.parameters, QVariantList{QStringLiteral("CurveStatsTableDisplay")});
        TstSelectDialogs dialogs;
        if (!choice.isEmpty()) {
            dialogs.choice << kind.displayTypeName() << 8;
            for (const QString &name : choice)
                dialogs.choice << ref(name);
        }
        DialogScript script;
        QStringList shown;
        script.push([&](QDialog *dialog) {
            dialog->findChild<QAbstractButton *>(QStringLiteral("addCurBtn"))->click();
            auto *table = dialog->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
            for (int r = 0; r < table->rowCount(); ++r)
                shown << table->item(r, 2)->text();
            dialog->reject();
        });
        viewer->configureAction()->trigger();
        QCOMPARE(dialogs.asked, QStringList{QStringLiteral("CurveStatsTableDisplay")});
        QCOMPARE(shown, rows);
        QCOMPARE(viewer->statsData()->count(), 1);
        organiser.closeAll();
        PdmuUndoManager::instance()->clear();
    }

private:
    QVariant ref(const QString &name) const
    {
        if (name == QLatin1String("gone"))
            return QVariant::fromValue(PdmId(4000000000u));
        const PdmSharedCurveGroup group = name.startsWith(QLatin1String("deep")) ? m_f->deep : m_f->run1;
        if (!name.contains(QLatin1Char('.')))
            return QVariant::fromValue(group->id());
        return QVariant::fromValue(group->curve(name.section(QLatin1Char('.'), 1))->id());
    }

    std::unique_ptr<ProjectTreeFixture> m_f;
    std::unique_ptr<DisplayCurveStatsTableInterface> m_kind;
};

QTEST_MAIN(TstDisplayCurveStatsTableKind)
#include "tst_displayCurveStatsTableKind.moc"
