// The checks before the merge, split, resample and invalidate dialogs: their refusals, the
// merge warnings with one remembered answer per combination, and what each dialog receives.

#include "dataActions.h"
#include "pdmuUndoManager.h"
#include "projectTreeFixture.h"
#include "treeOpsTestDialogs.h"
#include "zornaTestUnits.h"

#include <QTest>

class TestDataActionsCurveOperations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void refusesMerges_data();
    void refusesMerges();
    void warnsBeforeMerging();
    void checksSplits_data();
    void checksSplits();
    void checksResampling_data();
    void checksResampling();
    void collectsCurvesToInvalidate_data();
    void collectsCurvesToInvalidate();

private:
    QtActionData actionData(int mask, const QList<PdmSharedBaseObject> &objects) const;
    PdmSharedCurve curve(const PdmSharedCurveGroup &group, const char *name) const
    {
        return group->curve(QString::fromLatin1(name));
    }
    QStringList dialogIds() const;

    std::unique_ptr<ProjectTreeFixture> m_f;
    PdmSharedCurveGroup m_short;
    PdmSharedCurveGroup m_invalidate;
    std::unique_ptr<TreeOpsTestDialogs> m_dialogs;
    std::unique_ptr<DataActions> m_actions;
};

void TestDataActionsCurveOperations::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TestDataActionsCurveOperations::init()
{
    m_f = buildProjectTreeFixture(false);
    m_short = projectTreeFixtureGroup(m_f->dm, m_f->w1, QStringLiteral("UM"), PdmIndex::SequentialKind, 0, 1, 1);
    projectTreeFixtureNumericCurves(m_f->dm, m_short, {QStringLiteral("U")}, QStringLiteral("m"));
    m_invalidate = projectTreeFixtureGroup(m_f->dm, m_f->w1, QStringLiteral("INV"), PdmIndex::NumericKind, 0, 2, 1);
    projectTreeFixtureNumericCurves(m_f->dm, m_invalidate, {QStringLiteral("B")}, QStringLiteral("m"));
    projectTreeFixtureCurve(m_f->dm, m_invalidate, new PdmMultipleNumericCurve(2, QStringLiteral("A"), m_f->dm));
    projectTreeFixtureCurve(m_f->dm, m_invalidate, new PdmTextCurve(QStringLiteral("C"), m_f->dm));
    m_dialogs = std::make_unique<TreeOpsTestDialogs>();
    m_actions = std::make_unique<DataActions>(nullptr, nullptr, nullptr);
    m_actions->setProject(m_f->project.get());
    PdmuUndoManager::instance()->clear();
}

void TestDataActionsCurveOperations::cleanup()
{
    m_actions.reset();
    m_dialogs.reset();
    m_short.reset();
    m_invalidate.reset();
    m_f.reset();
}

QtActionData TestDataActionsCurveOperations::actionData(int mask, const QList<PdmSharedBaseObject> &objects) const
{
    QtActionData data;
    data.parameters << QVariant(mask);
    for (const PdmSharedBaseObject &object : objects)
        data.parameters << QVariant::fromValue(object->id());
    return data;
}

// The names of the objects the last dialog received.
QStringList TestDataActionsCurveOperations::dialogIds() const
{
    QStringList names;
    if (m_dialogs->dialogObjects.isEmpty())
        return names;
    for (const QVariant &value : m_dialogs->dialogObjects.last().toList()) {
        const PdmSharedBaseObject object = m_f->dm->object(value.value<PdmId>());
        if (const auto c = pdmCast<PdmCurve>(object))
            names << c->name();
        else if (const auto g = pdmCast<PdmCurveGroup>(object))
            names << g->name();
    }
    return names;
}

void TestDataActionsCurveOperations::refusesMerges_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("warning");
    QTest::newRow("one curve") << QStringList{"GR"} << "Aviso|Exatamente duas curvas devem estar selecionadas.";
    QTest::newRow("three curves") << QStringList{"GR", "RHOB", "NPHI"}
                                  << "Aviso|Exatamente duas curvas devem estar selecionadas.";
    // A well among the ids does not count as a curve.
    QTest::newRow("curve and well") << QStringList{"GR", "W1"} << "Aviso|Exatamente duas curvas devem estar selecionadas.";
    // The group rules come first: two curves of one group are refused before their kinds.
    QTest::newRow("one group") << QStringList{"GR", "LITH"}
                               << "Aviso|As duas curvas selecionadas devem pertencer a grupos de curvas distintos.";
    QTest::newRow("sequential index") << QStringList{"GR", "RUN2/V1"}
                                      << "Aviso|Os grupos de curvas que possuem as curvas selecionadas devem ter índice "
                                         "do tipo Numérico.";
    QTest::newRow("two kinds") << QStringList{"LITH", "DEEP/DT"} << "Aviso|As duas curvas selecionadas devem possuir o mesmo tipo.";
    QTest::newRow("units") << QStringList{"GR", "DEEP/DT"} << "Aviso|As unidades das duas curvas numéricas são incompatíveis.";
}

