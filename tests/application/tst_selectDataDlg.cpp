// The data chooser: the reduced project tree a display type's data types or a free form's
// restrictions give, the selection mode, refused and accepted choices and what they give, the
// selector the kinds and template interfaces ask, and their answers when the user cancels.
#include "modalAnswerer.h"
#include "projectTreeFixture.h"
#include "treeTestDialogs.h"
#include "zornaTestUnits.h"

#include "displayDataSelector.h"
#include "displayOrgManager.h"
#include "displayOrgPendingKind.h"
#include "displayOrgPendingTemplate.h"
#include "displayOrgRegistry.h"
#include "displayTemplateInterface.h"
#include "displayWellInterface.h"
#include "selectDataDlg.h"

#include "pdmCurve.h"
#include "pdmdb.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

// Answers with a list given beforehand and records what it was asked.
class TstSelector : public DisplayDataSelector
{
public:
    QVariantList selectDisplayData(Project *project, const QString &typeName, DisplayOrgManager *owner) override
    {
        asked << typeName;
        askedProject = project;
        askedOwner = owner;
        return answer;
    }
    QVariantList selectTemplateData(Project *project, int templateIndex, DisplayOrgManager *owner) override
    {
        asked << QString::number(templateIndex);
        askedProject = project;
        askedOwner = owner;
        return answer;
    }
    QVariantList answer;
    QStringList asked;
    Project *askedProject = nullptr;
    DisplayOrgManager *askedOwner = nullptr;
};

// Gives one list per display: the chosen list for the first, the mask alone for the second.
class TstSplitTemplate : public DisplayTemplateInterface
{
public:
    using DisplayTemplateInterface::DisplayTemplateInterface;
    QList<QVariantList> splitDataForDisplays(int templateIndex, const QVariantList &data) override
    {
        splitIndex = templateIndex;
        return {data, QVariantList{data.value(1)}};
    }
    int splitIndex = -1;
};

QStringList geometryRestrictions()
{
    return {QStringLiteral("Curve{NumericDataCurve}1"), QStringLiteral("CurveGroup{NumericDataGroup}1")};
}

class TstSelectDataDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void offers_data();
    void offers();
    void selectedData();
    void numericCurvesOnly();
    void incompatibleChoiceRefused();
    void selectionMode_data();
    void selectionMode();
    void doubleClick_data();
    void doubleClick();
    void cancelLeavesNothing();
    void typeParameters_data();
    void typeParameters();
    void wellsListedWithoutLoading();
    void expandEverythingLoadsOnce_data();
    void expandEverythingLoadsOnce();
    void kindAsksTheSelector();
    void templateAsksTheSelector_data();
    void templateAsksTheSelector();

private:
    std::unique_ptr<ProjectTreeFixture> m_f;
    std::unique_ptr<DisplayOrgManager> m_organiser;
    DisplayOrgPendingTemplate m_pendingTemplate;
    std::unique_ptr<DisplayOrgPendingKind> m_pendingOwned;
};

void TstSelectDataDlg::initTestCase()
{
    PdmRegisterIdMetaType();
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TstSelectDataDlg::init()
{
    m_f = buildProjectTreeFixture(false);
    m_organiser = std::make_unique<DisplayOrgManager>();
    m_pendingOwned = std::make_unique<DisplayOrgPendingKind>(m_organiser->registry());
    for (const QString &className : DisplayOrgPendingKind::classNames())
        m_organiser->registerType(className, m_pendingOwned.get());
    for (const QString &className : DisplayOrgPendingKind::templateClassNames())
        m_organiser->registerTemplateInterface(className, &m_pendingTemplate);
    QString message;
    QVERIFY2(m_organiser->loadTemplates({QStringLiteral(ZORNA_CONFIG_DIR "/displayTemplates.lua")}, message), qPrintable(message));
}

void TstSelectDataDlg::cleanup()
{
    DisplayDataSelector::setCurrent(nullptr);
    m_organiser.reset();
    m_pendingOwned.reset();
    m_f.reset();
}

void TstSelectDataDlg::offers_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    QTest::newRow("well display: wells, groups and curves")
        << QStringLiteral("WellDisplay")
        << QStringList{QStringLiteral("Poços/W1"), QStringLiteral("Poços/W1/RUN1"), QStringLiteral("Poços/W1/RUN1/GR"),
                       QStringLiteral("Poços/W2/RUN1/GR")}
        << QStringList{QStringLiteral("Seções")};
    QTest::newRow("table: groups and curves under their wells")
        << QStringLiteral("TableDisplay")
        << QStringList{QStringLiteral("Poços/W1/DEEP"), QStringLiteral("Poços/W1/DEEP/DT")}
        << QStringList{QStringLiteral("Seções"), QStringLiteral("Imagens")};
}

