/*
 * Drives the layer import dialog over a small project built in memory and checks its lists, its
 * limit of 500 layers, quality notes, naming and undo. Each test builds a project, adds a curve
 * group to its well w1 and opens a dialog there; those that import pick curves, call okRequested
 * and read back the layers and recorded prompts. The project is declared first because the group
 * and the dialog both refer to it. Prompts are installed before each test and reset afterwards,
 * and the undo manager is destroyed, so nothing carries over.
 */
#include "importTestPrompts.h"
#include "markerCatalogueFixture.h"

#include "importLayerInformationDlg.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QTest>

namespace {


// A group "Zonas": a depth index in metres, TOP and BASE curves, names NOME and notes Q.
struct TstZonesGroup
{
    // Makes one row for each name and adds the group to the well at once, so a dialog opened
    // afterwards finds it. Names may repeat, as duplicateNames needs.
    TstZonesGroup(MarkerTestProject &p, const PdmSharedWell &well, const QStringList &names) : project(p)
    {
        group = p.dm.createShared(new PdmCurveGroup(QStringLiteral("Zonas")));
        auto *numeric = new PdmNumericIndex(QStringLiteral("DEPT"), &p.dm);
        // The typed pointer is kept beside the shared one because the unit, datum and data vector
        // are set through the numeric class.
        PdmSharedIndex index = p.dm.createShared<PdmIndex>(numeric);
        index->loadData(nullptr);
        numeric->setUnit(Unit(QStringLiteral("m")));
        numeric->setMeasureDatum(4);
        group->setIndex(index, group);
        well->addCurveGroup(PdmCurveGroupHandle(group), well);
        group->addRows(0, int(names.size()), 0.0, QString());
        QVector<double> tops, bases;
        QVector<QString> notes;
        for (int i = 0; i < names.size(); ++i) {
            // Row i runs from 1000 + 10i to 1005 + 10i metres, so row 2 is 1020 to 1025: bases lie
            // below their tops and layers do not overlap.
            tops << 1000.0 + 10 * i;
            bases << 1005.0 + 10 * i;
            notes << QStringLiteral("nota %1").arg(i);
        }
        // The index holds the same depths as the TOP curve. BASE is added before TOP, and lists()
        // notes the depth entries in that order.
        numeric->dataVector()->setData(tops);
        numericCurve(QStringLiteral("BASE"), bases);
        numericCurve(QStringLiteral("TOP"), tops);
        textCurve(QStringLiteral("NOME"), QVector<QString>(names.begin(), names.end()));
        textCurve(QStringLiteral("Q"), notes);
    }
    void numericCurve(const QString &name, const QVector<double> &values)
    {
        auto *curve = new PdmNumericCurve(name, &project.dm);
        PdmSharedCurve shared = project.dm.createShared<PdmCurve>(curve);
        shared->loadData(nullptr);
        curve->setUnit(Unit(QStringLiteral("m")));
        curve->setData(values);
        group->addCurve(shared, group);
    }
    // Text curves get no unit. NOME and Q are the two entries that lists() expects among the
    // names.
    void textCurve(const QString &name, const QVector<QString> &values)
    {
        auto *curve = new PdmTextCurve(name, &project.dm);
        PdmSharedCurve shared = project.dm.createShared<PdmCurve>(curve);
        shared->loadData(nullptr);
        curve->setData(values);
        group->addCurve(shared, group);
    }

    // A reference, so the project must outlive this group.
    MarkerTestProject &project;
    PdmSharedCurveGroup group;
};

// Selects by exact text. A missing entry fails the test but returns only from this helper, so the
// caller goes on with the old selection.
void tstSelect(QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(text));
    list->setCurrentItem(found.first());
}

// TOP for tops, BASE for bases, NOME for names.
void tstChoose(ImportLayerInformationDlg &dlg)
{
    tstSelect(dlg.topDepthCurveLst, QStringLiteral("TOP"));
    tstSelect(dlg.bottomDepthCurveLst, QStringLiteral("BASE"));
    tstSelect(dlg.nameCurveLst, QStringLiteral("NOME"));
}

// Names come in the manager's key order, unsorted, and duplicateNames relies on that order.
QStringList tstNames(const PdmMarkerManagerBase *manager)
{
    QStringList names;
    for (const QString &key : manager->keys())
        names << manager->name(key);
    return names;
}

} // namespace

class TstImportLayerInformationDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    }
    void init() { ImportPrompts::install(&prompts); }
    void cleanup()
    {
        // The pointer is withdrawn before the object is reset. Destroying the undo manager lets
        // duplicateNames expect a count of exactly 1 instead of comparing with an earlier one.
        ImportPrompts::install(nullptr);
        prompts = ImportTestPrompts();
        PdmuUndoManager::destroyInstance();
    }

    // The lists a group fills: quality lists start with the no-curve entry chosen.
    void lists()
    {
        MarkerTestProject p;
        TstZonesGroup g(p, p.w1, {QStringLiteral("A")});
        ImportLayerInformationDlg dlg(p.markers.get(), p.w1, QString());
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Importação de camadas"));
        QCOMPARE(dlg.topDepthCurveLst->count(), 3); // index, BASE, TOP
        QCOMPARE(dlg.nameCurveLst->count(), 2);
        for (QListWidget *list : {dlg.topQualityCurveLst, dlg.bottomQualityCurveLst, dlg.layerQualityCurveLst}) {
            // The two text curves and the no-curve entry make three.
            QCOMPARE(list->count(), 3);
            QCOMPARE(list->currentItem()->text(), QStringLiteral("Nenhuma curva selecionada"));
        }
        QVERIFY(!dlg.qualityGrb->isChecked());
        QVERIFY(dlg.updateLayerCb->isChecked());
    }

    void limit_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("created");
        // 500 is the last size that passes without a question, so its answer column has no effect;
        // 501 is the first that asks, and a yes still makes only 500.
        QTest::newRow("500 rows") << 500 << false << 0 << 500;
        QTest::newRow("501 rows, no") << 501 << false << 1 << 0;
        QTest::newRow("501 rows, yes") << 501 << true << 1 << 500;
    }
    void limit()
    {
        QFETCH(int, rows);
        QFETCH(bool, answer);
        QFETCH(int, questions);
        QFETCH(int, created);
        MarkerTestProject p;
        QStringList names;
        for (int i = 0; i < rows; ++i)
            names << QStringLiteral("C%1").arg(i);
        TstZonesGroup g(p, p.w1, names);
        // The answer has to be set before okRequested, which asks the question while it runs.
        prompts.answer = answer;
        ImportLayerInformationDlg dlg(p.markers.get(), p.w1, QStringLiteral("Zonas"));
        tstChoose(dlg);
        dlg.okRequested();
        QCOMPARE(prompts.questions.size(), questions);
        if (questions)
            QCOMPARE(prompts.questions.first(),
                     QStringLiteral("Aviso|Há informações suficientes para gerar até 501 camadas, mas o valor "
                                    "limite é 500.\nDeseja importar os 500 primeiros elementos?"));
        // The names C0, C1 and so on are all different, so each imported row gives its own layer
        // and the number of keys can be compared with the number of rows.
        QCOMPARE(p.layers()->keys().size(), created);
        QCOMPARE(dlg.result(), int(created ? QDialog::Accepted : QDialog::Rejected));
    }

    // Quality notes are read only while their box is ticked.
    void quality_data()
    {
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("note");
        QTest::newRow("box ticked") << true << "nota 0";
        QTest::newRow("box not ticked") << false << "";
    }
    void quality()
    {
        QFETCH(bool, ticked);
        QFETCH(QString, note);
        MarkerTestProject p;
        TstZonesGroup g(p, p.w1, {QStringLiteral("Camada")});
        ImportLayerInformationDlg dlg(p.markers.get(), p.w1, QStringLiteral("Zonas"));
        tstChoose(dlg);
        // The notes curve is chosen in both cases, so the tick alone decides whether "nota 0"
        // reaches the layer.
        tstSelect(dlg.layerQualityCurveLst, QStringLiteral("Q"));
        dlg.qualityGrb->setChecked(ticked);
        dlg.okRequested();
        QVERIFY2(prompts.warnings.isEmpty(), qPrintable(prompts.warnings.join('\n')));
        QCOMPARE(tstNames(p.layers()), QStringList{"Camada"});
        QCOMPARE(p.layers()->attribute(p.layers()->keys().first(), QStringLiteral("_sys_quality")), note);
    }

    // Without the update option a used name is suffixed, markers too; one undo step.
    void duplicateNames()
    {
        MarkerTestProject p;
        TstZonesGroup g(p, p.w1, {QStringLiteral("Camada"), QStringLiteral("Camada")});
        ImportLayerInformationDlg dlg(p.markers.get(), p.w1, QStringLiteral("Zonas"));
        // The option starts ticked, as lists() checks, so it must be cleared before the import for
        // the second row to get its own layer.
        dlg.updateLayerCb->setChecked(false);
        tstChoose(dlg);
        dlg.okRequested();
        QVERIFY2(prompts.warnings.isEmpty(), qPrintable(prompts.warnings.join('\n')));
        QCOMPARE(tstNames(p.layers()), (QStringList{"Camada", "Camada (1)"}));
        // The number goes at the end of the marker's full name: "Camada_Topo (1)", not "Camada
        // (1)_Topo".
        QVERIFY(tstNames(p.markers.get()).contains(QStringLiteral("Camada_Topo (1)")));
        PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
        // Both layers and their markers share this single entry.
        QCOMPARE(stack->count(), 1);
        QCOMPARE(stack->undoText(), QStringLiteral("- Criação de novas camadas"));
    }

    // A missing base choice names the bases; nothing is made.
    void incompleteChoice()
    {
        MarkerTestProject p;
        TstZonesGroup g(p, p.w1, {QStringLiteral("A")});
        ImportLayerInformationDlg dlg(p.markers.get(), p.w1, QStringLiteral("Zonas"));
        tstChoose(dlg);
        // Everything is chosen first and only the base is cleared, so the warning can be about
        // nothing else.
        dlg.bottomDepthCurveLst->setCurrentItem(nullptr);
        dlg.okRequested();
        QCOMPARE(prompts.warnings, QStringList{"Informação incompleta|Selecione uma curva ou índice de "
                                               "profundidades (para representar bases)."});
        QVERIFY(p.layers()->keys().isEmpty());
    }

private:
    ImportTestPrompts prompts;
};

QTEST_MAIN(TstImportLayerInformationDlg)
#include "tst_importLayerInformationDlg.moc"
