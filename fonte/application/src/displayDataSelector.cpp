#include "displayDataSelector.h"

#include "selectDataDlg.h"

#include "callStack.h"

namespace {

// The data chooser, as a tool window without parent.
class DisplayDataListSelector : public DisplayDataSelector
{
public:
    QVariantList selectDisplayData(Project *project, const QString &typeName, DisplayOrgManager *owner) override
    {
        CALL_STACK_SCOPE("DisplayDataListSelector::selectDisplayData");
        SelectDataDlg dialog(project, typeName, QVariant(), owner, nullptr, Qt::Tool);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedData() : QVariantList();
    }
    QVariantList selectTemplateData(Project *project, int templateIndex, DisplayOrgManager *owner) override
    {
        CALL_STACK_SCOPE("DisplayDataListSelector::selectTemplateData");
        SelectDataDlg dialog(project, templateIndex, owner, nullptr, Qt::Tool);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedData() : QVariantList();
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
