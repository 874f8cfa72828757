/*
 * Keeps one table with the stored name, change flag, type and built-in default of each style
 * attribute, and supplies the signal wiring for style objects. The static functions look
 * attributes up by their position in the table and build the names under which values are stored,
 * with a sub-key for dimensions above 0. The connect methods route changes of the object, its
 * semantics, the catalogue and the style itself to two slots, and both slots end in
 * refreshStyle().
 */
#include "pdmStyle.h"

#include "callStack.h"
#include "pdmObject.h"
#include "pdmSemanticManager.h"

#include <QVector>

namespace {

struct PdmStyleRecord
{
    int number;
    QString key;
    int changeFlag;
    QMetaType type;
    QVariant defaultValue;
};

// Names of the first dimensions, built once: a refresh asks for every attribute and dimension.
constexpr int pdmStyleCachedDimensions = 32;

struct PdmStyleTable
{
    // An attribute's number is its position here, so the order of the add() calls below matters: a
    // line inserted in the middle shifts the number of every later attribute.
    QVector<PdmStyleRecord> records;
    QVector<QString> names; // attribute * pdmStyleCachedDimensions + dimension
    QVector<QString> subKeys;

    PdmStyleTable()
    {
        const QMetaType intType = QMetaType::fromType<int>();
        const QMetaType boolType = QMetaType::fromType<bool>();
        const QMetaType doubleType = QMetaType::fromType<double>();
        const QMetaType stringType = QMetaType::fromType<QString>();
        const QMetaType bytesType = QMetaType::fromType<QByteArray>();
        // An invalid default means that the attribute has no built-in value: a resolution that
        // finds nothing returns an invalid variant, and the typed readers report it as not found.
        const QVariant none;
        const auto add = [this](const char *key, int flag, QMetaType type, const QVariant &value) {
            records.append({int(records.size()), QString::fromLatin1(key), flag, type, value});
        };
        add("pdmSDimensionDigits", PdmStyle::DigitsChanged, intType, none);
        add("pdmSStylePlotType", PdmStyle::DrawingChanged, intType, none);
        add("pdmSStyleLinePen", PdmStyle::DrawingChanged, bytesType, none);
        add("pdmSStyleMarkPen", PdmStyle::DrawingChanged, bytesType, none);
        add("pdmSStyleMarkBrush", PdmStyle::DrawingChanged, bytesType, none);
        add("pdmSStyleMarkStyle", PdmStyle::DrawingChanged, intType, none);
        add("pdmSStyleMarkSize", PdmStyle::DrawingChanged, intType, none);
        add("pdmSStyleInterpMode", PdmStyle::DrawingChanged, boolType, none);
        add("pdmSStyleClassifyMode", PdmStyle::DrawingChanged, boolType, none);
        add("pdmSStyleClassifyFilter", PdmStyle::DrawingChanged, stringType, none);
        add("pdmSStyleTextFont", PdmStyle::DrawingChanged, bytesType, none);
        add("pdmSStyleTextColor", PdmStyle::DrawingChanged, bytesType, none);
        add("pdmSLimitsAuto", PdmStyle::LimitsChanged, boolType, QVariant(true));
        add("pdmSLimitsFirst", PdmStyle::LimitsChanged, doubleType, none);
        add("pdmSLimitsLast", PdmStyle::LimitsChanged, doubleType, none);
        add("pdmSLimitsInv", PdmStyle::LimitsChanged, boolType, QVariant(false));
        add("pdmSLimitsHasBackup", PdmStyle::LimitsChanged, boolType, QVariant(false));
        add("pdmSLimitsLeftBackup", PdmStyle::LimitsChanged, doubleType, none);
        // Lower-case "b": the stored name of every project.
        add("pdmSLimitsRightbackup", PdmStyle::LimitsChanged, doubleType, none);
        add("pdmSLimitsLog", PdmStyle::LimitsChanged, boolType, QVariant(false));
        add("pdmSLimitsFormat", PdmStyle::LimitsChanged, stringType, none);
        add("pdmSLimitsTipFormat", PdmStyle::LimitsChanged, stringType, none);
        add("pdmSLimitsTitle", PdmStyle::TitleChanged, stringType, none);
        add("pdmSLimitsIdxAuto", PdmStyle::LimitsChanged, boolType, QVariant(true));
        add("pdmSLimitsIdxFirst", PdmStyle::LimitsChanged, doubleType, none);
        add("pdmSLimitsIdxLast", PdmStyle::LimitsChanged, doubleType, none);
        add("pdmSLimitsIdxInv", PdmStyle::LimitsChanged, boolType, QVariant(false));
        add("pdmSWorkUnit", PdmStyle::WorkChanged, stringType, none);
        add("pdmSWorkDatum", PdmStyle::WorkChanged, intType, QVariant(1));
        add("pdmSWorkTvd", PdmStyle::WorkChanged, boolType, QVariant(false));
        add("pdmSSampleDetection", PdmStyle::SamplesChanged, doubleType, none);
        add("pdmSSampleValidMin", PdmStyle::SamplesChanged, doubleType, none);
        add("pdmSSampleValidMax", PdmStyle::SamplesChanged, doubleType, none);

        // Dimension 0 has an empty sub-key, so its name is the plain key; dimension 1 gives "1".
        for (int d = 0; d < pdmStyleCachedDimensions; ++d)
            subKeys.append(d < 1 ? QString() : QString::number(d));
        // Filled row by row, in step with the index used by attributeName(): attribute 13 at
        // dimension 2 is at 13 * 32 + 2 = 418 and holds "pdmSLimitsFirst2". The loop needs the
        // finished records and sub-keys.
        for (const PdmStyleRecord &record : records) {
            for (int d = 0; d < pdmStyleCachedDimensions; ++d)
                names.append(record.key + subKeys.at(d));
        }
    }
};

// Built before main runs, read only afterwards.
const PdmStyleTable pdmStyleTable;

} // namespace

