#ifndef SAVEDVIEWSFIXTURE_H
#define SAVEDVIEWSFIXTURE_H

// A project in memory with its file registry in a temporary folder, the organiser with the
// fake display kinds, and the saved views manager over them.

#include "../displayorg/displayOrgTestKinds.h"

#include "applicationBody.h"
#include "displayOrgPage.h"
#include "displayOrgTab.h"
#include "pdmDataManager.h"
#include "pdmObject.h"
#include "pdmProject.h"
#include "pdmfmAppFolders.h"
#include "pdmfmFileManager.h"
#include "project.h"
#include "savedViewsManager.h"

#include <QTemporaryDir>
#include <QWidget>

#include <memory>

struct SavedViewsFixture
{
    SavedViewsFixture(bool stateEnabled = true, bool clearState = false)
    {
        ApplicationBody::registerFileKinds(&folders);
        project = std::make_unique<Project>(&folders, nullptr);
        project->setProject(project->dataManager()->createShared(new PdmProject));
        project->fileManager()->setupComponent(true, dir.path(), setupMessage);
        organiser.kind.withData = {QStringLiteral("A"), QStringLiteral("B")};
        tab = std::make_unique<DisplayOrgTab>(organiser.manager.get());
        organiser.manager->setTab(tab.get());
        tab->resize(400, 300);
        tab->show();
        manager = std::make_unique<SavedViewsManager>(organiser.manager.get(), stateEnabled, clearState, &window);
    }
    ~SavedViewsFixture()
    {
        manager.reset();
        tab.reset();
    }
    PdmProject *root() const { return project->pdmProject().data(); }
    DisplayOrgPage *addPage(const QString &type = QStringLiteral("A"))
    {
        return tab->addDisplayTab(type, QVariantList(), type, false);
    }
    // A stored view as the project database would hold it.
    void storeView(int index, const QString &name, const QString &group = QString(),
                   const QVariantMap &state = QVariantMap())
    {
        PdmDataManager *dm = project->dataManager();
        auto control = dm->createShared(new PdmBaseObject(PdmId()));
        control->addObjectAttribute(QStringLiteral("name"), name);
        control->addObjectAttribute(QStringLiteral("group"), group);
        root()->addObjectAttributeGroup(QStringLiteral("SavedViewsState%1").arg(index), PdmBaseObjectHandle(control));
        auto data = dm->createShared(new PdmBaseObject(PdmId()));
        for (auto it = state.constBegin(); it != state.constEnd(); ++it)
            data->addObjectAttribute(it.key(), it.value());
        root()->addObjectAttributeGroup(QStringLiteral("SavedViewsStateData%1").arg(index), PdmBaseObjectHandle(data));
    }

    QTemporaryDir dir;
    PdmfmAppFolders folders;
    QString setupMessage;
    std::unique_ptr<Project> project;
    TestOrganiser organiser;
    std::unique_ptr<DisplayOrgTab> tab;
    QWidget window;
    std::unique_ptr<SavedViewsManager> manager;
};

#endif
