/*
 * Builds a centred, word-wrapped grey text label to stand where a display would be; the parent
 * given owns it.
 */
#include "displayOrgPlaceholder.h"

#include "callStack.h"

#include <QLabel>

QWidget *displayOrgPlaceholder(const QString &what, QWidget *parent)
{
    CALL_STACK_SCOPE("displayOrgPlaceholder");
    QLabel *label = new QLabel(what, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: rgb(96, 96, 96);"));
    return label;
}
