// The lithology manager dialog: what "Ok" stores (only what changed, after the question about
// cleared values, reporting failures), what "Cancelar", Escape and closing restore, the removal
// question, mappings, the cut, copy and paste of pages 1 and 2, and the whole scenario on a
// project: a rename, a property and a removal that a curve feels.
#include "dialogScript.h"
#include "englishSession.h"
#include "lithologyCatalogueFixture.h"
#include "lithologyManager.h"
#include "lithologyManagerDlg.h"
#include "lithologyPatternDlg.h"
#include "lithologyPickerDialog.h"
#include "lithologyPromptRecorder.h"
#include "lithologyTree.h"
#include "lithologyTreeModel.h"
#include "modalAnswerer.h"
#include "refusedEdit.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmInit.h"
#include "pdmProject.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "pdmuAddCommands.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "refusedEdit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QScrollBar>
#include <QTest>

#include <memory>

// A plain catalogue whose stores can fail and that counts what it is asked.
class TstCatalogue : public LithologyManagerBase
{
public:
    bool saveTable(const QString &target, QString &error) override
    {
        saved << target;
        if (failSave)
            error += QStringLiteral("disco cheio");
        return !failSave;
    }
    bool savePatterns(const QStringList &, QString &) override
    {
        saved << QStringLiteral("patterns");
        return true;
    }
    bool saveMappingTables(QString &) override
    {
        saved << QStringLiteral("mappings");
        return true;
    }
    bool updateModelLithologies(QString &) override
    {
        ++modelUpdates;
        return true;
    }
    bool lithologyUsedInModels(int id, QStringList &names) override
    {
        if (id == 2 || id == 3) {
            names << QStringLiteral("Modelo A");
            return true;
        }
        return false;
    }
    QStringList saved;
    bool failSave = false;
    int modelUpdates = 0;
};

// The project's catalogue whose next mapping stores (failMappings of them) fail after they
// stored.
class TstFailingManager : public LithologyManager
{
public:
    using LithologyManager::LithologyManager;
    bool saveMappingTables(QString &error) override
    {
        const bool stored = LithologyManager::saveMappingTables(error);
        if (failMappings > 0) {
            --failMappings;
            error += QStringLiteral("sem espaço para os mapeamentos");
            return false;
        }
        return stored;
    }
    int failMappings = 0;
};

namespace {

// A project with the stored lithologies 0, 10, 11 (under 10) and 20, the saved mapping "campo"
// (code 3 to 11, 5 to 20) and a well whose mapped curve holds 11, 20, 11.
struct TstProject
{
    PdmDataManager dm;
    PdmSharedProject project;
    PdmuUndoManager undo;
    TstFailingManager manager{&dm};
    PdmSharedCurve mapped;

    TstProject()
    {
        QString error;
        QVERIFY2(dm.semanticManager()->loadDefaultDatabase(false, &error), qPrintable(error));
        project = dm.createShared(new PdmProject());
        manager.setupComponent(project, nullptr, nullptr, QString(), true, error);
        QMap<int, Lithology> table;
        table.insert(0, Lithology(0, -1, QStringLiteral("Padrão"), QStringLiteral("P"), QString(), Qt::white));
        table.insert(10, Lithology(10, -1, QStringLiteral("Arenito"), QStringLiteral("Ar"), QString(), Qt::yellow));
        table.insert(11, Lithology(11, 10, QStringLiteral("Arenito:Fino"), QStringLiteral("ArF"), QString(), Qt::yellow));
        table.insert(20, Lithology(20, -1, QStringLiteral("Folhelho"), QStringLiteral("Fo"), QString(), Qt::gray));
        manager.LithologyManagerBase::setLithologies(table);
        LithologyMapping mapping(QStringLiteral("campo"));
        mapping.insert(3, 11, true);
        mapping.insert(5, 20, true);
        manager.addMapping(mapping, true);
        QVERIFY(manager.saveTable(QStringLiteral("LithologyTable"), error));
        QVERIFY(manager.saveMappingTables(error));
        manager.setupComponent(project, nullptr, nullptr, QString(), false, error);
        const PdmSharedWell well = dm.createShared(new PdmWell(QStringLiteral("W1")));
        auto *setup = new PdmuUndoCommand(QStringLiteral("x"));
        new PdmuAddWellCommand(&dm, project, well, setup);
        const PdmSharedCurveGroup group = dm.createShared(new PdmCurveGroup(QStringLiteral("run")));
        auto *index = new PdmNumericIndex(QStringLiteral("DEPT"), &dm);
        const PdmSharedIndex sharedIndex = dm.createShared<PdmIndex>(index);
        sharedIndex->loadData(nullptr);
        index->setData({0, 1, 2, 3});
        group->setIndex(sharedIndex, group);
        auto *curve = new PdmNumericCurve(QStringLiteral("LIT"), &dm);
        const PdmSharedCurve source = dm.createShared<PdmCurve>(curve);
        source->loadData(nullptr);
        curve->setNaValue(true, -999.25);
        curve->setData({3, 5, 3, 5});
        source->setSemantic(dm.semanticManager()->semanticByTag(lithologyExternalDataTag()));
        group->addCurve(source, group);
        new PdmuAddCurveGroupCommand(&dm, well, group, setup);
        undo.pushCommand(setup);
        auto *parent = new PdmuUndoCommand(QStringLiteral("Mapeamento de litologia"));
        QString errors;
        QVERIFY2(manager.associateLithologyCurves(source, QStringLiteral("campo"), false, &errors, parent, true),
                 qPrintable(errors));
        undo.pushCommand(parent);
        for (const PdmCurveGroupHandle &g : well->curveGroups()) {
            for (const PdmSharedCurve &c : g.data()->curves()) {
                if (c->name().contains(QStringLiteral("MappedCurve")))
                    mapped = c;
            }
        }
    }

