// The display kind of a model table against age: which data lists give a viewer, the data list
// it writes back (a project-level group in the saved-state text), its text form checked and
// reopened, and the page that comes back from the organiser's saved state.
#include "modalAnswerer.h"
#include "modelingKindTestSupport.h"
#include "projectTreeFixture.h"
#include "settingsSandbox.h"
#include "zornaTestUnits.h"

#include "bmiModel.h"
#include "bmiSession.h"
#include "displayModelingPlotInterface.h"
#include "displayViewerModelingPlotWidget.h"
#include "pdmuUndoManager.h"

#include <QTest>

#include <memory>

// Checks a viewer of one curve group, reached either by the group's own id or by a tree table that
// holds just that group. init() makes one group with a model name and one without, and
// createInstance() adds the tree tables it needs. The other tests open the named group and follow
// it through the written list, the text form and a restored page, expecting the same group at the
// end.
class TstDisplayModelingPlotInterface : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void createInstance_data();
    void createInstance();
    void dataReopens();
    void pageStateRoundTrips();

private:
    // The caller gives only the ids; type name and bits are put in front, and the returned pointer
    // owns the viewer.
    std::unique_ptr<QWidget> open(const QVariantList &ids);

    std::unique_ptr<TestSettingsSandbox> m_settings;
    std::unique_ptr<ProjectTreeFixture> m_f;
    std::unique_ptr<DisplayModelingPlotInterface> m_kind;
    // Alike except for the model name, which is "m1" for the first and empty for the second.
    PdmSharedCurveGroup m_bathymetry, m_unnamed;
};

