// Grouping numeric curves into one N-dimensional curve and back: values, NA settings, units
// and invalid marks of every dimension kept, names unique, the refusals, and undo and redo.

#include "dataActions.h"
#include "pdmOrigin.h"
#include "pdmuOriginControl.h"
#include "pdmuSnapshot.h"
#include "pdmuUndoManager.h"
#include "projectTreeFixture.h"
#include "treeOpsTestDialogs.h"
#include "zornaTestUnits.h"

#include <QTest>

namespace {
// A curve's values with "!" for invalid samples, its NA setting and unit.
QStringList groupingDump(const PdmNumericVector *vector, bool hasNa, double na, const Unit &unit)
{
    QStringList lines{QStringLiteral("na %1 %2 unit %3").arg(hasNa).arg(na).arg(unit.symbol())};
    for (qsizetype row = 0; vector && row < vector->size(); ++row)
        lines << QString::number(vector->value(row), 'g', 17) + (vector->isValid(row) ? QString() : QStringLiteral("!"));
    return lines;
}

QStringList groupingDump(const PdmSharedCurve &curve)
{
    if (auto numeric = pdmCast<PdmNumericCurve>(curve))
        return groupingDump(numeric->dataHandle().data()->vector(), numeric->hasNa(), numeric->naValue(), numeric->unit());
    return QStringList();
}

QStringList groupingDump(const PdmSharedMultipleNumericCurve &curve, int d)
{
    return groupingDump(curve->dataHandle(d).data()->vector(), curve->hasNa(d), curve->naValue(d), curve->unit(d));
}
}

class TestDataActionsGrouping : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void groupsAndUngroups();
    void describesTheGroupedCurve();
    void refusesGrouping_data();
    void refusesGrouping();
    void namesUngroupedCurves();
    void refusesUngrouping_data();
    void refusesUngrouping();

private:
    QtActionData actionData(const QList<PdmSharedBaseObject> &objects) const;
    PdmSharedCurve curve(const QString &name) const { return m_f->run1->curve(name); }
    QStringList snapshot() const { return pdmuSnapshot(m_f->dm, m_f->root); }

    std::unique_ptr<ProjectTreeFixture> m_f;
    std::unique_ptr<TreeOpsTestDialogs> m_dialogs;
    std::unique_ptr<DataActions> m_actions;
};

void TestDataActionsGrouping::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TestDataActionsGrouping::init()
{
    m_f = buildProjectTreeFixture(false);
    const int rows = m_f->run1->index()->numValues();
    int k = 1;
    for (const char *name : {"GR", "RHOB", "NPHI"}) {
        auto numeric = pdmCast<PdmNumericCurve>(m_f->run1->curve(QString::fromLatin1(name)));
        QVector<double> values;
        for (int row = 0; row < rows; ++row)
            values << (row % 7 == 0 ? -999.25 : k * 1000.0 + row * 0.25);
        numeric->setData(values);
        numeric->setValid(k * 3, false);
        numeric->setValid(rows - k, false);
        if (k != 2)
            numeric->setNaValue(true, -999.25);
        ++k;
    }
    m_dialogs = std::make_unique<TreeOpsTestDialogs>();
    m_actions = std::make_unique<DataActions>(nullptr, nullptr, nullptr);
    m_actions->setProject(m_f->project.get());
    PdmuUndoManager::instance()->clear();
}

void TestDataActionsGrouping::cleanup()
{
    PdmuUndoManager::instance()->clear();
    m_actions.reset();
    m_dialogs.reset();
    m_f.reset();
}

QtActionData TestDataActionsGrouping::actionData(const QList<PdmSharedBaseObject> &objects) const
{
    QtActionData data;
    data.parameters << QVariant(0x8);
    for (const PdmSharedBaseObject &object : objects)
        data.parameters << QVariant::fromValue(object->id());
    return data;
}

