// The marker and layer side panels: the list with its title, filter and first selection, the
// type proposed for a new object and a new object outside the filter, removal, one command per
// style change, and the layer panel's top and base markers (chosen, followed through undo, and
// made automatically with unique names in one step).
#include "markerCatalogueFixture.h"
#include "modalAnswerer.h"
#include "settingsSandbox.h"

#include "displayViewerLayerPanelWidget.h"
#include "displayViewerMarkerPanelWidget.h"
#include "markerStyleTextEvaluator.h"
#include "pdmLayer.h"
#include "pdmMarker.h"
#include "pdmMarkerComboBox.h"
#include "pdmMarkerCreationDlg.h"
#include "pdmMarkerTreeProxy.h"
#include "pdmuUndoManager.h"
#include "pdmuUpdMarker.h"
#include "qtOptionalMessageBox.h"
#include "sgStyleEditionBtn.h"
#include "sgStyleEditionDlg.h"
#include "sgStyleEditionWgt.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QUndoCommand>
#include <QTreeView>

namespace {
PdmuUndoStack *panelStack()
{
    return PdmuUndoManager::instance()->undoStack();
}

// Fills the creation dialogs that open with the name and type and accepts them; records the
// type each one proposed.
void panelPlayCreation(ModalAnswerer &answerer, const QString &name, const QString &type, QStringList *proposed)
{
    answerer.dialogHandler = [=](QDialog *dialog) {
        auto *creation = qobject_cast<PdmMarkerCreationDlg *>(dialog);
        if (!creation || creation->property("played").toBool()) {
            if (!creation)
                dialog->reject();
            return;
        }
        creation->setProperty("played", true);
        if (proposed)
            *proposed << creation->typeCmb->currentText();
        creation->nameLed->setText(name);
        creation->typeCmb->setEditText(type);
        if (creation->autoMarkerChk->isChecked())
            creation->autoMarkerChk->setChecked(false);
        creation->okBtn->click();
    };
}

QString panelCurrentName(DisplayViewerMarkerBaseObjectWidget *panel)
{
    return panel->currentObject() ? panel->currentObject()->name() : QString();
}
} // namespace

class TstDisplayViewerMarkerPanels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void emptyCatalogue_data();
    void emptyCatalogue();
    void firstObjectIsSelected();
    void proposedType_data();
    void proposedType();
    void newObjectOutsideTheFilter_data();
    void newObjectOutsideTheFilter();
    void removal_data();
    void removal();
    void styleChangeIsOneCommand();
    void chosenTopOrBase_data();
    void chosenTopOrBase();
    void typeRowClearsTheEnds();
    void resurrectedTopComesBack();
    void automaticNames_data();
    void automaticNames();
    void automaticQuestions_data();
    void automaticQuestions();

private:
    std::unique_ptr<DisplayViewerMarkerPanelWidget> markerPanel();
    std::unique_ptr<DisplayViewerLayerPanelWidget> layerPanel();
    void selectByName(DisplayViewerMarkerBaseObjectWidget *panel, const QString &name);

    TestSettingsSandbox m_settings;
    std::unique_ptr<MarkerTestProject> m_p;
    MarkerStyleTextEvaluator m_evaluator;
};

