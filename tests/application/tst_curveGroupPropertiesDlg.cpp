#include "modalAnswerer.h"
#include "propertiesDlgTestHelpers.h"
#include "projectTreeFixture.h"
#include "zornaTestUnits.h"

#include "curveGroupPropertiesDlg.h"
#include "curveGroupPropertiesWidget.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "pdmfmAppFolders.h"
#include "project.h"
#include "projectManager.h"
#include "sqliteProjectDAO.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "propertiesDialogFactory.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TstCurveGroupPropertiesDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void tabsAndTexts();
    void untouchedOkMakesNoStep_data();
    void untouchedOkMakesNoStep();
    void checks_data();
    void checks();
    void unitSemanticAndDatumInOneStep();
    void trimmedGroupName();
    void semanticChecks();
    void renameAcrossWells();
    void shownValues();
    void sqliteRoad();

private:
    CurveGroupPropertiesDlg *open(const QList<PdmSharedCurveGroup> &groups);
    QStringList pressOk();
    static PdmuUndoStack *stack() { return PdmuUndoManager::instance()->undoStack(); }

    std::unique_ptr<ProjectTreeFixture> m_f;
    PdmSharedWell m_p1;
    PdmSharedCurveGroup m_run1;
    std::unique_ptr<CurveGroupPropertiesDlg> m_dialog;
};

void TstCurveGroupPropertiesDlg::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TstCurveGroupPropertiesDlg::init()
{
    PdmuUndoManager::instance()->clear();
    m_f = buildProjectTreeFixture(false);
    m_p1 = m_f->dm->createShared(new PdmWell(QStringLiteral("P1")));
    m_f->root->addWell(PdmWellHandle(m_p1));
    m_run1 = projectTreeFixtureGroup(m_f->dm, m_p1, QStringLiteral("Run1"), PdmIndex::NumericKind, 1000, 1010, 0.5);
}

void TstCurveGroupPropertiesDlg::cleanup()
{
    m_dialog.reset();
    PdmuUndoManager::instance()->clear();
    m_run1.reset();
    m_p1.reset();
    m_f.reset();
}

CurveGroupPropertiesDlg *TstCurveGroupPropertiesDlg::open(const QList<PdmSharedCurveGroup> &groups)
{
    return openPropertiesDlg(m_dialog, m_f->project.get(), groups);
}

QStringList TstCurveGroupPropertiesDlg::pressOk()
{
    return pressPropertiesOk(m_dialog.get());
}

void TstCurveGroupPropertiesDlg::tabsAndTexts()
{
    std::unique_ptr<PropertiesDlg> made(
        PropertiesDialogFactory::create(0x4, m_f->project.get(), {QVariant::fromValue(m_run1->id())}));
    auto *dialog = qobject_cast<CurveGroupPropertiesDlg *>(made.get());
    QVERIFY(dialog);
    QVERIFY(dialog->init());
    QCOMPARE(propertiesTabTexts(dialog), (QStringList{"Gerais", "Atributos", "Origem"}));
    QCOMPARE(dialog->changeCommand()->text(), QStringLiteral("- Alteração de propriedades: P1::Run1"));
    QVERIFY(open({m_run1, m_f->run1, m_f->deep}));
    QCOMPARE(m_dialog->changeCommand()->text(), QStringLiteral("- Alteração de propriedades: P1::Run1 e outros"));
    // Two groups of one well: the group name cannot be given to both.
    QVERIFY(open({m_f->run1, m_f->deep}));
    QVERIFY(m_dialog->curveGroupPage()->nameLed->isReadOnly());
    QVERIFY(open({m_run1, m_f->run1}));
    QVERIFY(!m_dialog->curveGroupPage()->nameLed->isReadOnly());
}

// A stored datum, with or without a depth semantic, survives an OK without edits, and no step is
// made: a hidden datum box leaves the datum alone and an untouched offset writes nothing.
void TstCurveGroupPropertiesDlg::untouchedOkMakesNoStep_data()
{
    QTest::addColumn<bool>("depthSemantic");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("datumShown");
    QTest::newRow("numeric, no semantic") << false << int(PdmIndex::NumericKind) << false;
    QTest::newRow("numeric, depth") << true << int(PdmIndex::NumericKind) << true;
    QTest::newRow("interval, no semantic") << false << int(PdmIndex::IntervalKind) << false;
    QTest::newRow("interval, depth") << true << int(PdmIndex::IntervalKind) << true;
}

