/*
 * Builds an event chart widget ready to test. The constructor fills the lithology catalogue before
 * creating the viewer, which receives plain pointers to the data manager and the catalogue, so
 * both have to outlive it.
 */
#ifndef EVENTCHARTVIEWERFIXTURE_H
#define EVENTCHARTVIEWERFIXTURE_H

// An event chart window over a model of two layers (a source rock from 130 to 110 M.a., a
// reservoir from 12.5 to 3.25 M.a.), with the undo stack emptied around it.
#include "bmGeohistoryFixture.h"
#include "lithologyCatalogueFixture.h"

#include "displayViewerModelingEventChartWidget.h"
#include "lithologyManagerBase.h"
#include "pdmCurveGroup.h"
#include "pdmuUndoManager.h"

#include <memory>

struct EventChartViewerFixture
{
    BmTstEventModel model;
    LithologyManagerBase catalogue;
    std::unique_ptr<DisplayViewerModelingEventChartWidget> viewer;

    // With withTables false the viewer gets null event and stratigraphy groups, for tests of a
    // chart without tables; the model itself is built either way.
    explicit EventChartViewerFixture(bool withTables = true)
        : model(bmTstMakeEventModel(QStringLiteral("modelo"),
                                    {{1, QStringLiteral("Folhelho"), QStringLiteral("Rocha Geradora"), 130, 110,
                                      PdmDefaultNaValue, QString()},
                                     {2, QStringLiteral("Arenito"), QStringLiteral("Rocha Reservatório"), 12.5, 3.25,
                                      PdmDefaultNaValue, QString()}}))
    {
        PdmuUndoManager::instance()->clear();
        lithologyFillCatalogue(&catalogue);
        viewer = std::make_unique<DisplayViewerModelingEventChartWidget>(
            PdmSharedProject(), model.dm.get(), &catalogue, QStringLiteral("modelo"),
            withTables ? model.events : PdmSharedCurveGroup(), withTables ? model.stratigraphy : PdmSharedCurveGroup(),
            QVariantList{QStringLiteral("2;7")});
    }
    ~EventChartViewerFixture()
    {
        // The viewer goes first, while the model and catalogue it points to still exist, and the
        // undo stack is emptied afterwards.
        viewer.reset();
        PdmuUndoManager::instance()->clear();
    }
};

#endif
