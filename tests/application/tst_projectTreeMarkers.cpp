// The "Marcadores" and "Camadas" folders over the catalogue: types in name order, objects in
// name order regardless of case, tool tips, names and new objects followed.
#include "pdmLayerManager.h"
#include "pdmMarkerBaseObjTypeRef.h"
#include "pdmMarkerManager.h"
#include "pdmDataManager.h"
#include "projectTreeItem.h"
#include "project.h"
#include "projectTreeFixture.h"
#include "projectTreeModel.h"
#include "zornaTestUnits.h"

#include <QAbstractItemModelTester>
#include <QtTest>

class TestProjectTreeMarkers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void typesAndObjectsInNameOrder();
    void followsTheCatalogue();
    void layersAndWellFolders();
    void markerKeptAfterTheProjectCloses();

private:
    QStringList texts(const QModelIndex &parent) const;
    PdmSharedMarker marker(const QString &name, const QString &type, const QString &description = QString());

    std::unique_ptr<ProjectTreeFixture> m_fixture;
    PdmMarkerManager *m_markers = nullptr;
};

void TestProjectTreeMarkers::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TestProjectTreeMarkers::init()
{
    m_fixture = buildProjectTreeFixture(false);
    m_markers = m_fixture->project->markerManager();
    QString message;
    QVERIFY2(m_markers->setupComponent(m_fixture->root, m_fixture->dm, nullptr, &message), qPrintable(message));
}

void TestProjectTreeMarkers::cleanup()
{
    m_fixture.reset();
}

QStringList TestProjectTreeMarkers::texts(const QModelIndex &parent) const
{
    QStringList list;
    const QAbstractItemModel *model = parent.model();
    for (int row = 0; row < model->rowCount(parent); ++row)
        list << model->index(row, 0, parent).data().toString();
    return list;
}

PdmSharedMarker TestProjectTreeMarkers::marker(const QString &name, const QString &type, const QString &description)
{
    bool created = false;
    PdmSharedMarker m = m_markers->createMarker(name, type, {}, QString(), &created, true);
    if (m && !description.isEmpty())
        m_markers->setDescription(m->key(), description);
    return m;
}

static QModelIndex tstMarkerChild(QAbstractItemModel *model, const QModelIndex &parent, const QString &text)
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        if (index.data().toString() == text)
            return index;
    }
    return QModelIndex();
}

void TestProjectTreeMarkers::typesAndObjectsInNameOrder()
{
    marker("charlie", "Topo");
    marker("Alpha", "Topo", "Primeiro");
    marker("bravo", "Topo");
    marker("Zeta", "base");
    ProjectTreeModel model(m_fixture->project.get(), nullptr, nullptr, nullptr, false);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QModelIndex markers = tstMarkerChild(&model, QModelIndex(), "Marcadores");
    QVERIFY(markers.isValid());
    QVERIFY(model.hasChildren(markers));
    // Upper-case letters sort before lower-case ones among types; objects ignore letter case.
    QStringList types = texts(markers);
    QVERIFY2(types.indexOf("Topo") >= 0 && types.indexOf("Topo") < types.indexOf("base"), qPrintable(types.join(',')));
    const QModelIndex topo = tstMarkerChild(&model, markers, "Topo");
    QCOMPARE(texts(topo), (QStringList{"Alpha", "bravo", "charlie"}));
    QCOMPARE(model.index(0, 0, topo).data(Qt::ToolTipRole).toString(), QString("Primeiro\nTipos:\nTopo"));
    QCOMPARE(model.index(1, 0, topo).data(Qt::ToolTipRole).toString(), QString("Tipos:\nTopo"));
    QVERIFY(!(model.flags(model.index(0, 0, topo)) & Qt::ItemIsEditable));
}

