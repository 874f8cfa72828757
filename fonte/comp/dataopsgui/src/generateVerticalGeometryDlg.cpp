/*
 * Asks for a well's measured depth, azimuth and inclination and generates a vertical geometry from
 * them. The sources come from the well's stored trajectory, from a search by semantic in the
 * chosen curve group, or from the choice buttons. They pass through setter methods that load them,
 * check type and unit, and refresh the form. The setters share the depth unit, from which the unit
 * fields of the initial values start. On confirmation the selection is validated, the initial
 * values are converted to metres, and the dialog accepts only if the computation yields a result.
 */
#include "generateVerticalGeometryDlg.h"

#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmMath.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmStyleObject.h"
#include "pdmuTexts.h"
#include "pdmWellGeometry.h"
#include "qtListSelectionDlg.h"
#include "qtNumberText.h"
#include "unitComboBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

// This dialog's methods open no call-stack scope: they run inside the caller's.

namespace {

// Gives a view of the object's samples without ownership, so the caller must keep the source alive
// while using the pointer. An object that is neither a numeric curve nor a numeric index gives
// null, which firstValue and sampleCount turn into no value and zero samples.
const PdmConstVectorInterface<double> *geometryVector(const PdmSharedObject &source)
{
    if (const auto curve = source.objectCast<PdmNumericCurve>())
        return curve.data();
    if (const auto index = source.objectCast<PdmNumericIndex>())
        return index.data();
    return nullptr;
}

// The unit the stored samples are in, as opposed to the unit chosen for display; fillInitialValues
// converts from the first to the second.
Unit geometryOwnUnit(const PdmSharedObject &source)
{
    if (const auto curve = source.objectCast<PdmNumericCurve>())
        return curve->unit();
    if (const auto index = source.objectCast<PdmNumericIndex>())
        return index->unit();
    return Unit();
}

QPushButton *geometryChoiceButton(QWidget *parent, const char *name)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(QIcon(QStringLiteral(":/project/icons/projectDir.png")));
    return button;
}

QLineEdit *geometryReadOnlyField(QWidget *parent, const char *name)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    // The text only mirrors the selected object. detectSources also takes an empty field as the
    // sign that a source is still missing.
    field->setReadOnly(true);
    return field;
}

} // namespace

// The order matters: buildForm creates the combo boxes that the UnitComboBox helpers wrap, and
// both must exist before the setters run, since these write to the fields and refresh the units.
GenerateVerticalGeometryDlg::GenerateVerticalGeometryDlg(const PdmSharedWell &well, PdmDataManager *dataManager,
                                                         QWidget *parent)
    : QDialog(parent), m_well(well), m_dataManager(dataManager), m_depthUnit(QStringLiteral("m"))
{
    buildForm();
    // The initial values stay hidden until the advanced option is ticked, but okBtn_clicked reads
    // them either way.
    initialDataGrp->hide();
    const int lengths = Unit(QStringLiteral("m")).category();
    m_initialDepthUnit = new UnitComboBox(initialDepthUnitCmb, this, true, lengths);
    m_eastingUnit = new UnitComboBox(eastingUnitCmb, this, true, lengths);
    m_northingUnit = new UnitComboBox(northingUnitCmb, this, true, lengths);
    connect(groupBtn, &QPushButton::clicked, this, &GenerateVerticalGeometryDlg::groupBtn_clicked);
    connect(depthBtn, &QPushButton::clicked, this, &GenerateVerticalGeometryDlg::depthBtn_clicked);
    connect(inclinationBtn, &QPushButton::clicked, this, &GenerateVerticalGeometryDlg::inclinationBtn_clicked);
    connect(azymuthBtn, &QPushButton::clicked, this, &GenerateVerticalGeometryDlg::azymuthBtn_clicked);
    connect(cancelBtn, &QPushButton::clicked, this, &GenerateVerticalGeometryDlg::cancelBtn_clicked);
    connect(okBtn, &QPushButton::clicked, this, &GenerateVerticalGeometryDlg::okBtn_clicked);
    connect(advancedOptionChb, &QCheckBox::toggled, this, &GenerateVerticalGeometryDlg::advancedOptionChb_toggle);

    if (m_well) {
        const PdmWell::GeometryCurves stored = m_well->trajectoryData();
        m_sources = stored;
        // A stored depth curve takes precedence over the index, because only one of them can be
        // the depth source.
        if (stored.measuredDepth)
            setDepthCurve(stored.measuredDepth);
        else if (stored.index)
            setDepthIndex(stored.index);
        if (stored.azimuth)
            setAzimuthCurve(stored.azimuth);
        if (stored.inclination)
            setInclinationCurve(stored.inclination);
    }
    // The setters may have replaced metres with the depth's display unit, and refreshUnits leaves
    // known units alone. Setting all three here makes them start alike, for example in ft for a
    // depth shown in ft.
    m_initialDepthUnit->setUnit(m_depthUnit);
    m_eastingUnit->setUnit(m_depthUnit);
    m_northingUnit->setUnit(m_depthUnit);
    fillInitialValues();
}

