// Styles of sections and map data edited as one undo step, the lithology mapping of a curve
// and the marker and layer imports reaching their dialogs with the right well and type.

#include "dataActions.h"
#include "geoData.h"
#include "lithologyManager.h"
#include "pdmMarkerBaseObjTypeRef.h"
#include "pdmuSnapshot.h"
#include "pdmuUndoManager.h"
#include "projectTreeFixture.h"
#include "projectTreeItemType.h"
#include "treeOpsTestDialogs.h"
#include "zornaTestUnits.h"

#include "modalAnswerer.h"

#include <QDialog>
#include <QTabWidget>
#include <QTemporaryFile>
#include <QTest>

class TestDataActionsStyles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void editsSectionStyle_data();
    void editsSectionStyle();
    void editsMapStyle_data();
    void editsMapStyle();
    void opensCurveStyles();
    void styleSeamShowsStyleDialog_data();
    void styleSeamShowsStyleDialog();
    void ignoresOtherSelections_data();
    void ignoresOtherSelections();
    void mapsLithology_data();
    void mapsLithology();
    void opensImports_data();
    void opensImports();
    void addImageOffersTheCarriedWell_data();
    void addImageOffersTheCarriedWell();

private:
    QtActionData actionData(int kind, const QList<PdmId> &ids) const;
    QStringList snapshot() const { return pdmuSnapshot(m_f->dm, m_f->root); }
    // The tree's type items hold their references; the test holds them in m_refs.
    PdmId typeRef(int kind, const QString &type, const PdmSharedWell &well);

    std::unique_ptr<ProjectTreeFixture> m_f;
    std::unique_ptr<TreeOpsTestDialogs> m_dialogs;
    std::unique_ptr<DataActions> m_actions;
    QList<PdmSharedBaseObject> m_refs;
};

void TestDataActionsStyles::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TestDataActionsStyles::init()
{
    m_f = buildProjectTreeFixture(false);
    const int rows = m_f->run1->index()->numValues();
    QVector<QString> lith;
    for (int row = 0; row < rows; ++row)
        lith << (row % 2 ? QStringLiteral("ARN") : QStringLiteral("FLH"));
    pdmCast<PdmTextCurve>(m_f->run1->curve(QStringLiteral("LITH")))->setData(lith);
    m_f->interval->curve(QStringLiteral("FACIES"))->setSemantic(m_f->lith);
    m_f->project->lithologyManager()->setMapping(QStringLiteral("Campo"),
                                                 {{QStringLiteral("ARN"), 1}, {QStringLiteral("FLH"), 2}});
    m_f->root->sections().first().data()->addObjectAttribute(QStringLiteral("style"), QStringLiteral("pen{color=1}"));
    m_dialogs = std::make_unique<TreeOpsTestDialogs>();
    m_actions = std::make_unique<DataActions>(nullptr, nullptr, nullptr);
    m_actions->setProject(m_f->project.get());
    PdmuUndoManager::instance()->clear();
}

void TestDataActionsStyles::cleanup()
{
    PdmuUndoManager::instance()->clear();
    m_refs.clear();
    m_actions.reset();
    m_dialogs.reset();
    m_f.reset();
}

QtActionData TestDataActionsStyles::actionData(int kind, const QList<PdmId> &ids) const
{
    QtActionData data;
    data.parameters << QVariant(dataItemTypeName(kind)) << QVariant(dataItemTypeBit(kind));
    for (const PdmId &id : ids)
        data.parameters << QVariant::fromValue(id);
    return data;
}

PdmId TestDataActionsStyles::typeRef(int kind, const QString &type, const PdmSharedWell &well)
{
    m_refs << m_f->dm->createShared<PdmBaseObject>(new PdmMarkerBaseObjTypeRef(kind, type, well));
    return m_refs.last()->id();
}

void TestDataActionsStyles::editsSectionStyle_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("pushed");

    QTest::newRow("colour changed") << true << "pen{color=2}" << true;
    QTest::newRow("accepted unchanged") << true << QString() << false;
    QTest::newRow("cancelled") << false << "pen{color=2}" << false;
}

