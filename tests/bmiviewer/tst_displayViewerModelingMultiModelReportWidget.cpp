// The Multi-1D report viewer and its visible-layers action: tool bar, tabs, spans, style rows,
// row visibility by information kind and by layer, and the saved state down to its bytes.
#include "bmMultiReportFixture.h"
#include "modalAnswerer.h"

#include "displayViewerModelingMultiModelReportWidget.h"
#include "displayViewerModelingReportState.h"
#include "displayViewerModelingStatsReportModel.h"
#include "pdmvStateList.h"
#include "qtCheckListDlg.h"
#include "qtCheckTreeModel.h"
#include "sgStyle.h"
#include "sgStyleEditionDelegate.h"
#include "sgStyleText.h"

#include <QActionGroup>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolBar>

using Viewer = DisplayViewerModelingMultiModelReportWidget;

namespace {

// Lists the visible rows as "layer:kind". Each layer takes six rows, so row 8 lies in the second
// block and is kind 8 % 6 = 2, giving "Meio:2" in the starting order.
QStringList tstVisibleStratiRows(const Viewer &viewer)
{
    QStringList rows;
    const auto *model = viewer.stratiModel();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (!viewer.stratiView()->isRowHidden(row))
            rows << QStringLiteral("%1:%2").arg(model->layerDataAtRow(row).first().value(0).toString()).arg(row % 6);
    }
    return rows;
}

// Builds the expected rows in the form tstVisibleStratiRows() gives: "Meio" with {0, 3} becomes
// "Meio:0", "Meio:3".
QStringList tstBlock(const QString &layer, const QList<int> &kinds)
{
    QStringList rows;
    for (int kind : kinds)
        rows << QStringLiteral("%1:%2").arg(layer).arg(kind);
    return rows;
}

// The information list of a tab with the given kinds unchecked.
QList<QtCheckListItem> tstWithout(const QList<QtCheckListItem> &items, const QList<int> &unchecked)
{
    // Works on a copy, so the viewer changes only when the result goes back through
    // setInformationList().
    QList<QtCheckListItem> out = items;
    for (QtCheckListItem &item : out) {
        // The kind is read from the item's user data, not from its position. A kind the list lacks
        // is ignored, which lets one set of kinds serve all three tabs.
        if (unchecked.contains(itemValue(item, Qt::UserRole).toInt()))
            setItemCheckState(item, Qt::Unchecked);
    }
    return out;
}

// Returns the kinds in list order, so expected values have to be written in that order too.
QList<int> tstUnchecked(const QList<QtCheckListItem> &items)
{
    QList<int> kinds;
    for (const QtCheckListItem &item : items) {
        if (itemCheckState(item) == Qt::Unchecked)
            kinds << itemValue(item, Qt::UserRole).toInt();
    }
    return kinds;
}

} // namespace

class TstMultiModelReportWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void actionStartsOnAllLayers();
    void actionChoices_data();
    void actionChoices();
    void emptyNameHasNoTables();
    void toolBarAndTabs();
    void titleSpans();
    void styleRows();
    void informationHidesRows();
    void informationDialog_data();
    void informationDialog();
    void layerChecksHideBlocks();
    void customSelectionFallsBackOnRebuild();
    void stateRoundTrip_data();
    void stateRoundTrip();
    void stateBytes();
    void damagedState_data();
    void damagedState();

private:
    // Made anew for each test and each data row, so a test may alter the project, as titleSpans()
    // does, without touching the next one.
    std::unique_ptr<BmTstMultiReport> m_p;
};

void TstMultiModelReportWidget::init()
{
    m_p = std::make_unique<BmTstMultiReport>();
    m_p->buildThree();
}

void TstMultiModelReportWidget::cleanup()
{
    // The viewers are locals of the test functions and are already destroyed, so none of them
    // outlives the project and catalogue it refers to.
    m_p.reset();
}

