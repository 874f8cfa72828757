#ifndef BMIKINETICS_H
#define BMIKINETICS_H

#include "bmiExport.h"

#include "pdm.h"

#include <QList>
#include <QMap>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

class PdmDataManager;
class PdmuUndoCommand;
class QTextStream;
class QWidget;

class BmiKineticsModel;
class BmiKineticsComponent;
class BmiKineticsTemplate;

typedef QSharedPointer<BmiKineticsModel> BmiKineticsModelPtr;
typedef QSharedPointer<BmiKineticsComponent> BmiKineticsComponentPtr;
typedef QSharedPointer<BmiKineticsTemplate> BmiKineticsTemplatePtr;

// One component as the editors hold it; -99999 marks a missing number.
struct BMI_EXPORT BmiKineticsCompInfo
{
    QString name;
    QString color;
    double proportion = -99999.0;
    double freqFact = -99999.0;
    bool operator==(const BmiKineticsCompInfo &other) const;
};

// One row of an activation-energy table.
struct BMI_EXPORT BmiKineticsDataValue
{
    double proportion = -99999.0;
    double freqFact = -99999.0;
    bool operator==(const BmiKineticsDataValue &other) const;
};

// Energy (kJ/mole) -> row, by component name.
typedef QMap<double, BmiKineticsDataValue> BmiKineticsDataTable;
typedef QMap<QString, BmiKineticsDataTable> BmiKineticsDataTables;
typedef QMap<int, QVariant> BmiKineticsFieldValues;

// The project's library of kinetic models and composition templates: project-level curve
// groups listed by name and id in object attributes of the project (and, for components, of
// the model's group). The store changes the model directly and records nothing for undo.
class BMI_EXPORT BmiKinetics
{
public:
    enum DescField { Name, Reference, Type, Age, Formation, Basin, Description, DescFieldCount };
    enum OtherField { HydrogenIndex, CompFreqFact, OtherFieldCount };
    enum CompCurve { CompName, CompProportion, CompFreqFactCurve, CompColor, CompCurveCount };
    enum DataCurve { DataProportion, DataFreqFact, DataCurveCount };
    enum ComponentField { ComponentName, ComponentFieldCount };
    enum TemplateField { TemplateName, TemplateFieldCount };
    enum TemplateCurve { TemplateCompName, TemplateCompColor, TemplateCurveCount };
    enum Part { Models = 1, Templates = 2 };

    static constexpr double kNa = -99999.0;

    // Keys and titles (titles translated in the context "BmiKinetics").
    static QString descFieldKey(int field);
    static QString descFieldTitle(int field);
    static QStringList descFieldTitles();
    static QString otherFieldKey(int field);
    static QString otherFieldTitle(int field);
    static QString compCurveKey(int curve);
    static QString compCurveTitle(int curve);
    static QString compCurveUnit(int curve);
    static QString dataCurveKey(int curve);
    static QString dataCurveTitle(int curve);
    static QString dataCurveUnit(int curve);
    static QString componentFieldKey(int field);
    static QString componentFieldTitle(int field);
    static QString templateFieldKey(int field);
    static QString templateFieldTitle(int field);
    static QString templateCurveKey(int curve);
    static QString templateCurveTitle(int curve);
    static QString energyTitle();
    static QString energyUnit();
    // "%" for 1, "1/s" for 2, empty otherwise.
    static QString columnUnit(int column);

    // Empty when the name can enter a list; otherwise why not (empty, blank, or holding the
    // list separator, which would split the entry and pair names with the wrong ids).
    static QString nameProblem(const QString &name);

    // Lists. A holder is the project (models, templates) or a model's group (components).
    static QStringList kineticsNames(const PdmSharedBaseObject &holder);
    static QList<PdmId> kineticsIds(const PdmSharedBaseObject &holder);
    static QStringList templateNames(const PdmSharedProject &project);
    static QList<PdmId> templateIds(const PdmSharedProject &project);
    static QList<PdmSharedCurveGroup> componentGroups(const PdmSharedProject &project,
                                                      const PdmSharedCurveGroup &model);
    // False with a message when a holder's name and id lists differ in length: lookups then
    // find nothing rather than pair a name with another item's id.
    static bool listsAgree(const PdmSharedBaseObject &holder, const QString &prefix, QString *message = nullptr);

    static PdmSharedCurveGroup findKineticsGroup(const PdmSharedProject &project, const QString &name);
    static PdmSharedCurveGroup findTemplateGroup(const PdmSharedProject &project, const QString &name);
    static PdmSharedCurveGroup findComponentGroup(const PdmSharedProject &project, const PdmSharedCurveGroup &model,
                                                  const QString &name);

    // Registered with the data manager, not in the project; null and "\n" + the reason appended
    // to the error text on failure (a name that nameProblem refuses is such a failure).
    static PdmSharedCurveGroup createKineticsGroup(PdmDataManager *dataManager, const QString &name, QString *error);
    static PdmSharedCurveGroup createComponentGroup(PdmDataManager *dataManager, const QString &modelName,
                                                    const QString &componentName, QString *error);
    static PdmSharedCurveGroup createTemplateGroup(PdmDataManager *dataManager, const QString &name, QString *error);

