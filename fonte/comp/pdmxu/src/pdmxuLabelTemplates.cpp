/*
 * Turns label templates such as "%c_well%{:}%name%" into text for curves, indexes and curve
 * statistics. Expansion first unfolds %default% and the shorthand macros, then swaps keywords for
 * marks, settles the brace separators, and only then puts the values in; this order keeps braces
 * and percent signs inside names from being read as syntax. PdmxuLabelSubject answers the lookups
 * whatever kind of object it wraps, and the statistics formatters supply interval text. The list
 * functions and the evaluator ask the listener how many wells and groups it has, which decides
 * whether conditional names are hidden.
 */
#include "pdmxuLabelTemplates.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmLayer.h"
#include "pdmLayerManager.h"
#include "pdmMarker.h"
#include "pdmMarkerManager.h"
#include "pdmSemantic.h"
#include "pdmStyleUtils.h"
#include "pdmWell.h"
#include "pdmuTexts.h"
#include "pdmxuCurveStatistics.h"
#include "pdmxuCurveStatisticsListListener.h"
#include "pdmxuObjectListListenerBase.h"

#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QSet>

#include <algorithm>

namespace {


// The help stays untranslated until the list is built, and interval limits an entry to statistics
// lists.
struct LabelKeyword
{
    const char *keyword;
    const char *help;
    bool interval;
};

// Feeds only the keyword and help lists. expandLabelTemplate compares names on its own, so a new
// keyword needs an entry here to be offered and a branch there to be expanded. The context
// "QObject" must stay equal to the one passed to translate, or the help texts lose their
// translations.
const LabelKeyword labelKeywords[] = {
    {"%default%",
     QT_TRANSLATE_NOOP("QObject", "Será substituido pelo tag padrão para o tipo de título corrente.\n"
                                  "Corresponde ao comportamento padrão do visualizador."),
     false},
    {"%well%", QT_TRANSLATE_NOOP("QObject", "Nome do poço associado ao objeto."), false},
    {"%c_well%",
     QT_TRANSLATE_NOOP("QObject", "Nome do poço se lista de objetos estiver associada a mais de um poço.\n"
                                  "Vazio caso contrário."),
     false},
    {"%group%", QT_TRANSLATE_NOOP("QObject", "Nome do grupo associado ao objeto."), false},
    {"%c_group%",
     QT_TRANSLATE_NOOP("QObject", "Nome do grupo se lista de objetos estiver associada a mais de um grupo.\n"
                                  "Vazio caso contrário."),
     false},
    {"%cd_group%",
     QT_TRANSLATE_NOOP("QObject", "Nome do grupo se lista de objetos estiver associada a mais de um grupo\n"
                                  "e todos estes possuirem nomes distintos. Vazio caso contrário."),
     false},
    {"%curve%", QT_TRANSLATE_NOOP("QObject", "Nome da curva ou do índice associado ao objeto."), false},
    {"%dim%", QT_TRANSLATE_NOOP("QObject", "Nome da dimensão da curva ou  se esta não for multidimensional."), false},
    {"%name%",
     QT_TRANSLATE_NOOP("QObject", "Nome da curva/índice. Se for uma curva multidimensional, inclui nome\n"
                                  "da dimensão entre colchetes."),
     false},
    {"%semantic%",
     QT_TRANSLATE_NOOP("QObject", "Nome da semântica associada à curva/índice. Se não existir semântica\n"
                                  "associada, utiliza o valor \"Indefinida\"."),
     false},
    {"%q_name%",
     QT_TRANSLATE_NOOP("QObject", "Nome da curva/índice qualificado com nome do poço, nome do grupo\n"
                                  "e dimensão se necessário.  Pode ser definido como:\n"
                                  "\"%c_well%{:}%c_group%{:}%name%\"."),
     false},
    {"%q_name_nl%",
     QT_TRANSLATE_NOOP("QObject", "Equivalente a %q_name% porém utilizando '\\n' como separador.\n"
                                  "Pode ser definido como: \"%c_well%{\\n}%c_group%{\\n}%name%\"."),
     false},
    {"%qd_name%",
     QT_TRANSLATE_NOOP("QObject", "Nome da curva/índice qualificado com nome do poço, nome do grupo\n"
                                  "e dimensão se necessário.  Grupo não é incluído se os múltiplos\n"
                                  "grupos tiverem o mesmo nome. Pode ser definido como:\n"
                                  "\"%c_well%{:}%cd_group%{:}%name%\"."),
     false},
    {"%qd_name_nl%",
     QT_TRANSLATE_NOOP("QObject", "Equivalente a %qd_name% porém utilizando '\\n' como separador.\n"
                                  "Pode ser definido como: \"%c_well%{\\n}%cd_group%{\\n}%name%\"."),
     false},
    {"%unit%", QT_TRANSLATE_NOOP("QObject", "Unidade de apresentação da curva/índice."), false},
    {"%interval%",
     QT_TRANSLATE_NOOP("QObject", "Formata um intervalo de uma curva de estatísticas. Se o intervalo\n"
                                  "for relativo à curva completa, retorna vazio.  Se relativo a uma\n"
                                  "camada, retorna o nome da camada.  Caso contrário retorna um intervalo\n"
                                  "composto pelas profundidades e/ou nomes de marcador fornecidos pelo\n"
                                  "usuário.  Prof. são convertidas para a unidade de visualização corrente\n"
                                  "e tem sua unidade anexada."),
     true},
    {"%interval_f%",
     QT_TRANSLATE_NOOP("QObject", "Equivalente a %interval% porém retorna a string \"Curva completa\" se o\n"
                                  "intervalo for relativo a uma curva completa e não vazio."),
     true},
    {"%interval_fv%",
     QT_TRANSLATE_NOOP("QObject", "Equivalente a %interval_f% porém incluíndo na string gerada os valores\n"
                                  "numéricos das profundidades indicadas por marcadores, camada ou curva\n"
                                  "completa."),
     true},
    {"%interval_v%",
     QT_TRANSLATE_NOOP("QObject", "Retorna o intervalo numérico de profundidades de uma curva de\n"
                                  "estatísticas.  Prof. são convertidas para a unidade de visualização\n"
                                  "corrente e tem sua unidade anexada."),
     true},
    {"{sep}",
     QT_TRANSLATE_NOOP("QObject",
                       "Indica que \"sep\" (que deve ser substituido pelo texto desejado, {:}, por exemplo)\n"
                       "deve ser usado como separador entre campos. Tag é substituída por sep se houver\n"
                       "texto diferente de um separador em ambos os seus lados (a não ser que este termo\n"
                       "seja o primeiro ou último da expressão, quando será necessário apenas que o texto\n"
                       "posterior/anterior exista para o separador ser mostrado).  Caso contrário é\n"
                       "substituida por vazio.  Ideal para separar tags que podem ser vazias, como por\n"
                       "exemplo na expressão \"%c_well%{:}%c_group%{:}%name%\", onde os separadores ':' entre\n"
                       "o poço, grupo e curva só serão incluidos na string final se realmente estiverem\n"
                       "separando algo.  Outro exemplo de uso consiste na expressão \"%name% {(}%unit%{)}\"\n"
                       "onde os parênteses ao redor da unidade serão mostrados apenas se a curva possuir\n"
                       "unidade, ou no caso de \"{Intervalo: }%interval%\" onde o prefixo \"Intervalo: \" só\n"
                       "será mostrado se a expansão de %interval% resultar em um texto não nulo."),
     false},
};

// A null listener also gives false, since qobject_cast of null is null, so interval keywords are
// left out when no list is set.
bool labelIsStatisticsList(const PdmxuObjectListListenerBase *listener)
{
    return qobject_cast<const PdmxuCurveStatisticsListListener *>(listener) != nullptr;
}

// lower: the text in lower case, to find the macro without a case-blind search of each.
void labelReplaceMacro(QString &text, QString &lower, const QString &macro, const QString &replacement)
{
    // The macro must be given in lower case, because it is looked up in the lower-case copy while
    // the replacement ignores case in the text itself.
    if (!lower.contains(macro))
        return;
    text.replace(macro, replacement, Qt::CaseInsensitive);
    // Refreshed because a replacement may bring in further macros: a %default% that becomes
    // "%Q_name%" is found by the next call only through the new copy.
    lower = text.toLower();
}

// Substituted values stand in the text as private-use marks while separators are placed, so
// that their braces and percent signs are never read as template syntax.
const QChar labelMarkOpen(0xE000);
const QChar labelMarkClose(0xE001);

// The closing mark ends the number, so replacing mark 1 cannot hit the start of mark 12.
QString labelMark(int index)
{
    return labelMarkOpen + QString::number(index) + labelMarkClose;
}

// Plain ASCII letters, digits and underscore only; an accented letter or a space ends a would-be
// keyword.
bool labelIsWordChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_';
}

