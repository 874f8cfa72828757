/*
 * Lets the user pick a well, its input curves and its zones, then runs the analysis script on them
 * and records the run for undo. A change of well goes to the analysis object, whose dataChanged
 * signal makes the dialog rebuild both tables. Execution gathers the ticked rows, passes them to
 * Lua as globals and calls pdmMain(), while printed text flows back into the output box. A running
 * flag, disabled widgets and an application-wide event filter together keep the selection and the
 * window unchanged until the script ends.
 */
#include "petroPhysicalAnalysisDlg.h"

#include "callStack.h"
#include "luaBusyProgress.h"
#include "luaEventSwitch.h"
#include "luaSandbox.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmLuaObject.h"
#include "pdmLuaUndo.h"
#include "pdmProject.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "pdmZone.h"
#include "petroPhysicalAnalysis.h"
#include "project.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QMessageBox>
#include <QScrollBar>
#include <QSet>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QVBoxLayout>

namespace {

// A check box centred in a plain widget, for a table cell.
QWidget *petroCheckCell(QCheckBox **check, bool ticked)
{
    // Created without a parent: setCellWidget() later gives the holder to the table, which then
    // deletes it along with the check box.
    auto *holder = new QWidget;
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(2, 0, 2, 0);
    *check = new QCheckBox(holder);
    (*check)->setTristate(false);
    (*check)->setChecked(ticked);
    layout->addWidget(*check);
    return holder;
}

// Drops the user's input while an analysis runs: the count hook and the prints let every other
// event through, so nothing queued by the window system waits for the run's end.
class PetroRunInputBlocker : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Returning true stops the event before it reaches its target. Paint, timer and close
        // events still pass, so the window keeps redrawing and closeEvent() has to refuse closing
        // by itself.
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        default:
            return false;
        }
    }
};

} // namespace

// The row must already exist in the table, because setItem() does nothing useful for a row out of
// range. Zones start ticked, so a run covers all of them unless the user unticks some.
ZoneItem::ZoneItem(const PdmSharedZone &zone, QTableWidget *table, int row) : m_zone(zone), m_table(table)
{
    CALL_STACK_SCOPE("ZoneItem::ZoneItem");
    m_nameCell = new QTableWidgetItem(zone->name());
    m_nameCell->setFlags(Qt::ItemIsEnabled);
    table->setItem(row, 1, m_nameCell);
    m_checkHolder = petroCheckCell(&m_check, true);
    table->setCellWidget(row, 0, m_checkHolder);
}

PdmSharedZone ZoneItem::zone() const
{
    return m_zone;
}

QCheckBox *ZoneItem::checkBox() const
{
    return m_check;
}

// Hides the row instead of removing it. Removal would delete the name cell and the check box that
// this item still points to. The disabled box and the null zone make selectedZoneNames() and
// zoneRemoved() pass over it from now on.
void ZoneItem::setDisable()
{
    CALL_STACK_SCOPE("ZoneItem::setDisable");
    m_check->setEnabled(false);
    m_nameCell->setFlags(Qt::NoItemFlags);
    m_table->setRowHidden(m_nameCell->row(), true);
    m_zone.reset();
}

DataItem::DataItem(const PdmSharedSemantic &semantic, const PdmSharedWell &well, QTableWidget *table)
    : m_semantic(semantic), m_well(well), m_table(table), m_combo(nullptr)
{
    CALL_STACK_SCOPE("DataItem::DataItem");
    // Unlike a ZoneItem, this one appends its own row: with 3 rows present it takes index 3 and
    // the count becomes 4.
    m_row = table->rowCount();
    table->setRowCount(m_row + 1);
    m_nameCell = new QTableWidgetItem(semantic->displayName());
    m_nameCell->setData(Qt::UserRole, semantic->tag());
    m_nameCell->setFlags(Qt::ItemIsEnabled);
    table->setItem(m_row, 1, m_nameCell);
    m_checkHolder = petroCheckCell(&m_check, false);
    table->setCellWidget(m_row, 0, m_checkHolder);
}

// Works once per item: a second call, or an empty list, changes nothing. The box is ticked only
// here, so a row without curves stays unticked.
void DataItem::setData(const QList<PdmSharedNumericCurve> &curves)
{
    CALL_STACK_SCOPE("DataItem::setData");
    if (curves.isEmpty() || !m_curves.isEmpty() || m_combo)
        return;
    m_combo = new QComboBox;
    for (const PdmSharedNumericCurve &curve : curves) {
        const PdmSharedCurveGroup group = curve->group();
        // The label is both the text shown and the key that selectedCurve() looks up. Curve "GR"
        // of group "G1" becomes "G1:GR", and a curve without a group becomes ":GR".
        const QString label = QStringLiteral("%1:%2").arg(group ? group->name() : QString(), curve->name());
        m_curves.insert(label, curve);
        m_combo->addItem(label);
    }
    m_table->setCellWidget(m_row, 2, m_combo);
    m_combo->setCurrentIndex(0);
    m_check->setChecked(true);
}

