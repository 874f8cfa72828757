/*
 * Lets a test drive a real table viewer by row and column numbers. The order of calls is setUp,
 * then show, then select, which uses the widget without a check; tearDown ends the test.
 */
#ifndef TABLEWIDGETHARNESS_H
#define TABLEWIDGETHARNESS_H

// A table viewer widget over a fixture group, with its tool bar and display menu, for the
// widget and clipboard tests.

#include "displayViewerTableSortProxy.h"
#include "displayViewerTableWidget.h"
#include "lithologyManager.h"
#include "pdmDataManager.h"
#include "pdmuUndoManager.h"
#include "tableFixture.h"

#include <QItemSelectionModel>
#include <QMenu>
#include <QToolBar>

#include <memory>

struct TableWidgetHarness
{
    void setUp()
    {
        dm.reset(new PdmDataManager());
        litho.reset(new LithologyManager(dm.get()));
        litho->setLithologies(tableFixtureLithologies());
        lithoSemantic = tableFixtureLithologySemantic(dm.get());
    }
    // Users go before what they use: the widget first, the data manager last. The undo manager is
    // a singleton that outlives the harness unless destroyed here, and its stack would carry over
    // into the next test's stackCount.
    void tearDown()
    {
        widget.reset();
        menu.reset();
        bar.reset();
        PdmuUndoManager::destroyInstance();
        group.reset();
        lithoSemantic.reset();
        litho.reset();
        dm.reset();
    }
    // May be called again with another group: the old widget goes before the bar and menu that its
    // actions were set up in.
    void show(const PdmSharedCurveGroup &shown)
    {
        group = shown;
        widget.reset();
        bar.reset(new QToolBar);
        menu.reset(new QMenu);
        widget.reset(new DisplayViewerTableWidget(group, nullptr, litho.get(), 3));
        widget->setupActions(bar.get(), menu.get());
        widget->resize(800, 300);
    }
    // Rows and columns, both ends included, are those of the sort proxy, so after a sort they
    // differ from the group's rows. NoUpdate moves the current cell alone; the selection is then
    // replaced in one step.
    void select(int firstRow, int lastRow, int firstColumn, int lastColumn)
    {
        DisplayViewerTableSortProxy *proxy = widget->proxyModel();
        widget->selectionModel()->setCurrentIndex(proxy->index(firstRow, firstColumn), QItemSelectionModel::NoUpdate);
        widget->selectionModel()->select(QItemSelection(proxy->index(firstRow, firstColumn), proxy->index(lastRow, lastColumn)),
                                         QItemSelectionModel::ClearAndSelect);
    }
    int stackCount() const { return PdmuUndoManager::instance()->undoStack()->count(); }

    // Declared so that destruction in reverse order also takes the widget first and the data
    // manager last.
    std::unique_ptr<PdmDataManager> dm;
    std::unique_ptr<LithologyManager> litho;
    PdmSharedSemantic lithoSemantic;
    PdmSharedCurveGroup group;
    std::unique_ptr<QToolBar> bar;
    std::unique_ptr<QMenu> menu;
    std::unique_ptr<DisplayViewerTableWidget> widget;
};

#endif