GenerateVerticalGeometryDlg::~GenerateVerticalGeometryDlg() = default;

// Builds widgets and layout only; the constructor connects the signals afterwards. Grid rows 0 to
// 6 hold, in turn, the group label, the group field, the curves, the advanced check box, the
// stretch, the initial values and the buttons.
void GenerateVerticalGeometryDlg::buildForm()
{
    setObjectName(QStringLiteral("GenerateVerticalGeometryDlg"));
    setWindowTitle(tr("Gerar geometria vertical"));
    auto *grid = new QGridLayout(this);
    groupLbl = new QLabel(tr("Grupo de geometria do poço:"), this);
    groupLbl->setObjectName(QStringLiteral("groupLbl"));
    grid->addWidget(groupLbl, 0, 0, 1, 2);
    groupLed = geometryReadOnlyField(this, "groupLed");
    groupBtn = geometryChoiceButton(this, "groupBtn");
    grid->addWidget(groupLed, 1, 0);
    grid->addWidget(groupBtn, 1, 1);

    curvesGrp = new QGroupBox(tr("Curvas de geometria:"), this);
    curvesGrp->setObjectName(QStringLiteral("curvesGrp"));
    auto *curves = new QGridLayout(curvesGrp);
    const auto addRow = [this, curves](int row, const QString &text, const char *labelName, QLineEdit *field,
                                       QPushButton *button) {
        auto *label = new QLabel(text, curvesGrp);
        label->setObjectName(QString::fromLatin1(labelName));
        curves->addWidget(label, row, 0);
        curves->addWidget(field, row, 1);
        curves->addWidget(button, row, 2);
    };
    depthLed = geometryReadOnlyField(curvesGrp, "depthLed");
    depthBtn = geometryChoiceButton(curvesGrp, "depthBtn");
    addRow(0, tr("Profundidade:"), "label_4", depthLed, depthBtn);
    azymuthLed = geometryReadOnlyField(curvesGrp, "azymuthLed");
    azymuthBtn = geometryChoiceButton(curvesGrp, "azymuthBtn");
    addRow(1, tr("Azimute:"), "label_5", azymuthLed, azymuthBtn);
    inclinationLed = geometryReadOnlyField(curvesGrp, "inclinationLed");
    inclinationBtn = geometryChoiceButton(curvesGrp, "inclinationBtn");
    addRow(2, tr("Inclinação:"), "label_6", inclinationLed, inclinationBtn);
    grid->addWidget(curvesGrp, 2, 0, 1, 2);

    advancedOptionChb = new QCheckBox(tr("Opções avançadas"), this);
    advancedOptionChb->setObjectName(QStringLiteral("advancedOptionChb"));
    grid->addWidget(advancedOptionChb, 3, 0, 1, 2);
    // The expanding spacer takes up spare height, so the groups are not pulled apart when the
    // window grows.
    grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), 4, 0);

    initialDataGrp = new QGroupBox(tr("Dados iniciais:"), this);
    initialDataGrp->setObjectName(QStringLiteral("initialDataGrp"));
    auto *initial = new QGridLayout(initialDataGrp);
    // The field and the combo box are passed as pointers to the members because they do not exist
    // yet: the lambda creates them and stores them through those pointers. The constructor later
    // wraps the stored combo boxes.
    const auto addValue = [this, initial](int row, const QString &text, const char *labelName, QLineEdit **field,
                                          const char *fieldName, QComboBox **unit, const char *unitName) {
        auto *label = new QLabel(text, initialDataGrp);
        label->setObjectName(QString::fromLatin1(labelName));
        *field = new QLineEdit(initialDataGrp);
        (*field)->setObjectName(QString::fromLatin1(fieldName));
        *unit = new QComboBox(initialDataGrp);
        (*unit)->setObjectName(QString::fromLatin1(unitName));
        initial->addWidget(label, row, 0);
        initial->addWidget(*field, row, 1);
        initial->addWidget(*unit, row, 2);
    };
    addValue(0, tr("Prof.:"), "label", &initialDepthLed, "initialDepthLed", &initialDepthUnitCmb,
             "initialDepthUnitCmb");
    addValue(1, tr("Easting:"), "label_2", &eastingLed, "eastingLed", &eastingUnitCmb, "eastingUnitCmb");
    addValue(2, tr("Northing:"), "label_3", &northingLed, "northingLed", &northingUnitCmb, "northingUnitCmb");
    grid->addWidget(initialDataGrp, 5, 0, 1, 2);

    auto *buttons = new QHBoxLayout();
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    okBtn = new QPushButton(tr("Ok"), this);
    okBtn->setObjectName(QStringLiteral("okBtn"));
    cancelBtn = new QPushButton(tr("Cancel"), this);
    cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    buttons->addWidget(okBtn);
    buttons->addWidget(cancelBtn);
    grid->addLayout(buttons, 6, 0, 1, 2);
}

