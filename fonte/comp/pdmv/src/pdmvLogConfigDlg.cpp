#include "pdmvLogConfigDlg.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmvLogTrack.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvWellDisplay.h"
#include "pdmvWellDisplayBase.h"
#include "qtNumberText.h"
#include "sgAxe.h"
#include "sgSeries.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

PdmvLogConfigDlg::PdmvLogConfigDlg(PdmvWellDisplay *display, const PdmSharedWell &well,
                                   LithologyManager *lithologyManager, int column, const QStringList &layerTypes,
                                   QWidget *parent)
    : PdmvLogConfigDlg(display ? display->base() : nullptr, PdmvWellDisplayBase::kSingleWell, well,
                       lithologyManager, column, layerTypes, parent)
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::PdmvLogConfigDlg");
}

PdmvLogConfigDlg::PdmvLogConfigDlg(PdmvMultiWellDisplay *display, int well, LithologyManager *lithologyManager,
                                   int column, const QStringList &layerTypes, QWidget *parent)
    : PdmvLogConfigDlg(display && display->well(well) ? display->base() : nullptr, well,
                       display ? display->well(well) : PdmSharedWell(), lithologyManager, column, layerTypes, parent)
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::PdmvLogConfigDlg");
}

PdmvLogConfigDlg::PdmvLogConfigDlg(PdmvWellDisplayBase *base, int baseWell, const PdmSharedWell &well,
                                   LithologyManager *lithologyManager, int column, const QStringList &layerTypes,
                                   QWidget *parent)
    : QDialog(parent), m_base(base), m_baseWell(baseWell), m_well(well), m_lithologyManager(lithologyManager),
      m_layerTypes(layerTypes), m_logs(new QComboBox(this)), m_auto(new QCheckBox(tr("Limites automáticos"), this)),
      m_inverted(new QCheckBox(tr("Invertido"), this)), m_logarithmic(new QCheckBox(tr("Logarítmico"), this)),
      m_first(new QLineEdit(this)), m_last(new QLineEdit(this))
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::PdmvLogConfigDlg");
    setWindowTitle(tr("Configurar perfis"));
    m_logs->setObjectName(QStringLiteral("logCombo"));
    m_auto->setObjectName(QStringLiteral("autoCheck"));
    m_inverted->setObjectName(QStringLiteral("invertedCheck"));
    m_logarithmic->setObjectName(QStringLiteral("logarithmicCheck"));
    m_first->setObjectName(QStringLiteral("firstEdit"));
    m_last->setObjectName(QStringLiteral("lastEdit"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    form->addRow(tr("Perfil:"), m_logs);
    form->addRow(QString(), m_auto);
    form->addRow(tr("Mínimo:"), m_first);
    form->addRow(tr("Máximo:"), m_last);
    form->addRow(QString(), m_inverted);
    form->addRow(QString(), m_logarithmic);
    layout->addLayout(form);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Apply | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Ok"));
    buttons->button(QDialogButtonBox::Apply)->setText(tr("Aplicar"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancelar"));
    connect(buttons, &QDialogButtonBox::accepted, this, &PdmvLogConfigDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons->button(QDialogButtonBox::Apply), &QPushButton::clicked, this, &PdmvLogConfigDlg::apply);
    layout->addWidget(buttons);
    connect(m_auto, &QCheckBox::toggled, this, [this](bool on) {
        m_first->setEnabled(!on);
        m_last->setEnabled(!on);
    });

    int chosen = 0;
    const int n = m_base ? m_base->numTracks(m_baseWell) : 0;
    for (int t = 0; t < n; ++t) {
        const PdmvWellDisplayBase::SharedTrack track = m_base->track(m_baseWell, t);
        const QSharedPointer<PdmvLogTrack> log = track.objectCast<PdmvLogTrack>();
        if (!log)
            continue;
        m_tracks.append(log);
        const QList<PdmvCurveDim> logs = log->curveList();
        if (t == column)
            chosen = m_entries.size();
        for (int p = 0; p < logs.size(); ++p) {
            const PdmvCurveDim &dim = logs.at(p);
            m_entries.append({log.data(), p});
            const QString name = dim.curve ? dim.curve->name() : QString();
            m_logs->addItem(tr("Trilha %1: %2").arg(t + 1).arg(name));
        }
    }
    connect(m_logs, qOverload<int>(&QComboBox::currentIndexChanged), this, &PdmvLogConfigDlg::showLog);
    if (!m_entries.isEmpty())
        m_logs->setCurrentIndex(qMin(chosen, int(m_entries.size()) - 1));
    showLog(m_logs->currentIndex());
}

PdmvLogConfigDlg::~PdmvLogConfigDlg()
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::~PdmvLogConfigDlg");
}

QComboBox *PdmvLogConfigDlg::logCombo() const
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::logCombo");
    return m_logs;
}

QCheckBox *PdmvLogConfigDlg::autoCheck() const
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::autoCheck");
    return m_auto;
}

