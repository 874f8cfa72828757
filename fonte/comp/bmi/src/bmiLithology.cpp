#include "bmiLithology.h"

#include "callStack.h"
#include "lithologyManager.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmProject.h"

#include <QCoreApplication>
#include <QPainter>

#include <cmath>

namespace {

const int kBmiLithoPosition = 8;
const int kBmiPatternPosition = 9;

PdmNumericCurve *bmiNumeric(const PdmSharedCurveGroup &group, const char *name)
{
    return qobject_cast<PdmNumericCurve *>(group->curve(QString::fromLatin1(name)).data());
}

PdmTextCurve *bmiText(const PdmSharedCurveGroup &group, const char *name)
{
    return qobject_cast<PdmTextCurve *>(group->curve(QString::fromLatin1(name)).data());
}

// A stored id: finite and within int, truncated; anything else is none.
bool bmiId(double value, int *id)
{
    if (!std::isfinite(value) || std::fabs(value) >= 2147483647.0)
        return false;
    *id = int(std::trunc(value));
    return true;
}

QString bmiTextAt(PdmTextCurve *curve, qsizetype row)
{
    return curve && row < curve->size() && curve->isValid(row) ? curve->value(row) : QString();
}

double bmiValueAt(PdmNumericCurve *curve, qsizetype row)
{
    return curve && row < curve->size() && curve->isValid(row) ? curve->value(row) : kLithologyNoValue;
}

bool bmiLoad(const PdmSharedCurveGroup &group, QString &error)
{
    QString own;
    if (!group || !group->loadData(&own)) {
        error += own;
        return false;
    }
    return true;
}

} // namespace

QStringList bmiModelNames(const PdmSharedProject &project)
{
    CALL_STACK_SCOPE("bmiModelNames");
    if (!project)
        return QStringList();
    return project->objectAttribute(QStringLiteral("Modeling::ModelNames"))
        .toString()
        .split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

PdmSharedCurveGroup bmiModelGroup(const PdmSharedProject &project, const QString &modelName, int position)
{
    CALL_STACK_SCOPE("bmiModelGroup");
    if (!project)
        return PdmSharedCurveGroup();
    const QSharedPointer<PdmBaseObject> model =
        project->objectAttributeGroup(QStringLiteral("Modeling::Model::") + modelName);
    if (!model)
        return PdmSharedCurveGroup();
    // Decimal ids each followed by ";": position i holds the table of kind i.
    const QStringList ids = model->objectAttribute(QStringLiteral("GroupIds")).toString().split(QLatin1Char(';'));
    if (position < 0 || position >= ids.size())
        return PdmSharedCurveGroup();
    bool ok = false;
    const quint32 id = ids.at(position).trimmed().toUInt(&ok);
    if (!ok || id == 0)
        return PdmSharedCurveGroup();
    QString ignored;
    return project->curveGroupById(PdmId(id), &ignored);
}

bool bmiPatternGroupToCatalogue(LithologyManagerBase *catalogue, const PdmSharedCurveGroup &group, bool mode,
                                QString &error)
{
    CALL_STACK_SCOPE("bmiPatternGroupToCatalogue");
    if (!catalogue || !bmiLoad(group, error))
        return false;
    PdmTextCurve *names = bmiText(group, "Name");
    PdmNumericCurve *backs = bmiNumeric(group, "Background");
    PdmNumericCurve *fores = bmiNumeric(group, "Foreground");
    PdmNumericCurve *styles = bmiNumeric(group, "Style");
    if (!names)
        return true;
    static const Qt::BrushStyle brushes[4] = {Qt::HorPattern, Qt::BDiagPattern, Qt::VerPattern, Qt::FDiagPattern};
    for (qsizetype row = 0; row < names->size(); ++row) {
        const QString name = bmiTextAt(names, row);
        if (name.isEmpty())
            continue;
        if (!mode) {
            catalogue->removePattern(name);
            continue;
        }
        int back = -1, fore = -1, style = 0;
        bmiId(bmiValueAt(backs, row), &back);
        bmiId(bmiValueAt(fores, row), &fore);
        bmiId(bmiValueAt(styles, row), &style);
        const Lithology background = catalogue->lithology(back);
        const Lithology foreground = catalogue->lithology(fore);
        auto *pattern = new LithologyPattern(name, true);
        const LithologyPattern *foregroundPattern = catalogue->pattern(foreground.patternName());
        if (background == foreground && foregroundPattern) {
            pattern->setImage(foregroundPattern->image());
        } else {
            QImage image = pattern->image();
            image.fill(background.color());
            QPainter painter(&image);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QBrush(foreground.color(), brushes[qBound(0, style, 3)]));
            painter.drawRect(image.rect());
            painter.end();
            pattern->setImage(image);
        }
        if (!catalogue->addPattern(pattern, true))
            delete pattern;
    }
    return true;
}

