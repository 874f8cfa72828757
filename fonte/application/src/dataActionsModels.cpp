// The project tree's actions on basin models.
#include "dataActions.h"

#include "bmiCommands.h"
#include "bmiMapCommands.h"
#include "bmiMapConfigRecord.h"
#include "bmiMapCreationDlg.h"
#include "bmiModel.h"
#include "bmiRun.h"
#include "bmiSession.h"
#include "bmiSynchronizeInputDlg.h"
#include "callStack.h"
#include "dataActionDialogs.h"
#include "geoData.h"
#include "importGeo.h"
#include "mapCreationDlg.h"
#include "mapDataTypes.h"
#include "mapGenerator.h"
#include "pdmfmFileManager.h"
#include "lithologyManager.h"
#include "luaBusyProgress.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmSyncManager.h"
#include "pdmWell.h"
#include "pdmuCurveGroupCommands.h"
#include "pdmuGeoDataCommands.h"
#include "pdmuObjectAttributeCommands.h"
#include "pdmuSyncCommands.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "project.h"
#include "projectTreeItemType.h"
#include "qtBusyProgressBar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <memory>

namespace {

// During a run the model actions wait for its end (a timer could reach them meanwhile): the
// slot is called again afterwards.
template <class Slot>
bool deferDuringRun(DataActions *actions, Slot slot, const QtActionData &data)
{
    // A false result lets the calling slot go on at once. The slots test m_project before they
    // call this, so nothing is queued when no project is open.
    if (!bmiRunInProgress())
        return false;
    // The end of the run may come after the actions object is gone. QPointer turns null when its
    // QObject is destroyed, so the queued call is then dropped instead of reaching a dead object.
    QPointer<DataActions> guard(actions);
    // The action data is captured by value because the caller's reference ends with the slot. The
    // repeated call starts the slot from its first line, so it tests the project again and waits
    // once more if another run has begun by then.
    bmiAfterRun([guard, slot, data] {
        if (guard)
            (guard.data()->*slot)(data, false);
    });
    // True means the call has been queued: the slot must return without doing anything, or the
    // action would happen twice.
    return true;
}

// The name of a new model; false when cancelled or left empty.
bool askModelName(QString *name)
{
    return DataActionDialogs::instance()->getText(DataActions::tr("Novo modelo"), DataActions::tr("Nome do modelo"),
                                                  QStringList(), name)
           && !name->isEmpty();
}

// A map column of the Multi-1D model, loaded; null after the message when its table lacks it.
PdmSharedCurve multiMapColumn(const PdmSharedProject &project, const QString &multi, int position, const char *name)
{
    // The position picks one of the tables of the Multi-1D model. The callers here pair 0 with
    // "MapId" and 1 with "MapConfig", and position and column name have to be changed together.
    const PdmSharedCurveGroup table = bmiMultiModelGroup(project, multi, position);
    const PdmSharedCurve column = table ? table->curve(QLatin1String(name)) : PdmSharedCurve();
    // The column is looked up before the table is loaded, and a failed load ends in the same
    // message as a missing column. A curve that is returned therefore belongs to a loaded table
    // and its values can be read directly.
    if (column && table->loadData(nullptr))
        return column;
    DataActionDialogs::instance()->warning(
        DataActions::tr("Aviso"), DataActions::tr("Erro no modelo Multi-1D '%1': %2")
                                      .arg(multi, DataActions::tr("a tabela de mapas não foi encontrada.")));
    return PdmSharedCurve();
}

// The window of a run: which model runs, a busy bar and "Parar". While the engine runs only this
// window takes input; Stop, Escape or closing it ends the run, and the models after it are not run.
class ModelRunWindow : public QDialog
{
public:
    explicit ModelRunWindow(QWidget *parent) : QDialog(parent)
    {
        setObjectName(QStringLiteral("modelRunWindow"));
        setWindowTitle(DataActions::tr("Simulação"));
        auto *layout = new QVBoxLayout(this);
        m_label = new QLabel(this);
        m_label->setObjectName(QStringLiteral("modelRunLabel"));
        layout->addWidget(m_label);
        auto *bar = new QProgressBar(this);
        // With minimum and maximum both zero Qt draws a moving busy indicator instead of a
        // percentage, so the bar needs no values during the run.
        bar->setRange(0, 0);
        bar->setTextVisible(false);
        layout->addWidget(bar);
        auto *row = new QHBoxLayout;
        row->addStretch();
        m_stop = new QPushButton(DataActions::tr("Parar"), this);
        m_stop->setObjectName(QStringLiteral("modelRunStopBtn"));
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then
        // press this one and end the run by accident.
        m_stop->setAutoDefault(false);
        row->addWidget(m_stop);
        layout->addLayout(row);
        connect(m_stop, &QPushButton::clicked, this, [this] { stop(); });
        setMinimumWidth(360);
    }