QCheckBox *PdmvLogConfigDlg::invertedCheck() const
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::invertedCheck");
    return m_inverted;
}

QCheckBox *PdmvLogConfigDlg::logarithmicCheck() const
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::logarithmicCheck");
    return m_logarithmic;
}

QLineEdit *PdmvLogConfigDlg::firstEdit() const
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::firstEdit");
    return m_first;
}

QLineEdit *PdmvLogConfigDlg::lastEdit() const
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::lastEdit");
    return m_last;
}

SgAxe *PdmvLogConfigDlg::axeOf(int row) const
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::axeOf");
    if (row < 0 || row >= m_entries.size())
        return nullptr;
    const Entry &entry = m_entries.at(row);
    return entry.track->yAxe(entry.position);
}

void PdmvLogConfigDlg::showLog(int row)
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::showLog");
    SgAxe *axe = axeOf(row);
    for (QWidget *w : std::initializer_list<QWidget *>{m_auto, m_inverted, m_logarithmic, m_first, m_last})
        w->setEnabled(axe != nullptr);
    if (!axe)
        return;
    double first = 0.0, last = 0.0;
    axe->limits(&first, &last);
    m_first->setText(QString::number(qMin(first, last), 'g', 10));
    m_last->setText(QString::number(qMax(first, last), 'g', 10));
    m_auto->setChecked(axe->autoMode());
    m_first->setEnabled(!axe->autoMode());
    m_last->setEnabled(!axe->autoMode());
    m_inverted->setChecked(axe->inv());
    m_logarithmic->setChecked(axe->log());
}

bool PdmvLogConfigDlg::apply()
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::apply");
    const int row = m_logs->currentIndex();
    SgAxe *axe = axeOf(row);
    if (!axe)
        return true;
    PdmvLogTrack *track = m_entries.at(row).track;
    double first = 0.0, last = 0.0;
    if (!m_auto->isChecked()) {
        if (!qtReadNumber(m_first->text(), &first) || !qtReadNumber(m_last->text(), &last)) {
            QMessageBox::warning(this, tr("Aviso"), tr("Os limites do perfil devem ser números."));
            return false;
        }
        if (m_logarithmic->isChecked() && (first <= 0.0 || last <= 0.0)) {
            QMessageBox::warning(this, tr("Aviso"), tr("Os limites de uma escala logarítmica devem ser positivos."));
            return false;
        }
    }
    // Fixed limits carry the direction (an axis whose first limit is the larger runs inverted):
    // they go last, in the order the check box asks for.
    const bool inverted = m_inverted->isChecked();
    track->setLogAxeAutoLimits(axe, m_auto->isChecked());
    track->setLogAxeInv(axe, inverted);
    if (!m_auto->isChecked()) {
        const double low = qMin(first, last);
        const double high = qMax(first, last);
        track->setLogAxeManualLimits(axe, inverted ? high : low, inverted ? low : high);
    }
    const bool logModeRefused =
        m_logarithmic->isChecked() != axe->log() && !track->setLogAxeLogMode(axe, m_logarithmic->isChecked());
    emit applySelected();
    if (logModeRefused) {
        m_logarithmic->setChecked(axe->log());
        // The limits were checked above: what is left to say is the curve's values.
        bool nonPositive = false;
        for (SgSeries *series : axe->series()) {
            double low = 0.0, high = 0.0;
            nonPositive = nonPositive || (series->visible() && series->range(&low, &high) && low <= 0.0);
        }
        QMessageBox::warning(this, tr("Aviso"),
                             nonPositive ? tr("A escala logarítmica não pôde ser aplicada a este perfil: ele possui "
                                              "valores menores ou iguais a zero.")
                                         : tr("A escala logarítmica não pôde ser aplicada a este perfil."));
    }
    return true;
}

void PdmvLogConfigDlg::accept()
{
    CALL_STACK_SCOPE("PdmvLogConfigDlg::accept");
    if (apply())
        QDialog::accept();
}
