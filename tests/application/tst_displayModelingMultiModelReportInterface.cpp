// The Multi-1D report display kind: which data lists give a report, the list it writes back
// (the model's tables, then the first table of each member), its text form checked, and a page
// that comes back with its tab, order and custom layer selection.
#include "bmMultiReportFixture.h"
#include "modalAnswerer.h"
#include "modelingKindTestSupport.h"
#include "settingsSandbox.h"
#include "zornaTestUnits.h"

#include "bmiModel.h"
#include "bmiSession.h"
#include "displayModelingMultiModelReportInterface.h"
#include "displayViewerModelingMultiModelReportWidget.h"
#include "displayViewerModelingStatsReportModel.h"
#include "lithologyManager.h"
#include "pdmuUndoManager.h"
#include "displayOrgRegistry.h"
#include "projectTreeItemType.h"

#include <QTabWidget>
#include <QTest>

#include <memory>

using Report = DisplayViewerModelingMultiModelReportWidget;

// Exercises the report kind on a project holding a model named "Multi" and its three members,
// built anew for each row. The tests open a report from ids through open(), read it back through
// data(), or pass it through an organiser's saved state, then look at the viewer's tab, order and
// checked layers. The ids come from two sources that must agree: the tree object in m_multi, and
// the model's tables looked up by name. Which of the two opens a report also decides whether a
// saved state is applied to it.
class TstDisplayModelingMultiModelReportInterface : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void createInstance_data();
    void createInstance();
    void dataReopens();
    void pageComesBack();
    void offeredOnTheModelsTreeItem();

private:
    // Puts the type name and bits before the ids, so the tests pass only the part that varies; the
    // state is empty unless a test gives one.
    std::unique_ptr<QWidget> open(const QVariantList &ids, const QVariantMap &state = QVariantMap());

    std::unique_ptr<TestSettingsSandbox> m_settings;
    std::unique_ptr<ProjectTreeFixture> m_f;
    std::unique_ptr<DisplayModelingMultiModelReportInterface> m_kind;
    QSharedPointer<BmiMulti1D::SessionModelGroups> m_multi;
};

