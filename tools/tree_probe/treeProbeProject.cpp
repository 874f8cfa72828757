#include "treeProbeProject.h"

#include "dataActionDialogs.h"
#include "dataActions.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmIndex.h"
#include "pdmMarkerManager.h"
#include "pdmSemantic.h"
#include "pdmZone.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "pdmdb.h"
#include "pdmdbSQLite.h"
#include "pdmuUndoManager.h"
#include "project.h"
#include "projectTree.h"
#include "projectTreeFixture.h"

#include <QFile>
#include <QTextStream>
#include <QUndoCommand>

#include <cstdio>
#include <memory>
#include <tuple>

namespace {
// Answers every question as told and prints it; the offer to extend an index likewise.
class ProbeDialogs : public DataActionDialogs
{
public:
    bool yes = true;
    bool expand = false;
    void warning(const QString &title, const QString &text) override { print(QStringLiteral("!"), title, text); }
    void critical(const QString &title, const QString &text) override { print(QStringLiteral("!!"), title, text); }
    bool question(const QString &key, const QString &title, const QString &text, bool, const QString &) override
    {
        print(QStringLiteral("? ") + key, title, text + (yes ? QStringLiteral(" -> Sim") : QStringLiteral(" -> Não")));
        return yes;
    }
    bool extendIndex(const QString &groupName) override
    {
        print(QStringLiteral("?"), QStringLiteral("Movimentar curvas"),
              groupName + (expand ? QStringLiteral(": expandir") : QStringLiteral(": não expandir")));
        return expand;
    }
    bool openDialog(const QString &name, const QVariantList &) override
    {
        print(QStringLiteral("dialog"), name, notAvailableText());
        return false;
    }

private:
    static void print(const QString &mark, const QString &title, const QString &text)
    {
        QString flat = text;
        flat.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
        std::fprintf(stderr, "%s [%s] %s\n", qPrintable(mark), qPrintable(title), qPrintable(flat));
    }
};

// Values for every curve of a group over its rows: GR, RHOB, NPHI... each its own ramp, an
// invalid sample every 97 rows.
void probeFill(const PdmSharedCurveGroup &group)
{
    const int rows = group->index()->numValues();
    int k = 0;
    for (const PdmSharedCurve &curve : group->curveList()) {
        ++k;
        if (auto *numeric = qobject_cast<PdmNumericCurve *>(curve.data())) {
            QVector<double> values;
            for (int row = 0; row < rows; ++row)
                values << 10.0 * k + row * 0.125 * k;
            numeric->setData(values);
            for (int row = 50; row < rows; row += 97)
                numeric->setValid(row, false);
        } else if (auto *multiple = qobject_cast<PdmMultipleNumericCurve *>(curve.data())) {
            for (int d = 0; d < multiple->dimensions(); ++d)
                multiple->dataHandle(d).data()->vector()->setData(QVector<double>(rows, 1.0 + d));
        } else if (auto *text = qobject_cast<PdmTextCurve *>(curve.data())) {
            QVector<QString> values;
            for (int row = 0; row < rows; ++row)
                values << (row < rows / 2 ? QStringLiteral("arenito") : QStringLiteral("folhelho"));
            text->setData(values);
        }
    }
}

// Zone Z1 of W1 gets petrophysical parameters under their father semantics, RUN1 attributes of
// the same names, and the catalogue a few markers, one without a depth in W1.
bool probeZoneData(ProjectTreeFixture *fixture)
{
    PdmDataManager *dm = fixture->dm;
    const auto semantic = [dm](const QString &name, const QString &tag, const PdmSharedSemantic &father) {
        PdmSharedSemantic made = dm->addSemantic(new PdmSemantic(name, PdmSemantic::Number, tag, false, false, 0, PdmId()));
        if (father)
            made->setFather(father, made);
        return made;
    };
    const PdmSharedSemantic petro = semantic(QStringLiteral("Parâmetros petrofísicos"), QStringLiteral("petrophysicalparameters"), {});
    const PdmSharedSemantic matrix = semantic(QStringLiteral("Parâmetros da matriz"), QStringLiteral("matrixparameters"), petro);
    const PdmSharedSemantic fluid = semantic(QStringLiteral("Parâmetros do fluido"), QStringLiteral("fluidparameters"), petro);
    const PdmSharedSemantic grma = semantic(QStringLiteral("Raios gama da matriz"), QStringLiteral("matrix:gr"), matrix);
    const PdmSharedSemantic rhoma = semantic(QStringLiteral("Densidade da matriz"), QStringLiteral("matrix:rho"), matrix);
    const PdmSharedSemantic rw = semantic(QStringLiteral("Resistividade da água"), QStringLiteral("fluid:rw"), fluid);
    const PdmSharedSemantic sateq = semantic(QStringLiteral("Equação de saturação de água"), QStringLiteral("watersaturationequation"), petro);
    // The well keeps every attribute group of its zones and curve groups.
    const PdmSharedWell w1 = fixture->w1;
    const auto fill = [dm, w1](const QString &name, const QList<std::tuple<QString, QVariant, QString, PdmSharedSemantic>> &rows) {
        PdmSharedAttributeGroup group = dm->createShared(new PdmAttributeGroup(name));
        for (const auto &row : rows) {
            PdmSharedAttribute attribute = dm->createShared(
                new PdmAttribute(std::get<0>(row), std::get<1>(row), Unit(std::get<2>(row))));
            if (std::get<3>(row))
                attribute->setSemantic(std::get<3>(row));
            group->addAttribute(attribute);
        }
        w1->addAttributeGroup(PdmAttributeGroupHandle(group));
        return group;
    };
    const PdmSharedZone z1 = fixture->w1->zones().first().data();
    z1->setAttributeGroup(PdmAttributeGroupHandle(fill(QStringLiteral("Z1"),
        {{QStringLiteral("GRMA"), 20.0, QStringLiteral("gAPI"), grma},
         {QStringLiteral("RHOMA"), 2.65, QStringLiteral("g/cm3"), rhoma},
         {QStringLiteral("RW"), 0.05, QStringLiteral("ohm.m"), rw},
         {QStringLiteral("SatEq"), 1.0, QString(), sateq}})));
    fixture->run1->setAttributeGroup(PdmAttributeGroupHandle(fill(QStringLiteral("RUN1"),
        {{QStringLiteral("GRMA"), 35.0, QStringLiteral("gAPI"), PdmSharedSemantic()},
         {QStringLiteral("RHOMA"), 2710.0, QStringLiteral("kg/m3"), PdmSharedSemantic()},
         {QStringLiteral("SatEq"), 2.0, QString(), PdmSharedSemantic()}})));
    PdmMarkerManager *markers = fixture->project->markerManager();
    QString message;
    QStringList keys{QString(), QString()};
    QStringList oneKey{QString()};
    if (!markers->setupComponent(fixture->root, dm, nullptr, &message)
        || !markers->createMarkers({QStringLiteral("Topo Macaé"), QStringLiteral("Topo Namorado")}, fixture->w1,
                                   {1200.0, 1350.0}, Unit(QStringLiteral("m")), 4, QStringLiteral("Topos de formação"), {},
                                   &keys, &message)
        || !markers->createMarkers({QStringLiteral("Base do sal")}, fixture->w2, {1600.0}, Unit(QStringLiteral("m")),
                                   4, QStringLiteral("Topos de formação"), {}, &oneKey, &message)) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return false;
    }
    return true;
}

