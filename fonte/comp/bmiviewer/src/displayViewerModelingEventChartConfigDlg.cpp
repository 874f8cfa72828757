/*
 * Supplies the configuration dialog of the event chart, with an extra tab that chooses whether
 * items are imported by style or by lithology. The viewer loads the current mode through
 * setImportStyle before showing the dialog, and applyOwnSettings passes the chosen mode to the
 * chart. The dialog keeps the viewer and asks it for the display when needed, so a chart that has
 * gone away is noticed.
 */
#include "displayViewerModelingEventChartConfigDlg.h"

#include "ui_displayViewerModelingEventChartConfigTab.h"

#include "displayViewerModelingEventChartWidget.h"

#include "callStack.h"
#include "pdmvEventChartDisplay.h"

#include <QRadioButton>

// A null display is allowed and gives the base class no host and an empty list of areas. The
// shared pointer keeps the display alive as long as this set exists.
PdmvEventChartDisplaySet::PdmvEventChartDisplaySet(const QSharedPointer<PdmvEventChartDisplay> &display)
    : PdmvSgDisplaySet(display ? display->host() : nullptr,
                       display ? display->chartAreas() : QList<SgArea *>()),
      m_display(display)
{
}

PdmvEventChartDisplaySet::~PdmvEventChartDisplaySet()
{
    m_display.reset();
}

DisplayViewerModelingEventChartConfigTab::DisplayViewerModelingEventChartConfigTab(QWidget *parent)
    : QWidget(parent),
      m_ui(std::make_unique<Ui::DisplayViewerModelingEventChartConfigTab>())
{
    m_ui->setupUi(this);
}

// Defined here, where the generated form class is complete, because destroying the unique_ptr
// needs the full type.
DisplayViewerModelingEventChartConfigTab::~DisplayViewerModelingEventChartConfigTab() = default;

bool DisplayViewerModelingEventChartConfigTab::importStyle() const
{
    return m_ui->radioStyle->isChecked();
}

void DisplayViewerModelingEventChartConfigTab::setImportStyle(bool style)
{
    (style ? m_ui->radioStyle : m_ui->radioLithology)->setChecked(true);
}

DisplayViewerModelingEventChartConfigDlg::DisplayViewerModelingEventChartConfigDlg(
    DisplayViewerModelingEventChartWidget *viewer, QWidget *parent, Qt::WindowFlags flags)
    : PdmvDisplayConfigDlg(parent, flags),
      m_viewer(viewer)
{
    CALL_STACK_SCOPE("DisplayViewerModelingEventChartConfigDlg::DisplayViewerModelingEventChartConfigDlg");
    const QSharedPointer<PdmvEventChartDisplay> display = viewer ? viewer->display() : nullptr;
    setup({new PdmvEventChartDisplaySet(display)}, QStringList(), QStringList(), true, true, false, true);
    auto *tab = new DisplayViewerModelingEventChartConfigTab();
    addTab(tab, tr("Importação"));
    // The button is found by its object name in the form; if it is renamed there, switching the
    // mode no longer marks the dialog as changed.
    if (auto *style = tab->findChild<QRadioButton *>(QStringLiteral("radioStyle")))
        connect(style, &QRadioButton::toggled, this, &PdmvDisplayConfigDlg::setDataChanged);
}

DisplayViewerModelingEventChartConfigDlg::~DisplayViewerModelingEventChartConfigDlg() = default;

// Finds the tab by object name, which setupUi assigns from the form. The result is null if the
// names differ, and the callers allow for that.
DisplayViewerModelingEventChartConfigTab *DisplayViewerModelingEventChartConfigDlg::importTab() const
{
    return findChild<DisplayViewerModelingEventChartConfigTab *>(QStringLiteral("DisplayViewerModelingEventChartConfigTab"));
}

void DisplayViewerModelingEventChartConfigDlg::setImportStyle(bool style)
{
    if (DisplayViewerModelingEventChartConfigTab *tab = importTab())
        tab->setImportStyle(style);
    // Setting the radio button can itself fire toggled and mark the dialog as changed, so the mark
    // is cleared afterwards; loading the current mode is not a user's edit.
    clearDataChanged();
}

bool DisplayViewerModelingEventChartConfigDlg::importStyle() const
{
    const DisplayViewerModelingEventChartConfigTab *tab = importTab();
    // Without the tab the answer falls back to import by style.
    return !tab || tab->importStyle();
}

void DisplayViewerModelingEventChartConfigDlg::applyOwnSettings()
{
    CALL_STACK_SCOPE("DisplayViewerModelingEventChartConfigDlg::applyOwnSettings");
    const QSharedPointer<PdmvEventChartDisplay> display = m_viewer ? m_viewer->display() : nullptr;
    // The chart rebuilds only for a mode it does not have.
    if (display)
        display->userChangedStyle(importStyle());
}
