// The import into existing curve groups: the choice of destinations (model, delegate, the red
// mark of a destination chosen twice, a file left out, the confirmation without destination)
// and the merge run, combined under the import's one command.

#include "importIntoGroupDlg.h"
#include "importTestFixture.h"
#include "importTextFileRunner.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmuSnapshot.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "spsWizardPrompts.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <memory>

namespace {

SpsConvertedContent tstDepthContent(const QString &file, const QVector<double> &depths, const QString &curve,
                                    const QVector<double> &values)
{
    SpsConvertedContent content(file);
    SpsConvertedField index(SpsFieldMetadata(QStringLiteral("DEPT"), false, true, SpsFieldNumber, QString(), QString()));
    for (double d : depths)
        index.appendInterval(d, d);
    SpsConvertedField field(SpsFieldMetadata(curve, false, false, SpsFieldNumber, QString(), QString()));
    for (double v : values)
        field.appendNumber(v);
    content.addField(index);
    content.addField(field);
    content.checkIndex(false, nullptr);
    return content;
}

} // namespace

class TestImportIntoGroupDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void modelRows();
    void mergeLeavesNoTrace();
    void duplicateMark();
    void delegateOffers();
    void acceptWithoutDestination_data();
    void acceptWithoutDestination();
    void mergeCombinesUnderOneCommand();
    void mergeNothingChosenPushesNothing();

private:
    // Imports into the well W (normal mode) and pushes; the group built.
    PdmSharedCurveGroup importNormal(const SpsConvertedContent &content);
    QList<ImportIntoGroupItem> importMerge(const QList<SpsConvertedContent> &contents, PdmuUndoCommand *macro);
    void choose(ImportIntoGroupDlg &dialog, int row, const PdmSharedCurveGroup &group);

    std::unique_ptr<PdmDataManager> m_dm;
    PdmSharedProject m_project;
    std::unique_ptr<TextFileImportRunner> m_runner;
};

void TestImportIntoGroupDlg::initTestCase()
{
    QString message;
    QVERIFY2(importTestInitProcess(&message), qPrintable(message));
}

void TestImportIntoGroupDlg::init()
{
    QString error;
    QVERIFY2(importTestNewModel(m_dm, m_project, &error), qPrintable(error));
}

void TestImportIntoGroupDlg::cleanup()
{
    m_runner.reset();
    importTestCloseModel(m_dm, m_project);
}

void TestImportIntoGroupDlg::cleanupTestCase()
{
    PdmClose();
}

PdmSharedCurveGroup TestImportIntoGroupDlg::importNormal(const SpsConvertedContent &content)
{
    auto *macro = new PdmuUndoCommand(QStringLiteral("import"));
    TextFileImportRunner runner(m_dm.get(), m_project);
    TextFileImportOptions options;
    options.wellByFile.insert(content.fileName(), QStringLiteral("W"));
    const QList<PdmSharedCurveGroup> groups = runner.run({content}, {}, options, macro);
    PdmuUndoManager::instance()->pushCommand(macro);
    return groups.value(0);
}

QList<ImportIntoGroupItem> TestImportIntoGroupDlg::importMerge(const QList<SpsConvertedContent> &contents,
                                                               PdmuUndoCommand *macro)
{
    m_runner.reset(new TextFileImportRunner(m_dm.get(), m_project));
    TextFileImportOptions options;
    options.merge = true;
    for (const SpsConvertedContent &content : contents)
        options.wellByFile.insert(content.fileName(), QStringLiteral("W"));
    m_runner->run(contents, {}, options, macro);
    return m_runner->mergeItems();
}

void TestImportIntoGroupDlg::choose(ImportIntoGroupDlg &dialog, int row, const PdmSharedCurveGroup &group)
{
    ImportIntoGroupModel *model = dialog.model();
    model->setData(model->index(row, 2), group ? QVariant::fromValue(group->id()) : QVariant(), Qt::UserRole + 1);
}

