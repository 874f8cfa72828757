#include "displayViewerDupSamplesTableWidget.h"

#include "callStack.h"
#include "pdmCurveGroup.h"
#include "displayViewerDupSamplesTableConfigDlg.h"
#include "displayViewerDupSamplesTableModel.h"
#include "displayViewerExportTableAction.h"
#include "lithologyManager.h"
#include "qtCopyPaste.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QTableView>
#include <QTextEdit>
#include <QToolBar>

std::function<bool(DisplayViewerDupSamplesTableConfigDlg *)> DisplayViewerDupSamplesTableWidget::execConfigDlg =
    [](DisplayViewerDupSamplesTableConfigDlg *dialog) { return dialog->exec() == QDialog::Accepted; };

DisplayViewerDupSamplesTableWidget::DisplayViewerDupSamplesTableWidget(const PdmSharedProject &project,
                                                                       PdmDataManager *dataManager,
                                                                       LithologyManager *lithologyManager,
                                                                       const PdmSharedCurveGroup &group,
                                                                       QWidget *parent)
    : DisplayViewerGenericTableWidget(project, dataManager, lithologyManager, group, parent)
{
    CALL_STACK_SCOPE("DisplayViewerDupSamplesTableWidget::DisplayViewerDupSamplesTableWidget");
    m_editionAllowed = false;
}

DisplayViewerDupSamplesTableWidget::DisplayViewerDupSamplesTableWidget(const PdmSharedProject &project,
                                                                       PdmDataManager *dataManager,
                                                                       LithologyManager *lithologyManager,
                                                                       const QList<PdmSharedCurve> &curves,
                                                                       QWidget *parent)
    : DisplayViewerGenericTableWidget(project, dataManager, lithologyManager, curves, parent)
{
    CALL_STACK_SCOPE("DisplayViewerDupSamplesTableWidget::DisplayViewerDupSamplesTableWidget");
    m_editionAllowed = false;
}

void DisplayViewerDupSamplesTableWidget::init()
{
    CALL_STACK_SCOPE("DisplayViewerDupSamplesTableWidget::init");
    if (!m_group || m_model)
        return;
    setupLayout();
    m_validityBox->hide();
    m_model = createModel();
    m_displayNumber = nextDisplayNumber();
    setupModel();
    m_model->setEditable(false);
    setupToolBarMenu();
    auto *exportAction = new DisplayViewerExportTableAction(m_table, this);
    insertViewerAction(m_startAction, exportAction);
    m_configAction = new QAction(
        QIcon(QStringLiteral(":/DupSamplesTable/displayViewer_icons/displayViewerDupSamplesTableConfig.png")),
        tr("Configurar tabela..."), this);
    insertViewerAction(exportAction, m_configAction);
    connect(m_configAction, &QAction::triggered, this, &DisplayViewerDupSamplesTableWidget::openConfigDlg,
            Qt::UniqueConnection);
    m_startAction->setVisible(false);
    setupConnections();
    showWorkDatum();
}

void DisplayViewerDupSamplesTableWidget::updateWidgetName()
{
    CALL_STACK_SCOPE("DisplayViewerDupSamplesTableWidget::updateWidgetName");
    setClassNameProperty(QStringLiteral("DisplayViewerDupSamplesTableWidget"));
    setTipProperty(tr("Visualizador tabular de amostras duplicatas"));
    const PdmSharedWell well = m_group ? m_group->well() : PdmSharedWell();
    const QString name = well ? well->name() : tr("Vis. tabular de duplicatas");
    setSoloProperty(name);
    setSharedProperty(name);
    emit updateDisplayName(this);
}

DisplayViewerDupSamplesTableWidget::~DisplayViewerDupSamplesTableWidget()
{
    CALL_STACK_SCOPE("DisplayViewerDupSamplesTableWidget::~DisplayViewerDupSamplesTableWidget");
}

DisplayViewerGenericTableModel *DisplayViewerDupSamplesTableWidget::createModel()
{
    CALL_STACK_SCOPE("DisplayViewerDupSamplesTableWidget::createModel");
    if (m_curves.isEmpty())
        return new DisplayViewerDupSamplesTableModel(m_group, m_project, m_dataManager, m_lithologyManager, m_table);
    return new DisplayViewerDupSamplesTableModel(m_curves, m_project, m_dataManager, m_lithologyManager, m_table);
}

DisplayViewerDupSamplesTableModel *DisplayViewerDupSamplesTableWidget::dupSamplesModel() const
{
    CALL_STACK_SCOPE("DisplayViewerDupSamplesTableWidget::dupSamplesModel");
    return qobject_cast<DisplayViewerDupSamplesTableModel *>(m_model);
}

bool DisplayViewerDupSamplesTableWidget::canCut() const
{
    CALL_STACK_SCOPE("DisplayViewerDupSamplesTableWidget::canCut");
    return false;
}

bool DisplayViewerDupSamplesTableWidget::canCopy() const
{
    CALL_STACK_SCOPE("DisplayViewerDupSamplesTableWidget::canCopy");
    return m_model != nullptr;
}

bool DisplayViewerDupSamplesTableWidget::canPaste() const
{
    CALL_STACK_SCOPE("DisplayViewerDupSamplesTableWidget::canPaste");
    return false;
}

void DisplayViewerDupSamplesTableWidget::openConfigDlg()
{
    CALL_STACK_SCOPE("DisplayViewerDupSamplesTableWidget::openConfigDlg");
    DisplayViewerDupSamplesTableModel *model = dupSamplesModel();
    if (!model)
        return;
    const bool absolute = model->absoluteDifference();
    const bool invalid = model->useInvalidValues();
    DisplayViewerDupSamplesTableConfigDlg dialog(absolute, invalid, this);
    if (!execConfigDlg(&dialog))
        return;
    if (dialog.absoluteDifferenceChecked() != absolute)
        model->setAbsoluteDifference(dialog.absoluteDifferenceChecked());
    if (dialog.useInvalidValuesChecked() != invalid)
        model->setUseInvalidValues(dialog.useInvalidValuesChecked());
    // The values and titles follow at the view's next request: ask for them now.
    m_table->horizontalHeader()->viewport()->update();
    m_table->viewport()->update();
}

void DisplayViewerDupSamplesTableWidget::cutHandler()
{
    CALL_STACK_SCOPE("DisplayViewerDupSamplesTableWidget::cutHandler");
}

void DisplayViewerDupSamplesTableWidget::copyHandler()
{
    CALL_STACK_SCOPE("DisplayViewerDupSamplesTableWidget::copyHandler");
    if (!m_model)
        return;
    QtCopyPaste copier(m_model);
    copier.doCopy(m_table, false);
}

void DisplayViewerDupSamplesTableWidget::pasteHandler()
{
    CALL_STACK_SCOPE("DisplayViewerDupSamplesTableWidget::pasteHandler");
}

void DisplayViewerDupSamplesTableWidget::startEdition()
{
    CALL_STACK_SCOPE("DisplayViewerDupSamplesTableWidget::startEdition");
}
