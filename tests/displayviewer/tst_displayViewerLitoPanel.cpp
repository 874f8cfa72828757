// The multi-well viewer's "Litologia" tool and its lithology editor panel: the question about
// wells without a lithology profile and the automatic profiles it makes (one undo entry), the
// lithology tracks and the panel, and painting, selecting, re-colouring, moving and removing
// intervals through clicks on the tracks, each one undo entry.
#include "contextTranslator.h"
#include "displayViewerLitoPanelWidget.h"
#include "displayViewerMultiWellWidget.h"
#include "englishSession.h"
#include "lithologyManager.h"
#include "lithologyPromptRecorder.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmInit.h"
#include "pdmSemanticManager.h"
#include "pdmuUndoManager.h"
#include "pdmvDisplayOverlayManager.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvLitoTrack.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvTaskManagerBase.h"
#include "projectTreeFixture.h"
#include "settingsSandbox.h"
#include "sgGraphic.h"
#include "sgPlotArea.h"
#include "zornaTestUnits.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>
#include <QToolBar>
#include <QUndoCommand>

class TstDisplayViewerLitoPanel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void toolAsksAndOpensThePanel_data();
    void toolAsksAndOpensThePanel();
    void paintingAndEditing();
    void typedDepthsRefusedTold_data();
    void typedDepthsRefusedTold();
    void itemsNamedInTheInterfaceLanguage();
    void userLithologyUnderAShippedOne_data();
    void userLithologyUnderAShippedOne();
    void groupOfSeveralCurvesIsTold();
    void clickedTrackChoosesTheProfile();

private:
    std::unique_ptr<DisplayViewerMultiWellWidget> viewer();
    QAction *tool(DisplayViewerMultiWellWidget *v, const QString &text);
    // The tool "Litologia", its question answered yes: the panel opens.
    void openPanel(DisplayViewerMultiWellWidget *v);
    SgPlotArea *area(DisplayViewerMultiWellWidget *v, const QString &name);
    QStringList profile(const PdmSharedWell &well) const;
    static QStringList profile(const PdmSharedCurve &curve);
    PdmSharedNumericCurve addProfile(const PdmSharedWell &well, const QString &name);

    TestSettingsSandbox m_settings;
    std::unique_ptr<ProjectTreeFixture> m_f;
    std::unique_ptr<LithologyManager> m_lithologies;
    std::unique_ptr<LithologyPromptRecorder> m_prompts;
};

void TstDisplayViewerLitoPanel::initTestCase()
{
    PdmvGraphic::setWellOrderChooser([](QList<PdmSharedWell> *) {});
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error), qPrintable(error));
    DisplayViewerMultiWellWidget::setMessageSink([](QWidget *, const QString &, const QString &) {});
}

void TstDisplayViewerLitoPanel::init()
{
    m_f = buildProjectTreeFixture(false);
    m_prompts = std::make_unique<LithologyPromptRecorder>();
    const PdmSharedSemantic internal = m_f->dm->createShared(new PdmSemantic(
        QStringLiteral("Litologia"), PdmSemantic::Number, lithologyInternalCodeTag(), false, false, 0, PdmId()));
    m_f->dm->semanticManager()->addSemantic(internal);
    m_lithologies = std::make_unique<LithologyManager>(m_f->dm);
    QMap<int, Lithology> table;
    table.insert(0, Lithology(0, -1, QStringLiteral("Padrão"), QStringLiteral("P")));
    table.insert(1, Lithology(1, -1, QStringLiteral("Arenito"), QStringLiteral("Ar")));
    table.insert(2, Lithology(2, -1, QStringLiteral("Folhelho"), QStringLiteral("Fo")));
    m_lithologies->LithologyManagerBase::setLithologies(table);
}

void TstDisplayViewerLitoPanel::cleanup()
{
    PdmuUndoManager::destroyInstance();
    m_lithologies.reset();
    m_prompts.reset();
    m_f.reset();
}

