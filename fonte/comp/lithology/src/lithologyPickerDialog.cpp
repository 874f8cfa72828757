#include "lithologyPickerDialog.h"

#include "callStack.h"
#include "lithologyManager.h"

#include <QIcon>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QVBoxLayout>

LithologyPickerDialog::LithologyPickerDialog(QWidget *parent, const QPoint &position,
                                             LithologyManager *catalogue, bool showMixed)
    : QtDialogDelegate(position, parent), m_catalogue(catalogue)
{
    CALL_STACK_SCOPE("LithologyPickerDialog::LithologyPickerDialog");
    auto *layout = new QVBoxLayout(this);
    m_list = new QListWidget(this);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_filter = new QLineEdit(this);
    m_filter->setPlaceholderText(tr("Filtro"));
    layout->addWidget(m_list);
    layout->addWidget(m_filter);
    if (catalogue) {
        for (const LithologyManager::Lithology &l : catalogue->lithologies()) {
            auto *item = new QListWidgetItem(l.name, m_list);
            item->setData(Qt::UserRole, l.code);
            if (!l.picture.isNull())
                item->setIcon(QIcon(QPixmap::fromImage(l.picture.scaled(20, 15))));
        }
    }
    if (showMixed) {
        auto *item = new QListWidgetItem(tr("Litologia misturada"), m_list);
        item->setData(Qt::UserRole, 10000);
    }
    setFocusPolicy(Qt::ClickFocus);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &LithologyPickerDialog::itemDoubleClicked);
    connect(m_filter, &QLineEdit::textChanged, this, &LithologyPickerDialog::filterChanged);
}

LithologyPickerDialog::~LithologyPickerDialog()
{
    CALL_STACK_SCOPE("LithologyPickerDialog::~LithologyPickerDialog");
}

void LithologyPickerDialog::setCurrentLithology(int code)
{
    CALL_STACK_SCOPE("LithologyPickerDialog::setCurrentLithology");
    if (LithologyManager::Lithology::isReserved(code))
        code = 10000;
    m_selected = code;
    for (int row = 0; row < m_list->count(); ++row) {
        if (m_list->item(row)->data(Qt::UserRole).toInt() == code) {
            m_list->setCurrentRow(row);
            m_list->scrollToItem(m_list->item(row));
            return;
        }
    }
}

int LithologyPickerDialog::selectedLithology() const
{
    CALL_STACK_SCOPE("LithologyPickerDialog::selectedLithology");
    return m_selected;
}

void LithologyPickerDialog::chooseRow(int row)
{
    CALL_STACK_SCOPE("LithologyPickerDialog::chooseRow");
    if (row >= 0 && row < m_list->count())
        itemDoubleClicked(m_list->item(row));
}

void LithologyPickerDialog::itemDoubleClicked(QListWidgetItem *item)
{
    CALL_STACK_SCOPE("LithologyPickerDialog::itemDoubleClicked");
    if (!item)
        return;
    bool ok = false;
    const int code = item->data(Qt::UserRole).toInt(&ok);
    if (!ok || !LithologyManager::Lithology::isValid(code))
        return;
    m_selected = code;
    emit selectionDone(this);
    accept();
}

void LithologyPickerDialog::filterChanged(const QString &text)
{
    CALL_STACK_SCOPE("LithologyPickerDialog::filterChanged");
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem *item = m_list->item(row);
        item->setHidden(!text.isEmpty() && !item->text().contains(text, Qt::CaseInsensitive));
    }
}
