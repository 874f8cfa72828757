#ifndef DLISCHANNEL_H
#define DLISCHANNEL_H

#include "importCurveBase.h"
#include "importExport.h"

#include <QString>
#include <QVector>

#include <cstdint>
#include <vector>

struct DlisLibrary;
struct DlisObjNode;

// One CHANNEL of a DLIS frame offered for import: a numeric curve, several value vectors for an
// array channel. Texts of the file are Latin-1.
class IMPORT_EXPORT DlisChannel : public ImportCurveBase
{
public:
    // Channels of more elements than this are never read nor imported.
    static constexpr int maxElements = 64;

    DlisChannel(int position, DlisObjNode *channel, const DlisLibrary &library);
    ~DlisChannel() override;

    QString getName() const override;
    int getType() const override;
    QString getUnit() const override;
    void setUnit(const QString &unit) override;

    void setName(const QString &name);
    int position() const;
    QString fullName() const;
    QString longName() const;
    // The DIMENSION product, counted in 64 bits (1 without DIMENSION, capped by the library).
    uint64_t elementCount() const;
    bool discarded() const;
    void setDiscarded(bool discard);
    DlisObjNode *object() const;

    // One vector per element, one value per frame record; empty until loaded.
    std::vector<QVector<double>> &values();
    const std::vector<QVector<double>> &values() const;

private:
    int m_position;
    DlisObjNode *m_object;
    QString m_fullName;
    QString m_longName;
    uint64_t m_elementCount = 1;
    std::vector<QVector<double>> m_values;
    QString m_name;
    QString m_unit;
    bool m_discard = false;
};

#endif