// A header per file spanning the row, then its imported groups with "Não importar" to start;
// the merge run registered nothing and changed nothing in the project.
void TestImportIntoGroupDlg::modelRows()
{
    importNormal(tstDepthContent(QStringLiteral("base.csv"), {1, 2}, QStringLiteral("GR"), {10, 20}));
    const QStringList before = pdmuSnapshot(m_dm.get(), m_project);
    auto *macro = new PdmuUndoCommand(QStringLiteral("import"));
    const QList<ImportIntoGroupItem> items =
        importMerge({tstDepthContent(QStringLiteral("a.csv"), {3}, QStringLiteral("GR"), {30}),
                     tstDepthContent(QStringLiteral("b.csv"), {4}, QStringLiteral("GR"), {40})},
                    macro);
    QCOMPARE(macro->childCount(), 0);
    delete macro;
    QCOMPARE(items.size(), 2);
    ImportIntoGroupDlg dialog(items, m_dm.get());
    ImportIntoGroupModel *model = dialog.model();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model->rowCount(), 4);
    QStringList shown;
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < 3; ++c)
            cells << model->index(r, c).data().toString();
        shown << cells.join(QLatin1Char('|'));
    }
    QCOMPARE(shown, (QStringList{"a.csv||", "Grupo01|W|Não importar", "b.csv||", "Grupo01|W|Não importar"}));
    QCOMPARE(dialog.tableView->columnSpan(0, 0), 3);
    QCOMPARE(model->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(model->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(146, 205, 220));
    QCOMPARE(model->index(1, 2).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::lightGray));
    QVERIFY(model->flags(model->index(1, 2)) & Qt::ItemIsEditable);
    QVERIFY(!(model->flags(model->index(1, 1)) & Qt::ItemIsEditable));
    QVERIFY(model->flags(model->index(0, 0)) & Qt::ItemIsUserCheckable);
    QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Grupo de destino"));
    // An identity that names no curve group is refused.
    QVERIFY(!model->setData(model->index(1, 2), QVariant::fromValue(PdmId(999999)), Qt::UserRole + 1));
    QVERIFY(!model->setData(model->index(1, 2), QStringLiteral("x"), Qt::EditRole));
}

// Released, the detached wells leave no trace in the project (their semantics' counts included).
void TestImportIntoGroupDlg::mergeLeavesNoTrace()
{
    importNormal(tstDepthContent(QStringLiteral("base.csv"), {1, 2}, QStringLiteral("GR"), {10, 20}));
    const QStringList before = pdmuSnapshot(m_dm.get(), m_project);
    auto *macro = new PdmuUndoCommand(QStringLiteral("import"));
    QCOMPARE(importMerge({tstDepthContent(QStringLiteral("a.csv"), {3}, QStringLiteral("GR"), {30})}, macro).size(), 1);
    QCOMPARE(macro->childCount(), 0);
    delete macro;
    m_runner.reset();
    QCOMPARE(pdmuSnapshot(m_dm.get(), m_project), before);
}

void TestImportIntoGroupDlg::duplicateMark()
{
    const PdmSharedCurveGroup target =
        importNormal(tstDepthContent(QStringLiteral("base.csv"), {1, 2}, QStringLiteral("GR"), {10, 20}));
    auto *macro = new PdmuUndoCommand(QStringLiteral("import"));
    const QList<ImportIntoGroupItem> items =
        importMerge({tstDepthContent(QStringLiteral("a.csv"), {3}, QStringLiteral("GR"), {30}),
                     tstDepthContent(QStringLiteral("b.csv"), {4}, QStringLiteral("GR"), {40})},
                    macro);
    delete macro;
    ImportIntoGroupDlg dialog(items, m_dm.get());
    dialog.show();
    ImportIntoGroupModel *model = dialog.model();
    auto marked = [&](int row) { return !model->index(row, 2).data(Qt::DecorationRole).value<QIcon>().isNull(); };
    choose(dialog, 1, target);
    QVERIFY(!marked(1));
    QVERIFY(!dialog.infoText->isVisible());
    choose(dialog, 3, target);
    QVERIFY(marked(1));
    QVERIFY(marked(3));
    QVERIFY(dialog.infoText->isVisible());
    QVERIFY(dialog.infoIcon->isVisible());
    QCOMPARE(model->index(3, 2).data().toString(), QStringLiteral("Grupo01"));
    // The second file left out: its row hides and the mark goes.
    model->setData(model->index(2, 0), Qt::Unchecked, Qt::CheckStateRole);
    QVERIFY(dialog.tableView->isRowHidden(3));
    QVERIFY(!marked(1));
    QVERIFY(!dialog.infoText->isVisible());
    model->setData(model->index(2, 0), Qt::Checked, Qt::CheckStateRole);
    QVERIFY(!dialog.tableView->isRowHidden(3));
    QVERIFY(dialog.infoText->isVisible());
    // One set back to "Não importar".
    choose(dialog, 1, PdmSharedCurveGroup());
    QVERIFY(!marked(3));
    QVERIFY(!dialog.infoText->isVisible());
    QCOMPARE(model->index(1, 2).data().toString(), QStringLiteral("Não importar"));
}

