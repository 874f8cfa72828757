// Associating one semantic and a unit with the selected curves and indexes: the rows the
// chooser gets, the refusals, the undo text, and that the change happens at the push and
// undo takes it back.

#include "dataActions.h"
#include "pdmuCurveCommands.h"
#include "pdmuSnapshot.h"
#include "pdmuUndoManager.h"
#include "projectTreeFixture.h"
#include "pdmSemantic.h"
#include "semanticRows.h"
#include "treeOpsTestDialogs.h"
#include "zornaTestUnits.h"

#include <QDate>
#include <QTest>

class TestDataActionsSemantic : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void buildsRows_data();
    void buildsRows();
    void refusesRows_data();
    void refusesRows();
    void appliesAtThePush();
    void associates_data();
    void associates();
    void refuses_data();
    void refuses();

private:
    // "DEPT" and "ROW" name the indexes of RUN1 and RUN2, "W1" the well; anything else a
    // curve of RUN1.
    PdmSharedBaseObject object(const QString &name) const;
    QtActionData actionData(const QStringList &names) const;
    QStringList snapshot() const { return pdmuSnapshot(m_f->dm, m_f->root); }

    std::unique_ptr<ProjectTreeFixture> m_f;
    std::unique_ptr<TreeOpsTestDialogs> m_dialogs;
    std::unique_ptr<DataActions> m_actions;
    PdmSharedSemantic m_density;
    PdmSharedSemantic m_system;
};

void TestDataActionsSemantic::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TestDataActionsSemantic::init()
{
    m_f = buildProjectTreeFixture(false);
    m_density = m_f->dm->createShared(new PdmSemantic(QStringLiteral("Densidade"), PdmSemantic::Number,
                                                      QStringLiteral("density"), false, false, 0, PdmId()));
    m_system = m_f->dm->createShared(new PdmSemantic(QStringLiteral("Interna"), PdmSemantic::Number,
                                                     QStringLiteral("internal"), true, false, 0, PdmId()));
    m_dialogs = std::make_unique<TreeOpsTestDialogs>();
    m_actions = std::make_unique<DataActions>(nullptr, nullptr, nullptr);
    m_actions->setProject(m_f->project.get());
    PdmuUndoManager::instance()->clear();
}

void TestDataActionsSemantic::cleanup()
{
    PdmuUndoManager::instance()->clear();
    m_actions.reset();
    m_dialogs.reset();
    m_f.reset();
}

PdmSharedBaseObject TestDataActionsSemantic::object(const QString &name) const
{
    if (name == QLatin1String("DEPT"))
        return m_f->run1->index();
    if (name == QLatin1String("ROW"))
        return m_f->run2->index();
    if (name == QLatin1String("W1"))
        return m_f->w1;
    return m_f->run1->curve(name);
}

QtActionData TestDataActionsSemantic::actionData(const QStringList &names) const
{
    QtActionData data;
    data.parameters << QVariant(QStringLiteral("DataCurve")) << QVariant(0x10);
    for (const QString &name : names)
        data.parameters << QVariant::fromValue(object(name)->id());
    return data;
}

void TestDataActionsSemantic::buildsRows_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("sample");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("semantic");

    const QVariant ten(10);
    QTest::newRow("numeric curve") << "GR" << ten << "gAPI" << "gammaray";
    // ISO, so a date-time semantic's type check can read it.
    QTest::newRow("text curve") << "LITH" << QVariant(QDate::currentDate().toString(Qt::ISODate)) << ""
                                << "lithologyexternaldata";
    QTest::newRow("multiple curve") << "PERM" << ten << "mD" << "";
    QTest::newRow("numeric index") << "DEPT" << ten << "m" << "depth";
    QTest::newRow("sequential index") << "ROW" << ten << "" << "";
}

void TestDataActionsSemantic::buildsRows()
{
    QFETCH(QString, name);
    QFETCH(QVariant, sample);
    QFETCH(QString, unit);
    QFETCH(QString, semantic);
    SemanticRows rows;
    rows.names << QStringLiteral("x");
    rows.samples << QVariantList{1};
    rows.units << QVariantList{QStringLiteral("y")};
    rows.semantics << PdmSharedSemantic();
    const PdmSharedBaseObject target = object(name);
    if (auto curve = pdmCast<PdmCurve>(target))
        editCurveSemantic(curve, rows.names, rows.samples, rows.units, rows.semantics);
    else
        editIndexSemantic(pdmCast<PdmIndex>(target), rows.names, rows.samples, rows.units, rows.semantics);
    QCOMPARE(rows.count(), 2);
    QCOMPARE(rows.names.at(1), name);
    QCOMPARE(rows.samples.at(1), QVariantList{sample});
    QCOMPARE(rows.samples.at(1).first().metaType(), sample.metaType());
    QCOMPARE(rows.units.at(1), QVariantList{unit});
    QCOMPARE(rows.semantics.at(1) ? rows.semantics.at(1)->tag() : QString(), semantic);
    QVERIFY(PdmIsValueOfType(3, sample) == (sample.toInt() != 10));
}

