#include "geoDataCoordEditorWidget.h"

#include "callStack.h"
#include "epsgCrsList.h"
#include "geoData.h"
#include "qtNumberText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>



namespace {
int geoDataTypeOf(const OGRSpatialReference &reference)
{
    if (reference.IsEmpty())
        return GeoDataCoordEditorWidget::NoProjection;
    return reference.IsGeographic() ? GeoDataCoordEditorWidget::LatLong : GeoDataCoordEditorWidget::Projected;
}

QList<OGRSpatialReference> geoDataFromTexts(const QList<QString> &texts)
{
    QList<OGRSpatialReference> references;
    for (const QString &text : texts)
        references.append(spatialReferenceFromWkt(text));
    return references;
}
} // namespace

GeoDataCoordEditorWidget::GeoDataCoordEditorWidget(QWidget *previousInTabOrder, PdmfmAppFolders *,
                                                   const QList<OGRSpatialReference> &spatialReferences,
                                                   QWidget *parent, const QList<QPair<double, double>> &coordinates,
                                                   Qt::WindowFlags flags)
    : QWidget(parent, flags), m_references(spatialReferences)
{
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::GeoDataCoordEditorWidget");
    build(previousInTabOrder, coordinates);
}

GeoDataCoordEditorWidget::GeoDataCoordEditorWidget(QWidget *previousInTabOrder, PdmfmAppFolders *appFolders,
                                                   const QList<QString> &spatialReferences, QWidget *parent,
                                                   const QList<QPair<double, double>> &coordinates,
                                                   Qt::WindowFlags flags)
    : GeoDataCoordEditorWidget(previousInTabOrder, appFolders, geoDataFromTexts(spatialReferences), parent,
                               coordinates, flags)
{
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::GeoDataCoordEditorWidget");
}

GeoDataCoordEditorWidget::~GeoDataCoordEditorWidget()
{
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::~GeoDataCoordEditorWidget");
}