std::unique_ptr<DisplayViewerMultiWellWidget> TstDisplayViewerLitoPanel::viewer()
{
    return std::make_unique<DisplayViewerMultiWellWidget>(
        m_f->root, m_f->dm, m_f->project->imageManager(), nullptr, m_lithologies.get(), QString(),
        QList<PdmSharedWell>{m_f->w1, m_f->w2}, QList<PdmSharedSection>(), QList<PdmSharedCurve>(),
        DisplayViewerMultiWellWidget::WellEntries(), DisplayViewerMultiWellWidget::WellEntries(), QVariantMap());
}

QAction *TstDisplayViewerLitoPanel::tool(DisplayViewerMultiWellWidget *v, const QString &text)
{
    for (QAction *action : v->toolBar()->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

void TstDisplayViewerLitoPanel::openPanel(DisplayViewerMultiWellWidget *v)
{
    m_prompts->answers << QMessageBox::Yes;
    tool(v, QStringLiteral("Litologia"))->trigger();
}

SgPlotArea *TstDisplayViewerLitoPanel::area(DisplayViewerMultiWellWidget *v, const QString &name)
{
    for (SgArea *a : v->graphic()->graphic()->areas()) {
        if (QString::fromStdString(a->name()) == name) {
            if (auto *plot = dynamic_cast<SgPlotArea *>(a))
                return plot;
        }
    }
    return nullptr;
}

QStringList TstDisplayViewerLitoPanel::profile(const PdmSharedWell &well) const
{
    QStringList out;
    const PdmSharedSemantic internal = m_f->dm->semanticManager()->semanticByTag(lithologyInternalCodeTag());
    QList<PdmSharedCurve> curves;
    well->findCurvesBySemantic(internal, &curves, true);
    if (curves.isEmpty())
        return {QStringLiteral("none")};
    return profile(curves.first());
}

QStringList TstDisplayViewerLitoPanel::profile(const PdmSharedCurve &shared)
{
    QStringList out;
    auto *curve = qobject_cast<PdmNumericCurve *>(shared.data());
    auto *index = qobject_cast<PdmIntervalIndex *>(shared->group()->index().data());
    for (int r = 0; r < index->numValues(); ++r)
        out << QStringLiteral("%1-%2:%3").arg(index->topVector()->value(r)).arg(index->baseVector()->value(r)).arg(curve->value(r));
    return out;
}

// An empty lithology profile of its own group in the well.
PdmSharedNumericCurve TstDisplayViewerLitoPanel::addProfile(const PdmSharedWell &well, const QString &name)
{
    const PdmSharedCurveGroup group = m_f->dm->createShared(new PdmCurveGroup(name));
    const PdmSharedIndex index = m_f->dm->createShared<PdmIndex>(new PdmIntervalIndex(QStringLiteral("Profundidade"), m_f->dm));
    index->loadData(nullptr);
    index.objectCast<PdmIntervalIndex>()->setUnit(Unit(QStringLiteral("m")));
    group->setIndex(index, group);
    const PdmSharedCurve curve = m_f->dm->createShared<PdmCurve>(new PdmNumericCurve(name, m_f->dm));
    curve->loadData(nullptr);
    curve.objectCast<PdmNumericCurve>()->setNaValue(true, -99999);
    curve->setSemantic(m_f->dm->semanticManager()->semanticByTag(lithologyInternalCodeTag()));
    group->addCurve(curve, group);
    well->addCurveGroup(PdmCurveGroupHandle(group), well);
    return curve.objectCast<PdmNumericCurve>();
}

void TstDisplayViewerLitoPanel::toolAsksAndOpensThePanel_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("yes") << int(QMessageBox::Yes);
    QTest::newRow("no") << int(QMessageBox::No);
}

void TstDisplayViewerLitoPanel::toolAsksAndOpensThePanel()
{
    QFETCH(int, answer);
    m_f->w1->addCurveGroup(PdmCurveGroupHandle(m_f->dm->createShared(new PdmCurveGroup(QStringLiteral("Litologia")))), m_f->w1);
    const auto v = viewer();
    QAction *lito = tool(v.get(), QStringLiteral("Litologia"));
    QVERIFY(lito);
    m_prompts->answers << QMessageBox::StandardButton(answer);
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    const int entries = stack->count();
    lito->trigger();
    QCOMPARE(m_prompts->texts, QStringList{QStringLiteral("Um ou mais poços não possuem curvas de litologia, deseja criar?")});
    // The box the user may silence, "Aviso", No by default.
    QCOMPARE(m_prompts->titles, QStringList{QStringLiteral("Aviso")});
    QCOMPARE(m_prompts->keys, QStringList{QStringLiteral("DISPLAYVIEWERHASLITOLOGIWELL")});
    QCOMPARE(m_prompts->defaults, QList<QMessageBox::StandardButton>{QMessageBox::No});
    const bool yes = answer == QMessageBox::Yes;
    QCOMPARE(stack->count(), entries + (yes ? 1 : 0));
    if (yes)
        QCOMPARE(stack->command(stack->count() - 1)->text(), QStringLiteral("- Criação de litologias automáticas"));
    for (const PdmSharedWell &well : {m_f->w1, m_f->w2})
        QCOMPARE(profile(well), yes ? QStringList() : QStringList{QStringLiteral("none")});
    if (yes) {
        // W1 holds a group "Litologia" already: its profile is "Litologia_1", over an index
        // "Profundidade" in m, the curve's no-value -99999.
        const PdmSharedSemantic internal = m_f->dm->semanticManager()->semanticByTag(lithologyInternalCodeTag());
        QList<PdmSharedCurve> curves;
        m_f->w1->findCurvesBySemantic(internal, &curves, true);
        QCOMPARE(curves.first()->group()->name(), QStringLiteral("Litologia_1"));
        QCOMPARE(curves.first()->name(), QStringLiteral("Litologia"));
        QCOMPARE(curves.first()->group()->index()->name(), QStringLiteral("Profundidade"));
        QCOMPARE(qobject_cast<PdmNumericCurve *>(curves.first().data())->naValue(), -99999.0);
    }
    PdmvMultiWellDisplay *display = v->multiWellDisplay().data();
    auto *tasks = dynamic_cast<PdmvTaskManagerBase *>(v->graphic()->graphic()->taskManager());
    if (!yes) {
        // No: back to the point identifier, no panel, no track added.
        QCOMPARE(tasks->currentMode(), 1);
        QVERIFY(!v->litoPanel());
        for (int w = 0; w < 2; ++w)
            QVERIFY(display->trackListByType(w, 2).isEmpty());
        return;
    }
    for (int w = 0; w < 2; ++w)
        QVERIFY(!display->trackListByType(w, 2).isEmpty());
    QVERIFY(v->litoPanel());
    QCOMPARE(v->litoPanel()->windowTitle(), QStringLiteral("Editor de litologias"));
    QCOMPARE(tasks->currentMode(), 22);
    if (yes) {
        // One undo takes both profiles away again.
        stack->undo();
        for (const PdmSharedWell &well : {m_f->w1, m_f->w2})
            QCOMPARE(profile(well), QStringList{QStringLiteral("none")});
    }
}

void TstDisplayViewerLitoPanel::paintingAndEditing()
{
    const auto v = viewer();
    openPanel(v.get());
    DisplayViewerLitoPanelWidget *panel = v->litoPanel();
    QVERIFY(panel);
    SgPlotArea *tracks = area(v.get(), QStringLiteral("wellTracks1"));
    QVERIFY(tracks);
    // No lithology chosen yet: said, nothing painted.
    v->litoClicked(1200, tracks, nullptr);
    QCOMPARE(m_prompts->texts.last(), QStringLiteral("Nenhuma litologia selecionada."));
    panel->addLithologyItem(1);
    panel->addLithologyItem(2);
    panel->addLithologyItem(1);
    QCOMPARE(panel->list()->count(), 2);
    QCOMPARE(panel->currentLithologyId(), 1);
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    const int entries = stack->count();
    // "Criação unitária": two clicks, bottom first, make one interval.
    v->litoClicked(1300, tracks, nullptr);
    QCOMPARE(profile(m_f->w1), QStringList());
    v->litoClicked(1200, tracks, nullptr);
    QCOMPARE(profile(m_f->w1), QStringList{QStringLiteral("1200-1300:1")});
    QCOMPARE(stack->count(), entries + 1);
    // "Criação contínua": each click after the first paints from the previous one.
    panel->modeButton(1)->click();
    panel->list()->setCurrentRow(1);
    v->litoClicked(1300, tracks, nullptr);
    v->litoClicked(1350, tracks, nullptr);
    v->litoClicked(1400, tracks, nullptr);
    QCOMPARE(profile(m_f->w1), (QStringList{"1200-1300:1", "1300-1400:2"}));
    QCOMPARE(stack->count(), entries + 3);
    // Edit mode: a click selects, another list item re-colours (merging with the same
    // neighbour), typed depths with a decimal comma move the base, the button removes.
    panel->modeButton(2)->click();
    v->litoClicked(1250, tracks, nullptr);
    QCOMPARE(panel->selectedRow(), 0);
    QCOMPARE(panel->currentLithologyId(), 1);
    // The selected interval is highlighted over the well's tracks.
    QVERIFY(panel->selectionFeedback());
    panel->list()->setCurrentRow(1);
    QCOMPARE(profile(m_f->w1), QStringList{QStringLiteral("1200-1400:2")});
    panel->baseEdit()->setText(QStringLiteral("1350,5"));
    emit panel->baseEdit()->editingFinished();
    QCOMPARE(profile(m_f->w1), QStringList{QStringLiteral("1200-1350.5:2")});
    panel->findChild<QPushButton *>(QStringLiteral("removeLitoCurveBtn"))->click();
    QCOMPARE(profile(m_f->w1), QStringList());
    QCOMPARE(panel->selectedRow(), -1);
    QVERIFY(!panel->selectionFeedback());
    // Each action was one entry: undoing them all gives the empty profile back step by step.
    stack->undo();
    QCOMPARE(profile(m_f->w1), QStringList{QStringLiteral("1200-1350.5:2")});
    stack->undo();
    stack->undo();
    QCOMPARE(profile(m_f->w1), (QStringList{"1200-1300:1", "1300-1400:2"}));
    // A click on another well starts afresh there.
    v->litoClicked(1500, area(v.get(), QStringLiteral("wellTracks2")), nullptr);
    QCOMPARE(panel->selectedRow(), -1);
    // Leaving the tool closes the panel, and its overlay leaves the display.
    PdmvDisplayOverlayManager *overlays = v->multiWellDisplay()->overlayManager();
    const int withPanel = int(overlays->overlays().size());
    tool(v.get(), QStringLiteral("Litologia"))->trigger();
    QVERIFY(!v->litoPanel());
    QCOMPARE(int(overlays->overlays().size()), withPanel - 1);
}

void TstDisplayViewerLitoPanel::typedDepthsRefusedTold_data()
{
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("told");
    QTest::newRow("a word") << "1200" << "fundo" << "O valor \"fundo\" não é um número.";
    QTest::newRow("the beginning of a number") << "1e" << "1300" << "O valor \"1e\" não é um número.";
    QTest::newRow("emptied") << "" << "1300" << "O topo e a base do intervalo devem ser definidos.";
    QTest::newRow("top equal to the base") << "1300" << "1300,0" << "O topo e a base do intervalo não podem ser iguais.";
}

// Depths typed for the selected interval that make none are told, the interval and its fields
// as they were; they used to be left in the fields, unapplied, without a word.
void TstDisplayViewerLitoPanel::typedDepthsRefusedTold()
{
    QFETCH(QString, top);
    QFETCH(QString, base);
    QFETCH(QString, told);
    const auto v = viewer();
    openPanel(v.get());
    DisplayViewerLitoPanelWidget *panel = v->litoPanel();
    QVERIFY(panel);
    SgPlotArea *tracks = area(v.get(), QStringLiteral("wellTracks1"));
    panel->addLithologyItem(1);
    v->litoClicked(1300, tracks, nullptr);
    v->litoClicked(1200, tracks, nullptr);
    panel->modeButton(2)->click();
    v->litoClicked(1250, tracks, nullptr);
    QCOMPARE(panel->selectedRow(), 0);
    const QString shownTop = panel->topEdit()->text();
    const QString shownBase = panel->baseEdit()->text();
    const int entries = PdmuUndoManager::instance()->undoStack()->count();
    m_prompts->texts.clear();
    panel->topEdit()->setText(top);
    // The base typed key by key and ended with Return, as the field takes them.
    panel->baseEdit()->clear();
    QTest::keyClicks(panel->baseEdit(), base);
    QTest::keyClick(panel->baseEdit(), Qt::Key_Return);
    QCOMPARE(m_prompts->texts, QStringList{told});
    QCOMPARE(profile(m_f->w1), QStringList{QStringLiteral("1200-1300:1")});
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), entries);
    QCOMPARE(panel->topEdit()->text(), shownTop);
    QCOMPARE(panel->baseEdit()->text(), shownBase);
}