void TestDataActionsGrouping::groupsAndUngroups()
{
    const QStringList names{QStringLiteral("GR"), QStringLiteral("RHOB"), QStringLiteral("NPHI")};
    QList<QStringList> dumps;
    QList<PdmSharedBaseObject> sources;
    for (const QString &name : names) {
        dumps << groupingDump(curve(name));
        sources << curve(name);
    }
    const QStringList before = snapshot();
    m_actions->groupNumCurvesTriggered(actionData(sources), false);
    QCOMPARE(m_dialogs->keys, QStringList{QStringLiteral("DATAACTIONS_GROUPNUMCURVESTRIGGERED")});
    QCOMPARE(treeOpsUndoTexts(), QStringList{QStringLiteral("- Agrupamento de curvas: W1::RUN1::GR e outras")});
    const auto multiple = pdmCast<PdmMultipleNumericCurve>(curve(QStringLiteral("GR")));
    QVERIFY(multiple);
    QVERIFY(!curve(QStringLiteral("RHOB")) && !curve(QStringLiteral("NPHI")));
    QCOMPARE(multiple->dimensions(), 3);
    QCOMPARE(multiple->semantic(), m_f->gamma);
    for (int d = 0; d < 3; ++d) {
        QCOMPARE(multiple->dimName(d), names.at(d));
        QCOMPARE(groupingDump(multiple, d), dumps.at(d));
    }
    QVERIFY(PdmuOriginControl::lastOperations(multiple->origin().data()).contains(
        PdmuOriginControl::operationText(PdmuOriginControl::NumericCurveGrouping)));
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    stack->undo();
    QCOMPARE(snapshot(), before);
    stack->redo();
    QCOMPARE(curve(QStringLiteral("GR")), PdmSharedCurve(multiple));

    // Ungrouping gives back the values under the dimension names.
    m_actions->ungroupMultipleNumCurvesTriggered(actionData({multiple}), false);
    QCOMPARE(treeOpsUndoTexts().last(), QStringLiteral("- Desagrupamento de curva(s): W1::RUN1::GR"));
    QVERIFY(!curve(QStringLiteral("GR")));
    for (int d = 0; d < 3; ++d)
        QCOMPARE(groupingDump(curve(QStringLiteral("GR_") + names.at(d))), dumps.at(d));
    QCOMPARE(curve(QStringLiteral("GR_GR"))->semantic(), m_f->gamma);
    QVERIFY(!curve(QStringLiteral("GR_RHOB"))->semantic());
    const PdmSharedOrigin origin = curve(QStringLiteral("GR_NPHI"))->origin().data();
    QVERIFY(PdmuOriginControl::lastOperations(origin).contains(
        PdmuOriginControl::operationText(PdmuOriginControl::NDimensionalUngrouping)));
    stack->undo();
    stack->undo();
    QCOMPARE(snapshot(), before);
}

void TestDataActionsGrouping::describesTheGroupedCurve()
{
    curve(QStringLiteral("GR"))->setDescription(QStringLiteral("a"));
    curve(QStringLiteral("NPHI"))->setDescription(QStringLiteral("c"));
    m_actions->groupNumCurvesTriggered(
        actionData({curve(QStringLiteral("GR")), curve(QStringLiteral("RHOB")), curve(QStringLiteral("NPHI"))}), false);
    const PdmSharedCurve multiple = curve(QStringLiteral("GR"));
    QCOMPARE(multiple->description(), QStringLiteral("GR: a\nNPHI: c\n"));
    m_actions->ungroupMultipleNumCurvesTriggered(actionData({multiple}), false);
    QCOMPARE(curve(QStringLiteral("GR_RHOB"))->description(), QStringLiteral("Parte de: GR: a\nNPHI: c\n"));
}

void TestDataActionsGrouping::refusesGrouping_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("failLoad");
    QTest::addColumn<QString>("warning");
    QTest::newRow("text curve") << QStringList{"GR", "LITH"} << false
                                << "Aviso|Somente curvas do tipo Numérico devem estar selecionadas.";
    QTest::newRow("well") << QStringList{"GR", "W1"} << false
                          << "Aviso|Somente curvas do tipo Numérico devem estar selecionadas.";
    QTest::newRow("lithology") << QStringList{"GR", "LITHCODE"} << false
                               << "Aviso|Curvas que representam um mapeamento de litologia não devem estar selecionadas.";
    QTest::newRow("one curve") << QStringList{"GR"} << false
                               << "Aviso|Duas ou mais curvas do tipo Numérico devem estar selecionadas.\nAgrupamento de "
                                  "curvas não foi executado.";
    QTest::newRow("two groups") << QStringList{"GR", "DT"} << false
                                << "Aviso|Todas as curvas selecionadas devem pertencer ao mesmo grupo de curvas.";
    QTest::newRow("load failure") << QStringList{"GR", "BROKEN"} << true
                                  << "Erro|Falha ao carregar dados das curvas.\nAgrupamento de curvas não foi executado.";
}

