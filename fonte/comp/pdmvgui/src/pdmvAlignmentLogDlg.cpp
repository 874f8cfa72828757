/*
 * Edits how one axis of a log track, the secondary, is aligned with another, the master, through a
 * left and a right value for each. The dialog works on its own LimitsRecord: loadFields fills the
 * widgets from it, the values stay plain text while edited, and storeFields writes them back after
 * validateFields has accepted them. The axes themselves are only read here, for their names,
 * limits and master chain, so the outcome of the dialog is the content of the record.
 */
#include "pdmvAlignmentLogDlg.h"

#include "callStack.h"
#include "pdmvLogTrack.h"
#include "pdmvTrack.h"
#include "sgAxe.h"
#include "sgLabelFormat.h"
#include "sgScale.h"

#include <QMessageBox>

namespace {

// The extended name wins and the plain name is the fallback; a null axis gives an empty label.
QString axeLabel(SgAxe *axe)
{
    if (!axe)
        return QString();
    const QString ext = QString::fromStdString(axe->nameExt());
    return ext.isEmpty() ? QString::fromStdString(axe->name()) : ext;
}

// With the point, which the fields require, as the records of the log configuration keep it.
QString formatted(SgAxe *axe, double value)
{
    const SgPointNumbersScope point;
    // Without an axis or a scale, QString::number keeps six significant digits: 1234.5678 becomes
    // 1234.57.
    return axe && axe->scale() ? QString::fromStdString(axe->scale()->formatNumber(value))
                               : QString::number(value);
}

} // namespace

