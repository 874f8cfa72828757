#ifndef LITHOLOGYPATTERNMODEL_H
#define LITHOLOGYPATTERNMODEL_H

#include "lithologyExport.h"

#include <QAbstractListModel>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class LithologyManagerBase;
class LithologyPattern;

// The pattern list of the pattern dialog: the catalogue's patterns that are not reserved, all
// of them (location 0) or those of one location (1 "sistema", 2 "projeto", 3 "usuário"), each with
// a swatch whose background tells its location.
class LITHOLOGY_EXPORT LithologyPatternModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // counts: the rows per location, kept by the dialog; locations: the four location texts.
    LithologyPatternModel(QObject *parent, LithologyManagerBase &catalogue, const QList<int> &counts,
                          const QStringList &locations);

    void updatePatterns();
    QStringList patternNames() const;
    int location() const { return m_location; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

public slots:
    void resetData();
    void locationChanged(int position);

private:
    LithologyManagerBase &m_catalogue;
    QMap<QString, LithologyPattern *> m_patterns;
    const QList<int> &m_counts;
    QStringList m_locations;
    int m_location = 0;
};

#endif