void TstCurveGroupPropertiesDlg::untouchedOkMakesNoStep()
{
    QFETCH(bool, depthSemantic);
    QFETCH(int, kind);
    QFETCH(bool, datumShown);
    const PdmSharedCurveGroup group = projectTreeFixtureGroup(m_f->dm, m_p1, QStringLiteral("Run2"), kind, 0, 10, 1,
                                                              depthSemantic ? m_f->depth : PdmSharedSemantic());
    const PdmSharedIndex index = group->index();
    if (auto numeric = index.objectCast<PdmNumericIndex>())
        numeric->setMeasureDatum(PdmIndex::RotaryTableDatum);
    else
        index.objectCast<PdmIntervalIndex>()->setMeasureDatum(PdmIndex::RotaryTableDatum);
    QVERIFY(open({group}));
    CurveGroupPropertiesWidget *page = m_dialog->curveGroupPage();
    QCOMPARE(!page->datumComboBox->isHidden(), datumShown);
    QCOMPARE(page->selectedMeasureDatum(), datumShown ? int(PdmIndex::RotaryTableDatum) : int(PdmIndex::NoDatum));
    QCOMPARE(pressOk(), QStringList());
    QCOMPARE(stack()->count(), 0);
    QCOMPARE(index->measureDatum(), int(PdmIndex::RotaryTableDatum));
    QVERIFY(!index->hasUserOffset());
}

void TstCurveGroupPropertiesDlg::checks_data()
{
    QTest::addColumn<QString>("groupName");
    QTest::addColumn<QString>("indexName");
    QTest::addColumn<QString>("offset");
    QTest::addColumn<QString>("offsetUnit");
    QTest::addColumn<QString>("message");
    const QString header = QStringLiteral("Falha ao validar propriedades gerais do grupo de curvas.\n");
    QTest::newRow("names missing") << " " << "  " << "0" << "m"
                                   << header + "Campos obrigatórios não preenchidos:\n   Nome (do grupo de curvas)\n"
                                               "   Nome (do índice)\n";
    QTest::newRow("name of another group, with a blank")
        << "Run9 " << "DEPT" << "0" << "m" << header + "Poço \"P1\" já possui um grupo de curvas com o nome \"Run9\".\n";
    QTest::newRow("empty offset") << "Run1" << "DEPT" << "" << "m"
                                  << header + "A valor especificado no offset não é um número.\n";
    QTest::newRow("2 s") << "Run1" << "DEPT" << "2" << "s"
                         << header + "A unidade do offset não é uma unidade de distância.\n";
    // Any offset other than 0 is a distance, fractions too.
    QTest::newRow("0,5 s") << "Run1" << "DEPT" << "0,5" << "s"
                           << header + "A unidade do offset não é uma unidade de distância.\n";
    QTest::newRow("0 s") << "Run1" << "DEPT" << "0" << "s" << QString();
    QTest::newRow("12,5 ft") << "Run1" << "DEPT" << "12,5" << "ft" << QString();
}

void TstCurveGroupPropertiesDlg::checks()
{
    QFETCH(QString, groupName);
    QFETCH(QString, indexName);
    QFETCH(QString, offset);
    QFETCH(QString, offsetUnit);
    QFETCH(QString, message);
    projectTreeFixtureGroup(m_f->dm, m_p1, QStringLiteral("Run9"), PdmIndex::NumericKind, 0, 1, 1);
    m_run1->index()->setSemantic(m_f->depth);
    QVERIFY(open({m_run1}));
    CurveGroupPropertiesWidget *page = m_dialog->curveGroupPage();
    page->nameLed->setText(groupName);
    page->indexNameLed->setText(indexName);
    page->datumComboBox->setCurrentIndex(4);
    QVERIFY(!page->datumOffset->isHidden());
    page->datumOffset->setText(offset);
    page->datumOffsetUnit->setCurrentText(offsetUnit);
    const QStringList texts = pressOk();
    if (message.isEmpty()) {
        QCOMPARE(texts, QStringList());
        QCOMPARE(stack()->count(), 1);
        double value = 0.0;
        Unit unit;
        QVERIFY(m_run1->index()->userOffset(&value, &unit));
        QCOMPARE(value, offset == "0" ? 0.0 : 12.5);
        QCOMPARE(unit.symbol(), offsetUnit);
        QCOMPARE(m_run1->index()->measureDatum(), 256);
    } else {
        QCOMPARE(texts, QStringList{message});
        QCOMPARE(stack()->count(), 0);
        QCOMPARE(m_run1->name(), QStringLiteral("Run1"));
        QVERIFY(!m_run1->index()->hasUserOffset());
    }
}

