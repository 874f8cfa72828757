/*
 * Gives the prefix followed by one more than the largest number found after it, in at least two
 * digits: Log01 and Log7 give Log08, and no numbered name gives Log01.
 */
#include "nextNumberedName.h"

#include "callStack.h"

QString nextNumberedName(const QSet<QString> &names, const QString &prefix)
{
    CALL_STACK_SCOPE("nextNumberedName");
    qint64 largest = 0;
    for (const QString &name : names) {
        // A name equal to the prefix has no character after it, and the digit test below reads
        // that character.
        if (!name.startsWith(prefix) || name.size() == prefix.size())
            continue;
        bool ok = false;
        const qint64 number = QStringView(name).mid(prefix.size()).toLongLong(&ok);
        // Digits only: "Log-3" or "Log 2" do not count.
        if (ok && number > largest && name.at(prefix.size()).isDigit())
            largest = number;
    }
    return prefix + QString::asprintf("%02lld", largest + 1);
}
