#ifndef PROPERTIESDLGTESTHELPERS_H
#define PROPERTIESDLGTESTHELPERS_H

#include "modalAnswerer.h"

#include "propertiesDlg.h"

#include <QDialog>
#include <QListWidget>
#include <QStringList>
#include <QTabWidget>

#include <functional>
#include <memory>

// Builds the dialog into holder; null when it refuses to open.
template <class Dialog, class... Args>
Dialog *openPropertiesDlg(std::unique_ptr<Dialog> &holder, Args &&...args)
{
    holder = std::make_unique<Dialog>(std::forward<Args>(args)...);
    if (!holder->init())
        return nullptr;
    return holder.get();
}

// OK with every message box answered; the texts of the boxes seen.
inline QStringList pressPropertiesOk(PropertiesDlg *dialog)
{
    ModalAnswerer answerer;
    dialog->okRequested();
    return answerer.texts;
}

inline QStringList propertiesTabTexts(const PropertiesDlg *dialog)
{
    QStringList tabs;
    for (int i = 0; i < dialog->propertiesTab->count(); ++i)
        tabs << dialog->propertiesTab->tabText(i);
    return tabs;
}

// A handler of ModalAnswerer that picks the semantic named name in the semantic chooser and
// accepts it; *chose tells whether the name was listed.
inline std::function<void(QDialog *)> chooseSemantic(const QString &name, bool *chose = nullptr)
{
    return [name, chose](QDialog *dialog) {
        auto *list = dialog->findChild<QListWidget *>(QStringLiteral("semanticList"));
        for (int row = 0; list && row < list->count(); ++row) {
            if (list->item(row)->text() == name) {
                list->setCurrentRow(row);
                if (chose)
                    *chose = true;
            }
        }
        dialog->accept();
    };
}

#endif