void TstSelectDataDlg::offers()
{
    QFETCH(QString, type);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    SelectDataDlg dialog(m_f->project.get(), type, QVariant(), m_organiser.get());
    QCOMPARE(dialog.windowTitle(), m_organiser->registry()->displayType(type)->title);
    QAbstractItemModel *model = dialog.dataTree->model();
    for (const QString &path : present)
        QVERIFY2(projectTreeFixturePath(model, path).isValid(), qPrintable(path));
    for (const QString &path : absent)
        QVERIFY2(!projectTreeFixturePath(model, path).isValid(), qPrintable(path));
    QVERIFY(dialog.selectedData().isEmpty());
}

void TstSelectDataDlg::selectedData()
{
    SelectDataDlg dialog(m_f->project.get(), QStringLiteral("WellDisplay"), QVariant(), m_organiser.get());
    QAbstractItemModel *model = dialog.dataTree->model();
    QCOMPARE(dialog.dataTree->selectionMode(), QAbstractItemView::ExtendedSelection);
    for (const QString &path : {QStringLiteral("Poços/W1/RUN1/RHOB"), QStringLiteral("Poços/W1/RUN1/GR")})
        dialog.dataTree->selectionModel()->select(projectTreeFixturePath(model, path), QItemSelectionModel::Select);
    dialog.okRequested();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const QVariantList chosen = dialog.selectedData();
    // In tree order: GR comes before RHOB.
    QCOMPARE(chosen.size(), 4);
    QCOMPARE(chosen.at(0).toString(), QStringLiteral("WellDisplay"));
    QCOMPARE(chosen.at(1).toInt(), 0x8);
    QCOMPARE(chosen.at(2).value<PdmId>(), m_f->run1->curve(QStringLiteral("GR"))->id());
    QCOMPARE(chosen.at(3).value<PdmId>(), m_f->run1->curve(QStringLiteral("RHOB"))->id());
}

void TstSelectDataDlg::numericCurvesOnly()
{
    SelectDataDlg dialog(m_f->project.get(), QStringLiteral("Seleção de curva de geometria."),
                         QStringLiteral("Seleciona a curva de azimute do poço."), geometryRestrictions(), {});
    QVERIFY(dialog.iconLbl->isHidden());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Seleção de curva de geometria."));
    QCOMPARE(dialog.descriptionLbl->text(), QStringLiteral("Seleciona a curva de azimute do poço."));
    QCOMPARE(dialog.dataTree->selectionMode(), QAbstractItemView::SingleSelection);
    QAbstractItemModel *model = dialog.dataTree->model();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The single folder is open.
    QCOMPARE(model->rowCount(), 1);
    QVERIFY(dialog.dataTree->isExpanded(model->index(0, 0)));
    for (const QString &path : {QStringLiteral("Poços/W1/RUN1/GR"), QStringLiteral("Poços/W1/RUN1/NPHI"),
                                QStringLiteral("Poços/W1/DEEP/DT"), QStringLiteral("Poços/W2/RUN1")})
        QVERIFY2(projectTreeFixturePath(model, path).isValid(), qPrintable(path));
    for (const QString &path : {QStringLiteral("Poços/W1/RUN1/LITH"), QStringLiteral("Poços/W1/RUN2"),
                                QStringLiteral("Poços/W1/INT"), QStringLiteral("Seções")})
        QVERIFY2(!projectTreeFixturePath(model, path).isValid(), qPrintable(path));
}

