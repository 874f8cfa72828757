/*
 * Builds the style dialog around one or two tab pages and moves data between them and the user.
 * The constructor picks the pages: an index gets the limits page alone, a curve also gets the
 * drawing page, and the null test on m_draw elsewhere follows from that. loadDimension runs on
 * each change of dimension and validates the page contents before replacing them. Ok validates
 * once more and only then applies both pages, so validation must come before applying. Removing
 * the object's style resets the pages and reloads the dimension on display.
 */
#include "pdmStyleDlg.h"

#include "pdmCurve.h"
#include "pdmStyle.h"
#include "pdmStyleCurveLimitsWidget.h"
#include "pdmStyleDrawCurveWidget.h"
#include "pdmStyleGuiPrompts.h"
#include "pdmStyleUtils.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>

// With an index there is no dimension to choose: the spin box stays hidden and unconnected, so the
// dialog remains on dimension 0 for its whole life.
PdmStyleDlg::PdmStyleDlg(PdmSharedIndex index, QWidget *parent, Qt::WindowFlags f) : QDialog(parent, f)
{
    buildForm();
    dimensionGrb->hide();
    m_limits = new PdmStyleCurveLimitsWidget(index, this);
    styleTab->addTab(m_limits, tr("Limites"));
    loadDimension(1);
    connectCommon();
}

PdmStyleDlg::PdmStyleDlg(PdmSharedCurve curve, QWidget *parent, Qt::WindowFlags f) : QDialog(parent, f)
{
    buildForm();
    m_limits = new PdmStyleCurveLimitsWidget(curve, this);
    styleTab->addTab(m_limits, tr("Limites"));
    m_draw = new PdmStyleDrawCurveWidget(curve, this);
    styleTab->addTab(m_draw, tr("Estilo"));
    const auto multiple = curve.dynamicCast<PdmMultipleNumericCurve>();
    if (multiple) {
        // The spin box counts from 1 while the pages count from 0: a curve with 3 dimensions
        // offers 1 to 3, which loadDimension turns into 0 to 2.
        dimensionSpn->setRange(1, multiple->dimensions());
        dimensionGrb->show();
    } else {
        dimensionGrb->hide();
    }
    // The first load is a direct call, and the signal is connected only after the spin box holds
    // 1. Connected earlier, setValue could trigger a second load, since a fresh QSpinBox starts at
    // 0.
    loadDimension(1);
    dimensionSpn->setValue(1);
    connect(dimensionSpn, &QSpinBox::valueChanged, this, &PdmStyleDlg::loadDimension);
    connectCommon();
}

PdmStyleDlg::~PdmStyleDlg() = default;

void PdmStyleDlg::buildForm()
{
    setObjectName(QStringLiteral("PdmStyleDlg"));
    resize(319, 276);
    setWindowTitle(tr("Estilo"));
    auto *gridLayout = new QGridLayout(this);
    dimensionGrb = new QGroupBox(tr("Dimensão"), this);
    dimensionGrb->setObjectName(QStringLiteral("dimensionGrb"));
    auto *horizontalLayout2 = new QHBoxLayout(dimensionGrb);
    dimensionSpn = new QSpinBox(dimensionGrb);
    dimensionSpn->setObjectName(QStringLiteral("dimensionSpn"));
    horizontalLayout2->addWidget(dimensionSpn);
    gridLayout->addWidget(dimensionGrb, 0, 0);
    styleTab = new QTabWidget(this);
    styleTab->setObjectName(QStringLiteral("styleTab"));
    gridLayout->addWidget(styleTab, 1, 0);
    legendLbl = new QLabel(tr("Esta cor é usada para identificar atributos de estilo que não estão definidos no "
                              "objeto. Desta forma, estes atributos recebem os valores definidos na semântica "
                              "associada ao objeto (se existir) ou um valor padão."),
                           this);
    legendLbl->setObjectName(QStringLiteral("legendLbl"));
    legendLbl->setWordWrap(true);
    legendLbl->setAlignment(Qt::AlignJustify | Qt::AlignVCenter);
    gridLayout->addWidget(legendLbl, 2, 0);
    auto *horizontalLayout = new QHBoxLayout();
    legendBtn = new QPushButton(QIcon(QStringLiteral(":/global/pdmStyle_icons/pdmStyleLegend.png")), QString(), this);
    legendBtn->setObjectName(QStringLiteral("legendBtn"));
    legendBtn->setToolTip(tr("Mostrar/ocultar legenda"));
    removeObjStyleBtn = new QPushButton(QIcon(QStringLiteral(":/global/pdmStyle_icons/pdmStyleRemoveObjStyle.png")),
                                        QString(), this);
    removeObjStyleBtn->setObjectName(QStringLiteral("removeObjStyleBtn"));
    removeObjStyleBtn->setToolTip(tr("<html><head/><body><p>Apagar estilo definido especificamente para este "
                                     "objeto</p></body></html>"));
    okBtn = new QPushButton(tr("Ok"), this);
    okBtn->setObjectName(QStringLiteral("okBtn"));
    cancelBtn = new QPushButton(tr("Cancelar"), this);
    cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    horizontalLayout->addWidget(legendBtn);
    horizontalLayout->addWidget(removeObjStyleBtn);
    horizontalLayout->addStretch();
    horizontalLayout->addWidget(okBtn);
    horizontalLayout->addWidget(cancelBtn);
    // This row was created without a parent; adding it here hands its ownership to the grid, which
    // belongs to the dialog.
    gridLayout->addLayout(horizontalLayout, 3, 0);
    setTabOrder(dimensionSpn, styleTab);
    setTabOrder(styleTab, okBtn);
    setTabOrder(okBtn, cancelBtn);
}

