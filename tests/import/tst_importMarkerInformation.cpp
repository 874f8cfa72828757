/*
 * Drives the marker import dialog without showing it: a test gives a well a group of tops, opens
 * ImportMarkerInformation on it, sets the widgets directly and calls accept(). Questions and
 * warnings go to an ImportTestPrompts object, which returns a preset answer and keeps the texts.
 * The tests then compare those texts, the result of the dialog and the markers in the project. The
 * prompts have to be in place before accept() runs, and they are reset together with the undo
 * stack after each test.
 */
#include "importTestPrompts.h"
#include "markerCatalogueFixture.h"

#include "importMarkerInformation.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QTest>

namespace {


// A group "Topos" of the well: a depth index in metres and a text curve of names.
PdmSharedCurveGroup tstTopsGroup(MarkerTestProject &p, const PdmSharedWell &well, const QStringList &names)
{
    PdmSharedCurveGroup group = p.dm.createShared(new PdmCurveGroup(QStringLiteral("Topos")));
    auto *numeric = new PdmNumericIndex(QStringLiteral("DEPT"), &p.dm);
    PdmSharedIndex index = p.dm.createShared<PdmIndex>(numeric);
    index->loadData(nullptr);
    numeric->setUnit(Unit(QStringLiteral("m")));
    numeric->setMeasureDatum(4);
    group->setIndex(index, group);
    well->addCurveGroup(PdmCurveGroupHandle(group), well);
    // The list of names sets the number of rows, and the depths run from 1000.0 in steps of one
    // metre: three names get 1000.0, 1001.0 and 1002.0. A caller may drop the returned handle,
    // since the dialog reaches the group through the well.
    group->addRows(0, int(names.size()), 0.0, QString());
    QVector<double> depths;
    for (int i = 0; i < names.size(); ++i)
        depths << 1000.0 + i;
    numeric->dataVector()->setData(depths);
    auto *curve = new PdmTextCurve(QStringLiteral("NOME"), &p.dm);
    PdmSharedCurve shared = p.dm.createShared<PdmCurve>(curve);
    shared->loadData(nullptr);
    curve->setData(QVector<QString>(names.begin(), names.end()));
    group->addCurve(shared, group);
    return group;
}

// Keeps the order of keys(), so the second name in the list belongs to the second key.
QStringList tstMarkerNames(const PdmMarkerManagerBase *manager)
{
    QStringList names;
    for (const QString &key : manager->keys())
        names << manager->name(key);
    return names;
}

// Row 0 of the depth list is the index of the group and row 0 of the name list its curve NOME.
// Both need a current row before accept(), which otherwise warns and creates nothing.
void tstChooseFirst(ImportMarkerInformation &dlg)
{
    dlg.depthCurveListWidget->setCurrentRow(0);
    dlg.nameCurveListWidget->setCurrentRow(0);
}

} // namespace

