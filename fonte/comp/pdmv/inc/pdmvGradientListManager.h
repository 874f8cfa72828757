#ifndef PDMVGRADIENTLISTMANAGER_H
#define PDMVGRADIENTLISTMANAGER_H

#include "pdmvExport.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class SgColorGradient;

// The application's saved colour gradients, in list order, each under an id (its name unless
// given another). The display scripts take them by position; the fill records find a colour
// styler's gradient in it. The data utilities cannot hold toolkit types, so the list lives
// here until they get a home for it.
class PDMV_EXPORT PdmvGradientListManager
{
public:
    static PdmvGradientListManager &instance();

    PdmvGradientListManager();
    ~PdmvGradientListManager();
    PdmvGradientListManager(const PdmvGradientListManager &) = delete;
    PdmvGradientListManager &operator=(const PdmvGradientListManager &) = delete;

    int count() const;
    // Null outside the list.
    const SgColorGradient *gradient(int position) const;
    QString id(int position) const;
    QStringList ids() const;
    // Takes the gradient; an empty id means its name. False (the gradient deleted) for a null
    // gradient or an id already listed.
    bool addGradient(SgColorGradient *gradient, const QString &id = QString());
    // The position of that gradient object, else of the id equal to the gradient's name; -1.
    int indexOf(const SgColorGradient *gradient) const;
    int indexOfId(const QString &id) const;
    // Empties the list (start-up reloads, tests).
    void clear();

private:
    struct Entry
    {
        QString id;
        std::unique_ptr<SgColorGradient> gradient;
    };
    std::vector<Entry> m_entries;
};

#endif
