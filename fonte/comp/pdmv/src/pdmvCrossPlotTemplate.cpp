#include "pdmvCrossPlotTemplate.h"

#include "callStack.h"
#include "pdmSemanticManager.h"

#include <QCoreApplication>

namespace {

QString pdmvTemplateText(const char *text)
{
    return QCoreApplication::translate("PdmvCrossPlotTemplate", text);
}

const char *const pdmvTemplateImages = ":/Pdmv/crossPlotTemplate/images/";

}

QString PdmvCrossPlotTemplate::referencesText(const QStringList &references)
{
    if (references.isEmpty())
        return QString();
    QString text = QCoreApplication::translate("PdmvCrossPlotTemplate", "\n\nReferências:\n");
    for (const QString &reference : references)
        text += QStringLiteral("- %1\n").arg(reference);
    return text;
}

double PdmvCrossPlotTemplate::axisLimit(bool horizontal, bool first, const Unit &target, bool *ok) const
{
    const PdmvCrossPlotTemplateAxis &axis = horizontal ? xAxis : yAxis;
    const double value = first ? axis.first : axis.second;
    if (target.symbol().isEmpty() || axis.unit.symbol().isEmpty() || axis.unit == target ||
        axis.unit.symbol() == target.symbol()) {
        if (ok)
            *ok = true;
        return value;
    }
    if (axis.convertible)
        return axis.unit.convertTo(value, target, ok);
    if (ok)
        *ok = false;
    return value;
}