// Index unit m to ft, the semantic chosen in the chooser and the rotary table: one step, undone
// and redone whole.
void TstCurveGroupPropertiesDlg::unitSemanticAndDatumInOneStep()
{
    const PdmSharedNumericIndex index = m_run1->index().objectCast<PdmNumericIndex>();
    QVERIFY(m_f->dm->semanticManager()->addSemantic(m_f->depth));
    QVERIFY(open({m_run1}));
    CurveGroupPropertiesWidget *page = m_dialog->curveGroupPage();
    QVERIFY(page->datumComboBox->isHidden());
    {
        ModalAnswerer answerer;
        bool chose = false;
        answerer.dialogHandler = chooseSemantic(QStringLiteral("Profundidade"), &chose);
        page->openSemanticDlg();
        QVERIFY(chose);
    }
    QCOMPARE(page->indexSemanticLed->text(), QStringLiteral("Profundidade"));
    QVERIFY(!page->datumComboBox->isHidden());
    page->indexUnitCmb->setCurrentText(QStringLiteral("ft"));
    page->datumComboBox->setCurrentIndex(1);
    QCOMPARE(pressOk(), QStringList());
    QCOMPARE(stack()->count(), 1);
    QCOMPARE(stack()->command(0)->text(), QStringLiteral("- Alteração de propriedades: P1::Run1"));
    QCOMPARE(index->unit().symbol(), QStringLiteral("ft"));
    QCOMPARE(index->semantic(), m_f->depth);
    QCOMPARE(index->measureDatum(), int(PdmIndex::RotaryTableDatum));
    QVERIFY(!index->hasUserOffset());
    stack()->undo();
    QCOMPARE(index->unit().symbol(), QStringLiteral("m"));
    QVERIFY(!index->semantic());
    QCOMPARE(index->measureDatum(), int(PdmIndex::NoDatum));
    stack()->redo();
    QCOMPARE(index->unit().symbol(), QStringLiteral("ft"));
    QCOMPARE(index->semantic(), m_f->depth);
    QCOMPARE(index->measureDatum(), int(PdmIndex::RotaryTableDatum));
}

void TstCurveGroupPropertiesDlg::trimmedGroupName()
{
    QVERIFY(open({m_run1}));
    CurveGroupPropertiesWidget *page = m_dialog->curveGroupPage();
    page->nameLed->setText(QStringLiteral(" Run7 "));
    page->indexNameLed->setText(QStringLiteral("DEPTH "));
    QCOMPARE(pressOk(), QStringList());
    QCOMPARE(m_run1->name(), QStringLiteral("Run7"));
    QCOMPARE(m_run1->index()->name(), QStringLiteral("DEPTH"));
    QCOMPARE(stack()->count(), 1);
}

// A unit that does not fit the index's semantic is refused, for one index and for several; a
// system-use-only semantic only warns.
void TstCurveGroupPropertiesDlg::semanticChecks()
{
    auto *raw = new PdmSemantic(QStringLiteral("Cota"), PdmSemantic::Number, QStringLiteral("depth"), false, false, 0,
                                PdmId());
    raw->setUnitCategory(QStringLiteral("m"));
    const PdmSharedSemantic depth = m_f->dm->createShared(raw);
    m_run1->index()->setSemantic(depth);
    m_f->w2run1->index()->setSemantic(depth);
    const QString header = QStringLiteral("Falha ao validar propriedades gerais do grupo de curvas.\n");
    QVERIFY(open({m_run1}));
    m_dialog->curveGroupPage()->indexUnitCmb->setCurrentText(QStringLiteral("s"));
    QCOMPARE(pressOk(), QStringList{header + "A unidade \"s\" é incompatível com a unidade da semântica associada.\n"});
    QVERIFY(open({m_run1, m_f->w2run1}));
    m_dialog->curveGroupPage()->indexUnitCmb->setCurrentText(QStringLiteral("s"));
    QCOMPARE(pressOk(), QStringList{header + "A unidade \"s\" é incompatível com a unidade de alguma das semânticas "
                                             "associadas aos índices.\n"});
    QCOMPARE(stack()->count(), 0);
    depth->setSystemUseOnly(true);
    QVERIFY(open({m_run1}));
    ModalAnswerer answerer;
    m_dialog->curveGroupPage()->openSemanticDlg();
    QCOMPARE(answerer.texts, QStringList{"Ao menos um índice está associado a uma semântica de uso exclusivo do sistema. "
                                         "Essa associação não pode ser desfeita."});
    QCOMPARE(m_run1->index()->semantic(), depth);
}

