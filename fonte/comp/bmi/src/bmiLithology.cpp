/*
 * Brings the mixed lithologies and patterns stored in the models into the lithology catalogue, or
 * takes them out again when mode is false. bmiInstallLithologyRoutines hands
 * bmiRegisterAllModelLithologies to LithologyManager as its routine for model lithologies. That
 * routine runs through the models, handles each one's patterns and then its lithologies, collects
 * errors as text and finally passes on the largest id in use. Rows whose pattern name doesn't
 * begin with "Mix_" or whose id isn't reserved are skipped.
 */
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

bool bmiIsModelPattern(const QString &name)
{
    return name.startsWith(QLatin1String("Mix_"));
}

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

// Gives an empty text for a missing curve, a row past its end or an invalid row, so a column may
// be absent or shorter than the one that sets the row count.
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

// Returns false for a missing catalogue or a group that can't be loaded; a group without names has
// nothing to register and counts as success. Rows are matched by position across the four curves.
bool bmiRegisterModelPatterns(LithologyManagerBase *catalogue, const PdmSharedCurveGroup &group, bool mode,
                                QString &error)
{
    CALL_STACK_SCOPE("bmiRegisterModelPatterns");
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
        if (!bmiIsModelPattern(name))
            continue;
        if (!mode) {
            catalogue->removePattern(name);
            continue;
        }
        // bmiId leaves its target alone when it refuses a value, so these are the fallbacks for
        // numbers that are not finite or out of range.
        int back = -1, fore = -1, style = 0;
        bmiId(bmiValueAt(backs, row), &back);
        bmiId(bmiValueAt(fores, row), &fore);
        bmiId(bmiValueAt(styles, row), &style);
        const Lithology background = catalogue->lithology(back);
        const Lithology foreground = catalogue->lithology(fore);
        auto *pattern = new LithologyPattern(name, true);
        const LithologyPattern *foregroundPattern = catalogue->pattern(foreground.patternName());
        // Hatching a colour over itself couldn't be seen, so when both ids give the same lithology
        // its own pattern image is used as it is.
        if (background == foreground && foregroundPattern) {
            pattern->setImage(foregroundPattern->image());
        } else {
            QImage image = pattern->image();
            image.fill(background.color());
            QPainter painter(&image);
            painter.setPen(Qt::NoPen);
            // style is clamped to the four brushes: 7 draws with FDiagPattern and -2 with
            // HorPattern.
            painter.setBrush(QBrush(foreground.color(), brushes[qBound(0, style, 3)]));
            painter.drawRect(image.rect());
            painter.end();
            pattern->setImage(image);
        }
        // A pattern the catalogue doesn't accept still belongs to this function and has to be
        // deleted here.
        if (!catalogue->addPattern(pattern, true))
            delete pattern;
    }
    return true;
}

bool bmiRegisterModelLithologies(LithologyManagerBase *catalogue, const PdmSharedCurveGroup &group, bool mode,
                                  QString &error)
{
    CALL_STACK_SCOPE("bmiRegisterModelLithologies");
    if (!catalogue || !bmiLoad(group, error))
        return false;
    auto *index = qobject_cast<PdmNumericIndex *>(group->index().data());
    if (!index)
        return true;
    PdmTextCurve *names = bmiText(group, "Name");
    PdmTextCurve *patterns = bmiText(group, "Pattern");
    // One entry per property, null where the curve is missing, so that position p stays the
    // property number used in setPhysicalPropertyValue.
    QList<PdmNumericCurve *> values;
    for (const LithologyPropertyName &p : lithologyPropertyNames())
        values << bmiNumeric(group, p.key);
    for (qsizetype row = 0; row < index->size(); ++row) {
        int id = -1;
        // The same test guards adding and removing, so a model can't take out a lithology whose id
        // isn't reserved.
        if (!index->isValid(row) || !bmiId(index->value(row), &id) || !Lithology::isReserved(id))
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

// Models without a loadable lithology group are passed over, and 0 is the answer when no reserved
// id is stored.
int bmiLargestStoredLithologyId(const PdmSharedProject &project)
{
    CALL_STACK_SCOPE("bmiLargestStoredLithologyId");
    int largest = 0;
    for (const QString &model : bmiModelNames(project)) {
        const PdmSharedCurveGroup litho = bmiModelGroup(project, model, BmiLithologies);
        QString ignored;
        if (!litho || !litho->loadData(&ignored))
            continue;
        auto *index = qobject_cast<PdmNumericIndex *>(litho->index().data());
        for (qsizetype row = 0; index && row < index->size(); ++row) {
            int id = 0;
            if (index->isValid(row) && bmiId(index->value(row), &id) && Lithology::isReserved(id))
                largest = qMax(largest, id);
        }
    }
    return largest;
}

bool bmiRegisterAllModelLithologies(const PdmSharedProject &project, LithologyManagerBase *catalogue, bool mode,
                                    QString &error)
{
    CALL_STACK_SCOPE("bmiRegisterAllModelLithologies");
    if (!catalogue)
        return false;
    for (const QString &model : bmiModelNames(project)) {
        const PdmSharedCurveGroup litho = bmiModelGroup(project, model, BmiLithologies);
        const PdmSharedCurveGroup patterns = bmiModelGroup(project, model, BmiPatterns);
        QString own;
        // The patterns first: the mixed lithologies name them. A damaged model is reported
        // and the next one still comes in.
        if (!litho || !patterns || !bmiRegisterModelPatterns(catalogue, patterns, mode, own)
            || !bmiRegisterModelLithologies(catalogue, litho, mode, own))
            error += QCoreApplication::translate("bmiLithology", "Erro ao carregar as litologias do modelo %1. %2")
                         .arg(model, own)
                         .trimmed()
                   + QLatin1Char('\n');
    }
    // Starts from at least 10000 and takes in both stored ids and the catalogue's keys: with 10250
    // stored and 10400 in the catalogue, 10400 goes to nextCalcId. Reading the stored ids matters
    // when mode is false, as those lithologies have just been taken out of the catalogue.
    int largest = qMax(10000, bmiLargestStoredLithologyId(project));
    for (auto it = catalogue->lithologyMap().cbegin(); it != catalogue->lithologyMap().cend(); ++it)
        largest = qMax(largest, it.key());
    Lithology::nextCalcId(largest);
    // Text already in error on entry also gives false, so the caller has to pass it empty for the
    // result to speak of this run alone.
    return error.isEmpty();
}

void bmiInstallLithologyRoutines()
{
    CALL_STACK_SCOPE("bmiInstallLithologyRoutines");
    LithologyManager::setModelLithologiesRoutine(&bmiRegisterAllModelLithologies);
}
