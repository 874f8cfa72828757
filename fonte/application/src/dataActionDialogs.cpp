#include "dataActionDialogs.h"

#include "callStack.h"
#include "qtOptionalMessageBox.h"

#include <QInputDialog>
#include <QMessageBox>

namespace {
DataActionDialogs *installedDataActionDialogs = nullptr;
}

DataActionDialogs::~DataActionDialogs()
{
    CALL_STACK_SCOPE("DataActionDialogs::~DataActionDialogs");
}

void DataActionDialogs::warning(const QString &title, const QString &text)
{
    CALL_STACK_SCOPE("DataActionDialogs::warning");
    QMessageBox::warning(nullptr, title, text, QMessageBox::Ok);
}

void DataActionDialogs::optionalWarning(const QString &key, const QString &title, const QString &text)
{
    CALL_STACK_SCOPE("DataActionDialogs::optionalWarning");
    QtOptionalMessageBox::warning(nullptr, key, title, text, QMessageBox::Ok);
}

void DataActionDialogs::critical(const QString &title, const QString &text)
{
    CALL_STACK_SCOPE("DataActionDialogs::critical");
    QMessageBox::critical(nullptr, title, text, QMessageBox::Ok);
}

bool DataActionDialogs::getText(const QString &title, const QString &label, const QStringList &items,
                                QString *text)
{
    CALL_STACK_SCOPE("DataActionDialogs::getText");
    QString question = label;
    if (!items.isEmpty())
        question += QLatin1Char('\n') + items.join(QLatin1String(", "));
    bool ok = false;
    const QString answer = QInputDialog::getText(nullptr, title, question, QLineEdit::Normal, *text, &ok);
    if (ok)
        *text = answer;
    return ok;
}

bool DataActionDialogs::openDialog(const QString &name, const QVariantList &)
{
    CALL_STACK_SCOPE("DataActionDialogs::openDialog");
    QMessageBox::information(nullptr, name, notAvailableText(), QMessageBox::Ok);
    return false;
}

bool DataActionDialogs::selectData(const QString &displayType, QVariantList *)
{
    CALL_STACK_SCOPE("DataActionDialogs::selectData");
    QMessageBox::information(nullptr, displayType, notAvailableText(), QMessageBox::Ok);
    return false;
}

DataActionDialogs *DataActionDialogs::instance()
{
    CALL_STACK_SCOPE("DataActionDialogs::instance");
    static DataActionDialogs messageBoxes;
    return installedDataActionDialogs ? installedDataActionDialogs : &messageBoxes;
}

void DataActionDialogs::setInstance(DataActionDialogs *dialogs)
{
    CALL_STACK_SCOPE("DataActionDialogs::setInstance");
    installedDataActionDialogs = dialogs;
}

QString DataActionDialogs::notAvailableText()
{
    CALL_STACK_SCOPE("DataActionDialogs::notAvailableText");
    return tr("Função ainda não disponível.");
}