void TestDataActionsSemantic::refusesRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("noUnit");
    QTest::addColumn<bool>("noSemantic");

    QTest::newRow("row below") << -1 << false << false;
    QTest::newRow("row above") << 1 << false << false;
    QTest::newRow("no unit value") << 0 << true << false;
    QTest::newRow("no semantic") << 0 << false << true;
}

void TestDataActionsSemantic::refusesRows()
{
    QFETCH(int, row);
    QFETCH(bool, noUnit);
    QFETCH(bool, noSemantic);
    const QList<QVariantList> units{noUnit ? QVariantList() : QVariantList{QStringLiteral("kg/m3")}};
    const QList<PdmSharedSemantic> semantics{noSemantic ? PdmSharedSemantic() : m_density};
    PdmuUndoCommand parent(QStringLiteral("x"));
    QVERIFY(!applyCurveSemantic(m_f->run1->curve(QStringLiteral("RHOB")), row, units, semantics, &parent));
    QVERIFY(!applyIndexSemantic(m_f->run1->index(), row, units, semantics, &parent));
    QCOMPARE(parent.childCount(), 0);
}

void TestDataActionsSemantic::appliesAtThePush()
{
    const PdmSharedCurve rhob = m_f->run1->curve(QStringLiteral("RHOB"));
    const PdmSharedCurve perm = m_f->run1->curve(QStringLiteral("PERM"));
    const PdmSharedIndex dept = m_f->run1->index();
    const QStringList before = snapshot();
    auto *parent = new PdmuUndoCommand(QStringLiteral("x"));
    QVERIFY(applyCurveSemantic(rhob, 0, {QVariantList{QStringLiteral("kg/m3")}}, {m_density}, parent));
    QVERIFY(applyCurveSemantic(perm, 0, {QVariantList{QStringLiteral("D")}}, {m_density}, parent));
    QVERIFY(applyIndexSemantic(dept, 0, {QVariantList{QStringLiteral("ft")}}, {m_f->depth}, parent));
    // Semantic and unit of both curves; the index keeps its semantic, only its unit changes.
    QCOMPARE(parent->childCount(), 5);
    QCOMPARE(snapshot(), before);
    PdmuUndoManager::instance()->pushCommand(parent);
    QCOMPARE(rhob->semantic(), m_density);
    QCOMPARE(pdmCast<PdmNumericCurve>(rhob)->unit().symbol(), QStringLiteral("kg/m3"));
    QCOMPARE(pdmCast<PdmMultipleNumericCurve>(perm)->unit(0).symbol(), QStringLiteral("D"));
    QCOMPARE(pdmCast<PdmMultipleNumericCurve>(perm)->unit(1).symbol(), QStringLiteral("mD"));
    QCOMPARE(pdmCast<PdmNumericIndex>(dept)->unit().symbol(), QStringLiteral("ft"));
    PdmuUndoManager::instance()->undoStack()->undo();
    QCOMPARE(snapshot(), before);
}

void TestDataActionsSemantic::associates_data()
{
    QTest::addColumn<QStringList>("selection");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("filter");
    QTest::addColumn<QString>("undoText");

    const QString text = QStringLiteral("- Associação de semântica");
    QTest::newRow("two curves and an index") << QStringList{"GR", "RHOB", "DEPT"} << "density" << "" << 3 << true
                                             << text + ": W1::RUN1::GR e outros";
    QTest::newRow("index changed first") << QStringList{"DEPT", "GR", "RHOB"} << "density" << "" << 3 << true
                                         << text + ": W1::RUN1 e outros";
    QTest::newRow("one changed object") << QStringList{"RHOB"} << "density" << "kg/m3" << 1 << true
                                        << text + ": W1::RUN1::RHOB";
    QTest::newRow("only the unit changes") << QStringList{"DEPT"} << "depth" << "ft" << 2 << true
                                           << text + ": W1::RUN1";
    QTest::newRow("indexes only") << QStringList{"DEPT", "ROW"} << "density" << "" << 2 << true
                                  << text + ": W1::RUN1 e outros";
    QTest::newRow("a text curve") << QStringList{"LITH", "GR"} << "density" << "" << 1 << false
                                  << text + ": W1::RUN1::LITH e outros";
    QTest::newRow("unchanged rows") << QStringList{"GR"} << "gammaray" << "" << 1 << true << "";
}