    void setModel(const QString &name)
    {
        m_label->setText(DataActions::tr("Executando a simulação do modelo '%1'...").arg(name));
    }
    bool stopped() const { return m_stopped; }
    // QDialog sends Escape here. The base method is not called, since it would hide the window
    // while the engine may still be winding down; the window stays until runModels destroys it.
    void reject() override { stop(); }

protected:
    void closeEvent(QCloseEvent *event) override
    {
        // The caller closes the window when the runs are over.
        event->ignore();
        stop();
    }

private:
    // Button, Escape and close all end here. The flag stays set for the life of the window and
    // keeps runModels from starting the next model, while bmiStopRun addresses the run going on.
    // Only the button is disabled, so this can be entered more than once and has to bear
    // repetition.
    void stop()
    {
        m_stopped = true;
        m_stop->setEnabled(false);
        bmiStopRun();
    }

    QLabel *m_label = nullptr;
    QPushButton *m_stop = nullptr;
    bool m_stopped = false;
};

// Runs the models one after the other under the run window; a stop ends the run going on (taken
// back) and runs no more. The runs finished before it stay, each its own undo step.
void runModels(Project *project, QtBusyProgressBar *progressBar, const QStringList &names)
{
    // Without names there is no window and no message, which also covers a project that has no
    // models yet.
    if (names.isEmpty())
        return;
    LuaBusyProgress progress(progressBar);
    ModelRunWindow window(QApplication::activeWindow());
    window.show();
    int done = 0;
    // A model whose run fails is simply not counted and the loop goes on with the next one. Only a
    // stop leaves the loop early: the window's flag is tested before a model starts, the run's own
    // state after it returns.
    for (const QString &name : names) {
        if (window.stopped())
            break;
        window.setModel(name);
        if (runBasinModel(project->pdmProject(), project->dataManager(), project->lithologyManager(), name,
                          &window, &progress))
            ++done;
        if (bmiRunWasStopped())
            break;
    }
    // The run window goes with the runs: the main window's status bar tells how they ended.
    auto *mainWindow = qobject_cast<QMainWindow *>(progressBar ? progressBar->parent() : nullptr);
    if (!mainWindow)
        return;
    QString text;
    // Success means that the count equals the number of names, so failures and stops share the
    // last text. With three models and a stop during the second, done is 1 and the message says 1
    // of 3.
    if (done == int(names.size()))
        text = done == 1 ? DataActions::tr("Simulação do modelo '%1' concluída.").arg(names.first())
                         : DataActions::tr("Simulação concluída: %1 modelos executados.").arg(done);
    else
        text = DataActions::tr("Simulação encerrada: %1 de %2 modelo(s) executado(s).").arg(done).arg(names.size());
    mainWindow->statusBar()->showMessage(text);
}

} // namespace

void DataActions::createModelTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::createModelTriggered");
    if (!m_project || deferDuringRun(this, &DataActions::createModelTriggered, data))
        return;
    QString name;
    if (!askModelName(&name))
        return;
    QString error;
    const PdmSharedProject project = m_project->pdmProject();
    // The tables are created first and then handed to the undo command. An empty list means that
    // no model was made, so no undo step is recorded for it.
    const QList<PdmSharedCurveGroup> tables =
        bmiCreateModelGroups(project, m_project->dataManager(), m_project->lithologyManager(), name, error);
    // The leading false marks an addition; removeModel builds the same command with true. Tables
    // and error text are tested separately, so a model can be recorded and a warning still shown.
    if (!tables.isEmpty())
        PdmuUndoManager::instance()->pushCommand(new BmiCommandAddDelModel(
            false, m_project->dataManager(), m_project->lithologyManager(), project, name, tables));
    if (!error.isEmpty())
        DataActionDialogs::instance()->warning(tr("Aviso:"), error);
}