void TstSelectDataDlg::incompatibleChoiceRefused()
{
    SelectDataDlg dialog(m_f->project.get(), QString(), QString(), geometryRestrictions(), {});
    dialog.show();
    dialog.dataTree->selectionModel()->select(projectTreeFixturePath(dialog.dataTree->model(), QStringLiteral("Poços/W1")),
                                              QItemSelectionModel::Select);
    {
        ModalAnswerer answerer;
        dialog.okBtn->click();
        QCOMPARE(answerer.titles, QStringList{QStringLiteral("Erro...")});
        QCOMPARE(answerer.texts, QStringList{QStringLiteral(
                                     "Dados selecionados não são compatíveis com o tipo de visualizador.\n\nPor favor, "
                                     "selecione dados de acordo com a descrição contida no topo do diálogo.")});
    }
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.selectedData().isEmpty());
    // A group passes; the free form carries no type name.
    dialog.dataTree->selectionModel()->select(projectTreeFixturePath(dialog.dataTree->model(), QStringLiteral("Poços/W1/DEEP")),
                                              QItemSelectionModel::ClearAndSelect);
    dialog.okBtn->click();
    QCOMPARE(dialog.selectedData(),
             (QVariantList{QString(), 0x4, QVariant::fromValue(m_f->deep->id())}));
}

void TstSelectDataDlg::selectionMode_data()
{
    QTest::addColumn<QStringList>("restrictions");
    QTest::addColumn<bool>("extended");
    QTest::newRow("one curve") << QStringList{QStringLiteral("curve")} << false;
    QTest::newRow("one curve or one group") << geometryRestrictions() << false;
    QTest::newRow("one or more curves") << QStringList{QStringLiteral("curve+")} << true;
    QTest::newRow("curves of one well") << QStringList{QStringLiteral("(curve+)w")} << true;
}

void TstSelectDataDlg::selectionMode()
{
    QFETCH(QStringList, restrictions);
    QFETCH(bool, extended);
    SelectDataDlg dialog(m_f->project.get(), QString(), QString(), restrictions, {});
    QCOMPARE(dialog.dataTree->selectionMode(),
             extended ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void TstSelectDataDlg::doubleClick_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("closes");
    QTest::newRow("a curve is a leaf") << "Poços/W1/RUN1/GR" << true;
    QTest::newRow("a group has children") << "Poços/W1/RUN1" << false;
}

void TstSelectDataDlg::doubleClick()
{
    QFETCH(QString, path);
    QFETCH(bool, closes);
    SelectDataDlg dialog(m_f->project.get(), QString(), QString(), geometryRestrictions(), {});
    dialog.show();
    const QModelIndex index = projectTreeFixturePath(dialog.dataTree->model(), path);
    QVERIFY(index.isValid());
    dialog.dataTree->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
    ModalAnswerer answerer;
    dialog.doubleClicked(index);
    QCOMPARE(dialog.isVisible(), !closes);
    QCOMPARE(dialog.selectedData().size(), closes ? 3 : 0);
}

void TstSelectDataDlg::cancelLeavesNothing()
{
    SelectDataDlg dialog(m_f->project.get(), QString(), QString(), geometryRestrictions(), {});
    dialog.show();
    dialog.dataTree->selectionModel()->select(projectTreeFixturePath(dialog.dataTree->model(), QStringLiteral("Poços/W1/DEEP")),
                                              QItemSelectionModel::ClearAndSelect);
    dialog.cancelBtn->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(dialog.selectedData().isEmpty());
}

void TstSelectDataDlg::typeParameters_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("sections");
    QTest::newRow("no message, no further restriction")
        << "TstPlain" << "Selecione os dados a serem visualizados" << false;
    QTest::newRow("message and a further restriction") << "TstWider" << "Curvas do poço" << true;
    QTest::newRow("the first further restriction missing") << "TstGap" << "Selecione os dados a serem visualizados"
                                                            << false;
}

