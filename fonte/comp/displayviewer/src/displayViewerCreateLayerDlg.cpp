/*
 * Lets the user type the top and base of a layer for each well and creates or updates that layer
 * as one undoable command. The table model keeps the depths in the source unit and converts only
 * when showing or reading text, so the unit chosen in the header menu never alters what is stored.
 * On Ok the dialog validates name and type, reads the depths straight from the model and passes
 * them on in the source unit. The accepted type is remembered and offered by the next dialog.
 */
#include "displayViewerCreateLayerDlg.h"

#include "callStack.h"
#include "pdmLayer.h"
#include "pdmLayerManager.h"
#include "pdmSemantic.h"
#include "pdmStyleUtils.h"
#include "pdmuLayerGeneration.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "qtNumberText.h"
#include "unitMenu.h"
#include "qtItemViewUtils.h"

#include <QComboBox>
#include <QCursor>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {
// Returned by reference so that okRequested() can assign to it. The static lives as long as the
// program, so the type is shared by successive dialogs but not kept between runs.
QString &dvCreateLayerLastType()
{
    static QString type;
    return type;
}

// Units with the same symbol count as equal, which spares a depth a needless conversion and its
// rounding.
bool dvSameUnit(const Unit &a, const Unit &b)
{
    return a.symbol() == b.symbol();
}
} // namespace

// The work unit starts as the source unit, so nothing is converted until changeWorkUnit() picks
// another.
DisplayViewerCreateLayerTableModel::DisplayViewerCreateLayerTableModel(const Depths &depths, const Unit &sourceUnit,
                                                                       int datumKind, bool verticalised,
                                                                       const PdmSharedSemantic &depthSemantic,
                                                                       QObject *parent)
    : QAbstractTableModel(parent), m_depths(depths), m_sourceUnit(sourceUnit), m_datumKind(datumKind),
      m_verticalised(verticalised), m_workUnit(sourceUnit), m_depthSemantic(depthSemantic)
{
    CALL_STACK_SCOPE("DisplayViewerCreateLayerTableModel::DisplayViewerCreateLayerTableModel");
}

// A valid parent is a cell, and cells of a flat table have no children, hence zero.
int DisplayViewerCreateLayerTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_depths.size());
}

int DisplayViewerCreateLayerTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

// The noDepth mark is tested before converting, as a converted mark would no longer be recognised
// and would show as a number. With metres as source and feet as work unit, 1000 is formatted as
// about 3280.84.
QString DisplayViewerCreateLayerTableModel::depthText(double value, bool full) const
{
    if (value == noDepth)
        return QString();
    if (!dvSameUnit(m_sourceUnit, m_workUnit))
        value = m_sourceUnit.convertTo(value, m_workUnit);
    // Full precision is a program-wide setting, so the former value is saved and put back;
    // otherwise one cell opened for editing would change how other numbers are shown.
    const bool before = PdmStyleUtils::fullPrecision();
    if (full)
        PdmStyleUtils::setFullPrecision(true);
    const QString text = PdmStyleUtils::formatValue(value, m_workUnit, m_depthSemantic);
    PdmStyleUtils::setFullPrecision(before);
    return text;
}

QVariant DisplayViewerCreateLayerTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_depths.size() || index.column() > 2)
        return QVariant();
    const auto &row = m_depths.at(index.row());
    if (role == Qt::TextAlignmentRole && index.column() > 0)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    if (index.column() == 0)
        return row.first ? row.first->name() : QString();
    // The editor gets every digit and the cell the styled ones. Were the rounded 3280.84 ft read
    // back, a depth of 1000 m would become about 1000.00003.
    return depthText(index.column() == 1 ? row.second.first : row.second.second, role == Qt::EditRole);
}