void TstDisplayModelingMultiModelReportInterface::initTestCase()
{
    m_settings = std::make_unique<TestSettingsSandbox>();
    PdmRegisterIdMetaType();
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

std::unique_ptr<QWidget> TstDisplayModelingMultiModelReportInterface::open(const QVariantList &ids,
                                                                           const QVariantMap &state)
{
    return std::unique_ptr<QWidget>(m_kind->createInstance(
        nullptr, QStringLiteral("MultiModelReportDisplay"), QVariantMap(),
        QVariantList{QStringLiteral("MultiModelReportDisplay"), 0x2000000} + ids, state));
}

void TstDisplayModelingMultiModelReportInterface::init()
{
    m_f = buildProjectTreeFixture(false);
    m_kind = std::make_unique<DisplayModelingMultiModelReportInterface>(nullptr);
    m_kind->setProject(m_f->project.get());
    bmTstBuildThree(m_f->root, m_f->dm, m_f->project->lithologyManager());
    // A failed check inside the builder returns from the builder alone, so the failure is looked
    // up here before its tables are used.
    if (QTest::currentTestFailed())
        return;
    // The tree object for "Multi", made from the tables the builder has just added; it therefore
    // has to come after the build.
    m_multi = m_f->dm->createShared(new BmiMulti1D::SessionModelGroups(
        m_f->root, QStringLiteral("Multi"), bmiMultiModelGroupMap(m_f->root, QStringLiteral("Multi"))));
}

void TstDisplayModelingMultiModelReportInterface::cleanup()
{
    // Same order as the set-up in reverse: the kind and the tree object go before the project they
    // refer to.
    m_kind.reset();
    m_multi.reset();
    PdmuUndoManager::instance()->clear();
    m_f.reset();
}

void TstDisplayModelingMultiModelReportInterface::createInstance_data()
{
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<bool>("made");
    // Tells whether the saved tab is expected to be taken over. Every row passes the same state,
    // so the difference comes from the ids alone.
    QTest::addColumn<bool>("restored");
    QTest::newRow("the tree object") << QStringList{"multi"} << true << false;
    QTest::newRow("the model's tables") << QStringList{"table0", "table1"} << true << true;
    // The two tables belong to different models, and the first one decides: the report is for
    // "Poço A" although the second table is from "Multi".
    QTest::newRow("a member's table names its own model") << QStringList{"member", "table1"} << true << true;
    QTest::newRow("unknown object") << QStringList{"none"} << false << false;
    QTest::newRow("unknown table") << QStringList{"none", "table1"} << false << false;
    QTest::newRow("no ids") << QStringList() << false << false;
}

void TstDisplayModelingMultiModelReportInterface::createInstance()
{
    QFETCH(QStringList, ids);
    QFETCH(bool, made);
    QFETCH(bool, restored);
    const QMap<int, PdmId> tables = bmiMultiModelGroupMap(m_f->root, QStringLiteral("Multi"));
    const QMap<QString, PdmId> named{{"multi", m_multi->id()},
                                     {"table0", tables.value(0)},
                                     {"table1", tables.value(1)},
                                     {"member", bmiModelGroupIds(m_f->root, QStringLiteral("Poço A")).value(0)},
                                     {"none", PdmId(987655)}};
    QVariantList list;
    for (const QString &id : ids)
        list << QVariant::fromValue(named.value(id));
    ModalAnswerer answerer;
    // Tab 2 is asked for in each row. A report opened from the tree object starts afresh on tab 0,
    // one opened from tables goes to tab 2.
    const std::unique_ptr<QWidget> widget = open(list, {{QStringLiteral("SelectedTab"), 2}});
    QCOMPARE(bool(widget), made);
    // Rows that expect no report end here, so ids.first() below is not reached with the empty list
    // of "no ids".
    if (!widget)
        return;
    auto *viewer = qobject_cast<Report *>(widget.get());
    QVERIFY(viewer);
    const bool member = ids.first() == QLatin1String("member");
    QCOMPARE(viewer->modelName(), member ? QStringLiteral("Poço A") : QStringLiteral("Multi"));
    QCOMPARE(viewer->tabWidget()->currentIndex(), restored ? 2 : 0);
    QCOMPARE(m_kind->toolBar(viewer), viewer->toolBar());
    QCOMPARE(m_kind->menu(viewer), viewer->menu());
    // The member row shows "Poço A" instead of "Multi", so the column count of the multi-model
    // does not apply to it.
    if (!member)
        QCOMPARE(viewer->stratiModel()->columnCount(), 3);
}

void TstDisplayModelingMultiModelReportInterface::dataReopens()
{
    ModalAnswerer answerer;
    const std::unique_ptr<QWidget> widget = open({QVariant::fromValue(m_multi->id())});
    QVERIFY(widget);
    // The model's own tables come first in the written list, and their number is fixed at two
    // before the members are added.
    const QList<PdmId> own = bmiMultiModelGroupIds(m_f->root, QStringLiteral("Multi"));
    QCOMPARE(own.size(), 2);
    QList<PdmId> ids = own;
    // The members are expected in the order B, C, A, not by name; one table of each is enough,
    // which brings the list to five ids.
    for (const char *member : {"Poço B", "Poço C", "Poço A"})
        ids << bmiModelGroupIds(m_f->root, QString::fromUtf8(member)).first();
    // The same bits as 0x2000000 in open(), written in decimal.
    QVariantList plain{QStringLiteral("MultiModelReportDisplay"), 33554432};
    QString text = QStringLiteral("5;Multi");
    // The plain list and the text are built in one pass, so both hold the five ids in the same
    // order; each id adds ";2;" and its text form.
    for (const PdmId &id : ids) {
        plain << QVariant::fromValue(id);
        text += QStringLiteral(";2;") + id.toString();
    }
    QCOMPARE(m_kind->data(widget.get(), false), plain);
    const QVariantList withState = m_kind->data(widget.get(), true);
    QCOMPARE(withState.value(0).toString(), QStringLiteral("SaveState"));
    QCOMPARE(withState.value(1).toString(), text);
    QCOMPARE(withState.mid(2), plain);
    modelingKindTextFormChecks(*m_kind, withState, plain);
    // The saved list reopens the same model through its tables.
    const std::unique_ptr<QWidget> again = open(plain.mid(2));
    QVERIFY(again);
    QCOMPARE(qobject_cast<Report *>(again.get())->modelName(), QStringLiteral("Multi"));
    // A report without a model describes nothing.
    Report empty(m_f->root, m_f->project->lithologyManager(), QString());
    QVERIFY(m_kind->data(&empty, true).isEmpty());
}

void TstDisplayModelingMultiModelReportInterface::pageComesBack()
{
    ModalAnswerer answerer;
    // Declared outside the block because it is all that survives it: the first organiser and its
    // viewers are destroyed before the second organiser is made.
    QVariantMap state;
    {
        ModelingKindOrganiser<DisplayModelingMultiModelReportInterface> first(
            m_f->project.get(), QStringLiteral("DisplayViewerModelingMultiModelReportWidget"));
        QVERIFY(first.loaded);
        first.tab->addDisplayTab(QStringLiteral("MultiModelReportDisplay"),
                                 QVariantList{QStringLiteral("MultiModelReportDisplay"), 0x2000000,
                                              QVariant::fromValue(m_multi->id())});
        const QList<Report *> viewers = first.tab->findChildren<Report *>();
        QCOMPARE(viewers.size(), 1);
        Report *viewer = viewers.first();
        // Ordering comes before the unchecking below, since row 0 depends on the order: by name it
        // is Meio.
        viewer->orderByNameAction()->trigger();
        auto *model = viewer->stratiModel();
        QVERIFY(model->setData(model->index(0, 0), Qt::Unchecked, Qt::CheckStateRole));
        viewer->calibrationModel()->setGroupTypesChecked({4});
        // The tab is changed to 1 so that the restored value differs from the 0 on which a newly
        // opened report starts.
        viewer->tabWidget()->setCurrentIndex(1);
        state = first.organiser.saveState();
    }
    ModelingKindOrganiser<DisplayModelingMultiModelReportInterface> second(
        m_f->project.get(), QStringLiteral("DisplayViewerModelingMultiModelReportWidget"));
    QVERIFY(second.loaded);
    QString error;
    QVERIFY2(second.organiser.restoreState(state, &error), qPrintable(error));
    const QList<Report *> viewers = second.tab->findChildren<Report *>();
    QCOMPARE(viewers.size(), 1);
    Report *back = viewers.first();
    QCOMPARE(back->modelName(), QStringLiteral("Multi"));
    QCOMPARE(back->tabWidget()->currentIndex(), 1);
    QCOMPARE(back->stratiModel()->orderMode(), 0);
    QVERIFY(back->orderByNameAction()->isChecked());
    // Unchecking a single layer must bring the action back as a custom selection, not as one of
    // its fixed modes.
    QCOMPARE(back->visibleLayersAction()->checkedMode(), int(SelectModeAction::CustomSelection));
    // By name: Meio, Topo, arenito; the first was unchecked.
    QCOMPARE(back->stratiModel()->layersChecked(), (QStringList{"Topo", "arenito"}));
    QCOMPARE(back->calibrationModel()->groupTypesChecked(), QList<int>{4});
}

// The tree item of a Multi-1D model is of the item type "basinmultimodel"; its menu lists the
// display types that name that type.
void TstDisplayModelingMultiModelReportInterface::offeredOnTheModelsTreeItem()
{
    ModelingKindOrganiser<DisplayModelingMultiModelReportInterface> organiser(
        m_f->project.get(), QStringLiteral("DisplayViewerModelingMultiModelReportWidget"));
    QVERIFY(organiser.loaded);
    const DisplayTypeEntry *entry = organiser.organiser.registry()->displayType(QStringLiteral("MultiModelReportDisplay"));
    QVERIFY(entry);
    QStringList types;
    // The parameters are numbered from 1 and read up to the first missing number: with dataType1,
    // dataType2 and dataType4, only the first two would be collected.
    for (int i = 1; entry->parameters.contains(QStringLiteral("dataType%1").arg(i)); ++i)
        types << entry->parameters.value(QStringLiteral("dataType%1").arg(i)).toString();
    // On failure the message lists the types that were found.
    QVERIFY2(types.contains(dataItemTypeName(MultiModelItemType)), qPrintable(types.join(QLatin1Char(','))));
}

QTEST_MAIN(TstDisplayModelingMultiModelReportInterface)
#include "tst_displayModelingMultiModelReportInterface.moc"