// The first "%word%" at or after from: a percent sign, word characters, a percent sign.
bool labelFindKeyword(const QString &text, qsizetype from, qsizetype *at, qsizetype *length)
{
    const qsizetype n = text.size();
    // A failed candidate does not use up the percent sign that ended it, as the search goes on
    // from the next one after p. In "50% %well%" the sign at 2 is followed by a space, so the
    // match is at 4 with length 6.
    for (qsizetype p = text.indexOf(QLatin1Char('%'), from); p >= 0 && p < n;
         p = text.indexOf(QLatin1Char('%'), p + 1)) {
        qsizetype j = p + 1;
        while (j < n && labelIsWordChar(text.at(j)))
            ++j;
        if (j > p + 1 && j < n && text.at(j) == QLatin1Char('%')) {
            *at = p;
            *length = j - p + 1;
            return true;
        }
    }
    return false;
}

// The first brace group at or after from: "{", at least one character (a line break too), and
// the first "}" after that character.
bool labelFindBraceGroup(const QString &text, qsizetype from, qsizetype *at, qsizetype *length)
{
    const qsizetype open = text.indexOf(QLatin1Char('{'), from);
    if (open < 0)
        return false;
    // Searching from open + 2 forces one character of content: "{}" is no group, and "{}}" is a
    // group holding "}".
    const qsizetype close = text.indexOf(QLatin1Char('}'), open + 2);
    if (close < 0)
        return false;
    *at = open;
    *length = close - open + 1;
    return true;
}

