/*
 * Hosts the settings pages of a display and writes their values back on Ok or Apply. setup() must
 * come first, as it builds the main widget that addTab() and addMarkersTab() extend. Page edits
 * arrive at setDataChanged(), which raises m_changed and enables Apply. Both buttons validate
 * first and then run apply(), which redraws and emits displayChanged() only if something changed.
 */
#include "pdmvDisplayConfigDlg.h"

#include "callStack.h"
#include "pdmvAxeMarkerPage.h"
#include "pdmvDisplayConfigWgt.h"
#include "pdmvGraphic.h"
#include "pdmvSgDisplaySet.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

PdmvDisplayConfigDlg::PdmvDisplayConfigDlg(QWidget *parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    CALL_STACK_SCOPE("PdmvDisplayConfigDlg::PdmvDisplayConfigDlg");
}

// The dialog owns all sets given to setup(), not just the first. Left to Qt, the child widget
// would be deleted after this body, when the sets are already gone.
PdmvDisplayConfigDlg::~PdmvDisplayConfigDlg()
{
    CALL_STACK_SCOPE("PdmvDisplayConfigDlg::~PdmvDisplayConfigDlg");
    // The pages point into the first set: they go first.
    delete m_widget;
    m_widget = nullptr;
    for (PdmvSgDisplaySet *set : m_sets)
        delete set;
}

void PdmvDisplayConfigDlg::setup(const QList<PdmvSgDisplaySet *> &sets, const QStringList &tags,
                                 const QStringList &tagDescriptions, bool horInversion, bool verInversion,
                                 bool horLog, bool verLog)
{
    CALL_STACK_SCOPE("PdmvDisplayConfigDlg::setup");
    m_sets = sets;
    m_changed = false;
    // Without a first set no widgets or buttons are built, which is why the other methods test
    // their pointers.
    if (m_sets.isEmpty() || !m_sets.first())
        return;
    m_widget = new PdmvDisplayConfigWgt(m_sets.first(), tags, tagDescriptions, horInversion, verInversion, horLog,
                                        verLog, this);
    connect(m_widget, &PdmvDisplayConfigWgt::dataChanged, this, &PdmvDisplayConfigDlg::setDataChanged);

    m_ok = new QPushButton(tr("Ok"), this);
    m_apply = new QPushButton(tr("Aplicar"), this);
    m_cancel = new QPushButton(tr("Cancelar"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *button : {m_ok, m_apply, m_cancel}) {
        button->setFixedWidth(75);
        // Keeps Return in an input field from pressing one of the buttons.
        button->setAutoDefault(false);
        button->setDefault(false);
        buttons->addWidget(button);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_widget, 1);
    layout->addLayout(buttons);

    setMinimumWidth(400);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    setWindowTitle(tr("Configuração de display"));

    connect(m_ok, &QPushButton::clicked, this, &PdmvDisplayConfigDlg::okPressed);
    connect(m_apply, &QPushButton::clicked, this, &PdmvDisplayConfigDlg::applyPressed);
    connect(m_cancel, &QPushButton::clicked, this, &PdmvDisplayConfigDlg::cancelPressed);
    m_apply->setEnabled(false);
}

void PdmvDisplayConfigDlg::addTab(QWidget *page, const QString &label)
{
    CALL_STACK_SCOPE("PdmvDisplayConfigDlg::addTab");
    if (m_widget && page)
        m_widget->addTab(page, label);
}

// Adds at most one marker page; returns false before setup() has built the widget, when a page
// exists already, or when create() yields none.
bool PdmvDisplayConfigDlg::addMarkersTab(const QList<PdmvAxeMarkerList *> &lists, QObject *object, bool flag)
{
    CALL_STACK_SCOPE("PdmvDisplayConfigDlg::addMarkersTab");
    if (!m_widget || m_markerPage)
        return false;
    m_markerPage = PdmvAxeMarkerPage::create(lists, object, flag, this);
    if (!m_markerPage)
        return false;
    connect(m_markerPage, &PdmvAxeMarkerPage::markerChanged, this, &PdmvDisplayConfigDlg::setDataChanged);
    addTab(m_markerPage, tr("Marcadores"));
    return true;
}

// The axis is checked first, and if it fails the markers are not checked. A page that does not
// exist counts as valid.
bool PdmvDisplayConfigDlg::validateSettings()
{
    CALL_STACK_SCOPE("PdmvDisplayConfigDlg::validateSettings");
    if (m_widget && !m_widget->validateCurrentAxis())
        return false;
    return !m_markerPage || m_markerPage->checkMarkers();
}

// Does nothing here. apply() calls it after the pages have written their values and before testing
// m_changed, so it runs even when nothing changed.
void PdmvDisplayConfigDlg::applyOwnSettings()
{
    CALL_STACK_SCOPE("PdmvDisplayConfigDlg::applyOwnSettings");
}

void PdmvDisplayConfigDlg::setDataChanged()
{
    CALL_STACK_SCOPE("PdmvDisplayConfigDlg::setDataChanged");
    m_changed = true;
    if (m_apply)
        m_apply->setEnabled(true);
}

// Only disables the button; m_changed is reset by apply().
void PdmvDisplayConfigDlg::clearDataChanged()
{
    CALL_STACK_SCOPE("PdmvDisplayConfigDlg::clearDataChanged");
    if (m_apply)
        m_apply->setEnabled(false);
}

// Values are written before the refresh so that the graphic redraws with them. After Apply, an Ok
// with no further edits writes them again but stops at the m_changed test, with no second redraw
// or signal.
void PdmvDisplayConfigDlg::apply()
{
    CALL_STACK_SCOPE("PdmvDisplayConfigDlg::apply");
    if (m_widget)
        m_widget->updateDisplayFromInterface();
    if (m_markerPage)
        m_markerPage->applyMarkers();
    applyOwnSettings();
    if (!m_changed)
        return;
    PdmvSgDisplaySet *set = m_sets.isEmpty() ? nullptr : m_sets.first();
    if (set && set->graphic)
        set->graphic->refresh(true);
    emit displayChanged();
    m_changed = false;
}

void PdmvDisplayConfigDlg::okPressed()
{
    CALL_STACK_SCOPE("PdmvDisplayConfigDlg::okPressed");
    // On invalid input the dialog stays open and nothing is applied.
    if (!validateSettings())
        return;
    apply();
    accept();
}

void PdmvDisplayConfigDlg::applyPressed()
{
    CALL_STACK_SCOPE("PdmvDisplayConfigDlg::applyPressed");
    if (!validateSettings())
        return;
    apply();
    clearDataChanged();
}

// Closes without running apply(); what an earlier Apply wrote is not rolled back here.
void PdmvDisplayConfigDlg::cancelPressed()
{
    CALL_STACK_SCOPE("PdmvDisplayConfigDlg::cancelPressed");
    reject();
}