void TestDataActionsCurveOperations::refusesMerges()
{
    QFETCH(QStringList, names);
    QFETCH(QString, warning);
    QList<PdmSharedBaseObject> objects;
    for (const QString &name : names) {
        const PdmSharedCurveGroup group = name.startsWith(QLatin1String("DEEP/"))   ? m_f->deep
                                          : name.startsWith(QLatin1String("RUN2/")) ? m_f->run2
                                                                                    : m_f->run1;
        objects << (name == QLatin1String("W1") ? PdmSharedBaseObject(m_f->w1)
                                                : PdmSharedBaseObject(group->curve(name.section(QLatin1Char('/'), -1))));
    }
    m_actions->mergeCurvesTriggered(actionData(0x8, objects), false);
    QCOMPARE(m_dialogs->shown, QStringList{warning});
    QVERIFY(m_dialogs->dialogs.isEmpty());
    QVERIFY(m_dialogs->keys.isEmpty());
}

void TestDataActionsCurveOperations::warnsBeforeMerging()
{
    // Two groups of one well, no warning: the dialog at once.
    m_actions->mergeCurvesTriggered(actionData(0x8, {curve(m_f->run1, "PERM"), curve(m_invalidate, "A")}), false);
    QVERIFY(m_dialogs->keys.isEmpty());
    QCOMPARE(m_dialogs->dialogs, QStringList{QStringLiteral("MergeCurvesDlg")});
    QCOMPARE(dialogIds(), (QStringList{QStringLiteral("PERM"), QStringLiteral("A")}));

    const QString wells = QStringLiteral("As curvas selecionadas pertencem a poços distintos.\n\n");
    const QString datum = QStringLiteral("Apenas um dos poços (que contêm as curvas selecionadas) possui datum definido. "
                                         "Nenhum ajuste relacionado ao datum será aplicado nesta operação.\n\n");
    const QString end = QStringLiteral("Prosseguir com a unificação dessas curvas?");
    // Two wells without datum: the well paragraph alone; No opens nothing.
    m_dialogs->yes_ = {false};
    m_actions->mergeCurvesTriggered(actionData(0x8, {curve(m_f->run1, "GR"), curve(m_f->w2run1, "GR")}), false);
    QCOMPARE(m_dialogs->keys.last(), QStringLiteral("DATAACTIONS_MERGECURVESTRIGGERED_A"));
    QCOMPARE(m_dialogs->asked.last(), QStringLiteral("Atenção|") + wells + end);
    QCOMPARE(m_dialogs->dialogs.size(), 1);

    // Only W2 with a datum: both paragraphs under their own key; a remembered Yes answers that
    // key only.
    m_f->w2->setRotaryTable(25.0, Unit(QStringLiteral("m")));
    m_f->w2->setBathymetry(100.0, Unit(QStringLiteral("m")));
    m_dialogs->yes_ = {true};
    m_dialogs->remember = {true};
    m_actions->mergeCurvesTriggered(actionData(0x8, {curve(m_f->run1, "GR"), curve(m_f->w2run1, "GR")}), false);
    QCOMPARE(m_dialogs->keys.last(), QStringLiteral("DATAACTIONS_MERGECURVESTRIGGERED_AC"));
    QCOMPARE(m_dialogs->asked.last(), QStringLiteral("Atenção|") + wells + datum + end);
    QCOMPARE(m_dialogs->dialogs.size(), 2);
    m_actions->mergeCurvesTriggered(actionData(0x8, {curve(m_f->run1, "GR"), curve(m_f->w2run1, "GR")}), false);
    QCOMPARE(m_dialogs->keys.size(), 2);
    QCOMPARE(m_dialogs->dialogs.size(), 3);
    m_f->w1->setRotaryTable(10.0, Unit(QStringLiteral("m")));
    m_f->w1->setBathymetry(50.0, Unit(QStringLiteral("m")));
    m_dialogs->yes_ = {false};
    m_actions->mergeCurvesTriggered(actionData(0x8, {curve(m_f->run1, "GR"), curve(m_f->w2run1, "GR")}), false);
    QCOMPARE(m_dialogs->keys.last(), QStringLiteral("DATAACTIONS_MERGECURVESTRIGGERED_A"));
    QCOMPARE(m_dialogs->dialogs.size(), 3);
}

