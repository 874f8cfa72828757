/*
 * Asks the user to pick one curve from a combo box. Each row shows the curve's name and carries
 * its group name and identity as item data, which the chosen... getters read from the current row.
 * The getters do not look at whether the dialog was accepted, so the caller has to check its
 * result first.
 */
#include "pdmvLithologyCurveDlg.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Values from Qt::UserRole up are free for applications; the two roles must differ, or the
// identity would overwrite the group name.
const int kPdmvLitoGroupRole = Qt::UserRole;
const int kPdmvLitoIdRole = Qt::UserRole + 1;
} // namespace

PdmvLithologyCurveDlg::PdmvLithologyCurveDlg(const QList<PdmSharedCurve> &curves, QWidget *parent)
    : QDialog(parent), m_combo(new QComboBox(this))
{
    CALL_STACK_SCOPE("PdmvLithologyCurveDlg::PdmvLithologyCurveDlg");
    setWindowTitle(tr("Litologia"));
    setObjectName(QStringLiteral("PdmvLithologyCurveDlg"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Selecione a curva de litologia:"), this));
    for (const PdmSharedCurve &curve : curves) {
        // Null curves get no row, so a row number need not match a position in the list given.
        if (!curve)
            continue;
        const PdmSharedCurveGroup group = curve->group();
        const QString groupName = group ? group->name() : QString();
        m_combo->addItem(curve->name());
        const int row = m_combo->count() - 1;
        // The tooltip lets the user tell apart curves of the same name in different groups.
        m_combo->setItemData(row, groupName, Qt::ToolTipRole);
        m_combo->setItemData(row, groupName, kPdmvLitoGroupRole);
        m_combo->setItemData(row, curve->id().toString(), kPdmvLitoIdRole);
    }
    layout->addWidget(m_combo);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

PdmvLithologyCurveDlg::~PdmvLithologyCurveDlg()
{
    CALL_STACK_SCOPE("PdmvLithologyCurveDlg::~PdmvLithologyCurveDlg");
}

QString PdmvLithologyCurveDlg::chosenCurveName() const
{
    CALL_STACK_SCOPE("PdmvLithologyCurveDlg::chosenCurveName");
    return m_combo->currentText();
}

QString PdmvLithologyCurveDlg::chosenGroupName() const
{
    CALL_STACK_SCOPE("PdmvLithologyCurveDlg::chosenGroupName");
    return m_combo->currentData(kPdmvLitoGroupRole).toString();
}

PdmId PdmvLithologyCurveDlg::chosenCurveId() const
{
    CALL_STACK_SCOPE("PdmvLithologyCurveDlg::chosenCurveId");
    // The identity is stored as text and parsed back here; with no current row, fromString
    // receives an empty string.
    return PdmId::fromString(m_combo->currentData(kPdmvLitoIdRole).toString());
}
