/*
 * Edits the key/value attributes of several objects at once in a two-column table, one row per
 * distinct key. The widget holds its own copy of the objects' maps and hands the model a pointer
 * to it, so edits go straight into that copy. The model keeps the key list that defines the rows,
 * and each change has to update that list and the maps together. The buttons lead to the model's
 * add and remove methods, which ask and warn through modal dialogs. System attributes keep their
 * name and cannot be removed, but their value can be edited.
 */
#include "qtKeyValueTableWidget.h"

#include "qtItemViewUtils.h"
#include <QColor>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QTableView>
#include <QToolButton>

#include <algorithm>

namespace {

// Row backgrounds for keys found in all objects and in only some of them. The legend swatches in
// the widget's setupUi repeat these RGB values as text, so both places must change together.
const QColor kKeyValueEverywhere(255, 255, 255);
const QColor kKeyValueSomewhere(193, 205, 205);

// Texts are looked up under this fixed context name, which has to match the one in the translation
// files.
QString keyValueTr(const char *text)
{
    return QCoreApplication::translate("QtKeyValueTableModel", text);
}

// A button icon from the resources, or a text when the program carries no such icon.
void keyValueSetIcon(QPushButton *button, const QString &path, const QString &fallbackText)
{
    const QIcon icon(path);
    // An icon built from a path that does not load is still not null, so the sizes are tested
    // instead.
    if (icon.availableSizes().isEmpty())
        button->setText(fallbackText);
    else
        button->setIcon(icon);
}

} // namespace

// The model does not own the list behind the pointer and reads it on each data request, so the
// list must not be null and must stay alive while the model is in use.
QtKeyValueTableModel::QtKeyValueTableModel(QList<QtKeyValueMap> *objects, const QString &mixedValuesText,
                                           const QSet<QChar> &invalidChars,
                                           const QMap<QString, QString> &systemAttributes, QObject *parent)
    : QAbstractTableModel(parent)
    , m_objects(objects)
    , m_mixedValuesText(mixedValuesText)
    , m_invalidChars(invalidChars)
    , m_systemAttributes(systemAttributes)
{
    // The set collapses keys shared by several objects into one row. Its order is arbitrary, hence
    // the sort below. Only this initial list is sorted: added keys go to the end and renamed ones
    // keep their row.
    QSet<QString> names;
    for (const QtKeyValueMap &map : *m_objects) {
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            names.insert(it.key());
    }
    m_keys = QStringList(names.cbegin(), names.cend());
    std::sort(m_keys.begin(), m_keys.end());
}

// Warnings and the new-attribute dialog use this as their parent; it is null when the model's
// parent is not a widget.
QWidget *QtKeyValueTableModel::parentWidget() const
{
    return qobject_cast<QWidget *>(QObject::parent());
}

int QtKeyValueTableModel::rowCount(const QModelIndex &parent) const
{
    // A table has no child rows, so a valid parent gets zero.
    return parent.isValid() ? 0 : int(m_keys.size());
}

int QtKeyValueTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

// Objects lacking the key are skipped rather than counted as different: "a", "a" and a missing key
// give "a", while "a" and "b" give the mixed-values text. The background colour is what shows that
// the key is missing somewhere.
QString QtKeyValueTableModel::commonValue(const QString &key) const
{
    bool found = false;
    QString value;
    for (const QtKeyValueMap &map : *m_objects) {
        const auto it = map.constFind(key);
        if (it == map.cend())
            continue;
        if (!found) {
            found = true;
            value = it.value();
        } else if (it.value() != value) {
            return m_mixedValuesText;
        }
    }
    return value;
}

// True for an empty object list as well, as no map lacks the key.
bool QtKeyValueTableModel::presentEverywhere(const QString &key) const
{
    for (const QtKeyValueMap &map : *m_objects) {
        if (!map.contains(key))
            return false;
    }
    return true;
}

QVariant QtKeyValueTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_keys.size())
        return QVariant();
    const QString &key = m_keys.at(index.row());
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        if (index.column() == 0) {
            // A system attribute is shown by its label, or by its raw key when the label is empty.
            // The key list and the maps hold the raw key throughout.
            const QString label = m_systemAttributes.value(key);
            return m_systemAttributes.contains(key) && !label.isEmpty() ? label : key;
        }
        if (index.column() == 1)
            return commonValue(key);
        return QVariant();
    }
    if (role == Qt::BackgroundRole)
        return presentEverywhere(key) ? kKeyValueEverywhere : kKeyValueSomewhere;
    return QVariant();
}

