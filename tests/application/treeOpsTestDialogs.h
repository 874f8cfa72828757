#ifndef TREEOPSTESTDIALOGS_H
#define TREEOPSTESTDIALOGS_H

// The recorder of the tree data operations: questions answered from a queue (Yes when it is
// empty), answers remembered per key as the optional boxes remember them, the offer to extend
// an index and the button choices.

#include "pdmDataManager.h"
#include "pdmuUndoManager.h"
#include "pdmuUndoCommand.h"
#include "semanticRows.h"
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
    // The chooser: records the rows it was given, then writes the chosen semantic into every
    // row and the chosen unit (when set) into the rows that have one.
    bool selectSemantic(PdmSemanticManager *, SemanticRows *rows, int mode, bool compatibleFilter) override
    {
        semanticModes << mode;
        semanticFilters << compatibleFilter;
        semanticRowsSeen = *rows;
        if (!semanticAccept)
            return false;
        for (int i = 0; i < rows->count(); ++i) {
            rows->semantics[i] = semanticChosen;
            if (!semanticUnit.isEmpty() && !rows->units.at(i).first().toString().isEmpty())
                rows->units[i] = QVariantList{semanticUnit};
        }
        return true;
    }
    bool editStyle(const QString &oldStyle, bool pen, bool brush, bool font,
                   const std::map<std::string, SgPattern *> *patterns, QString *newStyle) override
    {
        styleCalls << QStringLiteral("style|%1|%2%3%4").arg(oldStyle).arg(pen).arg(brush).arg(font);
        stylePatterns = patterns;
        if (!styleAccept)
            return false;
        *newStyle = styleAnswer.isNull() ? oldStyle : styleAnswer;
        return true;
    }
    bool editGradient(const QString &oldStyle, QString *newStyle) override
    {
        styleCalls << QStringLiteral("gradient|") + oldStyle;
        if (!styleAccept)
            return false;
        *newStyle = styleAnswer.isNull() ? oldStyle : styleAnswer;
        return true;
    }
    bool selectLithologyMapping(const QStringList &mappingNames, QString *mappingName) override
    {
        mappingOffers << mappingNames.join(QLatin1Char(','));
        if (mappingAnswer.isEmpty())
            return false;
        *mappingName = mappingAnswer;
        return true;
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
    QList<int> semanticModes;
    QList<bool> semanticFilters;
    SemanticRows semanticRowsSeen;
    bool semanticAccept = true;
    PdmSharedSemantic semanticChosen;
    QString semanticUnit;
    // Editors: what they were opened on; accepted with styleAnswer (null: the old style).
    QStringList styleCalls;
    const std::map<std::string, SgPattern *> *stylePatterns = nullptr;
    bool styleAccept = true;
    QString styleAnswer;
    QStringList mappingOffers;
    QString mappingAnswer;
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