// Groups of different wells take one new name each, in one step that also holds the save of
// their new attribute groups, which attaches nothing.
void TstCurveGroupPropertiesDlg::renameAcrossWells()
{
    QVERIFY(open({m_run1, m_f->w2run1}));
    QCOMPARE(m_dialog->newAttrGroups().size(), 2);
    m_dialog->curveGroupPage()->nameLed->setText(QStringLiteral("Run5"));
    QCOMPARE(pressOk(), QStringList());
    QCOMPARE(stack()->count(), 1);
    QCOMPARE(stack()->command(0)->childCount(), 3);
    QCOMPARE(m_run1->name(), QStringLiteral("Run5"));
    QCOMPARE(m_f->w2run1->name(), QStringLiteral("Run5"));
    QVERIFY(m_run1->attributeGroup().id().isNull());
    stack()->undo();
    QCOMPARE(m_run1->name(), QStringLiteral("Run1"));
    QCOMPARE(m_f->w2run1->name(), QStringLiteral("RUN1"));
}

void TstCurveGroupPropertiesDlg::shownValues()
{
    // Sequential: no unit, semantic or datum rows; values without decimals; no spacing.
    QVERIFY(open({m_f->run2}));
    CurveGroupPropertiesWidget *page = m_dialog->curveGroupPage();
    QVERIFY(page->indexUnitCmb->isHidden());
    QVERIFY(page->indexSemanticLed->isHidden());
    QVERIFY(page->datumComboBox->isHidden());
    QVERIFY(page->indexSpacingLed->isHidden());
    QVERIFY(page->sequentialTypeRdb->isChecked());
    QVERIFY(!page->sequentialTypeRdb->isEnabled());
    QVERIFY(!page->indexFirstValueLed->text().contains(QLatin1Char(',')));
    QCOMPARE(page->indexNumValuesLed->text(), QStringLiteral("80"));
    // Mixed kinds show the different-values label; a numeric index of uneven rows "Não uniforme".
    QVERIFY(open({m_f->run1, m_f->run2}));
    page = m_dialog->curveGroupPage();
    QVERIFY(page->sequentialTypeRdb->isHidden());
    QVERIFY(!page->multipleIndexTypesLbl->isHidden());
    QCOMPARE(page->indexNameLed->text(), QStringLiteral("(valores diferentes)"));
    m_run1->index().objectCast<PdmNumericIndex>()->setSpacing(0.0);
    QVERIFY(open({m_run1}));
    QCOMPARE(m_dialog->curveGroupPage()->indexSpacingLed->text(), QStringLiteral("Não uniforme"));
    QCOMPARE(m_dialog->curveGroupPage()->indexUnitCmb->currentText(), QStringLiteral("m"));
    // Different index names left as shown rename nothing.
    QVERIFY(open({m_run1, m_f->w2run1}));
    m_f->w2run1->index()->setName(QStringLiteral("PROF"));
    QVERIFY(open({m_run1, m_f->w2run1}));
    QCOMPARE(m_dialog->curveGroupPage()->indexNameLed->text(), QStringLiteral("(valores diferentes)"));
    QCOMPARE(pressOk(), QStringList());
    QCOMPARE(stack()->count(), 0);
}