void TstDisplayViewerMarkerPanels::initTestCase()
{
    QVERIFY(m_settings.holdsStore());
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TstDisplayViewerMarkerPanels::init()
{
    QtOptionalMessageBox::resetMessage(QString());
    m_p = std::make_unique<MarkerTestProject>();
    QVERIFY2(m_p->ok, qPrintable(m_p->message));
    PdmStyleTextEvaluator::install(&m_evaluator);
}

void TstDisplayViewerMarkerPanels::cleanup()
{
    PdmuUndoManager::destroyInstance();
    m_p.reset();
    PdmStyleTextEvaluator::install(nullptr);
}

std::unique_ptr<DisplayViewerMarkerPanelWidget> TstDisplayViewerMarkerPanels::markerPanel()
{
    auto panel = std::make_unique<DisplayViewerMarkerPanelWidget>(m_p->markers.get(), nullptr);
    panel->initialize();
    return panel;
}

std::unique_ptr<DisplayViewerLayerPanelWidget> TstDisplayViewerMarkerPanels::layerPanel()
{
    auto panel = std::make_unique<DisplayViewerLayerPanelWidget>(m_p->layers(), nullptr, nullptr);
    panel->initialize();
    return panel;
}

void TstDisplayViewerMarkerPanels::selectByName(DisplayViewerMarkerBaseObjectWidget *panel, const QString &name)
{
    auto *tree = panel->findChild<QTreeView *>(QStringLiteral("objectTree"));
    const QModelIndexList found = tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, name, 1,
                                                       Qt::MatchFixedString | Qt::MatchRecursive);
    QCOMPARE(found.size(), 1);
    tree->setCurrentIndex(found.first());
}

void TstDisplayViewerMarkerPanels::emptyCatalogue_data()
{
    QTest::addColumn<bool>("layers");
    QTest::addColumn<QString>("title");
    QTest::newRow("markers") << false << QStringLiteral("Marcadores:");
    QTest::newRow("layers") << true << QStringLiteral("Camadas:");
}

void TstDisplayViewerMarkerPanels::emptyCatalogue()
{
    QFETCH(bool, layers);
    QFETCH(QString, title);
    std::unique_ptr<DisplayViewerMarkerBaseObjectWidget> panel;
    if (layers)
        panel = layerPanel();
    else
        panel = markerPanel();
    auto *tree = panel->findChild<QTreeView *>(QStringLiteral("objectTree"));
    QAbstractItemModelTester tester(tree->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(tree->model()->rowCount(), 0);
    QVERIFY(!tree->selectionModel()->hasSelection());
    QVERIFY(!panel->currentObject());
    QVERIFY(!panel->styleButton()->isEnabled());
    QVERIFY(!panel->findChild<QWidget *>(QStringLiteral("removeObjectBtn"))->isEnabled());
    QCOMPARE(panel->findChild<QLabel *>(QStringLiteral("titleLbl"))->text(), title);
    QCOMPARE(panel->findChild<QGroupBox *>(QStringLiteral("layerGrb"))->isVisibleTo(panel.get()), layers);
    QVERIFY(!panel->selectedMarker());
    // Removing with nothing selected only warns.
    ModalAnswerer answerer;
    panel->removeObjectTriggered();
    QCOMPARE(answerer.titles, QStringList{QStringLiteral("Aviso")});
    QCOMPARE(answerer.texts.value(0), layers ? QStringLiteral("Nenhuma camada está selecionada para remoção.")
                                             : QStringLiteral("Nenhum marcador está selecionado para remoção."));
}

void TstDisplayViewerMarkerPanels::firstObjectIsSelected()
{
    const QString b = m_p->marker(QStringLiteral("B"), QStringLiteral("Tipo 1"), 1200.0);
    m_p->marker(QStringLiteral("A"), QStringLiteral("Tipo 2"), 1100.0);
    auto panel = std::make_unique<DisplayViewerMarkerPanelWidget>(m_p->markers.get(), nullptr);
    QSignalSpy selected(panel.get(), &DisplayViewerMarkerBaseObjectWidget::objectSelected);
    panel->initialize();
    // The first object of the first type.
    QCOMPARE(panelCurrentName(panel.get()), QStringLiteral("B"));
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first().first().value<PdmSharedMarkerBaseObject>()->key(), b);
    QCOMPARE(panel->selectedMarker()->key(), b);
    QVERIFY(panel->styleButton()->isEnabled());
}