// A lithology curve whose group holds other curves: the panel's row edits reach them all, and
// the user is told before the panel opens.
// The catalogue keeps the Portuguese names; the panel's list shows them in the interface
// language, when an item is added and after a catalogue change.
void TstDisplayViewerLitoPanel::itemsNamedInTheInterfaceLanguage()
{
    const auto v = viewer();
    openPanel(v.get());
    DisplayViewerLitoPanelWidget *panel = v->litoPanel();
    QVERIFY(panel);
    ContextTranslator english("luaContext");
    QVERIFY(QCoreApplication::installTranslator(&english));
    panel->addLithologyItem(2);
    const QString added = panel->list()->item(0)->text();
    emit m_lithologies->lithologiesChanged();
    const QString changed = panel->list()->item(0)->text();
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(added, QStringLiteral("EN Folhelho"));
    QCOMPARE(changed, QStringLiteral("EN Folhelho"));
    QCOMPARE(m_lithologies->lithology(2).name(), QStringLiteral("Folhelho"));
}

void TstDisplayViewerLitoPanel::userLithologyUnderAShippedOne_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Portuguese") << false << "Arenito:Meu";
    QTest::newRow("English") << true << "Sandstone:Meu";
}

// A user's lithology under a shipped one shows the parent as the parent is shown.
void TstDisplayViewerLitoPanel::userLithologyUnderAShippedOne()
{
    QFETCH(bool, english);
    QFETCH(QString, shown);
    m_lithologies->addLithology(Lithology(3, 1, QStringLiteral("Arenito:Meu"), QStringLiteral("ArM")), true);
    const auto v = viewer();
    openPanel(v.get());
    DisplayViewerLitoPanelWidget *panel = v->litoPanel();
    QVERIFY(panel);
    std::unique_ptr<EnglishSession> session(english ? new EnglishSession : nullptr);
    panel->addLithologyItem(3);
    emit m_lithologies->lithologiesChanged();
    QCOMPARE(panel->list()->item(0)->text(), shown);
}