// The setters load an object before using it, since first values and sample counts are read from
// its data. An object that is neither a curve nor an index also ends as a failure, with no detail
// in the message.
bool GenerateVerticalGeometryDlg::loadSource(const PdmSharedObject &object)
{
    QString message;
    bool loaded = false;
    if (const auto curve = object.objectCast<PdmCurve>())
        loaded = curve->loadData(&message);
    else if (const auto index = object.objectCast<PdmIndex>())
        loaded = index->loadData(&message);
    if (!loaded)
        QMessageBox::critical(this, tr("Erro"), tr("Erro ao carregar os dados.\n%1").arg(message));
    return loaded;
}

// Tests convertibility, not equality: with metres wanted, a depth in ft passes and an angle is
// refused. The index flag only selects the wording of the message.
bool GenerateVerticalGeometryDlg::checkUnit(const Unit &unit, const Unit &wanted, bool index)
{
    if (unit.canConvertTo(wanted))
        return true;
    QMessageBox::critical(this, tr("Erro"),
                          index ? tr("O índice selecionado não tem uma unidade compatível.")
                                : tr("A curva selecionada não tem uma unidade compatível."));
    return false;
}

// Picks the display unit of the depth in four steps: the work unit of the curve's style or of the
// index, the default unit of the semantic, the object's own unit, and finally metres. A curve
// stored in m, without a work unit but with a semantic defaulting to ft, sets m_depthUnit to ft.
void GenerateVerticalGeometryDlg::takeDepthUnit(const PdmSharedObject &object, const Unit &own)
{
    Unit display;
    if (const auto curve = object.objectCast<PdmCurve>()) {
        PdmStyleObject<PdmCurve> style(curve, QString(), QString(), nullptr, 1, false);
        display = Unit(style.stringAttribute(PdmStyle::WorkUnit, 0));
        if (!display.isKnown() && curve->semantic())
            display = curve->semantic()->defaultUnit();
    } else if (const auto index = object.objectCast<PdmIndex>()) {
        display = PdmuIndexWorkUnit(index);
        if (!display.isKnown() && index->semantic())
            display = index->semantic()->defaultUnit();
    }
    if (!display.isKnown())
        display = own;
    m_depthUnit = display.isKnown() ? display : Unit(QStringLiteral("m"));
}