// An empty key, a missing manager and a key without a marker all give an empty name, which the
// interval text takes as it is.
QString labelMarkerName(PdmMarkerManager *markerManager, const QString &key)
{
    if (!markerManager || key.isEmpty())
        return QString();
    const PdmSharedMarker marker = markerManager->marker(key);
    return marker ? marker->name() : QString();
}

QString labelLayerName(PdmMarkerManager *markerManager, const QString &key)
{
    PdmLayerManager *layers = markerManager ? markerManager->layerManager() : nullptr;
    const PdmSharedLayer layer = layers && !key.isEmpty() ? layers->layer(key) : PdmSharedLayer();
    return layer ? layer->name() : QString();
}

} // namespace

// A cast that does not fit leaves a null pointer, and the getters choose their source by testing
// these. An object of another type therefore counts as present but yields empty names.
PdmxuLabelSubject::PdmxuLabelSubject(const QSharedPointer<QObject> &object)
    : m_hasObject(!object.isNull()),
      m_curve(qSharedPointerObjectCast<PdmCurve>(object)),
      m_index(qSharedPointerObjectCast<PdmIndex>(object)),
      m_statistics(qSharedPointerObjectCast<PdmxuCurveStatistics>(object))
{
}

// Statistics are represented by the curve they refer to, so name, semantic and dimension checks
// treat both alike. An index has no curve and gives null.
PdmSharedCurve PdmxuLabelSubject::curve() const
{
    if (m_curve)
        return m_curve;
    if (!m_index && m_statistics)
        return m_statistics->curve();
    return PdmSharedCurve();
}

PdmSharedCurveGroup PdmxuLabelSubject::group() const
{
    if (!m_hasObject)
        return PdmSharedCurveGroup();
    if (m_curve)
        return m_curve->group();
    if (m_index)
        return m_index->group();
    return m_statistics ? m_statistics->curveGroup() : PdmSharedCurveGroup();
}