void TstDisplayViewerLitoPanel::groupOfSeveralCurvesIsTold()
{
    const PdmSharedNumericCurve first = addProfile(m_f->w1, QStringLiteral("LitoA"));
    addProfile(m_f->w2, QStringLiteral("LitoW2"));
    const PdmSharedCurveGroup group = first->group();
    const PdmSharedCurve other = m_f->dm->createShared<PdmCurve>(new PdmNumericCurve(QStringLiteral("GR"), m_f->dm));
    other->loadData(nullptr);
    QVERIFY(group->addCurve(other, group));
    const auto v = viewer();
    tool(v.get(), QStringLiteral("Litologia"))->trigger();
    QCOMPARE(m_prompts->keys, QStringList{QStringLiteral("DISPLAYVIEWERHASMORETHANONECURVELITOGROUP")});
    QCOMPARE(m_prompts->texts, QStringList{QStringLiteral("Um ou mais grupos de litologia tem mais de uma curva, as "
                                                          "alterações feitas nos indices serão aplicadas para todas elas.")});
    QCOMPARE(m_prompts->titles, QStringList{QStringLiteral("Aviso")});
    QVERIFY(v->litoPanel());
}

void TstDisplayViewerLitoPanel::clickedTrackChoosesTheProfile()
{
    // W1 holds two profiles, each drawn by a lithology track of its own.
    const PdmSharedNumericCurve first = addProfile(m_f->w1, QStringLiteral("LitoA"));
    const PdmSharedNumericCurve second = addProfile(m_f->w1, QStringLiteral("LitoB"));
    PdmvLitoTrack::setCurveChooser(PdmvLitoTrack::CurveChooser());
    const auto v = viewer();
    openPanel(v.get());
    v->addLitoTrack(0);
    PdmvMultiWellDisplay *display = v->multiWellDisplay().data();
    const QList<PdmvMultiWellDisplay::SharedTrack> tracks = display->trackListByType(0, 2);
    QCOMPARE(tracks.size(), 2);
    auto *trackA = qobject_cast<PdmvLitoTrack *>(tracks.at(0).data());
    auto *trackB = qobject_cast<PdmvLitoTrack *>(tracks.at(1).data());
    QString error;
    QVERIFY2(trackB->setLito(second, error), qPrintable(error));
    SglLitoArea *columnA = trackA->litoArea();
    SglLitoArea *columnB = trackB->litoArea();
    QVERIFY(columnA && columnB && columnA != columnB);
    DisplayViewerLitoPanelWidget *panel = v->litoPanel();
    QVERIFY(panel);
    panel->addLithologyItem(1);
    SgPlotArea *wellTracks = area(v.get(), QStringLiteral("wellTracks1"));
    // The second track's clicks paint the second profile only.
    v->litoClicked(1200, wellTracks, columnB);
    v->litoClicked(1300, wellTracks, columnB);
    QCOMPARE(profile(second), QStringList{QStringLiteral("1200-1300:1")});
    QCOMPARE(profile(first), QStringList());
    // An interval started on one track does not end on the other: the other starts afresh.
    v->litoClicked(1400, wellTracks, columnB);
    v->litoClicked(1500, wellTracks, columnA);
    QVERIFY(panel->baseEdit()->text().isEmpty());
    v->litoClicked(1600, wellTracks, columnA);
    QCOMPARE(profile(first), QStringList{QStringLiteral("1500-1600:1")});
    QCOMPARE(profile(second), QStringList{QStringLiteral("1200-1300:1")});
    // Edit mode selects and removes on the clicked track's profile.
    panel->modeButton(2)->click();
    v->litoClicked(1250, wellTracks, columnB);
    QCOMPARE(panel->selectedRow(), 0);
    QCOMPARE(panel->topEdit()->text().isEmpty(), false);
    panel->findChild<QPushButton *>(QStringLiteral("removeLitoCurveBtn"))->click();
    QCOMPARE(profile(second), QStringList());
    QCOMPARE(profile(first), QStringList{QStringLiteral("1500-1600:1")});
    // Clicking another column drops the selection made on the first.
    v->litoClicked(1550, wellTracks, columnA);
    QCOMPARE(panel->selectedRow(), 0);
    v->litoClicked(1550, wellTracks, columnB);
    QCOMPARE(panel->selectedRow(), -1);
    QVERIFY(!panel->selectionFeedback());
}

QTEST_MAIN(TstDisplayViewerLitoPanel)
#include "tst_displayViewerLitoPanel.moc"
