#ifndef PROPERTIESDLGTESTHELPERS_H
#define PROPERTIESDLGTESTHELPERS_H

#include "modalAnswerer.h"

#include "propertiesDlg.h"

#include "selectSemanticDlg.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QTimer>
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

// Runs the action with every message box answered; "title|text" of each box seen.
inline QStringList boxesSeenDuring(const std::function<void()> &action)
{
    ModalAnswerer answerer;
    action();
    QStringList seen;
    for (const ModalAnswerer::Seen &box : answerer.seen())
        seen << box.title + QLatin1Char('|') + box.text;
    return seen;
}

// A handler of ModalAnswerer for one sub-dialog of type T: fill sets its fields and returns its OK
// button, which is pressed once; a dialog still open afterwards (its entry refused) is cancelled.
// Any other dialog is cancelled.
template <class T>
std::function<void(QDialog *)> pressOkOnce(const std::function<QAbstractButton *(T *)> &fill)
{
    return [fill](QDialog *dialog) {
        T *typed = qobject_cast<T *>(dialog);
        if (!typed) {
            dialog->reject();
            return;
        }
        const int phase = typed->property("okPhase").toInt();
        if (phase == 0) {
            typed->setProperty("okPhase", 1);
            QAbstractButton *ok = fill(typed);
            QTimer::singleShot(0, typed, [typed, ok] {
                ok->click();
                typed->setProperty("okPhase", 2);
            });
        } else if (phase == 2) {
            typed->setProperty("okPhase", 0);
            typed->reject();
        }
    };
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
