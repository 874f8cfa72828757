#include "pdmvLogColumnConfigurationDlg.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmHandle.h"
#include "pdmIndex.h"
#include "pdmSemantic.h"
#include "pdmWell.h"
#include "pdmvLogTrack.h"
#include "pdmvDisplay.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvStyleManager.h"
#include "pdmvWellDisplay.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

namespace {

const int kPdmvLogCandidateRole = Qt::UserRole;

// Groups made by basin models hold no logs to draw.
bool pdmvLogColumnModelGroup(const PdmSharedCurveGroup &group)
{
    return group && group->objectAttribute(QStringLiteral("Modeling::ModelName")).isValid();
}

bool pdmvLogColumnDrawable(const PdmSharedCurve &curve, const PdmvLogTrack *track)
{
    if (!curve)
        return false;
    const int type = curve->type();
    if (type != PdmCurve::NumericCurveType && type != PdmCurve::ScriptedNumericCurveType
        && type != PdmCurve::MultipleNumericCurveType)
        return false;
    const PdmSharedSemantic semantic = curve->semantic();
    const QString tag = semantic ? semantic->tag().toLower() : QString();
    if (tag == QLatin1String("lithologyexternaldata") || tag == QLatin1String("lithologyinternalcode"))
        return false;
    const PdmSharedCurveGroup group = curve->group();
    if (pdmvLogColumnModelGroup(group))
        return false;
    const PdmSharedIndex index = group ? group->index() : PdmSharedIndex();
    if (!index || index->kind() != PdmIndex::NumericKind)
        return false;
    // A display that shows an index takes only one whose unit converts to it.
    PdmvStyleManager *styles = track && track->display() ? track->display()->styleManager() : nullptr;
    return !styles || styles->isIndexCompatible(index);
}

QString pdmvLogColumnText(const PdmSharedCurve &curve, int dimension, bool withDimension)
{
    const PdmSharedCurveGroup group = curve->group();
    QString text = group ? QStringLiteral("%1 (%2)").arg(curve->name(), group->name()) : curve->name();
    if (withDimension)
        text += QStringLiteral(" [%1]").arg(dimension);
    return text;
}

int pdmvLogColumnDimensions(const PdmSharedCurve &curve)
{
    if (curve->type() != PdmCurve::MultipleNumericCurveType)
        return 1;
    return qMax(1, curve.staticCast<PdmMultipleNumericCurve>()->dimensions());
}

} // namespace

PdmvLogColumnConfigurationDlg::PdmvLogColumnConfigurationDlg(PdmvWellDisplay *display, PdmvLogTrack *track,
                                                             QWidget *parent)
    : PdmvLogColumnConfigurationDlg(display ? display->well() : PdmSharedWell(),
                                    display ? display->curves() : QList<PdmSharedCurve>(), track, parent)
{
    CALL_STACK_SCOPE("PdmvLogColumnConfigurationDlg::PdmvLogColumnConfigurationDlg");
}

PdmvLogColumnConfigurationDlg::PdmvLogColumnConfigurationDlg(PdmvMultiWellDisplay *display, int well,
                                                             PdmvLogTrack *track, QWidget *parent)
    : PdmvLogColumnConfigurationDlg(display ? display->well(well) : PdmSharedWell(), QList<PdmSharedCurve>(), track,
                                    parent)
{
    CALL_STACK_SCOPE("PdmvLogColumnConfigurationDlg::PdmvLogColumnConfigurationDlg");
}