    // What the project holds: the stored lithologies and mappings as a new manager reads them,
    // and the mapped curve's values.
    QStringList dump()
    {
        LithologyManager reader(&dm);
        QString ignored;
        reader.setupComponent(project, nullptr, nullptr, QString(), false, ignored);
        QStringList lines;
        for (const Lithology &l : reader.lithologyMap())
            lines << QStringLiteral("%1 %2 %3").arg(l.id()).arg(l.name(), l.shortname());
        for (const LithologyMapping &m : reader.mappings()) {
            QStringList entries;
            for (auto it = m.idMap.cbegin(); it != m.idMap.cend(); ++it)
                entries << QStringLiteral("%1>%2").arg(it.key()).arg(it.value());
            for (auto it = m.nameMap.cbegin(); it != m.nameMap.cend(); ++it)
                entries << QStringLiteral("%1>%2").arg(it.key()).arg(it.value());
            lines << m.name() + QLatin1Char(':') + entries.join(QLatin1Char(' '));
        }
        auto *numeric = qobject_cast<PdmNumericCurve *>(mapped.data());
        QStringList values;
        for (int k = 0; numeric && k < numeric->size(); ++k)
            values << (numeric->isValid(k) && numeric->value(k) != numeric->naValue() ? QString::number(numeric->value(k))
                                                                                      : QStringLiteral("NA"));
        lines << values.join(QLatin1Char(','));
        return lines;
    }
};

void tstSelect(LithologyManagerDlg *dialog, int page, const QList<int> &ids, int columns = 1)
{
    LithologyTree *view = dialog->view(page);
    view->selectionModel()->clearSelection();
    for (int id : ids) {
        for (int column = 0; column < columns; ++column)
            view->selectionModel()->select(lithologyFindRow(view->model(), id, QModelIndex(), column),
                                           QItemSelectionModel::Select);
    }
}

QModelIndex tstSourceCell(LithologyManagerBase *catalogue, int id, int column)
{
    return lithologyFindRow(catalogue->treeModel(), id, QModelIndex(), column);
}

} // namespace

class TstLithologyManagerDlg : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void okAtOnceStoresNothing();
    void refusedRenameInEditor_data();
    void refusedRenameInEditor();
    void refusedCellsTold_data();
    void refusedCellsTold();
    void refusedShownNameInEnglish();
    void changeAndChangeBackStoresNothing();
    void comparison_data();
    void comparison();
    void endingsRestore_data();
    void endingsRestore();
    void failedSaveKeepsTheDialogOpen();
    void removalQuestion_data();
    void removalQuestion();
    void modelsFollowOnlyAtOk_data();
    void modelsFollowOnlyAtOk();
    void filtersAgree();
    void reparentThroughThePicker_data();
    void reparentThroughThePicker();
    void mappings();
    void clipboardByPage();
    void cutKeepsNames();
    void removedPatternThenDelegateThenCancel();
    void projectScenario_data();
    void projectScenario();
    void pageListFitsItsLabels();
    void okIsAllOrNothing_data();
    void okIsAllOrNothing();
    void failedTableLoadChangesNothing();

private:
    std::unique_ptr<TstCatalogue> m_catalogue;
    std::unique_ptr<LithologyPromptRecorder> m_prompts;
};

void TstLithologyManagerDlg::initTestCase()
{
    QString message;
    QVERIFY2(PdmInit(QStringLiteral(ZORNA_CONFIG_DIR), nullptr, false, false, &message), qPrintable(message));
}

void TstLithologyManagerDlg::init()
{
    m_prompts.reset(new LithologyPromptRecorder);
    m_catalogue.reset(new TstCatalogue);
    lithologyFillCatalogue(m_catalogue.get());
    LithologyMapping mapping(QStringLiteral("campo"));
    mapping.insert(QStringLiteral("ARN"), 1, true);
    m_catalogue->addMapping(mapping, true);
    m_catalogue->addMapping(LithologyMapping(QStringLiteral("bacia")), true);
}

void TstLithologyManagerDlg::cleanup()
{
    m_catalogue.reset();
    m_prompts.reset();
}

void TstLithologyManagerDlg::okAtOnceStoresNothing()
{
    LithologyManagerDlg dialog(m_catalogue.get());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Gerenciador de litologias"));
    QCOMPARE(dialog.mappingCombo()->currentText(), QStringLiteral("campo"));
    QCOMPARE(m_catalogue->treeModel()->mappingName(), QStringLiteral("campo"));
    QSignalSpy changed(m_catalogue.get(), &LithologyManagerBase::lithologiesChanged);
    QMetaObject::invokeMethod(&dialog, "on_okBtn_clicked");
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(m_catalogue->saved.isEmpty());
    QCOMPARE(changed.count(), 0);
}

void TstLithologyManagerDlg::changeAndChangeBackStoresNothing()
{
    LithologyManagerDlg dialog(m_catalogue.get());
    LithologyTreeModel *model = m_catalogue->treeModel();
    QVERIFY(model->setData(tstSourceCell(m_catalogue.get(), 2, 0), QStringLiteral("Grosso")));
    QVERIFY(model->setData(tstSourceCell(m_catalogue.get(), 2, 8), QStringLiteral("2,7")));
    QCOMPARE(dialog.checkIfDataChanged(), int(LithologyManagerDlg::LithologiesChanged));
    QVERIFY(model->setData(tstSourceCell(m_catalogue.get(), 2, 0), QStringLiteral("Fino")));
    QVERIFY(model->setData(tstSourceCell(m_catalogue.get(), 2, 8), QString()));
    m_catalogue->lithology(2).physicalProperties().remove(lithologyPropertyNames().at(2).id);
    QCOMPARE(dialog.checkIfDataChanged(), 0);
}