void TestDataActionsStyles::editsSectionStyle()
{
    QFETCH(bool, accept);
    QFETCH(QString, answer);
    QFETCH(bool, pushed);
    const PdmSharedSection section = m_f->root->sections().first().data();
    m_dialogs->styleAccept = accept;
    m_dialogs->styleAnswer = answer;
    const QStringList before = snapshot();
    m_actions->styleTriggered(actionData(SectionItemType, {section->id()}), false);
    // Pen only: no mark style, brush or font.
    QCOMPARE(m_dialogs->styleCalls, QStringList{QStringLiteral("style|pen{color=1}|100")});
    if (!pushed) {
        QCOMPARE(treeOpsUndoTexts(), QStringList());
        QCOMPARE(snapshot(), before);
        return;
    }
    QCOMPARE(treeOpsUndoTexts(), QStringList{QStringLiteral("- Atualização no estilo")});
    QCOMPARE(section->objectAttribute(QStringLiteral("style")).toString(), answer);
    PdmuUndoManager::instance()->undoStack()->undo();
    QCOMPARE(snapshot(), before);
}

void TestDataActionsStyles::editsMapStyle_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("oldStyle");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("undoText");
    QTest::addColumn<QString>("warning");

    const QString changed = QStringLiteral("- Alteração de estilo de dado geográfico: ");
    QTest::newRow("raster with a style file") << 0 << "FILE" << "x" << "" << "" << "Erro...|O dado de mapa 'Mapa topo' não possue estilo!";
    QTest::newRow("raster with a gradient") << 0 << "gradient{0,1}" << "gradient{0,2}" << "gradient|gradient{0,1}"
                                            << changed + "Mapa topo" << "";
    QTest::newRow("shape") << 1 << "pen{color=1}" << "brush{color=3}" << "style|pen{color=1}|110"
                           << changed + "Contorno" << "";
    QTest::newRow("shape accepted unchanged") << 1 << "pen{color=1}" << QString() << "style|pen{color=1}|110" << ""
                                              << "";
}

void TestDataActionsStyles::editsMapStyle()
{
    QFETCH(int, row);
    QFETCH(QString, oldStyle);
    QFETCH(QString, answer);
    QFETCH(QString, editor);
    QFETCH(QString, undoText);
    QFETCH(QString, warning);
    GeoData *geo = m_f->project->geoData();
    QTemporaryFile styleFile;
    if (oldStyle == QLatin1String("FILE")) {
        QVERIFY(styleFile.open());
        oldStyle = styleFile.fileName();
    }
    geo->setDrawingStyleAt(row, oldStyle);
    m_dialogs->styleAnswer = answer;
    const QStringList before = snapshot();
    m_actions->styleTriggered(actionData(GeoDataItemType, {geo->getGroupRefAt(row)->id()}), false);
    QCOMPARE(m_dialogs->styleCalls, editor.isEmpty() ? QStringList() : QStringList{editor});
    // The brush page offers the project's lithology patterns.
    if (editor.contains(QLatin1String("|110"))) {
        QVERIFY(m_f->project->lithologyManager());
        QVERIFY(m_dialogs->stylePatterns);
        QCOMPARE(m_dialogs->stylePatterns, m_f->project->lithologyManager()->patternTable());
    }
    QCOMPARE(m_dialogs->shown, warning.isEmpty() ? QStringList() : QStringList{warning});
    if (undoText.isEmpty()) {
        QCOMPARE(treeOpsUndoTexts(), QStringList());
        QCOMPARE(geo->getDrawingStyleAt(row), oldStyle);
        QCOMPARE(snapshot(), before);
        return;
    }
    QCOMPARE(treeOpsUndoTexts(), QStringList{undoText});
    QCOMPARE(geo->getDrawingStyleAt(row), answer);
    PdmuUndoManager::instance()->undoStack()->undo();
    QCOMPARE(geo->getDrawingStyleAt(row), oldStyle);
}

void TestDataActionsStyles::opensCurveStyles()
{
    m_actions->styleTriggered(actionData(CurveGroupItemType, {m_f->run1->id()}), false);
    m_actions->styleTriggered(actionData(CurveItemType, {m_f->run1->curve(QStringLiteral("GR"))->id()}), false);
    QCOMPARE(m_dialogs->dialogs, (QStringList{QStringLiteral("PdmStyleDlg"), QStringLiteral("PdmStyleDlg")}));
    // A group's style is its index's.
    QCOMPARE(m_dialogs->dialogObjects.at(0).toList().first().value<PdmId>(), m_f->run1->index()->id());
    QCOMPARE(m_dialogs->dialogObjects.at(1).toList().first().value<PdmId>(), m_f->run1->curve(QStringLiteral("GR"))->id());
}

void TestDataActionsStyles::styleSeamShowsStyleDialog_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("tabs");
    QTest::newRow("group index") << int(CurveGroupItemType) << QStringList{QStringLiteral("Limites")};
    QTest::newRow("curve") << int(CurveItemType) << QStringList{QStringLiteral("Limites"), QStringLiteral("Estilo")};
}