void TstMultiModelReportWidget::actionStartsOnAllLayers()
{
    QObject owner;
    SelectModeAction action(SelectModeAction::ShowAllLayers, &owner);
    QCOMPARE(action.text(), QStringLiteral("Camadas visíveis"));
    QVERIFY(!action.icon().isNull());
    QCOMPARE(action.checkedMode(), 0);
    QCOMPARE(action.toolTip(), QStringLiteral("Mostrar todas as camadas"));
    const QList<QAction *> entries = action.modeMenu()->actions();
    // Four modes, a separator and the custom entry. Because of the separator, menu position and
    // mode number part at the end: the custom selection is mode 4 but entry 5.
    QCOMPARE(entries.size(), 6);
    QVERIFY(entries.at(4)->isSeparator());
    QCOMPARE(entries.at(5)->text(), QStringLiteral("Seleção personalizada"));
    // The user cannot choose the custom mode; it only shows that the layers were ticked one by
    // one.
    QVERIFY(!entries.at(5)->isEnabled());
    QVERIFY(entries.at(0)->isChecked());
    QAction foreign;
    // An action from outside the menu has no mode.
    QCOMPARE(action.modeFromAction(&foreign), -1);
    // Mode numbers run from 0 to 4, so 5 has no action even though the menu has an entry at that
    // position.
    QVERIFY(!action.actionFromMode(5));
}

void TstMultiModelReportWidget::actionChoices_data()
{
    // Mode 0 is left out because the action already starts on it.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("tip");
    QTest::newRow("complete") << 1 << "Mostrar só as camadas completas";
    QTest::newRow("incomplete") << 2 << "Mostrar só as camadas incompletas";
    QTest::newRow("hide") << 3 << "Esconder todas as camadas";
}

void TstMultiModelReportWidget::actionChoices()
{
    QFETCH(int, mode);
    QFETCH(QString, tip);
    SelectModeAction action(SelectModeAction::ShowAllLayers, nullptr);
    QSignalSpy spy(&action, &SelectModeAction::selectionChanged);
    action.actionFromMode(mode)->trigger();
    // One trigger gives one signal, although the previously checked entry loses its mark at the
    // same time.
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).value<SelectModeAction::Mode>(), SelectModeAction::Mode(mode));
    QCOMPARE(action.checkedMode(), mode);
    QCOMPARE(action.toolTip(), tip);
    // Only the program sets the custom mode; it is then announced again on request.
    action.setCheckedMode(SelectModeAction::CustomSelection);
    // Still one: setCheckedMode() updates the mark and the tip without a signal, so a viewer can
    // record a custom selection without being told to apply it.
    QCOMPARE(spy.size(), 1);
    QCOMPARE(action.toolTip(), QStringLiteral("Seleção personalizada"));
    // Sends the current mode again without changing it, which brings the count to 2.
    action.lastActionTriggered();
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(1).at(0).value<SelectModeAction::Mode>(), SelectModeAction::CustomSelection);
}

void TstMultiModelReportWidget::emptyNameHasNoTables()
{
    // With an empty name the tool bar and the menu are there but disabled, while the tabs and
    // their models are null.
    Viewer viewer(m_p->project, &m_p->catalogue, QString());
    QVERIFY(!viewer.toolBar()->isEnabled());
    QVERIFY(!viewer.menu()->isEnabled());
    QVERIFY(!viewer.tabWidget());
    QVERIFY(!viewer.stratiModel());
    QVariantMap state;
    viewer.saveStateAttributes(state);
    QVERIFY(state.isEmpty());
    // This call and the one below must cope with null tabs and models; the test ends if they
    // return.
    viewer.setStateAttributes({{QStringLiteral("SelectedTab"), 2}});
    viewer.selectInformationAction()->trigger();
}