PdmSharedWell PdmxuLabelSubject::well() const
{
    const PdmSharedCurveGroup g = group();
    return g ? g->well() : PdmSharedWell();
}

QString PdmxuLabelSubject::wellName() const
{
    const PdmSharedWell w = well();
    return w ? w->name() : QString();
}

QString PdmxuLabelSubject::groupName() const
{
    const PdmSharedCurveGroup g = group();
    return g ? g->name() : QString();
}

QString PdmxuLabelSubject::curveName() const
{
    if (!m_hasObject)
        return QString();
    if (const PdmSharedCurve c = curve())
        return c->name();
    return m_index ? m_index->name() : QString();
}

PdmSharedSemantic PdmxuLabelSubject::semantic() const
{
    if (!m_hasObject)
        return PdmSharedSemantic();
    if (const PdmSharedCurve c = curve())
        return c->semantic();
    return m_index ? m_index->semantic() : PdmSharedSemantic();
}

// Guards the static_cast in dimensionName, so this test must keep matching
// PdmMultipleNumericCurve.
bool PdmxuLabelSubject::isMultiDimensional() const
{
    const PdmSharedCurve c = curve();
    return c && c->type() == PdmCurve::MultipleNumericCurveType;
}

QString PdmxuLabelSubject::dimensionName(int dimension) const
{
    if (!isMultiDimensional())
        return QString();
    // A statistics object knows its own dimension, which overrides the caller's value; for a plain
    // curve the value is used as passed.
    if (m_statistics)
        dimension = m_statistics->dimension();
    auto *multiple = static_cast<PdmMultipleNumericCurve *>(curve().data());
    // A number outside 0 to dimensions() - 1 gives an empty name instead of being passed to the
    // curve.
    return dimension >= 0 && dimension < multiple->dimensions() ? multiple->dimName(dimension) : QString();
}

QString PdmxuLabelSubject::unitText(int dimension) const
{
    if (!m_hasObject)
        return QString();
    if (m_curve)
        return pdmxuCurveUnit(m_curve.data(), dimension).symbol();
    if (m_index) {
        // The work unit is preferred; the index's own unit fills in when that one has no symbol.
        const QString work = PdmuIndexWorkUnit(m_index).symbol();
        return work.isEmpty() ? PdmuIndexUnit(m_index).symbol() : work;
    }
    return m_statistics ? m_statistics->unitName() : QString();
}

// Keywords and help come from the same table through the same filter, so entry i of one explains
// entry i of the other; change both filters together. A statistics list gets 20 entries, another
// listener 16, without the four interval keywords.
QStringList curveTitleKeywords(const PdmxuObjectListListenerBase *listener)
{
    const bool statistics = labelIsStatisticsList(listener);
    QStringList keywords;
    for (const LabelKeyword &k : labelKeywords)
        if (!k.interval || statistics)
            keywords << QString::fromLatin1(k.keyword);
    return keywords;
}

QStringList curveTitleKeywordHelp(const PdmxuObjectListListenerBase *listener)
{
    const bool statistics = labelIsStatisticsList(listener);
    QStringList help;
    for (const LabelKeyword &k : labelKeywords)
        if (!k.interval || statistics)
            help << QCoreApplication::translate("QObject", k.help);
    return help;
}