void TstDisplayViewerMarkerPanels::proposedType_data()
{
    QTest::addColumn<QStringList>("filter");
    QTest::addColumn<QString>("lastType");
    QTest::addColumn<QString>("proposed");
    // The row chosen in the tree before "+" (empty: the one the first creation left).
    QTest::addColumn<QString>("select");
    const QStringList all{"T1", "T2", "T3"};
    QTest::newRow("one type in the filter") << QStringList{"T1"} << QStringLiteral("T2") << QStringLiteral("T1")
                                            << QString();
    QTest::newRow("two types, the last one among them") << QStringList{"T1", "T2"} << QStringLiteral("T2")
                                                        << QStringLiteral("T2") << QString();
    // The selected type wins over the last one used and over the alphabet.
    QTest::newRow("a marker of another type selected") << all << QStringLiteral("T1") << QStringLiteral("T3")
                                                       << QStringLiteral("M T3");
    QTest::newRow("another type's row selected") << all << QStringLiteral("T1") << QStringLiteral("T2")
                                                 << QStringLiteral("T2");
}

void TstDisplayViewerMarkerPanels::proposedType()
{
    QFETCH(QStringList, filter);
    QFETCH(QString, lastType);
    QFETCH(QString, proposed);
    QFETCH(QString, select);
    for (const char *type : {"T1", "T2", "T3"})
        m_p->marker(QStringLiteral("M ") + QLatin1String(type), QString::fromLatin1(type), 1000.0);
    auto panel = markerPanel();
    // The first creation sets the last type (the filter is off then).
    {
        ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
        panelPlayCreation(answerer, QStringLiteral("Primeiro"), lastType, nullptr);
        panel->addObjectClicked();
    }
    panel->proxy()->setTypeFilter(QSet<QString>(filter.cbegin(), filter.cend()));
    if (!select.isEmpty())
        selectByName(panel.get(), select);
    QStringList seen;
    ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
    answerer.push(QMessageBox::No);
    panelPlayCreation(answerer, QStringLiteral("Segundo"), proposed, &seen);
    panel->addObjectClicked();
    QCOMPARE(seen, QStringList{proposed});
}

void TstDisplayViewerMarkerPanels::newObjectOutsideTheFilter_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("listed");
    QTest::newRow("no") << int(QMessageBox::No) << false;
    QTest::newRow("yes") << int(QMessageBox::Yes) << true;
}

void TstDisplayViewerMarkerPanels::newObjectOutsideTheFilter()
{
    QFETCH(int, answer);
    QFETCH(bool, listed);
    m_p->marker(QStringLiteral("A"), QStringLiteral("T1"), 1000.0);
    m_p->marker(QStringLiteral("B"), QStringLiteral("T2"), 1000.0);
    m_p->marker(QStringLiteral("C"), QStringLiteral("T3"), 1000.0);
    auto panel = markerPanel();
    panel->proxy()->setTypeFilter({QStringLiteral("T1")});
    auto *title = panel->findChild<QLabel *>(QStringLiteral("titleLbl"));
    QCOMPARE(title->text(), QStringLiteral("Marcadores (filtro aplicado):"));
    ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
    answerer.push(answer);
    panelPlayCreation(answerer, QStringLiteral("Novo"), QStringLiteral("T2"), nullptr);
    panel->addObjectClicked();
    QCOMPARE(answerer.texts, QStringList{QStringLiteral(
                                 "O tipo do novo marcador não está presente no filtro.\nDeseja listar marcadores do tipo \"T2\" também?")});
    QVERIFY(m_p->markers->markerByName(QStringLiteral("Novo")));
    QCOMPARE(panelStack()->count(), 1);
    QCOMPARE(panel->proxy()->typeFilter().contains(QStringLiteral("T2")), listed);
    QCOMPARE(panelCurrentName(panel.get()), listed ? QStringLiteral("Novo") : QStringLiteral("A"));
    QCOMPARE(title->text(), QStringLiteral("Marcadores (filtro aplicado):"));
}

void TstDisplayViewerMarkerPanels::removal_data()
{
    QTest::addColumn<bool>("layers");
    QTest::addColumn<int>("answer");
    QTest::newRow("marker, yes") << false << int(QMessageBox::Yes);
    QTest::newRow("marker, no") << false << int(QMessageBox::No);
    QTest::newRow("layer, yes") << true << int(QMessageBox::Yes);
}

