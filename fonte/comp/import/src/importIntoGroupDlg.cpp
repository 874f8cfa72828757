#include "importIntoGroupDlg.h"

#include "callStack.h"
#include "importPrompts.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmWell.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace {

QString noDestGroupText()
{
    return QCoreApplication::translate("NoDestGroupStr", "Não importar");
}

} // namespace

// ---- The model ----

ImportIntoGroupModel::ImportIntoGroupModel(const QList<RowData> &rows, PdmDataManager *dataManager, QObject *parent)
    : QAbstractTableModel(parent), m_rows(rows), m_dataManager(dataManager)
{
    CALL_STACK_SCOPE("ImportIntoGroupModel::ImportIntoGroupModel");
}

QPixmap ImportIntoGroupModel::duplicatePixmap()
{
    static const QPixmap mark = [] {
        QPixmap pixmap(10, 10);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setPen(Qt::red);
        painter.setBrush(QBrush(Qt::red, Qt::SolidPattern));
        painter.drawEllipse(QRect(QPoint(2, 2), QPoint(7, 7)));
        return pixmap;
    }();
    return mark;
}

QIcon ImportIntoGroupModel::duplicateIcon()
{
    static const QIcon icon(duplicatePixmap());
    return icon;
}

int ImportIntoGroupModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ImportIntoGroupModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant ImportIntoGroupModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const RowData &row = m_rows.at(index.row());
    if (row.header) {
        switch (role) {
        case Qt::DisplayRole:
            return index.column() == 0 ? QVariant(row.text) : QVariant();
        case Qt::TextAlignmentRole:
            return int(Qt::AlignCenter);
        case Qt::BackgroundRole:
            return QColor(146, 205, 220);
        case Qt::CheckStateRole:
            return index.column() == 0 ? QVariant(row.checked ? Qt::Checked : Qt::Unchecked) : QVariant();
        default:
            return QVariant();
        }
    }
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == 0)
            return row.importedGroup ? row.importedGroup->name() : QString();
        if (index.column() == 1)
            return row.destWell ? row.destWell->name() : QString();
        return row.destGroup ? row.destGroup->name() : noDestGroupText();
    case Qt::DecorationRole:
        if (index.column() == 2 && row.destGroup && m_counts.value(row.destGroup) >= 2)
            return duplicateIcon();
        return QVariant();
    case Qt::BackgroundRole:
        if (index.column() == 2 && !row.destGroup)
            return QColor(Qt::lightGray);
        return QVariant();
    case Qt::UserRole:
        return row.destWell ? QVariant::fromValue(row.destWell->id()) : QVariant();
    case Qt::UserRole + 1:
        return row.destGroup ? QVariant::fromValue(row.destGroup->id()) : QVariant();
    default:
        return QVariant();
    }
}

void ImportIntoGroupModel::count(const PdmSharedCurveGroup &group, int step)
{
    if (!group)
        return;
    const int n = m_counts.value(group) + step;
    if (n <= 0)
        m_counts.remove(group);
    else
        m_counts.insert(group, n);
}

bool ImportIntoGroupModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    CALL_STACK_SCOPE("ImportIntoGroupModel::setData");
    if (!index.isValid() || index.row() >= m_rows.size())
        return false;
    RowData &row = m_rows[index.row()];
    if (role == Qt::CheckStateRole && row.header) {
        const bool checked = value.toInt() == Qt::Checked;
        if (checked != row.checked) {
            row.checked = checked;
            for (int r = index.row() + 1; r <= index.row() + row.childCount && r < m_rows.size(); ++r)
                count(m_rows.at(r).destGroup, checked ? 1 : -1);
        }
        emit headerChecked(index.row(), row);
        emit destGroupChanged(m_counts);
        emit dataChanged(index, index);
        return true;
    }
    if (role == Qt::UserRole + 1 && !row.header) {
        PdmSharedCurveGroup group;
        if (value.isValid()) {
            group = m_dataManager ? m_dataManager->typedObject<PdmCurveGroup>(value.value<PdmId>()) : PdmSharedCurveGroup();
            if (!group)
                return false;
        }
        // The rows of an unchecked file count for nothing.
        bool included = true;
        for (int r = index.row() - 1; r >= 0; --r) {
            if (m_rows.at(r).header) {
                included = m_rows.at(r).checked;
                break;
            }
        }
        if (included) {
            count(row.destGroup, -1);
            count(group, 1);
        }
        row.destGroup = group;
        emit destGroupChanged(m_counts);
        // Every destination cell may change its mark.
        emit dataChanged(this->index(0, 2), this->index(rowCount() - 1, 2));
        return true;
    }
    return false;
}

