/*
 * Lets the user edit the interpolation settings of a map and stores them in a MapConfigSet once
 * the dialog is confirmed. The build() methods create the controls with default values, and the
 * constructors that take a set then overwrite those values from it. The solver settings live in a
 * widget of their own, shown in a second dialog, and the main widget reads them straight from its
 * controls. The set is written only when accept() calls writeTo(), so rejecting the dialog leaves
 * it as it was.
 */
#include "mapInterpolConfigWgt.h"

#include "mapConfigSet.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

MapDsiConfigurationWgt::MapDsiConfigurationWgt(QWidget *parent) : QWidget(parent)
{
    build();
}

MapDsiConfigurationWgt::MapDsiConfigurationWgt(const MapConfigSet *set, QWidget *parent) : QWidget(parent)
{
    // The controls must exist before the set is read into them, so build() comes first. With a
    // null set its defaults stay: solver 0, initialisation 3, tolerance 1e-3 and 100 iterations.
    build();
    if (set) {
        _solverModeCbx->setCurrentIndex(set->data().solver);
        _initModeCbx->setCurrentIndex(set->data().initMode);
        // QSpinBox clamps to its range, so a stored exponent of 0 shows as 1 and is written back
        // as 1 when the dialog is accepted. The same holds for the iteration limit.
        _tolSpb->setValue(set->data().toleranceExponent);
        _maxIterSpb->setValue(set->data().maxIterations);
    }
}