void TstMultiModelReportWidget::toolBarAndTabs()
{
    Viewer viewer(m_p->project, &m_p->catalogue, QStringLiteral("Multi"));
    QCOMPARE(viewer.toolBar()->windowTitle(), QStringLiteral("Relatório de modelo Multi-1D"));
    QCOMPARE(viewer.toolBar()->objectName(), QStringLiteral("MultiModelReportDisplayToolbar"));
    QStringList texts;
    // Separators are written as "|", so the comparison covers the grouping of the actions as well
    // as their order.
    for (QAction *action : viewer.toolBar()->actions())
        texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
    QCOMPARE(texts, (QStringList{"Camadas visíveis", "Selecionar informações...", "|", "Ordenar pela idade",
                                 "Ordenar pelo nome"}));
    for (QAction *action : viewer.toolBar()->actions())
        QVERIFY(action->isSeparator() || !action->icon().isNull());
    QCOMPARE(viewer.property("shared").toString(), QStringLiteral("Relatório Multi-1D"));
    QCOMPARE(viewer.tabWidget()->count(), 3);
    QCOMPARE(viewer.tabWidget()->tabText(0), QStringLiteral("Dados estratigráficos"));
    QCOMPARE(viewer.tabWidget()->tabText(1), QStringLiteral("Condições de contorno"));
    QCOMPARE(viewer.tabWidget()->tabText(2), QStringLiteral("Dados de calibração"));
    QVERIFY(viewer.orderByAgeAction()->isChecked());
    QCOMPARE(viewer.visibleLayersAction()->checkedMode(), 0);
    // Seven rows per group, a title and six kinds of information: three boundary groups make 21
    // rows, two calibration groups make 14.
    QCOMPARE(viewer.boundaryConditionModel()->rowCount(), 21);
    QCOMPARE(viewer.calibrationModel()->rowCount(), 14);
    // The viewer opens on tab 0, so starting with 1 makes each step a real change of tab. Ending
    // on 0 matters too: it leaves the order actions enabled, and a disabled action would ignore
    // the triggers below.
    for (int tab : {1, 2, 0}) {
        viewer.tabWidget()->setCurrentIndex(tab);
        QCOMPARE(viewer.visibleLayersAction()->isEnabled(), tab == 0);
        QCOMPARE(viewer.orderByAgeAction()->isEnabled(), tab == 0);
        QCOMPARE(viewer.orderByNameAction()->isEnabled(), tab == 0);
        QVERIFY(viewer.selectInformationAction()->isEnabled());
    }
    viewer.orderByNameAction()->trigger();
    // Order mode 0 is by name and 1 is by age.
    QCOMPARE(viewer.stratiModel()->orderMode(), 0);
    QVERIFY(!viewer.orderByAgeAction()->isChecked());
    viewer.orderByAgeAction()->trigger();
    QCOMPARE(viewer.stratiModel()->orderMode(), 1);
}

void TstMultiModelReportWidget::titleSpans()
{
    Viewer viewer(m_p->project, &m_p->catalogue, QStringLiteral("Multi"));
    // The title row of a block stretches over the three model columns. Blocks start at each sixth
    // row here, so rows 0 and 12 are titles and row 1 is an ordinary one.
    QCOMPARE(viewer.stratiView()->columnSpan(0, 0), 3);
    QCOMPARE(viewer.stratiView()->columnSpan(1, 0), 1);
    QCOMPARE(viewer.stratiView()->columnSpan(12, 0), 3);
    // The calibration blocks are seven rows high, so the second title is at row 7.
    QCOMPARE(viewer.calibrationView()->columnSpan(7, 0), 3);
    // One model: no spans.
    m_p->makeMulti({QStringLiteral("Poço A")}, QStringLiteral("Só um"));
    Viewer single(m_p->project, &m_p->catalogue, QStringLiteral("Só um"));
    QCOMPARE(single.stratiModel()->columnCount(), 1);
    // With a single column there is nothing to join, and columnSpan() answers 1 for a cell without
    // a span.
    QCOMPARE(single.stratiView()->columnSpan(0, 0), 1);
    QCOMPARE(single.boundaryConditionView()->columnSpan(0, 0), 1);
}

