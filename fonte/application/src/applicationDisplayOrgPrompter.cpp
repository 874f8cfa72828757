/*
 * Puts questions to the user through modal Qt boxes and DisplayOrgTemplatesDlg and hands back
 * plain values. No state is kept between calls: answers leave through the return value or, for
 * typed text, through the reference that also supplied the initial text.
 */
#include "applicationDisplayOrgPrompter.h"

#include "displayOrgTemplatesDlg.h"

#include "displayOrgRegistry.h"

#include "callStack.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QMessageBox>

void ApplicationDisplayOrgPrompter::warning(QWidget *parent, const QString &title, const QString &text)
{
    CALL_STACK_SCOPE("ApplicationDisplayOrgPrompter::warning");
    QMessageBox::warning(parent, title, text, QMessageBox::Ok);
}

bool ApplicationDisplayOrgPrompter::question(QWidget *parent, const QString &title, const QString &text)
{
    CALL_STACK_SCOPE("ApplicationDisplayOrgPrompter::question");
    // Escape or closing the box counts as No, so false covers both a refusal and a dismissal.
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool ApplicationDisplayOrgPrompter::getText(QWidget *parent, const QString &title, const QString &label, QString &text)
{
    CALL_STACK_SCOPE("ApplicationDisplayOrgPrompter::getText");
    bool ok = false;
    const QString answer = QInputDialog::getText(parent, title, label, QLineEdit::Normal, text, &ok, Qt::Tool);
    // A cancelled dialog returns an empty string, so the copy waits for OK and the caller's text
    // survives a cancel.
    if (ok)
        text = answer;
    return ok;
}

QString ApplicationDisplayOrgPrompter::chooseDisplayType(const DisplayOrgRegistry *registry, const QString &current,
                                                         bool withTemplates, QWidget *parent)
{
    CALL_STACK_SCOPE("ApplicationDisplayOrgPrompter::chooseDisplayType");
    return DisplayOrgTemplatesDlg::selectDisplayType(registry, current, withTemplates, parent);
}

int ApplicationDisplayOrgPrompter::chooseTemplate(const DisplayOrgRegistry *registry, int current, QWidget *parent)
{
    CALL_STACK_SCOPE("ApplicationDisplayOrgPrompter::chooseTemplate");
    // Negative values are raised to 0 before the dialog sees them: -1 becomes 0, while 3 stays 3.
    return DisplayOrgTemplatesDlg::selectTemplate(registry, current < 0 ? 0 : current, parent);
}