// Null when setData() never built a combo box.
PdmSharedCurve DataItem::selectedCurve() const
{
    return m_combo ? m_curves.value(m_combo->currentText()) : PdmSharedCurve();
}

PdmSharedSemantic DataItem::semantic() const
{
    return m_semantic;
}

QCheckBox *DataItem::checkBox() const
{
    return m_check;
}

QComboBox *DataItem::comboBox() const
{
    return m_combo;
}

PetroPhysicalAnalysisDlg::PetroPhysicalAnalysisDlg(Project *project, const QString &envScript, QtBusyProgressBar *bar,
                                                   QWidget *parent)
    : QDialog(parent), m_project(project), m_envScript(envScript), m_bar(bar)
{
    CALL_STACK_SCOPE("PetroPhysicalAnalysisDlg::PetroPhysicalAnalysisDlg");
    setupUi(this);
    // A null project leaves the handles below empty. The dialog still opens, with no wells to
    // choose.
    if (m_project) {
        m_pdmProject = m_project->pdmProject();
        m_dataManager = m_project->dataManager();
        m_semanticManager = m_dataManager ? m_dataManager->semanticManager() : nullptr;
    }
    // Needs the project and data manager from above. Its constructor already runs the environment
    // script, so a warning box may appear before the dialog does.
    m_analysis = new PetroPhysicalAnalysis(m_pdmProject, m_dataManager);
    m_textColor = outputTed->textColor();
    if (m_pdmProject) {
        connect(m_pdmProject.data(), &PdmProject::wellAdded, this, &PetroPhysicalAnalysisDlg::wellListChanged);
        connect(m_pdmProject.data(), &PdmProject::wellRemoved, this, &PetroPhysicalAnalysisDlg::wellListChanged);
    }
    // Added and removed wells both arrive through the dialog's own signal, so one connection
    // refreshes the list.
    connect(this, &PetroPhysicalAnalysisDlg::wellListChanged, this, &PetroPhysicalAnalysisDlg::setWellList);
    connect(m_analysis, &PetroPhysicalAnalysis::dataChanged, this, &PetroPhysicalAnalysisDlg::updateInterface);
    // Filled by hand because dataChanged is emitted only when a well is set.
    setWellList();
    setDataPanel();
    setZonePanel();
}

// The items are deleted while the tables they refer to still exist, as the child widgets go later,
// in the base destructor. The analysis has no parent object and so needs its own delete.
PetroPhysicalAnalysisDlg::~PetroPhysicalAnalysisDlg()
{
    CALL_STACK_SCOPE("PetroPhysicalAnalysisDlg::~PetroPhysicalAnalysisDlg");
    clearTabs();
    clearTable();
    delete m_analysis;
}

bool PetroPhysicalAnalysisDlg::isRunning() const
{
    return m_running;
}

PetroPhysicalAnalysis *PetroPhysicalAnalysisDlg::analysis() const
{
    return m_analysis;
}

QList<ZoneItem *> PetroPhysicalAnalysisDlg::zoneItems() const
{
    return m_zoneItems;
}

QList<DataItem *> PetroPhysicalAnalysisDlg::dataItems() const
{
    return m_dataItems;
}

void PetroPhysicalAnalysisDlg::setWellList()
{
    CALL_STACK_SCOPE("PetroPhysicalAnalysisDlg::setWellList");
    QStringList names;
    if (m_pdmProject) {
        for (const PdmWellHandle &handle : m_pdmProject->wells()) {
            if (const PdmSharedWell well = handle.data())
                names << well->name();
        }
    }
    // Clearing and refilling would otherwise run on_wellCmb_currentIndexChanged() in the middle of
    // the rebuild, with the list half filled.
    wellCmb->blockSignals(true);
    wellCmb->clear();
    wellCmb->addItem(tr("Selecione"));
    wellCmb->addItems(names);
    wellCmb->blockSignals(false);
    wellCmb->setCurrentIndex(0);
}