void TstMultiModelReportWidget::styleRows()
{
    Viewer viewer(m_p->project, &m_p->catalogue, QStringLiteral("Multi"));
    for (int row = 0; row < viewer.stratiModel()->rowCount(); ++row) {
        auto *delegate = qobject_cast<SgStyleEditionDelegate *>(viewer.stratiView()->itemDelegateForRow(row));
        // Only the fifth row of each block shows a style: rows 4, 10 and 16 for three layers.
        QCOMPARE(delegate != nullptr, row % 6 == 4);
        if (delegate)
            QCOMPARE(delegate->role(), int(Qt::UserRole));
    }
    // The delegate reads the text in the style sandbox: a text that reaches for the system
    // draws no style.
    const auto styleOf = [&viewer](const QString &layer, const QString &model) {
        auto *report = viewer.stratiModel();
        // Visits just the style rows, one per layer, and picks the column from the model's place
        // in modelNames().
        for (int row = 4; row < report->rowCount(); row += 6) {
            if (report->layerDataAtRow(row).first().value(0).toString() == layer)
                return report->index(row, report->modelNames().indexOf(model)).data(Qt::UserRole).toString();
        }
        return QString();
    };
    // The report hands the text on unchanged; it is refused only when it is turned into a style.
    QCOMPARE(styleOf(QStringLiteral("Meio"), QStringLiteral("Poço A")), QStringLiteral("os.exit(1)"));
    // The caller owns the style that sgStyleFromLua() returns, hence the unique_ptr. Null means
    // that the text gave no style.
    QVERIFY(!std::unique_ptr<SgStyle>(sgStyleFromLua(styleOf(QStringLiteral("Meio"), QStringLiteral("Poço A")))));
    QVERIFY(std::unique_ptr<SgStyle>(sgStyleFromLua(styleOf(QStringLiteral("Topo"), QStringLiteral("Poço B")))));
    viewer.resize(600, 800);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    // Grabbing paints at once, so the delegates really read the texts of the visible style rows.
    viewer.stratiView()->viewport()->grab();
    // A rebuild replaces them: the old ones are gone, the rows have new ones.
    QPointer<QAbstractItemDelegate> old = viewer.stratiView()->itemDelegateForRow(4);
    viewer.stratiModel()->rebuildModel();
    QVERIFY(!old);
    QVERIFY(viewer.stratiView()->itemDelegateForRow(4));
    // A rebuild must not leave a delegate on a row that shows no style.
    QVERIFY(!viewer.stratiView()->itemDelegateForRow(5));
}

void TstMultiModelReportWidget::informationHidesRows()
{
    Viewer viewer(m_p->project, &m_p->catalogue, QStringLiteral("Multi"));
    // Three layers of six rows, all visible at first.
    QCOMPARE(tstVisibleStratiRows(viewer).size(), 18);
    // An unticked kind disappears from each layer's block at once, here rows 2 and 5 of every six.
    viewer.setInformationList(0, tstWithout(viewer.informationList(0), {2, 5}));
    QCOMPARE(tstVisibleStratiRows(viewer),
             tstBlock("Topo", {0, 1, 3, 4}) + tstBlock("Meio", {0, 1, 3, 4}) + tstBlock("arenito", {0, 1, 3, 4}));
    viewer.setInformationList(1, tstWithout(viewer.informationList(1), {1}));
    // Kind 1 is hidden in each of the three groups: rows 1, 8 and 15.
    for (int row = 0; row < 21; ++row)
        QCOMPARE(viewer.boundaryConditionView()->isRowHidden(row), row % 7 == 1);
    // The calibration tab keeps its own list.
    for (int row = 0; row < 14; ++row)
        QVERIFY(!viewer.calibrationView()->isRowHidden(row));
}

void TstMultiModelReportWidget::informationDialog_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted") << true;
    QTest::newRow("cancelled") << false;
}