void TestDataActionsGrouping::refusesGrouping()
{
    QFETCH(QStringList, names);
    QFETCH(bool, failLoad);
    QFETCH(QString, warning);
    auto *code = new PdmNumericCurve(QStringLiteral("LITHCODE"), m_f->dm);
    const PdmSharedSemantic codes = m_f->dm->createShared(new PdmSemantic(
        QStringLiteral("Código"), PdmSemantic::Number, QStringLiteral("lithologyinternalcode"), false, false, 0, PdmId()));
    projectTreeFixtureCurve(m_f->dm, m_f->run1, code)->setSemantic(codes);
    // A curve whose values cannot be read: its data handle names nothing that loads.
    struct FailingBridge : PdmDataManagerDaoBridge<PdmNumericData>
    {
        PdmDataManager *dm = nullptr;
        PdmSharedNumericData load(const PdmNumericDataHandle &) override { return PdmSharedNumericData(); }
        QString lastError() const override { return QStringLiteral("falha"); }
        PdmDataManager *dataManager() const override { return dm; }
    } bridge;
    bridge.dm = m_f->dm;
    if (failLoad) {
        auto *broken = new PdmNumericCurve(QStringLiteral("BROKEN"), PdmId());
        broken->setData(PdmNumericDataHandle(PdmId(quint32(900001)), &bridge));
        m_f->run1->addCurve(m_f->dm->createShared<PdmCurve>(broken), PdmSharedCurveGroup());
        broken->setGroup(m_f->run1);
    }
    QList<PdmSharedBaseObject> objects;
    for (const QString &name : names) {
        if (name == QLatin1String("W1"))
            objects << m_f->w1;
        else if (name == QLatin1String("DT"))
            objects << m_f->deep->curve(name);
        else
            objects << curve(name);
    }
    const QStringList before = snapshot();
    m_actions->groupNumCurvesTriggered(actionData(objects), false);
    QCOMPARE(m_dialogs->shown, QStringList{warning});
    QCOMPARE(m_dialogs->keys.size(), failLoad ? 1 : 0);
    QCOMPARE(snapshot(), before);
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);
    if (failLoad)
        m_f->run1->removeCurve(QStringLiteral("BROKEN"));
}

void TestDataActionsGrouping::namesUngroupedCurves()
{
    // PERM (X, X, Y) in a group that holds PERM_X and PERM_X_2.
    auto *perm = new PdmMultipleNumericCurve(3, QStringLiteral("PERM3"), m_f->dm);
    projectTreeFixtureCurve(m_f->dm, m_f->run1, perm);
    perm->setDimName(0, QStringLiteral("X"));
    perm->setDimName(1, QStringLiteral("X"));
    perm->setDimName(2, QStringLiteral("Y"));
    perm->setSemantic(m_f->gamma);
    perm->setDescription(QStringLiteral("d"));
    projectTreeFixtureNumericCurves(m_f->dm, m_f->run1, {QStringLiteral("PERM3_X"), QStringLiteral("PERM3_X_2")},
                                    QStringLiteral("mD"));
    const QStringList before = snapshot();
    m_actions->ungroupMultipleNumCurvesTriggered(actionData({curve(QStringLiteral("PERM3")), curve(QStringLiteral("PERM"))}),
                                                 false);
    QVERIFY(!curve(QStringLiteral("PERM3")));
    for (const char *name : {"PERM3_X_3", "PERM3_X_4", "PERM3_Y"})
        QVERIFY2(curve(QString::fromLatin1(name)), name);
    QCOMPARE(curve(QStringLiteral("PERM3_X_3"))->semantic(), m_f->gamma);
    QVERIFY(!curve(QStringLiteral("PERM3_Y"))->semantic());
    QCOMPARE(curve(QStringLiteral("PERM3_Y"))->description(), QStringLiteral("Parte de: d"));
    QCOMPARE(treeOpsUndoTexts(), QStringList{QStringLiteral("- Desagrupamento de curva(s): W1::RUN1::PERM3 e outras")});
    PdmuUndoManager::instance()->undoStack()->undo();
    QCOMPARE(snapshot(), before);
}

void TestDataActionsGrouping::refusesUngrouping_data()
{
    QTest::addColumn<bool>("withNumeric");
    QTest::addColumn<QString>("warning");
    QTest::newRow("numeric curve") << true << "Aviso|Somente curvas de tipo Numérico N-Dimensional devem estar selecionadas.";
    QTest::newRow("nothing") << false
                             << "Aviso|Ao menos uma curva N-Dimensional deve ser selecionada.\nDesagrupamento de curvas "
                                "não foi executado.";
}

void TestDataActionsGrouping::refusesUngrouping()
{
    QFETCH(bool, withNumeric);
    QFETCH(QString, warning);
    const QStringList before = snapshot();
    m_actions->ungroupMultipleNumCurvesTriggered(
        actionData(withNumeric ? QList<PdmSharedBaseObject>{curve(QStringLiteral("PERM")), curve(QStringLiteral("GR"))}
                               : QList<PdmSharedBaseObject>{}),
        false);
    QCOMPARE(m_dialogs->shown, QStringList{warning});
    QVERIFY(m_dialogs->keys.isEmpty());
    QCOMPARE(snapshot(), before);
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);
}

QTEST_MAIN(TestDataActionsGrouping)
#include "tst_dataActionsGrouping.moc"