    static void addKineticsGroup(const PdmSharedProject &project, const PdmSharedCurveGroup &group);
    static void addTemplateGroup(const PdmSharedProject &project, const PdmSharedCurveGroup &group);
    static void addComponentGroup(const PdmSharedProject &project, const PdmSharedCurveGroup &model,
                                  const PdmSharedCurveGroup &component);
    static void removeKineticsGroup(const PdmSharedProject &project, PdmDataManager *dataManager,
                                    const PdmSharedCurveGroup &group);
    static void removeTemplateGroup(const PdmSharedProject &project, PdmDataManager *dataManager,
                                    const PdmSharedCurveGroup &group);
    static void removeComponentGroup(const PdmSharedProject &project, PdmDataManager *dataManager,
                                     const PdmSharedCurveGroup &model, const PdmSharedCurveGroup &component);

    static BmiKineticsModelPtr openKinetics(const PdmSharedProject &project, const QString &name);
    static BmiKineticsTemplatePtr openTemplate(const PdmSharedProject &project, const QString &name);
    static QList<BmiKineticsModelPtr> allKinetics(const PdmSharedProject &project);
    static QList<BmiKineticsTemplatePtr> allTemplates(const PdmSharedProject &project);

    // Library files. Export loads everything first and replaces the file only when the whole
    // text is written. Import reads and checks the whole file in memory before it changes
    // anything: on any error the project is as it was. With a parent command the change is made
    // by children of that command (one undo step once it is pushed); without one it is applied
    // at once (a new project's set-up).
    static bool exportFile(const PdmSharedProject &project, const QString &fileName, QString *error,
                           int parts = Models | Templates);
    static bool importFile(PdmDataManager *dataManager, const PdmSharedProject &project, const QString &fileName,
                           QString *error, int parts = Models | Templates, PdmuUndoCommand *parent = nullptr);
    static void writeTemplates(const QList<BmiKineticsTemplatePtr> &templates, QTextStream &stream);
    static void writeKinetics(const QList<BmiKineticsModelPtr> &models, QTextStream &stream);
    // The whole file text (banner and the parts of the mask); false with the loading error.
    static bool exportText(const PdmSharedProject &project, QString *text, QString *error,
                           int parts = Models | Templates);

    // The component table of a model or template, the activation-energy tables of a model.
    static QList<BmiKineticsCompInfo> components(const BmiKineticsModelPtr &model);
    static QList<BmiKineticsCompInfo> components(const BmiKineticsTemplatePtr &item);
    static BmiKineticsDataTables dataTables(const BmiKineticsModelPtr &model);
};

// One kinetic model; every accessor reads the group at the time of the call.
class BMI_EXPORT BmiKineticsModel
{
public:
    BmiKineticsModel(const PdmSharedProject &project, const PdmSharedCurveGroup &group);

    PdmSharedProject project;
    PdmSharedCurveGroup group;

    QString name() const;
    QVariant descField(int field) const;
    QVariant otherField(int field) const;
    // False with the store's reason when field 0 (the name) is refused.
    bool setDescField(int field, const QVariant &value, QString *message = nullptr);
    void setOtherField(int field, const QVariant &value);
    // False, and nothing changes, for a name that nameProblem refuses (its text in message).
    bool rename(const QString &name, QString *message = nullptr);
    PdmSharedCurve compCurve(int curve) const;
    BmiKineticsComponentPtr component(const QString &name) const;
    QList<BmiKineticsComponentPtr> components() const;
    bool loadData(QString *error) const;
};

class BMI_EXPORT BmiKineticsComponent
{
public:
    explicit BmiKineticsComponent(const PdmSharedCurveGroup &group);

    PdmSharedCurveGroup group;

    QString name() const;
    PdmSharedIndex energyIndex() const;
    PdmSharedCurve dataCurve(int curve) const;
};

class BMI_EXPORT BmiKineticsTemplate
{
public:
    BmiKineticsTemplate(const PdmSharedProject &project, const PdmSharedCurveGroup &group);

    PdmSharedProject project;
    PdmSharedCurveGroup group;

    QString name() const;
    QVariant field(int field) const;
    // False with the store's reason when the name is refused.
    bool setField(int field, const QVariant &value, QString *message = nullptr);
    // False, and nothing changes, for a name that nameProblem refuses (its text in message).
    bool rename(const QString &name, QString *message = nullptr);
    PdmSharedCurve curve(int curve) const;
    bool loadData(QString *error) const;
};

// The hook that tests replace to reach the failure of a model group's creation (a data store
// that refuses it): null means the normal step; false with a reason refuses the group.
struct BmiKineticsHooks
{
    bool (*kineticsGroup)(const QString &name, QString *reason) = nullptr;
};
BMI_EXPORT BmiKineticsHooks &bmiKineticsHooks();

// #105's entry points, now calls into the store.
enum BmiKineticsParts { BmiKineticsModels = 1, BmiKineticsTemplates = 2 };

BMI_EXPORT bool bmiImportKineticsFile(PdmDataManager *dataManager, const PdmSharedProject &project,
                                      const QString &fileName, QString *errorText,
                                      int parts = BmiKineticsModels | BmiKineticsTemplates);

// The kinetic model of that name; null when the library has none.
BMI_EXPORT PdmSharedCurveGroup bmiKineticsLookup(const PdmSharedProject &project, const QString &name);

// A new project imports the library file (models, then templates) without an undo command; an
// opened one returns true at once. False with the import's message when the file is missing
// or wrong.
BMI_EXPORT bool bmiSetupProjectKinetics(const PdmSharedProject &project, PdmDataManager *dataManager,
                                        const QString &kineticsFile, QWidget *widget, bool newProject,
                                        QString *message);

#endif
