/*
 * Holds the one factory that create uses to build a marker page, so callers need not know the
 * page's class.
 */
#include "pdmvAxeMarkerPage.h"

#include "callStack.h"

namespace {

PdmvAxeMarkerPage::Factory &axeMarkerPageFactory()
{
    // Built on first use, so setFactory works however early it is called.
    static PdmvAxeMarkerPage::Factory factory;
    return factory;
}

} // namespace

PdmvAxeMarkerPage::PdmvAxeMarkerPage(QWidget *parent) : QWidget(parent)
{
    CALL_STACK_SCOPE("PdmvAxeMarkerPage::PdmvAxeMarkerPage");
}

PdmvAxeMarkerPage::~PdmvAxeMarkerPage()
{
    CALL_STACK_SCOPE("PdmvAxeMarkerPage::~PdmvAxeMarkerPage");
}

void PdmvAxeMarkerPage::setFactory(const Factory &factory)
{
    CALL_STACK_SCOPE("PdmvAxeMarkerPage::setFactory");
    axeMarkerPageFactory() = factory;
}

PdmvAxeMarkerPage *PdmvAxeMarkerPage::create(const QList<PdmvAxeMarkerList *> &lists, QObject *object,
                                             bool flag, QWidget *parent)
{
    CALL_STACK_SCOPE("PdmvAxeMarkerPage::create");
    const Factory &factory = axeMarkerPageFactory();
    // Gives null until a factory has been set, so callers must test the result.
    return factory ? factory(lists, object, flag, parent) : nullptr;
}
