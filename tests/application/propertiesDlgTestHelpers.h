#ifndef PROPERTIESDLGTESTHELPERS_H
#define PROPERTIESDLGTESTHELPERS_H

#include "modalAnswerer.h"

#include "propertiesDlg.h"

#include "selectSemanticDlg.h"

#include <QAbstractItemModel>
#include <QTreeView>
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
        auto *semantics = qobject_cast<SelectSemanticDlg *>(dialog);
        // The fixtures' semantics carry no default unit: list them all, as a user unticking
        // the compatible-only box does.
        if (semantics)
            semantics->showOnlyCompatible(0);
        QAbstractItemModel *model = semantics ? semantics->tree()->model() : nullptr;
        const QModelIndexList found =
            model ? model->match(model->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchRecursive | Qt::MatchExactly)
                  : QModelIndexList();
        if (found.isEmpty()) {
            dialog->reject();
            return;
        }
        semantics->tree()->setCurrentIndex(found.first());
        if (chose)
            *chose = true;
        semantics->okRequested();
    };
}

#endif