// A null curve or a failed load returns before anything changes, so the previous depth stays
// selected. Once loaded, the curve replaces the old depth, and a wrong type or unit then leaves no
// depth and an empty field.
void GenerateVerticalGeometryDlg::setDepthCurve(const PdmSharedCurve &curve)
{
    if (!curve || !loadSource(curve))
        return;
    // Curve and index exclude each other: each depth setter clears the other member, so later code
    // can test the curve first and fall back to the index.
    m_depthIndex.clear();
    m_depthCurve = pdmCast<PdmNumericCurve>(curve);
    if (!m_depthCurve) {
        QMessageBox::critical(this, tr("Erro"), tr("A curva selecionada não é compatível."));
        depthLed->clear();
        return;
    }
    if (!checkUnit(m_depthCurve->unit(), Unit(QStringLiteral("m")), false)) {
        m_depthCurve.clear();
        depthLed->clear();
        return;
    }
    // Must come before refreshUnits, which copies m_depthUnit into the unset unit fields and shows
    // the first depth in it.
    takeDepthUnit(m_depthCurve, m_depthCurve->unit());
    depthLed->setText(m_depthCurve->name());
    refreshUnits();
}

// Counterpart of setDepthCurve with the same outcomes: an early return keeps the old depth, while
// an index refused for its type or unit leaves none.
void GenerateVerticalGeometryDlg::setDepthIndex(const PdmSharedIndex &index)
{
    if (!index || !loadSource(index))
        return;
    m_depthCurve.clear();
    m_depthIndex = pdmCast<PdmNumericIndex>(index);
    if (!m_depthIndex) {
        QMessageBox::critical(this, tr("Erro"), tr("A curva selecionada não é compatível."));
        depthLed->clear();
        return;
    }
    if (!checkUnit(m_depthIndex->unit(), Unit(QStringLiteral("m")), true)) {
        m_depthIndex.clear();
        depthLed->clear();
        return;
    }
    takeDepthUnit(m_depthIndex, m_depthIndex->unit());
    // The suffix shows that the depth comes from the index, even when a curve has the same name.
    depthLed->setText(indexLabel(m_depthIndex));
    refreshUnits();
}

// Follows the depth setters, but no display unit is derived for angles: a unit convertible to rad
// is enough, and the curve is kept as it is.
void GenerateVerticalGeometryDlg::setAzimuthCurve(const PdmSharedCurve &curve)
{
    if (!curve || !loadSource(curve))
        return;
    m_azimuth = pdmCast<PdmNumericCurve>(curve);
    if (!m_azimuth) {
        QMessageBox::critical(this, tr("Erro"), tr("A curva selecionada não é compatível."));
        azymuthLed->clear();
        return;
    }
    if (!checkUnit(m_azimuth->unit(), Unit(QStringLiteral("rad")), false)) {
        m_azimuth.clear();
        azymuthLed->clear();
        return;
    }
    azymuthLed->setText(m_azimuth->name());
    refreshUnits();
}

// Works like setAzimuthCurve. The refresh at the end is needed in both, because the zero northing
// and easting depend on the two angles together and either may be set last.
void GenerateVerticalGeometryDlg::setInclinationCurve(const PdmSharedCurve &curve)
{
    if (!curve || !loadSource(curve))
        return;
    m_inclination = pdmCast<PdmNumericCurve>(curve);
    if (!m_inclination) {
        QMessageBox::critical(this, tr("Erro"), tr("A curva selecionada não é compatível."));
        inclinationLed->clear();
        return;
    }
    if (!checkUnit(m_inclination->unit(), Unit(QStringLiteral("rad")), false)) {
        m_inclination.clear();
        inclinationLed->clear();
        return;
    }
    inclinationLed->setText(m_inclination->name());
    refreshUnits();
}

// Fills only units that are still unknown, so a unit picked for easting or northing survives a
// change of source. The unit of the initial depth can still change in fillInitialValues, together
// with its text.
void GenerateVerticalGeometryDlg::refreshUnits()
{
    for (UnitComboBox *unit : {m_initialDepthUnit, m_eastingUnit, m_northingUnit}) {
        if (unit && !unit->unit().isKnown())
            unit->setUnit(m_depthUnit);
    }
    fillInitialValues();
}

// Leaves the output untouched on failure, so callers keep their own default.
bool GenerateVerticalGeometryDlg::firstValue(const PdmSharedObject &source, double *value)
{
    const PdmConstVectorInterface<double> *vector = geometryVector(source);
    if (!vector || vector->size() == 0)
        return false;
    *value = vector->value(0);
    return true;
}

