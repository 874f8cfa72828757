#include "displayViewerExportTableAction.h"

#include "callStack.h"
#include "displayViewerExportTableDlg.h"
#include "qtCachedIcon.h"

#include <QAbstractItemView>
#include <QIcon>

DisplayViewerExportTableAction::DisplayViewerExportTableAction(QAbstractItemView *view, QObject *parent,
                                                               const QSet<int> &excluded)
    : QAction(qtCachedIcon(QStringLiteral(":/ExportTable/displayViewer_icons/displayExportTableAction.png")),
              tr("Exportar dados..."), parent),
      m_view(view),
      m_excluded(excluded)
{
    CALL_STACK_SCOPE("DisplayViewerExportTableAction::DisplayViewerExportTableAction");
    setToolTip(tr("Exporta conteúdo da tabela"));
    connect(this, &QAction::triggered, this, &DisplayViewerExportTableAction::actionTriggered);
}

QAbstractItemView *DisplayViewerExportTableAction::view() const
{
    CALL_STACK_SCOPE("DisplayViewerExportTableAction::view");
    return m_view;
}

QSet<int> DisplayViewerExportTableAction::excludedColumns() const
{
    CALL_STACK_SCOPE("DisplayViewerExportTableAction::excludedColumns");
    return m_excluded;
}

void DisplayViewerExportTableAction::actionTriggered()
{
    CALL_STACK_SCOPE("DisplayViewerExportTableAction::actionTriggered");
    if (!m_view)
        return;
    DisplayViewerExportTableDlg dialog(m_view, m_excluded, nullptr);
    dialog.exec();
}

DisplayViewerExportTableAction *createExportAction(QAbstractItemView *view, QObject *parent)
{
    CALL_STACK_SCOPE("createExportAction");
    return new DisplayViewerExportTableAction(view, parent, QSet<int>());
}