void DataActions::createMultiModelTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::createMultiModelTriggered");
    if (!m_project || deferDuringRun(this, &DataActions::createMultiModelTriggered, data))
        return;
    QString name;
    if (!askModelName(&name))
        return;
    QString error;
    const PdmSharedProject project = m_project->pdmProject();
    const QList<PdmSharedCurveGroup> tables = bmiCreateMultiModelTables(project, m_project->dataManager(), name, error);
    // Same order as for a basin model: tables first, then the command that records them. This
    // command takes no lithology manager.
    if (!tables.isEmpty())
        PdmuUndoManager::instance()->pushCommand(
            new BmiCommandAddDelMultiModel(false, m_project->dataManager(), project, name, tables));
    if (!error.isEmpty())
        DataActionDialogs::instance()->warning(tr("Aviso:"), error);
}

void DataActions::executeModelTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::executeModelTriggered");
    if (!m_project || deferDuringRun(this, &DataActions::executeModelTriggered, data))
        return;
    // The mask is compared for equality, not tested for one bit: a selection that mixes models
    // with other kinds of items is refused as a whole instead of running just the models in it.
    if (maskOf(data) != dataItemTypeBit(ModelItemType)) {
        DataActionDialogs::instance()->warning(
            tr("Aviso:"), tr("Por favor selecione na árvore de projeto\no(s) modelo(s) a ser(em) executado(s)."));
        return;
    }
    // Only the names go to runModels, so the loop over the runs does not depend on the selected
    // tree objects.
    QStringList names;
    for (const auto &model : objectsOf<BmiMain::SessionModelGroups>(data))
        names.append(model->modelName());
    runModels(m_project, m_progressBar, names);
}

void DataActions::executeAllModelsTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::executeAllModelsTriggered");
    if (!m_project || deferDuringRun(this, &DataActions::executeAllModelsTriggered, data))
        return;
    // Only the presence of parameters is tested. Their content is not used here, because the list
    // of models comes from the project.
    if (data.parameters.isEmpty()) {
        DataActionDialogs::instance()->warning(tr("Aviso:"), tr("Execução inválida."));
        return;
    }
    runModels(m_project, m_progressBar, bmiModelNames(m_project->pdmProject()));
}

void DataActions::associateModelTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::associateModelTriggered");
    if (!m_project || deferDuringRun(this, &DataActions::associateModelTriggered, data))
        return;
    const PdmSharedProject project = m_project->pdmProject();
    // Texts and ids run in parallel: the same index must mean the same well in both. Index 0 is
    // the null id, which takes the association away. A handle without a well is skipped in both
    // lists, otherwise the later entries would shift against each other.
    QStringList texts{tr("-- Nenhum --")};
    QList<PdmId> ids{PdmId()};
    for (const PdmWellHandle &handle : project->wells()) {
        if (const PdmSharedWell well = handle.data()) {
            texts.append(well->name());
            ids.append(well->id());
        }
    }
    int chosen = -1;
    // The first well is preselected when there is one, at index 1. With no wells the list holds
    // just the "none" entry and index 0 is used.
    if (!DataActionDialogs::instance()->chooseItem(tr("Poço associado"), tr("Selecionar o poço"), texts,
                                                   texts.size() > 1 ? 1 : 0, &chosen))
        return;
    // The first entry of that text (two wells may share a name).
    const PdmId wellId = ids.value(int(texts.indexOf(texts.value(chosen))));
    auto parent = std::make_unique<PdmuUndoCommand>(tr("Associação de modelo global a modelo(s) de poço"));
    for (const auto &model : objectsOf<BmiMain::SessionModelGroups>(data)) {
        const PdmSharedWell current = bmiModelWell(project, model->modelName());
        const PdmId currentId = current ? current->id() : PdmId();
        // A model that already has the chosen well gets no child command. Two null ids are equal
        // too, so choosing "none" for a model without a well changes nothing.
        if (currentId != wellId)
            new BmiCommandAssociateWellModel(project, model->modelName(), currentId, wellId, parent.get());
    }
    // The unique_ptr frees the parent command when no child was added, so an unchanged selection
    // leaves no empty undo step. Otherwise release passes it to the undo manager.
    if (parent->childCount() > 0)
        PdmuUndoManager::instance()->pushCommand(parent.release());
}

