/*
 * Lets the user compose a mixture by moving lithologies from a tree into a table, and returns
 * their ids with fractions that add up to one. The table itself is the working data: each row's
 * first item carries the id, the second cell the typed weight or thickness, the third the derived
 * percentage. A homogeneous mixture takes each lithology once and hides it in the tree meanwhile;
 * a layered one may repeat it. Changing the kind empties the table, after a confirmation if it has
 * rows.
 */
#include "lithologyCreatorComposedDlg.h"

#include "callStack.h"
#include "lithologyManagerBase.h"
#include "lithologyPrompts.h"
#include "lithologyTree.h"
#include "lithologyTreeModel.h"
#include "qtNumberText.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
const QColor kLiPink(255, 200, 210, 255);
// Set on a row's name item in homogeneous mixtures: the position in m_hidden of the tree row that
// was hidden for it. Qt::UserRole on the same item holds the lithology id.
constexpr int kLiHiddenRole = Qt::UserRole + 1;
} // namespace

LithologyCreatorComposedDlg::LithologyCreatorComposedDlg(LithologyManagerBase *catalogue, QWidget *parent)
    : QDialog(parent), m_catalogue(catalogue)
{
    CALL_STACK_SCOPE("LithologyCreatorComposedDlg::LithologyCreatorComposedDlg");
    setObjectName(QStringLiteral("LithologyCreatorComposedDlg"));
    setWindowTitle(tr("Mistura de litologias"));
    resize(551, 376);
    auto *grid = new QGridLayout(this);
    auto *box = new QGroupBox(tr("Mistura"), this);
    box->setObjectName(QStringLiteral("groupBox"));
    grid->addWidget(box, 0, 0, 1, 3);
    auto *boxLayout = new QVBoxLayout(box);
    auto *kinds = new QHBoxLayout();
    m_homogeneous = new QRadioButton(tr("Homogênea"), box);
    m_homogeneous->setObjectName(QStringLiteral("homogeneousRb"));
    m_layeredRb = new QRadioButton(tr("Estratificada"), box);
    m_layeredRb->setObjectName(QStringLiteral("layeredRb"));
    kinds->addWidget(m_homogeneous);
    kinds->addWidget(m_layeredRb);
    kinds->addStretch();
    boxLayout->addLayout(kinds);
    auto *middle = new QHBoxLayout();
    m_tree = new LithologyTree(box);
    m_tree->setObjectName(QStringLiteral("treeView"));
    auto *buttons = new QVBoxLayout();
    auto *add = new QPushButton(box);
    add->setObjectName(QStringLiteral("addLithoBtn"));
    add->setIcon(QIcon(QStringLiteral(":/Pdmv/globals/images/Forward.png")));
    add->setText(add->icon().isNull() ? QStringLiteral(">") : QString());
    auto *remove = new QPushButton(box);
    remove->setObjectName(QStringLiteral("removeLithoBtn"));
    remove->setIcon(QIcon(QStringLiteral(":/Pdmv/globals/images/Back.png")));
    remove->setText(remove->icon().isNull() ? QStringLiteral("<") : QString());
    buttons->addStretch();
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch();
    m_table = new QTableWidget(box);
    m_table->setObjectName(QStringLiteral("composedTable"));
    m_table->setColumnCount(3);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setDefaultSectionSize(60);
    m_table->horizontalHeader()->setMinimumSectionSize(27);
    m_table->horizontalHeader()->setStretchLastSection(false);
    middle->addWidget(m_tree);
    middle->addLayout(buttons);
    middle->addWidget(m_table);
    boxLayout->addLayout(middle);
    grid->addItem(new QSpacerItem(348, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    m_ok = new QPushButton(tr("Ok"), this);
    m_ok->setObjectName(QStringLiteral("okBtn"));
    // Stays disabled while the table is empty; adding and removing rows update it.
    m_ok->setEnabled(false);
    auto *cancel = new QPushButton(tr("Cancelar"), this);
    cancel->setObjectName(QStringLiteral("cancelBtn"));
    grid->addWidget(m_ok, 1, 1);
    grid->addWidget(cancel, 1, 2);

    // A proxy of its own gives this dialog its column choice without touching the catalogue's
    // shared model. Without a catalogue it has no source and the tree stays empty.
    m_proxy = new LithologyTreeProxyModel(LithologyTreeProxyModel::NameColumnOnly, this);
    if (m_catalogue)
        m_proxy->setSourceModel(m_catalogue->treeModel());
    m_tree->setModel(m_proxy);
    m_tree->header()->hide();
    // Has to follow setModel, since it expands the rows present at the time of the call.
    m_tree->expandAll();
    m_tree->setRootIsDecorated(false);
    m_tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_tree->setDragEnabled(false);

    // One connection is enough: the two radio buttons share a parent and exclude each other, so
    // choosing either one toggles this one.
    connect(m_homogeneous, &QRadioButton::toggled, this, &LithologyCreatorComposedDlg::radioToggled);
    connect(m_tree, &QAbstractItemView::doubleClicked, this, &LithologyCreatorComposedDlg::addLithoClicked);
    connect(add, &QPushButton::clicked, this, &LithologyCreatorComposedDlg::addLithoClicked);
    connect(remove, &QPushButton::clicked, this, &LithologyCreatorComposedDlg::removeLithoClicked);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_table, &QTableWidget::itemChanged, this, &LithologyCreatorComposedDlg::composedChanged);
    // Checking the button starts the empty homogeneous mixture through radioToggled.
    setKind(false);
    m_homogeneous->setChecked(true);
}

LithologyCreatorComposedDlg::~LithologyCreatorComposedDlg()
{
    CALL_STACK_SCOPE("LithologyCreatorComposedDlg::~LithologyCreatorComposedDlg");
    // The tree goes while the proxy it shows still exists. Deleting it also takes it out of its
    // parent, so Qt does not delete it a second time.
    delete m_tree;
    m_tree = nullptr;
}

// Runs the dialog modally. On false, whether from cancelling or from a mixture with no weight, the
// three output arguments keep their values.
bool LithologyCreatorComposedDlg::chooseMix(LithologyManagerBase *catalogue, bool &layered, QList<int> &ids,
                                            QList<double> &fractions, QWidget *parent)
{
    CALL_STACK_SCOPE("LithologyCreatorComposedDlg::chooseMix");
    LithologyCreatorComposedDlg dialog(catalogue, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return dialog.result(layered, ids, fractions);
}

bool LithologyCreatorComposedDlg::result(bool &layered, QList<int> &ids, QList<double> &fractions) const
{
    const double total = sum();
    // Checked before the outputs are touched, and it also keeps the division below from dividing
    // by zero when every weight is 0.
    if (m_table->rowCount() == 0 || total == 0)
        return false;
    layered = m_layered;
    ids.clear();
    fractions.clear();
    for (int row = 0; row < m_table->rowCount(); ++row) {
        ids << m_table->item(row, 0)->data(Qt::UserRole).toInt();
        // Weights 1 and 3 give 0.25 and 0.75. Both lists follow the table's row order, which for a
        // layered mixture is the order of the layers.
        fractions << valueOf(row) / total;
    }
    return true;
}

// A missing cell or text that is not a number counts as 0, so sums can be taken at any moment.
double LithologyCreatorComposedDlg::valueOf(int row) const
{
    double value = 0;
    const QTableWidgetItem *item = m_table->item(row, 1);
    if (item && qtReadNumber(item->text(), &value))
        return value;
    return 0;
}

double LithologyCreatorComposedDlg::sum() const
{
    double total = 0;
    for (int row = 0; row < m_table->rowCount(); ++row)
        total += valueOf(row);
    return total;
}

void LithologyCreatorComposedDlg::updatePercentages()
{
    // Writing the shares would otherwise emit itemChanged for each cell. The block is on the
    // widget, not on its model, so the view still repaints.
    const QSignalBlocker block(m_table);
    const double total = sum();
    for (int row = 0; row < m_table->rowCount(); ++row) {
        QTableWidgetItem *share = m_table->item(row, 2);
        if (!share)
            continue;
        // With no weight at all a percentage has no meaning: the cells go blank and pink until
        // some weight is typed.
        if (total == 0) {
            share->setText(QString());
            share->setBackground(kLiPink);
        } else {
            // Weights 1 and 3 show as 25 and 75. The background is reset as well, because the cell
            // may still be pink from a total of 0.
            share->setText(QString::number(100.0 * valueOf(row) / total));
            share->setBackground(Qt::transparent);
        }
    }
}

void LithologyCreatorComposedDlg::addLithoClicked()
{
    CALL_STACK_SCOPE("LithologyCreatorComposedDlg::addLithoClicked");
    if (!m_catalogue)
        return;
    // This is a copy of the selection, so the setCurrentIndex call below can change the selection
    // without disturbing the loop.
    const QModelIndexList selected = m_tree->selectionModel()->selectedIndexes();
    for (const QModelIndex &index : selected) {
        bool ok = false;
        const int id = index.data(Qt::UserRole).toInt(&ok);
        // Only lithologies of the catalogue mix.
        if (!ok || !Lithology::isValid(id) || Lithology::isReserved(id) || !m_catalogue->lithologyMap().contains(id))
            continue;
        const Lithology lithology = m_catalogue->lithology(id);
        int hiddenAt = -1;
        if (!m_layered) {
            // A hidden row can still be selected; skipping it keeps a lithology from entering a
            // homogeneous mixture twice.
            if (m_tree->isRowHidden(index.row(), index.parent()))
                continue;
            m_tree->setRowHidden(index.row(), index.parent(), true);
            // The position the index takes on the next line. Removing table rows does not shorten
            // m_hidden, so the stored positions hold until setKind clears the list.
            hiddenAt = int(m_hidden.size());
            m_hidden << QPersistentModelIndex(index);
            // Moves on to the next visible row under the same parent, so that repeated adding
            // works down the list. If none is left below, the current row stays.
            for (int r = index.row() + 1; r < m_proxy->rowCount(index.parent()); ++r) {
                if (!m_tree->isRowHidden(r, index.parent())) {
                    m_tree->setCurrentIndex(m_proxy->index(r, 0, index.parent()));
                    break;
                }
            }
        }
        QPixmap icon(40, 30);
        icon.fill(Qt::transparent);
        {
            // The inner block ends the painting before the pixmap is made into an icon.
            QPainter painter(&icon);
            if (const LithologyPattern *pattern = m_catalogue->pattern(lithology.patternName()))
                painter.setBrush(QBrush(pattern->image()));
            // A one-pixel outline reaches one past the given width and height, so 39 by 29 exactly
            // frames the 40 by 30 pixmap.
            painter.drawRect(0, 0, 39, 29);
        }
        // The new row comes in with weight 0 and leaves the other shares as they are, so this
        // total only decides whether its own share reads 0 or is pink.
        const double before = sum();
        // Keeps composedChanged from running while the row is only partly filled.
        const QSignalBlocker block(m_table);
        const int row = m_table->rowCount();
        m_table->insertRow(row);
        auto *name = new QTableWidgetItem(QIcon(icon), lithology.displayName());
        name->setData(Qt::UserRole, id);
        if (!m_layered)
            name->setData(kLiHiddenRole, hiddenAt);
        // Not editable, and neither is the share; only the value item keeps the default flags and
        // accepts typing.
        name->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        auto *value = new QTableWidgetItem(QStringLiteral("0"));
        value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto *share = new QTableWidgetItem();
        share->setFlags(Qt::ItemIsSelectable);
        if (before > 0) {
            share->setText(QStringLiteral("0"));
        } else {
            share->setBackground(kLiPink);
        }
        m_table->setItem(row, 0, name);
        m_table->setItem(row, 1, value);
        m_table->setItem(row, 2, share);
        m_table->resizeRowToContents(row);
    }
    m_ok->setEnabled(m_table->rowCount() > 0);
}

void LithologyCreatorComposedDlg::removeLithoClicked()
{
    CALL_STACK_SCOPE("LithologyCreatorComposedDlg::removeLithoClicked");
    QList<int> rows;
    for (const QModelIndex &index : m_table->selectionModel()->selectedRows())
        rows << index.row();
    // Removed from the bottom up, so that the row numbers still to come stay right: with rows 1
    // and 3 selected, removing 1 first would turn 3 into 2.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int row : rows) {
        if (!m_layered) {
            const int at = m_table->item(row, 0)->data(kLiHiddenRole).toInt();
            const QPersistentModelIndex hidden = m_hidden.value(at);
            // The index is invalid if its row has since left the tree, and then there is nothing
            // to show again.
            if (hidden.isValid())
                m_tree->setRowHidden(hidden.row(), hidden.parent(), false);
        }
        m_table->removeRow(row);
    }
    // Removing a row does not raise itemChanged, so the remaining shares are worked out here:
    // weights 1, 1 and 2 without the last go from 25 and 25 to 50 and 50.
    updatePercentages();
    m_ok->setEnabled(m_table->rowCount() > 0);
}

// Starts an empty mixture of the given kind. Rows are shown again only on the way to layered,
// because a layered mixture hides none.
void LithologyCreatorComposedDlg::setKind(bool layered)
{
    if (layered) {
        for (const QPersistentModelIndex &hidden : m_hidden) {
            if (hidden.isValid())
                m_tree->setRowHidden(hidden.row(), hidden.parent(), false);
        }
    }
    m_hidden.clear();
    const QSignalBlocker block(m_table);
    // Clears the header texts along with the items but keeps the dimensions, hence the row count,
    // column count and labels set after it.
    m_table->clear();
    m_table->setRowCount(0);
    m_table->setColumnCount(3);
    m_table->setHorizontalHeaderLabels({tr("Litologia"), layered ? tr("Espessura") : tr("Peso"), tr("%")});
    m_layered = layered;
    m_ok->setEnabled(false);
}

// checked is the state of the homogeneous button, so true means the user is changing to a
// homogeneous mixture.
void LithologyCreatorComposedDlg::radioToggled(bool checked)
{
    CALL_STACK_SCOPE("LithologyCreatorComposedDlg::radioToggled");
    if (m_table->rowCount() > 0) {
        const QMessageBox::StandardButton answer = LithologyPrompts::instance()->question(
            nullptr, QStringLiteral("Aviso..."),
            tr("Mistura da litologia composta foi alterada.\nSe mudar o tipo de mistura, alterações não aplicadas "
               "serão perdidas\n"),
            QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer != QMessageBox::Yes) {
            // Any answer but Yes restores the button that was checked before. Both are blocked
            // because the restoring would otherwise toggle the homogeneous one and call this slot
            // again.
            const QSignalBlocker a(m_homogeneous);
            const QSignalBlocker b(m_layeredRb);
            (checked ? m_layeredRb : m_homogeneous)->setChecked(true);
            return;
        }
    }
    setKind(!checked);
}

void LithologyCreatorComposedDlg::composedChanged(QTableWidgetItem *item)
{
    // Only the weight column is typed by the user and feeds the percentages.
    if (!item || item->column() != 1)
        return;
    double value = 0;
    // A weight that is no number, or negative, counts as nothing.
    if (!qtReadNumber(item->text(), &value) || value < 0) {
        // Without the block, writing the replacement text would call this slot again from within
        // itself.
        const QSignalBlocker block(m_table);
        item->setText(QStringLiteral("0"));
    }
    updatePercentages();
}
