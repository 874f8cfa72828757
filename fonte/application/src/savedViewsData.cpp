/*
 * Holds the record of one saved view: its name, its state, and who created and last changed it and
 * when.
 */
#include "savedViewsData.h"

#include "callStack.h"

SavedViewsData::SavedViewsData()
{
    CALL_STACK_SCOPE("SavedViewsData::SavedViewsData");
}

SavedViewsData::SavedViewsData(const QString &viewName) : name(viewName)
{
    CALL_STACK_SCOPE("SavedViewsData::SavedViewsData");
}

// Storing a state also clears the modified mark, because the view then matches what was saved.
// Author and dates are untouched; callers set them through setCreation() and setChange().
void SavedViewsData::setState(const QVariantMap &newState)
{
    CALL_STACK_SCOPE("SavedViewsData::setState");
    state = newState;
    modified = 0;
}

void SavedViewsData::setCreation(const QString &creationAuthor, const QDateTime &creationDate)
{
    CALL_STACK_SCOPE("SavedViewsData::setCreation");
    author = creationAuthor;
    date = creationDate;
}

void SavedViewsData::setChange(const QString &lastAuthor, const QDateTime &lastDate)
{
    CALL_STACK_SCOPE("SavedViewsData::setChange");
    changeAuthor = lastAuthor;
    changeDate = lastDate;
}

ZORNA_DEFINE_METATYPE(SavedViewsData)