void DataActions::synchronizeModelTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::synchronizeModelTriggered");
    if (!m_project || deferDuringRun(this, &DataActions::synchronizeModelTriggered, data))
        return;
    const QList<QSharedPointer<BmiMain::SessionModelGroups>> selected = objectsOf<BmiMain::SessionModelGroups>(data);
    if (selected.isEmpty())
        return;
    // The dialog works on one model: of several selected ones the first is taken and the rest are
    // left as they are.
    const QSharedPointer<BmiMain::SessionModelGroups> table = selected.first();
    PdmSyncManager *sync = m_project->syncManager();
    const PdmSharedProject project = m_project->pdmProject();
    // The mode decides which branch below builds the commands: 0 detaches the curves from their
    // masters, 1 makes the tables follow those of another model, 2 makes the vitrinite and
    // temperature columns follow chosen curves.
    int mode = 0;
    QString source;
    bool vitriniteUsable = false, temperatureUsable = false;
    QString vitrinitePath, temperaturePath;
    {
        BmiSynchronizeInputDlg dialog(m_project->dataManager(), project, table, QApplication::activeWindow());
        if (dialog.exec() != QDialog::Accepted)
            return;
        mode = dialog.syncMode();
        source = dialog.selectedModel();
        vitrinitePath = dialog.vitriniteCurveIds(&vitriniteUsable);
        temperaturePath = dialog.temperatureCurveIds(&temperatureUsable);
    }
    auto parent = std::make_unique<PdmuUndoCommand>(tr("Sincronização de entrada do modelo"));
    // This attribute on a table notes what it follows. Each mode writes it beside the curve
    // command under the same parent, so undo handles both together: an empty value in mode 0, the
    // master table's id in mode 1, the curve's id path in mode 2.
    const QString masterKey = QStringLiteral("Modeling::MasterId");
    const QMap<int, PdmId> &groups = table->groups();
    if (mode == 0) {
        for (const PdmId id : groups) {
            const PdmSharedCurveGroup group = project->curveGroup(id);
            if (!group)
                continue;
            QList<PdmSharedCurve> synced;
            // Only curves that have a master are collected. A table where none is synchronized is
            // skipped, so it gets neither a command nor a change of attribute.
            for (const PdmSharedCurve &curve : group->curveList()) {
                if (sync->masterCurve(curve))
                    synced.append(curve);
            }
            if (synced.isEmpty())
                continue;
            group->loadData();
            new PdmuDesynchronizeCurvesCommand(sync, synced, parent.get());
            new PdmuAddObjectAttributeCommand(group, masterKey, QVariant(), parent.get());
        }
    } else if (mode == 1) {
        const QMap<int, PdmId> sources = bmiModelGroupMap(project, source);
        // All source tables are loaded before anything is compared. If one fails, the method
        // returns with the parent command still empty, so no table of the target has been touched.
        QMap<int, PdmSharedCurveGroup> loaded;
        for (auto it = sources.cbegin(); it != sources.cend(); ++it) {
            QString error;
            const PdmSharedCurveGroup group = project->curveGroupById(it.value(), &error);
            if (!group) {
                DataActionDialogs::instance()->warning(
                    tr("Aviso"), tr("Erro ao tentar carregar os grupos do modelo %1 (%2)").arg(source, error));
                return;
            }
            loaded.insert(it.key(), group);
        }
        // Every pair is checked before any command is built: a refused loop leaves nothing behind.
        struct Pairs
        {
            PdmSharedCurveGroup target, master;
            QList<PdmSharedCurve> curves, masters;
        };
        QList<Pairs> all;
        // Tables are paired by their key in the two models' group maps, and a key that only one
        // side has is passed over. Inside a pair, columns are matched by name, so a column unknown
        // to the source keeps its present state.
        for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
            Pairs pairs{project->curveGroup(it.value()), loaded.value(it.key()), {}, {}};
            if (!pairs.target || !pairs.master)
                continue;
            for (const PdmSharedCurve &curve : pairs.target->curveList()) {
                const PdmSharedCurve from = pairs.master->curve(curve->name());
                if (!from)
                    continue;
                // The source following this table, directly or through others, would close a loop.
                if (from == curve || sync->syncChainContains(curve, from)) {
                    // Example: if this table's curve is already the master of the source's curve,
                    // following that source would make each wait for the other. Choosing the model
                    // itself as source ends here as well, since both lookups then give the same
                    // curve.
                    DataActionDialogs::instance()->warning(
                        tr("Aviso"), tr("A sincronização não pode ser estabelecida pois criaria um ciclo."));
                    return;
                }
                pairs.curves.append(curve);
                pairs.masters.append(from);
            }
            all.append(pairs);
        }
        for (const Pairs &pairs : all) {
            new PdmuSynchronizeCurvesCommand(sync, pairs.curves, pairs.masters, 14, parent.get());
            new PdmuAddObjectAttributeCommand(pairs.target, masterKey, pairs.master->id().toString(), parent.get());
        }
    } else if (mode == 2 && !groups.isEmpty()) {
        // One row per log: the key of its table in the model, what the dialog returned for it, and
        // the column that will follow the chosen curve. A further log would need only another row.
        const struct
        {
            int kind;
            bool usable;
            QString path;
            const char *column;
        } logs[] = {{BmiVitrinite, vitriniteUsable, vitrinitePath, "Ro"},
                    {BmiBoreholeTemperature, temperatureUsable, temperaturePath, "BHT"}};
        for (const auto &log : logs) {
            const PdmSharedCurveGroup group =
                groups.value(log.kind).isNull() ? PdmSharedCurveGroup() : project->curveGroup(groups.value(log.kind));
            const PdmSharedCurve master = bmiCurveFromIdPath(project, log.path);
            const PdmSharedCurve curve = group ? group->curve(QString::fromLatin1(log.column)) : PdmSharedCurve();
            // Each log stands alone: if one is not usable, or its curve or column is not found,
            // the other one is still synchronized.
            if (!log.usable || !master || !curve)
                continue;
            new PdmuSynchronizeCurvesCommand(sync, {curve}, {master}, 8, parent.get());
            new PdmuAddObjectAttributeCommand(group, masterKey, log.path, parent.get());
        }
    }
    if (parent->childCount() > 0)
        PdmuUndoManager::instance()->pushCommand(parent.release());
}