void PetroPhysicalAnalysisDlg::on_wellCmb_currentIndexChanged(int)
{
    CALL_STACK_SCOPE("PetroPhysicalAnalysisDlg::on_wellCmb_currentIndexChanged");
    if (m_running)
        return;
    const QString text = wellCmb->currentText();
    PdmSharedWell well;
    // The first entry is a prompt, not a well. It leaves the pointer null, and passing that on
    // empties both tables.
    if (text != tr("Selecione") && m_pdmProject)
        well = m_pdmProject->wellByName(text);
    m_analysis->setWell(well);
}

void PetroPhysicalAnalysisDlg::updateInterface()
{
    CALL_STACK_SCOPE("PetroPhysicalAnalysisDlg::updateInterface");
    setDataPanel();
    setZonePanel();
}

void PetroPhysicalAnalysisDlg::clearTable()
{
    CALL_STACK_SCOPE("PetroPhysicalAnalysisDlg::clearTable");
    // The table owns the cells and their widgets and deletes them here. The DataItem objects only
    // refer to them and are freed separately below.
    dataTree->clearContents();
    dataTree->setRowCount(0);
    qDeleteAll(m_dataItems);
    m_dataItems.clear();
}

void PetroPhysicalAnalysisDlg::clearTabs()
{
    CALL_STACK_SCOPE("PetroPhysicalAnalysisDlg::clearTabs");
    zoneList->clearContents();
    zoneList->setRowCount(0);
    qDeleteAll(m_zoneItems);
    m_zoneItems.clear();
}

// Shows only the inputs for which the well has at least one numeric curve, so with no well the
// table is empty.
void PetroPhysicalAnalysisDlg::setDataPanel()
{
    CALL_STACK_SCOPE("PetroPhysicalAnalysisDlg::setDataPanel");
    clearTable();
    for (const QString &tag : m_analysis->inputSemantics()) {
        const PdmSharedSemantic semantic = m_semanticManager ? m_semanticManager->semanticByTag(tag) : PdmSharedSemantic();
        const QList<PdmSharedNumericCurve> curves = m_analysis->curves(semantic);
        if (curves.isEmpty())
            continue;
        auto *item = new DataItem(semantic, m_analysis->well(), dataTree);
        item->setData(curves);
        m_dataItems.append(item);
    }
    fixTableFields(dataTree);
}

void PetroPhysicalAnalysisDlg::setZonePanel()
{
    CALL_STACK_SCOPE("PetroPhysicalAnalysisDlg::setZonePanel");
    clearTabs();
    const PdmSharedWell well = m_analysis->well();
    // Without this, removals in a well chosen earlier would still reach zoneRemoved().
    if (m_zoneWell && m_zoneWell != well)
        disconnect(m_zoneWell.data(), &PdmWell::zoneRemoved, this, &PetroPhysicalAnalysisDlg::zoneRemoved);
    m_zoneWell = well;
    if (well) {
        const QList<PdmZoneHandle> zones = well->zones();
        // ZoneItem needs its row to exist, so the table first gets one row per handle and is
        // trimmed afterwards. With 5 handles of which 2 no longer resolve, rows 0 to 2 are filled
        // and the count drops to 3.
        zoneList->setRowCount(zones.size());
        int row = 0;
        for (const PdmZoneHandle &handle : zones) {
            if (const PdmSharedZone zone = handle.data())
                m_zoneItems.append(new ZoneItem(zone, zoneList, row++));
        }
        zoneList->setRowCount(row);
        // The panel may be rebuilt for the same well. The unique connection then keeps a removal
        // from being delivered twice.
        connect(well.data(), &PdmWell::zoneRemoved, this, &PetroPhysicalAnalysisDlg::zoneRemoved,
                Qt::UniqueConnection);
    }
    fixTableFields(zoneList);
}

void PetroPhysicalAnalysisDlg::fixTableFields(QTableWidget *table)
{
    CALL_STACK_SCOPE("PetroPhysicalAnalysisDlg::fixTableFields");
    table->resizeRowsToContents();
    table->resizeColumnsToContents();
    // Long semantic names leave the curve column room.
    if (table == dataTree && table->columnWidth(1) > 160)
        table->setColumnWidth(1, 160);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
}

void PetroPhysicalAnalysisDlg::zoneRemoved(const PdmZoneHandle &handle)
{
    CALL_STACK_SCOPE("PetroPhysicalAnalysisDlg::zoneRemoved");
    const PdmSharedZone removed = handle.data();
    for (ZoneItem *item : std::as_const(m_zoneItems)) {
        // The handle may no longer resolve to a zone, so the ids are compared as well. Items
        // already disabled hold a null zone and are skipped.
        if (item->zone() && (item->zone() == removed || item->zone()->id() == handle.id())) {
            item->setDisable();
            return;
        }
    }
}