void TstDisplayModelingPlotInterface::initTestCase()
{
    m_settings = std::make_unique<TestSettingsSandbox>();
    PdmRegisterIdMetaType();
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

std::unique_ptr<QWidget> TstDisplayModelingPlotInterface::open(const QVariantList &ids)
{
    return std::unique_ptr<QWidget>(m_kind->createInstance(nullptr, QStringLiteral("ModelingPlotDisplay"),
                                                           QVariantMap(),
                                                           QVariantList{QStringLiteral("ModelingPlotDisplay"), 4} + ids,
                                                           QVariantMap()));
}

void TstDisplayModelingPlotInterface::init()
{
    m_f = buildProjectTreeFixture(false);
    m_kind = std::make_unique<DisplayModelingPlotInterface>(nullptr);
    m_kind->setProject(m_f->project.get());
    m_bathymetry = modelingKindProjectGroup(m_f.get(), QStringLiteral("Modeling_PWD_Data_m1"), QStringLiteral("m1"));
    m_unnamed = modelingKindProjectGroup(m_f.get(), QStringLiteral("Modeling_PWD_Data_x"), QString());
}

void TstDisplayModelingPlotInterface::cleanup()
{
    // The kind and both groups are released while the project still exists; the fixture goes last.
    m_kind.reset();
    m_bathymetry.reset();
    m_unnamed.reset();
    PdmuUndoManager::instance()->clear();
    m_f.reset();
}

void TstDisplayModelingPlotInterface::createInstance_data()
{
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<bool>("made");
    QTest::newRow("a model table") << QStringList{QStringLiteral("pwd")} << true;
    QTest::newRow("a group without model name") << QStringList{QStringLiteral("unnamed")} << false;
    QTest::newRow("an unknown id") << QStringList{QStringLiteral("none")} << false;
    QTest::newRow("no ids") << QStringList() << false;
    // The id is good and opens a viewer in the first row; given twice, it is refused for the
    // number of ids.
    QTest::newRow("two ids") << QStringList{QStringLiteral("pwd"), QStringLiteral("pwd")} << false;
    // The tree's tables: a one-group table stands for its group, a table of several for none.
    QTest::newRow("the tree's table of the group") << QStringList{QStringLiteral("pwd table")} << true;
    QTest::newRow("a table of two groups") << QStringList{QStringLiteral("two tables")} << false;
}

void TstDisplayModelingPlotInterface::createInstance()
{
    QFETCH(QStringList, ids);
    QFETCH(bool, made);
    // Holds a single entry, so its id can stand for the bathymetry group. The local pointer keeps
    // the table alive until the end of the test.
    const auto pwdTable = m_f->dm->createShared(new BmiMain::SessionModelGroups(
        m_f->root, QStringLiteral("m1"), QMap<int, PdmId>{{BmiPaleoBathymetry, m_bathymetry->id()}}));
    // Same model name and same first group as above, plus a heat flow entry, so there is no single
    // group for the plot to show.
    const auto twoTables = m_f->dm->createShared(new BmiMain::SessionModelGroups(
        m_f->root, QStringLiteral("m1"),
        QMap<int, PdmId>{{BmiPaleoBathymetry, m_bathymetry->id()}, {BmiHeatFlow, m_unnamed->id()}}));
    const QMap<QString, PdmId> named{{QStringLiteral("pwd"), m_bathymetry->id()},
                                     {QStringLiteral("unnamed"), m_unnamed->id()},
                                     {QStringLiteral("pwd table"), pwdTable->id()},
                                     {QStringLiteral("two tables"), twoTables->id()},
                                     {QStringLiteral("none"), PdmId(987655)}};
    QVariantList list;
    for (const QString &id : ids)
        list << QVariant::fromValue(named.value(id));
    ModalAnswerer answerer;
    const std::unique_ptr<QWidget> widget = open(list);
    QCOMPARE(bool(widget), made);
    if (widget) {
        auto *viewer = qobject_cast<DisplayViewerModelingPlotWidget *>(widget.get());
        QVERIFY(viewer);
        // Holds for both accepted rows: the id of the tree's table must lead to the group inside
        // it, not to the table.
        QCOMPARE(viewer->curveGroup(), m_bathymetry);
        QCOMPARE(viewer->modelName(), QStringLiteral("m1"));
        QCOMPARE(m_kind->toolBar(viewer), viewer->toolBar());
        QCOMPARE(m_kind->menu(viewer), viewer->menu());
    }
}

void TstDisplayModelingPlotInterface::dataReopens()
{
    ModalAnswerer answerer;
    const QVariantList ids{QVariant::fromValue(m_bathymetry->id())};
    const std::unique_ptr<QWidget> widget = open(ids);
    QVERIFY(widget);
    // Three entries: type name, bits and the one group id. The list with state has five, as the
    // marker and the text come before these.
    const QVariantList plain = QVariantList{QStringLiteral("ModelingPlotDisplay"), 4} + ids;
    QCOMPARE(m_kind->data(widget.get(), false), plain);
    const QVariantList withState = m_kind->data(widget.get(), true);
    QCOMPARE(withState.value(0).toString(), QStringLiteral("SaveState"));
    // With one group the text is a single pair, "2;" and the id.
    QCOMPARE(withState.value(1).toString(), QStringLiteral("2;%1").arg(m_bathymetry->id().toString()));
    QCOMPARE(withState.mid(2), plain);
    modelingKindTextFormChecks(*m_kind, withState, plain);
    // The checks above run in a helper, and a failure there does not end this function by itself.
    if (QTest::currentTestFailed())
        return;
    // A viewer whose group left the project describes nothing.
    qobject_cast<DisplayViewerModelingPlotWidget *>(widget.get())
        ->groupRemovedFromProject(PdmCurveGroupHandle(m_bathymetry));
    QVERIFY(m_kind->data(widget.get(), true).isEmpty());
}

void TstDisplayModelingPlotInterface::pageStateRoundTrips()
{
    ModalAnswerer answerer;
    // The helper is given the two types, the page's data and a closing check; the lambda captures
    // this to compare with the fixture's group.
    modelingKindPageComesBack<DisplayModelingPlotInterface, DisplayViewerModelingPlotWidget>(
        m_f->project.get(), QStringLiteral("DisplayViewerModelingPlotWidget"),
        QStringLiteral("ModelingPlotDisplay"),
        QVariantList{QStringLiteral("ModelingPlotDisplay"), 4, QVariant::fromValue(m_bathymetry->id())},
        [this](const QList<DisplayViewerModelingPlotWidget *> &viewers) {
            // One viewer exactly: none would make first() invalid, and more would mean that the
            // page came back more than once.
            QCOMPARE(viewers.size(), 1);
            QCOMPARE(viewers.first()->curveGroup(), m_bathymetry);
        });
}

// The test class is declared in this source file, so the moc output is included below it.
QTEST_MAIN(TstDisplayModelingPlotInterface)
#include "tst_displayModelingPlotInterface.moc"