Qt::ItemFlags ImportIntoGroupModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (index.column() == 2)
        result |= Qt::ItemIsEditable;
    if (index.row() < m_rows.size() && m_rows.at(index.row()).header)
        result |= Qt::ItemIsUserCheckable;
    return result;
}

QVariant ImportIntoGroupModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case 0:
        return tr("Grupo importado");
    case 1:
        return tr("Poço de destino");
    case 2:
        return tr("Grupo de destino");
    default:
        return QVariant();
    }
}

// ---- The delegate ----

DestGroupDelegate::DestGroupDelegate(PdmDataManager *dataManager, QObject *parent)
    : QStyledItemDelegate(parent), m_dataManager(dataManager)
{
    CALL_STACK_SCOPE("DestGroupDelegate::DestGroupDelegate");
}

void DestGroupDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem shown(option);
    shown.decorationPosition = QStyleOptionViewItem::Right;
    QStyledItemDelegate::paint(painter, shown, index);
}

QWidget *DestGroupDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    CALL_STACK_SCOPE("DestGroupDelegate::createEditor");
    auto *combo = new QComboBox(parent);
    const PdmSharedWell well =
        m_dataManager ? m_dataManager->typedObject<PdmWell>(index.data(Qt::UserRole).value<PdmId>()) : PdmSharedWell();
    if (!well)
        return combo;
    combo->addItem(noDestGroupText(), QString());
    for (const PdmCurveGroupHandle &handle : well->curveGroups()) {
        const PdmSharedCurveGroup group = handle.data();
        if (!group || group->objectAttribute(QStringLiteral("Modeling::ModelName")).isValid())
            continue; // basin-model results take no imported data
        combo->addItem(QIcon(), group->name(), group->id().toString());
    }
    return combo;
}

void DestGroupDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (!combo)
        return;
    const QVariant id = index.data(Qt::UserRole + 1);
    const int found = id.isValid() ? combo->findData(id.value<PdmId>().toString()) : -1;
    combo->setCurrentIndex(found < 0 ? 0 : found);
}

void DestGroupDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *combo = qobject_cast<QComboBox *>(editor);
    if (!combo)
        return;
    const QString id = combo->currentData().toString();
    model->setData(index, id.isEmpty() ? QVariant() : QVariant::fromValue(PdmId::fromString(id)), Qt::UserRole + 1);
}

void DestGroupDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                             const QModelIndex &index) const
{
    QStyleOptionViewItem laid(option);
    initStyleOption(&laid, index);
    laid.decorationPosition = QStyleOptionViewItem::Right;
    laid.state |= QStyle::State_Selected;
    QStyle *style = laid.widget ? laid.widget->style() : QApplication::style();
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &laid, laid.widget);
    const QRect decoration = style->subElementRect(QStyle::SE_ItemViewItemDecoration, &laid, laid.widget);
    editor->setGeometry(text.united(decoration));
}

// ---- The dialog ----