void GeoDataCoordEditorWidget::build(QWidget *previousInTabOrder, const QList<QPair<double, double>> &coordinates)
{
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::build");
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_type = new QComboBox(this);
    m_type->setObjectName(QStringLiteral("typeCmb"));
    m_type->addItem(tr("Projetada"), int(Projected));
    m_type->addItem(tr("Lat/Long"), int(LatLong));
    m_type->addItem(tr("Sem projeção"), int(NoProjection));
    m_projection = new QComboBox(this);
    m_projection->setObjectName(QStringLiteral("projectionCmb"));
    m_projection->addItem(tr("Nenhuma"), 0);
    m_choices.append(OGRSpatialReference());
    const QList<QPair<int, QString>> systems = {
        {4326, QStringLiteral("WGS 84")},
        {4674, QStringLiteral("SIRGAS 2000")},
        {4618, QStringLiteral("SAD69")},
        {31983, QStringLiteral("SIRGAS 2000 / UTM 23S")},
        {31984, QStringLiteral("SIRGAS 2000 / UTM 24S")},
        {31985, QStringLiteral("SIRGAS 2000 / UTM 25S")},
        {29193, QStringLiteral("SAD69 / UTM 23S")},
        {29194, QStringLiteral("SAD69 / UTM 24S")},
    };
    // The listed systems are built when chosen; the combo's data is the EPSG code.
    for (const auto &system : systems) {
        m_projection->addItem(QStringLiteral("%1 (EPSG:%2)").arg(system.second).arg(system.first), system.first);
        m_choices.append(OGRSpatialReference());
    }
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("projectionSearchLed"));
    m_search->setPlaceholderText(tr("Código EPSG ou nome"));
    m_datum = new QLabel(this);
    m_datum->setObjectName(QStringLiteral("datumLbl"));
    layout->addWidget(new QLabel(tr("Tipo:"), this), 0, 0);
    layout->addWidget(m_type, 0, 1);
    layout->addWidget(new QLabel(tr("Projeção:"), this), 1, 0);
    layout->addWidget(m_projection, 1, 1);
    layout->addWidget(m_search, 2, 1);
    layout->addWidget(m_datum, 3, 1);

    // The common type and projection of the references given.
    int commonType = -1;
    bool sameReference = true;
    for (int i = 0; i < m_references.size(); ++i) {
        const int t = geoDataTypeOf(m_references.at(i));
        commonType = i == 0 ? t : (commonType == t ? t : int(DifferentTypes));
        if (i > 0 && sameReference && !spatialReferencesSame(m_references.first(), m_references.at(i)))
            sameReference = false;
    }
    if (commonType == DifferentTypes)
        m_type->addItem(tr("(valores diferentes)"), int(DifferentTypes));
    m_updating = true;
    m_type->setCurrentIndex(m_type->findData(commonType < 0 ? int(NoProjection) : commonType));
    if (!m_references.isEmpty() && !sameReference) {
        m_projection->addItem(tr("(valores diferentes)"), -2);
        m_choices.append(OGRSpatialReference());
        m_projection->setCurrentIndex(m_projection->count() - 1);
    } else if (!m_references.isEmpty() && !m_references.first().IsEmpty()) {
        const OGRSpatialReference &given = m_references.first();
        const char *code = given.GetAuthorityCode(nullptr);
        const int listed = code ? m_projection->findData(QByteArray(code).toInt()) : -1;
        if (listed > 0) {
            m_choices[listed] = given;
            m_projection->setCurrentIndex(listed);
        } else {
            const char *name = given.GetName();
            m_projection->setCurrentIndex(addProjection(given, QString::fromUtf8(name ? name : "")));
        }
    }
    m_updating = false;
    projectionChosen(m_projection->currentIndex());

    m_hasCoordinates = !coordinates.isEmpty();
    m_x = new QLineEdit(this);
    m_x->setObjectName(QStringLiteral("xLed"));
    m_y = new QLineEdit(this);
    m_y->setObjectName(QStringLiteral("yLed"));
    m_x->setValidator(new QtNumberValidator(m_x));
    m_y->setValidator(new QtNumberValidator(m_y));
    auto *xLabel = new QLabel(tr("X:"), this);
    auto *yLabel = new QLabel(tr("Y:"), this);
    layout->addWidget(xLabel, 4, 0);
    layout->addWidget(m_x, 4, 1);
    layout->addWidget(yLabel, 5, 0);
    layout->addWidget(m_y, 5, 1);
    if (m_hasCoordinates) {
        QList<double> xs, ys;
        for (const auto &pair : coordinates) {
            xs.append(pair.first);
            ys.append(pair.second);
        }
        setCoordinateText(m_x, xs);
        setCoordinateText(m_y, ys);
    }
    m_initialX = m_x->text();
    m_initialY = m_y->text();
    for (QWidget *w : {static_cast<QWidget *>(xLabel), static_cast<QWidget *>(yLabel),
                       static_cast<QWidget *>(m_x), static_cast<QWidget *>(m_y)})
        w->setVisible(m_hasCoordinates);

    connect(m_projection, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &GeoDataCoordEditorWidget::projectionChosen);
    connect(m_type, qOverload<int>(&QComboBox::currentIndexChanged), this, &GeoDataCoordEditorWidget::typeChosen);
    connect(m_search, &QLineEdit::editingFinished, this, &GeoDataCoordEditorWidget::searchProjection);
    if (previousInTabOrder)
        QWidget::setTabOrder(previousInTabOrder, m_type);
    QWidget::setTabOrder(m_type, m_projection);
    QWidget::setTabOrder(m_projection, m_search);
    QWidget::setTabOrder(m_search, m_x);
    QWidget::setTabOrder(m_x, m_y);
}

void GeoDataCoordEditorWidget::setCoordinateText(QLineEdit *edit, const QList<double> &values)
{
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::setCoordinateText");
    for (double v : values) {
        if (v != values.first()) {
            edit->setText(tr("(valores diferentes)"));
            return;
        }
    }
    edit->setText(QString::number(values.first(), 'g', 15));
}

int GeoDataCoordEditorWidget::addProjection(const OGRSpatialReference &reference, const QString &label)
{
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::addProjection");
    m_projection->addItem(label, -1);
    m_choices.append(reference);
    return m_projection->count() - 1;
}

QString GeoDataCoordEditorWidget::wktOfEpsg(int code)
{
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::wktOfEpsg");
    return spatialReferenceToWkt(spatialReferenceFromEpsg(code));
}

int GeoDataCoordEditorWidget::findEpsgCode(const QString &codeOrName, QString *name)
{
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::findEpsgCode");
    QString text = codeOrName.trimmed();
    if (text.startsWith(QLatin1String("EPSG:"), Qt::CaseInsensitive))
        text = text.mid(5).trimmed();
    if (text.isEmpty())
        return 0;
    bool isCode = false;
    const int code = text.toInt(&isCode);
    for (const EpsgCrsEntry &entry : epsgCrsList()) {
        if (isCode ? entry.code == code : entry.name.contains(text, Qt::CaseInsensitive)) {
            if (name)
                *name = entry.name;
            return entry.code;
        }
    }
    return 0;
}