void TstLithologyManagerDlg::comparison_data()
{
    QTest::addColumn<int>("what");
    QTest::addColumn<int>("flags");
    QTest::newRow("alpha only") << 0 << 0;
    QTest::newRow("remove one, create another") << 1 << 1;
    QTest::newRow("a pattern's colour and location") << 2 << 0;
    QTest::newRow("a pattern's pixels") << 3 << 2;
    QTest::newRow("a mapping's name") << 4 << 4;
}

void TstLithologyManagerDlg::comparison()
{
    QFETCH(int, what);
    QFETCH(int, flags);
    LithologyManagerDlg dialog(m_catalogue.get());
    if (what == 0) {
        QColor c = m_catalogue->lithology(1).color();
        c.setAlpha(10);
        m_catalogue->lithology(1).setColor(c);
    } else if (what == 1) {
        m_catalogue->removeLithology(5);
        m_catalogue->addLithology(Lithology(9, -1, QStringLiteral("Sal"), QStringLiteral("S")), true);
    } else if (what == 2) {
        LithologyPattern *p = m_catalogue->patterns().value(QStringLiteral("p"));
        p->color = Qt::red;
        p->setLocation(QStringLiteral("x"));
    } else if (what == 3) {
        m_catalogue->patterns().value(QStringLiteral("p"))->image().setPixel(0, 0, qRgb(1, 2, 3));
    } else {
        m_catalogue->mapping(QStringLiteral("campo")).insert(QStringLiteral("SND"), 1, true);
    }
    QCOMPARE(dialog.checkIfDataChanged(), flags);
}

void TstLithologyManagerDlg::endingsRestore_data()
{
    QTest::addColumn<int>("ending");
    QTest::newRow("Cancelar") << 0;
    QTest::newRow("Escape") << 1;
    QTest::newRow("closing the window") << 2;
}

void TstLithologyManagerDlg::endingsRestore()
{
    QFETCH(int, ending);
    const QMap<int, Lithology> before = m_catalogue->lithologyMap();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("t.lua"));
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("unitsInfo = { rho = { title = 'Densidade', unit = 'kg/m3' } }\n"
                  "lithologyProperties = {\n  { name = 'Basalto', shortName = 'Ba', patternName = 'q' },\n}\n");
    }
    LithologyManagerDlg dialog(m_catalogue.get());
    dialog.show();
    m_prompts->files << file;
    QMetaObject::invokeMethod(&dialog, "on_lithologyLoadBtn_clicked");
    QVERIFY2(m_prompts->texts.isEmpty(), qPrintable(m_prompts->texts.join('|')));
    QVERIFY(dialog.checkIfDataChanged() & LithologyManagerDlg::LithologiesChanged);
    QVERIFY(m_catalogue->treeModel()->setData(tstSourceCell(m_catalogue.get(), 4, 0), QStringLiteral("Xisto")) ||
            !tstSourceCell(m_catalogue.get(), 4, 0).isValid());
    m_catalogue->patterns().value(QStringLiteral("q"))->image().fill(Qt::red);
    m_catalogue->removeMapping(QStringLiteral("bacia"));
    if (ending == 0)
        QMetaObject::invokeMethod(&dialog, "on_cancelBtn_clicked");
    else if (ending == 1)
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        dialog.close();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(m_catalogue->lithologyMap().keys(), before.keys());
    for (const Lithology &l : before)
        QCOMPARE(m_catalogue->lithologyMap().value(l.id()).name(), l.name());
    QCOMPARE(QColor(m_catalogue->patterns().value(QStringLiteral("q"))->image().pixel(0, 0)), QColor(Qt::blue));
    QVERIFY(m_catalogue->hasMapping(QStringLiteral("bacia")));
    QVERIFY(lithologyFindRow(m_catalogue->treeModel(), 4).isValid());
    // The units the file brought go too.
    QVERIFY(m_catalogue->propertyUnits().isEmpty());
    QVERIFY(m_catalogue->saved.isEmpty());
}

void TstLithologyManagerDlg::failedSaveKeepsTheDialogOpen()
{
    m_catalogue->failSave = true;
    LithologyManagerDlg dialog(m_catalogue.get());
    dialog.show();
    QVERIFY(m_catalogue->treeModel()->setData(tstSourceCell(m_catalogue.get(), 4, 1), QStringLiteral("FH")));
    QMetaObject::invokeMethod(&dialog, "on_okBtn_clicked");
    QVERIFY(dialog.isVisible());
    QCOMPARE(m_prompts->titles, QStringList{QStringLiteral("Erro...")});
    QCOMPARE(m_prompts->texts, QStringList{QStringLiteral("disco cheio")});
    m_catalogue->failSave = false;
    QMetaObject::invokeMethod(&dialog, "on_okBtn_clicked");
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(m_catalogue->lithology(4).shortname(), QStringLiteral("FH"));
}