void TstMultiModelReportWidget::informationDialog()
{
    QFETCH(bool, accept);
    Viewer viewer(m_p->project, &m_p->catalogue, QStringLiteral("Multi"));
    viewer.tabWidget()->setCurrentIndex(2);
    QString title;
    ModalAnswerer answerer;
    // Set before the trigger because the dialog runs its own loop inside trigger(), and only the
    // handler can close it.
    answerer.dialogHandler = [&](QDialog *dialog) {
        auto *list = qobject_cast<QtCheckListDlg *>(dialog);
        // Some other dialog is closed rather than left waiting. The title then stays empty and the
        // comparison below fails.
        if (!list) {
            dialog->reject();
            return;
        }
        title = list->windowTitle();
        // The third kind ("Valor máximo") is unticked.
        list->model()->setData(list->model()->index(2, 0), Qt::Unchecked, Qt::CheckStateRole);
        accept ? list->okBtn->click() : list->cancelBtn->click();
    };
    viewer.selectInformationAction()->trigger();
    QCOMPARE(title, QStringLiteral("Informações apresentadas"));
    // Cancelling must drop the change already made in the dialog's model.
    QCOMPARE(tstUnchecked(viewer.informationList(2)), accept ? QList<int>{3} : QList<int>());
    // When accepted, kind 3 goes from both calibration groups: rows 3 and 10.
    for (int row = 0; row < 14; ++row)
        QCOMPARE(viewer.calibrationView()->isRowHidden(row), accept && row % 7 == 3);
    // The dialog edits the list of the current tab only.
    QVERIFY(tstUnchecked(viewer.informationList(1)).isEmpty());
}

void TstMultiModelReportWidget::layerChecksHideBlocks()
{
    Viewer viewer(m_p->project, &m_p->catalogue, QStringLiteral("Multi"));
    auto *model = viewer.stratiModel();
    // Row 6 is the name row of the second layer, "Meio", and carries its check box.
    QVERIFY(model->setData(model->index(6, 0), Qt::Unchecked, Qt::CheckStateRole));
    // Ticking by hand moves the action to the custom mode without the user choosing it there.
    QCOMPARE(viewer.visibleLayersAction()->checkedMode(), int(SelectModeAction::CustomSelection));
    // An unchecked layer shrinks to its name row instead of vanishing, so its box stays within
    // reach to tick it again.
    QCOMPARE(tstVisibleStratiRows(viewer),
             tstBlock("Topo", {0, 1, 2, 3, 4, 5}) + tstBlock("Meio", {0}) + tstBlock("arenito", {0, 1, 2, 3, 4, 5}));
    // The user's modes apply to the model; the name rows stay.
    viewer.visibleLayersAction()->actionFromMode(SelectModeAction::HideAllLayers)->trigger();
    QCOMPARE(tstVisibleStratiRows(viewer), tstBlock("Topo", {0}) + tstBlock("Meio", {0}) + tstBlock("arenito", {0}));
    // "Meio" is the only incomplete layer of the fixture, so it alone opens fully.
    viewer.visibleLayersAction()->actionFromMode(SelectModeAction::ShowIncompleteLayers)->trigger();
    QCOMPARE(tstVisibleStratiRows(viewer),
             tstBlock("Topo", {0}) + tstBlock("Meio", {0, 1, 2, 3, 4, 5}) + tstBlock("arenito", {0}));
    // A name row of an unticked kind hides too.
    viewer.setInformationList(0, tstWithout(viewer.informationList(0), {1}));
    QVERIFY(!viewer.stratiView()->isRowHidden(6));
}

void TstMultiModelReportWidget::customSelectionFallsBackOnRebuild()
{
    Viewer viewer(m_p->project, &m_p->catalogue, QStringLiteral("Multi"));
    auto *model = viewer.stratiModel();
    QVERIFY(model->setData(model->index(0, 0), Qt::Unchecked, Qt::CheckStateRole));
    QCOMPARE(viewer.visibleLayersAction()->checkedMode(), 4);
    model->rebuildModel();
    // A custom selection names layers that a rebuild may replace, so the action goes back to mode
    // 0 and all three layers are checked again.
    QCOMPARE(viewer.visibleLayersAction()->checkedMode(), 0);
    QCOMPARE(model->layersChecked().size(), 3);
    QCOMPARE(tstVisibleStratiRows(viewer).size(), 18);
    // After a rebuild the chosen mode applies to the new layers.
    viewer.visibleLayersAction()->actionFromMode(SelectModeAction::ShowCompleteLayers)->trigger();
    model->rebuildModel();
    // The complete layers are chosen anew from the rebuilt model, which leaves "Meio" out.
    QCOMPARE(model->layersChecked(), (QStringList{"Topo", "arenito"}));
}