// The editor lists "Não importar" and the well's groups but a basin-model result; it selects the
// row's destination and writes the chosen one back.
void TestImportIntoGroupDlg::delegateOffers()
{
    const PdmSharedCurveGroup first =
        importNormal(tstDepthContent(QStringLiteral("base.csv"), {1, 2}, QStringLiteral("GR"), {10, 20}));
    const PdmSharedCurveGroup model1d =
        importNormal(tstDepthContent(QStringLiteral("model.csv"), {1, 2}, QStringLiteral("T"), {10, 20}));
    const PdmSharedCurveGroup second =
        importNormal(tstDepthContent(QStringLiteral("c.csv"), {1, 2}, QStringLiteral("X"), {10, 20}));
    model1d->addObjectAttribute(QStringLiteral("Modeling::ModelName"), QStringLiteral("M1"));
    auto *macro = new PdmuUndoCommand(QStringLiteral("import"));
    const QList<ImportIntoGroupItem> items =
        importMerge({tstDepthContent(QStringLiteral("a.csv"), {3}, QStringLiteral("GR"), {30})}, macro);
    delete macro;
    ImportIntoGroupDlg dialog(items, m_dm.get());
    QAbstractItemDelegate *delegate = dialog.tableView->itemDelegateForColumn(2);
    QVERIFY(qobject_cast<DestGroupDelegate *>(delegate));
    const QModelIndex cell = dialog.model()->index(1, 2);
    std::unique_ptr<QWidget> editor(delegate->createEditor(dialog.tableView, QStyleOptionViewItem(), cell));
    auto *combo = qobject_cast<QComboBox *>(editor.get());
    QVERIFY(combo);
    QStringList offered;
    for (int i = 0; i < combo->count(); ++i)
        offered << combo->itemText(i);
    QCOMPARE(offered, (QStringList{"Não importar", first->name(), second->name()}));
    choose(dialog, 1, second);
    delegate->setEditorData(combo, cell);
    QCOMPARE(combo->currentIndex(), 2);
    combo->setCurrentIndex(1);
    delegate->setModelData(combo, dialog.model(), cell);
    QCOMPARE(dialog.model()->rows().at(1).destGroup, first);
    combo->setCurrentIndex(0);
    delegate->setModelData(combo, dialog.model(), cell);
    QVERIFY(!dialog.model()->rows().at(1).destGroup);
}

void TestImportIntoGroupDlg::acceptWithoutDestination_data()
{
    QTest::addColumn<bool>("answer");
    QTest::newRow("stay") << false;
    QTest::newRow("go on without") << true;
}