// Reads the text in the work unit and stores it in the source unit. False means either a refused
// text or no change; only a refusal emits depthRefused.
bool DisplayViewerCreateLayerTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    CALL_STACK_SCOPE("DisplayViewerCreateLayerTableModel::setData");
    if (role != Qt::EditRole || !index.isValid() || index.row() >= m_depths.size() ||
        (index.column() != 1 && index.column() != 2))
        return false;
    const QString text = value.toString().trimmed();
    // Empty text keeps this mark and so clears the depth; the conversion below skips it.
    double depth = noDepth;
    // Typed as shown: the decimal comma or point.
    if (!text.isEmpty() && (!qtReadNumber(text, &depth) || !std::isfinite(depth))) {
        emit depthRefused(tr("O valor \"%1\" não é um número.").arg(text));
        return false;
    }
    if (depth != noDepth && !dvSameUnit(m_sourceUnit, m_workUnit))
        depth = m_workUnit.convertTo(depth, m_sourceUnit);
    // A trip through another unit can alter the last digits, so the comparison allows 1e-12 of the
    // stored value: 1e-9 for a depth of 1000, and never less than 1e-12 near zero. The noDepth
    // mark is compared exactly.
    double &stored = index.column() == 1 ? m_depths[index.row()].second.first : m_depths[index.row()].second.second;
    // The same number typed again changes nothing.
    if (stored == depth || (depth != noDepth && stored != noDepth &&
                            std::fabs(stored - depth) <= 1e-12 * std::max(1.0, std::fabs(stored))))
        return false;
    stored = depth;
    emit dataChanged(index, index);
    return true;
}

QVariant DisplayViewerCreateLayerTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case 0:
        return tr("Poço");
    case 1:
        return tr("Topo\n(%1)").arg(m_workUnit.symbol());
    case 2:
        return tr("Base\n(%1)").arg(m_workUnit.symbol());
    default:
        return QVariant();
    }
}

// The well column can be neither selected nor edited, in line with setData(), which accepts only
// columns 1 and 2.
Qt::ItemFlags DisplayViewerCreateLayerTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.column() == 0)
        return Qt::ItemIsEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

// Only the presentation changes, so switching units back and forth loses no digits. A unit the
// source cannot convert to is ignored, as is the current one.
void DisplayViewerCreateLayerTableModel::changeWorkUnit(const Unit &workUnit)
{
    CALL_STACK_SCOPE("DisplayViewerCreateLayerTableModel::changeWorkUnit");
    if (!m_sourceUnit.canConvertTo(workUnit) || dvSameUnit(workUnit, m_workUnit))
        return;
    m_workUnit = workUnit;
    // The titles of both depth columns carry the unit's symbol and must be read again along with
    // the cells.
    emit headerDataChanged(Qt::Horizontal, 1, 2);
    // Without rows the last index would be built from row -1, hence the test.
    if (!m_depths.isEmpty())
        emit dataChanged(index(0, 1), index(int(m_depths.size()) - 1, 2));
}