// Zero stands both for an empty vector and for a source without numeric samples.
qsizetype GenerateVerticalGeometryDlg::sampleCount(const PdmSharedObject &source)
{
    const PdmConstVectorInterface<double> *vector = geometryVector(source);
    return vector ? vector->size() : 0;
}

// Runs after each accepted source and rewrites the depth text from the first sample, replacing
// what was there. Northing and easting are set to 0 only when azimuth and inclination both start
// at zero; otherwise their text stays unchanged.
void GenerateVerticalGeometryDlg::fillInitialValues()
{
    if (!initialDepthLed)
        return;
    double azimuth = 0.0;
    double inclination = 0.0;
    // A curve without values has no first value, so it does not count as starting vertical.
    if (m_azimuth && m_inclination && firstValue(m_azimuth, &azimuth) && firstValue(m_inclination, &inclination)
        && isAlmostEqual(azimuth, 0.0, 1e-8, 1e-12) && isAlmostEqual(inclination, 0.0, 1e-8, 1e-12)) {
        northingLed->setText(QStringLiteral("0"));
        eastingLed->setText(QStringLiteral("0"));
    }
    // The common type lets one path serve curve and index. With neither selected the object is
    // null and the depth text is left alone.
    const PdmSharedObject depth = m_depthCurve ? PdmSharedObject(m_depthCurve) : PdmSharedObject(m_depthIndex);
    double first = 0.0;
    if (depth && firstValue(depth, &first)) {
        bool ok = false;
        // A first depth of 100 m shown in ft becomes about 328.084, and readInitial later turns
        // that back into 100 m.
        const double shown = geometryOwnUnit(depth).convertTo(first, m_depthUnit, &ok);
        initialDepthLed->setText(QString::number(ok ? shown : first, 'f', 15));
        // The text is in the depth unit: its unit field says so, or a depth in ft would be read
        // in the unit the field showed before.
        if (ok && m_initialDepthUnit)
            m_initialDepthUnit->setUnit(m_depthUnit);
    }
}

// depthBtn_clicked recognises the index by comparing the chosen text with this label, so the list
// entry and the comparison must both come from here.
QString GenerateVerticalGeometryDlg::indexLabel(const PdmSharedIndex &index) const
{
    return index ? index->name() + tr(" [índice]") : QString();
}

// Collects the well's groups by name; the map yields the names sorted, and a later group with the
// same name replaces an earlier one. A single group that cannot be obtained ends the selection and
// clears the current group, so no partial list is offered.
void GenerateVerticalGeometryDlg::groupBtn_clicked()
{
    QMap<QString, PdmSharedCurveGroup> groups;
    if (m_well) {
        const QList<PdmCurveGroupHandle> handles = m_well->curveGroups();
        for (const PdmCurveGroupHandle &handle : handles) {
            const PdmSharedCurveGroup group = handle.data();
            if (!group) {
                QMessageBox::critical(this, tr("Erro"), tr("Erro ao carregar os dados do poço"));
                groupLed->clear();
                m_group.clear();
                return;
            }
            groups.insert(group->name(), group);
        }
    }
    const QString name = chooseFromList(tr("Seleção do grupo de curvas"), groups.keys(),
                                        tr("Selecione o grupo de curvas que contém a geometria do poço."));
    // A name that is not in the map gives a null group, which is how a cancelled choice clears the
    // current one.
    m_group = groups.value(name);
    if (!m_group) {
        groupLed->clear();
        return;
    }
    groupLed->setText(m_group->name());
    // Sources already shown survive a change of group, because detectSources looks only for those
    // whose field is empty.
    detectSources();
}

