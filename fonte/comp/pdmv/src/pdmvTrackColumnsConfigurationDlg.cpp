/*
 * Shows the tracks of one well as table rows with an editable width in millimetres, and writes
 * edited widths back to the display. The constructor fills the table and two lists that run
 * parallel to its rows: the spin boxes and the values they last showed. Applying compares the two
 * lists and sends just the rows that differ. Ok applies and closes, Apply leaves the dialog open,
 * and Cancel closes without sending pending edits.
 */
#include "pdmvTrackColumnsConfigurationDlg.h"

#include "callStack.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvTrack.h"
#include "pdmvWellDisplay.h"
#include "pdmvWellDisplayBase.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

PdmvTrackColumnsConfigurationDlg::PdmvTrackColumnsConfigurationDlg(PdmvWellDisplay *display, QWidget *parent)
    : PdmvTrackColumnsConfigurationDlg(display ? display->base() : nullptr, PdmvWellDisplayBase::kSingleWell, parent)
{
    CALL_STACK_SCOPE("PdmvTrackColumnsConfigurationDlg::PdmvTrackColumnsConfigurationDlg");
}

// A well index the display does not know is turned into a null base here, so the dialog opens with
// an empty table.
PdmvTrackColumnsConfigurationDlg::PdmvTrackColumnsConfigurationDlg(PdmvMultiWellDisplay *display, int well,
                                                                   QWidget *parent)
    : PdmvTrackColumnsConfigurationDlg(display && display->well(well) ? display->base() : nullptr, well, parent)
{
    CALL_STACK_SCOPE("PdmvTrackColumnsConfigurationDlg::PdmvTrackColumnsConfigurationDlg");
}

PdmvTrackColumnsConfigurationDlg::PdmvTrackColumnsConfigurationDlg(PdmvWellDisplayBase *base, int baseWell,
                                                                   QWidget *parent)
    : QDialog(parent), m_base(base), m_baseWell(baseWell), m_table(new QTableWidget(this))
{
    CALL_STACK_SCOPE("PdmvTrackColumnsConfigurationDlg::PdmvTrackColumnsConfigurationDlg");
    setWindowTitle(tr("Gerenciar colunas"));
    auto *layout = new QVBoxLayout(this);
    m_table->setObjectName(QStringLiteral("trackColumnsTable"));
    m_table->setColumnCount(2);
    m_table->setHorizontalHeaderLabels({tr("Trilha"), tr("Largura (mm)")});
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->setVisible(false);
    // With a null base the row count is 0, so the loop below, which uses m_base unchecked, does
    // not run.
    const int n = m_base ? m_base->numTracks(m_baseWell) : 0;
    m_table->setRowCount(n);
    for (int i = 0; i < n; ++i) {
        const PdmvWellDisplayBase::SharedTrack track = m_base->track(m_baseWell, i);
        QString name = track ? track->name() : QString();
        // An unnamed track is listed by its template's name. A null track keeps an empty name, so
        // in the third row it reads "3 - ".
        if (name.isEmpty() && track)
            name = track->templateName();
        auto *item = new QTableWidgetItem(QStringLiteral("%1 - %2").arg(i + 1).arg(name));
        item->setFlags(Qt::ItemIsEnabled);
        m_table->setItem(i, 0, item);
        double desired = 0.0, minimum = 0.0, maximum = 0.0;
        if (track)
            track->widthLimits(&desired, &minimum, &maximum);
        auto *box = new QDoubleSpinBox(m_table);
        box->setDecimals(1);
        // Decimals and range must be set before the value, because setValue rounds and clamps by
        // the settings then in force. Limits of 0 and 0 fail the comparison, so the upper bound
        // becomes 1000.
        box->setRange(minimum, maximum > minimum ? maximum : 1000.0);
        const double width = m_base->trackSize(m_baseWell, i);
        box->setValue(width);
        m_table->setCellWidget(i, 1, box);
        m_widths.append(box);
        // Remembers what the box shows, not the track's width: 25.37 is shown as 25.4, and a
        // comparison with 25.37 would make an untouched row look edited.
        m_shown.append(box->value());
    }
    layout->addWidget(m_table);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Apply | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Ok"));
    buttons->button(QDialogButtonBox::Apply)->setText(tr("Aplicar"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancelar"));
    connect(buttons, &QDialogButtonBox::accepted, this, &PdmvTrackColumnsConfigurationDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The button box emits neither accepted nor rejected for Apply, so its click is connected
    // directly.
    connect(buttons->button(QDialogButtonBox::Apply), &QPushButton::clicked, this,
            &PdmvTrackColumnsConfigurationDlg::apply);
    layout->addWidget(buttons);
}

PdmvTrackColumnsConfigurationDlg::~PdmvTrackColumnsConfigurationDlg()
{
    CALL_STACK_SCOPE("PdmvTrackColumnsConfigurationDlg::~PdmvTrackColumnsConfigurationDlg");
}

QTableWidget *PdmvTrackColumnsConfigurationDlg::table() const
{
    CALL_STACK_SCOPE("PdmvTrackColumnsConfigurationDlg::table");
    return m_table;
}

QDoubleSpinBox *PdmvTrackColumnsConfigurationDlg::widthBox(int row) const
{
    CALL_STACK_SCOPE("PdmvTrackColumnsConfigurationDlg::widthBox");
    // An out-of-range row gives null.
    return m_widths.value(row);
}

void PdmvTrackColumnsConfigurationDlg::apply()
{
    CALL_STACK_SCOPE("PdmvTrackColumnsConfigurationDlg::apply");
    // The tracks may have changed under a dialog that stayed open: only rows still there.
    const int n = m_base ? qMin(m_base->numTracks(m_baseWell), int(m_widths.size())) : 0;
    bool changed = false;
    for (int i = 0; i < n; ++i) {
        const double width = m_widths.at(i)->value();
        // One step of the last decimal is 0.1, far above this tolerance. Skipping untouched rows
        // keeps their tracks from being set to the rounded width.
        if (std::fabs(width - m_shown.at(i)) < 1e-9)
            continue;
        m_base->setTrackSize(m_baseWell, i, width);
        // Becomes the new reference, so Ok after Apply does not send the same width again.
        m_shown[i] = width;
        changed = true;
    }
    if (changed)
        emit statusChanged();
}

void PdmvTrackColumnsConfigurationDlg::accept()
{
    CALL_STACK_SCOPE("PdmvTrackColumnsConfigurationDlg::accept");
    apply();
    QDialog::accept();
}