DisplayViewerCreateLayerDlg::DisplayViewerCreateLayerDlg(const DisplayViewerCreateLayerTableModel::Depths &depths,
                                                         const Unit &sourceUnit, int datumKind, bool verticalised,
                                                         const PdmSharedSemantic &depthSemantic,
                                                         PdmLayerManager *manager, QWidget *parent)
    : QDialog(parent), m_manager(manager), m_datumKind(datumKind), m_verticalised(verticalised)
{
    CALL_STACK_SCOPE("DisplayViewerCreateLayerDlg::DisplayViewerCreateLayerDlg");
    setObjectName(QStringLiteral("DisplayViewerCreateLayerDlg"));
    setWindowTitle(tr("Criar camada"));
    resize(392, 371);
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    layout->addLayout(form);
    const QString blue = QStringLiteral("color: rgb(0, 0, 255);");
    auto *nameLbl = new QLabel(tr("Nome:"), this);
    nameLbl->setStyleSheet(blue);
    m_nameCmb = new QComboBox(this);
    m_nameCmb->setObjectName(QStringLiteral("nameCmb"));
    m_nameCmb->setEditable(true);
    m_nameCmb->setToolTip(tr("Nome da camada a ser criada. Se for escolhido um nome de uma camada já existente no "
                             "projeto, esta será atualizada."));
    form->addRow(nameLbl, m_nameCmb);
    auto *typeLbl = new QLabel(tr("Tipo:"), this);
    typeLbl->setStyleSheet(blue);
    m_typeCmb = new QComboBox(this);
    m_typeCmb->setObjectName(QStringLiteral("typeCmb"));
    m_typeCmb->setEditable(true);
    form->addRow(typeLbl, m_typeCmb);
    m_depthTable = new QTableView(this);
    m_depthTable->setObjectName(QStringLiteral("depthTable"));
    m_depthTable->horizontalHeader()->setDefaultSectionSize(120);
    m_depthTable->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_depthTable);
    m_workDatumLbl = new QLabel(tr("* Valores definidos com base na referência vertical \"%1\".")
                                    .arg(datumDescription(datumKind, verticalised)),
                                this);
    m_workDatumLbl->setObjectName(QStringLiteral("workDatumLbl"));
    m_workDatumLbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(m_workDatumLbl);
    auto *buttons = new QHBoxLayout;
    auto *mandatory = new QLabel(tr("Campos obrigatórios"), this);
    mandatory->setStyleSheet(blue);
    buttons->addWidget(mandatory);
    buttons->addStretch();
    auto *ok = new QPushButton(tr("Ok"), this);
    ok->setObjectName(QStringLiteral("okBtn"));
    auto *cancel = new QPushButton(tr("Cancelar"), this);
    cancel->setObjectName(QStringLiteral("cancelBtn"));
    cancel->setWhatsThis(tr("Cancela a operação e fecha a janela"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // Without a manager the lists stay empty and okRequested() returns at once, so the dialog can
    // only be cancelled.
    if (manager) {
        const QSet<QString> byName = manager->objectsByName();
        QStringList names(byName.cbegin(), byName.cend());
        names.sort();
        m_nameCmb->addItems(names);
        QStringList types = manager->allTypes();
        types.sort();
        m_typeCmb->addItems(types);
    }
    // Filling an empty combo box selects its first item, so the text is cleared afterwards;
    // otherwise an existing layer would be proposed for updating.
    m_nameCmb->setEditText(QString());
    // The remembered type is offered only if this manager still lists it.
    m_typeCmb->setEditText(m_typeCmb->findText(dvCreateLayerLastType()) >= 0 ? dvCreateLayerLastType() : QString());
    m_model = new DisplayViewerCreateLayerTableModel(depths, sourceUnit, datumKind, verticalised, depthSemantic, this);
    // The signal comes from inside setData(), while the view is still committing its editor, so
    // the message goes through showAfterEdit() instead of being opened here.
    connect(m_model, &DisplayViewerCreateLayerTableModel::depthRefused, this, [this](const QString &message) {
        showAfterEdit(this, [this, message]() { QMessageBox::warning(this, tr("Erro"), message, QMessageBox::Ok); });
    });
    // Sorting by well name happens in the proxy alone. The model keeps its own row order, and
    // columns have the same numbers in both, which the header menu relies on.
    auto *proxy = new QSortFilterProxyModel(this);
    proxy->setSourceModel(m_model);
    proxy->sort(0, Qt::AscendingOrder);
    m_depthTable->setModel(proxy);
    m_columnMenu = new QMenu(tr("Coluna"), this);
    m_unitSubMenu = new QMenu(tr("Unidade"), m_columnMenu);
    m_columnMenu->addMenu(m_unitSubMenu);
    m_unitMenu = new UnitMenu(m_unitSubMenu, Unit(), Unit(), Unit());
    m_unitMenu->setParent(this);
    m_depthTable->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ok, &QPushButton::clicked, this, &DisplayViewerCreateLayerDlg::okRequested);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_depthTable->horizontalHeader(), &QHeaderView::customContextMenuRequested, this,
            &DisplayViewerCreateLayerDlg::openHeaderMenu);
    connect(m_unitMenu, &UnitMenu::unitChanged, m_model, &DisplayViewerCreateLayerTableModel::changeWorkUnit);
}

