/*
 * Builds an action whose menu picks the depth reference (datum) and, through a separate toggle,
 * whether depths are shown verticalized. The check marks of the datum actions and the toggle hold
 * the current choice, and datumMode() reads it back from them. A menu choice and setDatumMode()
 * both lead to datumActionTriggered(), which refreshes tooltip and icon and emits datumChanged.
 * The icons are loaded once, at construction, into a list searched by datum and orientation.
 */
#include "pdmvDatumComboButton.h"

#include "callStack.h"
#include "qtCachedIcon.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QCursor>
#include <QMenu>

namespace {

// Ties a datum kind to its two icons: flat when the mode is not vertical, vertical when it is.
struct PdmvDatumIconRow
{
    qint32 kind;
    const char *flat;
    const char *vertical;
};

// Row order is also menu order. The first row is the default: the constructor checks its action
// and checkedDatumAction() falls back on it, so it must stay in step with the MeasuredData icon
// set in the constructor.
const PdmvDatumIconRow kPdmvDatumIconRows[] = {
    {PdmDepthVisualizationMode::MeasuredData, ":/Pdmv/datum/images/datum_nd.png", ":/Pdmv/datum/images/datum_nd_tvd.png"},
    {PdmDepthVisualizationMode::RotaryTable, ":/Pdmv/datum/images/datum_rt.png", ":/Pdmv/datum/images/datum_rt_tvd.png"},
    {PdmDepthVisualizationMode::SeaLevel, ":/Pdmv/datum/images/datum_sl.png", ":/Pdmv/datum/images/datum_sl_tvd.png"},
    {PdmDepthVisualizationMode::Burial, ":/Pdmv/datum/images/datum_br.png", ":/Pdmv/datum/images/datum_br_tvd.png"},
};

} // namespace

PdmvDatumComboButton::PdmvDatumComboButton(QObject *parent)
    : QAction(parent)
    , m_menu(new QMenu)
    , m_group(new QActionGroup(this))
    , m_tvdAction(nullptr)
{
    CALL_STACK_SCOPE("PdmvDatumComboButton::PdmvDatumComboButton");
    setText(tr("Datum de visualização"));
    m_menu->setObjectName(QStringLiteral("datumMenu"));
    m_menu->setTitle(tr("Datum de visualização"));
    m_menu->setToolTip(tr("Datum de visualização."));
    m_menu->setStatusTip(tr("Define a referência onde será considerado a origem da medição, as profundidades serão "
                            "apresentadas a partir dessa origem."));
    // Must come before the iconFor() call below, which only searches the list filled here.
    initIconMap();
    m_group->setExclusive(true);
    for (const PdmvDatumIconRow &row : kPdmvDatumIconRows) {
        QAction *datum = new QAction(datumName(row.kind), m_group);
        datum->setCheckable(true);
        // The kind travels as the action's data; datumMode() and datumActionTriggered() rebuild
        // the mode from it.
        datum->setData(row.kind);
        datum->setStatusTip(datum->text());
        m_group->addAction(datum);
    }
    m_tvdAction = new QAction(tr("Profundidade verticalizada"), m_menu);
    m_tvdAction->setCheckable(true);
    // -1 tells datumActionTriggered() that this is the toggle and not a datum. The toggle stays
    // out of the exclusive group, since checking it there would uncheck the datum.
    m_tvdAction->setData(-1);
    m_tvdAction->setStatusTip(m_tvdAction->text());
    m_menu->addActions(m_group->actions());
    m_menu->addSeparator();
    m_menu->addAction(m_tvdAction);
    setMenu(m_menu);
    QAction *measured = m_group->actions().first();
    measured->setChecked(true);
    setToolTip(measured->text());
    setIcon(iconFor(PdmDepthVisualizationMode(PdmDepthVisualizationMode::MeasuredData, false)));
    connect(this, &QAction::triggered, this, &PdmvDatumComboButton::datumMenuRequested);
    // When the menu reports a choice the action already has its new check state, so the slot can
    // rely on the check marks.
    connect(m_menu, &QMenu::triggered, this, &PdmvDatumComboButton::datumActionTriggered);
}

PdmvDatumComboButton::~PdmvDatumComboButton()
{
    CALL_STACK_SCOPE("PdmvDatumComboButton::~PdmvDatumComboButton");
    // The menu has no Qt parent: the action owns it.
    delete m_menu;
}