void TestProjectTreeMarkers::followsTheCatalogue()
{
    marker("Alpha", "Topo");
    marker("Delta", "Topo");
    ProjectTreeModel model(m_fixture->project.get(), nullptr, nullptr, nullptr, false);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QModelIndex markers = tstMarkerChild(&model, QModelIndex(), "Marcadores");
    QModelIndex topo = tstMarkerChild(&model, markers, "Topo");
    QCOMPARE(texts(topo), (QStringList{"Alpha", "Delta"}));
    // Two new markers in one update, and a new type.
    m_markers->beginObjectsEdition();
    marker("Gamma", "Topo");
    marker("Beta", "Topo");
    marker("Sill", "Intrusão");
    m_markers->endObjectsEdition();
    topo = tstMarkerChild(&model, markers, "Topo");
    QCOMPARE(texts(topo), (QStringList{"Alpha", "Beta", "Delta", "Gamma"}));
    QVERIFY(tstMarkerChild(&model, markers, "Intrusão").isValid());
    // A rename shows at once.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(m_markers->setName(m_markers->markerByName("Delta")->key(), "Delta2"));
    QVERIFY(changed.count() >= 1);
    QVERIFY(texts(topo).contains("Delta2"));
    // Removed markers leave their type item.
    m_markers->removeMarkers(m_markers->keys());
    topo = tstMarkerChild(&model, markers, "Topo");
    QVERIFY(!topo.isValid() || model.rowCount(topo) == 0);
    QVERIFY(!tstMarkerChild(&model, markers, QString::fromUtf8("Intrusão")).isValid()
            || model.rowCount(tstMarkerChild(&model, markers, QString::fromUtf8("Intrusão"))) == 0);
}

void TestProjectTreeMarkers::layersAndWellFolders()
{
    marker("Topo A", "Topo");
    ProjectTreeModel model(m_fixture->project.get(), nullptr, nullptr, nullptr, false);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // A well's own folder lists the project's markers too.
    const QModelIndex wells = tstMarkerChild(&model, QModelIndex(), QString::fromUtf8("Poços"));
    QVERIFY(wells.isValid());
    const QModelIndex w1 = tstMarkerChild(&model, wells, "W1");
    const QModelIndex wellMarkers = tstMarkerChild(&model, w1, "Marcadores");
    QVERIFY(wellMarkers.isValid());
    const QModelIndex wellTopo = tstMarkerChild(&model, wellMarkers, "Topo");
    QCOMPARE(texts(wellTopo), QStringList{"Topo A"});
    // A type item's data object names the type and the well it stands under, and stays found
    // by its identity.
    const auto ref = model.getItem(wellTopo)->pdmObject().objectCast<PdmMarkerBaseObjTypeRef>();
    QVERIFY(ref);
    QVERIFY(ref->id().isTemporary());
    QCOMPARE(ref->kind(), 1);
    QCOMPARE(ref->typeName(), QString("Topo"));
    QCOMPARE(ref->well(), m_fixture->w1);
    QCOMPARE(ref->objectAttribute("type").toString(), QString("markertype"));
    QCOMPARE(ref->objectAttribute("markertype").toString(), QString("Topo"));
    QCOMPARE(m_fixture->dm->object(ref->id()), ref.staticCast<PdmBaseObject>());
    const QModelIndex projectMarkers = tstMarkerChild(&model, QModelIndex(), "Marcadores");
    const auto global = model.getItem(tstMarkerChild(&model, projectMarkers, "Topo"))
                            ->pdmObject().objectCast<PdmMarkerBaseObjTypeRef>();
    QVERIFY(global && !global->well());
    QVERIFY(m_markers->typeRefCount() >= 2);
    // The layer folder lists the layer manager's types.
    const QModelIndex layers = tstMarkerChild(&model, QModelIndex(), "Camadas");
    QVERIFY(layers.isValid());
    QCOMPARE(model.hasChildren(layers), !m_markers->layerManager()->allTypes().isEmpty());
}

// A marker held past the project's close answers as an absent key, without touching freed memory
// (run under AddressSanitizer).
void TestProjectTreeMarkers::markerKeptAfterTheProjectCloses()
{
    PdmSharedMarker kept = marker("Topo A", "Topo", "d");
    QVERIFY(kept);
    const QString key = kept->key();
    {
        ProjectTreeModel model(m_fixture->project.get(), nullptr, nullptr, nullptr, false);
        QVERIFY(model.rowCount(QModelIndex()) > 0);
    }
    m_fixture.reset();
    QCOMPARE(kept->key(), key);
    QVERIFY(kept->name().isEmpty());
    QVERIFY(kept->description().isEmpty());
    QVERIFY(kept->types().isEmpty());
    kept.reset();
}

QTEST_MAIN(TestProjectTreeMarkers)
#include "tst_projectTreeMarkers.moc"
