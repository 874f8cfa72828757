#ifndef PDMIDGENERATOR_H
#define PDMIDGENERATOR_H

#include "pdmExport.h"

#include "pdm.h"

#include <QMap>
#include <QString>
#include <QStringList>

// Issues the persistent ids of new objects from one global counter and keeps named counters
// for per-project numbers that are not model objects (saved views, displays, gradients...).
class PDM_EXPORT PdmIdGenerator
{
public:
    virtual ~PdmIdGenerator();

    virtual PdmId next() = 0;
    virtual void reset() = 0;
    virtual void set(PdmId value) = 0;
    // The last id issued or set.
    virtual PdmId current() const = 0;

    virtual int next(const QString &key) = 0;
    virtual void reset(const QString &key) = 0;
    virtual void set(const QString &key, int value) = 0;
    virtual QStringList keys() const = 0;
    // 0 for a key never seen; the key is not created.
    virtual int current(const QString &key) const = 0;
};

class PDM_EXPORT PdmSimpleIdGenerator : public PdmIdGenerator
{
public:
    PdmSimpleIdGenerator();
    ~PdmSimpleIdGenerator() override;

    PdmId next() override;
    void reset() override;
    void set(PdmId value) override;
    PdmId current() const override;

    int next(const QString &key) override;
    void reset(const QString &key) override;
    void set(const QString &key, int value) override;
    QStringList keys() const override;
    int current(const QString &key) const override;

private:
    quint32 m_counter = 0;
    QMap<QString, int> m_keyCounters;
};

#endif