ImportIntoGroupDlg::ImportIntoGroupDlg(const QList<ImportIntoGroupItem> &items, PdmDataManager *dataManager,
                                       QWidget *parent)
    : QDialog(parent)
{
    CALL_STACK_SCOPE("ImportIntoGroupDlg::ImportIntoGroupDlg");
    setObjectName(QStringLiteral("ImportIntoGroupDlg"));
    setWindowTitle(tr("Importação em grupos existentes"));
    resize(400, 300);
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    tableView = new QTableView(this);
    tableView->setObjectName(QStringLiteral("tableView"));
    tableView->horizontalHeader()->setStretchLastSection(true);
    tableView->verticalHeader()->hide();
    verticalLayout->addWidget(tableView);
    createCurvesCb = new QCheckBox(tr("Importar curvas mesmo que não existentes no grupo de destino"), this);
    createCurvesCb->setObjectName(QStringLiteral("createCurvesCb"));
    verticalLayout->addWidget(createCurvesCb);
    auto *horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    infoIcon = new QLabel(this);
    infoIcon->setObjectName(QStringLiteral("infoIcon"));
    infoText = new QLabel(this);
    infoText->setObjectName(QStringLiteral("infoText"));
    okBtn = new QPushButton(tr("Ok"), this);
    okBtn->setObjectName(QStringLiteral("okBtn"));
    cancelBtn = new QPushButton(tr("Cancelar"), this);
    cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    horizontalLayout->addWidget(infoIcon);
    horizontalLayout->addWidget(infoText);
    horizontalLayout->addStretch();
    horizontalLayout->addWidget(okBtn);
    horizontalLayout->addWidget(cancelBtn);
    verticalLayout->addLayout(horizontalLayout);

    QList<ImportIntoGroupModel::RowData> rows;
    QList<int> headers;
    for (const ImportIntoGroupItem &item : items) {
        ImportIntoGroupModel::RowData header;
        header.text = item.text;
        header.header = true;
        header.childCount = 0;
        headers << int(rows.size());
        rows << header;
        const int headerRow = int(rows.size()) - 1;
        const PdmSharedWell temporary = item.first.dynamicCast<PdmWell>();
        const PdmSharedWell destination = item.second.dynamicCast<PdmWell>();
        if (!temporary)
            continue;
        for (const PdmCurveGroupHandle &handle : temporary->curveGroups()) {
            const PdmSharedCurveGroup group = handle.data();
            if (!group)
                continue;
            ImportIntoGroupModel::RowData child;
            child.text = item.text;
            child.destWell = destination;
            child.importedGroup = group;
            rows << child;
            ++rows[headerRow].childCount;
        }
    }
    m_model = new ImportIntoGroupModel(rows, dataManager, this);
    tableView->setModel(m_model);
    for (int row : headers)
        tableView->setSpan(row, 0, 1, 3);
    tableView->horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
    tableView->setItemDelegateForColumn(2, new DestGroupDelegate(dataManager, this));
    infoIcon->setPixmap(ImportIntoGroupModel::duplicatePixmap());
    infoText->setText(tr("Grupo de destino selecionado mais que uma vez."));
    infoIcon->hide();
    infoText->hide();

    connect(okBtn, &QPushButton::clicked, this, &ImportIntoGroupDlg::accept);
    connect(cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(createCurvesCb, &QCheckBox::stateChanged, this, &ImportIntoGroupDlg::importModeChanged);
    connect(m_model, &ImportIntoGroupModel::headerChecked, this, &ImportIntoGroupDlg::visibilityChanged);
    connect(m_model, &ImportIntoGroupModel::destGroupChanged, this, &ImportIntoGroupDlg::destGroupChanged);
}

void ImportIntoGroupDlg::importModeChanged(int mode)
{
    m_importMissing = mode == Qt::Checked;
}

void ImportIntoGroupDlg::visibilityChanged(int row, const ImportIntoGroupModel::RowData &data)
{
    for (int r = row + 1; r <= row + data.childCount; ++r)
        tableView->setRowHidden(r, !data.checked);
}

void ImportIntoGroupDlg::destGroupChanged(const ImportIntoGroupCounts &destGroupMap)
{
    bool twice = false;
    for (auto it = destGroupMap.cbegin(); it != destGroupMap.cend() && !twice; ++it)
        twice = it.value() > 1;
    infoText->setVisible(twice);
    infoIcon->setVisible(twice);
}

void ImportIntoGroupDlg::accept()
{
    CALL_STACK_SCOPE("ImportIntoGroupDlg::accept");
    QList<ImportIntoGroupItem> selected;
    bool included = true;
    for (const ImportIntoGroupModel::RowData &row : m_model->rows()) {
        if (row.header) {
            included = row.checked;
            continue;
        }
        if (included && row.destGroup)
            selected << ImportIntoGroupItem{row.text, row.importedGroup, row.destGroup};
    }
    if (selected.isEmpty()
        && !ImportPrompts::current()->question(this, QString(), tr("Nenhum grupo de destino selecionado"),
                                               tr("Tem certeza que deseja continuar sem nenhum grupo de destino "
                                                  "selecionado?")))
        return;
    m_selected = selected;
    QDialog::accept();
}

bool runImportIntoGroupDlg(QWidget *parent, PdmDataManager *dataManager, const QList<ImportIntoGroupItem> &items,
                           QList<ImportIntoGroupItem> *pairs, bool *importMissingCurves)
{
    CALL_STACK_SCOPE("runImportIntoGroupDlg");
    ImportIntoGroupDlg dialog(items, dataManager, parent);
    if (ImportPrompts::current()->exec(&dialog) != QDialog::Accepted)
        return false;
    if (pairs)
        *pairs = dialog.selectedImports();
    if (importMissingCurves)
        *importMissingCurves = dialog.importMissingCurves();
    return !dialog.selectedImports().isEmpty();
}