void MapDsiConfigurationWgt::build()
{
    setObjectName(QStringLiteral("MapDsiConfigurationWgt"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *gridWidget = new QWidget(this);
    gridWidget->setObjectName(QStringLiteral("gridWidget"));
    auto *gridLayout = new QGridLayout(gridWidget);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    auto *box = new QGroupBox(gridWidget);
    box->setObjectName(QStringLiteral("groupBox"));
    gridLayout->addWidget(box);
    outer->addWidget(gridWidget);
    auto *grid = new QGridLayout(box);
    _solverModeCbx = new QComboBox(box);
    _solverModeCbx->setObjectName(QStringLiteral("_solverModeCbx"));
    // The configuration stores the combo index, not the item data. The two agree only while the
    // items stay in this order, so a new solver belongs at the end with the next number.
    _solverModeCbx->addItem(tr("STD"), 0);
    _solverModeCbx->addItem(tr("STD with Successive Over-Relaxation"), 1);
    _initModeCbx = new QComboBox(box);
    _initModeCbx->setObjectName(QStringLiteral("_initModeCbx"));
    // As with the solver, the position in the list is the stored value: inserting an item in the
    // middle would change the meaning of configurations already saved.
    _initModeCbx->addItem(tr("Sem"), 0);
    _initModeCbx->addItem(tr("Zero"), 1);
    _initModeCbx->addItem(tr("Média"), 2);
    _initModeCbx->addItem(tr("Wave"), 3);
    _initModeCbx->setCurrentIndex(3);
    _tolSpb = new QSpinBox(box);
    _tolSpb->setObjectName(QStringLiteral("_tolSpb"));
    // The spin box holds the negated power of ten, shown after a fixed "1e-" label: 3 reads as
    // 1e-3. The minimum of 1 makes 1e-1 the coarsest tolerance on offer.
    _tolSpb->setRange(1, 99);
    _tolSpb->setValue(3);
    _maxIterSpb = new QSpinBox(box);
    _maxIterSpb->setObjectName(QStringLiteral("_maxIterSpb"));
    _maxIterSpb->setRange(1, 999);
    _maxIterSpb->setValue(100);
    grid->addWidget(new QLabel(tr("tipo de solver:"), box), 0, 0);
    grid->addWidget(_solverModeCbx, 0, 1, 1, 2);
    grid->addWidget(new QLabel(tr("modo de inicialização do grafo:"), box), 1, 0);
    grid->addWidget(_initModeCbx, 1, 1, 1, 2);
    grid->addWidget(new QLabel(tr("tolerência:"), box), 2, 0);
    auto *tolerance = new QHBoxLayout;
    tolerance->addWidget(new QLabel(QStringLiteral("1e-"), box));
    tolerance->addWidget(_tolSpb);
    grid->addLayout(tolerance, 2, 1, 1, 2);
    grid->addWidget(new QLabel(tr("número máximo de iterações:"), box), 3, 0);
    grid->addWidget(_maxIterSpb, 3, 1, 1, 2);
}

// The solver widget is created before build() runs because build() places it in the dialog's
// layout. Its parent here is only temporary: the layout hands it over to that dialog.
MapInterpolConfigWgt::MapInterpolConfigWgt(QWidget *parent) : QWidget(parent), m_dsi(new MapDsiConfigurationWgt(this))
{
    build();
}

MapInterpolConfigWgt::MapInterpolConfigWgt(const MapConfigSet *set, QWidget *parent)
    : QWidget(parent), m_dsi(new MapDsiConfigurationWgt(set, this))
{
    build();
    if (set) {
        _bboxSpb->setValue(set->data().margin);
        _nbRowsSpb->setValue(set->data().columns);
        _nbColumnsSpb->setValue(set->data().rows);
    }
}

void MapInterpolConfigWgt::build()
{
    setObjectName(QStringLiteral("MapInterpolConfigWgt"));
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    // Only the right margin of the style is kept; the other sides are zero so the group boxes line
    // up with the surrounding layout.
    const QMargins m = verticalLayout->contentsMargins();
    verticalLayout->setContentsMargins(0, 0, m.right(), 0);

    auto *area = new QGroupBox(tr("Área mapeada:"), this);
    area->setObjectName(QStringLiteral("groupBox"));
    auto *areaGrid = new QGridLayout(area);
    _bboxRdb = new QRadioButton(tr("Caixa delimitadora"), area);
    _bboxRdb->setObjectName(QStringLiteral("_bboxRdb"));
    // The bounding box is the only choice that can be made, as the region controls are disabled
    // below. This matches the fixed boundingBoxKind in writeTo().
    _bboxRdb->setChecked(true);
    _bboxSpb = new QSpinBox(area);
    _bboxSpb->setObjectName(QStringLiteral("_bboxSpb"));
    // The margin is a whole percentage from 1 to 100, so a margin of zero cannot be entered.
    _bboxSpb->setRange(1, 100);
    _bboxSpb->setValue(5);
    _bboxSpb->setSuffix(QStringLiteral(" %"));
    _regionRdb = new QRadioButton(tr("Região no mapa"), area);
    _regionRdb->setObjectName(QStringLiteral("radioButton_4"));
    _regionRdb->setEnabled(false);
    _regionBtn = new QPushButton(tr("Selecionar região"), area);
    _regionBtn->setObjectName(QStringLiteral("pushButton_2"));
    _regionBtn->setEnabled(false);
    areaGrid->addWidget(_bboxRdb, 0, 0);
    areaGrid->addWidget(new QLabel(tr("margem de"), area), 0, 1);
    areaGrid->addWidget(_bboxSpb, 0, 2);
    areaGrid->addWidget(_regionRdb, 1, 0);
    areaGrid->addWidget(_regionBtn, 1, 1, 1, 2);

    auto *resolution = new QGroupBox(tr("Resolução:"), this);
    resolution->setObjectName(QStringLiteral("groupBox_2"));
    auto *resGrid = new QGridLayout(resolution);
    _nbRowsSpb = new QSpinBox(resolution);
    _nbRowsSpb->setObjectName(QStringLiteral("_nbRowsSpb"));
    _nbRowsSpb->setRange(1, 1000);
    _nbRowsSpb->setValue(30);
    _nbColumnsSpb = new QSpinBox(resolution);
    _nbColumnsSpb->setObjectName(QStringLiteral("_nbColumnsSpb"));
    _nbColumnsSpb->setRange(1, 1000);
    _nbColumnsSpb->setValue(30);
    resGrid->addWidget(new QLabel(tr("Linhas"), resolution), 0, 0);
    resGrid->addWidget(_nbRowsSpb, 0, 1);
    resGrid->addWidget(new QLabel(tr("Colunas"), resolution), 0, 2);
    resGrid->addWidget(_nbColumnsSpb, 0, 3);

    auto *interpolation = new QGroupBox(tr("Interpolação:"), this);
    interpolation->setObjectName(QStringLiteral("groupBox_3"));
    auto *intGrid = new QGridLayout(interpolation);
    _dsiRdb = new QRadioButton(tr("DSI (Discrete Smooth Interpolation) Local"), interpolation);
    _dsiRdb->setObjectName(QStringLiteral("_dsiRdb"));
    _dsiRdb->setChecked(true);
    _dsiConfigBtn = new QPushButton(tr("Configuração"), interpolation);
    _dsiConfigBtn->setObjectName(QStringLiteral("_dsiConfigBtn"));
    _otherRdb = new QRadioButton(tr("Outro"), interpolation);
    _otherRdb->setObjectName(QStringLiteral("radioButton_2"));
    _otherRdb->setEnabled(false);
    intGrid->addWidget(_dsiRdb, 0, 0);
    intGrid->addWidget(_dsiConfigBtn, 0, 1);
    intGrid->addWidget(_otherRdb, 1, 0);

    verticalLayout->addWidget(area);
    verticalLayout->addWidget(resolution);
    verticalLayout->addWidget(interpolation);

    // The dialog is built once and only hidden when closed, so its values survive between
    // openings. It has no buttons of its own: closing it by any route keeps the edits, and they
    // are dropped only if the outer dialog is rejected.
    m_dsiDialog = new QDialog(this);
    m_dsiDialog->setWindowTitle(tr("Configuração do DSI..."));
    auto *dialogLayout = new QVBoxLayout(m_dsiDialog);
    dialogLayout->addWidget(m_dsi);
    dialogLayout->addStretch();
    // QDialog::open() shows the dialog window-modal and returns at once, so no result is waited
    // for; the getters below read the controls whenever they are asked.
    connect(_dsiConfigBtn, &QPushButton::clicked, m_dsiDialog, &QDialog::open);
}

int MapInterpolConfigWgt::solverType() const
{
    return m_dsi->_solverModeCbx->currentIndex();
}

int MapInterpolConfigWgt::initMode() const
{
    return m_dsi->_initModeCbx->currentIndex();
}

// Gives the exponent, not the tolerance: 3 stands for 1e-3. The value is whole although the type
// is double, so the int conversion in writeTo() loses nothing.
double MapInterpolConfigWgt::toleranceExponent() const
{
    return m_dsi->_tolSpb->value();
}

int MapInterpolConfigWgt::maxIterations() const
{
    return m_dsi->_maxIterSpb->value();
}

// Copies the state of every editable control into the set, including the solver values from the
// second dialog, whether or not it was ever opened. The set must not be null; accept() checks that
// before calling.
void MapInterpolConfigWgt::writeTo(MapConfigSet *set) const
{
    MapConfigData &d = set->data();
    // Constant because the bounding box is the only area kind the widget lets the user pick.
    d.boundingBoxKind = 1;
    d.margin = _bboxSpb->value();
    d.columns = _nbRowsSpb->value();
    d.rows = _nbColumnsSpb->value();
    d.solver = solverType();
    d.initMode = initMode();
    d.toleranceExponent = int(toleranceExponent());
    d.maxIterations = maxIterations();
}

MapInterpolConfigDlg::MapInterpolConfigDlg(MapConfigSet *set, QWidget *parent)
    : QDialog(parent), m_widget(new MapInterpolConfigWgt(set, this)), m_set(set)
{
    setWindowTitle(tr("Configuração da interpolação"));
    auto *ok = new QPushButton(tr("Ok"), this);
    auto *cancel = new QPushButton(tr("Cancelar"), this);
    for (QPushButton *button : {ok, cancel}) {
        button->setFixedWidth(75);
        // Push buttons in a QDialog are auto-default, so Enter pressed in a spin box would click
        // one of them and close the dialog. Turning this off leaves Enter to the field being
        // edited.
        button->setAutoDefault(false);
    }
    auto *buttons = new QHBoxLayout;
    // The stretch of 1 gives this cell all the spare width, and the right alignment then puts the
    // button next to its neighbour at the right edge.
    buttons->addWidget(ok, 1, Qt::AlignRight);
    buttons->addWidget(cancel, 0, Qt::AlignRight);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_widget, 0, Qt::AlignVCenter);
    layout->addStretch();
    layout->addLayout(buttons);
    setMinimumWidth(400);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    connect(ok, &QPushButton::clicked, this, &MapInterpolConfigDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Writes the set before the base class closes the dialog, so whoever reacts to the accepted signal
// already sees the new values. Without a set the dialog still closes as accepted.
void MapInterpolConfigDlg::accept()
{
    if (m_set)
        m_widget->writeTo(m_set);
    QDialog::accept();
}