// On a saved project: index m to ft, semantic "depth" and the rotary table in one step, kept
// through undo, redo, save and reopen; a group without depth semantic keeps its stored datum 8.
void TstCurveGroupPropertiesDlg::sqliteRoad()
{
    QTemporaryDir dir;
    PdmfmAppFolders folders;
    ProjectManager manager(&folders);
    manager.registerDAOFactory(QStringLiteral("SQLite"), &SQLiteProjectDAO::factory);
    const QString file = dir.filePath(QStringLiteral("Campo.zrn"));
    const QMap<QString, QString> parameters{{QStringLiteral("dbType"), QStringLiteral("SQLite")},
                                            {QStringLiteral("dbDir"), QStringLiteral("./Campo")},
                                            {QStringLiteral("dbFileName"), QStringLiteral("./Campo/Campo.zdb")}};
    QString message;
    QVERIFY2(manager.newProject(file, parameters, message), qPrintable(message));
    Project *project = manager.project();
    PdmDataManager *dm = project->dataManager();
    const PdmSharedSemantic depth = dm->createShared(new PdmSemantic(
        QStringLiteral("Profundidade medida"), PdmSemantic::Number, QStringLiteral("depth"), false, false, 1, PdmId()));
    QVERIFY(dm->semanticManager()->addSemantic(depth));
    const PdmSharedWell p1 = dm->createShared(new PdmWell(QStringLiteral("P1")));
    p1->setIsLand(true);
    project->pdmProject()->addWell(PdmWellHandle(p1));
    const PdmSharedCurveGroup run1 =
        projectTreeFixtureGroup(dm, p1, QStringLiteral("Run1"), PdmIndex::NumericKind, 1000, 1010, 0.5);
    const PdmSharedCurveGroup run2 =
        projectTreeFixtureGroup(dm, p1, QStringLiteral("Run2"), PdmIndex::NumericKind, 0, 10, 1);
    run2->index().objectCast<PdmNumericIndex>()->setMeasureDatum(PdmIndex::RotaryTableDatum);
    QVERIFY2(manager.saveProject(message), qPrintable(message));
    PdmuUndoManager::instance()->clear();

    QVERIFY(openPropertiesDlg(m_dialog, project, QList<PdmSharedCurveGroup>{run2}));
    QCOMPARE(pressOk(), QStringList());
    QCOMPARE(stack()->count(), 0);
    QVERIFY(openPropertiesDlg(m_dialog, project, QList<PdmSharedCurveGroup>{run1}));
    CurveGroupPropertiesWidget *page = m_dialog->curveGroupPage();
    {
        ModalAnswerer answerer;
        answerer.dialogHandler = chooseSemantic(QStringLiteral("Profundidade medida"));
        page->openSemanticDlg();
    }
    QCOMPARE(page->indexSemanticLed->text(), QStringLiteral("Profundidade medida"));
    page->indexUnitCmb->setCurrentText(QStringLiteral("ft"));
    page->datumComboBox->setCurrentIndex(1);
    QCOMPARE(pressOk(), QStringList());
    QCOMPARE(stack()->count(), 1);
    QCOMPARE(stack()->undoText(), QStringLiteral("- Alteração de propriedades: P1::Run1"));
    stack()->undo();
    QCOMPARE(run1->index().objectCast<PdmNumericIndex>()->unit().symbol(), QStringLiteral("m"));
    stack()->redo();
    m_dialog.reset();
    QVERIFY2(manager.saveProject(message), qPrintable(message));
    manager.closeProject(true);
    PdmuUndoManager::instance()->clear();

    QVERIFY2(manager.openProject(file, message), qPrintable(message));
    project = manager.project();
    const PdmSharedWell reopened = project->pdmProject()->wellByName(QStringLiteral("P1"));
    QVERIFY(reopened);
    PdmSharedCurveGroup again1, again2;
    for (const PdmCurveGroupHandle &handle : reopened->curveGroups()) {
        const PdmSharedCurveGroup group = handle.data();
        if (group && group->name() == QLatin1String("Run1"))
            again1 = group;
        if (group && group->name() == QLatin1String("Run2"))
            again2 = group;
    }
    QVERIFY(again1 && again2);
    const PdmSharedNumericIndex index = again1->index().objectCast<PdmNumericIndex>();
    QVERIFY(index);
    QCOMPARE(index->unit().symbol(), QStringLiteral("ft"));
    QVERIFY(index->semantic());
    QCOMPARE(index->semantic()->tag(), QStringLiteral("depth"));
    QCOMPARE(index->measureDatum(), int(PdmIndex::RotaryTableDatum));
    QCOMPARE(again2->index()->measureDatum(), int(PdmIndex::RotaryTableDatum));
    manager.closeProject(true);
}

QTEST_MAIN(TstCurveGroupPropertiesDlg)
#include "tst_curveGroupPropertiesDlg.moc"
