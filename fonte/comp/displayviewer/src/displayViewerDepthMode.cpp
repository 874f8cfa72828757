#include "displayViewerDepthMode.h"

#include "callStack.h"

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>

void saveDepthVisualizationMode(QVariantMap &state, const QString &key, const PdmDepthVisualizationMode &mode)
{
    CALL_STACK_SCOPE("saveDepthVisualizationMode");
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << qint32(mode.datum()) << mode.isVertical();
    state.insert(key, bytes);
}

PdmDepthVisualizationMode loadDepthVisualizationMode(const QVariantMap &state, const QString &key)
{
    CALL_STACK_SCOPE("loadDepthVisualizationMode");
    const QByteArray bytes = state.value(key).toByteArray();
    QDataStream stream(bytes);
    qint32 datum = PdmDepthVisualizationMode::MeasuredData;
    bool vertical = false;
    stream >> datum >> vertical;
    if (stream.status() != QDataStream::Ok)
        return PdmDepthVisualizationMode();
    return PdmDepthVisualizationMode(datum, vertical);
}

QString workDatumKey()
{
    CALL_STACK_SCOPE("workDatumKey");
    return QStringLiteral("workDatum");
}
