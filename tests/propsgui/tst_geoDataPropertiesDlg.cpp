/*
 * Runs GeoDataPropertiesDlg on sets added to a fresh project and checks what OK does in three
 * places: the message boxes shown, the values stored in the project and the undo stack. Each test
 * adds its sets, opens the dialog on their references, edits the widgets directly and presses OK
 * through pressOk. The undo stack is one shared instance, so init and cleanup empty it around each
 * test and the step counts can start from zero.
 */
#include "propertiesDlgTestHelpers.h"

#include "geoData.h"
#include "geoDataCoordEditorWidget.h"
#include "geoDataPropertiesDlg.h"
#include "pdmDataManager.h"
#include "pdmGroupIndexRef.h"
#include "pdmProject.h"
#include "pdmfmAppFolders.h"
#include "pdmuUndoManager.h"
#include "project.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QUndoCommand>

#include <memory>

class TstGeoDataPropertiesDlg : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void nameChecks_data();
    void nameChecks();
    void severalSetsClearOnlyTheirProjections();
    void renameAndProjectionAreOneStep();
    void missingRowIsReported();

private:
    PdmSharedGroupIndexRef addSet(const QString &name, const QString &wkt);
    // OK with every box answered; the titles and texts seen.
    QStringList pressOk(GeoDataPropertiesDlg *dialog);
    static PdmuUndoStack *stack() { return PdmuUndoManager::instance()->undoStack(); }
    static void chooseProjected(GeoDataCoordEditorWidget *editor);

    // Declared before m_project, which is given a pointer to it, so that it is destroyed after the
    // project.
    PdmfmAppFolders m_folders;
    std::unique_ptr<Project> m_project;
    // WKT that marks a set as having a projection; sets without one are added with an empty
    // string.
    QString m_utm;
};

void TstGeoDataPropertiesDlg::init()
{
    PdmuUndoManager::instance()->clear();
    m_project = std::make_unique<Project>(&m_folders, nullptr);
    m_project->setProject(m_project->dataManager()->createShared(new PdmProject));
    m_utm = GeoDataCoordEditorWidget::wktOfEpsg(31983);
    // An empty WKT would make sets with and without a projection look alike, so no test runs
    // without it.
    QVERIFY(!m_utm.isEmpty());
}

// The stack is emptied while the project still exists, because its commands change that project's
// data.
void TstGeoDataPropertiesDlg::cleanup()
{
    PdmuUndoManager::instance()->clear();
    m_project.reset();
}

// The reference returned gives the row for reading values back. Adding a set leaves no undo step,
// which the tests rely on when they count steps straight afterwards.
PdmSharedGroupIndexRef TstGeoDataPropertiesDlg::addSet(const QString &name, const QString &wkt)
{
    return m_project->geoData()->addGeoData(1, name, wkt, QString(), {}, QString(), 1, QString(), QString());
}

QStringList TstGeoDataPropertiesDlg::pressOk(GeoDataPropertiesDlg *dialog)
{
    return boxesSeenDuring([dialog] { dialog->okRequested(); });
}

// Walks the projection combo until the editor reports a projected system, so the test depends on
// no particular entry. Item 0 is not tried. QFAIL leaves only this helper, with the failure
// recorded.
void TstGeoDataPropertiesDlg::chooseProjected(GeoDataCoordEditorWidget *editor)
{
    editor->typeCombo()->setCurrentIndex(GeoDataCoordEditorWidget::Projected);
    for (int i = 1; i < editor->projectionCombo()->count(); ++i) {
        editor->projectionCombo()->setCurrentIndex(i);
        if (editor->spatialReference().IsProjected())
            return;
    }
    QFAIL("no projected system offered");
}

// "seen" is the expected box as "title|text", or empty when OK must raise none; "name" is what the
// project holds afterwards, and "steps" the undo steps pushed.
void TstGeoDataPropertiesDlg::nameChecks_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("seen");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("steps");
    // Trimmed, the text equals the present name, so OK closes the dialog without pushing a step.
    QTest::newRow("own name with blanks") << "  Falhas  " << "" << "Falhas" << 0;
    QTest::newRow("another set's")
        << "Poços" << "Erro validando dados.|Nome inválido: Poços\nJá existe outro dado geográfico com este mesmo nome."
        << "Falhas" << 0;
    // The duplicate check respects case: "poços" is accepted although "Poços" exists.
    QTest::newRow("a case variant") << "poços" << "" << "poços" << 1;
    QTest::newRow("blank") << "  " << "Erro validando dados.|Campos obrigatórios não preenchidos:\n   Nome\n"
                           << "Falhas" << 0;
    QTest::newRow("trimmed new name") << " Falhas 2 " << "" << "Falhas 2" << 1;
}

