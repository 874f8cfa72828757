#ifndef DISPLAYORGPENDINGKIND_H
#define DISPLAYORGPENDINGKIND_H

#include "displayOrgTypeInterface.h"

#include <QStringList>

class DisplayOrgRegistry;

// Stands in for a display kind whose viewer is not built yet: its displays say so. The kind's
// own implementation takes the class name over when it registers.
class DISPLAYORG_EXPORT DisplayOrgPendingKind : public DisplayOrgTypeInterface
{
public:
    explicit DisplayOrgPendingKind(const DisplayOrgRegistry *registry);

    // The display kind classes the configuration names that have no implementation yet.
    static QStringList classNames();
    // The template classes of the configuration that have no implementation yet.
    static QStringList templateClassNames();

    QWidget *createInstance(QWidget *parent, const QString &typeName, const QVariantMap &parameters,
                            const QVariantList &data, const QVariantMap &attributes) override;
    // Its pages keep their display types in a saved layout until the real kind comes.
    QVariantMap stateAttributes(QWidget *widget) override;

private:
    const DisplayOrgRegistry *m_registry;
};

#endif