bool bmiLithologyGroupToCatalogue(LithologyManagerBase *catalogue, const PdmSharedCurveGroup &group, bool mode,
                                  QString &error)
{
    CALL_STACK_SCOPE("bmiLithologyGroupToCatalogue");
    if (!catalogue || !bmiLoad(group, error))
        return false;
    auto *index = qobject_cast<PdmNumericIndex *>(group->index().data());
    if (!index)
        return true;
    PdmTextCurve *names = bmiText(group, "Name");
    PdmTextCurve *patterns = bmiText(group, "Pattern");
    QList<PdmNumericCurve *> values;
    for (const LithologyPropertyName &p : lithologyPropertyNames())
        values << bmiNumeric(group, p.key);
    for (qsizetype row = 0; row < index->size(); ++row) {
        int id = -1;
        if (!index->isValid(row) || !bmiId(index->value(row), &id))
            continue;
        if (!mode) {
            catalogue->removeLithology(id);
            continue;
        }
        Lithology l(id, -1, bmiTextAt(names, row), QString(), bmiTextAt(patterns, row), Qt::gray);
        for (int p = 0; p < values.size(); ++p)
            l.setPhysicalPropertyValue(p, bmiValueAt(values.at(p), row));
        catalogue->addLithology(l, true);
    }
    return true;
}

bool bmiModelLithologiesToCatalogue(const PdmSharedProject &project, LithologyManagerBase *catalogue, bool mode,
                                    QString &error)
{
    CALL_STACK_SCOPE("bmiModelLithologiesToCatalogue");
    for (const QString &model : bmiModelNames(project)) {
        const PdmSharedCurveGroup litho = bmiModelGroup(project, model, kBmiLithoPosition);
        const PdmSharedCurveGroup patterns = bmiModelGroup(project, model, kBmiPatternPosition);
        // The patterns first: the mixed lithologies name them.
        if (!bmiPatternGroupToCatalogue(catalogue, patterns, mode, error)
            || !bmiLithologyGroupToCatalogue(catalogue, litho, mode, error))
            return false;
        if (!mode) {
            QString own;
            if (!litho->loadData(&own) || !patterns->loadData(&own)) {
                error += QCoreApplication::translate("bmiLithology", "Erro ao carregar grupos do banco de dados");
                return false;
            }
            for (const PdmSharedCurveGroup &group : {litho, patterns}) {
                const int rows = group->index() ? group->index()->numValues() : 0;
                if (rows > 0)
                    group->removeRows(0, rows);
            }
        }
    }
    int largest = 10000;
    for (auto it = catalogue->lithologyMap().cbegin(); it != catalogue->lithologyMap().cend(); ++it)
        largest = qMax(largest, it.key());
    Lithology::nextCalcId(largest);
    return error.isEmpty();
}

void bmiInstallLithologyRoutines()
{
    CALL_STACK_SCOPE("bmiInstallLithologyRoutines");
    LithologyManager::setModelLithologiesRoutine(&bmiModelLithologiesToCatalogue);
}
