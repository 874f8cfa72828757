/*
 * Dialog that edits a list of map configurations as table rows. The model holds the rows, the
 * delegates supply the editors for type, layer, location and style, and the buttons insert, remove
 * or reconfigure rows. Interpolation settings are edited on the dialog's own template record, then
 * handed to the model, which copies them into its rows.
 */
#include "bmiMapCreationDlg.h"

#include "bmiInterpolationEditor.h"
#include "mapConfigSet.h"
#include "mapDataTypes.h"
#include "pdmxuGradientEditionDelegate.h"
#include "qtComboDelegate.h"
#include "ui_bmiMapCreationDlg.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>

#include <algorithm>

BmiMapCreationDlg::BmiMapCreationDlg(const BmiMapConfigRecord &templateRecord,
                                     const QList<BmiMapConfigRecord> &records, const QStringList &layerNames,
                                     QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::BmiMapCreationDlg>()), m_template(templateRecord),
      m_model(new BmiMapCreationModel(templateRecord, records, this))
{
    m_ui->setupUi(this);
    m_ui->tableView->setModel(m_model);
    // Types 5 to 7 are not mapped from a Multi-1D model.
    QList<QPair<QString, QVariant>> types;
    for (int id = MapDataNone; id <= MapDataModelPorosity; ++id)
        types.append({mapDataTypeName(id), id});
    // The model converts the edited value to an integer, so the pairs carry the id next to the
    // text shown. Layers need no such pairs, being stored by name.
    QList<QPair<QString, QVariant>> locations;
    for (int location : {MapLocationUndefined, MapLocationLayerBase, MapLocationLayerMiddle, MapLocationLayerTop,
                         MapLocationLayerInterval})
        locations.append({mapVerticalLocationName(location), location});
    // A view does not take ownership of its column delegates, so they are given the dialog as
    // parent.
    m_ui->tableView->setItemDelegateForColumn(BmiMapCreationModel::TypeColumn,
                                              new QtComboDelegate(this, types, false, false, true));
    m_ui->tableView->setItemDelegateForColumn(BmiMapCreationModel::LayerColumn,
                                              new QtComboDelegate(this, layerNames));
    m_ui->tableView->setItemDelegateForColumn(BmiMapCreationModel::LocationColumn,
                                              new QtComboDelegate(this, locations, false, false, true));
    m_ui->tableView->setItemDelegateForColumn(BmiMapCreationModel::StyleColumn,
                                              new PdmxuGradientEditionDelegate(this));
    connect(m_ui->okBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->addBtn, &QPushButton::clicked, this, &BmiMapCreationDlg::insertRows);
    connect(m_ui->removeBtn, &QPushButton::clicked, this, &BmiMapCreationDlg::removeSelectedRows);
    connect(m_ui->propertiesBtn, &QPushButton::clicked, this, &BmiMapCreationDlg::setProperties);
}

BmiMapCreationDlg::~BmiMapCreationDlg() = default;

QAbstractItemView *BmiMapCreationDlg::tableView() const
{
    return m_ui->tableView;
}

// Based on column 0 of fully selected rows. The selection model promises no order, and both
// callers depend on an ascending list.
QList<int> BmiMapCreationDlg::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex &index : m_ui->tableView->selectionModel()->selectedRows(0))
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void BmiMapCreationDlg::insertRows()
{
    // Inserts as many rows as are selected, above the first of them: with rows 2 and 5 selected,
    // two new rows appear at 2. Without a selection one row is added at the end.
    const QList<int> rows = selectedRows();
    if (rows.isEmpty())
        m_model->insertRows(m_model->rowCount(), 1);
    else
        m_model->insertRows(rows.first(), int(rows.size()));
}

void BmiMapCreationDlg::removeSelectedRows()
{
    const QList<int> rows = selectedRows();
    // Goes from the bottom up so the pending row numbers stay valid. With 1 and 3 selected,
    // removing 1 first would turn row 3 into row 2.
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        m_model->removeRows(*it, 1);
}

void BmiMapCreationDlg::setProperties()
{
    // Cancelling the editor leaves the model untouched.
    if (!bmiEditInterpolation(&m_template.config, this))
        return;
    // The model needs the new template before applying it, since applyTemplateSettings() reads its
    // own copy.
    m_model->setTemplateRecord(m_template);
    m_model->applyTemplateSettings();
}
