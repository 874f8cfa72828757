/*
 * Finds which part numbers occur in the keys of a stored state. The map is sorted by text, so the
 * scan starts at the prefix and stops at the first key without it; a set then drops repeats.
 */
#include "displayOrgStateKeys.h"

#include <QSet>

#include <algorithm>

QList<int> displayOrgStateKeyNumbers(const QVariantMap &state, const QString &prefix, const QString &suffix)
{
    QSet<int> numbers;
    for (auto it = state.lowerBound(prefix); it != state.cend() && it.key().startsWith(prefix); ++it) {
        const QString &key = it.key();
        int end = int(prefix.size());
        while (end < key.size() && key.at(end).isDigit())
            ++end;
        if (end == prefix.size() || QStringView(key).mid(end).startsWith(suffix) == false)
            continue;
        bool ok = false;
        const int number = QStringView(key).mid(prefix.size(), end - prefix.size()).toInt(&ok);
        if (ok)
            numbers.insert(number);
    }
    // Key order is textual, so 1, 10, 2 must be sorted into 1, 2, 10.
    QList<int> sorted(numbers.cbegin(), numbers.cend());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

int displayOrgStateKeyCount(const QVariantMap &state, const QString &prefix, const QString &suffix)
{
    return int(displayOrgStateKeyNumbers(state, prefix, suffix).size());
}