QString DisplayViewerCreateLayerDlg::lastType()
{
    return dvCreateLayerLastType();
}

// Refills the unit menu each time, since the work unit may have changed since it was last opened.
// Returns false for the well column and for -1, which the header gives for a point outside its
// sections.
bool DisplayViewerCreateLayerDlg::prepareHeaderMenu(int column)
{
    if (column != 1 && column != 2)
        return false;
    const PdmSharedSemantic semantic = m_model->depthSemantic();
    m_unitMenu->setUnits(m_model->workUnit(), semantic ? semantic->defaultUnit() : Unit(), m_model->sourceUnit());
    m_unitSubMenu->setEnabled(!m_unitMenu->isEmpty());
    return true;
}

void DisplayViewerCreateLayerDlg::openHeaderMenu(const QPoint &pos)
{
    CALL_STACK_SCOPE("DisplayViewerCreateLayerDlg::openHeaderMenu");
    if (prepareHeaderMenu(m_depthTable->horizontalHeader()->logicalIndexAt(pos)))
        m_columnMenu->popup(QCursor::pos());
}

// Runs in three stages: validate, collect the depths, then generate under an undo command. A
// refused name or type leaves the dialog open with its contents.
void DisplayViewerCreateLayerDlg::okRequested()
{
    CALL_STACK_SCOPE("DisplayViewerCreateLayerDlg::okRequested");
    if (!m_manager)
        return;
    const QString name = m_nameCmb->currentText().trimmed();
    const QString type = m_typeCmb->currentText().trimmed();
    // Only an existing layer that already has the typed type is updated. If layer A has type X,
    // then A with X is an update, while A with Y, or an empty field, goes through
    // validateNewObject().
    const PdmSharedLayer existing = name.isEmpty() || type.isEmpty() ? PdmSharedLayer() : m_manager->layerByName(name);
    const bool update = existing && existing->hasType(type);
    if (!update) {
        QString error;
        if (!m_manager->validateNewObject(name, type, error)) {
            QMessageBox::warning(this, tr("Erro"), error, QMessageBox::Ok);
            return;
        }
    }
    // Created after validation, so the early returns above have no command to free.
    auto *command = new PdmuUndoCommand(update ? tr("Atualização de camada") : tr("Criação de camada"), nullptr,
                                        parentWidget(), 0);
    // No depth is left out rather than stored.
    PdmuLayerGeneration::DepthTable table;
    for (const auto &row : m_model->depths()) {
        // The well's id is the key of the table, so a row without a well cannot be entered.
        if (!row.first)
            continue;
        const auto value = [](double depth) {
            return depth == DisplayViewerCreateLayerTableModel::noDepth ? std::numeric_limits<double>::quiet_NaN()
                                                                        : depth;
        };
        // The two limits are independent: a top of 1000 without a base goes in as 1000 and NaN.
        table.insert(row.first->id(), qMakePair(value(row.second.first), value(row.second.second)));
    }
    // The source unit is passed, whatever unit the table shows, because depths() holds the stored
    // values.
    PdmuLayerGeneration::createLayerWithMarkers(m_manager, name, type, table, m_model->sourceUnit(),
                                                PdmDepthVisualizationMode(m_datumKind, m_verticalised), command);
    // A command without children changed nothing; it is deleted here rather than leaving an undo
    // step with no effect.
    if (command->childCount() > 0)
        PdmuUndoManager::instance()->pushCommand(command);
    else
        delete command;
    // Remembered only once the input was accepted, so a cancelled or refused type is not offered
    // next time.
    dvCreateLayerLastType() = type;
    accept();
}