void TstMultiModelReportWidget::stateRoundTrip_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("order");
    // Modes 0 to 3 are the menu's choices; 4 is the custom selection, the only one that uses the
    // next column.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("custom");
    // Applied to the information lists of all three tabs.
    QTest::addColumn<QList<int>>("hiddenInfo");
    // Group types are numbered across the tabs: 1 to 3 are boundary conditions, 4 and 5
    // calibration data.
    QTest::addColumn<QList<int>>("boundary");
    QTest::addColumn<QList<int>>("calibration");
    // Spells out the defaults, so a viewer nobody touched has to survive the round trip as well.
    QTest::newRow("fresh") << 0 << 1 << 0 << QStringList() << QList<int>() << QList<int>{1, 2, 3} << QList<int>{4, 5};
    QTest::newRow("by name, complete, second tab")
        << 1 << 0 << 1 << QStringList() << QList<int>{3} << QList<int>{2} << QList<int>{4, 5};
    QTest::newRow("custom layers") << 2 << 1 << 4 << QStringList{"Topo", "arenito"} << QList<int>{1, 5}
                                   << QList<int>() << QList<int>{5};
    QTest::newRow("hide all") << 0 << 0 << 3 << QStringList() << QList<int>() << QList<int>{1, 3} << QList<int>();
}

void TstMultiModelReportWidget::stateRoundTrip()
{
    QFETCH(int, tab);
    QFETCH(int, order);
    QFETCH(int, mode);
    QFETCH(QStringList, custom);
    QFETCH(QList<int>, hiddenInfo);
    QFETCH(QList<int>, boundary);
    QFETCH(QList<int>, calibration);
    QVariantMap state;
    {
        Viewer viewer(m_p->project, &m_p->catalogue, QStringLiteral("Multi"));
        (order == 1 ? viewer.orderByAgeAction() : viewer.orderByNameAction())->trigger();
        if (mode == 4) {
            // The menu cannot select the custom mode, so the layers are checked first and the
            // action is then set to match.
            viewer.stratiModel()->setLayersChecked(custom);
            viewer.visibleLayersAction()->setCheckedMode(4);
        } else {
            viewer.visibleLayersAction()->actionFromMode(mode)->trigger();
        }
        for (int t = 0; t < 3; ++t)
            viewer.setInformationList(t, tstWithout(viewer.informationList(t), hiddenInfo));
        viewer.boundaryConditionModel()->setGroupTypesChecked(boundary);
        viewer.calibrationModel()->setGroupTypesChecked(calibration);
        // Away from the first tab the layer actions are disabled.
        viewer.tabWidget()->setCurrentIndex(tab);
        viewer.saveStateAttributes(state);
    }
    // The layer names are saved only for a custom selection; the other modes work them out again
    // from the model.
    QCOMPARE(state.contains(QStringLiteral("Strati:CheckedData")), mode == 4);
    // Eight entries are always written: the tab, the layer order and mode, three information lists
    // and two group lists. The custom layer names make the ninth.
    QCOMPARE(state.size(), mode == 4 ? 9 : 8);
    // A separate viewer works out the expected layers directly from the model, without going
    // through a saved state.
    const QStringList expectedLayers = [&] {
        Viewer probe(m_p->project, &m_p->catalogue, QStringLiteral("Multi"));
        if (mode == 4)
            probe.stratiModel()->setLayersChecked(custom);
        else
            probe.stratiModel()->setLayersChecked(SelectModeAction::Mode(mode));
        // layersChecked() is compared as a list, so the probe needs the same order as the restored
        // viewer.
        probe.stratiModel()->setOrderMode(order);
        return probe.stratiModel()->layersChecked();
    }();
    Viewer back(m_p->project, &m_p->catalogue, QStringLiteral("Multi"));
    back.setStateAttributes(state);
    QCOMPARE(back.tabWidget()->currentIndex(), tab);
    QCOMPARE(back.stratiModel()->orderMode(), order);
    QCOMPARE(back.orderByAgeAction()->isChecked(), order == 1);
    QCOMPARE(back.orderByNameAction()->isChecked(), order == 0);
    QCOMPARE(back.visibleLayersAction()->checkedMode(), mode);
    QCOMPARE(back.stratiModel()->layersChecked(), expectedLayers);
    for (int t = 0; t < 3; ++t) {
        QList<int> hidden = hiddenInfo;
        // The first tab lists kinds 1 to 5 only, so a data row that hides kind 6 must not expect
        // it there.
        if (t == 0)
            hidden.removeAll(6);
        QCOMPARE(tstUnchecked(back.informationList(t)), hidden);
    }
    QCOMPARE(back.boundaryConditionModel()->groupTypesChecked(), boundary);
    QCOMPARE(back.calibrationModel()->groupTypesChecked(), calibration);
    // The restored lists already decide which rows show.
    for (int row = 0; row < 21; ++row) {
        // A title row shows even when its group is unchecked. With {1, 3} checked, row 7 is the
        // title of type 2 and shows, while row 9 is of type 9 / 7 + 1 = 2 and is hidden.
        const bool shown = (row % 7 == 0 || boundary.contains(row / 7 + 1)) && !hiddenInfo.contains(row % 7);
        QCOMPARE(back.boundaryConditionView()->isRowHidden(row), !shown);
    }
    QVariantMap again;
    back.saveStateAttributes(again);
    // Saving the restored viewer must give the same map, so nothing drifts when a page is opened
    // and saved repeatedly.
    QCOMPARE(again, state);
}

