/*
 * Edits the vertical datum of a multi-well display: one depth per well, typed in a table or taken
 * from a marker. The constructor loads the stored depths and marker and only then connects the
 * signals. From there, choosing a marker rebuilds the rows, while typing a depth unticks the
 * marker box. The display is written to only in accept(), which turns the table back into a list
 * of depths with a reference well, or clears the datum.
 */
#include "pdmvDatumEditDlg.h"

#include "callStack.h"
#include "datumEditModel.h"
#include "pdmMarker.h"
#include "pdmMarkerManager.h"
#include "pdmWell.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvStyleManager.h"
#include "unit.h"
#include "qtItemViewUtils.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpacerItem>
#include <QTableView>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// Edits a depth as text: every decimal it has, no range, either decimal separator. No validator:
// it would swallow Return and Tab on a text that is not yet a number without a word; the model
// refuses such a text and says why.
class PdmvDatumDepthDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The option and index are ignored, so each cell gets the same plain text editor; the parent
    // passed in by the view owns it.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *editor = new QLineEdit(parent);
        editor->setObjectName(QStringLiteral("depthEdit"));
        return editor;
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        auto *line = qobject_cast<QLineEdit *>(editor);
        if (!line)
            return;
        const QVariant value = index.data(Qt::EditRole);
        // The shortest form that reads back as the same double is used. With the default six
        // digits, 1234.5678 would show as 1234.57, and closing the editor without typing would
        // already change the depth. An invalid value opens an empty editor.
        line->setText(value.isValid() ? QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest)
                                      : QString());
    }

    // Hands over the raw text, not a number, so parsing and refusal stay in the model; a refusal
    // comes back to the dialog through depthRefused.
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        if (auto *line = qobject_cast<QLineEdit *>(editor))
            model->setData(index, line->text(), Qt::EditRole);
    }
};

} // namespace

