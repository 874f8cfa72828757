#include "aboutDisplayKind.h"

#include "helpAbout.h"

#include "callStack.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

QString AboutDisplayKind::className()
{
    CALL_STACK_SCOPE("AboutDisplayKind::className");
    return QStringLiteral("DisplayOrgAboutWidget");
}

QWidget *AboutDisplayKind::createInstance(QWidget *parent, const QString &, const QVariantMap &, const QVariantList &,
                                          const QVariantMap &)
{
    CALL_STACK_SCOPE("AboutDisplayKind::createInstance");
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    auto *logo = new QLabel(page);
    logo->setPixmap(HelpAbout::aboutPicture());
    logo->setAlignment(Qt::AlignCenter);
    layout->addStretch();
    layout->addWidget(logo);
    auto *hint = new QLabel(QCoreApplication::translate("DisplayOrgTab", "Crie um projeto (Projeto > Novo...) ou abra um projeto existente (Projeto > Abrir...)."),
                            page);
    hint->setAlignment(Qt::AlignCenter);
    layout->addWidget(hint);
    layout->addStretch();
    page->setProperty("solo", QStringLiteral("Zorna"));
    return page;
}
