#include "displayViewerDupSamplesTableWidget.h"

#include "callStack.h"
#include "displayViewerDupSamplesTableConfigDlg.h"
#include "displayViewerDupSamplesTableModel.h"
#include "lithologyManager.h"
#include "qtCopyPaste.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QToolBar>

std::function<bool(DisplayViewerDupSamplesTableConfigDlg *)> DisplayViewerDupSamplesTableWidget::execConfigDlg =
    [](DisplayViewerDupSamplesTableConfigDlg *dialog) { return dialog->exec() == QDialog::Accepted; };

DisplayViewerDupSamplesTableWidget::DisplayViewerDupSamplesTableWidget(const PdmSharedCurveGroup &group,
                                                                       const QList<PdmSharedCurve> &curves,
                                                                       const PdmSharedProject &project,
                                                                       PdmDataManager *dataManager,
                                                                       LithologyManager *lithologyManager,
                                                                       int displayNumber, QWidget *parent)
    : DisplayViewerGenericTableWidget(group, curves, project, dataManager, lithologyManager, displayNumber, parent)
{
    CALL_STACK_SCOPE("DisplayViewerDupSamplesTableWidget::DisplayViewerDupSamplesTableWidget");
    for (QAction *action : {m_startAction, m_finishAction, m_cancelAction, m_addRowAction})
        action->setVisible(false);
    m_configAction = new QAction(QIcon(QStringLiteral(":/TableViewer/displayViewer_icons/displayViewerTableViewerColumnManager.png")),
                                 tr("Configurações da tabela de duplicatas"), this);
    m_toolBar->insertAction(m_toolBar->actions().value(0), m_configAction);
    m_menu->addAction(m_configAction);
    connect(m_configAction, &QAction::triggered, this, &DisplayViewerDupSamplesTableWidget::openConfigDlg);
}

DisplayViewerDupSamplesTableWidget::~DisplayViewerDupSamplesTableWidget()
{
    CALL_STACK_SCOPE("DisplayViewerDupSamplesTableWidget::~DisplayViewerDupSamplesTableWidget");
}

DisplayViewerGenericTableModel *DisplayViewerDupSamplesTableWidget::createModel()
{
    CALL_STACK_SCOPE("DisplayViewerDupSamplesTableWidget::createModel");
    if (m_curves.isEmpty())
        return new DisplayViewerDupSamplesTableModel(m_group, m_project, m_dataManager, m_lithologyManager, this);
    return new DisplayViewerDupSamplesTableModel(m_curves, m_project, m_dataManager, m_lithologyManager, this);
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
    horizontalHeader()->viewport()->update();
    viewport()->update();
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
    copier.doCopy(this, false);
}

void DisplayViewerDupSamplesTableWidget::pasteHandler()
{
    CALL_STACK_SCOPE("DisplayViewerDupSamplesTableWidget::pasteHandler");
}

void DisplayViewerDupSamplesTableWidget::startEdition()
{
    CALL_STACK_SCOPE("DisplayViewerDupSamplesTableWidget::startEdition");
}