void TstSelectDataDlg::typeParameters()
{
    QFETCH(QString, type);
    QFETCH(QString, description);
    QFETCH(bool, sections);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tstTypes.lua"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write("displayTypeList = {\n"
              "  { type = 'TstPlain', class = 'DisplayViewerWellWidget', shortTitle = 'P', title = 'Plano', description = 'p', image = ':/x.png',\n"
              "    parameters = { dataType1 = 'curve' } },\n"
              "  { type = 'TstWider', class = 'DisplayViewerWellWidget', shortTitle = 'W', title = 'Largo', description = 'w', image = ':/x.png',\n"
              "    parameters = { dataType1 = 'curve', dataTypesMsg = 'Curvas do poço', additionalRestriction1 = 'section' } },\n"
              "  { type = 'TstGap', class = 'DisplayViewerWellWidget', shortTitle = 'G', title = 'Lacuna', description = 'g', image = ':/x.png',\n"
              "    parameters = { dataType1 = 'curve', additionalRestriction2 = 'section' } },\n"
              "}\ntemplateList = {}\n");
    out.close();
    QString message;
    QVERIFY2(m_organiser->loadTemplates({file}, message), qPrintable(message));
    SelectDataDlg dialog(m_f->project.get(), type, QVariant(), m_organiser.get(), nullptr, Qt::Tool);
    QCOMPARE(dialog.descriptionLbl->text(), description);
    QVERIFY(!dialog.iconLbl->isHidden());
    QCOMPARE(projectTreeFixturePath(dialog.dataTree->model(), QStringLiteral("Seções/S1")).isValid(), sections);
    QVERIFY(projectTreeFixturePath(dialog.dataTree->model(), QStringLiteral("Poços/W1/RUN1/LITH")).isValid());
}

// Listing reads each well once (the tree's well rows); nothing under a well is built before it
// opens, and opening filters its children without reading the well again.
void TstSelectDataDlg::wellsListedWithoutLoading()
{
    m_f = buildProjectTreeFixture(true);
    SelectDataDlg dialog(m_f->project.get(), QString(), QString(), geometryRestrictions(), {});
    QAbstractItemModel *model = dialog.dataTree->model();
    const QModelIndex wells = model->index(0, 0);
    QCOMPARE(model->rowCount(wells), 2);
    QCOMPARE(m_f->bridge->loadsById.value(m_f->w1->id()), 1);
    QCOMPARE(m_f->bridge->loadsById.value(m_f->w2->id()), 1);
    QVERIFY(projectTreeFixturePath(model, QStringLiteral("Poços/W1/RUN1/GR")).isValid());
    QVERIFY(!projectTreeFixturePath(model, QStringLiteral("Poços/W1/RUN1/LITH")).isValid());
    QCOMPARE(m_f->bridge->loads, 2);
}

void TstSelectDataDlg::expandEverythingLoadsOnce_data()
{
    QTest::addColumn<bool>("asterisk");
    QTest::addColumn<bool>("testerFirst");
    QTest::newRow("* on the wells folder") << true << false;
    QTest::newRow("* on the wells folder, model tester attached") << true << true;
    QTest::newRow("expandAll") << false << false;
    QTest::newRow("expandAll, model tester attached") << false << true;
}

