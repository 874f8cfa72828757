#ifndef PDMXULABELTEMPLATES_H
#define PDMXULABELTEMPLATES_H

#include "pdmxuExport.h"

#include "pdm.h"
#include "unit.h"

#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class PdmMarkerManager;
class PdmxuCurveStatistics;
class PdmxuObjectListListenerBase;

// Label templates: a keyword between percent signs ("%well%", "%name%", "%interval%"...) stands
// for a property of one object of a list (a curve, an index or curve statistics), and text
// between braces is a separator that shows only when it separates something. Keywords are
// read without regard to case; the values put in are not read again, for keywords or braces.

// The object of one expansion seen as a curve, an index or statistics.
class PDMXU_EXPORT PdmxuLabelSubject
{
public:
    explicit PdmxuLabelSubject(const QSharedPointer<QObject> &object);

    bool hasObject() const { return m_hasObject; }
    PdmSharedCurve curve() const;
    PdmSharedIndex index() const { return m_index; }
    QSharedPointer<PdmxuCurveStatistics> statistics() const { return m_statistics; }
    PdmSharedCurveGroup group() const;
    PdmSharedWell well() const;
    QString wellName() const;
    QString groupName() const;
    QString curveName() const;
    PdmSharedSemantic semantic() const;
    bool isMultiDimensional() const;
    QString dimensionName(int dimension) const;
    QString unitText(int dimension) const;

private:
    bool m_hasObject = false;
    PdmSharedCurve m_curve;
    PdmSharedIndex m_index;
    QSharedPointer<PdmxuCurveStatistics> m_statistics;
};

// The keywords a style dialog lists for a list and their help texts, in the same order; the
// interval keywords only for a statistics list.
PDMXU_EXPORT QStringList curveTitleKeywords(const PdmxuObjectListListenerBase *listener);
PDMXU_EXPORT QStringList curveTitleKeywordHelp(const PdmxuObjectListListenerBase *listener);

// The label of one object. unit: the unit "%unit%" shows, when not the null unit. defaults:
// the templates "%default%" may stand for, by defaultIndex.
PDMXU_EXPORT QString expandLabelTemplate(const QString &labelTemplate, const QSharedPointer<QObject> &object,
                                         int dimension, const Unit &unit, bool hideWell, bool hideGroup,
                                         bool sameGroupNames, PdmMarkerManager *markerManager,
                                         const QStringList &defaults, int defaultIndex);

// The interval of statistics: the layer's name, the whole-curve text, the markers' names or the
// depths, with the depth range when withValues.
PDMXU_EXPORT QString formatStatisticsInterval(const PdmxuCurveStatistics *statistics, PdmMarkerManager *markerManager,
                                              const QString &wholeCurveText, bool withValues);
// "top a bottom unit" in the depth display unit.
PDMXU_EXPORT QString formatStatisticsDepthRange(const PdmxuCurveStatistics *statistics);
PDMXU_EXPORT QString formatStatisticsDepth(double value, const PdmxuCurveStatistics *statistics, bool withUnit);

// The usual curve labels: well, group and curve (with its dimension when asked) separated by
// colons, or by line breaks when multiLine.
PDMXU_EXPORT QString curveLabel(const QSharedPointer<QObject> &object, int dimension, bool showWell, bool showGroup,
                                bool withDimension, bool multiLine);
PDMXU_EXPORT QString statisticsCurveLabel(const QSharedPointer<PdmxuCurveStatistics> &statistics, bool showWell,
                                          bool showGroup, bool withDimension, bool multiLine);
// The label of a data source's model object; the dimension counts for a multiple curve only.
PDMXU_EXPORT QString dataSourceCurveLabel(const PdmSharedBaseObject &object, int dimension, bool showWell,
                                          bool showGroup, bool withDimension, bool multiLine);

// One label for a whole list: per row, or per index of the list; equal labels (without regard
// to case) once, joined by the separator.
PDMXU_EXPORT QString listLabel(bool perRow, PdmxuObjectListListenerBase *listener, const QString &labelTemplate,
                               const QString &defaultTemplate, const QString &separator, const Unit &unit = Unit());

// The labels of one viewer's list: its listener, the project's marker manager and the default
// template of each of its title kinds.
class PDMXU_EXPORT PdmxuLabelTemplateEvaluator
{
public:
    PdmxuLabelTemplateEvaluator(PdmxuObjectListListenerBase *listener, PdmMarkerManager *markerManager,
                                const QStringList &defaults);

    QString expandLabel(const QString &labelTemplate, int row, int defaultIndex, const Unit &unit = Unit()) const;
    QStringList keywords() const;
    QStringList keywordHelp() const;

private:
    QPointer<PdmxuObjectListListenerBase> m_listener;
    QPointer<PdmMarkerManager> m_markerManager;
    QStringList m_defaults;
};

#endif