// Depths of W1::RUN1 that repeat (three rows from row 10, two from row 40), for the
// duplicated-samples table.
void probeDuplicateDepths(const PdmSharedCurveGroup &group)
{
    auto *numeric = qobject_cast<PdmNumericIndex *>(group->index().data());
    if (!numeric || numeric->dataVector()->size() < 42)
        return;
    PdmNumericVector *depths = numeric->dataVector();
    for (int row : {11, 12})
        depths->replace(row, depths->value(10));
    depths->replace(41, depths->value(40));
}

int probeMakeDemo(const QString &file, bool zoneData, bool dupSamples)
{
    auto fixture = buildProjectTreeFixture(false);
    // The file keeps semantics of the catalogue only.
    for (const PdmSharedSemantic &semantic : {fixture->depth, fixture->lith, fixture->gamma})
        fixture->dm->semanticManager()->addSemantic(semantic);
    projectTreeFixtureNumericCurves(fixture->dm, fixture->w2run1, {QStringLiteral("RHOB")}, QStringLiteral("g/cm3"));
    for (const PdmSharedCurveGroup &group :
         {fixture->run1, fixture->deep, fixture->run2, fixture->interval, fixture->hidden, fixture->w2run1})
        probeFill(group);
    if (dupSamples)
        probeDuplicateDepths(fixture->run1);
    if (zoneData && !probeZoneData(fixture.get()))
        return 1;
    QFile::remove(file);
    PdmDbSQLite db(file, fixture->dm);
    db.versionMap() = {{QStringLiteral("MODEL_VERSION"), QStringLiteral(APPLICATION_MODEL_VERSION)},
                       {QStringLiteral("MODEL_FAMILY"), QStringLiteral("Zorna")},
                       {QStringLiteral("CREATION_USER"), QStringLiteral("probe")}};
    db.setProject(fixture->root);
    QString error;
    if (!db.createDatabase(error) || !db.save(false, error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    std::printf("written %s\n", qPrintable(file));
    return 0;
}

// "W1::RUN1" or "W1::RUN1::GR".
PdmSharedCurveGroup probeGroup(const PdmSharedProject &root, const QString &path)
{
    const QStringList parts = path.split(QStringLiteral("::"));
    for (const PdmWellHandle &handle : root->wells()) {
        const PdmSharedWell well = handle.data();
        if (!well || well->name() != parts.value(0))
            continue;
        for (const PdmCurveGroupHandle &groupHandle : well->curveGroups()) {
            const PdmSharedCurveGroup group = groupHandle.data();
            if (group && group->name() == parts.value(1))
                return group;
        }
    }
    return PdmSharedCurveGroup();
}

PdmSharedBaseObject probeObject(const PdmSharedProject &root, const QString &path)
{
    const QStringList parts = path.split(QStringLiteral("::"));
    if (parts.size() == 1) {
        for (const PdmWellHandle &handle : root->wells()) {
            if (handle.data() && handle.data()->name() == path)
                return handle.data();
        }
        return PdmSharedBaseObject();
    }
    const PdmSharedCurveGroup group = probeGroup(root, path);
    if (!group || parts.size() == 2)
        return group;
    return group ? group->curve(parts.value(2)) : PdmSharedBaseObject();
}

QString probeNumber(const PdmNumericVector *vector, int row)
{
    if (!vector || row >= vector->size())
        return QString();
    return QString::number(vector->value(row), 'g', 12) + (vector->isValid(row) ? QString() : QStringLiteral("*"));
}

// The group as CSV: the index, then every curve in name order (a column per dimension); an
// invalid sample is followed by "*".
void probeDump(const PdmSharedCurveGroup &group, QTextStream &out)
{
    group->loadData();
    QStringList header{group->index()->name()};
    QList<std::function<QString(int)>> columns;
    if (auto numeric = pdmCast<PdmNumericIndex>(group->index()))
        columns << [numeric](int row) { return probeNumber(numeric->dataVector(), row); };
    else
        columns << [](int row) { return QString::number(row); };
    for (const PdmSharedCurve &curve : group->curveList()) {
        if (auto numeric = pdmCast<PdmNumericCurve>(curve)) {
            header << curve->name();
            columns << [numeric](int row) { return probeNumber(numeric->dataHandle().data()->vector(), row); };
        } else if (auto multiple = pdmCast<PdmMultipleNumericCurve>(curve)) {
            for (int d = 0; d < multiple->dimensions(); ++d) {
                header << curve->name() + QLatin1Char('.') + QString::number(d);
                columns << [multiple, d](int row) { return probeNumber(multiple->dataHandle(d).data()->vector(), row); };
            }
        } else if (auto text = pdmCast<PdmTextCurve>(curve)) {
            header << curve->name();
            columns << [text](int row) { return row < text->size() ? text->value(row) : QString(); };
        } else {
            header << curve->name() + QStringLiteral(" (calculada)");
            columns << [](int) { return QString(); };
        }
    }
    out << header.join(QLatin1Char(',')) << '\n';
    for (int row = 0; row < group->index()->numValues(); ++row) {
        QStringList cells;
        for (const auto &column : columns)
            cells << column(row);
        out << cells.join(QLatin1Char(',')) << '\n';
    }
}

QtActionData probeActionData(const PdmSharedProject &root, const QString &paths, int mask, bool *ok)
{
    QtActionData data;
    data.parameters << QVariant(mask);
    *ok = true;
    for (const QString &path : paths.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const PdmSharedBaseObject object = probeObject(root, path);
        if (!object) {
            std::fprintf(stderr, "no such object: %s\n", qPrintable(path));
            *ok = false;
        } else {
            data.parameters << QVariant::fromValue(object->id());
        }
    }
    return data;
}
}

int treeProbeProjectMain(const QStringList &args)
{
    const int make = int(args.indexOf(QStringLiteral("--make-demo")));
    if (make >= 0)
        return probeMakeDemo(args.value(make + 1), args.contains(QStringLiteral("--zone-data")),
                             args.contains(QStringLiteral("--dup-samples")));
    const int at = int(args.indexOf(QStringLiteral("--project")));
    const QString file = args.value(at + 1);
    if (!QFile::exists(file)) {
        std::fprintf(stderr, "no project file: %s\n", qPrintable(file));
        return 2;
    }
    Project project(nullptr, nullptr);
    PdmDbSQLite db(file, project.dataManager());
    QString error;
    const PdmSharedProject root = db.loadDatabase(false, error);
    if (!root) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    project.setProject(root);
    ProbeDialogs dialogs;
    DataActionDialogs::setInstance(&dialogs);
    ProjectTree tree;
    tree.setDataManager(project.dataManager());
    DataActions actions(nullptr, nullptr, nullptr);
    actions.setProject(&project);
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    QTextStream out(stdout);
    int code = 0;
    for (int i = at + 2; i < args.size() && code == 0; ++i) {
        const QString op = args.at(i);
        const QString value = args.value(i + 1);
        bool ok = true;
        if (op == QLatin1String("--answer")) {
            dialogs.yes = value == QLatin1String("yes");
            ++i;
        } else if (op == QLatin1String("--expand")) {
            dialogs.expand = value == QLatin1String("yes");
            ++i;
        } else if (op == QLatin1String("--drop")) {
            const int to = int(args.indexOf(QStringLiteral("--to"), i));
            const PdmSharedCurveGroup target = probeGroup(root, args.value(to + 1));
            QList<PdmId> ids;
            for (const QString &path : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                const PdmSharedBaseObject object = probeObject(root, path);
                ids << (object ? object->id() : PdmId());
            }
            const bool copy = args.mid(i, to - i + 3).contains(QStringLiteral("--copy"));
            out << (target && tree.dropCurves(ids, target, !copy) ? "dropped" : "refused") << '\n';
            i = to + 1;
        } else if (op == QLatin1String("--dump-group")) {
            const PdmSharedCurveGroup group = probeGroup(root, value);
            if (!group) {
                std::fprintf(stderr, "no such group: %s\n", qPrintable(value));
                code = 2;
            } else {
                probeDump(group, out);
            }
            ++i;
        } else if (op == QLatin1String("--group")) {
            const QtActionData data = probeActionData(root, value, 0x8, &ok);
            if (ok)
                actions.groupNumCurvesTriggered(data, false);
            ++i;
        } else if (op == QLatin1String("--ungroup")) {
            const QtActionData data = probeActionData(root, value, 0x8, &ok);
            if (ok)
                actions.ungroupMultipleNumCurvesTriggered(data, false);
            ++i;
        } else if (op == QLatin1String("--remove")) {
            const QtActionData data = probeActionData(root, value, 0x0, &ok);
            if (ok)
                actions.removeTriggered(data, false);
            ++i;
        } else if (op == QLatin1String("--copy")) {
            // read with its --drop
        } else if (op == QLatin1String("--undo")) {
            stack->undo();
        } else if (op == QLatin1String("--undo-texts")) {
            for (int c = 0; c < stack->count(); ++c)
                out << stack->command(c)->text() << '\n';
        } else if (op == QLatin1String("--save")) {
            if (!db.save(false, error)) {
                std::fprintf(stderr, "%s\n", qPrintable(error));
                code = 1;
            } else {
                out << "saved\n";
            }
        } else {
            std::fprintf(stderr, "unknown operation: %s\n", qPrintable(op));
            code = 2;
        }
        if (!ok)
            code = 2;
    }
    out.flush();
    PdmuUndoManager::instance()->clear();
    DataActionDialogs::setInstance(nullptr);
    return code;
}