// Opening every item at once, with the database's event processing during each load, loads each
// well and curve group once and opens all: the view's delayed layout, pending meanwhile, must
// not ask for the object being loaded again (the database refuses it).
void TstSelectDataDlg::expandEverythingLoadsOnce()
{
    QFETCH(bool, asterisk);
    QFETCH(bool, testerFirst);
    QStringList expected;
    {
        SelectDataDlg plain(m_f->project.get(), QString(), QString(), geometryRestrictions(), {});
        expected = projectTreeFixtureDump(plain.dataTree->model());
    }
    QVERIFY(expected.contains(QStringLiteral("      GR")));
    m_f = buildProjectTreeFixture(true);
    TreeTestDialogs dialogs;
    const bool allowed = PdmDbProcessEventsAllowed();
    PdmDbSetProcessEventsAllowed(true);
    m_f->bridge->onLoad = []() { PdmDbProcessEvents(); };
    projectTreeFixtureGroupsBehindBridge(*m_f);
    ProjectTreeCountingBridgeOf<PdmCurveGroup> &groups = *m_f->groupBridge;
    groups.onLoad = []() { PdmDbProcessEvents(); };
    SelectDataDlg dialog(m_f->project.get(), QString(), QString(), geometryRestrictions(), {});
    QTreeView *tree = dialog.dataTree;
    QAbstractItemModel *model = tree->model();
    std::unique_ptr<QAbstractItemModelTester> tester;
    if (testerFirst)
        tester = std::make_unique<QAbstractItemModelTester>(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    if (asterisk) {
        tree->setCurrentIndex(model->index(0, 0));
        QTest::keyClick(tree, Qt::Key_Asterisk);
    } else {
        tree->expandAll();
    }
    QCoreApplication::processEvents();
    PdmDbSetProcessEventsAllowed(allowed);
    QCOMPARE(m_f->bridge->refusedWhileLoading, 0);
    QCOMPARE(groups.refusedWhileLoading, 0);
    for (const PdmSharedCurveGroup &group : {m_f->run1, m_f->deep, m_f->w2run1})
        QCOMPARE(groups.loadsById.value(group->id()), 1);
    QCOMPARE(dialogs.shown, QStringList());
    QCOMPARE(m_f->bridge->loadsById.value(m_f->w1->id()), 1);
    QCOMPARE(m_f->bridge->loadsById.value(m_f->w2->id()), 1);
    QCOMPARE(projectTreeFixtureDump(model), expected);
    QCOMPARE(projectTreeFixtureClosed(tree), QStringList());
    QAbstractItemModelTester after(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    m_f->bridge->onLoad = nullptr;
    groups.onLoad = nullptr;
}

void TstSelectDataDlg::kindAsksTheSelector()
{
    TstSelector selector;
    DisplayDataSelector::setCurrent(&selector);
    DisplayWellInterface kind(m_organiser.get());
    kind.setProject(m_f->project.get());
    selector.answer = {QStringLiteral("WellDisplay"), 1, QVariant::fromValue(m_f->w1->id())};
    QCOMPARE(kind.getUserData(QStringLiteral("WellDisplay"), nullptr), selector.answer);
    QCOMPARE(selector.asked, QStringList{QStringLiteral("WellDisplay")});
    QCOMPARE(selector.askedProject, m_f->project.get());
    QCOMPARE(selector.askedOwner, m_organiser.get());
    selector.answer.clear();
    QVERIFY(kind.getUserData(QStringLiteral("WellDisplay"), nullptr).isEmpty());
}

void TstSelectDataDlg::templateAsksTheSelector_data()
{
    QTest::addColumn<bool>("cancelled");
    QTest::newRow("chosen") << false;
    QTest::newRow("cancelled") << true;
}

void TstSelectDataDlg::templateAsksTheSelector()
{
    QFETCH(bool, cancelled);
    TstSelector selector;
    DisplayDataSelector::setCurrent(&selector);
    TstSplitTemplate split(m_organiser.get(), QStringLiteral("TstSplitTemplate"));
    split.setProject(m_f->project.get());
    if (!cancelled)
        selector.answer = {QStringLiteral("T"), 8, QVariant::fromValue(m_f->w1->id())};
    const QList<QVariantList> lists = split.getUserData(2);
    QCOMPARE(selector.asked, QStringList{QStringLiteral("2")});
    QCOMPARE(split.splitIndex, cancelled ? -1 : 2);
    QCOMPARE(lists.size(), cancelled ? 0 : 2);
    if (!cancelled)
        QCOMPARE(lists.at(1), QVariantList{8});
}

QTEST_MAIN(TstSelectDataDlg)
#include "tst_selectDataDlg.moc"
