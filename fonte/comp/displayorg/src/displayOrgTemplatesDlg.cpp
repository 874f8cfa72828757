#include "displayOrgTemplatesDlg.h"

#include "displayOrgRegistry.h"

#include "callStack.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
const DisplayOrgEntry *displayOrgChooserEntry(const DisplayOrgRegistry *registry, bool displayTypeMode, int index)
{
    if (!registry || index < 0)
        return nullptr;
    if (displayTypeMode)
        return index < registry->types().size() ? &registry->types().at(index) : nullptr;
    return index < registry->templates().size() ? &registry->templates().at(index) : nullptr;
}
}

DisplayOrgTemplatesDlg::DisplayOrgTemplatesDlg(bool displayTypeMode, const DisplayOrgRegistry *registry,
                                               const QString &currentName, bool allowTemplateTypes, QWidget *parent,
                                               Qt::WindowFlags flags)
    : QDialog(parent, flags), m_displayTypeMode(displayTypeMode), m_registry(registry)
{
    CALL_STACK_SCOPE("DisplayOrgTemplatesDlg::DisplayOrgTemplatesDlg");
    setupForm();
    const int count = !registry ? 0 : int(displayTypeMode ? registry->types().size() : registry->templates().size());
    int selectRow = -1;
    for (int i = 0; i < count; ++i) {
        const DisplayOrgEntry *entry = displayOrgChooserEntry(registry, displayTypeMode, i);
        if (!entry->userSelectable)
            continue;
        // Types built from a page template are offered only where a whole page may change.
        if (displayTypeMode && !allowTemplateTypes && entry->className.isEmpty())
            continue;
        auto *item = new QListWidgetItem(QIcon(entry->image), entry->shortTitle, m_iconsLst);
        item->setToolTip(entry->title);
        item->setData(Qt::UserRole, i);
        if (entry->type == currentName)
            selectRow = m_iconsLst->count() - 1;
    }
    if (displayTypeMode) {
        setWindowTitle(tr("Selecione o tipo de visualizador..."));
        m_iconsGpb->setTitle(tr("Visualizadores disponíveis: "));
    } else {
        setWindowTitle(tr("Selecione o template de visualização..."));
        m_iconsGpb->setTitle(tr("Templates disponíveis: "));
    }
    connect(m_iconsLst, &QListWidget::currentRowChanged, this, &DisplayOrgTemplatesDlg::changeDescription);
    connect(m_iconsLst, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(m_okBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    if (selectRow != -1)
        m_iconsLst->setCurrentRow(selectRow);
}

void DisplayOrgTemplatesDlg::setupForm()
{
    CALL_STACK_SCOPE("DisplayOrgTemplatesDlg::setupForm");
    setObjectName(QStringLiteral("DisplayOrgTemplatesDlg"));
    resize(508, 548);
    auto *mainLayout = new QVBoxLayout(this);
    mainLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    m_iconsGpb = new QGroupBox(this);
    m_iconsGpb->setObjectName(QStringLiteral("iconsGpb"));
    auto *groupLayout = new QVBoxLayout(m_iconsGpb);
    groupLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_iconsLst = new QListWidget(m_iconsGpb);
    m_iconsLst->setObjectName(QStringLiteral("iconsLst"));
    m_iconsLst->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_iconsLst->setIconSize(QSize(128, 128));
    m_iconsLst->setMovement(QListView::Static);
    m_iconsLst->setResizeMode(QListView::Adjust);
    m_iconsLst->setSpacing(10);
    m_iconsLst->setViewMode(QListView::IconMode);
    m_iconsLst->setModelColumn(0);
    m_iconsLst->setWordWrap(true);
    // The list takes most of the height: two rows of templates whole at the dialog's size, the
    // description below keeping a few lines.
    groupLayout->addWidget(m_iconsLst, 4);
    m_label = new QLabel(tr("Descrição: "), m_iconsGpb);
    m_label->setObjectName(QStringLiteral("label"));
    groupLayout->addWidget(m_label);
    m_descriptionTed = new QTextEdit(m_iconsGpb);
    m_descriptionTed->setObjectName(QStringLiteral("descriptionTed"));
    m_descriptionTed->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_descriptionTed->setReadOnly(true);
    groupLayout->addWidget(m_descriptionTed, 1);
    mainLayout->addWidget(m_iconsGpb);
    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_okBtn = new QPushButton(tr("Ok"), this);
    m_okBtn->setObjectName(QStringLiteral("okBtn"));
    buttons->addWidget(m_okBtn);
    m_cancelBtn = new QPushButton(tr("Cancelar"), this);
    m_cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    buttons->addWidget(m_cancelBtn);
    mainLayout->addLayout(buttons);
}

int DisplayOrgTemplatesDlg::selectedIndex() const
{
    CALL_STACK_SCOPE("DisplayOrgTemplatesDlg::selectedIndex");
    QListWidgetItem *item = m_iconsLst->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : -1;
}

QListWidget *DisplayOrgTemplatesDlg::iconsList() const
{
    CALL_STACK_SCOPE("DisplayOrgTemplatesDlg::iconsList");
    return m_iconsLst;
}

QTextEdit *DisplayOrgTemplatesDlg::descriptionEdit() const
{
    CALL_STACK_SCOPE("DisplayOrgTemplatesDlg::descriptionEdit");
    return m_descriptionTed;
}

QPushButton *DisplayOrgTemplatesDlg::okButton() const
{
    CALL_STACK_SCOPE("DisplayOrgTemplatesDlg::okButton");
    return m_okBtn;
}

QPushButton *DisplayOrgTemplatesDlg::cancelButton() const
{
    CALL_STACK_SCOPE("DisplayOrgTemplatesDlg::cancelButton");
    return m_cancelBtn;
}

void DisplayOrgTemplatesDlg::changeDescription(int row)
{
    CALL_STACK_SCOPE("DisplayOrgTemplatesDlg::changeDescription");
    QListWidgetItem *item = m_iconsLst->item(row);
    if (!item)
        return;
    const DisplayOrgEntry *entry =
        displayOrgChooserEntry(m_registry, m_displayTypeMode, item->data(Qt::UserRole).toInt());
    m_descriptionTed->setPlainText(entry ? entry->description : QString());
}

int DisplayOrgTemplatesDlg::selectTemplate(const DisplayOrgRegistry *registry, int currentIndex, QWidget *parent)
{
    CALL_STACK_SCOPE("DisplayOrgTemplatesDlg::selectTemplate");
    const DisplayOrgEntry *current = displayOrgChooserEntry(registry, false, currentIndex);
    DisplayOrgTemplatesDlg dialog(false, registry, current ? current->type : QString(), false, parent, Qt::Tool);
    if (dialog.exec() != QDialog::Accepted)
        return -1;
    return dialog.selectedIndex();
}

QString DisplayOrgTemplatesDlg::selectDisplayType(const DisplayOrgRegistry *registry, const QString &currentType,
                                                  bool allowTemplateTypes, QWidget *parent)
{
    CALL_STACK_SCOPE("DisplayOrgTemplatesDlg::selectDisplayType");
    DisplayOrgTemplatesDlg dialog(true, registry, currentType, allowTemplateTypes, parent, Qt::Tool);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const DisplayOrgEntry *entry = displayOrgChooserEntry(registry, true, dialog.selectedIndex());
    return entry ? entry->type : QString();
}