PdmvAlignmentLogDlg::PdmvAlignmentLogDlg(LimitsRecord record, QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_record(std::move(record))
{
    CALL_STACK_SCOPE("PdmvAlignmentLogDlg::PdmvAlignmentLogDlg");
    setupUi(this);
    // Filled before the signals are connected: adding items to the combo changes its current
    // index, which would otherwise mark the data as changed before the user touched anything.
    loadFields();
    m_dataChanged = false;
    connect(okBtn, &QPushButton::clicked, this, &PdmvAlignmentLogDlg::okPressed);
    connect(applyBtn, &QPushButton::clicked, this, &PdmvAlignmentLogDlg::applyPressed);
    connect(cancelBtn, &QPushButton::clicked, this, &PdmvAlignmentLogDlg::cancelPressed);
    for (QLineEdit *edit : {masterLeftLed, masterRightLed, secondaryLeftLed, secondaryRightLed})
        connect(edit, &QLineEdit::textEdited, this, &PdmvAlignmentLogDlg::setDataChanged);
    connect(masterAxeCmb, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &PdmvAlignmentLogDlg::setDataChanged);
    connect(minmaxMasterBtn, &QToolButton::clicked, this, &PdmvAlignmentLogDlg::minmaxPressed);
    connect(minmaxSecondaryBtn, &QToolButton::clicked, this, &PdmvAlignmentLogDlg::minmaxPressed);
    applyBtn->hide();
}

PdmvAlignmentLogDlg::~PdmvAlignmentLogDlg()
{
    CALL_STACK_SCOPE("PdmvAlignmentLogDlg::~PdmvAlignmentLogDlg");
}

// Both the type and the cast must agree. loadFields and minmaxPressed rely on this before using
// the cast pointer without a null check.
bool PdmvAlignmentLogDlg::isLogTrack() const
{
    return m_record.track && m_record.track->type() == PdmvTrack::LogType
        && m_record.track.objectCast<PdmvLogTrack>();
}

void PdmvAlignmentLogDlg::loadFields()
{
    CALL_STACK_SCOPE("PdmvAlignmentLogDlg::loadFields");
    secondaryAxeLbl->clear();
    masterAxeCmb->clear();
    if (isLogTrack()) {
        const QSharedPointer<PdmvLogTrack> log = m_record.track.objectCast<PdmvLogTrack>();
        masterAxeCmb->addItem(tr("Nenhum"), -1);
        const int own = log->yAxeIndex(m_record.axe);
        const int n = log->numYAxes();
        for (int i = 0; i < n; ++i) {
            // The item data holds the axis position because the row does not match it: with three
            // axes and the secondary at position 1, the rows carry -1, 0 and 2. Code reading the
            // choice must use currentData, not currentIndex.
            if (i != own)
                masterAxeCmb->addItem(axeLabel(log->yAxe(i)), i);
        }
        secondaryAxeLbl->setText(axeLabel(m_record.axe));
    }
    // A stored position that is not among the items makes findData return -1, which clears the
    // selection; the other methods read that as no master. With -1 stored, the combo keeps its
    // first item.
    if (m_record.masterIndex != -1)
        masterAxeCmb->setCurrentIndex(masterAxeCmb->findData(m_record.masterIndex));
    masterLeftLed->setText(m_record.masterLeft);
    masterRightLed->setText(m_record.masterRight);
    secondaryLeftLed->setText(m_record.secondaryLeft);
    secondaryRightLed->setText(m_record.secondaryRight);
}

void PdmvAlignmentLogDlg::minmaxPressed()
{
    CALL_STACK_SCOPE("PdmvAlignmentLogDlg::minmaxPressed");
    if (!isLogTrack())
        return;
    const QSharedPointer<PdmvLogTrack> log = m_record.track.objectCast<PdmvLogTrack>();
    // One slot serves both buttons and tells them apart by sender(), so it has to be reached
    // through their clicked signals; a direct call would be taken as the master's.
    const bool secondary = sender() == minmaxSecondaryBtn;
    const int position = secondary ? log->yAxeIndex(m_record.axe)
                                   : (masterAxeCmb->currentIndex() < 0 ? -1 : masterAxeCmb->currentData().toInt());
    if (position == -1)
        return;
    SgAxe *axe = log->yAxe(position);
    if (!axe)
        return;
    double low = 0.0, high = 0.0;
    axe->limits(&low, &high);
    (secondary ? secondaryLeftLed : masterLeftLed)->setText(formatted(axe, low));
    (secondary ? secondaryRightLed : masterRightLed)->setText(formatted(axe, high));
    // setText does not emit textEdited, so the change has to be recorded by hand or okPressed
    // would not store the new limits.
    setDataChanged();
}

void PdmvAlignmentLogDlg::setDataChanged()
{
    CALL_STACK_SCOPE("PdmvAlignmentLogDlg::setDataChanged");
    m_dataChanged = true;
    applyBtn->setEnabled(true);
}

bool PdmvAlignmentLogDlg::validateFields()
{
    CALL_STACK_SCOPE("PdmvAlignmentLogDlg::validateFields");
    auto fail = [](const QString &text) {
        QMessageBox::warning(nullptr, tr("Erro..."), text, QMessageBox::Ok);
        return false;
    };
    const int master = masterAxeCmb->currentIndex() < 0 ? -1 : masterAxeCmb->currentData().toInt();
    // With no master there is no alignment to check, so the four texts are accepted whatever they
    // hold.
    if (master == -1)
        return true;
    const QSharedPointer<PdmvLogTrack> log = m_record.track.objectCast<PdmvLogTrack>();
    if (!log)
        return true;
    const int own = log->yAxeIndex(m_record.axe);
    if (master == own)
        return fail(tr("Eixo Mestre igual ao eixo Secundário."));
    SgAxe *masterAxe = log->yAxe(master);
    // The chain of masters above the chosen one; bounded, so that a loop made elsewhere ends.
    int hops = 0;
    // If A is already adjusted to B and B to C, choosing A as master of C walks A, B, C, meets the
    // secondary axis and is refused. The walk starts above the chosen axis, whose own case was
    // handled before.
    for (SgAxe *a = masterAxe ? masterAxe->adjustReference() : nullptr; a && hops < 1000;
         a = a->adjustReference(), ++hops) {
        if (a == m_record.axe)
            return fail(tr("Alinhamento circular. O Eixo Mestre já está alinhado com o eixo secundário."));
    }
    // As typed: the decimal point is required here.
    bool ok = false;
    const double masterLeft = masterLeftLed->text().toDouble(&ok);
    if (!ok)
        return fail(tr("O valor da Esquerda para o Eixo Mestre não é um número válido."));
    const double masterRight = masterRightLed->text().toDouble(&ok);
    if (!ok)
        return fail(tr("O valor da Direita para o Eixo Mestre não é um número válido."));
    if (masterAxe && masterAxe->inv()) {
        if (!(masterRight < masterLeft))
            return fail(tr("O valor da Direita para o Eixo Mestre tem que ser menor que o valor para a Esquerda."));
    } else if (!(masterRight > masterLeft)) {
        return fail(tr("O valor da Esquerda para o Eixo Mestre tem que ser menor que o valor para a Direita."));
    }
    const double secondaryLeft = secondaryLeftLed->text().toDouble(&ok);
    if (!ok)
        return fail(tr("O valor da Esquerda para o Eixo Secundário não é um número válido."));
    const double secondaryRight = secondaryRightLed->text().toDouble(&ok);
    if (!ok)
        return fail(tr("O valor da Direita para o Eixo Secundário não é um número válido."));
    // The secondary pair must increase from left to right whether or not its axis is inverted;
    // inv() is consulted for the master alone.
    if (!(secondaryRight > secondaryLeft))
        return fail(tr("O valor da Esquerda para o Eixo Secundário tem que ser menor que o valor para a Direita."));
    return true;
}

void PdmvAlignmentLogDlg::storeFields()
{
    CALL_STACK_SCOPE("PdmvAlignmentLogDlg::storeFields");
    // The texts are kept as typed, without conversion, so reopening the dialog with this record
    // shows the same characters.
    m_record.masterIndex = masterAxeCmb->currentIndex() < 0 ? -1 : masterAxeCmb->currentData().toInt();
    m_record.masterLeft = masterLeftLed->text();
    m_record.masterRight = masterRightLed->text();
    m_record.secondaryLeft = secondaryLeftLed->text();
    m_record.secondaryRight = secondaryRightLed->text();
}

void PdmvAlignmentLogDlg::okPressed()
{
    CALL_STACK_SCOPE("PdmvAlignmentLogDlg::okPressed");
    // Validation runs even when nothing was edited, so a record that arrived with bad values keeps
    // the dialog open until they are corrected or it is cancelled.
    if (!validateFields())
        return;
    if (m_dataChanged)
        storeFields();
    accept();
}

void PdmvAlignmentLogDlg::applyPressed()
{
    CALL_STACK_SCOPE("PdmvAlignmentLogDlg::applyPressed");
    // Stores without closing, so the user can go on editing from the values just recorded.
    if (validateFields())
        storeFields();
}

void PdmvAlignmentLogDlg::cancelPressed()
{
    CALL_STACK_SCOPE("PdmvAlignmentLogDlg::cancelPressed");
    reject();
}
