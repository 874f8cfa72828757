#include "displayViewerExportTableDlg.h"

#include "callStack.h"
#include "displayViewerTableExport.h"
#include "ui_displayViewerExportTableDlg.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFileDialog>

namespace {

char exportDlgSeparator(const QVariant &data)
{
    const int code = data.toInt();
    return code > 255 ? '\0' : char(code);
}

} // namespace

DisplayViewerExportTableDlg::DisplayViewerExportTableDlg(QAbstractItemView *view, const QSet<int> &excluded,
                                                         QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_ui(new Ui::DisplayViewerExportTableDlg), m_view(view), m_excluded(excluded)
{
    CALL_STACK_SCOPE("DisplayViewerExportTableDlg::DisplayViewerExportTableDlg");
    m_ui->setupUi(this);
    m_ui->formatDecimalSepCmb->addItem(tr("Ponto"), int('.'));
    m_ui->formatDecimalSepCmb->addItem(tr("Virgula"), int(','));
    m_ui->formatFieldSepCmb->addItem(tr("Virgula"), int(','));
    m_ui->formatFieldSepCmb->addItem(tr("Ponto e virgula"), int(';'));
    m_ui->formatFieldSepCmb->addItem(tr("Tab"), int('\t'));
    m_ui->lineTitleChk->setVisible(!m_excluded.contains(-1));
    connect(m_ui->ouptutCsvRdb, &QRadioButton::toggled, this, &DisplayViewerExportTableDlg::outputModeChanged);
    connect(m_ui->outputFileSelectBtn, &QToolButton::clicked, this,
            &DisplayViewerExportTableDlg::fileSelectionRequested);
    connect(m_ui->okBtn, &QPushButton::clicked, this, &DisplayViewerExportTableDlg::okRequested);
    connect(m_ui->cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

DisplayViewerExportTableDlg::~DisplayViewerExportTableDlg()
{
    CALL_STACK_SCOPE("DisplayViewerExportTableDlg::~DisplayViewerExportTableDlg");
}

void DisplayViewerExportTableDlg::setWarningSink(const WarningSink &sink)
{
    CALL_STACK_SCOPE("DisplayViewerExportTableDlg::setWarningSink");
    m_warningSink = sink;
}

void DisplayViewerExportTableDlg::setFileSink(const FileSink &sink)
{
    CALL_STACK_SCOPE("DisplayViewerExportTableDlg::setFileSink");
    m_fileSink = sink;
}

void DisplayViewerExportTableDlg::warn(const QString &text)
{
    CALL_STACK_SCOPE("DisplayViewerExportTableDlg::warn");
    if (m_warningSink)
        m_warningSink(this, tr("Erro:"), text);
    else
        QMessageBox::warning(this, tr("Erro:"), text, QMessageBox::Ok);
}

void DisplayViewerExportTableDlg::outputModeChanged(bool checked)
{
    CALL_STACK_SCOPE("DisplayViewerExportTableDlg::outputModeChanged");
    m_ui->outputFileSelectBtn->setEnabled(checked);
    // The clipboard always separates fields with a tab.
    if (!checked)
        m_ui->formatFieldSepCmb->setCurrentIndex(m_ui->formatFieldSepCmb->findData(int('\t')));
    m_ui->formatFieldSepCmb->setEnabled(checked);
}

void DisplayViewerExportTableDlg::fileSelectionRequested()
{
    CALL_STACK_SCOPE("DisplayViewerExportTableDlg::fileSelectionRequested");
    const QString name = m_fileSink ? m_fileSink(this)
                                    : QFileDialog::getSaveFileName(this, tr("Exportar tabela"), QDir::homePath(),
                                                                   tr("Arquivos CSV (*.csv)"));
    if (!name.isEmpty())
        m_ui->outputFileLed->setText(QDir::toNativeSeparators(name));
}

void DisplayViewerExportTableDlg::okRequested()
{
    CALL_STACK_SCOPE("DisplayViewerExportTableDlg::okRequested");
    const bool toFile = m_ui->ouptutCsvRdb->isChecked();
    const QString fileName = QDir::fromNativeSeparators(m_ui->outputFileLed->text().trimmed());
    if (toFile && fileName.isEmpty()) {
        warn(tr("Preencha o campo do nome do arquivo a ser exportado."));
        return;
    }
    const char decimal = exportDlgSeparator(m_ui->formatDecimalSepCmb->currentData());
    const char field = exportDlgSeparator(m_ui->formatFieldSepCmb->currentData());
    if (decimal == field) {
        warn(tr("Separadores decimal e de campos devem ser diferentes."));
        return;
    }
    QString error;
    if (DisplayViewerTableExport::exportTable(m_view, toFile, fileName, m_ui->dataSelectedRdb->isChecked(),
                                              m_ui->decimalKeepRdb->isChecked(), m_ui->columnTitleChk->isChecked(),
                                              m_ui->lineTitleChk->isChecked(), decimal, field, m_excluded, &error))
        accept();
    else
        warn(error);
}