void TstMultiModelReportWidget::stateBytes()
{
    Viewer viewer(m_p->project, &m_p->catalogue, QStringLiteral("Multi"));
    viewer.setInformationList(0, tstWithout(viewer.informationList(0), {2}));
    // Unchecks "Meio", which switches to the custom mode and so adds the layer names to the state.
    QVERIFY(viewer.stratiModel()->setData(viewer.stratiModel()->index(6, 0), Qt::Unchecked, Qt::CheckStateRole));
    viewer.calibrationModel()->setGroupTypesChecked({5});
    const QVariantMap state = viewer.stateAttributes();
    QCOMPARE(state.value(QStringLiteral("SelectedTab")).toInt(), 0);
    QCOMPARE(state.value(QStringLiteral("Strati:OrderMode")).toInt(), 1);
    QCOMPARE(state.value(QStringLiteral("Strati:CheckedMode")).toInt(), 4);
    // A four-byte count, then a four-byte kind and a one-byte tick for each entry, highest kind
    // first. Kind 2 was unticked, so its entry ends in 00 and the other four end in 01.
    QCOMPARE(state.value(QStringLiteral("Strati:SelectedDataInfo")).toByteArray().toHex(),
             QByteArray("00000005" "0000000501" "0000000401" "0000000301" "0000000200" "0000000101"));
    // The same layout with six kinds: 4 bytes of count and 6 entries of 5 bytes, 34 in all.
    QCOMPARE(state.value(QStringLiteral("BoundaryConditions:SelectedDataInfo")).toByteArray().size(), 4 + 6 * 5);
    // A list of integers is a count followed by the values, four bytes each: one entry, type 5.
    QCOMPARE(state.value(QStringLiteral("Calibration:CheckedData")).toByteArray().toHex(),
             QByteArray("00000001" "00000005"));
    QCOMPARE(state.value(QStringLiteral("BoundaryConditions:CheckedData")).toByteArray().toHex(),
             QByteArray("00000003" "00000001" "00000002" "00000003"));
    QCOMPARE(stateListValue(state, QStringLiteral("Strati:CheckedData")), (QStringList{"Topo", "arenito"}));
    // Lists and maps are stored as raw bytes, not as variant lists, so the type is checked besides
    // the content.
    for (const QString &key : state.keys()) {
        if (key.endsWith(QLatin1String("Data")) || key.endsWith(QLatin1String("Info")))
            QCOMPARE(state.value(key).typeId(), QMetaType::QByteArray);
    }
}