// Keyed by the tag of the curve's semantic, so there is at most one curve for each tag. Unticked
// rows and curves without a semantic are left out.
QMap<QString, PdmSharedCurve> PetroPhysicalAnalysisDlg::selectedCurves() const
{
    CALL_STACK_SCOPE("PetroPhysicalAnalysisDlg::selectedCurves");
    QMap<QString, PdmSharedCurve> curves;
    for (DataItem *item : m_dataItems) {
        if (!item->checkBox()->isChecked())
            continue;
        const PdmSharedCurve curve = item->selectedCurve();
        if (curve && curve->semantic())
            curves.insert(curve->semantic()->tag(), curve);
    }
    return curves;
}

QStringList PetroPhysicalAnalysisDlg::selectedZoneNames() const
{
    CALL_STACK_SCOPE("PetroPhysicalAnalysisDlg::selectedZoneNames");
    QStringList names;
    for (ZoneItem *item : m_zoneItems) {
        if (item->checkBox()->isEnabled() && item->checkBox()->isChecked() && item->zone())
            names << item->zone()->name();
    }
    return names;
}

// Puts the normal colour back after the insertion, so that coloured status lines do not tint what
// follows.
void PetroPhysicalAnalysisDlg::write(const QString &text, const QColor &color)
{
    outputTed->moveCursor(QTextCursor::End);
    outputTed->setTextColor(color);
    outputTed->insertPlainText(text);
    outputTed->setTextColor(m_textColor);
}

// The scripts' print: a line holding "DBG:" after its first character is a debugging line.
void PetroPhysicalAnalysisDlg::outputToTextEdit(void *userData, const QString &text)
{
    // The callback is handed no object, so the dialog travels as the user data given to
    // redirectPrint().
    auto *dialog = static_cast<PetroPhysicalAnalysisDlg *>(userData);
    // "[DBG: x" finds the mark at 1 and is dropped, while "DBG: x" finds it at 0 and is printed.
    if (text.indexOf(QLatin1String("DBG:")) > 0)
        return;
    dialog->outputTed->moveCursor(QTextCursor::End);
    dialog->outputTed->setTextColor(dialog->m_textColor);
    dialog->outputTed->insertPlainText(text);
    dialog->outputTed->verticalScrollBar()->setValue(dialog->outputTed->verticalScrollBar()->maximum());
    // Lets the window redraw during a long script. User input that arrives here is swallowed by
    // the filter installed in execScript().
    luaProcessPendingEvents();
}

// The flag backs up the disabled widgets: reject() and closeEvent() can be reached without any
// button and test it themselves.
void PetroPhysicalAnalysisDlg::setRunning(bool running)
{
    m_running = running;
    execBtn->setEnabled(!running);
    cancelBtn->setEnabled(!running);
    groupBox->setEnabled(!running);
    wellCmb->setEnabled(!running);
}

