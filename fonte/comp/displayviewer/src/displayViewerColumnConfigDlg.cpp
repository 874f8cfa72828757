/*
 * Lays out a dialog for managing table columns: a list of columns under buttons that move one or
 * show and hide them all. The constructor connects just the Ok button; the list and the four
 * column buttons are connected by connectSignals(), which has to be called separately.
 */
#include "displayViewerColumnConfigDlg.h"

#include "callStack.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QListWidget>
#include <QPushButton>
#include <QSpacerItem>

DisplayViewerColumnConfigDlg::DisplayViewerColumnConfigDlg(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    CALL_STACK_SCOPE("DisplayViewerColumnConfigDlg::DisplayViewerColumnConfigDlg");
    setWindowTitle(tr("Gerenciar colunas"));
    resize(239, 342);
    setSizeGripEnabled(true);
    auto *grid = new QGridLayout(this);
    auto *buttons = new QHBoxLayout;
    // Buttons are children of the dialog, which deletes them. The object name is a fixed handle
    // for findChild() and style sheets, so it should not change with the translated tip.
    auto button = [this](const char *name, const char *icon, const QString &tip) {
        auto *b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setIcon(QIcon(QStringLiteral(":/TableColumn/displayViewer_icons/") + QString::fromLatin1(icon)));
        b->setToolTip(tip);
        return b;
    };
    m_upButton = button("columnUpBtn", "displayViewerTableColumnUp.png", tr("Mover a coluna para a esquerda"));
    m_downButton = button("columnDownBtn", "displayViewerTableColumnDown.png", tr("Mover a coluna para a direita"));
    m_markAllButton = button("markAllBtn", "displayViewerTableColumnMarkAll.png", tr("Mostrar todas as colunas"));
    m_unmarkAllButton =
        button("unmarkAllBtn", "displayViewerTableColumnUnmarkAll.png", tr("Esconder todas as colunas"));
    buttons->addWidget(m_upButton);
    buttons->addWidget(m_downButton);
    // The expanding spacer keeps the move buttons at the left and the show and hide buttons at the
    // right.
    buttons->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttons->addWidget(m_markAllButton);
    buttons->addWidget(m_unmarkAllButton);
    grid->addLayout(buttons, 0, 0, 1, 2);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("columnsLsw"));
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setAlternatingRowColors(true);
    grid->addWidget(m_list, 1, 0, 1, 2);
    grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 0);
    m_okButton = new QPushButton(tr("Ok"), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    grid->addWidget(m_okButton, 2, 1);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    // Each call starts from the widget that ended the one before, which keeps the chain whole. A
    // widget added to the dialog has to be linked in at its place.
    setTabOrder(m_upButton, m_downButton);
    setTabOrder(m_downButton, m_markAllButton);
    setTabOrder(m_markAllButton, m_unmarkAllButton);
    setTabOrder(m_unmarkAllButton, m_list);
    setTabOrder(m_list, m_okButton);
}

DisplayViewerColumnConfigDlg::~DisplayViewerColumnConfigDlg()
{
    CALL_STACK_SCOPE("DisplayViewerColumnConfigDlg::~DisplayViewerColumnConfigDlg");
}

// The list still belongs to the dialog; callers fill and read it but must not delete it.
QListWidget *DisplayViewerColumnConfigDlg::list() const
{
    CALL_STACK_SCOPE("DisplayViewerColumnConfigDlg::list");
    return m_list;
}

// To be called once: a second call would connect everything again, and each click would then run
// its slot twice.
void DisplayViewerColumnConfigDlg::connectSignals()
{
    CALL_STACK_SCOPE("DisplayViewerColumnConfigDlg::connectSignals");
    connect(m_list, &QListWidget::itemClicked, this, &DisplayViewerColumnConfigDlg::itemClicked);
    connect(m_upButton, &QPushButton::clicked, this, &DisplayViewerColumnConfigDlg::columnUp);
    connect(m_downButton, &QPushButton::clicked, this, &DisplayViewerColumnConfigDlg::columnDown);
    connect(m_markAllButton, &QPushButton::clicked, this, &DisplayViewerColumnConfigDlg::columnMarkAll);
    connect(m_unmarkAllButton, &QPushButton::clicked, this, &DisplayViewerColumnConfigDlg::columnUnmarkAll);
}