void TestImportIntoGroupDlg::acceptWithoutDestination()
{
    QFETCH(bool, answer);
    importNormal(tstDepthContent(QStringLiteral("base.csv"), {1, 2}, QStringLiteral("GR"), {10, 20}));
    auto *macro = new PdmuUndoCommand(QStringLiteral("import"));
    const QList<ImportIntoGroupItem> items =
        importMerge({tstDepthContent(QStringLiteral("a.csv"), {3}, QStringLiteral("GR"), {30})}, macro);
    delete macro;
    SpsWizardPrompts prompts;
    prompts.answer = answer;
    bool closed = false;
    prompts.run = [&](QDialog *dialog) {
        static_cast<ImportIntoGroupDlg *>(dialog)->okBtn->click();
        closed = dialog->result() == QDialog::Accepted;
        return dialog->result() == QDialog::Accepted ? int(QDialog::Accepted) : int(QDialog::Rejected);
    };
    QList<ImportIntoGroupItem> pairs;
    bool missing = true;
    QVERIFY(!runImportIntoGroupDlg(nullptr, m_dm.get(), items, &pairs, &missing));
    QCOMPARE(prompts.questions,
             QStringList{"|Nenhum grupo de destino selecionado|Tem certeza que deseja continuar sem nenhum grupo de "
                         "destino selecionado?"});
    QCOMPARE(closed, answer);
    QCOMPARE(missing, !answer);
}

// The chosen pair is combined into the project's group under the import command; one undo
// gives the project back, redo the combination.
void TestImportIntoGroupDlg::mergeCombinesUnderOneCommand()
{
    const PdmSharedCurveGroup target =
        importNormal(tstDepthContent(QStringLiteral("base.csv"), {1, 2}, QStringLiteral("GR"), {10, 20}));
    const QStringList before = pdmuSnapshot(m_dm.get(), m_project, false);
    auto *macro = new PdmuUndoCommand(QStringLiteral("import"));
    {
        const QList<ImportIntoGroupItem> items =
            importMerge({tstDepthContent(QStringLiteral("a.csv"), {3, 4}, QStringLiteral("GR"), {30, 40})}, macro);
        QCOMPARE(items.size(), 1);
        const PdmSharedWell temporary = items.first().first.dynamicCast<PdmWell>();
        const PdmSharedCurveGroup imported = temporary->curveGroups().first().data();
        QList<bool> errors;
        const QStringList log = TextFileImportRunner::combine({ImportIntoGroupItem{"a.csv", imported, target}},
                                                              false, m_dm.get(), macro, &errors);
        QVERIFY2(errors.count(true) == 0, qPrintable(log.join(QLatin1Char('\n'))));
        QVERIFY(macro->childCount() > 0);
        m_runner.reset();
    }
    PdmuUndoManager::instance()->pushCommand(macro);
    QCOMPARE(dynamic_cast<PdmNumericIndex *>(target->index().data())->dataHandle().data()->vector()->size(), qsizetype(4));
    const QStringList combined = pdmuSnapshot(m_dm.get(), m_project, false);
    PdmuUndoManager::instance()->undoStack()->undo();
    QCOMPARE(pdmuSnapshot(m_dm.get(), m_project, false), before);
    PdmuUndoManager::instance()->undoStack()->redo();
    QCOMPARE(pdmuSnapshot(m_dm.get(), m_project, false), combined);
}

// Every destination "Não importar", confirmed: no pair, the command stays empty.
void TestImportIntoGroupDlg::mergeNothingChosenPushesNothing()
{
    importNormal(tstDepthContent(QStringLiteral("base.csv"), {1, 2}, QStringLiteral("GR"), {10, 20}));
    auto *macro = new PdmuUndoCommand(QStringLiteral("import"));
    const QList<ImportIntoGroupItem> items =
        importMerge({tstDepthContent(QStringLiteral("a.csv"), {3}, QStringLiteral("GR"), {30})}, macro);
    SpsWizardPrompts prompts;
    prompts.answer = true;
    prompts.run = [](QDialog *dialog) {
        static_cast<ImportIntoGroupDlg *>(dialog)->okBtn->click();
        return dialog->result();
    };
    QList<ImportIntoGroupItem> pairs;
    QVERIFY(!runImportIntoGroupDlg(nullptr, m_dm.get(), items, &pairs, nullptr));
    QVERIFY(pairs.isEmpty());
    QVERIFY(TextFileImportRunner::combine(pairs, false, m_dm.get(), macro, nullptr).isEmpty());
    QCOMPARE(macro->childCount(), 0);
    delete macro;
}

QTEST_MAIN(TestImportIntoGroupDlg)
#include "tst_importIntoGroupDlg.moc"
