#ifndef MODELINGKINDTESTSUPPORT_H
#define MODELINGKINDTESTSUPPORT_H

// Shared by the tests of the modelling display kinds: a model table at project level, and an
// organiser with the pending kinds, the program's template files and one real kind on a tab.
#include "projectTreeFixture.h"

#include "displayOrgManager.h"
#include "displayOrgPendingKind.h"
#include "displayOrgPendingTemplate.h"
#include "displayOrgTab.h"

#include <QList>
#include <QString>
#include <QTest>
#include <QVariantList>
#include <QVariantMap>
#include <QWidget>
#include <QStringList>

#include <memory>

inline PdmSharedCurveGroup modelingKindProjectGroup(ProjectTreeFixture *f, const QString &name,
                                                    const QString &modelName)
{
    PdmSharedCurveGroup group =
        projectTreeFixtureGroup(f->dm, PdmSharedWell(), name, PdmIndex::SequentialKind, 0.0, 3.0, 1.0);
    if (!modelName.isEmpty())
        group->addObjectAttribute(QStringLiteral("Modeling::ModelName"), modelName);
    f->root->addCurveGroup(PdmCurveGroupHandle(group));
    return group;
}

template <typename Kind>
struct ModelingKindOrganiser
{
    DisplayOrgManager organiser;
    DisplayOrgPendingKind pending{organiser.registry()};
    DisplayOrgPendingTemplate pendingTemplate;
    Kind kind{&organiser};
    std::unique_ptr<DisplayOrgTab> tab;
    bool loaded = false;

    ModelingKindOrganiser(Project *project, const QString &className)
    {
        for (const QString &name : DisplayOrgPendingKind::classNames())
            organiser.registerType(name, &pending);
        for (const QString &name : DisplayOrgPendingKind::templateClassNames())
            organiser.registerTemplateInterface(name, &pendingTemplate);
        // Registered after the pending kinds, the kind takes its class name over.
        organiser.registerType(className, &kind);
        kind.setProject(project);
        const QString dir = QStringLiteral(ZORNA_CONFIG_DIR);
        QString error;
        loaded = organiser.loadTemplates(
            {dir + QStringLiteral("/displayTemplates.lua"), dir + QStringLiteral("/displayTemplatesBm.lua"),
             dir + QStringLiteral("/displayTemplatesPA.lua")},
            error);
        tab = std::make_unique<DisplayOrgTab>(&organiser);
        organiser.setTab(tab.get());
    }
    ~ModelingKindOrganiser() { tab.reset(); }
};

// The text form of a data list with state decodes, passes the check unchanged and gives the list
// without state; a widget of another kind is described by nothing.
template <typename Kind>
void modelingKindTextFormChecks(Kind &kind, const QVariantList &withState, const QVariantList &plain)
{
    QVariantList decoded = kind.decodeData(kind.encodeData(withState));
    bool changed = true;
    QString message;
    QVERIFY2(kind.checkData(decoded, &changed, &message), qPrintable(message));
    QVERIFY(!changed);
    QCOMPARE(decoded, plain);
    QWidget other;
    QVERIFY(kind.data(&other, true).isEmpty());
    QVERIFY(!kind.toolBar(&other));
    QVERIFY(!kind.menu(&other));
    QVERIFY(kind.stateAttributes(&other).isEmpty());
}

// Opens one display on a page, saves the organiser's state, restores it in a new organiser and
// hands the viewers that came back to check (while they live).
template <typename Kind, typename Viewer, typename Check>
void modelingKindPageComesBack(Project *project, const QString &className, const QString &typeName,
                               const QVariantList &data, Check check)
{
    QVariantMap state;
    {
        ModelingKindOrganiser<Kind> first(project, className);
        QVERIFY(first.loaded);
        first.tab->addDisplayTab(typeName, data);
        QCOMPARE(first.tab->template findChildren<Viewer *>().size(), 1);
        state = first.organiser.saveState();
    }
    ModelingKindOrganiser<Kind> second(project, className);
    QVERIFY(second.loaded);
    QString error;
    QVERIFY2(second.organiser.restoreState(state, &error), qPrintable(error));
    check(second.tab->template findChildren<Viewer *>());
}

#endif