class TstImportMarkerInformation : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests, because the group helper builds its unit from the symbol m.
    void initTestCase()
    {
        QString error;
        QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    }
    // Runs before each data row too, so each dialog starts with the recording prompts in place.
    void init() { ImportPrompts::install(&prompts); }
    // The pointer is withdrawn before the object is reset. The fresh value drops the recorded
    // texts and the preset answer, so no data row sees those of the one before.
    void cleanup()
    {
        ImportPrompts::install(nullptr);
        prompts = ImportTestPrompts();
        PdmuUndoManager::destroyInstance();
    }

    // A well without usable groups opens empty and Ok says why, staying open.
    void wellWithoutGroups()
    {
        MarkerTestProject p;
        PdmSharedCurveGroup model = tstTopsGroup(p, p.w1, {QStringLiteral("A")});
        // This attribute keeps the group out of the choice: the well does have a group, yet the
        // combo box stays empty.
        model->addObjectAttribute(QStringLiteral("Modeling::ModelName"), QStringLiteral("M"));
        ImportMarkerInformation dlg(p.markers.get(), p.w1, QString());
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Importação de marcadores"));
        QCOMPARE(dlg.groupCmb->count(), 0);
        QCOMPARE(dlg.depthCurveListWidget->count(), 0);
        QVERIFY(dlg.updateMarkerCb->isChecked());
        // A type is filled in so that the missing group is the one thing left to complain about.
        dlg.typeCmb->setEditText(QStringLiteral("Topos"));
        dlg.accept();
        QCOMPARE(prompts.warnings,
                 QStringList{"Informação incompleta|Não há grupo de curvas disponível neste poço. "
                             "Impossível prosseguir com a importação."});
        // A QDialog starts with result 0, which is Rejected, so this value means that accept()
        // returned without completing.
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
    }

    // Up to the limit nothing is asked; above it a "no" leaves the project as it was.
    void limit_data()
    {
        // answer is what the prompt returns and questions how often it is asked. The false in the
        // case of 1000 rows shows that no answer is needed up to the limit. With a yes, 1001 rows
        // give 1000 markers.
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("created");
        QTest::newRow("1000 rows") << 1000 << false << 0 << 1000;
        QTest::newRow("1001 rows, no") << 1001 << false << 1 << 0;
        QTest::newRow("1001 rows, yes") << 1001 << true << 1 << 1000;
    }
    void limit()
    {
        QFETCH(int, rows);
        QFETCH(bool, answer);
        QFETCH(int, questions);
        QFETCH(int, created);
        MarkerTestProject p;
        QStringList names;
        // The names differ from each other, so the update option, which is on by default, merges
        // no rows and the number of markers equals the number of rows imported.
        for (int i = 0; i < rows; ++i)
            names << QStringLiteral("M%1").arg(i);
        tstTopsGroup(p, p.w1, names);
        prompts.answer = answer;
        ImportMarkerInformation dlg(p.markers.get(), p.w1, QStringLiteral("Topos"));
        tstChooseFirst(dlg);
        dlg.accept();
        QCOMPARE(prompts.questions.size(), questions);
        if (questions)
            QCOMPARE(prompts.questions.first(),
                     QStringLiteral("Aviso|Há informações suficientes para gerar até 1001 marcadores, mas o "
                                    "valor limite é 1000.\nDeseja importar os 1000 primeiros elementos?"));
        QCOMPARE(p.markers->keys().size(), created);
        QCOMPARE(dlg.result(), int(created ? QDialog::Accepted : QDialog::Rejected));
        QVERIFY(prompts.warnings.isEmpty());
    }

    // Without the update option alike names are suffixed, the read name kept as visible name;
    // an unknown default type is typed in and used as it stands; one undo step.
    void duplicateNamesAndTypedType()
    {
        MarkerTestProject p;
        tstTopsGroup(p, p.w1, {QStringLiteral("Topo A"), QStringLiteral("Topo A")});
        ImportMarkerInformation dlg(p.markers.get(), p.w1, QStringLiteral("Novo tipo"));
        // No entry matches the given type, so nothing is selected and the text stands in the edit
        // field alone.
        QCOMPARE(dlg.typeCmb->currentIndex(), -1);
        QCOMPARE(dlg.typeCmb->currentText(), QStringLiteral("Novo tipo"));
        QCOMPARE(dlg.depthCurveListWidget->item(0)->text(), QStringLiteral("DEPT (Índice)"));
        // With the option left on, the second row would update the marker of the first and one
        // marker would remain.
        dlg.updateMarkerCb->setChecked(false);
        tstChooseFirst(dlg);
        dlg.accept();
        QVERIFY2(prompts.warnings.isEmpty(), qPrintable(prompts.warnings.join('\n')));
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(tstMarkerNames(p.markers.get()), (QStringList{"Topo A", "Topo A (1)"}));
        const QString second = p.markers->keys().at(1);
        QCOMPARE(p.markers->attribute(second, QStringLiteral("_sys_visname")), QStringLiteral("Topo A"));
        QVERIFY(p.markers->hasType(second, QStringLiteral("Novo tipo")));
        PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
        QCOMPARE(stack->count(), 1);
        QCOMPARE(stack->undoText(), QStringLiteral("- Criação de novos marcadores"));
        stack->undo();
        QVERIFY(p.markers->keys().isEmpty());
    }

    // A choice left out is named, nothing is created and the dialog stays open.
    void incompleteChoice()
    {
        MarkerTestProject p;
        tstTopsGroup(p, p.w1, {QStringLiteral("A")});
        ImportMarkerInformation dlg(p.markers.get(), p.w1, QStringLiteral("Topos"));
        dlg.depthCurveListWidget->setCurrentRow(0);
        // Clears any current name while the depth stays chosen, so the warning has to be the one
        // about the name curve.
        dlg.nameCurveListWidget->setCurrentItem(nullptr);
        dlg.accept();
        QCOMPARE(prompts.warnings, QStringList{"Informação incompleta|Selecione uma curva de nomes."});
        QVERIFY(p.markers->keys().isEmpty());
    }

private:
    // One object serves all tests, since install() is given its address; cleanup() assigns a new
    // value to it.
    ImportTestPrompts prompts;
};

// With the widgets module in use this creates a QApplication, which has to exist before the dialog
// can be built.
QTEST_MAIN(TstImportMarkerInformation)
#include "tst_importMarkerInformation.moc"
