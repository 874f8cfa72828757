#ifndef LITHOLOGYCATALOGUEFIXTURE_H
#define LITHOLOGYCATALOGUEFIXTURE_H

#include "lithologyManagerBase.h"
#include "lithologyTreeModel.h"

#include <QAbstractItemModel>
#include <QModelIndex>

// Arenito (1) > Fino (2) > Micaceo (3); Folhelho (4) > Fino (5); the default (0) and a
// mixture (10003); patterns "p" (yellow) and "q" (blue).
inline void lithologyFillCatalogue(LithologyManagerBase *c)
{
    c->addLithology(Lithology(0, -1, QStringLiteral("Padrão"), QStringLiteral("P")), true);
    c->addLithology(Lithology(1, -1, QStringLiteral("Arenito"), QStringLiteral("Ar"), QStringLiteral("p"), Qt::yellow), true);
    c->addLithology(Lithology(2, 1, QStringLiteral("Arenito:Fino"), QStringLiteral("ArF")), true);
    c->addLithology(Lithology(3, 2, QStringLiteral("Arenito:Fino:Micaceo"), QStringLiteral("ArFM")), true);
    c->addLithology(Lithology(4, -1, QStringLiteral("Folhelho"), QStringLiteral("Fo")), true);
    c->addLithology(Lithology(5, 4, QStringLiteral("Folhelho:Fino"), QStringLiteral("FoF")), true);
    c->addLithology(Lithology(10003, -1, QStringLiteral("Mistura"), QStringLiteral("M")), true);
    for (const auto &[name, colour] : {std::pair<QString, QColor>(QStringLiteral("p"), Qt::yellow),
                                       std::pair<QString, QColor>(QStringLiteral("q"), Qt::blue)}) {
        auto *pattern = new LithologyPattern(name, false);
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(colour);
        pattern->setImage(image);
        pattern->setLocation(LithologyManagerBase::locationText(LithologyManagerBase::projectLocation));
        c->addPattern(pattern, true);
    }
    c->treeModel()->rebuild();
}

// The first row of a model (recursively) whose id role holds id.
inline QModelIndex lithologyFindRow(const QAbstractItemModel *model, int id, const QModelIndex &parent = QModelIndex(),
                                    int column = 0)
{
    for (int r = 0; r < model->rowCount(parent); ++r) {
        const QModelIndex i = model->index(r, 0, parent);
        const QVariant found = i.data(LithologyTreeModel::IdRole);
        if (found.isValid() && found.toInt() == id)
            return i.sibling(r, column);
        const QModelIndex below = lithologyFindRow(model, id, i, column);
        if (below.isValid())
            return below;
    }
    return QModelIndex();
}

#endif