void TstDisplayViewerMarkerPanels::removal()
{
    QFETCH(bool, layers);
    QFETCH(int, answer);
    m_p->marker(QStringLiteral("A"), QStringLiteral("T1"), 1000.0);
    m_p->layer(QStringLiteral("L"), QStringLiteral("C"), 1000.0, 1100.0);
    std::unique_ptr<DisplayViewerMarkerBaseObjectWidget> panel;
    if (layers)
        panel = layerPanel();
    else
        panel = markerPanel();
    PdmMarkerManagerBase *manager = layers ? static_cast<PdmMarkerManagerBase *>(m_p->layers()) : m_p->markers.get();
    const QString name = layers ? QStringLiteral("L") : QStringLiteral("A");
    selectByName(panel.get(), name);
    ModalAnswerer answerer;
    answerer.push(answer);
    panel->removeObjectTriggered();
    QCOMPARE(answerer.texts, QStringList{layers ? QStringLiteral("Deseja realmente remover a camada \"L\" do projeto?")
                                                : QStringLiteral("Deseja realmente remover o marcador \"A\" do projeto?")});
    const bool removed = answer == QMessageBox::Yes;
    QCOMPARE(manager->objectByName(name).isNull(), removed);
    QCOMPARE(panelStack()->count(), removed ? 1 : 0);
    if (removed) {
        QVERIFY(panelCurrentName(panel.get()) != name);
        panelStack()->undo();
        QVERIFY(manager->objectByName(name));
    }
}

void TstDisplayViewerMarkerPanels::styleChangeIsOneCommand()
{
    const QString a = m_p->marker(QStringLiteral("A"), QStringLiteral("T1"), 1000.0);
    auto panel = markerPanel();
    QCOMPARE(panel->currentObject()->key(), a);
    SgStyleEditionBtn *button = panel->styleButton();
    const QString text =
        QStringLiteral("local style = SgStyle:new(SgPen:new(red), SgBrush:new(blue), nil) return style");
    button->dialog()->updateStyle(text);
    const QString expected = button->dialog()->styleText();
    QSignalSpy echoes(m_p->markers.get(), &PdmMarkerManagerBase::mmbObjectStyleChanged);
    emit button->styleChanged();
    QCOMPARE(panelStack()->count(), 1);
    QCOMPARE(echoes.size(), 1);
    QCOMPARE(m_p->markers->styleText(a), expected);
    // The same style again pushes nothing.
    emit button->styleChanged();
    QCOMPARE(panelStack()->count(), 1);
    // A change made elsewhere shows in the button.
    panelStack()->undo();
    QCOMPARE(button->dialog()->openingText(), m_p->markers->styleText(a));
}

void TstDisplayViewerMarkerPanels::chosenTopOrBase_data()
{
    QTest::addColumn<bool>("top");
    QTest::addColumn<bool>("same");
    QTest::newRow("top, the same marker") << true << true;
    QTest::newRow("top, another marker") << true << false;
    QTest::newRow("base, the same marker") << false << true;
    QTest::newRow("base, another marker") << false << false;
}