// The number must be that of a table record, here and in the other lookups: QVector::at() checks
// it with an assertion only.
QString PdmStyle::attributeKey(int attribute)
{
    CALL_STACK_SCOPE("PdmStyle::attributeKey");
    return pdmStyleTable.records.at(attribute).key;
}

int PdmStyle::attributeChangeFlag(int attribute)
{
    CALL_STACK_SCOPE("PdmStyle::attributeChangeFlag");
    return pdmStyleTable.records.at(attribute).changeFlag;
}

QMetaType PdmStyle::attributeType(int attribute)
{
    CALL_STACK_SCOPE("PdmStyle::attributeType");
    return pdmStyleTable.records.at(attribute).type;
}

QVariant PdmStyle::attributeDefault(int attribute)
{
    CALL_STACK_SCOPE("PdmStyle::attributeDefault");
    return pdmStyleTable.records.at(attribute).defaultValue;
}

// Dimensions below 1 share the empty sub-key. From 32 on the text is built at each call, so 40
// gives "40" in the same form as the cached ones.
QString PdmStyle::subKey(int dimension)
{
    CALL_STACK_SCOPE("PdmStyle::subKey");
    if (dimension < 1)
        return QString();
    if (dimension < pdmStyleCachedDimensions)
        return pdmStyleTable.subKeys.at(dimension);
    return QString::number(dimension);
}

QString PdmStyle::attributeName(int attribute, const QString &subKey)
{
    CALL_STACK_SCOPE("PdmStyle::attributeName");
    if (subKey.isEmpty())
        return pdmStyleTable.records.at(attribute).key;
    return pdmStyleTable.records.at(attribute).key + subKey;
}

// Gives the same text as the other overload with subKey(dimension), but takes the names of
// dimensions 1 to 31 from the table without joining strings.
QString PdmStyle::attributeName(int attribute, int dimension)
{
    CALL_STACK_SCOPE("PdmStyle::attributeName");
    if (dimension < 1)
        return pdmStyleTable.records.at(attribute).key;
    if (dimension < pdmStyleCachedDimensions)
        return pdmStyleTable.names.at(attribute * pdmStyleCachedDimensions + dimension);
    return pdmStyleTable.records.at(attribute).key + QString::number(dimension);
}

