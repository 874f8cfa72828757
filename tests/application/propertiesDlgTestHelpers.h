#ifndef PROPERTIESDLGTESTHELPERS_H
#define PROPERTIESDLGTESTHELPERS_H

#include "modalAnswerer.h"

#include "propertiesDlg.h"

#include <QAbstractItemModel>
#include <QDialog>
#include <QPushButton>
#include <QStringList>
#include <QTabWidget>
#include <QTreeView>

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

// A handler of ModalAnswerer that picks the semantic named name in the semantic chooser's tree
// and confirms it with "Ok"; *chose tells whether the name was listed.
inline std::function<void(QDialog *)> chooseSemantic(const QString &name, bool *chose = nullptr)
{
    return [name, chose](QDialog *dialog) {
        auto *tree = dialog->findChild<QTreeView *>(QStringLiteral("semanticTree"));
        auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("okBtn"));
        const QAbstractItemModel *model = tree ? tree->model() : nullptr;
        const QModelIndexList found =
            model ? model->match(model->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchRecursive | Qt::MatchExactly)
                  : QModelIndexList();
        if (found.isEmpty() || !ok) {
            dialog->reject();
            return;
        }
        if (chose)
            *chose = true;
        tree->setCurrentIndex(found.first());
        ok->click();
        if (dialog->isVisible())
            dialog->reject();
    };
}

#endif
