/*
 * Asks for a whole-number column width and stays open on Ok while the entry is below the minimum
 * given at construction. The text field is the only store of the answer: accept checks it before
 * closing, and columnWidth parses it again when called.
 */
#include "displayViewerResizeDlg.h"

#include "callStack.h"

#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

#include <climits>

DisplayViewerResizeDlg::DisplayViewerResizeDlg(int minimumWidth, int currentWidth, QWidget *parent,
                                               Qt::WindowFlags flags)
    : QDialog(parent, flags), m_minimum(qMax(0, minimumWidth))
{
    CALL_STACK_SCOPE("DisplayViewerResizeDlg::DisplayViewerResizeDlg");
    setWindowTitle(tr("Largura da coluna"));
    resize(232, 69);
    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("Largura:"), this), 0, 0);
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("columnWidthLed"));
    // The range starts at 0 rather than m_minimum, leaving low entries to accept, which can tell
    // the user the limit.
    m_edit->setValidator(new QIntValidator(0, INT_MAX, m_edit));
    m_edit->setText(QString::number(currentWidth));
    m_edit->selectAll();
    grid->addWidget(m_edit, 0, 1, 1, 2);
    grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    auto *ok = new QPushButton(tr("Ok"), this);
    ok->setObjectName(QStringLiteral("okBtn"));
    auto *cancel = new QPushButton(tr("Cancelar"), this);
    cancel->setObjectName(QStringLiteral("cancelBtn"));
    grid->addWidget(ok, 1, 1);
    grid->addWidget(cancel, 1, 2);
    // QDialog::accept is virtual, so this connection still runs the override below and its check.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    setTabOrder(m_edit, ok);
    setTabOrder(ok, cancel);
}

DisplayViewerResizeDlg::~DisplayViewerResizeDlg()
{
    CALL_STACK_SCOPE("DisplayViewerResizeDlg::~DisplayViewerResizeDlg");
}

int DisplayViewerResizeDlg::columnWidth() const
{
    CALL_STACK_SCOPE("DisplayViewerResizeDlg::columnWidth");
    bool ok = false;
    int width = m_edit->text().toInt(&ok);
    // Unreadable text counts as 0 and is then raised: with a minimum of 10, an empty field and a
    // typed 4 both give 10.
    if (!ok)
        width = 0;
    return qMax(width, m_minimum);
}

void DisplayViewerResizeDlg::accept()
{
    CALL_STACK_SCOPE("DisplayViewerResizeDlg::accept");
    bool ok = false;
    const int width = m_edit->text().trimmed().toInt(&ok);
    // Clicking Ok does not consult the validator, so an empty field gets this far and fails in
    // toInt.
    if (!ok || width < m_minimum) {
        QMessageBox::warning(this, tr("Erro"),
                             tr("A largura da coluna deve ser um número inteiro de pelo menos %1.").arg(m_minimum),
                             QMessageBox::Ok);
        m_edit->setFocus();
        m_edit->selectAll();
        return;
    }
    QDialog::accept();
}

QLineEdit *DisplayViewerResizeDlg::widthEdit() const
{
    CALL_STACK_SCOPE("DisplayViewerResizeDlg::widthEdit");
    return m_edit;
}