void TstLithologyManagerDlg::removalQuestion_data()
{
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QList<int>>("gone");
    QTest::newRow("several cells of one row") << QList<int>{4} << 4 << "Tem certeza que deseja remover a litologia 'Folhelho'?"
                                              << QList<int>{4, 5};
    QTest::newRow("the default and one ordinary") << QList<int>{0, 5} << 1
                                                  << "Tem certeza que deseja remover a litologia 'Fino'?" << QList<int>{5};
    QTest::newRow("used by a model, named once")
        << QList<int>{1, 2} << 1
        << "Tem certeza que deseja remover as 2 litologias selecionadas?\n\nAs litologias estão sendo usadas nos "
           "seguinte(s) modelo(s):\nModelo A"
        << QList<int>{1, 2, 3};
    QTest::newRow("only the default: nothing asked") << QList<int>{0} << 1 << QString() << QList<int>{};
}

void TstLithologyManagerDlg::removalQuestion()
{
    QFETCH(QList<int>, ids);
    QFETCH(int, columns);
    QFETCH(QString, question);
    QFETCH(QList<int>, gone);
    LithologyManagerDlg dialog(m_catalogue.get());
    tstSelect(&dialog, 0, ids, columns);
    m_prompts->answers << QMessageBox::No << QMessageBox::Yes;
    QMetaObject::invokeMethod(&dialog, "on_lithologyRemoveBtn_clicked");
    QCOMPARE(m_prompts->texts, question.isEmpty() ? QStringList() : QStringList{question});
    QCOMPARE(m_catalogue->lithologyMap().size(), 7);
    if (question.isEmpty())
        return;
    QMetaObject::invokeMethod(&dialog, "on_lithologyRemoveBtn_clicked");
    for (int id : gone)
        QVERIFY(!m_catalogue->lithologyMap().contains(id));
    QCOMPARE(int(m_catalogue->lithologyMap().size()), 7 - int(gone.size()));
}

void TstLithologyManagerDlg::modelsFollowOnlyAtOk_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("Ok") << true;
    QTest::newRow("Cancelar") << false;
}

void TstLithologyManagerDlg::modelsFollowOnlyAtOk()
{
    QFETCH(bool, ok);
    LithologyManagerDlg dialog(m_catalogue.get());
    tstSelect(&dialog, 1, {5});
    m_prompts->answers << QMessageBox::Yes;
    QMetaObject::invokeMethod(&dialog, "on_lithologyRemoveBtn_2_clicked");
    QVERIFY(!m_catalogue->lithologyMap().contains(5));
    QCOMPARE(m_catalogue->modelUpdates, 0);
    QMetaObject::invokeMethod(&dialog, ok ? "on_okBtn_clicked" : "on_cancelBtn_clicked");
    QCOMPARE(m_catalogue->modelUpdates, ok ? 1 : 0);
    QCOMPARE(m_catalogue->lithologyMap().contains(5), !ok);
}

void TstLithologyManagerDlg::filtersAgree()
{
    LithologyManagerDlg dialog(m_catalogue.get());
    dialog.findChild<QLineEdit *>(QStringLiteral("filterPropertiesEdit"))->setText(QStringLiteral("folh"));
    for (const char *name : {"filterPatternEdit", "filterMappingEdit"})
        QCOMPARE(dialog.findChild<QLineEdit *>(QLatin1String(name))->text(), QStringLiteral("folh"));
    for (int page = 0; page < 3; ++page) {
        QVERIFY(!lithologyFindRow(dialog.proxy(page), 1).isValid());
        QVERIFY(lithologyFindRow(dialog.proxy(page), 4).isValid());
        QCOMPARE(lithologyFindRow(dialog.proxy(page), 0).isValid(), page < 2);
    }
}

void TstLithologyManagerDlg::reparentThroughThePicker_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("name");
    QTest::newRow("onto Litologias") << -1 << QStringLiteral("Micaceo");
    QTest::newRow("onto Folhelho") << 4 << QStringLiteral("Folhelho:Micaceo");
    QTest::newRow("picker left") << -2 << QStringLiteral("Arenito:Fino:Micaceo");
}

namespace {

// Answers the lithology picker at the first pass of the event queue that finds it up, rather
// than after a fixed time; it stops looking when the scope object goes.
void tstAnswerPicker(QObject *scope, int target)
{
    QTimer::singleShot(0, scope, [scope, target]() {
        bool answered = false;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *picker = qobject_cast<LithologyPickerDialog *>(w);
            if (!picker || !picker->isVisible())
                continue;
            answered = true;
            QAbstractItemModel *model = picker->tree()->model();
            if (target == -2) {
                picker->done(0);
            } else if (target == -1) {
                picker->tree()->setCurrentIndex(model->index(0, 0));
                picker->done(1);
            } else {
                picker->treeDoubleClicked(lithologyFindRow(model, target));
            }
        }
        if (!answered)
            tstAnswerPicker(scope, target);
    });
}

} // namespace

void TstLithologyManagerDlg::reparentThroughThePicker()
{
    QFETCH(int, target);
    QFETCH(QString, name);
    LithologyManagerDlg dialog(m_catalogue.get());
    dialog.optionsList()->setCurrentRow(1);
    tstSelect(&dialog, 1, {3}, 3);
    // The picker runs its own loop: answer it once it is up.
    {
        QObject scope;
        tstAnswerPicker(&scope, target);
        dialog.organizeLithologies();
    }
    QCOMPARE(m_catalogue->lithology(3).name(), name);
    // Nothing selected: the user is told.
    dialog.view(1)->selectionModel()->clearSelection();
    dialog.organizeLithologies();
    QCOMPARE(m_prompts->texts, QStringList{QStringLiteral("Nenhuma litologia selecionada.")});
}

