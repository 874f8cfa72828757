/*
 * Opens the temperature and vitrinite profile pages of a model. Both follow the same path:
 * thermalGroups turns the data list into groups in a fixed order plus the model name, an auxiliary
 * group with its curves is computed from them, and the widget receives all of it with a template
 * file. A list that cannot be resolved gives null, while a failed auxiliary group gives a label
 * with the reason. In the other direction viewerGroups reads the groups from an open page so that
 * data can list them.
 */
#include "displayModelingThermalInterface.h"

#include "bmiModel.h"
#include "bmiSession.h"
#include "displayViewerModelingThermalProfile.h"
#include "displayViewerModelingThermalWidget.h"
#include "project.h"

#include "callStack.h"
#include "lithologyManager.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmvInit.h"

#include <QCoreApplication>
#include <QLabel>

namespace {

// The groups of a thermal display and the model's name: through the model when the list names
// one (3 entries), else the groups named one after the other (3 + kinds entries).
bool thermalGroups(PdmDataManager *dm, const QVariantList &data, const QList<int> &kinds,
                   QList<PdmSharedCurveGroup> *groups, QString *modelName)
{
    // False means the outputs must not be used: groups may already hold some entries by then, null
    // ones among them.
    if (!dm)
        return false;
    // Length alone tells the two forms apart. With the three temperature kinds, 3 entries name a
    // model and 5 name the groups; with the four vitrinite kinds it is 3 or 6. A single kind would
    // make both forms 3 long, so callers need to ask for at least two.
    if (data.size() == 3) {
        const auto model = dm->typedObject<BmiMain::SessionModelGroups>(data.at(2).value<PdmId>());
        if (!model)
            return false;
        // Groups are appended in the order of kinds, and the callers rely on it when they use
        // groups.at(0), groups.at(1) and so on. A kind the model lacks still takes its place, as a
        // null pointer.
        for (int kind : kinds)
            *groups << dm->typedObject<PdmCurveGroup>(model->groups().value(kind));
        *modelName = model->modelName();
    } else if (data.size() == 2 + kinds.size()) {
        // The ids must come in the same order as kinds, since nothing here compares a group with
        // the kind expected at its position.
        for (int i = 2; i < data.size(); ++i)
            *groups << dm->typedObject<PdmCurveGroup>(data.at(i).value<PdmId>());
        // No model object is at hand in this form, so the name comes from the first group's
        // attribute. That group may be null when its id was not found, hence the test; the name
        // then stays empty.
        if (groups->first())
            *modelName = groups->first()->objectAttribute(QStringLiteral("Modeling::ModelName")).toString();
    } else {
        return false;
    }
    // One missing group is enough to refuse the whole set, as is an empty model name.
    return !groups->contains(PdmSharedCurveGroup()) && !modelName->isEmpty();
}

// The frame of a model whose profile could not be made says why.
QWidget *profileFailure(const QString &modelName, QWidget *parent)
{
    auto *label = new QLabel(
        QCoreApplication::translate("DisplayModelingTemperatureInterface",
                                    "O perfil do modelo %1 não pôde ser montado: um grupo do modelo não foi lido "
                                    "ou a geohistória não tem idades.")
            .arg(modelName),
        parent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    // The text is also kept as a property, so the reason can be read from the widget without
    // knowing that it is a QLabel.
    label->setProperty("displayError", label->text());
    return label;
}

// Lists the groups in the order createInstance asks for their kinds, so the ids written by data
// match the positions thermalGroups expects. The failure label is neither viewer class and gives
// an empty list.
QList<PdmSharedCurveGroup> viewerGroups(QWidget *widget, bool vitrinite)
{
    if (vitrinite) {
        auto *viewer = qobject_cast<DisplayViewerModelingVitriniteWidget *>(widget);
        if (!viewer)
            return {};
        return {viewer->layerGroup(), viewer->geohistoryGroup(), viewer->roGroup(), viewer->bhtGroup()};
    }
    auto *viewer = qobject_cast<DisplayViewerModelingTemperatureWidget *>(widget);
    if (!viewer)
        return {};
    return {viewer->layerGroup(), viewer->geohistoryGroup(), viewer->bhtGroup()};
}

} // namespace

DisplayModelingTemperatureInterface::DisplayModelingTemperatureInterface(DisplayOrgManager *owner)
    : DisplayModelingKind(owner, QStringLiteral("DisplayViewerModelingTemperatureWidget"),
                          "DisplayViewerModelingTemperatureWidget")
{
}

QWidget *DisplayModelingTemperatureInterface::createInstance(QWidget *parent, const QString &, const QVariantMap &,
                                                             const QVariantList &data, const QVariantMap &)
{
    CALL_STACK_SCOPE("DisplayModelingTemperatureInterface::createInstance");
    Project *open = project();
    QList<PdmSharedCurveGroup> groups;
    QString modelName;
    // The open project is tested first because the call after it already needs its data manager.
    // The kinds fix the positions used below: 0 is the layer output, 1 the geohistory output, 2
    // the borehole temperature.
    if (!open || !thermalGroups(open->dataManager(), data, {BmiLayerOutput, BmiGeohistoryOutput, BmiBoreholeTemperature},
                                &groups, &modelName))
        return nullptr;
    QList<PdmSharedCurve> curves;
    const PdmSharedCurveGroup aux = createAuxTemperatureGroup(open->dataManager(), modelName, groups.at(0),
                                                              groups.at(1), groups.at(2), &curves);
    // By now the groups and the name are known, so the page opens with an explanation in place of
    // the profile instead of being refused with null.
    if (!aux)
        return profileFailure(modelName, parent);
    // The template comes from the configuration folder only.
    return new DisplayViewerModelingTemperatureWidget(
        open->pdmProject(), open->dataManager(), open->markerManager(), open->imageManager(), open->lithologyManager(),
        modelName, pdmvFindConfigFile(QStringLiteral("modelingTemperatureTemplate.lua")), groups.at(0), groups.at(1),
        groups.at(2), aux, curves, busyBar(), parent);
}

QVariantList DisplayModelingTemperatureInterface::data(QWidget *widget, bool withState)
{
    CALL_STACK_SCOPE("DisplayModelingTemperatureInterface::data");
    // An empty result means the widget is not a temperature page; a real one always yields three
    // entries here.
    const QList<PdmSharedCurveGroup> groups = viewerGroups(widget, false);
    if (groups.isEmpty())
        return {};
    return displayModelingDataList(QStringLiteral("AnalysisTemperatureDisplay"), 0x100000, groups, withState);
}

DisplayModelingVitriniteInterface::DisplayModelingVitriniteInterface(DisplayOrgManager *owner)
    : DisplayModelingKind(owner, QStringLiteral("DisplayViewerModelingVitriniteWidget"),
                          "DisplayViewerModelingVitriniteWidget")
{
}

QWidget *DisplayModelingVitriniteInterface::createInstance(QWidget *parent, const QString &, const QVariantMap &,
                                                           const QVariantList &data, const QVariantMap &)
{
    CALL_STACK_SCOPE("DisplayModelingVitriniteInterface::createInstance");
    Project *open = project();
    QList<PdmSharedCurveGroup> groups;
    QString modelName;
    // Vitrinite needs one kind more than temperature, and it sits at position 2, which moves the
    // borehole temperature to position 3. The calls below and viewerGroups use this same order.
    if (!open
        || !thermalGroups(open->dataManager(), data,
                          {BmiLayerOutput, BmiGeohistoryOutput, BmiVitrinite, BmiBoreholeTemperature}, &groups,
                          &modelName))
        return nullptr;
    QList<PdmSharedCurve> curves;
    const PdmSharedCurveGroup aux = createAuxVitriniteGroup(open->dataManager(), modelName, groups.at(0), groups.at(1),
                                                            groups.at(2), groups.at(3), &curves);
    if (!aux)
        return profileFailure(modelName, parent);
    return new DisplayViewerModelingVitriniteWidget(
        open->pdmProject(), open->dataManager(), open->markerManager(), open->imageManager(), open->lithologyManager(),
        modelName, pdmvFindConfigFile(QStringLiteral("modelingVitriniteTemplate.lua")), groups.at(0), groups.at(1),
        groups.at(2), groups.at(3), aux, curves, busyBar(), parent);
}

QVariantList DisplayModelingVitriniteInterface::data(QWidget *widget, bool withState)
{
    CALL_STACK_SCOPE("DisplayModelingVitriniteInterface::data");
    const QList<PdmSharedCurveGroup> groups = viewerGroups(widget, true);
    if (groups.isEmpty())
        return {};
    return displayModelingDataList(QStringLiteral("AnalysisVitriniteDisplay"), 0x100000, groups, withState);
}