PdmvDatumEditDlg::PdmvDatumEditDlg(const QSharedPointer<PdmvMultiWellDisplay> &display,
                                   PdmMarkerManager *markerManager, QWidget *parent)
    : QDialog(parent)
    , m_display(display)
    , m_markerManager(markerManager)
{
    CALL_STACK_SCOPE("PdmvDatumEditDlg::PdmvDatumEditDlg");
    setObjectName(QStringLiteral("PdmvDatumEditDlg"));
    resize(357, 166);
    setWindowTitle(tr("Editar Datum"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    auto *group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("horizontalLayout_1"));
    auto *markerRow = new QHBoxLayout(group);
    markerRow->setObjectName(QStringLiteral("horizontalLayout"));
    m_markerCb = new QCheckBox(tr("Alinhamento pelo marcador:"), group);
    m_markerCb->setObjectName(QStringLiteral("markerCb"));
    markerRow->addWidget(m_markerCb);
    m_markerCmb = new QComboBox(group);
    m_markerCmb->setObjectName(QStringLiteral("markerCmb"));
    m_markerCmb->setEnabled(false);
    markerRow->addWidget(m_markerCmb, 1);
    layout->addWidget(group);
    m_depthsTbl = new QTableView(this);
    m_depthsTbl->setObjectName(QStringLiteral("depthsTbl"));
    layout->addWidget(m_depthsTbl);
    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_okBtn = new QPushButton(tr("Ok"), this);
    m_okBtn->setObjectName(QStringLiteral("okBtn"));
    buttons->addWidget(m_okBtn);
    m_cancelBtn = new QPushButton(tr("Cancelar"), this);
    m_cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    buttons->addWidget(m_cancelBtn);
    layout->addLayout(buttons);
    setTabOrder(m_markerCb, m_markerCmb);
    setTabOrder(m_markerCmb, m_depthsTbl);
    setTabOrder(m_depthsTbl, m_okBtn);
    setTabOrder(m_okBtn, m_cancelBtn);

    if (m_markerManager) {
        for (const PdmSharedMarker &marker : m_markerManager->markersInWell(PdmSharedWell())) {
            if (marker)
                m_markerCmb->addItem(marker->name(), marker->key());
        }
    }
    // Before the connections: the table keeps the stored depths, not the marker's current ones.
    if (m_display && m_markerManager && !m_display->datumMarker().isEmpty()) {
        const PdmSharedMarker stored = m_markerManager->marker(m_display->datumMarker());
        // Matched by name, ignoring case, while the item data holds the key. If the stored marker
        // is gone or not listed, the box stays unticked and the combo disabled.
        const int found = stored ? m_markerCmb->findText(stored->name(), Qt::MatchFixedString) : -1;
        if (found >= 0) {
            m_markerCmb->setEnabled(true);
            m_markerCmb->setCurrentIndex(found);
            m_markerCb->setChecked(true);
        }
    }
    QList<DatumRow> rows;
    if (m_display) {
        const QList<double> depths = m_display->datumDepths();
        m_hadDatum = !depths.isEmpty();
        // Row i must stand for well i, because accept() returns the depths by position. A null
        // well therefore still gets a row, with an empty name. With three wells and two stored
        // depths, the third row keeps the default depth of DatumRow.
        for (int i = 0; i < m_display->numWells(); ++i) {
            const PdmSharedWell well = m_display->well(i);
            DatumRow row;
            row.name = well ? well->name() : QString();
            if (m_hadDatum && i < depths.size())
                row.depth = depths.at(i);
            rows << row;
        }
    }
    // Created without a parent, and a view does not own its model, so the destructor deletes it.
    m_model = new DatumEditModel(rows);
    m_depthsTbl->setModel(m_model);
    m_depthsTbl->setItemDelegate(new PdmvDatumDepthDelegate(m_depthsTbl));
    fitColumns();
    connect(m_markerCb, &QCheckBox::stateChanged, this, &PdmvDatumEditDlg::markerCbChanged);
    connect(m_markerCmb, qOverload<int>(&QComboBox::currentIndexChanged), this, &PdmvDatumEditDlg::markerCmbChanged);
    connect(m_okBtn, &QPushButton::clicked, this, &PdmvDatumEditDlg::accept);
    connect(m_cancelBtn, &QPushButton::clicked, this, &PdmvDatumEditDlg::reject);
    connect(m_model, &DatumEditModel::dataChanged, this, &PdmvDatumEditDlg::tableEdited);
    // The message is captured by value, so the box can be shown after the signal's argument has
    // gone.
    connect(m_model, &DatumEditModel::depthRefused, this, [this](const QString &message) {
        showAfterEdit(this, [this, message]() { QMessageBox::warning(this, tr("Erro"), message, QMessageBox::Ok); });
    });
}

PdmvDatumEditDlg::~PdmvDatumEditDlg()
{
    CALL_STACK_SCOPE("PdmvDatumEditDlg::~PdmvDatumEditDlg");
    // The table is a child widget and outlives this body, so it is detached before its model is
    // deleted.
    m_depthsTbl->setModel(nullptr);
    delete m_model;
}

// Ticking the box loads the depths of the marker already selected, since the combo sends no signal
// when its index stays the same. Unticking only disables the combo and leaves the depths in the
// table.
void PdmvDatumEditDlg::markerCbChanged(int state)
{
    CALL_STACK_SCOPE("PdmvDatumEditDlg::markerCbChanged");
    const bool checked = state == Qt::Checked;
    m_markerCmb->setEnabled(checked);
    if (checked)
        markerCmbChanged(m_markerCmb->currentIndex());
}

void PdmvDatumEditDlg::markerCmbChanged(int index)
{
    CALL_STACK_SCOPE("PdmvDatumEditDlg::markerCmbChanged");
    // An empty combo reports index -1; the table then keeps what it has.
    if (index < 0 || !m_display || !m_markerManager)
        return;
    const QString key = m_markerCmb->itemData(index).toString();
    PdmvStyleManager *styles = m_display->styleManager();
    // Depths are requested in the display's working unit and datum; without a style manager,
    // metres and a default-constructed mode stand in.
    const Unit unit = styles ? styles->indexWorkUnit() : Unit(QStringLiteral("m"));
    const PdmDepthVisualizationMode mode = styles ? styles->indexWorkDatum() : PdmDepthVisualizationMode();
    QList<DatumRow> rows;
    for (int i = 0; i < m_display->numWells(); ++i) {
        const PdmSharedWell well = m_display->well(i);
        DatumRow row;
        row.name = well ? well->name() : QString();
        double depth = 0.0;
        // A well for which the marker gives no depth keeps its row with the default depth, so the
        // positions still match the display's wells.
        if (well && m_markerManager->wellDepth(key, well, &depth, unit, mode))
            row.depth = depth;
        rows << row;
    }
    m_model->setRows(rows);
    fitColumns();
}

// resizeSections() sizes the sections once and sets no lasting mode, so this has to run again
// after each change of rows or depths.
void PdmvDatumEditDlg::fitColumns()
{
    CALL_STACK_SCOPE("PdmvDatumEditDlg::fitColumns");
    // Depths that came in after the first sizing must stay readable.
    m_depthsTbl->horizontalHeader()->resizeSections(QHeaderView::ResizeToContents);
    m_depthsTbl->verticalHeader()->resizeSections(QHeaderView::ResizeToContents);
}

// Unticking runs markerCbChanged(), which disables the combo without reloading rows, so the typed
// depth survives. accept() then stores an empty marker key.
void PdmvDatumEditDlg::tableEdited()
{
    CALL_STACK_SCOPE("PdmvDatumEditDlg::tableEdited");
    // Typed depths end the alignment by marker.
    m_markerCb->setChecked(false);
    fitColumns();
}

void PdmvDatumEditDlg::accept()
{
    CALL_STACK_SCOPE("PdmvDatumEditDlg::accept");
    if (m_display) {
        QString key;
        // The key stays empty unless the box is ticked and the manager still finds the marker; an
        // empty key means no alignment by marker, as the constructor reads it.
        if (m_markerCb->isChecked() && m_markerManager && m_markerCmb->currentIndex() >= 0) {
            const PdmSharedMarker marker = m_markerManager->marker(m_markerCmb->currentData().toString());
            if (marker)
                key = marker->key();
        }
        m_display->setDatumMarker(key);
        QList<double> depths;
        int reference = -1;
        // The model lays wells out as columns, with the depths in row 0. A cell that does not read
        // as a number counts as having no depth, and the first column with a depth becomes the
        // reference.
        for (int c = 0; c < m_model->columnCount(); ++c) {
            bool ok = false;
            double depth = m_model->index(0, c).data(Qt::DisplayRole).toDouble(&ok);
            if (!ok)
                depth = DatumRow::noDepth();
            if (reference < 0 && depth != DatumRow::noDepth())
                reference = c;
            depths << depth;
        }
        int counted = 0;
        // Gaps take the reference depth but are not counted. For 100, none, 120 the reference is
        // 0, the list becomes 100, 100, 120 and counted is 2. The reference entry is never
        // overwritten, as it holds a depth itself.
        for (double &depth : depths) {
            if (depth == DatumRow::noDepth())
                depth = reference >= 0 ? depths.at(reference) : depth;
            else
                ++counted;
        }
        // A datum needs depths in at least two wells. With none, 120, none only one is counted, so
        // nothing is set; a datum that existed when the dialog opened is cleared, and otherwise
        // the display's datum is left alone.
        if (counted > 1)
            m_display->setVerticalDatum(depths, reference);
        else if (m_hadDatum)
            m_display->clearVerticalDatum();
    }
    QDialog::accept();
}