void TstLithologyManagerDlg::mappings()
{
    LithologyManagerDlg dialog(m_catalogue.get());
    DialogScript script;
    for (const char *name : {"a,b", " x", "nova"}) {
        script.push([name](QDialog *d) {
            d->findChild<QLineEdit *>(QStringLiteral("nameLed"))->setText(QString::fromUtf8(name));
            d->accept();
        });
        QMetaObject::invokeMethod(&dialog, "on_mappingAddBtn_clicked");
    }
    QCOMPARE(m_catalogue->mappings().keys(), (QStringList{"bacia", "campo", "nova"}));
    QCOMPARE(m_prompts->texts.size(), 2);
    QCOMPARE(dialog.mappingCombo()->currentText(), QStringLiteral("nova"));
    QCOMPARE(m_catalogue->treeModel()->mappingName(), QStringLiteral("nova"));
    dialog.mappingCombo()->setCurrentIndex(1);
    QCOMPARE(m_catalogue->treeModel()->mappingName(), QStringLiteral("campo"));
    QCOMPARE(tstSourceCell(m_catalogue.get(), 1, 4).data().toString(), QStringLiteral("ARN"));
    QMetaObject::invokeMethod(&dialog, "on_mappingRemoveBtn_clicked");
    QCOMPARE(m_catalogue->mappings().keys(), (QStringList{"bacia", "nova"}));
    QVERIFY(dialog.checkIfDataChanged() & LithologyManagerDlg::MappingsChanged);
}

void TstLithologyManagerDlg::clipboardByPage()
{
    LithologyManagerDlg dialog(m_catalogue.get());
    QCOMPARE(dialog.canCopy(), false);
    dialog.optionsList()->setCurrentRow(1);
    QVERIFY(dialog.canCut() && dialog.canCopy() && dialog.canPaste());
    dialog.optionsList()->setCurrentRow(2);
    QVERIFY(dialog.canPaste());
    dialog.optionsList()->setCurrentRow(0);
    QVERIFY(!dialog.canPaste());
    dialog.optionsList()->setCurrentRow(1);
    dialog.pasteHandler();
    QCOMPARE(m_prompts->texts.size(), 1);
    QVERIFY(m_prompts->texts.first().startsWith(QStringLiteral("Não é possível colar")));
}

void TstLithologyManagerDlg::cutKeepsNames()
{
    LithologyManagerDlg dialog(m_catalogue.get());
    dialog.show();
    dialog.optionsList()->setCurrentRow(1);
    LithologyTree *view = dialog.view(1);
    const QModelIndex folhelho = lithologyFindRow(view->model(), 4);
    view->setCurrentIndex(folhelho);
    tstSelect(&dialog, 1, {4});
    // The copy-and-paste component says which names it could not clear.
    ModalAnswerer answerer;
    dialog.cutHandler();
    QCOMPARE(m_catalogue->lithology(4).name(), QStringLiteral("Folhelho"));
    QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("Folhelho")));
}

// The delegate of the pattern column is opened on a pattern that the pattern dialog removed;
// then Cancel frees every pattern object. Run under ASan, nothing is used after it is freed.
void TstLithologyManagerDlg::removedPatternThenDelegateThenCancel()
{
    LithologyManagerDlg dialog(m_catalogue.get());
    dialog.show();
    DialogScript script;
    script.push([](QDialog *d) {
        auto *patterns = qobject_cast<LithologyPatternDlg *>(d);
        QVERIFY(patterns);
        patterns->findChild<QLineEdit *>(QStringLiteral("patternNameLed"))->setText(QStringLiteral("p"));
        QMetaObject::invokeMethod(patterns, "on_patternRemoveBtn_clicked");
        patterns->reject();
    });
    QMetaObject::invokeMethod(&dialog, "on_patternEditorBtn_clicked");
    QVERIFY(!m_catalogue->patterns().contains(QStringLiteral("p")));
    LithologyTree *view = dialog.view(0);
    const QModelIndex cell = lithologyFindRow(view->model(), 1, QModelIndex(), 2);
    view->edit(cell);
    auto *combo = view->findChild<QComboBox *>();
    QVERIFY(combo);
    QCOMPARE(combo->count(), 1);
    QCOMPARE(combo->currentIndex(), -1);
    QMetaObject::invokeMethod(&dialog, "on_cancelBtn_clicked");
    QVERIFY(m_catalogue->patterns().contains(QStringLiteral("p")));
    view->viewport()->repaint();
}

void TstLithologyManagerDlg::refusedRenameInEditor_data()
{
    refusedEditEndings();
}

// A rename to a sibling's name typed in the tree is refused without a box, however the edition
// ends, and the tree goes on.
void TstLithologyManagerDlg::refusedRenameInEditor()
{
    QFETCH(int, ending);
    LithologyManagerDlg dialog(m_catalogue.get());
    LithologyTree *view = dialog.view(0);
    const QModelIndex cell = lithologyFindRow(view->model(), 4);
    QVERIFY(cell.isValid());
    m_prompts->texts.clear();
    const RefusedEditOutcome outcome = refusedEdit(view, cell, QStringLiteral("Arenito"), EditEnding(ending));
    QVERIFY(outcome.editorOpened);
    QCOMPARE(outcome.viewWarnings, QStringList());
    QCOMPARE(outcome.boxesOverEditor, 0);
    QCOMPARE(m_catalogue->lithology(4).name(), QStringLiteral("Folhelho"));
    const QString told = QStringLiteral("Não foi possível alterar o nome de uma litologia para \"Arenito\", porque já "
                                        "existe uma litologia com o mesmo nome e pai.");
    QCOMPARE(m_prompts->texts, EditEnding(ending) == EditEnding::Escape ? QStringList() : QStringList{told});
}

