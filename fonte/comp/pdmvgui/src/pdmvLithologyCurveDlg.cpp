/*
 * Asks the user to pick one curve from a given list and reports the choice by name, group and id.
 * The constructor builds the widgets and fills the combo box; Ok and Cancel only accept or reject,
 * and the three getters read the current entry. They can be called after the dialog closes, as
 * long as the dialog object exists.
 */
#include "pdmvLithologyCurveDlg.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Private item roles that keep a curve's group and id beside its visible name.
const int kPdmvLitoGroupRole = Qt::UserRole;
const int kPdmvLitoIdRole = Qt::UserRole + 1;
} // namespace

PdmvLithologyCurveDlg::PdmvLithologyCurveDlg(const QList<PdmSharedCurve> &curves, QWidget *parent,
                                             Qt::WindowFlags flags)
    : QDialog(parent, flags), m_curves(curves)
{
    CALL_STACK_SCOPE("PdmvLithologyCurveDlg::PdmvLithologyCurveDlg");
    setObjectName(QStringLiteral("pdmvLithologyCurveDlg"));
    resize(270, 109);
    setWindowTitle(tr("Seleção de Curva de Litologia"));
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    m_groupBox = new QGroupBox(tr("Selecione a Curva de Litologia"), this);
    m_groupBox->setObjectName(QStringLiteral("groupBox"));
    auto *inner = new QVBoxLayout(m_groupBox);
    inner->setObjectName(QStringLiteral("verticalLayout"));
    m_lithologyCmb = new QComboBox(m_groupBox);
    m_lithologyCmb->setObjectName(QStringLiteral("lithologyCmb"));
    inner->addWidget(m_lithologyCmb);
    outer->addWidget(m_groupBox);
    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->addStretch(1);
    m_okBtn = new QPushButton(tr("Ok"), this);
    m_okBtn->setObjectName(QStringLiteral("okBtn"));
    m_okBtn->setDefault(true);
    buttons->addWidget(m_okBtn);
    m_cancelBtn = new QPushButton(tr("Cancelar"), this);
    m_cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    buttons->addWidget(m_cancelBtn);
    outer->addLayout(buttons);
    connect(m_okBtn, &QPushButton::clicked, this, &PdmvLithologyCurveDlg::okPressed);
    connect(m_cancelBtn, &QPushButton::clicked, this, &PdmvLithologyCurveDlg::cancelPressed);

    for (const PdmSharedCurve &curve : m_curves) {
        // Skipping null curves makes the combo rows differ from the positions in m_curves, so what
        // the getters need is stored on the row itself.
        if (!curve)
            continue;
        const PdmSharedCurveGroup group = curve->group();
        const QString groupName = group ? group->name() : QString();
        m_lithologyCmb->addItem(curve->name());
        const int row = m_lithologyCmb->count() - 1;
        // The tooltip lets the user tell apart curves of one name that belong to different groups.
        m_lithologyCmb->setItemData(row, groupName, Qt::ToolTipRole);
        m_lithologyCmb->setItemData(row, groupName, kPdmvLitoGroupRole);
        // Names may repeat, so the id is what identifies the curve. It is kept as text and
        // chosenCurveId parses it back.
        m_lithologyCmb->setItemData(row, curve->id().toString(), kPdmvLitoIdRole);
    }
    if (m_lithologyCmb->count() > 0)
        m_lithologyCmb->setCurrentIndex(0);
}

PdmvLithologyCurveDlg::~PdmvLithologyCurveDlg()
{
    CALL_STACK_SCOPE("PdmvLithologyCurveDlg::~PdmvLithologyCurveDlg");
}

void PdmvLithologyCurveDlg::okPressed()
{
    CALL_STACK_SCOPE("PdmvLithologyCurveDlg::okPressed");
    accept();
}

void PdmvLithologyCurveDlg::cancelPressed()
{
    CALL_STACK_SCOPE("PdmvLithologyCurveDlg::cancelPressed");
    reject();
}

QString PdmvLithologyCurveDlg::selectedCurveName() const
{
    CALL_STACK_SCOPE("PdmvLithologyCurveDlg::selectedCurveName");
    // Empty when the list held no curve to offer.
    return m_lithologyCmb->currentText();
}

QString PdmvLithologyCurveDlg::selectedGroupName() const
{
    CALL_STACK_SCOPE("PdmvLithologyCurveDlg::selectedGroupName");
    // Empty for an empty box and also for a curve without a group.
    return m_lithologyCmb->currentData(kPdmvLitoGroupRole).toString();
}

PdmId PdmvLithologyCurveDlg::chosenCurveId() const
{
    CALL_STACK_SCOPE("PdmvLithologyCurveDlg::chosenCurveId");
    // With no entry in the box, the parser receives an empty string.
    return PdmId::fromString(m_lithologyCmb->currentData(kPdmvLitoIdRole).toString());
}