// Checks everything before the script starts: environment, well and curves, single group, then
// zones. Each failed check reports to the user and returns false with nothing recorded for undo.
bool PetroPhysicalAnalysisDlg::execScript()
{
    CALL_STACK_SCOPE("PetroPhysicalAnalysisDlg::execScript");
    // The joined text is "\npdmMain()\n", which puts the call on the second line. The function
    // itself must already be defined in the environment.
    const QString script = QStringList{QString(), QStringLiteral("pdmMain()"), QString()}.join(QLatin1Char('\n'));
    m_textColor = outputTed->textColor();
    outputTed->clear();
    SandboxedLuaEnv env;
    QString error;
    if (!petroPrepareEnvironment(&env, m_pdmProject, m_dataManager, PDML_WRITE_ALL, PDML_UNDO_RECORD, &error)) {
        QMessageBox::warning(this, tr("Erro"), tr("Falha ao preparar ambiente para execução da análise:\n%1").arg(error));
        return false;
    }
    // Has to follow the preparation, which creates the Lua state that the redirection acts on.
    env.redirectPrint(&PetroPhysicalAnalysisDlg::outputToTextEdit, this, QStringLiteral("print"));
    const PdmSharedWell well = m_analysis->well();
    const QMap<QString, PdmSharedCurve> curves = selectedCurves();
    if (!well || curves.isEmpty()) {
        write(tr(" Nenhuma curva selecionada para análise.\n"), Qt::darkRed);
        write(tr(" Processo encerrado.") + QLatin1Char('\n'), Qt::darkRed);
        return false;
    }
    // The script knows the curves by name only: curves of two groups are told apart here.
    QSet<PdmId> groups;
    // A curve without a group counts as a group of its own kind: two curves of one group plus one
    // with none give two ids, and the run is refused.
    for (const PdmSharedCurve &curve : curves)
        groups.insert(curve->group() ? curve->group()->id() : PdmId());
    if (groups.size() > 1) {
        write(QLatin1Char(' ') +
                  tr("Todas as curvas selecionadas para análise devem pertencer a um mesmo grupo de curvas.") +
                  QLatin1Char('\n'),
              Qt::darkRed);
        write(tr(" Processo encerrado.") + QLatin1Char('\n'), Qt::darkRed);
        return false;
    }
    setInputCurveNamesGlobal(&env, curves);
    setWellNameGlobal(&env, well);
    const QStringList zones = selectedZoneNames();
    if (zones.isEmpty()) {
        write(tr(" Nenhuma zona selecionada para análise.\n"), Qt::darkRed);
        write(tr(" Processo encerrado.") + QLatin1Char('\n'), Qt::darkRed);
        return false;
    }
    setZoneNamesTableGlobal(&env, zones);
    write(tr("--- Iniciando execução ---\n"), Qt::darkGreen);
    // Created after the last early return, so a refused run leaves no record behind. It is given
    // the curves and zones as selected now, the same ones set as globals above.
    auto *record = new PdmLuaUndoPetroAnalysis(m_pdmProject, m_dataManager, m_envScript, PDML_WRITE_ALL, script, well,
                                               curves, zones);
    record->attach(&env);
    environmentPrepared(&env);
    LuaBusyProgress progress(m_bar);
    QElapsedTimer timer;
    timer.start();
    bool ok;
    {
        // No input reaches the window (nor a second run) until the run ends.
        PetroRunInputBlocker blocker;
        // The filter in force before is kept and put back after the run, so that a surrounding run
        // does not lose its own.
        QObject *previousFilter = luaRunInputFilter();
        qApp->installEventFilter(&blocker);
        luaSetRunInputFilter(&blocker);
        setRunning(true);
        LuaStackGuard guard(&env);
        ok = runLuaScriptWithProgress(&env, script, QString(), QStringLiteral("Script de análise"), &progress, &error);
        // Undone in reverse order, and before the block ends, because the blocker is a local
        // object that must not stay installed once destroyed.
        setRunning(false);
        luaSetRunInputFilter(previousFilter);
        qApp->removeEventFilter(&blocker);
    }
    // A failed run is not the end: both outcomes go on to runScriptAsUndoCommand(), which learns
    // the result from ok.
    if (ok) {
        write(tr("--- Execução finalizada. Tempo de execução: %1 ms ---\n").arg(timer.elapsed()), Qt::darkGreen);
        outputTed->verticalScrollBar()->setValue(outputTed->verticalScrollBar()->maximum());
    } else {
        write(tr("Erro executando o script:\n%1\n").arg(error), Qt::darkRed);
    }
    // The command outlives the dialog and its busy indicator: its native undo and redo need none.
    runScriptAsUndoCommand(&env, ok, nullptr, tr("Execução de análise petrofísica em %1").arg(well->name()), nullptr,
                           QStringLiteral("LUA_PETROANALYSIS_EXEC_UNDO_KEY"), record);
    return ok;
}

// Does nothing here. execScript() calls it with the globals set and the undo record attached, just
// before the script starts.
void PetroPhysicalAnalysisDlg::environmentPrepared(LuaEnv *)
{
}

void PetroPhysicalAnalysisDlg::on_execBtn_clicked()
{
    CALL_STACK_SCOPE("PetroPhysicalAnalysisDlg::on_execBtn_clicked");
    if (m_running)
        return;
    // After a successful run the cancel button turns into the default "Fechar" button. A failed
    // run leaves it as it was, so the user can adjust the selection and try again.
    if (execScript()) {
        cancelBtn->setText(tr("Fechar"));
        cancelBtn->setDefault(true);
    }
}

void PetroPhysicalAnalysisDlg::on_cancelBtn_clicked()
{
    CALL_STACK_SCOPE("PetroPhysicalAnalysisDlg::on_cancelBtn_clicked");
    reject();
}

// The cancel button and the Escape key both end up here, so this one test keeps either from
// closing the dialog in mid-run.
void PetroPhysicalAnalysisDlg::reject()
{
    if (!m_running)
        QDialog::reject();
}

void PetroPhysicalAnalysisDlg::closeEvent(QCloseEvent *event)
{
    // The close box sends its event past the input filter. Ignoring it keeps the dialog alive
    // while execScript() is still on the stack and print still writes to the output box.
    if (m_running) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