// Without a recorder the tree's style action runs the style dialog, not the box of functions
// still missing.
void TestDataActionsStyles::styleSeamShowsStyleDialog()
{
    QFETCH(int, kind);
    QFETCH(QStringList, tabs);
    DataActionDialogs::setInstance(nullptr);
    QStringList shown;
    ModalAnswerer answerer;
    answerer.dialogHandler = [&shown](QDialog *dialog) {
        shown << dialog->objectName();
        if (auto *tab = dialog->findChild<QTabWidget *>(QStringLiteral("styleTab")))
            for (int i = 0; i < tab->count(); ++i)
                shown << tab->tabText(i);
        dialog->reject();
    };
    const PdmId id = kind == CurveGroupItemType ? m_f->run1->id() : m_f->run1->curve(QStringLiteral("GR"))->id();
    const QStringList before = snapshot();
    m_actions->styleTriggered(actionData(kind, {id}), false);
    DataActionDialogs::setInstance(m_dialogs.get());
    QCOMPARE(answerer.texts, QStringList());
    QCOMPARE(shown, QStringList{QStringLiteral("PdmStyleDlg")} + tabs);
    QCOMPARE(snapshot(), before);
}

void TestDataActionsStyles::ignoresOtherSelections_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("ids");

    QTest::newRow("two sections") << int(SectionItemType) << 2;
    QTest::newRow("no id") << int(SectionItemType) << 0;
    QTest::newRow("a well under the section mask") << int(WellItemType) << 1;
}

void TestDataActionsStyles::ignoresOtherSelections()
{
    QFETCH(int, kind);
    QFETCH(int, ids);
    QList<PdmId> selection;
    for (int i = 0; i < ids; ++i)
        selection << m_f->root->sections().at(i).data()->id();
    // A well's id under the section mask names no section.
    const QtActionData data = kind == WellItemType ? actionData(SectionItemType, {m_f->w1->id()})
                                                   : actionData(kind, selection);
    const QStringList before = snapshot();
    m_actions->styleTriggered(data, false);
    QCOMPARE(m_dialogs->styleCalls, QStringList());
    QCOMPARE(treeOpsUndoTexts(), QStringList());
    QCOMPARE(snapshot(), before);
}

void TestDataActionsStyles::mapsLithology_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("curve");
    QTest::addColumn<QString>("mapping");
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("made");
    QTest::addColumn<QString>("warning");

    QTest::newRow("depth index, tops") << "RUN1" << "LITH" << "Campo" << 0 << true << "Litologia_LITH_mapeada/LITH::MappedCurve::Campo" << "";
    QTest::newRow("depth index, bases") << "RUN1" << "LITH" << "Campo" << -1 << true
                                        << "Litologia_LITH_mapeada/LITH::MappedCurve::Campo" << "";
    // An interval index: the mapped curve joins the source's own group.
    QTest::newRow("interval index") << "INT" << "FACIES" << "Campo" << -1 << false << "/FACIES::MappedCurve::Campo" << "";
    QTest::newRow("chooser cancelled") << "RUN1" << "LITH" << "" << -1 << false << "" << "";
    QTest::newRow("not a lithology curve") << "RUN1" << "GR" << "Campo" << -1 << true << ""
                                           << "Aviso|Semântica da curva dada (Id:%1) não compatível com semântica de "
                                              "litologias externa/usuario.\nCurva 'GR' não possui uma semantica de litologia.";
}

void TestDataActionsStyles::mapsLithology()
{
    QFETCH(QString, group);
    QFETCH(QString, curve);
    QFETCH(QString, mapping);
    QFETCH(int, choice);
    QFETCH(bool, asked);
    QFETCH(QString, made);
    QFETCH(QString, warning);
    const PdmSharedCurveGroup target = group == QLatin1String("INT") ? m_f->interval : m_f->run1;
    m_dialogs->mappingAnswer = mapping;
    m_dialogs->choiceAnswer = choice;
    const QStringList before = snapshot();
    m_actions->mapLithologyTriggered(actionData(CurveItemType, {target->curve(curve)->id()}), false);
    QCOMPARE(m_dialogs->mappingOffers, QStringList{QStringLiteral("Campo")});
    if (asked) {
        QCOMPARE(m_dialogs->choices,
                 QStringList{QStringLiteral("Criação do índice intervalado|Favor informar se o índice numérico da curva "
                                            "original representa topos ou bases de litologias.\n\nSe eles são topos, o "
                                            "último valor da curva será ignorado. Se eles são bases, o primeiro valor da "
                                            "curva será ignorado.")});
        QCOMPARE(m_dialogs->choiceButtons, (QStringList{QStringLiteral("Topos"), QStringLiteral("Bases")}));
        QCOMPARE(m_dialogs->choiceDefault, 1);
    } else {
        QCOMPARE(m_dialogs->choices, QStringList());
    }
    QCOMPARE(m_dialogs->shown, warning.isEmpty() ? QStringList() : QStringList{warning.arg(target->curve(curve)->id().toString())});
    if (made.isEmpty()) {
        QCOMPARE(treeOpsUndoTexts(), QStringList());
        QCOMPARE(snapshot(), before);
        return;
    }
    QCOMPARE(treeOpsUndoTexts(), QStringList{QStringLiteral("- Mapeamento de litologia")});
    const QString groupName = made.section('/', 0, 0), curveName = made.section('/', 1);
    PdmSharedCurveGroup madeGroup = groupName.isEmpty() ? target : PdmSharedCurveGroup();
    for (const PdmCurveGroupHandle &g : target->well()->curveGroups()) {
        if (!madeGroup && g.data()->name() == groupName)
            madeGroup = g.data();
    }
    QVERIFY(madeGroup);
    QVERIFY(madeGroup->curve(curveName));
    PdmuUndoManager::instance()->undoStack()->undo();
    QVERIFY(!target->curve(curveName));
    QCOMPARE(snapshot(), before);
}

