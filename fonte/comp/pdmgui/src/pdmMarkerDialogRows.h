#ifndef PDMMARKERDIALOGROWS_H
#define PDMMARKERDIALOGROWS_H

// The parts the catalogue dialogs share: the blue of required labels and the row with the blue
// legend "Campos obrigatórios", a spacer, "Ok" and "Cancelar".

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLatin1String>
#include <QPushButton>
#include <QSpacerItem>

inline QLatin1String pdmGuiRequiredStyle()
{
    return QLatin1String("color: rgb(0, 0, 255);");
}

inline QHBoxLayout *pdmGuiRequiredButtonRow(QWidget *owner, const char *context, QLabel **legend, QPushButton **ok,
                                            QPushButton **cancel)
{
    auto *row = new QHBoxLayout();
    row->setObjectName(QStringLiteral("horizontalLayout"));
    *legend = new QLabel(QCoreApplication::translate(context, "Campos obrigatórios"), owner);
    (*legend)->setObjectName(QStringLiteral("label_4"));
    (*legend)->setStyleSheet(pdmGuiRequiredStyle());
    row->addWidget(*legend);
    row->addItem(new QSpacerItem(18, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    *ok = new QPushButton(QCoreApplication::translate(context, "Ok"), owner);
    (*ok)->setObjectName(QStringLiteral("okBtn"));
    row->addWidget(*ok);
    *cancel = new QPushButton(QCoreApplication::translate(context, "Cancelar"), owner);
    (*cancel)->setObjectName(QStringLiteral("cancelBtn"));
    row->addWidget(*cancel);
    return row;
}

#endif
