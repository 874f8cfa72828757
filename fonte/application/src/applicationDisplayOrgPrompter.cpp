#include "applicationDisplayOrgPrompter.h"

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
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool ApplicationDisplayOrgPrompter::getText(QWidget *parent, const QString &title, const QString &label, QString &text)
{
    CALL_STACK_SCOPE("ApplicationDisplayOrgPrompter::getText");
    bool ok = false;
    const QString answer = QInputDialog::getText(parent, title, label, QLineEdit::Normal, text, &ok, Qt::Tool);
    if (ok)
        text = answer;
    return ok;
}

// A plain list until the chooser with pictures comes.
QString ApplicationDisplayOrgPrompter::chooseDisplayType(const DisplayOrgRegistry *registry, const QString &current,
                                                         bool withTemplates, QWidget *parent)
{
    CALL_STACK_SCOPE("ApplicationDisplayOrgPrompter::chooseDisplayType");
    if (!registry)
        return QString();
    QStringList names;
    QStringList titles;
    int currentRow = 0;
    for (const DisplayTypeEntry &entry : registry->types()) {
        if (!entry.userSelectable || names.contains(entry.type))
            continue;
        if (!withTemplates && registry->typeTemplate(entry.type) != -1)
            continue;
        if (entry.type == current)
            currentRow = names.size();
        names.append(entry.type);
        titles.append(entry.title);
    }
    bool ok = false;
    const QString chosen = QInputDialog::getItem(parent, QCoreApplication::translate("ApplicationDisplayOrgPrompter", "Tipo de visualizador"),
                                                 QCoreApplication::translate("ApplicationDisplayOrgPrompter", "Escolha o tipo de visualizador:"),
                                                 titles, currentRow, false, &ok);
    const int row = titles.indexOf(chosen);
    return ok && row >= 0 ? names.at(row) : QString();
}

int ApplicationDisplayOrgPrompter::chooseTemplate(const DisplayOrgRegistry *registry, int current, QWidget *parent)
{
    CALL_STACK_SCOPE("ApplicationDisplayOrgPrompter::chooseTemplate");
    if (!registry)
        return -1;
    QList<int> indexes;
    QStringList titles;
    int currentRow = 0;
    for (int i = 0; i < registry->templates().size(); ++i) {
        const PageTemplateEntry &entry = registry->templates().at(i);
        if (!entry.userSelectable)
            continue;
        if (i == current)
            currentRow = indexes.size();
        indexes.append(i);
        titles.append(entry.title);
    }
    bool ok = false;
    const QString chosen = QInputDialog::getItem(parent, QCoreApplication::translate("ApplicationDisplayOrgPrompter", "Template de página"),
                                                 QCoreApplication::translate("ApplicationDisplayOrgPrompter", "Escolha o template da página:"),
                                                 titles, currentRow, false, &ok);
    const int row = titles.indexOf(chosen);
    return ok && row >= 0 ? indexes.at(row) : -1;
}