// Labels one object. A unit other than Unit() replaces the object's own for %unit%; hideWell,
// hideGroup and sameGroupNames blank the conditional names. A null object is accepted and leaves
// the name keywords empty.
QString expandLabelTemplate(const QString &labelTemplate, const QSharedPointer<QObject> &object, int dimension,
                            const Unit &unit, bool hideWell, bool hideGroup, bool sameGroupNames,
                            PdmMarkerManager *markerManager, const QStringList &defaults, int defaultIndex)
{
    CALL_STACK_SCOPE("expandLabelTemplate");
    QString text = labelTemplate;
    // Without a percent sign the text is returned untouched, so braces stay visible: "{a}" remains
    // "{a}".
    if (!text.contains(QLatin1Char('%')))
        return text;
    QString lower = text.toLower();
    // Comes before the shorthand macros so that a default may itself use them. With an index out
    // of range, %default% stays in place and is later kept as an unknown keyword.
    if (defaultIndex >= 0 && defaultIndex < defaults.size())
        labelReplaceMacro(text, lower, QStringLiteral("%default%"), defaults.at(defaultIndex));
    if (!text.contains(QLatin1Char('%')))
        return text;
    // Each shorthand unfolds into conditional keywords and separators, so hidden wells and groups
    // need no special case. The closing percent sign keeps %q_name% from matching inside
    // %q_name_nl%.
    labelReplaceMacro(text, lower, QStringLiteral("%q_name%"), QStringLiteral("%c_well%{:}%c_group%{:}%name%"));
    labelReplaceMacro(text, lower, QStringLiteral("%qd_name%"), QStringLiteral("%c_well%{:}%cd_group%{:}%name%"));
    labelReplaceMacro(text, lower, QStringLiteral("%q_name_nl%"), QStringLiteral("%c_well%{\n}%c_group%{\n}%name%"));
    labelReplaceMacro(text, lower, QStringLiteral("%qd_name_nl%"),
                      QStringLiteral("%c_well%{\n}%cd_group%{\n}%name%"));
    // Taken before keywords are replaced, since empty values can move a group to the edge of the
    // text. With the well hidden, "%c_well%{:}%name%" becomes "{:}" plus a mark, and the colon
    // must go; in "{Intervalo: }%interval%" the template itself opens with the group, so the
    // prefix may stay.
    const bool opensWithBrace = text.startsWith(QLatin1Char('{'));
    const bool closesWithBrace = text.endsWith(QLatin1Char('}'));

    // Keywords, one pass: each becomes its value's mark (an empty value nothing), unknown ones
    // and interval keywords of objects that are not statistics stay as written.
    const PdmxuLabelSubject subject(object);
    QStringList values;
    // Few keywords per template: a list is quicker than a hash here.
    QList<QPair<QString, QString>> marks;
    QString withMarks;
    qsizetype last = 0;
    qsizetype at = 0;
    qsizetype length = 0;
    while (labelFindKeyword(text, last, &at, &length)) {
        const QString written = text.mid(at, length);
        withMarks += QStringView(text).mid(last, at - last);
        last = at + length;
        // Repeats reuse the earlier result, mark included. The comparison is by exact spelling, so
        // %Well% after %well% is worked out again, with the same value.
        const auto known = std::find_if(marks.cbegin(), marks.cend(),
                                        [&written](const QPair<QString, QString> &m) { return m.first == written; });
        if (known != marks.cend()) {
            withMarks += known->second;
            continue;
        }
        const QString keyword = written.toLower();
        // A skipped keyword differs from an empty value: it stays in the text and so gives
        // separators something to attach to, while an empty value leaves nothing.
        bool skipped = false;
        QString value;
        if (keyword == QLatin1String("%well%"))
            value = subject.wellName();
        else if (keyword == QLatin1String("%c_well%"))
            value = hideWell ? QString() : subject.wellName();
        else if (keyword == QLatin1String("%group%"))
            value = subject.groupName();
        else if (keyword == QLatin1String("%c_group%"))
            value = hideGroup ? QString() : subject.groupName();
        else if (keyword == QLatin1String("%cd_group%"))
            value = hideGroup || sameGroupNames ? QString() : subject.groupName();
        else if (keyword == QLatin1String("%curve%"))
            value = subject.curveName();
        else if (keyword == QLatin1String("%dim%"))
            value = subject.dimensionName(dimension);
        else if (keyword == QLatin1String("%name%"))
            value = subject.isMultiDimensional()
                        ? QStringLiteral("%1[%2]").arg(subject.curveName(), subject.dimensionName(dimension))
                        : subject.curveName();
        else if (keyword == QLatin1String("%semantic%")) {
            // A missing semantic gives a visible word, not an empty value, so separators around it
            // are kept.
            const PdmSharedSemantic semantic = subject.semantic();
            value = semantic ? semantic->displayName() : QCoreApplication::translate("PdmxuLabelTemplates", "Indefinida");
        } else if (keyword == QLatin1String("%unit%"))
            value = unit != Unit() ? unit.symbol() : subject.unitText(dimension);
        else if (!subject.statistics())
            skipped = true;
        else if (keyword == QLatin1String("%interval%"))
            value = formatStatisticsInterval(subject.statistics().data(), markerManager, QString(), false);
        else if (keyword == QLatin1String("%interval_f%"))
            value = formatStatisticsInterval(subject.statistics().data(), markerManager,
                                             QCoreApplication::translate("PdmxuLabelTemplates", "Curva completa"), false);
        else if (keyword == QLatin1String("%interval_fv%"))
            value = formatStatisticsInterval(subject.statistics().data(), markerManager,
                                             QCoreApplication::translate("PdmxuLabelTemplates", "Curva completa"), true);
        else if (keyword == QLatin1String("%interval_v%"))
            value = formatStatisticsDepthRange(subject.statistics().data());
        else
            skipped = true;
        QString replacement = written;
        if (!skipped) {
            // Marks are numbered by position in values, and empty values take no number. With the
            // well hidden, group G1 and curve GR, "%c_well%{:}%c_group%{:}%name%" yields "{:}",
            // mark 0, "{:}", mark 1, and in the end "G1:GR".
            replacement = value.isEmpty() ? QString() : labelMark(int(values.size()));
            if (!value.isEmpty())
                values << value;
        }
        marks.append(qMakePair(written, replacement));
        withMarks += replacement;
    }
    withMarks += QStringView(text).mid(last);
    text = withMarks;

    // Separators: a group shows when text precedes it (or it opens the template) and text that
    // is not another separator follows it (or it closes the template right after a retained
    // one was not just placed there).
    qsizetype start = 0;
    qsizetype previousStart = -1;
    while (labelFindBraceGroup(text, start, &at, &length)) {
        const qsizetype end = at + length;
        // Detects a closing group that directly follows a dropped one. For "%name% {(}%unit%{)}"
        // without a unit, "(" is dropped at position 4 and ")" then turns up at 4 too, so it is
        // dropped as well instead of standing alone.
        const bool samePlace = at == previousStart;
        const bool before = at > 0 || opensWithBrace;
        // A following "{" drops this group, so of several separators in a row the last one
        // survives: well W, a hidden group and curve GR give "W:GR", not "W::GR".
        const bool after = (end < text.size() && text.at(end) != QLatin1Char('{')) ||
                           (end == text.size() && closesWithBrace && !samePlace);
        if (before && after) {
            text.replace(at, length, text.mid(at + 1, length - 2));
            // Two braces are gone, so end - 2 is just after the kept content, and a brace inside
            // that content is not scanned again. For a group at 3 of length 3 the search resumes
            // at 4.
            start = end - 2;
        } else {
            text.remove(at, length);
            // What followed the group has moved up to this position, so the search restarts here.
            start = at;
        }
        previousStart = start;
    }

    // Values go in last, when nothing reads braces or percent signs any more; one replace fills
    // all repeats that share a mark.
    for (int i = int(values.size()) - 1; i >= 0; --i)
        text.replace(labelMark(i), values.at(i));
    return text;
}