void DataActions::selectMultiModelsTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::selectMultiModelsTriggered");
    if (!m_project || deferDuringRun(this, &DataActions::selectMultiModelsTriggered, data))
        return;
    const QList<QSharedPointer<BmiMulti1D::SessionModelGroups>> multis = objectsOf<BmiMulti1D::SessionModelGroups>(data);
    if (multis.isEmpty())
        return;
    const PdmSharedProject project = m_project->pdmProject();
    const QString multi = multis.first()->modelName();
    const QStringList names = bmiModelNames(project);
    const QStringList members = bmiModelNamesOf(project, multi);
    QList<bool> checked;
    for (const QString &name : names)
        checked.append(members.contains(name));
    // The list before editing is kept to tell a real change from a plain confirmation. Accepting
    // the dialog with the same boxes checked records no undo step.
    const QList<bool> shown = checked;
    if (!DataActionDialogs::instance()->checkItems(tr("Selecionar os modelos"), names, &checked) || checked == shown)
        return;
    QStringList chosen;
    // The chosen names follow the order of the project's model list, whatever order the members
    // had before.
    for (int i = 0; i < names.size(); ++i) {
        if (checked.value(i))
            chosen.append(names.at(i));
    }
    auto *parent = new PdmuUndoCommand(tr("Seleção dos modelos do modelo Multi-1D"));
    new BmiCommandSelectMultiModels(project, multi, chosen, parent);
    PdmuUndoManager::instance()->pushCommand(parent);
}

