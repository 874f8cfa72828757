#include "displayViewerDupSamplesTableConfigDlg.h"

#include "callStack.h"
#include "ui_displayViewerDupSamplesTableConfigDlg.h"

DisplayViewerDupSamplesTableConfigDlg::DisplayViewerDupSamplesTableConfigDlg(bool absoluteDifference,
                                                                             bool useInvalidValues,
                                                                             QWidget *parent,
                                                                             Qt::WindowFlags flags)
    : QDialog(parent, flags), m_ui(new Ui::DisplayViewerDupSamplesTableConfigDlg)
{
    CALL_STACK_SCOPE("DisplayViewerDupSamplesTableConfigDlg::DisplayViewerDupSamplesTableConfigDlg");
    m_ui->setupUi(this);
    if (absoluteDifference)
        m_ui->absoluteDiffRdb->setChecked(true);
    else
        m_ui->percentDiffRdb->setChecked(true);
    m_ui->invalidValuesChk->setChecked(useInvalidValues);
    connect(m_ui->okBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

DisplayViewerDupSamplesTableConfigDlg::~DisplayViewerDupSamplesTableConfigDlg()
{
    CALL_STACK_SCOPE("DisplayViewerDupSamplesTableConfigDlg::~DisplayViewerDupSamplesTableConfigDlg");
}

bool DisplayViewerDupSamplesTableConfigDlg::absoluteDifferenceChecked() const
{
    CALL_STACK_SCOPE("DisplayViewerDupSamplesTableConfigDlg::absoluteDifferenceChecked");
    return m_ui->absoluteDiffRdb->isChecked();
}

bool DisplayViewerDupSamplesTableConfigDlg::useInvalidValuesChecked() const
{
    CALL_STACK_SCOPE("DisplayViewerDupSamplesTableConfigDlg::useInvalidValuesChecked");
    return m_ui->invalidValuesChk->isChecked();
}