QList<std::shared_ptr<PdmvCrossPlotTemplate>> PdmvCrossPlotTemplate::builtInTemplates(const PdmSemanticManager *catalogue)
{
    CALL_STACK_SCOPE("PdmvCrossPlotTemplate::builtInTemplates");
    const auto semantic = [catalogue](const char *tag) {
        return catalogue ? catalogue->semanticByTag(QString::fromLatin1(tag)) : PdmSharedSemantic();
    };
    const auto axis = [&semantic](const char *tag, const char *unit, double first, double second, bool log,
                                  bool convertible) {
        PdmvCrossPlotTemplateAxis a;
        a.first = first;
        a.second = second;
        a.logScale = log;
        a.unit = *unit ? Unit(QString::fromLatin1(unit)) : Unit();
        a.convertible = convertible;
        a.semantic = semantic(tag);
        return a;
    };
    const QString chartBook =
        QStringLiteral("Schlumberger. Log Interpretation Charts. Houston: Schlumberger Educational Services.");
    const QString densitySonic = QStringLiteral("Wyllie, M. R. J.; Gregory, A. R.; Gardner, L. W. Elastic wave "
                                                "velocities in heterogeneous and porous media. Geophysics 21 (1956).");
    const QString secondary = QStringLiteral("Nugent, W. H. Letters to the editor. The Log Analyst 25 (1984): "
                                             "saturation and secondary porosity in complex carbonate reservoirs.");
    const QString sonicPorosity = QStringLiteral("Wyllie, M. R. J. et al. The time-average equation: porosity from "
                                                 "the sonic log.");
    struct Row
    {
        const char *name;
        int categories;
        PdmvCrossPlotTemplateAxis x, y;
        const char *picture;
        const char *icon;
        QString description;
    };
    const Row rows[] = {
        {QT_TRANSLATE_NOOP("PdmvCrossPlotTemplate", "IH x IO"), Geochemistry, axis("oi", "mg/g", 0, 200, false, true),
         axis("hi", "mg/g", 100, 1000, false, true), "crossPlotTemplate_hi_oi", nullptr,
         QCoreApplication::translate("PdmvCrossPlotTemplate", "Permite classificar o querogênio da matéria orgânica em 4 tipos (I, II, III e IV).\nEste "
                          "template é apropriado para gráficos do tipo \"IH x IO\".")},
        {QT_TRANSLATE_NOOP("PdmvCrossPlotTemplate", "IH x TMáx"), Geochemistry,
         axis("tmax", "degC", 0, 550, false, true), axis("hi", "mg/g", 0, 1000, false, true),
         "crossPlotTemplate_hi_tmax", nullptr,
         QCoreApplication::translate("PdmvCrossPlotTemplate", "Permite classificar o tipo de querogênio da matéria orgânica bem como o seu grau de "
                          "maturação.\nEste template é apropriado para gráficos do tipo \"IH x TMáx\".")},
        {QT_TRANSLATE_NOOP("PdmvCrossPlotTemplate", "S1 x COT"), Geochemistry, axis("toc", "%", 0.1, 10, true, false),
         axis("s1", "mg/g", 0.01, 100, true, false), "crossPlotTemplate_toc_s1", nullptr,
         QCoreApplication::translate("PdmvCrossPlotTemplate", "Permite identificar hidrocarbonetos migrados ou contaminados.\nEste template é apropriado "
                          "para gráficos do tipo \"S1 x COT\".")},
        {QT_TRANSLATE_NOOP("PdmvCrossPlotTemplate", "S2 x COT"), Geochemistry, axis("toc", "%", 0, 1.2, false, true),
         axis("s2", "mg/g", 0, 5, false, true), "crossPlotTemplate_toc_s2", nullptr,
         QCoreApplication::translate("PdmvCrossPlotTemplate", "Indica o potencial petrolífero através da adsorção de hidrocarbonetos pela rocha e "
                          "permite classificar o tipo de querogênio da matéria orgânica em análise.\nEste template é "
                          "apropriado para gráficos do tipo \"S2 x COT\".")},
        {QT_TRANSLATE_NOOP("PdmvCrossPlotTemplate", "RHOB x DT"), Petrophysics | Lithology,
         axis("sonic", "us/ft", 40, 130, false, true), axis("density", "g/cm3", 3.0, 1.8, false, true),
         "crossPlotTemplate_rhob_dt", nullptr,
         QCoreApplication::translate("PdmvCrossPlotTemplate", "Identifica litologia a partir dos logs de densidade e sônico.") +
             referencesText({densitySonic, chartBook})},
        {QT_TRANSLATE_NOOP("PdmvCrossPlotTemplate", "m x PHID"), Petrophysics,
         axis("porosity", "pu", 0.5, 50, false, true), axis("archie:m", "", 1, 3, false, false),
         "crossPlotTemplate_m_phid", nullptr,
         QCoreApplication::translate("PdmvCrossPlotTemplate", "Expoente de cimentação vs Posoridade: modelo simplificado para a identificação de "
                          "porosidade proveniente de poros ou isolados ou fraturados. Entre com as duas variáveis "
                          "(expoente e porosidade), e o ponto de cruzamento estima o montante de porosidade isolada "
                          "ou da porosidade resultante de fraturas.") +
             referencesText({chartBook, secondary})},
        {QT_TRANSLATE_NOOP("PdmvCrossPlotTemplate", "PHID x DT (sistema inglês)"), Petrophysics,
         axis("sonic", "us/ft", 30, 130, false, false), axis("porosity", "pu", 0, 50, false, false),
         "crossPlotTemplate_phid_dt_english", "crossPlotTemplate_phid_dt_icon",
         QCoreApplication::translate("PdmvCrossPlotTemplate", "Porosidade a partir do Sônico (dado em \"us/ft\").\nConverte o tempo de transito "
                          "intervalar do sonico em porosidade. Assume-se que o fluido em saturação é água com "
                          "velocidade de 5300 ft/sec.") +
             referencesText({sonicPorosity, chartBook})},
        {QT_TRANSLATE_NOOP("PdmvCrossPlotTemplate", "PHID x DT (sistema métrico)"), Petrophysics,
         axis("sonic", "us/m", 98.425, 426.51, false, false), axis("porosity", "pu", 0, 50, false, false),
         "crossPlotTemplate_phid_dt_metric", "crossPlotTemplate_phid_dt_icon",
         QCoreApplication::translate("PdmvCrossPlotTemplate", "Porosidade a partir do Sônico (dado em \"us/m\").\nConverte o tempo de transito "
                          "intervalar do sonico em porosidade. Assume-se que o fluido em saturação é água com "
                          "velocidade de 1615 m/sec.") +
             referencesText({sonicPorosity, chartBook})},
    };
    QList<std::shared_ptr<PdmvCrossPlotTemplate>> out;
    int id = 0;
    for (const Row &row : rows) {
        auto t = std::make_shared<PdmvCrossPlotTemplate>();
        t->id = id++;
        t->categories = row.categories;
        t->dataKind = 0;
        const QString base = QString::fromLatin1(pdmvTemplateImages);
        t->imagePath = base + QString::fromLatin1(row.picture) + QStringLiteral(".png");
        t->iconPath = base + QString::fromLatin1(row.icon ? row.icon : row.picture) +
                      (row.icon ? QString() : QStringLiteral("_icon")) + QStringLiteral(".png");
        t->name = pdmvTemplateText(row.name);
        t->description = row.description;
        t->xAxis = row.x;
        t->yAxis = row.y;
        out.append(t);
    }
    return out;
}