void TstLithologyManagerDlg::refusedCellsTold_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("told"); // empty: no refusal to tell
    QTest::newRow("a sibling's name") << 0 << 0 << "Arenito"
                                      << "Não foi possível alterar o nome de uma litologia para \"Arenito\", porque já "
                                         "existe uma litologia com o mesmo nome e pai.";
    QTest::newRow("a level separator") << 0 << 0 << "Folhelho:Preto"
                                       << "O nome \"Folhelho:Preto\" não é válido: não pode conter \":\" nem começar ou "
                                          "terminar com espaços.";
    QTest::newRow("its own name") << 0 << 0 << "Folhelho" << QString();
    QTest::newRow("a property, a word") << 1 << 1 << "abc" << "O valor \"abc\" não é um número.";
}

// A value typed into a cell and refused is told once the editor has closed; the catalogue keeps
// the lithology as it was.
void TstLithologyManagerDlg::refusedCellsTold()
{
    QFETCH(int, page);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, told);
    LithologyManagerDlg dialog(m_catalogue.get());
    LithologyTree *view = dialog.view(page);
    const QModelIndex cell = lithologyFindRow(view->model(), 4, QModelIndex(), column);
    QVERIFY(cell.isValid());
    const QVariant before = cell.data(Qt::EditRole);
    m_prompts->texts.clear();
    const RefusedEditOutcome outcome = refusedEdit(view, cell, typed, EditEnding::Return);
    QVERIFY(outcome.editorOpened);
    QCOMPARE(m_prompts->texts, told.isEmpty() ? QStringList() : QStringList{told});
    QCOMPARE(lithologyFindRow(view->model(), 4, QModelIndex(), column).data(Qt::EditRole), before);
    QCOMPARE(m_catalogue->lithology(4).name(), QStringLiteral("Folhelho"));
}

// In English the names are compared as shown: "Sandstone" for "Shale" is refused and told in
// English.
void TstLithologyManagerDlg::refusedShownNameInEnglish()
{
    EnglishSession english;
    QVERIFY(english.count() > 0);
    LithologyManagerDlg dialog(m_catalogue.get());
    LithologyTree *view = dialog.view(0);
    const QModelIndex cell = lithologyFindRow(view->model(), 4);
    QCOMPARE(cell.data().toString(), QStringLiteral("Shale"));
    m_prompts->texts.clear();
    const RefusedEditOutcome outcome = refusedEdit(view, cell, QStringLiteral("Sandstone"), EditEnding::Return);
    QVERIFY(outcome.editorOpened);
    QCOMPARE(m_prompts->texts.size(), 1);
    QVERIFY2(m_prompts->texts.first().contains(QStringLiteral("\"Sandstone\"")), qPrintable(m_prompts->texts.first()));
    QVERIFY2(!m_prompts->texts.first().contains(QStringLiteral("Não foi")), qPrintable(m_prompts->texts.first()));
    QCOMPARE(m_catalogue->lithology(4).name(), QStringLiteral("Folhelho"));
}

void TstLithologyManagerDlg::projectScenario_data()
{
    QTest::addColumn<int>("ending");
    QTest::newRow("Ok") << 0;
    QTest::newRow("Cancelar") << 1;
    QTest::newRow("Escape") << 2;
    QTest::newRow("Ok without the clean-up") << 3;
}

