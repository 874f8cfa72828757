#ifndef PDMSTYLE_H
#define PDMSTYLE_H

#include "pdmstyleExport.h"

#include "pdm.h"

#include <QMetaType>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVariant>

class PdmSemanticManager;

// The display style of a data object (curve, index or semantic): the 33 style attributes, the
// levels their values are found at, and the signals of a style that follows its object.
// PdmStyleObject<T> is the one implementation; readers use it through PdmStyleInterface.
class PDMSTYLE_EXPORT PdmStyle : public QObject
{
    Q_OBJECT

public:
    // The attribute numbers; the values are stored as free object attributes under their keys.
    enum Style {
        DimensionDigits = 0,
        StylePlotType,
        StyleLinePen,
        StyleMarkPen,
        StyleMarkBrush,
        StyleMarkStyle,
        StyleMarkSize,
        StyleInterpMode,
        StyleClassifyMode,
        StyleClassifyFilter,
        StyleTextFont,
        StyleTextColor,
        LimitsAuto,
        LimitsFirst,
        LimitsLast,
        LimitsInv,
        LimitsHasBackup,
        LimitsLeftBackup,
        LimitsRightBackup,
        LimitsLog,
        LimitsFormat,
        LimitsTipFormat,
        LimitsTitle,
        LimitsIdxAuto,
        LimitsIdxFirst,
        LimitsIdxLast,
        LimitsIdxInv,
        WorkUnit,
        WorkDatum,
        WorkTvd,
        SampleDetection,
        SampleValidMin,
        SampleValidMax
    };
    Q_ENUM(Style)

    // Where a value was found or is written, in search order.
    enum Level {
        ContextLevel = 0,
        ObjectLevel = 1,
        SemanticLevel = 2,
        ContextDefaultLevel = 3,
        BuiltInLevel = 4
    };
    Q_ENUM(Level)

    // The change categories: one bit per attribute, united in the mask of stylesChanged.
    enum ChangeFlag {
        DigitsChanged = 1,
        DrawingChanged = 2,
        LimitsChanged = 4,
        TitleChanged = 8,
        WorkChanged = 16,
        SamplesChanged = 32
    };
    Q_ENUM(ChangeFlag)

    static constexpr int AttributeCount = 33;

    // The record of an attribute; numbers from 0 to 32 only (no range check).
    static QString attributeKey(int attribute);
    static int attributeChangeFlag(int attribute);
    static QMetaType attributeType(int attribute);
    static QVariant attributeDefault(int attribute);
    // Empty below 1, else the dimension in decimal.
    static QString subKey(int dimension);
    // The key followed by the sub-key: the name at the object and semantic levels.
    static QString attributeName(int attribute, const QString &subKey);
    static QString attributeName(int attribute, int dimension);
    // "PDMSTYLE_<context>" and "PDMSTYLE_<context>_DEFAULT"; empty for an empty context.
    static QString contextGroupName(const QString &context);
    static QString contextDefaultGroupName(const QString &context);
    // The name under which free attributes of sections keep their drawing style text.
    static QString sectionStyleName();

    // The enumerations and the signal types under their names (queued connections, spies).
    static void registerMetaTypes();

    explicit PdmStyle(QObject *parent = nullptr);
    ~PdmStyle() override;

    // Resolves every attribute and dimension again and signals those whose value changed;
    // semantic is one that has just left or entered the catalogue (null for other changes).
    virtual void refreshStyle(PdmSharedSemantic removed) = 0;

signals:
    void styleChanged(PdmStyle::Style attribute, int dim);
    void stylesChanged(int mask, QSet<int> dimSet);
    void styleAttributeChanged();

protected:
    // The connections of a style that follows its object (string-based, so that objects of
    // any kind with an objectChanged() signal can be followed).
    void connectToObjectChanged(const QObject *object);
    // A followed semantic is heard only through its free attributes, the one thing of it a
    // style reads: its other changes (a new curve changes its reference count) reach no style.
    void connectToAttributeChanges(const PdmBaseObject *semantic);
    // Own styleAttributeChanged() to monitorObject(): unsaved values changed.
    void followOwnChanges();
    void connectToCatalogue(PdmSemanticManager *manager);

private slots:
    void monitorObject();
    void monitorSemantics(PdmSharedSemantic semantic);
};

#endif