void TstGeoDataPropertiesDlg::nameChecks()
{
    QFETCH(QString, typed);
    QFETCH(QString, seen);
    QFETCH(QString, name);
    QFETCH(int, steps);
    const PdmSharedGroupIndexRef faults = addSet(QStringLiteral("Falhas"), m_utm);
    // The other set that the duplicate and case rows collide with.
    addSet(QStringLiteral("Poços"), QString());
    GeoDataPropertiesDlg dialog(m_project->geoData(), {faults}, &m_folders);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Propiedades"));
    QCOMPARE(dialog.geoDataNameLed->text(), QStringLiteral("Falhas"));
    dialog.geoDataNameLed->setText(typed);
    QCOMPARE(pressOk(&dialog), seen.isEmpty() ? QStringList() : QStringList{seen});
    // A refused OK never finishes the dialog, so result() keeps its initial 0, which is the value
    // of Rejected.
    QCOMPARE(dialog.result(), seen.isEmpty() ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(m_project->geoData()->getNameAt(faults->row()), name);
    QCOMPARE(stack()->count(), steps);
    // With no step pushed there is no command whose text could be read.
    if (steps)
        QCOMPARE(stack()->command(0)->text(), QStringLiteral("- Alteração de propriedades: ") + name);
}

void TstGeoDataPropertiesDlg::severalSetsClearOnlyTheirProjections()
{
    const PdmSharedGroupIndexRef a = addSet(QStringLiteral("A"), m_utm);
    // B has no projection to clear, so only A and C give a child command: 2 children for 3 sets.
    const PdmSharedGroupIndexRef b = addSet(QStringLiteral("B"), QString());
    const PdmSharedGroupIndexRef c = addSet(QStringLiteral("C"), m_utm);
    GeoDataPropertiesDlg dialog(m_project->geoData(), {a, b, c}, &m_folders);
    QCOMPARE(dialog.geoDataNameLed->text(), QStringLiteral("(valores diferentes)"));
    QVERIFY(dialog.geoDataNameLed->isReadOnly());
    dialog.coordEditor()->typeCombo()->setCurrentIndex(GeoDataCoordEditorWidget::NoProjection);
    QCOMPARE(pressOk(&dialog), QStringList());
    QCOMPARE(stack()->count(), 1);
    QCOMPARE(stack()->command(0)->childCount(), 2);
    // The step is named after the first set, with "e outros" standing for the rest.
    QCOMPARE(stack()->command(0)->text(), QStringLiteral("- Alteração de propriedades: A e outros"));
    GeoData *geo = m_project->geoData();
    QVERIFY(geo->getWktProjectionAt(a->row()).isEmpty());
    QVERIFY(geo->getWktProjectionAt(c->row()).isEmpty());
    // The placeholder shown for differing names must not be written back as a name.
    QCOMPARE(geo->getNameAt(a->row()), QStringLiteral("A"));
    // One undo brings back both projections, and B stays without one.
    stack()->undo();
    QCOMPARE(geo->getWktProjectionAt(a->row()), m_utm);
    QVERIFY(geo->getWktProjectionAt(b->row()).isEmpty());
}

void TstGeoDataPropertiesDlg::renameAndProjectionAreOneStep()
{
    // The inner block first shows that OK without an edit pushes nothing; its dialog is gone
    // before the second one opens.
    const PdmSharedGroupIndexRef a = addSet(QStringLiteral("A"), QString());
    {
        GeoDataPropertiesDlg dialog(m_project->geoData(), {a}, &m_folders);
        QCOMPARE(pressOk(&dialog), QStringList());
        QCOMPARE(stack()->count(), 0);
    }
    GeoDataPropertiesDlg dialog(m_project->geoData(), {a}, &m_folders);
    dialog.geoDataNameLed->setText(QStringLiteral("Contornos"));
    chooseProjected(dialog.coordEditor());
    // Taken before OK, to be compared with what the project stores.
    const QString chosen = spatialReferenceToWkt(dialog.coordEditor()->spatialReference());
    QCOMPARE(pressOk(&dialog), QStringList());
    QCOMPARE(stack()->count(), 1);
    // One child for the name and one for the projection, under a single step that carries the new
    // name.
    QCOMPARE(stack()->command(0)->childCount(), 2);
    QCOMPARE(stack()->command(0)->text(), QStringLiteral("- Alteração de propriedades: Contornos"));
    QCOMPARE(m_project->geoData()->getWktProjectionAt(a->row()), chosen);
    stack()->undo();
    QCOMPARE(m_project->geoData()->getNameAt(a->row()), QStringLiteral("A"));
    QVERIFY(m_project->geoData()->getWktProjectionAt(a->row()).isEmpty());
}

void TstGeoDataPropertiesDlg::missingRowIsReported()
{
    const PdmSharedGroupIndexRef a = addSet(QStringLiteral("A"), m_utm);
    const PdmSharedGroupIndexRef gone = addSet(QStringLiteral("B"), m_utm);
    // The reference is kept after its set is removed, so the dialog is opened on one good row and
    // one that no longer exists.
    m_project->geoData()->removeGeoData(gone);
    GeoDataPropertiesDlg dialog(m_project->geoData(), {a, gone}, &m_folders);
    dialog.coordEditor()->typeCombo()->setCurrentIndex(GeoDataCoordEditorWidget::NoProjection);
    const QStringList seen = pressOk(&dialog);
    QCOMPARE(seen.size(), 1);
    QVERIFY(seen.first().startsWith(QStringLiteral("Aviso|")));
    // Nothing is applied in part: A is still valid, yet it keeps its projection because the other
    // row is missing.
    QCOMPARE(stack()->count(), 0);
    QCOMPARE(m_project->geoData()->getWktProjectionAt(a->row()), m_utm);
}

// The Q_OBJECT class is defined in a .cpp, so its moc output is included below, after the class.
QTEST_MAIN(TstGeoDataPropertiesDlg)
#include "tst_geoDataPropertiesDlg.moc"
