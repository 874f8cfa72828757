#ifndef TREEOPSTESTDIALOGS_H
#define TREEOPSTESTDIALOGS_H

// The recorder of the tree data operations: questions answered from a queue (Yes when it is
// empty), answers remembered per key as the optional boxes remember them, the offer to extend
// an index and the button choices.

#include "pdmDataManager.h"
#include "pdmuUndoManager.h"
#include "pdmuUndoCommand.h"
#include "treeTestDialogs.h"

#include <QHash>
#include <QList>
#include <QUndoCommand>

class TreeOpsTestDialogs : public TreeTestDialogs
{
public:
    bool question(const QString &key, const QString &title, const QString &text, bool rememberBox,
                  const QString &rememberText) override
    {
        if (remembered.contains(key))
            return remembered.value(key);
        keys << key;
        asked << title + QLatin1Char('|') + text;
        rememberBoxes << rememberBox;
        rememberTexts << rememberText;
        const bool yes = yes_.isEmpty() ? true : yes_.takeFirst();
        if (!remember.isEmpty() && remember.takeFirst())
            remembered.insert(key, yes);
        return yes;
    }
    void forgetAnswer(const QString &key) override
    {
        forgotten << key;
        remembered.remove(key);
    }
    bool extendIndex(const QString &groupName) override
    {
        extendOffers << groupName;
        return extendAnswer;
    }
    int choice(const QString &title, const QString &text, const QStringList &buttons, int defaultButton) override
    {
        choices << title + QLatin1Char('|') + text;
        choiceButtons = buttons;
        choiceDefault = defaultButton;
        return choiceAnswer < 0 ? defaultButton : choiceAnswer;
    }

    // Answers of the next questions (true = Yes) and whether each is remembered.
    QList<bool> yes_;
    QList<bool> remember;
    QHash<QString, bool> remembered;
    QStringList keys;
    QStringList asked;
    QList<bool> rememberBoxes;
    QStringList rememberTexts;
    QStringList forgotten;
    QStringList extendOffers;
    bool extendAnswer = false;
    QStringList choices;
    QStringList choiceButtons;
    int choiceDefault = -1;
    int choiceAnswer = -1;
};

// The texts of the undo stack, oldest first.
inline QStringList treeOpsUndoTexts()
{
    QStringList texts;
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    for (int i = 0; i < stack->count(); ++i)
        texts << stack->command(i)->text();
    return texts;
}

#endif