// Fills in missing sources by their semantic; what it does not find is left to the choice buttons.
// Without a group, or without a data manager that supplies the semantics, it does nothing.
void GenerateVerticalGeometryDlg::detectSources()
{
    PdmSemanticManager *catalogue = m_dataManager ? m_dataManager->semanticManager() : nullptr;
    if (!catalogue || !m_group)
        return;
    const auto firstWith = [this](const PdmSharedSemantic &semantic) {
        QList<PdmSharedCurve> found;
        m_group->findCurvesBySemantic(semantic, &found, true);
        // value(0) gives a null curve when the search found nothing, so the result can be tested
        // directly.
        return found.value(0);
    };
    const PdmSharedSemantic depth = catalogue->semanticByTag(QStringLiteral("depth"));
    if (depthLed->text().isEmpty() && depth) {
        // An index with the depth semantic wins. Curves are searched only when the index is
        // missing, not numeric or of another semantic.
        const auto index = pdmCast<PdmNumericIndex>(m_group->index());
        if (index && index->semantic() == depth)
            setDepthIndex(index);
        else if (const PdmSharedCurve curve = firstWith(depth))
            setDepthCurve(curve);
    }
    const PdmSharedSemantic azimuth = catalogue->semanticByTag(QStringLiteral("azymuth"));
    if (azymuthLed->text().isEmpty() && azimuth) {
        if (const PdmSharedCurve curve = firstWith(azimuth))
            setAzimuthCurve(curve);
    }
    const PdmSharedSemantic inclination = catalogue->semanticByTag(QStringLiteral("inclination"));
    if (inclinationLed->text().isEmpty() && inclination) {
        if (const PdmSharedCurve curve = firstWith(inclination))
            setInclinationCurve(curve);
    }
}

// Returns the first selected item only. A cancelled dialog gives an empty string, which callers
// treat as no choice.
QString GenerateVerticalGeometryDlg::chooseFromList(const QString &title, const QStringList &items,
                                                    const QString &instruction)
{
    QtListSelectionDlg dialog(title, items, instruction, this);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    // Accepted with nothing selected: no choice.
    return dialog.selectedItems().value(0);
}

// Offers the group's numeric curves, and on request its index, and returns the chosen text.
// Without a group it warns and returns the same empty text as a cancelled dialog.
QString GenerateVerticalGeometryDlg::findCurve(const QString &instruction, bool acceptIndex)
{
    if (!m_group) {
        QMessageBox::warning(this, tr("Grupo de geometria"), tr("Nenhum grupo de curvas selecionado."));
        return QString();
    }
    QStringList names;
    for (const PdmSharedCurve &curve : m_group->curveList()) {
        if (curve->type() == PdmCurve::NumericCurveType)
            names << curve->name();
    }
    // Sorting happens before the index is added, so its label stays at the end of the list.
    names.sort();
    if (acceptIndex) {
        if (const auto index = pdmCast<PdmNumericIndex>(m_group->index()))
            names << indexLabel(index);
    }
    return chooseFromList(tr("Seleção de curva"), names, instruction);
}

QString GenerateVerticalGeometryDlg::findCurve(const QString &instruction)
{
    return findCurve(instruction, false);
}

// An empty text, whether from cancelling or from having no group, clears the depth. Any other text
// implies that a group exists, which is why the last branch uses m_group without a check.
void GenerateVerticalGeometryDlg::depthBtn_clicked()
{
    const QString text = findCurve(tr("Selecione a curva ou índice que contém as profundidades medidas."), true);
    const auto index = m_group ? pdmCast<PdmNumericIndex>(m_group->index()) : PdmSharedNumericIndex();
    if (text.isEmpty()) {
        m_depthCurve.clear();
        m_depthIndex.clear();
        depthLed->clear();
    } else if (index && text == indexLabel(index)) {
        setDepthIndex(index);
    } else {
        setDepthCurve(m_group->curve(text));
    }
}

// As with the depth, an empty choice removes the current curve, and a name is looked up in the
// group it was listed from.
void GenerateVerticalGeometryDlg::inclinationBtn_clicked()
{
    const QString text = findCurve(tr("Selecione a curva que contém as inclinações medidas."));
    if (text.isEmpty()) {
        m_inclination.clear();
        inclinationLed->clear();
    } else {
        setInclinationCurve(m_group->curve(text));
    }
}

void GenerateVerticalGeometryDlg::azymuthBtn_clicked()
{
    const QString text = findCurve(tr("Selecione a curva que contém os Azimutes medidos."));
    if (text.isEmpty()) {
        m_azimuth.clear();
        azymuthLed->clear();
    } else {
        setAzimuthCurve(m_group->curve(text));
    }
}

