#include "agpData.h"

#include <QCoreApplication>

AgpData::~AgpData() = default;

QString AgpData::sectionName(int section)
{
    static const char *const names[SectionCount] = {
        QT_TRANSLATE_NOOP("AgpData", "Perdas de Circulação"),     QT_TRANSLATE_NOOP("AgpData", "Revestimentos"),
        QT_TRANSLATE_NOOP("AgpData", "Indícios de Hidrocarbonetos"),
        QT_TRANSLATE_NOOP("AgpData", "Intervalos Tamponeados"),   QT_TRANSLATE_NOOP("AgpData", "Litologia"),
        QT_TRANSLATE_NOOP("AgpData", "Objetivos e Resultados"),   QT_TRANSLATE_NOOP("AgpData", "Referência Sismica"),
        QT_TRANSLATE_NOOP("AgpData", "Temperatura Extrapolada"),  QT_TRANSLATE_NOOP("AgpData", "Testemunhos"),
        QT_TRANSLATE_NOOP("AgpData", "Unidades Verticalizadas")};
    if (section < 0 || section >= SectionCount)
        return QString();
    return QCoreApplication::translate("AgpData", names[section]);
}