// Returns true only when something was written. Column 0 renames the key and column 1 sets the
// value, in both cases only in objects that already have the key, so an edit never spreads an
// attribute to other objects.
bool QtKeyValueTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Closing an editor that still shows the mixed-values text must not write that text over the
    // differing values.
    if (!index.isValid() || role != Qt::EditRole || index.row() >= m_keys.size()
        || value.toString() == m_mixedValuesText)
        return false;
    const QString text = value.toString().trimmed();
    // Text left as shown is no edit. This also keeps an unchanged name from reaching the key
    // check, which would find it in the list and report it as taken.
    if (text == data(index, Qt::DisplayRole).toString())
        return false;
    const QString key = m_keys.at(index.row());
    QString message;
    if (index.column() == 0) {
        // The flags already keep the view from editing these names; this also covers direct calls.
        if (m_systemAttributes.contains(key))
            return false;
        if (!isValidKey(text, message)) {
            // The message is captured by value because the local is gone when the queued call
            // runs. With the model as context, the call is dropped if the model is destroyed
            // first.
            showAfterEdit(this, [this, message]() { showWarning(message); });
            return false;
        }
        // The row keeps its position, so no row move has to be signalled.
        m_keys[index.row()] = text;
        for (QtKeyValueMap &map : *m_objects) {
            // take() removes the old key and hands over its value, so "a"=1 renamed to "b" leaves
            // just "b"=1. Testing first matters: take() on a map without the key would return an
            // empty value, and the insert would then add the attribute there.
            if (map.contains(key))
                map.insert(text, map.take(key));
        }
        // The signal covers both columns of the row, since each is looked up by the new key from
        // now on.
        emit dataChanged(index, index.sibling(index.row(), 1));
        return true;
    }
    if (index.column() == 1) {
        if (hasInvalidChar(text, message)) {
            showWarning(message);
            return false;
        }
        for (QtKeyValueMap &map : *m_objects) {
            if (map.contains(key))
                map.insert(key, text);
        }
        emit dataChanged(index, index);
        return true;
    }
    return false;
}

QVariant QtKeyValueTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    if (section == 0)
        return keyValueTr("Nome");
    if (section == 1)
        return keyValueTr("Valor");
    return QVariant();
}

Qt::ItemFlags QtKeyValueTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Only the name cell of a system attribute is locked; its value cell falls through to the
    // editable flags.
    if (index.column() == 0 && index.row() < m_keys.size() && m_systemAttributes.contains(m_keys.at(index.row())))
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

// Fills the message only when it returns true, naming the first forbidden character it meets. Used
// for both names and values.
bool QtKeyValueTableModel::hasInvalidChar(const QString &text, QString &message) const
{
    for (const QChar c : m_invalidChars) {
        if (text.contains(c)) {
            message = keyValueTr("O caractere \"%1\" não pode ser usado.").arg(c);
            return true;
        }
    }
    return false;
}

// Expects a trimmed name and stops at the first rule broken, leaving its text in the message. The
// name must have no forbidden character, must not be empty, must not clash with a system attribute
// and must not already have a row.
bool QtKeyValueTableModel::isValidKey(const QString &name, QString &message) const
{
    if (hasInvalidChar(name, message))
        return false;
    if (name.isEmpty()) {
        message = keyValueTr("Todo atributo deve ter um nome definido.");
        return false;
    }
    bool reserved = m_systemAttributes.contains(name);
    // Labels are reserved along with the raw keys, because the name column shows the label: a user
    // attribute with the same text would look like the system one.
    for (auto it = m_systemAttributes.cbegin(); !reserved && it != m_systemAttributes.cend(); ++it)
        reserved = it.value() == name;
    if (reserved) {
        message = keyValueTr("O nome escolhido está reservado pelo sistema e não pode ser usado.");
        return false;
    }
    // The comparison is case-sensitive, so "Name" and "name" can exist side by side.
    if (m_keys.contains(name)) {
        message = keyValueTr("O nome já está sendo usado por outro atributo.");
        return false;
    }
    return true;
}