void TestDataActionsCurveOperations::checksSplits_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QString>("warning");
    QTest::newRow("nothing") << QStringList{} << "Aviso|Selecione ao menos uma curva.";
    QTest::newRow("two groups") << QStringList{"RUN1/GR", "DEEP/DT"}
                                << "Aviso|Todas as curvas selecionadas devem pertencer ao mesmo grupo de curvas.";
    QTest::newRow("one row") << QStringList{"UM/U"}
                             << "Aviso|O índice do grupo de curvas que contém as curvas selecionadas deve possuir dois "
                                "ou mais elementos.";
    QTest::newRow("accepted") << QStringList{"RUN1/GR", "RUN1/NPHI"} << QString();
}

void TestDataActionsCurveOperations::checksSplits()
{
    QFETCH(QStringList, paths);
    QFETCH(QString, warning);
    const QMap<QString, PdmSharedCurveGroup> groups{{QStringLiteral("RUN1"), m_f->run1},
                                                   {QStringLiteral("DEEP"), m_f->deep},
                                                   {QStringLiteral("UM"), m_short}};
    QList<PdmSharedBaseObject> objects;
    for (const QString &path : paths)
        objects << groups.value(path.section(QLatin1Char('/'), 0, 0))->curve(path.section(QLatin1Char('/'), 1));
    m_actions->splitCurvesTriggered(actionData(0x8, objects), false);
    QCOMPARE(m_dialogs->shown, warning.isEmpty() ? QStringList() : QStringList{warning});
    QCOMPARE(m_dialogs->dialogs, warning.isEmpty() ? QStringList{QStringLiteral("SplitCurvesDlg")} : QStringList());
}

void TestDataActionsCurveOperations::checksResampling_data()
{
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QStringList>("received");
    QTest::newRow("numeric groups") << QStringList{"RUN1", "DEEP"} << false << QStringList{"RUN1", "DEEP"};
    QTest::newRow("a sequential one among them") << QStringList{"RUN1", "RUN2", "DEEP"} << true << QStringList{};
    QTest::newRow("a group without index") << QStringList{"RUN1", "NONE"} << true << QStringList{};
    QTest::newRow("no group") << QStringList{"W1"} << false << QStringList{};
}

void TestDataActionsCurveOperations::checksResampling()
{
    QFETCH(QStringList, groups);
    QFETCH(bool, refused);
    QFETCH(QStringList, received);
    PdmSharedCurveGroup none = m_f->dm->createShared(new PdmCurveGroup(QStringLiteral("NONE")));
    const QMap<QString, PdmSharedBaseObject> objects{{QStringLiteral("RUN1"), m_f->run1},
                                                    {QStringLiteral("DEEP"), m_f->deep},
                                                    {QStringLiteral("RUN2"), m_f->run2},
                                                    {QStringLiteral("NONE"), none},
                                                    {QStringLiteral("W1"), m_f->w1}};
    QList<PdmSharedBaseObject> selection;
    for (const QString &name : groups)
        selection << objects.value(name);
    m_actions->resampleCurveGroupTriggered(actionData(0x4, selection), false);
    QCOMPARE(m_dialogs->shown,
             refused ? QStringList{QStringLiteral("Aviso|Somente grupos de curvas que possuem índice do tipo Numérico "
                                                  "podem ser reamostrados.")}
                     : QStringList());
    QCOMPARE(m_dialogs->dialogs, received.isEmpty() ? QStringList() : QStringList{QStringLiteral("ResampleCurveGroupDlg")});
    QCOMPARE(dialogIds(), received);
}

void TestDataActionsCurveOperations::collectsCurvesToInvalidate_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<QStringList>("selection");
    QTest::addColumn<QStringList>("received");
    QTest::newRow("group") << 0x4 << QStringList{"INV"} << QStringList{"A", "B"};
    QTest::newRow("curves") << 0x8 << QStringList{"INV/C", "INV/B"} << QStringList{"B"};
    QTest::newRow("text curves only") << 0x8 << QStringList{"INV/C"} << QStringList{};
    QTest::newRow("curves and groups") << 0xC << QStringList{"INV", "INV/B"} << QStringList{};
}

void TestDataActionsCurveOperations::collectsCurvesToInvalidate()
{
    QFETCH(int, mask);
    QFETCH(QStringList, selection);
    QFETCH(QStringList, received);
    QList<PdmSharedBaseObject> objects;
    for (const QString &path : selection) {
        if (path.contains(QLatin1Char('/')))
            objects << m_invalidate->curve(path.section(QLatin1Char('/'), 1));
        else
            objects << m_invalidate;
    }
    m_actions->invalidateSamplesTriggered(actionData(mask, objects), false);
    QCOMPARE(m_dialogs->shown,
             received.isEmpty() ? QStringList{QStringLiteral("Aviso:|Nenhuma curva que armazena dados numéricos está selecionada.")}
                                : QStringList());
    QCOMPARE(dialogIds(), received);
}

QTEST_MAIN(TestDataActionsCurveOperations)
#include "tst_dataActionsCurveOperations.moc"