void TstDisplayViewerMarkerPanels::chosenTopOrBase()
{
    QFETCH(bool, top);
    QFETCH(bool, same);
    const QString other = m_p->marker(QStringLiteral("Outro"), QStringLiteral("M"), 900.0);
    const QString layer = m_p->layer(QStringLiteral("L"), QStringLiteral("C"), 1000.0, 1100.0);
    auto panel = layerPanel();
    QCOMPARE(panel->currentObject()->key(), layer);
    auto *topRdb = panel->findChild<QRadioButton *>(QStringLiteral("topMarkerRdb"));
    auto *bottomRdb = panel->findChild<QRadioButton *>(QStringLiteral("bottomMarkerRdb"));
    QVERIFY(topRdb->isChecked());
    QCOMPARE(panel->topMarkerBox()->currentMarker()->name(), QStringLiteral("L_t"));
    QCOMPARE(panel->bottomMarkerBox()->currentMarker()->name(), QStringLiteral("L_b"));
    // Start from the other radio button so that the check shows.
    (top ? bottomRdb : topRdb)->setChecked(true);
    PdmMarkerComboBox *box = top ? panel->topMarkerBox() : panel->bottomMarkerBox();
    const QString before = top ? m_p->layers()->topMarkerKey(layer) : m_p->layers()->bottomMarkerKey(layer);
    box->setCurrentMarkerKey(same ? before : other);
    QCOMPARE(panelStack()->count(), same ? 0 : 1);
    QVERIFY((top ? topRdb : bottomRdb)->isChecked());
    const QString after = top ? m_p->layers()->topMarkerKey(layer) : m_p->layers()->bottomMarkerKey(layer);
    QCOMPARE(after, same ? before : other);
    // The next pick goes to the chosen end.
    QCOMPARE(panel->selectedMarker()->key(), after);
    if (!same) {
        panelStack()->undo();
        QCOMPARE(box->currentMarker()->key(), before);
    }
}

void TstDisplayViewerMarkerPanels::typeRowClearsTheEnds()
{
    m_p->layer(QStringLiteral("L"), QStringLiteral("C"), 1000.0, 1100.0);
    auto panel = layerPanel();
    auto *grb = panel->findChild<QGroupBox *>(QStringLiteral("layerGrb"));
    QVERIFY(grb->isEnabled());
    auto *tree = panel->findChild<QTreeView *>(QStringLiteral("objectTree"));
    tree->setCurrentIndex(tree->model()->index(0, 0));
    QVERIFY(!panel->currentObject());
    QVERIFY(!grb->isEnabled());
    QVERIFY(!panel->topMarkerBox()->currentMarker());
    QVERIFY(!panel->bottomMarkerBox()->currentMarker());
    QVERIFY(!panel->selectedMarker());
}

void TstDisplayViewerMarkerPanels::resurrectedTopComesBack()
{
    const QString layer = m_p->layer(QStringLiteral("L"), QStringLiteral("C"), 1000.0, 1100.0);
    auto panel = layerPanel();
    const QString top = m_p->layers()->topMarkerKey(layer);
    PdmuUndoManager::instance()->pushCommand(new PdmuUpdMarker::removeMarker(m_p->markers.get(), top));
    panelStack()->undo();
    QVERIFY(panel->topMarkerBox()->currentMarker());
    QCOMPARE(panel->topMarkerBox()->currentMarker()->key(), top);
    QCOMPARE(panel->findChild<QComboBox *>(QStringLiteral("topMarkerCmb"))->currentText(), QStringLiteral("L_t"));
}

void TstDisplayViewerMarkerPanels::automaticNames_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("base");
    QTest::newRow("free names") << QStringList() << QStringLiteral("L_Topo") << QStringLiteral("L_Base");
    QTest::newRow("top name taken") << QStringList{"L_Topo"} << QStringLiteral("L_Topo (1)") << QStringLiteral("L_Base");
    QTest::newRow("top name and its first number taken")
        << QStringList{"L_Topo", "L_Topo (1)", "L_Base"} << QStringLiteral("L_Topo (2)") << QStringLiteral("L_Base (1)");
}