void TstLithologyManagerDlg::projectScenario()
{
    QFETCH(int, ending);
    PdmDataManager dm;
    QString error;
    QVERIFY2(dm.semanticManager()->loadDefaultDatabase(false, &error), qPrintable(error));
    const PdmSharedProject project = dm.createShared(new PdmProject());
    PdmuUndoManager undo;
    LithologyManager manager(&dm);
    manager.setupComponent(project, nullptr, nullptr, QString(), true, error);
    QMap<int, Lithology> table;
    table.insert(0, Lithology(0, -1, QStringLiteral("Padrão"), QStringLiteral("P"), QString(), Qt::white));
    table.insert(10, Lithology(10, -1, QStringLiteral("Arenito"), QStringLiteral("Ar"), QString(), Qt::yellow));
    table.insert(11, Lithology(11, 10, QStringLiteral("Arenito:Fino"), QStringLiteral("ArF"), QString(), Qt::yellow));
    table.insert(20, Lithology(20, -1, QStringLiteral("Folhelho"), QStringLiteral("Fo"), QString(), Qt::gray));
    manager.LithologyManagerBase::setLithologies(table);
    manager.treeModel()->rebuild();
    LithologyMapping mapping(QStringLiteral("campo"));
    mapping.insert(3, 11, true);
    mapping.insert(5, 20, true);
    manager.addMapping(mapping, true);
    QVERIFY(manager.saveTable(QStringLiteral("LithologyTable"), error));
    QVERIFY(manager.saveMappingTables(error));
    // Opened again, as a stored catalogue that loaded.
    manager.setupComponent(project, nullptr, nullptr, QString(), false, error);
    QVERIFY(manager.hasMapping(QStringLiteral("campo")));
    // A well whose mapped curve holds Arenito:Fino and Folhelho.
    const PdmSharedWell well = dm.createShared(new PdmWell(QStringLiteral("W1")));
    auto *setup = new PdmuUndoCommand(QStringLiteral("x"));
    new PdmuAddWellCommand(&dm, project, well, setup);
    const PdmSharedCurveGroup group = dm.createShared(new PdmCurveGroup(QStringLiteral("run")));
    auto *index = new PdmNumericIndex(QStringLiteral("DEPT"), &dm);
    const PdmSharedIndex sharedIndex = dm.createShared<PdmIndex>(index);
    sharedIndex->loadData(nullptr);
    index->setData({0, 1, 2, 3});
    group->setIndex(sharedIndex, group);
    auto *curve = new PdmNumericCurve(QStringLiteral("LIT"), &dm);
    const PdmSharedCurve source = dm.createShared<PdmCurve>(curve);
    source->loadData(nullptr);
    curve->setNaValue(true, -999.25);
    curve->setData({3, 5, 3, 5});
    source->setSemantic(dm.semanticManager()->semanticByTag(lithologyExternalDataTag()));
    group->addCurve(source, group);
    new PdmuAddCurveGroupCommand(&dm, well, group, setup);
    undo.pushCommand(setup);
    auto *parent = new PdmuUndoCommand(QStringLiteral("Mapeamento de litologia"));
    QString errors;
    QVERIFY2(manager.associateLithologyCurves(source, QStringLiteral("campo"), false, &errors, parent, true),
             qPrintable(errors));
    undo.pushCommand(parent);
    PdmSharedCurve mapped;
    for (const PdmCurveGroupHandle &g : well->curveGroups()) {
        for (const PdmSharedCurve &c : g.data()->curves()) {
            if (c->name().contains(QStringLiteral("MappedCurve")))
                mapped = c;
        }
    }
    QVERIFY(mapped);
    auto dump = [&]() {
        LithologyManager reader(&dm);
        QString ignored;
        reader.setupComponent(project, nullptr, nullptr, QString(), false, ignored);
        QStringList lines;
        for (const Lithology &l : reader.lithologyMap())
            lines << QStringLiteral("%1 %2 %3").arg(l.id()).arg(l.name()).arg(l.physicalPropertyValue(2));
        auto *numeric = qobject_cast<PdmNumericCurve *>(mapped.data());
        QStringList values;
        for (int k = 0; k < numeric->size(); ++k)
            values << (numeric->isValid(k) && numeric->value(k) != numeric->naValue() ? QString::number(numeric->value(k))
                                                                                      : QStringLiteral("NA"));
        lines << values.join(QLatin1Char(','));
        return lines;
    };
    const QStringList before = dump();
    QCOMPARE(before.last(), QStringLiteral("11,20,11"));

    LithologyManagerDlg dialog(&manager);
    dialog.show();
    LithologyTreeModel *model = manager.treeModel();
    QVERIFY(model->setData(tstSourceCell(&manager, 11, 0), QStringLiteral("Grosso")));
    const int rho = 6 + lithologyPropertyNames().at(2).id;
    QVERIFY(model->setData(tstSourceCell(&manager, 10, rho), QStringLiteral("2,65")));
    tstSelect(&dialog, 0, {20});
    m_prompts->answers << QMessageBox::Yes;
    QMetaObject::invokeMethod(&dialog, "on_lithologyRemoveBtn_clicked");
    QVERIFY(!manager.lithologyMap().contains(20));
    if (ending == 3) {
        // No to the clean-up: the catalogue is saved, the curve keeps its values.
        m_prompts->answers << QMessageBox::No;
        QMetaObject::invokeMethod(&dialog, "on_okBtn_clicked");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const QStringList after = dump();
        QVERIFY2(after.contains(QStringLiteral("11 Arenito:Grosso -1e+06")), qPrintable(after.join('|')));
        QVERIFY(!after.join('|').contains(QStringLiteral("Folhelho")));
        QCOMPARE(after.last(), QStringLiteral("11,20,11"));
    } else if (ending == 0) {
        // The question about the cleared values first: Cancel keeps everything as it was.
        m_prompts->answers << QMessageBox::Cancel;
        QMetaObject::invokeMethod(&dialog, "on_okBtn_clicked");
        QVERIFY(dialog.isVisible());
        QCOMPARE(dump(), before);
        QVERIFY(m_prompts->texts.last().contains(QStringLiteral("1 valor(es) de 1 curva(s)")));
        m_prompts->answers << QMessageBox::Yes;
        QMetaObject::invokeMethod(&dialog, "on_okBtn_clicked");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const QStringList after = dump();
        QVERIFY2(after.contains(QStringLiteral("11 Arenito:Grosso -1e+06")), qPrintable(after.join('|')));
        QVERIFY2(after.contains(QStringLiteral("10 Arenito 2.65")), qPrintable(after.join('|')));
        QVERIFY(!after.join('|').contains(QStringLiteral("Folhelho")));
        QCOMPARE(after.last(), QStringLiteral("11,NA,11"));
        // The cleared values are one undo entry.
        PdmuUndoManager::instance()->undoStack()->undo();
        QCOMPARE(dump().last(), QStringLiteral("11,20,11"));
    } else {
        if (ending == 1)
            QMetaObject::invokeMethod(&dialog, "on_cancelBtn_clicked");
        else
            QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(dump(), before);
        QCOMPARE(manager.lithology(11).name(), QStringLiteral("Arenito:Fino"));
        QVERIFY(manager.lithologyMap().contains(20));
    }
}