// Expects the value in the unit of the group's index and shows it in the statistics' depth unit.
// If that unit is not known, the number is neither converted nor given a symbol.
QString formatStatisticsDepth(double value, const PdmxuCurveStatistics *statistics, bool withUnit)
{
    if (!statistics)
        return QString();
    const Unit display(statistics->depthUnitName());
    const PdmSharedCurveGroup group = statistics->curveGroup();
    const PdmSharedIndex index = group ? group->index() : PdmSharedIndex();
    if (display.isKnown())
        value = PdmuIndexUnit(index).convertTo(value, display);
    QString text = PdmStyleUtils::formatIndexValue(value, display, index);
    if (withUnit && display.isKnown())
        text += QLatin1Char(' ') + display.symbol();
    return text;
}

QString formatStatisticsDepthRange(const PdmxuCurveStatistics *statistics)
{
    if (!statistics)
        return QString();
    // Only the bottom depth carries the unit, as in "1000 a 1200 m".
    return QCoreApplication::translate("PdmxuLabelTemplates", "%1 a %2")
        .arg(formatStatisticsDepth(statistics->value(PdmxuCurveStatistics::IndexTop, false), statistics, false),
             formatStatisticsDepth(statistics->value(PdmxuCurveStatistics::IndexBottom, false), statistics, true));
}