// Needs an open project. True means that the id belonged to a model and is dealt with, even if the
// user declined or the model is not registered; false tells the caller that the id is something
// else. The command is only hung under removal, and pushing that is left to the caller.
bool DataActions::removeModel(const PdmId &id, const std::function<bool(const QString &)> &ask,
                              const std::function<void(const QString &)> &addName, PdmuUndoCommand *removal)
{
    CALL_STACK_SCOPE("DataActions::removeModel");
    PdmDataManager *dm = m_project->dataManager();
    const PdmSharedProject project = m_project->pdmProject();
    const QString question = tr("Deseja realmente remover o modelo '%1'?\nTodos os dados pertencentes ao modelo também serão "
                                "removidos.");
    if (const auto model = dm->typedObject<BmiMain::SessionModelGroups>(id)) {
        const QString name = model->modelName();
        // Checked first: a removal that cannot unregister the model would leave its tables out.
        if (!bmiModelNames(project).contains(name) || !bmiModelAttributeGroup(project, name) || !ask(question.arg(name)))
            return true;
        // The tables are gathered while the model's name still leads to them, and the command
        // receives the list. For a project "P" and a model "M" the name reported is "P::M".
        QList<PdmSharedCurveGroup> tables;
        for (const PdmId table : bmiModelGroupMap(project, name))
            tables.append(project->curveGroup(table));
        new BmiCommandAddDelModel(true, dm, m_project->lithologyManager(), project, name, tables, removal);
        addName(project->name() + QStringLiteral("::") + name);
        return true;
    }
    if (const auto multi = dm->typedObject<BmiMulti1D::SessionModelGroups>(id)) {
        const QString name = multi->modelName();
        // The question comes last in the condition, so the user is not asked about a model that
        // could not be removed anyway.
        if (!bmiMultiModelNames(project).contains(name) || !bmiMultiModelAttributeGroup(project, name)
            || !ask(question.arg(name)))
            return true;
        new BmiCommandAddDelMultiModel(true, dm, project, name, bmiMultiModelGroups(project, name), removal);
        addName(project->name() + QStringLiteral("::") + name);
        return true;
    }
    return false;
}

// The three outputs are filled on the way and are complete only when the result is true. The flag
// generating changes nothing but the wording of one warning. A false result has shown its message,
// except when there is no project or no Multi-1D model in the selection.
bool DataActions::checkMultiModelMaps(const QtActionData &data, bool generating, QString *multiName,
                                      QStringList *modelNames, QStringList *layers)
{
    const QList<QSharedPointer<BmiMulti1D::SessionModelGroups>> multis = objectsOf<BmiMulti1D::SessionModelGroups>(data);
    if (!m_project || multis.isEmpty())
        return false;
    const PdmSharedProject project = m_project->pdmProject();
    *multiName = multis.first()->modelName();
    *modelNames = bmiModelNamesOf(project, *multiName);
    // This set serves only for the checks and is dropped afterwards. The wells are checked only if
    // the model list passes, so the error text belongs to the first check that failed.
    BmiMapConfigSet reference(project);
    reference.setModelNames(*modelNames);
    QString error;
    if (!reference.checkModelList(&error) || !reference.checkWells(&error)) {
        DataActionDialogs::instance()->warning(tr("Aviso"),
                                               tr("Erro no modelo Multi-1D '%1': %2").arg(*multiName, error));
        return false;
    }
    const QStringList notRun = bmiModelsNotSimulated(project, *modelNames);
    if (!notRun.isEmpty()) {
        const QString text = generating
                                 ? tr("Os modelos %1 do modelo Multi-1D %2 não foram executados com sucesso. Todos os "
                                      "modelos devem ter sido executados para gerar os mapas")
                                 : tr("Os modelos %1 do modelo Multi-1D %2 não foram executados com sucesso. Todos os "
                                      "modelos devem ter sido executados para configurar os mapas");
        DataActionDialogs::instance()->warning(tr("Aviso"), text.arg(notRun.join(QStringLiteral(", ")), *multiName));
        return false;
    }
    *layers = bmiLayerNamesOfModels(project, *modelNames, true);
    // Only layers found in all member models count. Models that are each complete but share no
    // layer therefore stop here.
    if (layers->isEmpty()) {
        DataActionDialogs::instance()->warning(
            tr("Aviso"), tr("Não existe nenhuma camada definida em todos os modelos do modelo Multi-1D '%1'").arg(*multiName));
        return false;
    }
    return true;
}