QString PdmvDatumComboButton::iconPath(const PdmDepthVisualizationMode &mode)
{
    CALL_STACK_SCOPE("PdmvDatumComboButton::iconPath");
    for (const PdmvDatumIconRow &row : kPdmvDatumIconRows) {
        if (row.kind == mode.datum())
            return QString::fromLatin1(mode.isVertical() ? row.vertical : row.flat);
    }
    return QString();
}

// Adds one entry per datum and orientation, 4 x 2 = 8 in all, keyed by the pair (kind, vertical).
void PdmvDatumComboButton::initIconMap()
{
    CALL_STACK_SCOPE("PdmvDatumComboButton::initIconMap");
    m_icons.clear();
    for (const PdmvDatumIconRow &row : kPdmvDatumIconRows) {
        for (bool vertical : {false, true}) {
            const PdmDepthVisualizationMode mode(row.kind, vertical);
            m_icons.append(qMakePair(qMakePair(row.kind, vertical), qtCachedIcon(iconPath(mode))));
        }
    }
}

// Gives a null icon when no entry matches both the datum and the orientation.
QIcon PdmvDatumComboButton::iconFor(const PdmDepthVisualizationMode &mode) const
{
    CALL_STACK_SCOPE("PdmvDatumComboButton::iconFor");
    for (const auto &entry : m_icons) {
        if (entry.first.first == mode.datum() && entry.first.second == mode.isVertical())
            return entry.second;
    }
    return QIcon();
}

QList<QAction *> PdmvDatumComboButton::datumActions() const
{
    CALL_STACK_SCOPE("PdmvDatumComboButton::datumActions");
    return m_group->actions();
}

QAction *PdmvDatumComboButton::checkedDatumAction() const
{
    CALL_STACK_SCOPE("PdmvDatumComboButton::checkedDatumAction");
    QAction *checked = m_group->checkedAction();
    return checked ? checked : m_group->actions().first();
}

PdmDepthVisualizationMode PdmvDatumComboButton::datumMode() const
{
    CALL_STACK_SCOPE("PdmvDatumComboButton::datumMode");
    return PdmDepthVisualizationMode(checkedDatumAction()->data().toInt(), m_tvdAction->isChecked());
}

// Checking an action from code does not make the menu emit triggered, so the handler is called
// directly. For a listed datum, datumChanged is therefore emitted even if the mode was already
// set.
void PdmvDatumComboButton::setDatumMode(const PdmDepthVisualizationMode &mode)
{
    CALL_STACK_SCOPE("PdmvDatumComboButton::setDatumMode");
    // Set before the handler runs, because it reads the toggle to build the mode.
    m_tvdAction->setChecked(mode.isVertical());
    for (QAction *datum : m_group->actions()) {
        if (datum->data().toInt() != mode.datum())
            continue;
        datum->setChecked(true);
        setToolTip(datum->text());
        datumActionTriggered(datum);
        return;
    }
}

void PdmvDatumComboButton::datumMenuRequested()
{
    CALL_STACK_SCOPE("PdmvDatumComboButton::datumMenuRequested");
    // Blocks in a nested event loop until the menu closes; the choice itself arrives through the
    // menu's triggered signal.
    m_menu->exec(QCursor::pos());
}

// Handles a datum and the toggle alike. With RotaryTable checked, switching the toggle on gives
// act data -1, so the datum comes from checkedDatumAction(); the tooltip gains the verticalized
// suffix, the icon becomes datum_rt_tvd.png and datumChanged carries (RotaryTable, true).
void PdmvDatumComboButton::datumActionTriggered(QAction *act)
{
    CALL_STACK_SCOPE("PdmvDatumComboButton::datumActionTriggered");
    if (!act)
        return;
    const bool isToggle = act->data().toInt() == -1;
    QAction *datum = isToggle ? checkedDatumAction() : act;
    QString tip = QCoreApplication::translate("ToolTipPrefix", "Referência vertical: ") + datum->text();
    if (m_tvdAction->isChecked())
        tip += tr(", profundidade verticalizada");
    setToolTip(tip);
    const PdmDepthVisualizationMode mode(datum->data().toInt(), m_tvdAction->isChecked());
    setIcon(iconFor(mode));
    emit datumChanged(mode);
}