void QtKeyValueTableModel::showWarning(const QString &message)
{
    QMessageBox::warning(parentWidget(), keyValueTr("Aviso"), message, QMessageBox::Ok);
}

// Asks for a name and value until they are valid or the user cancels. The same dialog object is
// shown again after a warning, so what was typed is still there to correct.
void QtKeyValueTableModel::addRow()
{
    QtNewKeyValueDlg dialog(parentWidget());
    while (dialog.exec() == QDialog::Accepted) {
        const QString key = dialog.key();
        const QString value = dialog.value();
        QString message;
        // The value is checked only once the key has passed, so the message holds the one reason
        // for the refusal.
        if (isValidKey(key, message) && !hasInvalidChar(value, message)) {
            const int row = int(m_keys.size());
            // The new row goes at the end, and both the key list and the maps change between the
            // begin and end calls, so views see a consistent model when the insertion is
            // announced.
            beginInsertRows(QModelIndex(), row, row);
            m_keys.append(key);
            // The attribute goes into all objects, so its row starts with the "present everywhere"
            // background.
            for (QtKeyValueMap &map : *m_objects)
                map.insert(key, value);
            endInsertRows();
            return;
        }
        showWarning(message);
    }
}

// Removes the given rows from all objects, skipping system attributes, and reports the skipped
// ones in a single warning at the end. Rows may come in any order, with repeats or out of range.
void QtKeyValueTableModel::removeRowList(const QList<int> &rows)
{
    if (rows.isEmpty())
        return;
    QList<int> sorted = rows;
    // Highest row first, so a removal does not shift the rows still to come. Rows 1, 3, 3 become
    // 3, 1: removing 3 leaves 1 in place. The sort also puts repeats side by side, which unique()
    // needs.
    std::sort(sorted.begin(), sorted.end(), std::greater<int>());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    QStringList refused;
    QStringList removed;
    for (const int row : sorted) {
        if (row < 0 || row >= m_keys.size())
            continue;
        // Copied rather than referenced, because the name is still needed after its entry leaves
        // the key list.
        const QString name = m_keys.at(row);
        if (m_systemAttributes.contains(name)) {
            const QString label = m_systemAttributes.value(name);
            // The warning uses the name the user sees in the table.
            refused.append(label.isEmpty() ? name : label);
            continue;
        }
        // Each row gets its own begin/end pair, so a selection with gaps needs no grouping into
        // ranges.
        beginRemoveRows(QModelIndex(), row, row);
        m_keys.removeAt(row);
        for (QtKeyValueMap &map : *m_objects)
            map.remove(name);
        removed.append(name);
        endRemoveRows();
    }
    // When nothing was refused, the removal is silent.
    if (refused.isEmpty())
        return;
    QString message = keyValueTr("Atributos definidos pelo sistema não podem ser removidos:\n%1.")
                          .arg(refused.join(QStringLiteral(", ")));
    // Lists what did go, so the user can tell a partial removal from a full refusal. The names
    // appear in descending row order.
    if (!removed.isEmpty())
        message += keyValueTr("\n\nOs demais atributos selecionados foram removidos:\n%1.")
                       .arg(removed.join(QStringLiteral(", ")));
    showWarning(message);
}