void TestDataActionsStyles::opensImports_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("well");
    QTest::addColumn<QString>("preset");

    QTest::newRow("layers of a project-level type") << "layer" << int(LayerTypeItemType) << "project type" << ""
                                                    << "" << "";
    QTest::newRow("layers of a well's type") << "layer" << int(LayerTypeItemType) << "well type"
                                             << "ImportLayerInformationDlg" << "W1" << "Topo";
    QTest::newRow("layers of a well's root") << "layer" << int(LayerRootItemType) << "well"
                                             << "ImportLayerInformationDlg" << "W1" << "";
    QTest::newRow("layers under another mask") << "layer" << int(WellItemType) << "well" << "" << "" << "";
    QTest::newRow("markers of a well's type") << "marker" << int(MarkerTypeItemType) << "well type"
                                              << "ImportMarkerInformation" << "W1" << "Topo";
    QTest::newRow("markers of a well's root") << "marker" << int(MarkerRootItemType) << "well"
                                              << "ImportMarkerInformation" << "W1" << "";
}

void TestDataActionsStyles::opensImports()
{
    QFETCH(QString, slot);
    QFETCH(int, kind);
    QFETCH(QString, object);
    QFETCH(QString, dialog);
    QFETCH(QString, well);
    QFETCH(QString, preset);
    const int refKind = slot == QLatin1String("layer") ? 2 : 1;
    PdmId id = m_f->w1->id();
    if (object == QLatin1String("project type"))
        id = typeRef(refKind, QStringLiteral("Topo"), PdmSharedWell());
    else if (object == QLatin1String("well type"))
        id = typeRef(refKind, QStringLiteral("Topo"), m_f->w1);
    const QtActionData data = actionData(kind, {id});
    if (slot == QLatin1String("layer"))
        m_actions->importLayerTriggered(data, false);
    else
        m_actions->importMarkerTriggered(data, false);
    QCOMPARE(m_dialogs->dialogs, dialog.isEmpty() ? QStringList() : QStringList{dialog});
    if (dialog.isEmpty())
        return;
    const QVariantList objects = m_dialogs->dialogObjects.first().toList();
    QCOMPARE(objects.at(0).value<PdmId>(), (well == QLatin1String("W1") ? m_f->w1 : m_f->w2)->id());
    QCOMPARE(objects.at(1).toString(), preset);
}

void TestDataActionsStyles::addImageOffersTheCarriedWell_data()
{
    QTest::addColumn<bool>("onWell");
    QTest::newRow("a well's images: that well alone") << true;
    QTest::newRow("the project's images: project and every well") << false;
}

void TestDataActionsStyles::addImageOffersTheCarriedWell()
{
    QFETCH(bool, onWell);
    m_actions->addImageTriggered(actionData(ImageRootItemType, onWell ? QList<PdmId>{m_f->w1->id()} : QList<PdmId>()),
                                 false);
    QCOMPARE(m_dialogs->dialogs, QStringList{QStringLiteral("ImportImage")});
    QVariantList expected;
    if (onWell) {
        expected << m_f->w1->name();
    } else {
        expected << QStringLiteral("Imagem do Projeto");
        for (const PdmWellHandle &handle : m_f->root->wells())
            expected << handle.data()->name();
    }
    QCOMPARE(m_dialogs->dialogObjects.first().toList(), expected);
}

QTEST_MAIN(TestDataActionsStyles)
#include "tst_dataActionsStyles.moc"