PdmvLogColumnConfigurationDlg::PdmvLogColumnConfigurationDlg(const PdmSharedWell &well,
                                                             const QList<PdmSharedCurve> &displayCurves,
                                                             PdmvLogTrack *track, QWidget *parent)
    : QDialog(parent), m_track(track), m_available(new QListWidget(this)),
      m_logs(new QListWidget(this))
{
    CALL_STACK_SCOPE("PdmvLogColumnConfigurationDlg::PdmvLogColumnConfigurationDlg");
    setWindowTitle(tr("Gerenciar perfis"));
    m_available->setObjectName(QStringLiteral("availableLogsList"));
    m_available->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_logs->setObjectName(QStringLiteral("trackLogsList"));
    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("Perfis disponíveis"), this), 0, 0);
    grid->addWidget(new QLabel(tr("Perfis da trilha"), this), 0, 2);
    grid->addWidget(m_available, 1, 0, 4, 1);
    grid->addWidget(m_logs, 1, 2, 4, 1);
    auto button = [this, grid](const QString &text, const QString &name, int row, void (PdmvLogColumnConfigurationDlg::*slot)()) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(name);
        grid->addWidget(b, row, 1);
        connect(b, &QPushButton::clicked, this, slot);
    };
    button(tr("Adicionar >>"), QStringLiteral("addLogBtn"), 1, &PdmvLogColumnConfigurationDlg::addSelected);
    button(tr("<< Remover"), QStringLiteral("removeLogBtn"), 2, &PdmvLogColumnConfigurationDlg::removeSelected);
    button(tr("Subir"), QStringLiteral("upLogBtn"), 3, &PdmvLogColumnConfigurationDlg::moveUp);
    button(tr("Descer"), QStringLiteral("downLogBtn"), 4, &PdmvLogColumnConfigurationDlg::moveDown);
    auto *close = new QPushButton(tr("Fechar"), this);
    close->setObjectName(QStringLiteral("closeBtn"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    grid->addWidget(close, 5, 2, Qt::AlignRight);

    // The well's drawable curves, group by group (else the display's own), one candidate per
    // dimension; built once, so a row's candidate index stays valid.
    QList<PdmSharedCurve> curves;
    if (well) {
        for (const PdmCurveGroupHandle &handle : well->curveGroups()) {
            const PdmSharedCurveGroup group = handle.data();
            if (!group || !group->loadData())
                continue;
            curves << group->curveList();
        }
    } else {
        curves = displayCurves;
    }
    for (const PdmSharedCurve &curve : std::as_const(curves)) {
        if (!pdmvLogColumnDrawable(curve, m_track))
            continue;
        for (int d = 0; d < pdmvLogColumnDimensions(curve); ++d)
            m_candidates.append(PdmvCurveDim{curve, d});
    }
    fillLists();
}

PdmvLogColumnConfigurationDlg::~PdmvLogColumnConfigurationDlg()
{
    CALL_STACK_SCOPE("PdmvLogColumnConfigurationDlg::~PdmvLogColumnConfigurationDlg");
}

QListWidget *PdmvLogColumnConfigurationDlg::availableList() const
{
    CALL_STACK_SCOPE("PdmvLogColumnConfigurationDlg::availableList");
    return m_available;
}

QListWidget *PdmvLogColumnConfigurationDlg::trackList() const
{
    CALL_STACK_SCOPE("PdmvLogColumnConfigurationDlg::trackList");
    return m_logs;
}

void PdmvLogColumnConfigurationDlg::fillLists()
{
    CALL_STACK_SCOPE("PdmvLogColumnConfigurationDlg::fillLists");
    m_available->clear();
    m_logs->clear();
    m_shown = m_track ? m_track->curveList() : QList<PdmvCurveDim>();
    for (const PdmvCurveDim &log : std::as_const(m_shown)) {
        if (log.curve)
            m_logs->addItem(pdmvLogColumnText(log.curve, log.dimension, pdmvLogColumnDimensions(log.curve) > 1));
        else
            m_logs->addItem(QString());
    }
    // Sorting off while the rows fill: a sorted list would move a row before its data is set.
    m_available->setSortingEnabled(false);
    for (int i = 0; i < m_candidates.size(); ++i) {
        const PdmvCurveDim &candidate = m_candidates.at(i);
        if (m_shown.contains(candidate))
            continue;
        auto *item = new QListWidgetItem(
            pdmvLogColumnText(candidate.curve, candidate.dimension, pdmvLogColumnDimensions(candidate.curve) > 1));
        item->setData(kPdmvLogCandidateRole, i);
        m_available->addItem(item);
    }
    m_available->setSortingEnabled(true);
    m_available->sortItems();
}

void PdmvLogColumnConfigurationDlg::addSelected()
{
    CALL_STACK_SCOPE("PdmvLogColumnConfigurationDlg::addSelected");
    if (!m_track)
        return;
    QStringList refused;
    bool changed = false;
    for (int row = 0; row < m_available->count(); ++row) {
        QListWidgetItem *item = m_available->item(row);
        if (!item->isSelected())
            continue;
        // The row's own (curve, dimension), whatever the list's order.
        bool known = false;
        const int index = item->data(kPdmvLogCandidateRole).toInt(&known);
        const PdmvCurveDim candidate = known ? m_candidates.value(index) : PdmvCurveDim();
        if (!candidate.curve)
            continue;
        QString error;
        if (m_track->addLog(candidate.curve, candidate.dimension, &error))
            changed = true;
        else
            refused << (error.isEmpty() ? candidate.curve->name()
                                        : QStringLiteral("%1: %2").arg(candidate.curve->name(), error));
    }
    fillLists();
    if (changed)
        emit graphChanged();
    if (!refused.isEmpty())
        QMessageBox::warning(this, tr("Aviso"),
                             tr("Os perfis abaixo não puderam ser adicionados:\n%1").arg(refused.join(QLatin1Char('\n'))));
}

void PdmvLogColumnConfigurationDlg::removeSelected()
{
    CALL_STACK_SCOPE("PdmvLogColumnConfigurationDlg::removeSelected");
    const int row = m_logs->currentRow();
    if (!m_track || row < 0 || row >= m_shown.size())
        return;
    const PdmvCurveDim log = m_shown.at(row);
    const bool removed = m_track->removeLog(log.curve, log.dimension);
    fillLists();
    if (removed) {
        m_logs->setCurrentRow(qMin(row, m_logs->count() - 1));
        emit graphChanged();
    }
}

void PdmvLogColumnConfigurationDlg::moveUp()
{
    CALL_STACK_SCOPE("PdmvLogColumnConfigurationDlg::moveUp");
    moveSelected(-1);
}

void PdmvLogColumnConfigurationDlg::moveDown()
{
    CALL_STACK_SCOPE("PdmvLogColumnConfigurationDlg::moveDown");
    moveSelected(1);
}

void PdmvLogColumnConfigurationDlg::moveSelected(int offset)
{
    CALL_STACK_SCOPE("PdmvLogColumnConfigurationDlg::moveSelected");
    const int row = m_logs->currentRow();
    const int target = row + offset;
    if (!m_track || row < 0 || row >= m_shown.size() || target < 0 || target >= m_shown.size())
        return;
    const PdmvCurveDim log = m_shown.at(row);
    const bool moved = m_track->moveLog(log.curve, log.dimension, target);
    fillLists();
    if (moved) {
        m_logs->setCurrentRow(target);
        emit graphChanged();
    }
}