// Chooses the text by how the limits were set: layer name, whole curve, plain depths, or markers
// and depths mixed. The tests return early, so their order decides which form wins. withValues
// adds the numeric depths in parentheses.
QString formatStatisticsInterval(const PdmxuCurveStatistics *statistics, PdmMarkerManager *markerManager,
                                 const QString &wholeCurveText, bool withValues)
{
    CALL_STACK_SCOPE("formatStatisticsInterval");
    if (!statistics)
        return QString();
    typedef PdmxuCurveStatistics S;
    // Both parts go in with a single arg call, so a "%1" or "%2" inside a name is not replaced in
    // turn.
    const QString withRange = QCoreApplication::translate("PdmxuLabelTemplates", "%1 (%2)");
    if (statistics->topType() == S::LayerLimit) {
        const QString name = labelLayerName(markerManager, statistics->topName());
        return withValues ? withRange.arg(name, formatStatisticsDepthRange(statistics)) : name;
    }
    // For %interval% the whole-curve text is empty, which lets the separators around it vanish;
    // %interval_f% passes a visible text.
    if (statistics->topType() == S::CurveLimit && statistics->bottomType() == S::CurveLimit)
        return withValues ? withRange.arg(wholeCurveText, formatStatisticsDepthRange(statistics)) : wholeCurveText;
    const QString topKey = statistics->topName();
    const QString bottomKey = statistics->bottomName();
    if (topKey.isEmpty() && bottomKey.isEmpty())
        return formatStatisticsDepthRange(statistics);
    // Two markers share one range, as in "A a B (1000 a 1200 m)", instead of a depth after each
    // name.
    if (withValues && !topKey.isEmpty() && !bottomKey.isEmpty())
        return QCoreApplication::translate("PdmxuLabelTemplates", "%1 a %2 (%3)")
            .arg(labelMarkerName(markerManager, topKey), labelMarkerName(markerManager, bottomKey),
                 formatStatisticsDepthRange(statistics));
    // Each side is decided alone: no key gives the depth with its unit, a key gives the marker
    // name. With marker A at 1000 m on top, a bottom of 1200 m without a marker and withValues
    // set, the result is "A (1000 m) a 1200 m".
    auto side = [&](const QString &key, S::Statistic statistic) {
        const QString depth = formatStatisticsDepth(statistics->value(statistic, false), statistics, true);
        if (key.isEmpty())
            return depth;
        const QString name = labelMarkerName(markerManager, key);
        return withValues ? withRange.arg(name, depth) : name;
    };
    return QCoreApplication::translate("PdmxuLabelTemplates", "%1 a %2")
        .arg(side(topKey, S::IndexTop), side(bottomKey, S::IndexBottom));
}

// Uses a fixed template, so a well or group that is not shown drops out with its separator.
// Without the dimension it takes %curve%, which leaves out the bracketed name that %name% adds for
// a multidimensional curve.
QString curveLabel(const QSharedPointer<QObject> &object, int dimension, bool showWell, bool showGroup,
                   bool withDimension, bool multiLine)
{
    QString labelTemplate;
    if (multiLine)
        labelTemplate = withDimension ? QStringLiteral("%q_name_nl%") : QStringLiteral("%c_well%{\n}%c_group%{\n}%curve%");
    else
        labelTemplate = withDimension ? QStringLiteral("%q_name%") : QStringLiteral("%c_well%{:}%c_group%{:}%curve%");
    return expandLabelTemplate(labelTemplate, object, dimension, Unit(), !showWell, !showGroup, false, nullptr, {}, 0);
}