// Widgets are created with the dialog as parent, which deletes them. The row layout made without a
// parent is taken over when it is added to the grid.
void Ui::QtNewKeyValueDlg::setupUi(QDialog *dialog)
{
    const QString blue = QStringLiteral("color: rgb(0, 0, 255);");
    dialog->setObjectName(QStringLiteral("QtNewKeyValueDlg"));
    dialog->resize(334, 95);
    dialog->setWindowTitle(QCoreApplication::translate("QtNewKeyValueDlg", "Novo atributo"));
    gridLayout = new QGridLayout(dialog);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    label = new QLabel(QCoreApplication::translate("QtNewKeyValueDlg", "Nome:"), dialog);
    label->setObjectName(QStringLiteral("label"));
    // Blue marks a mandatory field, as explained by the label in the same colour at the bottom;
    // only the name is mandatory.
    label->setStyleSheet(blue);
    gridLayout->addWidget(label, 0, 0);
    keyLed = new QLineEdit(dialog);
    keyLed->setObjectName(QStringLiteral("keyLed"));
    gridLayout->addWidget(keyLed, 0, 1);
    label_2 = new QLabel(QCoreApplication::translate("QtNewKeyValueDlg", "Valor:"), dialog);
    label_2->setObjectName(QStringLiteral("label_2"));
    gridLayout->addWidget(label_2, 1, 0);
    valueLed = new QLineEdit(dialog);
    valueLed->setObjectName(QStringLiteral("valueLed"));
    gridLayout->addWidget(valueLed, 1, 1);
    horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    label_5 = new QLabel(QCoreApplication::translate("QtNewKeyValueDlg", "Campos obrigatórios"), dialog);
    label_5->setObjectName(QStringLiteral("label_5"));
    label_5->setStyleSheet(blue);
    horizontalLayout->addWidget(label_5);
    horizontalLayout->addItem(new QSpacerItem(18, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    okBtn = new QPushButton(QCoreApplication::translate("QtNewKeyValueDlg", "Ok"), dialog);
    okBtn->setObjectName(QStringLiteral("okBtn"));
    horizontalLayout->addWidget(okBtn);
    cancelBtn = new QPushButton(QCoreApplication::translate("QtNewKeyValueDlg", "Cancelar"), dialog);
    cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    horizontalLayout->addWidget(cancelBtn);
    // Spans both grid columns, below the label and field pairs.
    gridLayout->addLayout(horizontalLayout, 2, 0, 1, 2);
}

QtNewKeyValueDlg::QtNewKeyValueDlg(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setupUi(this);
    // Ok accepts without checking the fields; the model's addRow() validates after exec() returns
    // and opens the dialog again if needed.
    connect(okBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

QString QtNewKeyValueDlg::key() const
{
    // Trimmed here as setData() does for edits in the table, so a name of only spaces counts as
    // empty.
    return keyLed->text().trimmed();
}

QString QtNewKeyValueDlg::value() const
{
    return valueLed->text().trimmed();
}

// Grid rows from top to bottom: the table, the colour legend, the buttons. The widget's
// constructor hides the legend afterwards.
void Ui::QtKeyValueTableWidget::setupUi(QWidget *widget)
{
    auto tr = [](const char *text) { return QCoreApplication::translate("QtKeyValueTableWidget", text); };
    // Style sheet for one legend square; %1 takes the colour.
    const QString swatch = QStringLiteral("QLabel {\nborder-width: 1px;\nborder-style: solid;\n"
                                          "border-color: rgb(0, 0, 0);\nbackground-color: %1;\n}");
    widget->setObjectName(QStringLiteral("QtKeyValueTableWidget"));
    widget->resize(400, 300);
    widget->setWindowTitle(tr("Form"));
    gridLayout_2 = new QGridLayout(widget);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    keyValueTbl = new QTableView(widget);
    keyValueTbl->setObjectName(QStringLiteral("keyValueTbl"));
    keyValueTbl->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Selection by whole rows matters to removeRows(), which asks for fully selected rows.
    keyValueTbl->setSelectionBehavior(QAbstractItemView::SelectRows);
    keyValueTbl->horizontalHeader()->setDefaultSectionSize(150);
    keyValueTbl->horizontalHeader()->setStretchLastSection(true);
    keyValueTbl->setWhatsThis(tr("Tabela para edição de atributos. Atributos definidos pelo sistema não podem "
                                 "ser removidos nem ter o seu nome modificado."));
    gridLayout_2->addWidget(keyValueTbl, 0, 0);

    legendBackgroundColorGrb = new QGroupBox(tr("Cores de fundo"), widget);
    legendBackgroundColorGrb->setObjectName(QStringLiteral("legendBackgroundColorGrb"));
    gridLayout = new QGridLayout(legendBackgroundColorGrb);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    label_10 = new QLabel(legendBackgroundColorGrb);
    label_10->setObjectName(QStringLiteral("label_10"));
    label_10->setMaximumSize(20, 20);
    // Same colour as kKeyValueEverywhere.
    label_10->setStyleSheet(swatch.arg(QStringLiteral("rgb(255, 255, 255)")));
    gridLayout->addWidget(label_10, 0, 0);
    label_11 = new QLabel(legendBackgroundColorGrb);
    label_11->setObjectName(QStringLiteral("label_11"));
    label_11->setMaximumSize(20, 20);
    // Same colour as kKeyValueSomewhere.
    label_11->setStyleSheet(swatch.arg(QStringLiteral("rgb(193, 205, 205)")));
    gridLayout->addWidget(label_11, 1, 0);
    label_9 = new QLabel(tr("Atributos presentes em todos os objetos"), legendBackgroundColorGrb);
    label_9->setObjectName(QStringLiteral("label_9"));
    gridLayout->addWidget(label_9, 0, 1);
    label_12 = new QLabel(tr("Atributos presentes apenas em alguns objetos"), legendBackgroundColorGrb);
    label_12->setObjectName(QStringLiteral("label_12"));
    gridLayout->addWidget(label_12, 1, 1);
    gridLayout_2->addWidget(legendBackgroundColorGrb, 1, 0);

    horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    legendBtn = new QToolButton(widget);
    legendBtn->setObjectName(QStringLiteral("legendBtn"));
    legendBtn->setText(QStringLiteral("..."));
    legendBtn->setToolTip(tr("Mostrar/ocultar legenda"));
    horizontalLayout->addWidget(legendBtn);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    addKeyValueBtn = new QPushButton(widget);
    addKeyValueBtn->setObjectName(QStringLiteral("addKeyValueBtn"));
    keyValueSetIcon(addKeyValueBtn, QStringLiteral(":/keyValueTable/qt_icons/keyValueAdd.png"), QStringLiteral("+"));
    addKeyValueBtn->setToolTip(tr("Criar novo atributo"));
    horizontalLayout->addWidget(addKeyValueBtn);
    removeKeyValuesBtn = new QPushButton(widget);
    removeKeyValuesBtn->setObjectName(QStringLiteral("removeKeyValuesBtn"));
    keyValueSetIcon(removeKeyValuesBtn, QStringLiteral(":/keyValueTable/qt_icons/keyValueRemove.png"),
                    QStringLiteral("-"));
    removeKeyValuesBtn->setToolTip(tr("Remover atributos selecionados"));
    horizontalLayout->addWidget(removeKeyValuesBtn);
    gridLayout_2->addLayout(horizontalLayout, 2, 0);
}

// The object list is copied into the member, so the caller's maps stay unchanged by edits here.
QtKeyValueTableWidget::QtKeyValueTableWidget(const QList<QtKeyValueMap> &objects, const QString &mixedValuesText,
                                             const QSet<QChar> &invalidChars,
                                             const QMap<QString, QString> &systemAttributes, QWidget *parent,
                                             Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_objects(objects)
    , m_model(nullptr)
{
    setupUi(this);
    // With one object or none, no attribute can be present in only some of them, so the legend
    // would explain nothing.
    legendBtn->setVisible(m_objects.size() > 1);
    legendBackgroundColorGrb->hide();
    // The model points at the member copy, not at the constructor argument, which may be gone
    // after this call. The widget as parent owns the model and also serves as parent for its
    // dialogs.
    m_model = new QtKeyValueTableModel(&m_objects, mixedValuesText, invalidChars, systemAttributes, this);
    keyValueTbl->setModel(m_model);
    connect(legendBtn, &QToolButton::clicked, this, &QtKeyValueTableWidget::showLegend);
    connect(addKeyValueBtn, &QPushButton::clicked, this, &QtKeyValueTableWidget::addRow);
    connect(removeKeyValuesBtn, &QPushButton::clicked, this, &QtKeyValueTableWidget::removeRows);
}

void QtKeyValueTableWidget::showLegend()
{
    // isVisibleTo() tells whether the legend would show along with this widget, so the toggle is
    // right even while the widget itself is not on screen.
    legendBackgroundColorGrb->setVisible(!legendBackgroundColorGrb->isVisibleTo(this));
}

void QtKeyValueTableWidget::addRow()
{
    m_model->addRow();
}

void QtKeyValueTableWidget::removeRows()
{
    QItemSelectionModel *selection = keyValueTbl->selectionModel();
    if (!selection)
        return;
    // Row numbers are collected before anything is removed, because each removal changes the
    // selection. An empty list is passed on and ignored by the model.
    QList<int> rows;
    for (const QModelIndex &index : selection->selectedRows(0)) {
        if (index.isValid())
            rows.append(index.row());
    }
    m_model->removeRowList(rows);
}