void TstDisplayViewerMarkerPanels::automaticNames()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, top);
    QFETCH(QString, base);
    for (const QString &name : existing)
        m_p->marker(name, QStringLiteral("M"), 1000.0);
    bool created = false;
    const PdmSharedLayer layer = m_p->layers()->createLayer(QStringLiteral("L"), QStringLiteral("C"), QString(), {},
                                                            QString(), &created, true);
    const int markersBefore = m_p->markers->keys().size();
    auto panel = layerPanel();
    ModalAnswerer answerer;
    panel->createAutoMarkersClicked();
    QVERIFY(answerer.texts.isEmpty());
    QCOMPARE(panelStack()->count(), 1);
    QVERIFY(panelStack()->command(0)->text().endsWith(QStringLiteral("Criação de marcadores automáticos")));
    QCOMPARE(layer->topMarker()->name(), top);
    QCOMPARE(layer->bottomMarker()->name(), base);
    QVERIFY(layer->topMarker()->hasType(QStringLiteral("Marcadores automáticos")));
    QCOMPARE(panel->topMarkerBox()->currentMarker()->name(), top);
    panelStack()->undo();
    QCOMPARE(m_p->markers->keys().size(), markersBefore);
    QVERIFY(!layer->topMarker());
    QVERIFY(!layer->bottomMarker());
}

void TstDisplayViewerMarkerPanels::automaticQuestions_data()
{
    QTest::addColumn<bool>("hasTop");
    QTest::addColumn<bool>("hasBase");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("newTop");
    QTest::addColumn<bool>("newBase");
    const QString both = QStringLiteral("Substituir os dois marcadores da camada L?");
    const QString onlyTop = QStringLiteral("O marcador automático da base da camada L vai ser criado.\nJá existe um "
                                           "marcador de topo na camada, deseja substituir?");
    const QString onlyBase = QStringLiteral("O marcador automático do topo da camada L vai ser criado.\nJá existe um "
                                            "marcador de base na camada, deseja substituir?");
    QTest::newRow("both, no") << true << true << int(QMessageBox::No) << both << false << false;
    QTest::newRow("both, yes") << true << true << int(QMessageBox::Yes) << both << true << true;
    QTest::newRow("top, cancel") << true << false << int(QMessageBox::Cancel) << onlyTop << false << false;
    QTest::newRow("top, no") << true << false << int(QMessageBox::No) << onlyTop << false << true;
    QTest::newRow("top, yes") << true << false << int(QMessageBox::Yes) << onlyTop << true << true;
    QTest::newRow("base, cancel") << false << true << int(QMessageBox::Cancel) << onlyBase << false << false;
    QTest::newRow("base, no") << false << true << int(QMessageBox::No) << onlyBase << true << false;
}

void TstDisplayViewerMarkerPanels::automaticQuestions()
{
    QFETCH(bool, hasTop);
    QFETCH(bool, hasBase);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QFETCH(bool, newTop);
    QFETCH(bool, newBase);
    const QString layer = m_p->layer(QStringLiteral("L"), QStringLiteral("C"), 1000.0, 1100.0);
    const QString top = m_p->layers()->topMarkerKey(layer);
    const QString base = m_p->layers()->bottomMarkerKey(layer);
    if (!hasTop)
        m_p->layers()->setTopMarker(layer, QString());
    if (!hasBase)
        m_p->layers()->setBottomMarker(layer, QString());
    auto panel = layerPanel();
    ModalAnswerer answerer;
    answerer.push(answer);
    panel->createAutoMarkersClicked();
    QCOMPARE(answerer.texts, QStringList{question});
    QCOMPARE(panelStack()->count(), newTop || newBase ? 1 : 0);
    const PdmSharedLayer l = m_p->layers()->layer(layer);
    QCOMPARE(l->topMarkerKey() != (hasTop ? top : QString()), newTop);
    QCOMPARE(l->bottomMarkerKey() != (hasBase ? base : QString()), newBase);
    if (newTop)
        QCOMPARE(l->topMarker()->name(), QStringLiteral("L_Topo"));
    if (newBase)
        QCOMPARE(l->bottomMarker()->name(), QStringLiteral("L_Base"));
    if (panelStack()->count() == 1) {
        panelStack()->undo();
        QCOMPARE(l->topMarkerKey(), hasTop ? top : QString());
        QCOMPARE(l->bottomMarkerKey(), hasBase ? base : QString());
    }
}

QTEST_MAIN(TstDisplayViewerMarkerPanels)
#include "tst_displayViewerMarkerPanels.moc"
