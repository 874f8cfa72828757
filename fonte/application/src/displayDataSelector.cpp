#include "displayDataSelector.h"

#include "selectDataDlg.h"

#include "project.h"

#include "callStack.h"
#include "pdmDataManager.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

// A chosen item may be an object that only the chooser's tree holds (a model's groups): it is
// kept until the event loop runs again, so the page or display asked for is built from it.
QVariantList keptUntilIdle(Project *project, const QVariantList &chosen)
{
    PdmDataManager *dm = project ? project->dataManager() : nullptr;
    QList<QSharedPointer<PdmBaseObject>> kept;
    for (const QVariant &value : chosen) {
        if (dm && value.userType() == qMetaTypeId<PdmId>())
            kept << dm->object(value.value<PdmId>());
    }
    if (!kept.isEmpty())
        QTimer::singleShot(0, QCoreApplication::instance(), [kept]() {});
    return chosen;
}

// The data chooser, as a tool window without parent.
class DisplayDataListSelector : public DisplayDataSelector
{
public:
    QVariantList selectDisplayData(Project *project, const QString &typeName, DisplayOrgManager *owner) override
    {
        CALL_STACK_SCOPE("DisplayDataListSelector::selectDisplayData");
        SelectDataDlg dialog(project, typeName, QVariant(), owner, nullptr, Qt::Tool);
        return dialog.exec() == QDialog::Accepted ? keptUntilIdle(project, dialog.selectedData()) : QVariantList();
    }
    QVariantList selectTemplateData(Project *project, int templateIndex, DisplayOrgManager *owner) override
    {
        CALL_STACK_SCOPE("DisplayDataListSelector::selectTemplateData");
        SelectDataDlg dialog(project, templateIndex, owner, nullptr, Qt::Tool);
        return dialog.exec() == QDialog::Accepted ? keptUntilIdle(project, dialog.selectedData()) : QVariantList();
    }
};

DisplayDataSelector *&displayDataSelectorSlot()
{
    static DisplayDataSelector *selector = nullptr;
    return selector;
}

} // namespace

DisplayDataSelector::~DisplayDataSelector() = default;

DisplayDataSelector *DisplayDataSelector::current()
{
    CALL_STACK_SCOPE("DisplayDataSelector::current");
    static DisplayDataListSelector plainList;
    DisplayDataSelector *selector = displayDataSelectorSlot();
    return selector ? selector : &plainList;
}

void DisplayDataSelector::setCurrent(DisplayDataSelector *selector)
{
    CALL_STACK_SCOPE("DisplayDataSelector::setCurrent");
    displayDataSelectorSlot() = selector;
}
