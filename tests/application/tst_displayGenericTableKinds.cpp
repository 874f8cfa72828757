// The generic and duplicated-samples table kinds: the table a data list opens (which group wins,
// no ids), the data lists with and without state (a group without well names the group alone),
// the state kept and the clipboard answers.
#include "projectTreeFixture.h"
#include "zornaTestUnits.h"

#include "displayDupSamplesTableInterface.h"
#include "displayGenericTableInterface.h"
#include "displayViewerDupSamplesTableModel.h"
#include "displayViewerDupSamplesTableWidget.h"
#include "displayViewerGenericTableModel.h"
#include "pdmuUndoManager.h"

#include "pdmCurve.h"
#include "pdmProject.h"

#include <QTest>

#include <memory>

class TstDisplayGenericTableKinds : public QObject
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
        m_generic = std::make_unique<DisplayGenericTableInterface>(nullptr);
        m_generic->setProject(m_f->project.get());
        m_dup = std::make_unique<DisplayDupSamplesTableInterface>(nullptr);
        m_dup->setProject(m_f->project.get());
    }

    void cleanup()
    {
        m_generic.reset();
        m_dup.reset();
        PdmuUndoManager::instance()->clear();
        m_f.reset();
    }

    void whichGroupOpens_data()
    {
        QTest::addColumn<bool>("dup");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("columns");
        // RUN1 shows GR, RHOB, NPHI, LITH and PERM (two dimensions) after its depth column.
        QTest::newRow("generic, a group") << false << QStringList{"run1"} << "RUN1" << 1 + 6;
        QTest::newRow("generic, two groups: the last") << false << QStringList{"run1", "deep"} << "DEEP" << 1 + 1;
        QTest::newRow("generic, curves: those curves") << false << QStringList{"gone", "run1.GR", "run1.NPHI"}
                                                       << "RUN1" << 1 + 2;
        QTest::newRow("duplicates, two groups: the first") << true << QStringList{"run1", "deep"} << "RUN1" << 1 + 3;
        QTest::newRow("duplicates, a curve") << true << QStringList{"deep", "run1.GR"} << "RUN1" << 1 + 1;
    }

    void whichGroupOpens()
    {
        QFETCH(bool, dup);
        QFETCH(QStringList, names);
        QFETCH(QString, group);
        QFETCH(int, columns);
        DisplayGenericTableInterface *kind = dup ? m_dup.get() : m_generic.get();
        QVariantList data{kind->displayTypeName(), 4};
        for (const QString &name : names)
            data << ref(name);
        std::unique_ptr<QWidget> widget(kind->createInstance(nullptr, kind->displayTypeName(), {}, data, {}));
        auto *viewer = qobject_cast<DisplayViewerGenericTableWidget *>(widget.get());
        QVERIFY(viewer);
        QCOMPARE(qobject_cast<DisplayViewerDupSamplesTableWidget *>(viewer) != nullptr, dup);
        QVERIFY(viewer->tableModel());
        QCOMPARE(viewer->curveGroup()->name(), group);
        // Without repeated depths the duplicates table has only a difference column per curve.
        QCOMPARE(viewer->tableModel()->columnCount(), columns);
        QCOMPARE(viewer->property("className").toString(),
                 QString::fromLatin1(dup ? "DisplayViewerDupSamplesTableWidget" : "DisplayViewerGenericTableWidget"));
        QCOMPARE(kind->toolBar(viewer), viewer->toolBar());
        QCOMPARE(kind->menu(viewer), viewer->menu());
    }

    void noIdsGiveAnEmptyViewer()
    {
        std::unique_ptr<QWidget> widget(m_generic->createInstance(
            nullptr, QStringLiteral("GTableDisplay"), {}, {QStringLiteral("GTableDisplay"), 4, QVariant::fromValue(PdmId())},
            {}));
        auto *viewer = qobject_cast<DisplayViewerGenericTableWidget *>(widget.get());
        QVERIFY(viewer);
        QVERIFY(!viewer->tableModel());
        QVERIFY(m_generic->data(viewer, true).isEmpty());
        // Ids that name nothing: neither kind builds a viewer.
        QVERIFY(!m_generic->createInstance(nullptr, QStringLiteral("GTableDisplay"), {},
                                           {QStringLiteral("GTableDisplay"), 4, ref(QStringLiteral("gone"))}, {}));
        QVERIFY(!m_dup->createInstance(nullptr, QStringLiteral("DupSamplesTableDisplay"), {}, {}, {}));
        QVERIFY(!m_dup->createInstance(nullptr, QStringLiteral("DupSamplesTableDisplay"), {},
                                       {QStringLiteral("DupSamplesTableDisplay"), 4, ref(QStringLiteral("gone"))}, {}));
    }

    void stateTexts_data()
    {
        QTest::addColumn<bool>("dup");
        QTest::addColumn<bool>("withWell");
        QTest::newRow("generic, group of a well") << false << true;
        QTest::newRow("generic, project-level group") << false << false;
        QTest::newRow("duplicates, group of a well") << true << true;
        QTest::newRow("duplicates, project-level group") << true << false;
    }

    void stateTexts()
    {
        QFETCH(bool, dup);
        QFETCH(bool, withWell);
        DisplayGenericTableInterface *kind = dup ? m_dup.get() : m_generic.get();
        PdmSharedCurveGroup group = m_f->deep;
        if (!withWell) {
            group = projectTreeFixtureGroup(m_f->dm, PdmSharedWell(), QStringLiteral("PROJ"), PdmIndex::NumericKind,
                                            0, 10, 1);
            projectTreeFixtureNumericCurves(m_f->dm, group, {QStringLiteral("V")}, QStringLiteral("m"));
            m_f->root->addCurveGroup(PdmCurveGroupHandle(group));
        }
        const PdmSharedCurve curve = group->curveList().first();
        std::unique_ptr<QWidget> widget(kind->createInstance(
            nullptr, kind->displayTypeName(), {},
            {kind->displayTypeName(), 4, QVariant::fromValue(group->id())}, {}));
        QVERIFY(widget);
        const QString groupPair = QStringLiteral("2;%1").arg(group->id().toString());
        const QString expected = withWell ? QStringLiteral("0;%1;").arg(m_f->w1->id().toString()) + groupPair
                                          : groupPair;
        QCOMPARE(kind->data(widget.get(), true),
                 (QVariantList{QStringLiteral("SaveState"), expected, kind->displayTypeName(), 12,
                               QVariant::fromValue(group->id()), QVariant::fromValue(curve->id())}));
        // Every column hidden: no visible curve, mask 4 and the group alone.
        auto *viewer = qobject_cast<DisplayViewerGenericTableWidget *>(widget.get());
        for (int column = 0; column < viewer->tableView()->model()->columnCount(); ++column)
            viewer->tableView()->setColumnHidden(column, true);
        QCOMPARE(kind->data(widget.get(), false),
                 (QVariantList{kind->displayTypeName(), 4, QVariant::fromValue(group->id())}));
    }

    // The list and state that a page saves open the same table again.
    void stateComesBack()
    {
        const QVariantList data{QStringLiteral("GTableDisplay"), 12, ref(QStringLiteral("run1")),
                                ref(QStringLiteral("run1.RHOB"))};
        std::unique_ptr<QWidget> first(m_generic->createInstance(nullptr, QStringLiteral("GTableDisplay"), {}, data, {}));
        auto *viewer = qobject_cast<DisplayViewerGenericTableWidget *>(first.get());
        viewer->changeWorkDatum(PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel));
        const QVariantMap state = m_generic->stateAttributes(viewer);
        const QVariantList saved = m_generic->data(viewer, false);
        std::unique_ptr<QWidget> second(m_generic->createInstance(nullptr, QStringLiteral("GTableDisplay"), {}, saved, state));
        auto *again = qobject_cast<DisplayViewerGenericTableWidget *>(second.get());
        QCOMPARE(m_generic->data(again, false), saved);
        QCOMPARE(again->depthReference().datum(), viewer->depthReference().datum());
        QCOMPARE(again->getVisibleCurves(), QList<PdmSharedCurve>{m_f->run1->curve(QStringLiteral("RHOB"))});
    }

    void clipboardAnswers()
    {
        std::unique_ptr<QWidget> widget(m_dup->createInstance(nullptr, QStringLiteral("DupSamplesTableDisplay"), {},
                                                              {QStringLiteral("DupSamplesTableDisplay"), 8,
                                                               ref(QStringLiteral("run1.GR"))},
                                                              {}));
        QVERIFY(widget);
        QVERIFY(!m_dup->canCut(widget.get()));
        QVERIFY(m_dup->canCopy(widget.get()));
        QVERIFY(!m_dup->canPaste(widget.get()));
    }

private:
    // "run1", "deep", "run1.GR"...; "gone" names nothing.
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
    std::unique_ptr<DisplayGenericTableInterface> m_generic;
    std::unique_ptr<DisplayDupSamplesTableInterface> m_dup;
};

QTEST_MAIN(TstDisplayGenericTableKinds)
#include "tst_displayGenericTableKinds.moc"