void DataActions::configureMultiMapsTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::configureMultiMapsTriggered");
    if (!m_project || deferDuringRun(this, &DataActions::configureMultiMapsTriggered, data))
        return;
    QString multi;
    QStringList names, layers;
    if (!checkMultiModelMaps(data, false, &multi, &names, &layers))
        return;
    const PdmSharedProject project = m_project->pdmProject();
    const PdmSharedCurve column = multiMapColumn(project, multi, 1, "MapConfig");
    if (!column)
        return;
    // Read after multiMapColumn has loaded the table. The list serves twice: it fills the dialog
    // and it is the state that undo returns to.
    const QList<BmiMapConfigRecord> stored = bmiMapConfigRecords(project, multi);
    BmiMapCreationDlg dlg(bmiNewMapConfigRecord(project, names, stored), stored, layers, QApplication::activeWindow());
    if (dlg.exec() != QDialog::Accepted)
        return;
    const QList<BmiMapConfigRecord> edited = dlg.records();
    // The sizes are compared first, which also protects the index: with three stored and two
    // edited records the loop does not run at all. Records are compared by position, so a changed
    // order counts as a change, and only their configuration matters.
    bool same = edited.size() == stored.size();
    for (int i = 0; same && i < edited.size(); ++i)
        same = edited.at(i).config == stored.at(i).config;
    if (!same)
        PdmuUndoManager::instance()->pushCommand(new BmiCommandSaveMapsConfiguration(column, stored, edited));
}

