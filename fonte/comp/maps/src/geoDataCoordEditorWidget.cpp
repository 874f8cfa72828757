#include "geoDataCoordEditorWidget.h"

#include "callStack.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

#include <cpl_conv.h>
#include <ogr_spatialref.h>

GeoDataCoordEditorWidget::GeoDataCoordEditorWidget(QWidget *previousInTabOrder, PdmfmAppFolders *,
                                                   const QList<QString> &spatialReferences, QWidget *parent,
                                                   const QList<QPair<double, double>> &, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::GeoDataCoordEditorWidget");
    QHBoxLayout *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QLabel *label = new QLabel(tr("Projeção:"), this);
    m_projection = new QComboBox(this);
    m_projection->setObjectName(QStringLiteral("projectionCmb"));
    m_projection->addItem(tr("Nenhuma"), 0);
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
    for (const auto &system : systems)
        m_projection->addItem(QStringLiteral("%1 (EPSG:%2)").arg(system.second).arg(system.first), system.first);
    label->setBuddy(m_projection);
    layout->addWidget(label);
    layout->addWidget(m_projection, 1);
    if (!spatialReferences.isEmpty() && !spatialReferences.first().isEmpty()) {
        OGRSpatialReference given;
        const QByteArray wkt = spatialReferences.first().toUtf8();
        if (given.importFromWkt(wkt.constData()) == OGRERR_NONE) {
            const char *code = given.GetAuthorityCode(nullptr);
            const int index = code ? m_projection->findData(QByteArray(code).toInt()) : -1;
            if (index >= 0)
                m_projection->setCurrentIndex(index);
        }
    }
    if (previousInTabOrder)
        QWidget::setTabOrder(previousInTabOrder, m_projection);
}

GeoDataCoordEditorWidget::~GeoDataCoordEditorWidget()
{
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::~GeoDataCoordEditorWidget");
}

QString GeoDataCoordEditorWidget::wktOfEpsg(int code)
{
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::wktOfEpsg");
    OGRSpatialReference srs;
    if (srs.importFromEPSG(code) != OGRERR_NONE)
        return QString();
    char *text = nullptr;
    if (srs.exportToWkt(&text) != OGRERR_NONE || !text) {
        CPLFree(text);
        return QString();
    }
    const QString wkt = QString::fromUtf8(text);
    CPLFree(text);
    return wkt;
}

QString GeoDataCoordEditorWidget::projectionWkt() const
{
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::projectionWkt");
    const int code = m_projection->currentData().toInt();
    return code > 0 ? wktOfEpsg(code) : QString();
}

bool GeoDataCoordEditorWidget::checkCoordinates(QString &error) const
{
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::checkCoordinates");
    const int code = m_projection->currentData().toInt();
    if (code > 0 && wktOfEpsg(code).isEmpty()) {
        error = tr("A projeção EPSG:%1 não é conhecida.").arg(code);
        return false;
    }
    return true;
}

QComboBox *GeoDataCoordEditorWidget::projectionCombo() const
{
    CALL_STACK_SCOPE("GeoDataCoordEditorWidget::projectionCombo");
    return m_projection;
}
