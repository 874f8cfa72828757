/*
 * Fills an empty display frame with a button that lets the user choose what to show there. A click
 * finds the enclosing page, asks the manager's prompter for a display type and has the page swap
 * this widget's frame to that type. The enter and leave slots do nothing.
 */
#include "displayOrgDefaultWidget.h"

#include "displayOrgManager.h"
#include "displayOrgPage.h"
#include "displayOrgPrompter.h"

#include "callStack.h"

#include <QCommandLinkButton>
#include <QPointer>
#include <QVBoxLayout>

#include "displayOrgDisplay.h"

DisplayOrgDefaultWidget::DisplayOrgDefaultWidget(QWidget *parent)
    : QWidget(parent), m_button(new QCommandLinkButton(tr("Clique para configurar"),
                                                       tr("Clique para configurar o tipo de visualizador e seus dados."), this))
{
    CALL_STACK_SCOPE("DisplayOrgDefaultWidget::DisplayOrgDefaultWidget");
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_button);
    connect(m_button, &QCommandLinkButton::clicked, this, &DisplayOrgDefaultWidget::setupClicked);
}

QCommandLinkButton *DisplayOrgDefaultWidget::button() const
{
    CALL_STACK_SCOPE("DisplayOrgDefaultWidget::button");
    return m_button;
}

void DisplayOrgDefaultWidget::enterEventSlot()
{
    CALL_STACK_SCOPE("DisplayOrgDefaultWidget::enterEventSlot");
}

void DisplayOrgDefaultWidget::leaveEventSlot()
{
    CALL_STACK_SCOPE("DisplayOrgDefaultWidget::leaveEventSlot");
}

// Outside a page, or without a manager or prompter, the click has no effect.
void DisplayOrgDefaultWidget::setupClicked()
{
    CALL_STACK_SCOPE("DisplayOrgDefaultWidget::setupClicked");
    DisplayOrgPage *page = DisplayOrgPage::parentPage(this);
    DisplayOrgManager *manager = page ? page->manager() : nullptr;
    if (!manager || !manager->prompter())
        return;
    // An empty answer means nothing was chosen, and "DefaultDisplay" would only put the same kind
    // of widget back, so both leave the page as it is. The prompter is also told whether the page
    // holds a single display.
    const QString chosen = manager->prompter()->chooseDisplayType(manager->registry(), QStringLiteral("DefaultDisplay"),
                                                                  page->holdsSingleDisplay(), window());
    if (chosen.isEmpty() || chosen == QLatin1String("DefaultDisplay"))
        return;
    // Replaces this widget: it goes later, after this handler returns.
    page->changeDisplayType(qobject_cast<DisplayOrgDisplay *>(parentWidget()), chosen);
}