QString statisticsCurveLabel(const QSharedPointer<PdmxuCurveStatistics> &statistics, bool showWell, bool showGroup,
                             bool withDimension, bool multiLine)
{
    // Null statistics still go through the template and give an empty label.
    if (!statistics)
        return curveLabel(QSharedPointer<QObject>(), 0, showWell, showGroup, withDimension, multiLine);
    // The label is made from the curve, so the dimension has to be passed along; the curve alone
    // does not tell which one the statistics refer to.
    return curveLabel(statistics->curve(), statistics->dimension(), showWell, showGroup, withDimension, multiLine);
}

QString dataSourceCurveLabel(const PdmSharedBaseObject &object, int dimension, bool showWell, bool showGroup,
                             bool withDimension, bool multiLine)
{
    const bool multiple = qobject_cast<PdmMultipleNumericCurve *>(object.data()) != nullptr;
    // A negative dimension becomes 0 for a multidimensional curve, and other objects ignore the
    // value.
    return curveLabel(object, multiple ? qMax(0, dimension) : 0, showWell, showGroup, withDimension, multiLine);
}

QString listLabel(bool perRow, PdmxuObjectListListenerBase *listener, const QString &labelTemplate,
                  const QString &defaultTemplate, const QString &separator, const Unit &unit)
{
    CALL_STACK_SCOPE("listLabel");
    const QStringList defaults{defaultTemplate};
    // An empty list is still expanded once without an object, so fixed words and the %default%
    // template are kept while names are empty.
    if (!listener || listener->objectCount() == 0)
        return expandLabelTemplate(labelTemplate, QSharedPointer<QObject>(), 0, unit, true, true, true, nullptr,
                                   defaults, 0);
    // A single shared well or group distinguishes nothing, so %c_well% or %c_group% is then blank.
    const bool hideWell = listener->distinctWellCount() == 1;
    const bool hideGroup = listener->distinctGroupCount() == 1;
    const bool same = listener->sameGroupNames();
    QStringList labels;
    QSet<QString> seen;
    auto add = [&](const QString &label) {
        // Labels that differ only in case count once, and the first spelling and order are kept:
        // "GR", "gr", "NPHI" become "GR" and "NPHI".
        const QString folded = label.toCaseFolded();
        if (seen.contains(folded))
            return;
        seen.insert(folded);
        labels << label;
    };
    if (perRow) {
        for (int row = 0; row < listener->objectCount(); ++row)
            add(expandLabelTemplate(labelTemplate, listener->objectAt(row), listener->dimension(row), unit, hideWell,
                                    hideGroup, same, nullptr, defaults, 0));
    } else {
        for (const PdmSharedIndex &index : listener->listedIndexes())
            add(expandLabelTemplate(labelTemplate, index, 0, unit, hideWell, hideGroup, same, nullptr, defaults, 0));
    }
    return labels.join(separator);
}

PdmxuLabelTemplateEvaluator::PdmxuLabelTemplateEvaluator(PdmxuObjectListListenerBase *listener,
                                                         PdmMarkerManager *markerManager, const QStringList &defaults)
    : m_listener(listener),
      m_markerManager(markerManager),
      m_defaults(defaults)
{
}

// Asks the listener again on each call, so a label follows changes in the list. The defaultIndex
// picks among the defaults given at construction, and without a listener only fixed text and
// keywords that need no object give a result.
QString PdmxuLabelTemplateEvaluator::expandLabel(const QString &labelTemplate, int row, int defaultIndex,
                                                 const Unit &unit) const
{
    if (!m_listener)
        return expandLabelTemplate(labelTemplate, QSharedPointer<QObject>(), 0, unit, true, true, true,
                                   m_markerManager.data(), m_defaults, defaultIndex);
    return expandLabelTemplate(labelTemplate, m_listener->objectAt(row), m_listener->dimension(row), unit,
                               m_listener->distinctWellCount() == 1, m_listener->distinctGroupCount() == 1,
                               m_listener->sameGroupNames(), m_markerManager.data(), m_defaults, defaultIndex);
}

QStringList PdmxuLabelTemplateEvaluator::keywords() const
{
    return curveTitleKeywords(m_listener.data());
}

QStringList PdmxuLabelTemplateEvaluator::keywordHelp() const
{
    return curveTitleKeywordHelp(m_listener.data());
}