// Needs the widgets made by buildForm, so both constructors call it after that. It also puts the
// legend in its starting state, hidden and in the colour of the semantic level.
void PdmStyleDlg::connectCommon()
{
    connect(legendBtn, &QPushButton::clicked, this, &PdmStyleDlg::showLegend);
    connect(okBtn, &QPushButton::clicked, this, &PdmStyleDlg::okRequested);
    connect(cancelBtn, &QPushButton::clicked, this, &PdmStyleDlg::reject);
    connect(removeObjStyleBtn, &QPushButton::clicked, this, &PdmStyleDlg::removeObjStyleSlot);
    legendLbl->hide();
    legendLbl->setStyleSheet(PdmStyleUtils::levelStyleSheet(PdmStyle::SemanticLevel));
}

void PdmStyleDlg::showLegend()
{
    legendLbl->setVisible(legendLbl->isHidden());
    if (legendLbl->isHidden())
        return;
    // The legend's wrapped lines take room of their own, not the pages' fields'.
    const int needed = hasHeightForWidth() ? heightForWidth(width()) : sizeHint().height();
    // The dialog only grows. At a height of 276 with 340 needed it becomes 340, and hiding the
    // legend later leaves it at 340 because the method returns before this point.
    if (needed > height())
        resize(width(), needed);
}

// Stops at the first page that fails, leaving its message in errorMsg. This is more than a check:
// the drawing page's validateData also records its changed fields, so skipping the call before a
// dimension change or an apply would lose those edits.
bool PdmStyleDlg::validatePages(QString *errorMsg)
{
    if (!m_limits->validateData(*errorMsg))
        return false;
    return !m_draw || m_draw->validateData(*errorMsg);
}

void PdmStyleDlg::loadDimension(int dimension)
{
    // A negative value means no dimension is loaded yet, so there is nothing on the pages to
    // validate.
    if (m_currentDimension >= 0) {
        QString errorMsg;
        if (!validatePages(&errorMsg)) {
            // Putting the old number back would otherwise emit valueChanged and enter this slot
            // again. For example, going from 1 to 2 with bad data finds m_currentDimension at 0,
            // restores 1 and keeps the page as the user left it.
            const QSignalBlocker blocker(dimensionSpn);
            dimensionSpn->setValue(m_currentDimension + 1);
            PdmStyleGuiPrompts::instance()->information(this, tr("Erro validando dados."), errorMsg);
            return;
        }
    }
    m_currentDimension = dimension - 1;
    m_limits->loadStyle(m_currentDimension);
    if (m_draw)
        m_draw->loadStyle(m_currentDimension);
}

// Nothing is applied unless both pages pass, and on failure the dialog stays open with the fields
// untouched. Only the dimension on display needs validating here, since the others were validated
// when the user left them.
void PdmStyleDlg::okRequested()
{
    QString errorMsg;
    if (!validatePages(&errorMsg)) {
        PdmStyleGuiPrompts::instance()->information(this, tr("Erro validando dados da aba \"Limites\"."), errorMsg);
        return;
    }
    m_limits->applyStyle();
    if (m_draw)
        m_draw->applyStyle();
    accept();
}

void PdmStyleDlg::removeObjStyleSlot()
{
    if (!PdmStyleGuiPrompts::instance()->question(
            QStringLiteral("PDMSTYLEDLG_REMOVEOBJSTYLESLOT"), tr("Atenção"),
            tr("Deseja realmente apagar todo o estilo definido especificamente para este objeto?\nO novo estilo deste "
               "objeto será definido pela semântica associada (se existir) ou pelo estilo padrão.")))
        return;
    m_limits->resetToInherited();
    // The reload makes the fields show the values after the reset. On the drawing page it also
    // clears the change flags, so edits typed before the reset are not recorded by the next
    // validation.
    m_limits->loadStyle(m_currentDimension);
    if (m_draw) {
        m_draw->resetToInherited();
        m_draw->loadStyle(m_currentDimension);
    }
}