QString PdmStyle::contextGroupName(const QString &context)
{
    CALL_STACK_SCOPE("PdmStyle::contextGroupName");
    if (context.isEmpty())
        return QString();
    return QLatin1String("PDMSTYLE_") + context;
}

// A context "Plot" gives "PDMSTYLE_Plot_DEFAULT" here and "PDMSTYLE_Plot" in contextGroupName().
// No context means no group, so both then return a null text rather than a bare prefix.
QString PdmStyle::contextDefaultGroupName(const QString &context)
{
    CALL_STACK_SCOPE("PdmStyle::contextDefaultGroupName");
    if (context.isEmpty())
        return QString();
    return QLatin1String("PDMSTYLE_") + context + QLatin1String("_DEFAULT");
}

QString PdmStyle::sectionStyleName()
{
    CALL_STACK_SCOPE("PdmStyle::sectionStyleName");
    return QStringLiteral("style");
}

void PdmStyle::registerMetaTypes()
{
    CALL_STACK_SCOPE("PdmStyle::registerMetaTypes");
    // The static initialiser runs the lambda once, at the first call, and C++ guarantees that
    // across threads too. The names let Qt find the types when a queued signal carries them.
    static const bool registered = [] {
        qRegisterMetaType<PdmStyle::Style>("PdmStyle::Style");
        qRegisterMetaType<PdmStyle::Level>("PdmStyle::Level");
        qRegisterMetaType<QSet<int>>("QSet<int>");
        qRegisterMetaType<PdmSharedSemantic>("PdmSharedSemantic");
        return true;
    }();
    Q_UNUSED(registered);
}

PdmStyle::PdmStyle(QObject *parent) : QObject(parent)
{
    CALL_STACK_SCOPE("PdmStyle::PdmStyle");
    registerMetaTypes();
}

PdmStyle::~PdmStyle()
{
    CALL_STACK_SCOPE("PdmStyle::~PdmStyle");
}

// The signal is named by text because a plain QObject does not declare it. Qt checks such names
// only at run time, so renaming objectChanged() or monitorObject() breaks this without a compile
// error.
void PdmStyle::connectToObjectChanged(const QObject *object)
{
    CALL_STACK_SCOPE("PdmStyle::connectToObjectChanged");
    if (object)
        connect(object, SIGNAL(objectChanged()), this, SLOT(monitorObject()));
}

// Each call adds three more connections, without Qt::UniqueConnection: the caller must not pass
// the same semantic twice, or one change would run monitorObject() twice.
void PdmStyle::connectToAttributeChanges(const PdmBaseObject *semantic)
{
    CALL_STACK_SCOPE("PdmStyle::connectToAttributeChanges");
    if (!semantic)
        return;
    connect(semantic, &PdmBaseObject::objectAttributeAdded, this, &PdmStyle::monitorObject);
    connect(semantic, &PdmBaseObject::objectAttributeRemoved, this, &PdmStyle::monitorObject);
    connect(semantic, &PdmBaseObject::objectAttributeCleared, this, &PdmStyle::monitorObject);
}

void PdmStyle::followOwnChanges()
{
    CALL_STACK_SCOPE("PdmStyle::followOwnChanges");
    connect(this, &PdmStyle::styleAttributeChanged, this, &PdmStyle::monitorObject);
}

void PdmStyle::connectToCatalogue(PdmSemanticManager *manager)
{
    CALL_STACK_SCOPE("PdmStyle::connectToCatalogue");
    if (!manager)
        return;
    connect(manager, &PdmSemanticManager::semanticRemoved, this, &PdmStyle::monitorSemantics);
    // A semantic that comes back (undo of its removal) supplies its values again.
    connect(manager, &PdmSemanticManager::semanticAdded, this, &PdmStyle::monitorSemantics);
}

// The null semantic tells refreshStyle() to judge by the sender of the signal whether a new read
// is needed.
void PdmStyle::monitorObject()
{
    CALL_STACK_SCOPE("PdmStyle::monitorObject");
    refreshStyle(PdmSharedSemantic());
}

void PdmStyle::monitorSemantics(PdmSharedSemantic semantic)
{
    CALL_STACK_SCOPE("PdmStyle::monitorSemantics");
    refreshStyle(semantic);
}