void GenerateVerticalGeometryDlg::cancelBtn_clicked()
{
    reject();
}

void GenerateVerticalGeometryDlg::advancedOptionChb_toggle(bool visible)
{
    initialDataGrp->setVisible(visible);
    // Lets the window grow or shrink with the group that was just shown or hidden.
    adjustSize();
}

// Succeeds only for a readable number with a known, convertible unit. An entry of 1000 ft comes
// back as 304.8, so the three initial values reach the computation in metres whatever the fields
// show.
bool GenerateVerticalGeometryDlg::readInitial(const QLineEdit *field, const UnitComboBox *unit, double *metres) const
{
    double value = 0.0;
    if (!qtReadNumber(field->text(), &value) || !unit->unit().isKnown())
        return false;
    bool ok = false;
    *metres = unit->unit().convertTo(value, Unit(QStringLiteral("m")), &ok);
    return ok;
}

// Validates step by step, and each failure returns with the dialog still open so that the entry
// can be corrected. Only a successful computation reaches accept.
void GenerateVerticalGeometryDlg::okBtn_clicked()
{
    QString error;
    // Without its three sources there is nothing to generate; closing as a success would hand
    // the caller an empty or stale result.
    if ((!m_depthCurve && !m_depthIndex) || !m_azimuth || !m_inclination) {
        QMessageBox::critical(this, tr("Erro de validação."),
                              tr("Selecione as curvas de profundidade, azimute e inclinação."));
        return;
    }
    double depth = 0.0, north = 0.0, east = 0.0;
    // The chain stops at the first problem, so one message is shown at a time, and rows are
    // compared only once the three initial values could be read.
    if (!m_group)
        error += tr("Nenhum grupo foi selecionado.");
    else if (!readInitial(initialDepthLed, m_initialDepthUnit, &depth))
        error += tr("Profundidade inicial mal configurada, verifique as propriedades avançadas.");
    else if (!readInitial(northingLed, m_northingUnit, &north))
        error += tr("Northing inicial mal configurada, verifique as propriedades avançadas.");
    else if (!readInitial(eastingLed, m_eastingUnit, &east))
        error += tr("Easting inicial mal configurada, verifique as propriedades avançadas.");
    else {
        // The computation reads the three sources row by row.
        const qsizetype rows = sampleCount(m_depthCurve ? PdmSharedObject(m_depthCurve) : PdmSharedObject(m_depthIndex));
        // For example, 500 depths with 499 azimuths are refused, because the last depth would have
        // no azimuth.
        if (sampleCount(m_azimuth) != rows || sampleCount(m_inclination) != rows)
            error += tr("As curvas de geometria devem ter o mesmo número de amostras.");
    }
    if (!error.isEmpty()) {
        QMessageBox::critical(this, tr("Erro de validação."), error, QMessageBox::Ok);
        return;
    }

    PdmVerticalGeometryInput input;
    input.verticalDepthName = tr("TVD-generated");
    input.northName = tr("N-generated");
    input.eastName = tr("E-generated");
    // Belongs together with readInitial, which delivers metres; changing one without the other
    // would scale the initial values wrongly.
    input.initialUnit = Unit(QStringLiteral("m"));
    input.initialVerticalDepth = depth;
    input.initialNorth = north;
    input.initialEast = east;
    // One of these two is null, since the depth setters keep only one source.
    input.measuredDepthCurve = m_depthCurve;
    input.measuredDepthIndex = m_depthIndex;
    input.azimuth = m_azimuth;
    input.inclination = m_inclination;
    // Replaces the sources taken from the well by those of this attempt. It happens before the
    // computation, so they are recorded even if that fails.
    m_sources = PdmWell::GeometryCurves{m_depthIndex, m_depthCurve, m_azimuth, m_inclination};
    m_result = computeVerticalGeometry(input, m_dataManager);
    error += m_result.name;
    // A non-empty name in the result is treated as an error text. A result with neither a vertical
    // depth nor an index counts as a failure too.
    if (!m_result.name.isEmpty() || (!m_result.verticalDepth && !m_result.index)) {
        QMessageBox::critical(this, tr("Erro de geração."), error, QMessageBox::Ok);
        return;
    }
    accept();
}