void TstMultiModelReportWidget::damagedState_data()
{
    QTest::addColumn<QVariantMap>("state");
    QTest::addColumn<int>("order");
    QTest::addColumn<QList<int>>("strati");
    QTest::addColumn<QList<int>>("boundary");
    QTest::addColumn<int>("mode");
    // Writes a damaged value as readable hex in the layout that stateBytes() checks.
    const auto bytes = [](const char *hex) { return QVariant(QByteArray::fromHex(hex)); };
    // A missing order reads as 0, which means by name.
    QTest::newRow("empty order reads by name") << QVariantMap{{"SelectedTab", 1}} << 0 << QList<int>()
                                               << QList<int>{1, 2, 3} << 0;
    QTest::newRow("order 7 reads by name") << QVariantMap{{"Strati:OrderMode", 7}} << 0 << QList<int>()
                                           << QList<int>{1, 2, 3} << 0;
    // The count promises two entries but the data stops inside the second. The complete first
    // entry, kind 2 unticked, is not applied either: a map is taken whole or not at all.
    QTest::newRow("cut map changes nothing")
        << QVariantMap{{"Strati:OrderMode", 1}, {"Strati:SelectedDataInfo", bytes("00000002" "0000000200" "00")}}
        << 1 << QList<int>() << QList<int>{1, 2, 3} << 0;
    // Kind 9 is not in the list and is passed over, while the valid entry for kind 3 after it
    // still counts.
    QTest::newRow("unknown kinds skipped")
        << QVariantMap{{"Strati:OrderMode", 1}, {"Strati:SelectedDataInfo", bytes("00000002" "0000000900" "0000000300")}}
        << 1 << QList<int>{3} << QList<int>{1, 2, 3} << 0;
    // Unlike a cut map, a cut list keeps the values that were read: the count claims 2147483647
    // entries, one follows, and the result is {2}.
    QTest::newRow("huge list count keeps what is there")
        << QVariantMap{{"BoundaryConditions:CheckedData", bytes("7fffffff" "00000002")}} << 0 << QList<int>()
        << QList<int>{2} << 0;
    // 9 is no mode, so the action stays on 0 with all layers visible.
    QTest::newRow("mode out of range keeps the action")
        << QVariantMap{{"Strati:CheckedMode", 9}} << 0 << QList<int>() << QList<int>{1, 2, 3} << 0;
    // The mode is valid but no layer name follows the count, so the custom selection is empty and
    // no layer stays checked.
    QTest::newRow("custom without data unchecks all")
        << QVariantMap{{"Strati:CheckedMode", 4}, {"Strati:CheckedData", bytes("7fffffff")}} << 0 << QList<int>()
        << QList<int>{1, 2, 3} << 4;
}

void TstMultiModelReportWidget::damagedState()
{
    QFETCH(QVariantMap, state);
    QFETCH(int, order);
    QFETCH(QList<int>, strati);
    QFETCH(QList<int>, boundary);
    QFETCH(int, mode);
    // Rows about other keys get a complete boundary list, so their expected {1, 2, 3} does not
    // depend on how a missing one is read.
    if (!state.contains(QStringLiteral("BoundaryConditions:CheckedData")))
        state.insert(QStringLiteral("BoundaryConditions:CheckedData"), QByteArray::fromHex("00000003" "00000001"
                                                                                            "00000002" "00000003"));
    Viewer viewer(m_p->project, &m_p->catalogue, QStringLiteral("Multi"));
    viewer.setStateAttributes(state);
    QCOMPARE(viewer.stratiModel()->orderMode(), order);
    QCOMPARE(tstUnchecked(viewer.informationList(0)), strati);
    QCOMPARE(viewer.boundaryConditionModel()->groupTypesChecked(), boundary);
    QCOMPARE(viewer.visibleLayersAction()->checkedMode(), mode);
    // Only the custom row may end without checked layers; in the others the damage must not reach
    // the layer selection.
    QCOMPARE(viewer.stratiModel()->layersChecked().isEmpty(), mode == 4);
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TstMultiModelReportWidget)
#include "tst_displayViewerModelingMultiModelReportWidget.moc"
