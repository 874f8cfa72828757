#include "displayViewerMultiCrossPlotAddSeriesDlg.h"

#include "displayViewerMultiCrossPlotSeriesTableModel.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmvMultiCrossPlotDataSrc.h"
#include "pdmvMultiCrossPlotDisplay.h"
#include "pdmWorkObject.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

DisplayViewerMultiCrossPlotAddSeriesDlg::DisplayViewerMultiCrossPlotAddSeriesDlg(const PdmSharedProject &project,
                                                                                 PdmDataManager *dataManager,
                                                                                 PdmvMultiCrossPlotDisplay *display,
                                                                                 QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_project(project), m_dataManager(dataManager), m_display(display)
{
    CALL_STACK_SCOPE("DisplayViewerMultiCrossPlotAddSeriesDlg::DisplayViewerMultiCrossPlotAddSeriesDlg");
    setObjectName(QStringLiteral("DisplayViewerMultiCrossPlotAddSeriesDlg"));
    setWindowTitle(tr("Adicionar dados ao gráfico"));
    resize(300, 317);
    setMinimumSize(300, 0);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    const char *suffix[2] = {"X", "Y"};
    for (int axis = 0; axis < 2; ++axis) {
        const QString s = QString::fromLatin1(suffix[axis]);
        m_box[axis] = new QGroupBox(axis == 0 ? tr("Eixo X") : tr("Eixo Y"), this);
        m_box[axis]->setObjectName(QStringLiteral("%1AxisGrb").arg(s.toLower()));
        auto *form = new QFormLayout(m_box[axis]);
        m_well[axis] = new QComboBox(m_box[axis]);
        m_well[axis]->setObjectName(QStringLiteral("well%1Cmb").arg(s));
        m_group[axis] = new QComboBox(m_box[axis]);
        m_group[axis]->setObjectName(QStringLiteral("curveGroup%1Cmb").arg(s));
        m_curve[axis] = new QComboBox(m_box[axis]);
        m_curve[axis]->setObjectName(QStringLiteral("curve%1Cmb").arg(s));
        m_dimensionLabel[axis] = new QLabel(tr("Dimensão:"), m_box[axis]);
        m_dimensionLabel[axis]->setObjectName(QStringLiteral("curveDim%1Lbl").arg(s));
        m_dimension[axis] = new QComboBox(m_box[axis]);
        m_dimension[axis]->setObjectName(QStringLiteral("curveDim%1Cmb").arg(s));
        form->addRow(tr("Poço:"), m_well[axis]);
        form->addRow(tr("Grupo de curvas:"), m_group[axis]);
        form->addRow(tr("Curva:"), m_curve[axis]);
        form->addRow(m_dimensionLabel[axis], m_dimension[axis]);
        layout->addWidget(m_box[axis]);
    }
    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttons->addStretch();
    m_okBtn = new QPushButton(tr("Ok"), this);
    m_okBtn->setObjectName(QStringLiteral("okBtn"));
    m_cancelBtn = new QPushButton(tr("Cancelar"), this);
    m_cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    m_cancelBtn->setWhatsThis(tr("Cancela a operação e fecha a janela"));
    buttons->addWidget(m_okBtn);
    buttons->addWidget(m_cancelBtn);
    layout->addLayout(buttons);
    if (display && display->crossPlotType() != PdmvMultiCrossPlotDisplay::CurvePair) {
        m_box[0]->setTitle(tr("Selecione uma curva"));
        m_box[1]->hide();
    }
    if (PdmProject *root = project.data()) {
        for (const PdmWellHandle &handle : root->wells()) {
            if (const PdmSharedWell well = handle.data()) {
                m_well[0]->addItem(well->name());
                m_well[1]->addItem(well->name());
            }
        }
    }
    for (int axis = 0; axis < 2; ++axis) {
        m_well[axis]->setCurrentIndex(-1);
        m_group[axis]->setEnabled(false);
        m_curve[axis]->setEnabled(false);
        m_dimensionLabel[axis]->hide();
        m_dimension[axis]->hide();
        connect(m_well[axis], qOverload<int>(&QComboBox::currentIndexChanged), this,
                &DisplayViewerMultiCrossPlotAddSeriesDlg::wellChanged);
        connect(m_group[axis], qOverload<int>(&QComboBox::currentIndexChanged), this,
                &DisplayViewerMultiCrossPlotAddSeriesDlg::curveGroupChanged);
        connect(m_curve[axis], qOverload<int>(&QComboBox::currentIndexChanged), this,
                &DisplayViewerMultiCrossPlotAddSeriesDlg::curveChanged);
    }
    adjustSize();
    connect(m_okBtn, &QPushButton::clicked, this, &DisplayViewerMultiCrossPlotAddSeriesDlg::okRequested);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

int DisplayViewerMultiCrossPlotAddSeriesDlg::axisOf(QObject *sender) const
{
    for (int axis = 0; axis < 2; ++axis)
        if (sender == m_well[axis] || sender == m_group[axis] || sender == m_curve[axis])
            return axis;
    return -1;
}

void DisplayViewerMultiCrossPlotAddSeriesDlg::wellChanged(int)
{
    CALL_STACK_SCOPE("DisplayViewerMultiCrossPlotAddSeriesDlg::wellChanged");
    const int axis = axisOf(sender());
    if (axis < 0 || !m_project)
        return;
    const PdmSharedWell well = m_project->wellByName(m_well[axis]->currentText());
    if (!well)
        return;
    QComboBox *groups = m_group[axis];
    groups->clear();
    groups->setEnabled(true);
    {
        const QSignalBlocker blocker(groups);
        for (const PdmCurveGroupHandle &handle : well->curveGroups())
            if (const PdmSharedCurveGroup group = handle.data())
                groups->addItem(group->name(), QVariant::fromValue(group->id()));
        groups->setCurrentIndex(-1);
    }
    // The other axis follows while it has no well of its own.
    QComboBox *other = m_well[1 - axis];
    if (other->currentText().isEmpty() && other->count() == m_well[axis]->count())
        other->setCurrentIndex(m_well[axis]->currentIndex());
}

void DisplayViewerMultiCrossPlotAddSeriesDlg::curveGroupChanged(int index)
{
    CALL_STACK_SCOPE("DisplayViewerMultiCrossPlotAddSeriesDlg::curveGroupChanged");
    const int axis = axisOf(sender());
    if (axis < 0)
        return;
    QComboBox *curves = m_curve[axis];
    curves->clear();
    if (index < 0 || index >= m_group[axis]->count()) {
        curves->setEnabled(false);
        return;
    }
    curves->setEnabled(true);
    const PdmSharedCurveGroup group =
        m_dataManager ? m_dataManager->typedObject<PdmCurveGroup>(m_group[axis]->itemData(index).value<PdmId>())
                      : PdmSharedCurveGroup();
    if (group) {
        const QSignalBlocker blocker(curves);
        const PdmCurveGroup::CurveMap &map = group->curves();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            if (it.value() && PdmvMultiCrossPlotDisplay::dimensionWorkCurve(it.value(), 0))
                curves->addItem(it.value()->name(), QVariant::fromValue(it.value()->id()));
        curves->setCurrentIndex(-1);
    }
    QComboBox *otherGroups = m_group[1 - axis];
    if (otherGroups->currentIndex() < 0 && m_well[1 - axis]->currentIndex() == m_well[axis]->currentIndex() &&
        otherGroups->count() == m_group[axis]->count())
        otherGroups->setCurrentIndex(index);
}

void DisplayViewerMultiCrossPlotAddSeriesDlg::curveChanged(int index)
{
    CALL_STACK_SCOPE("DisplayViewerMultiCrossPlotAddSeriesDlg::curveChanged");
    const int axis = axisOf(sender());
    if (axis < 0)
        return;
    m_dimension[axis]->clear();
    m_dimension[axis]->hide();
    m_dimensionLabel[axis]->hide();
    if (index < 0 || index >= m_curve[axis]->count() || !m_dataManager)
        return;
    const PdmSharedCurve curve = m_dataManager->typedObject<PdmCurve>(m_curve[axis]->itemData(index).value<PdmId>());
    auto *multiple = qobject_cast<PdmMultipleNumericCurve *>(curve.data());
    if (!multiple)
        return;
    m_dimension[axis]->show();
    m_dimensionLabel[axis]->show();
    for (int d = 0; d < multiple->dimensions(); ++d)
        m_dimension[axis]->addItem(multiple->dimName(d));
}

PdmSharedConstWorkCurve DisplayViewerMultiCrossPlotAddSeriesDlg::selectedCurve(int axis, QString *error) const
{
    CALL_STACK_SCOPE("DisplayViewerMultiCrossPlotAddSeriesDlg::selectedCurve");
    QComboBox *curves = m_curve[axis];
    if (curves->currentIndex() < 0) {
        if (error)
            *error = m_box[1]->isHidden() ? tr("Selecione uma curva.")
                                          : tr("Duas curvas devem ser selecionadas (uma para cada eixo do gráfico).");
        return PdmSharedConstWorkCurve();
    }
    const PdmSharedCurve curve = m_dataManager ? m_dataManager->typedObject<PdmCurve>(
                                                     curves->itemData(curves->currentIndex()).value<PdmId>())
                                               : PdmSharedCurve();
    int dimension = 0;
    if (auto *multiple = qobject_cast<PdmMultipleNumericCurve *>(curve.data())) {
        const int chosen = m_dimension[axis]->currentIndex();
        dimension = chosen >= 0 && chosen < multiple->dimensions() ? chosen : 0;
    }
    const PdmSharedConstWorkCurve work = PdmvMultiCrossPlotDisplay::dimensionWorkCurve(curve, dimension);
    if (!work && error)
        *error = tr("Toda curva selecionada deve possuir dados numéricos. Além disso, deve estar contida em um grupo "
                    "de curvas (com índice definido), que por sua vez deve estar contido em um poço.");
    return work;
}

void DisplayViewerMultiCrossPlotAddSeriesDlg::okRequested()
{
    CALL_STACK_SCOPE("DisplayViewerMultiCrossPlotAddSeriesDlg::okRequested");
    if (!m_display)
        return;
    QString error;
    QList<PdmSharedConstWorkCurve> list;
    const int axes = m_display->crossPlotType() == PdmvMultiCrossPlotDisplay::CurvePair ? 2 : 1;
    for (int axis = 0; axis < axes; ++axis) {
        const PdmSharedConstWorkCurve curve = selectedCurve(axis, &error);
        if (!curve) {
            QMessageBox::warning(this, tr("Aviso"), error);
            return;
        }
        list << curve;
    }
    bool done = false;
    if (m_edited) {
        done = m_display->replaceCurves(m_edited, list, &error);
    } else {
        QStringList messages;
        done = m_display->addCurves(list, &messages, false);
        error = messages.join(QStringLiteral("\n\n"));
    }
    if (!done) {
        QMessageBox::warning(this, tr("Aviso"), error);
        return;
    }
    accept();
}

bool DisplayViewerMultiCrossPlotAddSeriesDlg::selectComboText(QComboBox *combo, const QString &text)
{
    const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return false;
    combo->setCurrentIndex(index);
    return true;
}

bool DisplayViewerMultiCrossPlotAddSeriesDlg::selectCurve(int axis, const PdmSharedConstWorkCurve &curve)
{
    const PdmSharedCurve model = curve ? curve->curve() : PdmSharedCurve();
    const PdmSharedCurveGroup group = model ? model->group() : PdmSharedCurveGroup();
    const PdmSharedWell well = group ? group->well() : PdmSharedWell();
    if (!well || !selectComboText(m_well[axis], well->name()) || !selectComboText(m_group[axis], group->name()) ||
        !selectComboText(m_curve[axis], model->name()))
        return false;
    if (qobject_cast<PdmMultipleNumericCurve *>(model.data())) {
        const int dimension = curve->currentVector();
        if (dimension < 0 || dimension >= m_dimension[axis]->count())
            return false;
        m_dimension[axis]->setCurrentIndex(dimension);
    }
    return true;
}

void DisplayViewerMultiCrossPlotAddSeriesDlg::setDataSource(PdmvMultiCrossPlotDataSrc *source)
{
    CALL_STACK_SCOPE("DisplayViewerMultiCrossPlotAddSeriesDlg::setDataSource");
    if (!source || !m_display)
        return;
    const QList<PdmSharedConstWorkCurve> curves = source->curves();
    bool chosen = !curves.isEmpty();
    for (int axis = 0; chosen && axis < qMin(2, int(curves.size())); ++axis)
        chosen = selectCurve(axis, curves.at(axis));
    if (!chosen)
        return;
    m_edited = source;
    setWindowTitle(tr("Substituir dados do gráfico"));
}