void TestDataActionsSemantic::associates()
{
    QFETCH(QStringList, selection);
    QFETCH(QString, chosen);
    QFETCH(QString, unit);
    QFETCH(int, mode);
    QFETCH(bool, filter);
    QFETCH(QString, undoText);
    m_dialogs->semanticChosen = chosen == QLatin1String("density") ? m_density
                                : (chosen == QLatin1String("depth") ? m_f->depth : m_f->gamma);
    m_dialogs->semanticUnit = unit;
    const QStringList before = snapshot();
    m_actions->semanticTriggered(actionData(selection), false);
    QCOMPARE(m_dialogs->semanticModes, QList<int>{mode});
    QCOMPARE(m_dialogs->semanticFilters, QList<bool>{filter});
    QCOMPARE(m_dialogs->semanticRowsSeen.count(), selection.size());
    QVERIFY(m_dialogs->shown.isEmpty());
    if (undoText.isEmpty()) {
        QCOMPARE(treeOpsUndoTexts(), QStringList());
        QCOMPARE(snapshot(), before);
        return;
    }
    QCOMPARE(treeOpsUndoTexts(), QStringList{undoText});
    for (const QString &name : selection) {
        const PdmSharedBaseObject target = object(name);
        const PdmSharedSemantic now = pdmCast<PdmCurve>(target) ? pdmCast<PdmCurve>(target)->semantic()
                                                                : pdmCast<PdmIndex>(target)->semantic();
        QCOMPARE(now, m_dialogs->semanticChosen);
    }
    if (!unit.isEmpty()) {
        const PdmSharedBaseObject first = object(selection.first());
        QCOMPARE(pdmCast<PdmNumericCurve>(first) ? pdmCast<PdmNumericCurve>(first)->unit().symbol()
                                                 : pdmCast<PdmNumericIndex>(first)->unit().symbol(),
                 unit);
    }
    PdmuUndoManager::instance()->undoStack()->undo();
    QCOMPARE(snapshot(), before);
}

void TestDataActionsSemantic::refuses_data()
{
    QTest::addColumn<QStringList>("selection");
    QTest::addColumn<QString>("systemOnly");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("chooserShown");
    QTest::addColumn<QString>("warning");

    const QString system = QStringLiteral("Aviso|Ao menos um objeto está associado a uma semântica de uso exclusivo do "
                                          "sistema. Essa associação não pode ser desfeita.");
    QTest::newRow("system semantic on an index after two curves") << QStringList{"GR", "RHOB", "DEPT"} << "DEPT"
                                                                  << true << false << system;
    QTest::newRow("system semantic on a curve") << QStringList{"NPHI"} << "NPHI" << true << false << system;
    QTest::newRow("a well among the curves") << QStringList{"GR", "W1"} << "" << true << false << "";
    QTest::newRow("chooser cancelled") << QStringList{"GR", "DEPT"} << "" << false << true << "";
}

void TestDataActionsSemantic::refuses()
{
    QFETCH(QStringList, selection);
    QFETCH(QString, systemOnly);
    QFETCH(bool, accept);
    QFETCH(bool, chooserShown);
    QFETCH(QString, warning);
    if (systemOnly == QLatin1String("DEPT"))
        m_f->run1->index()->setSemantic(m_system);
    else if (!systemOnly.isEmpty())
        m_f->run1->curve(systemOnly)->setSemantic(m_system);
    m_dialogs->semanticAccept = accept;
    m_dialogs->semanticChosen = m_density;
    const QStringList before = snapshot();
    m_actions->semanticTriggered(actionData(selection), false);
    QCOMPARE(m_dialogs->semanticModes.size(), chooserShown ? 1 : 0);
    QCOMPARE(m_dialogs->shown, warning.isEmpty() ? QStringList() : QStringList{warning});
    QCOMPARE(treeOpsUndoTexts(), QStringList());
    QCOMPARE(snapshot(), before);
}

QTEST_MAIN(TestDataActionsSemantic)
#include "tst_dataActionsSemantic.moc"