void DataActions::generateMultiMapsTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::generateMultiMapsTriggered");
    if (!m_project || deferDuringRun(this, &DataActions::generateMultiMapsTriggered, data))
        return;
    QString multi;
    QStringList names, layers;
    if (!checkMultiModelMaps(data, true, &multi, &names, &layers))
        return;
    const PdmSharedProject project = m_project->pdmProject();
    GeoData *geoData = m_project->geoData();
    const PdmSharedCurve mapIds = multiMapColumn(project, multi, 0, "MapId");
    // The cast of a null curve gives null, so this one test also covers a column that
    // multiMapColumn did not find and has already reported.
    auto *ids = qobject_cast<PdmNumericCurve *>(mapIds.data());
    if (!geoData || !ids)
        return;
    const PdmSharedCurveGroup mapTable = mapIds->group();
    QList<BmiMapConfigRecord> records = bmiMapConfigRecords(project, multi);
    // A copy of the ids as they stand before the generation. The loop and the row count below rely
    // on it while commands that work on the same table are being built.
    const QVector<double> earlier = ids->data();
    if (earlier.isEmpty() && records.isEmpty()) {
        DataActionDialogs::instance()->warning(tr("Aviso..."), tr("Nenhum mapa configurado"));
        return;
    }
    auto generation = std::make_unique<PdmuUndoCommand>(tr("Geração de mapas do modelo Multi-1D"));
    // An id of -1 stands for no map, and an id whose map is no longer in the project gives a
    // negative position. Both are passed over here, but their rows still go with the rest of the
    // table: ids 5, -1 and 9 mean three rows removed.
    for (const double id : earlier) {
        const int position = id == -1.0 ? -1 : geoData->getPosInGeoDataGroupByID(int(id));
        if (position >= 0)
            new PdmUndoDelGeoDataCommand(geoData->getGroupRefAt(position), geoData, m_project->fileManager(),
                                         generation.get());
    }
    // An empty list needs no removal: a step that changes nothing is not recorded.
    if (!earlier.isEmpty())
        new PdmuUpdCGRemRowsCommand(mapTable, 0, int(earlier.size()), generation.get(), nullptr, true);
    // With earlier maps but no configuration the method still goes on, so the old maps are removed
    // and nothing replaces them. The case with neither has returned above.
    if (records.isEmpty())
        DataActionDialogs::instance()->warning(tr("Aviso..."), tr("Nenhum mapa configurado"));

    int notGenerated = 0;
    QString firstError;
    QStringList written;
    bool cancelled = false;
    std::unique_ptr<DataActionProgress> progress;
    if (!records.isEmpty())
        progress = DataActionDialogs::instance()->progress(tr("Gerar mapas"), tr("Gerando os mapas do modelo Multi-1D..."));
    const QString projection = project->projection();
    for (int i = 0; i < records.size() && !cancelled; ++i) {
        BmiMapConfigRecord &record = records[i];
        // Checked again here: the results may have changed since the configuration was stored.
        record.updateValidity();
        // An invalid record is counted but leaves firstError empty, and the final message relies
        // on that to choose its text.
        if (!record.valid) {
            ++notGenerated;
            continue;
        }
        const MapConfigData &settings = record.config.data();
        QString error;
        const QString path = MapCreationDlg::mapOutputFilePath(m_project, settings.name, settings.outputFormat, &error);
        const QString unit = QString::fromUtf8(mapDataType(settings.dataType).unit);
        if (!path.isEmpty()) {
            MapGenerator generator(record.config);
            const int count = int(records.size());
            // Each map takes an equal share of the bar. For the second of four maps at 50 percent,
            // i is 1 and the value is (100 + 50) / 4 = 37; when that map is done it is 50. A false
            // return asks the generator to stop.
            generator.setProgress([&progress, i, count](int percent) {
                return !progress || progress->step((100 * i + percent) / count);
            });
            error = generator.generate(path, settings, projection);
            cancelled = generator.wasCancelled() || (progress && !progress->step(100 * (i + 1) / count));
        }
        if (cancelled) {
            // The map whose writing was under way left no file; those done before are taken out below.
            if (error.isEmpty())
                written.append(path);
            break;
        }
        // An empty output path also arrives here with the error text of mapOutputFilePath, as the
        // generator was not called. Only the first error is kept, and the remaining maps are still
        // tried.
        if (!error.isEmpty()) {
            ++notGenerated;
            if (firstError.isEmpty())
                firstError = error;
            continue;
        }
        // The path is noted before the import, because until the undo step is accepted this list
        // is the only record of which files have to be deleted.
        written.append(path);
        const int before = geoData->count();
        if (!importGeneratedMapFile(m_project, settings.name, path, ImportGeo::KeepLink, record.gradientScript, unit,
                                    projection, generation.get())) {
            // Nothing refers to a raster the import did not take.
            QFile::remove(path);
            written.removeLast();
            continue;
        }
        // The id is stored only if the import added exactly one entry, which then sits at the old
        // count: with 12 entries before and 13 after, the new map is at index 12.
        if (geoData->count() == before + 1)
            new BmiCommandSaveGeneratedMap(mapIds, geoData->getIdAt(before), generation.get());
    }
    // The progress window is closed before the undo or any message box below, so it does not stay
    // open over them.
    progress.reset();
    if (cancelled) {
        // Nothing of a cancelled generation stays: the earlier maps come back, the new files go.
        generation->undo();
        // The undone command is destroyed and not pushed, so a cancelled generation does not
        // appear in the undo history.
        generation.reset();
        for (const QString &path : std::as_const(written))
            QFile::remove(path);
        return;
    }
    // There may be no child at all, for example on a first generation where every record is
    // invalid. Nothing is pushed then, but the message about the maps not generated still follows.
    if (generation->childCount() > 0) {
        // Refused whole (the map table's vectors of different lengths): the new files go too.
        QString refusal;
        // Ownership leaves the unique_ptr before the result is known, so the command must not be
        // used after this call. The list of written files is separate from it and is still there
        // for the cleanup.
        if (!PdmuUndoManager::instance()->pushCommand(generation.release(), &refusal)) {
            for (const QString &path : std::as_const(written))
                QFile::remove(path);
            DataActionDialogs::instance()->warning(tr("Erro"), refusal);
            return;
        }
    }
    if (notGenerated == 0)
        return;
    // Without an error text all the failures were invalid records, and the user is sent to the
    // configuration. With one invalid record and one write error among five, the second text is
    // used: 2/5 and the write error.
    const QString text =
        firstError.isEmpty()
            ? tr("%1/%2 mapa(s) não gerado(s) por falta de consistência.\nAbrir o diálogo de configuração para ver os "
                 "detalhes.")
                  .arg(notGenerated)
                  .arg(records.size())
            : tr("%1/%2 mapa(s) não gerado(s).\nPrimeiro erro reportado: %3").arg(notGenerated).arg(records.size()).arg(firstError);
    DataActionDialogs::instance()->warning(tr("Aviso..."), text);
}