void TstLithologyManagerDlg::pageListFitsItsLabels()
{
    // The three page labels, wrapped at their spaces, fit the list without a scroll bar.
    LithologyManagerDlg dialog(m_catalogue.get());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QListWidget *list = dialog.optionsList();
    QVERIFY(!list->horizontalScrollBar()->isVisible());
    QVERIFY(!list->verticalScrollBar()->isVisible());
    const QRect viewport = list->viewport()->rect();
    for (int row = 0; row < list->count(); ++row) {
        const QRect item = list->visualItemRect(list->item(row));
        QVERIFY2(viewport.contains(item), qPrintable(list->item(row)->text()));
        for (const QString &word : list->item(row)->text().split(QLatin1Char(' ')))
            QVERIFY2(list->fontMetrics().horizontalAdvance(word) <= item.width(), qPrintable(word));
    }
}

// A store that fails after others succeeded, or a table that could never be stored, leaves the
// project as it was: the stored lithologies, mappings and curve values; "Cancelar" then agrees
// with it, and a second "Ok" once the fault is gone stores everything.
void TstLithologyManagerDlg::okIsAllOrNothing_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("message");
    QTest::newRow("mappings fail after the lithologies, then Cancelar") << 0 << true << "sem espaço para os mapeamentos";
    QTest::newRow("mappings fail after the lithologies, then Ok") << 0 << false << "sem espaço para os mapeamentos";
    QTest::newRow("a mapping name that cannot be stored")
        << 1 << true << "Nome de mapeamento 'a,b' inválido: sem vírgulas nem espaços nas pontas.";
}

void TstLithologyManagerDlg::okIsAllOrNothing()
{
    QFETCH(int, fault);
    QFETCH(bool, cancel);
    QFETCH(QString, message);
    TstProject p;
    QVERIFY(p.mapped);
    const QStringList before = p.dump();
    QCOMPARE(before.last(), QStringLiteral("11,20,11"));
    LithologyManagerDlg dialog(&p.manager);
    dialog.show();
    QVERIFY(p.manager.treeModel()->setData(tstSourceCell(&p.manager, 11, 0), QStringLiteral("Grosso")));
    tstSelect(&dialog, 0, {20});
    m_prompts->answers << QMessageBox::Yes;
    QMetaObject::invokeMethod(&dialog, "on_lithologyRemoveBtn_clicked");
    QVERIFY(!p.manager.lithologyMap().contains(20));
    p.manager.mapping(QStringLiteral("campo")).insert(QStringLiteral("ARN"), 10, true);
    if (fault == 0)
        p.manager.failMappings = 1;
    else
        p.manager.addMapping(LithologyMapping(QStringLiteral("a,b")), true);
    // The clean-up of the curves is one undo entry, made only by a commit that stood.
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    const auto top = [stack]() { return stack->count() > 0 ? stack->command(stack->count() - 1) : nullptr; };
    const QUndoCommand *earlier = top();
    m_prompts->texts.clear();
    m_prompts->answers << QMessageBox::Yes;
    QMetaObject::invokeMethod(&dialog, "on_okBtn_clicked");
    QVERIFY(dialog.isVisible());
    QVERIFY2(m_prompts->texts.last().contains(message), qPrintable(m_prompts->texts.join('|')));
    QCOMPARE(p.dump(), before);
    QCOMPARE(top(), earlier);
    // The edits are still there to mend.
    QCOMPARE(p.manager.lithology(11).name(), QStringLiteral("Arenito:Grosso"));
    QVERIFY(!p.manager.lithologyMap().contains(20));
    if (cancel) {
        QMetaObject::invokeMethod(&dialog, "on_cancelBtn_clicked");
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(p.dump(), before);
        QCOMPARE(p.manager.lithology(11).name(), QStringLiteral("Arenito:Fino"));
        QVERIFY(p.manager.lithologyMap().contains(20));
        return;
    }
    m_prompts->answers << QMessageBox::Yes;
    QMetaObject::invokeMethod(&dialog, "on_okBtn_clicked");
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const QStringList after = p.dump();
    QVERIFY2(after.contains(QStringLiteral("11 Arenito:Grosso ArF")), qPrintable(after.join('|')));
    QVERIFY2(after.contains(QStringLiteral("campo:3>11 ARN>10")), qPrintable(after.join('|')));
    QCOMPARE(after.last(), QStringLiteral("11,NA,11"));
    QVERIFY(top() != earlier);
    QVERIFY2(stack->undoText().endsWith(QStringLiteral("Limpeza de litologias removidas")), qPrintable(stack->undoText()));
    stack->undo();
    QCOMPARE(p.dump().last(), QStringLiteral("11,20,11"));
}

// A table file that fails part-way changes nothing the dialog would store.
void TstLithologyManagerDlg::failedTableLoadChangesNothing()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("t.lua"));
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("unitsInfo = { rho = { title = 'Densidade', unit = 'kg/m3' } }\n"
                  "lithologyProperties = {\n  { name = 'Arenito', shortName = 'X' },\n  { name = 'Basalto', shortName = 'Ba' },\n"
                  "  7,\n}\n");
    }
    LithologyManagerDlg dialog(m_catalogue.get());
    m_prompts->files << file;
    QMetaObject::invokeMethod(&dialog, "on_lithologyLoadBtn_clicked");
    QCOMPARE(m_prompts->texts, QStringList{QStringLiteral("lithologyProperties[3] não é uma tabela.")});
    QCOMPARE(dialog.checkIfDataChanged(), 0);
    QCOMPARE(m_catalogue->lithology(1).shortname(), QStringLiteral("Ar"));
    QVERIFY(m_catalogue->propertyUnits().isEmpty());
    QMetaObject::invokeMethod(&dialog, "on_okBtn_clicked");
    QVERIFY(m_catalogue->saved.isEmpty());
}

QTEST_MAIN(TstLithologyManagerDlg)
#include "tst_lithologyManagerDlg.moc"