void GeoDataCoordEditorWidget::searchProjection()
{
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::searchProjection");
    QString name;
    const int code = findEpsgCode(m_search->text(), &name);
    if (code <= 0)
        return;
    int index = m_projection->findData(code);
    if (index < 0) {
        m_projection->addItem(QStringLiteral("%1 (EPSG:%2)").arg(name).arg(code), code);
        m_choices.append(OGRSpatialReference());
        index = m_projection->count() - 1;
    }
    m_projection->setCurrentIndex(index);
}

void GeoDataCoordEditorWidget::projectionChosen(int index)
{
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::projectionChosen");
    const OGRSpatialReference chosen = spatialReference();
    int kind = 0;
    QString projection, datum;
    spatialReferenceDisplayNames(chosen, &kind, &projection, &datum);
    m_datum->setText(datum.isEmpty() ? QString() : tr("Datum: %1").arg(datum));
    if (m_updating || index < 0 || m_projection->itemData(index).toInt() == -2)
        return;
    // The type follows the projection chosen.
    m_updating = true;
    m_type->setCurrentIndex(m_type->findData(geoDataTypeOf(chosen)));
    m_updating = false;
}

void GeoDataCoordEditorWidget::typeChosen(int)
{
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::typeChosen");
    if (m_updating || type() != NoProjection)
        return;
    m_updating = true;
    m_projection->setCurrentIndex(0);
    m_updating = false;
    projectionChosen(0);
}

int GeoDataCoordEditorWidget::type() const
{
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::type");
    return m_type->currentData().toInt();
}

OGRSpatialReference GeoDataCoordEditorWidget::spatialReference() const
{
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::spatialReference");
    const int index = m_projection->currentIndex();
    if (index <= 0 || index >= m_choices.size())
        return OGRSpatialReference();
    const int code = m_projection->itemData(index).toInt();
    if (m_choices.at(index).IsEmpty() && code > 0)
        const_cast<GeoDataCoordEditorWidget *>(this)->m_choices[index] = spatialReferenceFromEpsg(code);
    return m_choices.at(index);
}

QString GeoDataCoordEditorWidget::projectionWkt() const
{
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::projectionWkt");
    return spatialReferenceToWkt(spatialReference());
}

bool GeoDataCoordEditorWidget::checkCoordinates(QString &error) const
{
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::checkCoordinates");
    if (m_hasCoordinates) {
        for (const QLineEdit *edit : {m_x, m_y}) {
            const QString text = edit->text().trimmed();
            if (text.isEmpty()) {
                error = tr("O valor das coordenadas deve ser definido.");
                return false;
            }
            // A typed text must be a number: never a silent 0.
            if (text != (edit == m_x ? m_initialX : m_initialY) && !qtReadNumber(text, nullptr)) {
                error = tr("O valor das coordenadas deve ser um número.");
                return false;
            }
        }
    }
    const int t = type();
    if (t == LatLong || t == Projected) {
        const int code = m_projection->currentData().toInt();
        const OGRSpatialReference chosen = code == -2 ? OGRSpatialReference() : spatialReference();
        // Several objects left with their own projections keep them.
        const bool mixed = code == -2;
        if (!mixed && (t == LatLong ? !chosen.IsGeographic() : !chosen.IsProjected())) {
            error = tr("Uma projeção deve ser definida para o tipo de coordenadas \"%1\"").arg(m_type->currentText());
            return false;
        }
    }
    return true;
}

bool GeoDataCoordEditorWidget::hasCoordinateValue(bool second) const
{
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::hasCoordinateValue");
    const QLineEdit *edit = second ? m_y : m_x;
    return m_hasCoordinates && edit->text() != (second ? m_initialY : m_initialX) && qtReadNumber(edit->text(), nullptr);
}

double GeoDataCoordEditorWidget::coordinateValue(bool second) const
{
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::coordinateValue");
    double value = 0;
    qtReadNumber((second ? m_y : m_x)->text(), &value);
    return value;
}

QList<int> GeoDataCoordEditorWidget::referenceCodes() const
{
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::referenceCodes");
    QList<int> codes;
    const int t = type();
    const int data = m_projection->currentData().toInt();
    const OGRSpatialReference chosen = data == -2 ? OGRSpatialReference() : spatialReference();
    for (const OGRSpatialReference &reference : m_references) {
        int code = KeepReference;
        if (t == NoProjection && !reference.IsEmpty())
            code = ClearReference;
        else if ((t == Projected || t == LatLong) && !chosen.IsEmpty() && !spatialReferencesSame(chosen, reference))
            code = SetReference;
        codes.append(code);
    }
    return codes;
}
