/*
 * Decodes a LIS file in the constructor and turns each logical file into a named curve group with
 * an index, curves and constants. Between reading and import, callers discard, rename or retype
 * curves by group name and position, and those calls go through curve(). The groups sit in a map
 * behind a shared pointer, which is why const methods can still hand out curves that may be
 * changed. After a failed read the object is marked invalid and has no groups.
 */
#include "lisFile.h"

#include "callStack.h"
#include "importReaderMessages.h"
#include "importUtils.h"
#include "lis.h"
#include "pdmAttribute.h"
#include "pdmDataManager.h"
#include "pdmInit.h"
#include "pdmSemanticManager.h"
#include "spsDepthlessRows.h"
#include "unit.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

// Trimming removes the padding of fixed-width fields, so names that differ only in outer blanks
// count as equal when groups are compared.
static QString lisText(const std::string &text)
{
    // LIS texts are ASCII; anything else is shown as Latin-1 rather than lost.
    return QString::fromLatin1(text.data(), qsizetype(text.size())).trimmed();
}

// The first n values, last first when the group is reversed.
static std::vector<double> lisTakeValues(const std::vector<double> &values, size_t n, bool reverse)
{
    // A channel shorter than n gives a shorter result instead of a read past its end.
    std::vector<double> out(values.begin(), values.begin() + qsizetype(std::min(n, values.size())));
    if (reverse)
        std::reverse(out.begin(), out.end());
    return out;
}

// Whether the first n depths rise or fall (equal neighbours allowed) and hold no absent value;
// *descending tells which. Equal depths neither rise nor fall: their rows keep their order.
static bool lisIndexOrdered(const std::vector<double> &values, size_t n, bool *descending)
{
    // For example {1, 2, 2, 3} is ordered, {3, 2, 1} is ordered and descending, {5, 5} is ordered
    // but not descending, and {1, 3, 2} is not ordered. Zero or one value counts as ordered.
    n = std::min(n, values.size());
    bool rises = true;
    bool falls = true;
    for (size_t i = 0; i < n; ++i) {
        // This early return leaves *descending untouched, so the caller must initialise it.
        if (!std::isfinite(values[i]) || values[i] == LIS_MISSING)
            return false;
        if (i > 0) {
            rises = rises && values[i] >= values[i - 1];
            falls = falls && values[i] <= values[i - 1];
        }
    }
    *descending = falls && !rises;
    return rises || falls;
}

// The whole file is read before the constructor returns, so isValid() has its answer at once. The
// semantics pointer is kept for associateAutoSemantics and must stay valid until then; it may be
// null. metric has no effect.
LisFile::LisFile(const QString &path, bool metric, PdmSemanticManager *semantics)
    : ImportFileBase(path), m_semantics(semantics),
      m_groups(std::make_shared<QMap<QString, LisCurveGroupData>>())
{
    CALL_STACK_SCOPE("LisFile::LisFile");
    Q_UNUSED(metric)
    read();
}

// Builds each group in a fixed order: rows without a depth are removed, the order of the remaining
// depths is checked, and then the values are taken, reversed if the depths fall. Each step that
// removes or turns rows must treat depths and channels alike, or samples would end up at other
// depths.
void LisFile::read()
{
    CALL_STACK_SCOPE("LisFile::read");
    // The decoder's log and the tape image's error file live in this read's own folder.
    QTemporaryDir work;
    const QByteArray workDir = work.isValid() ? QFile::encodeName(work.path()) : QByteArray();
    LisReadResult result;
    const bool ok = lisReadFile(QFile::encodeName(m_path).constData(),
                                workDir.isEmpty() ? nullptr : workDir.constData(), result);
    // The log lies in the temporary folder, which disappears when read() returns, so it has to be
    // kept before that.
    if (result.Errors > 0)
        m_keptLog = importKeepReadLog(QFile::decodeName(result.LogPath.c_str()));
    if (!ok) {
        m_valid = false;
        QString text = tr("Não foi possível ler o arquivo LIS \"%1\".").arg(m_fileName);
        if (!result.FirstError.empty())
            text += QLatin1Char('\n') + lisText(result.FirstError);
        if (!m_keptLog.isEmpty())
            text += QLatin1Char('\n')
                + importReadErrorWarning(result.Errors, lisText(result.FirstError), m_keptLog);
        setError(text);
        return;
    }
    // An empty result without errors is not a failure here and goes on to give a file with no
    // groups.
    if (result.Files.empty() && result.Errors > 0) {
        // Nothing read but errors: a damaged file, or not a LIS file; never a well without groups.
        m_valid = false;
        QString text = tr("O arquivo \"%1\" está danificado ou não é um arquivo LIS: nenhum arquivo lógico "
                          "pôde ser lido.").arg(m_fileName);
        if (!result.FirstError.empty())
            text += QLatin1Char('\n') + lisText(result.FirstError);
        setError(text);
        return;
    }
    if (result.TapeEndedEarly)
        addWarning(tr("A imagem de fita \"%1\" termina antes das marcas de fim de fita: foram lidos "
                      "os registros até o fim do arquivo.").arg(m_fileName));
    // Without a semantic manager this stays empty, and LisCurve::setSemantic then ignores it.
    const PdmSharedSemantic depth = m_semantics ? m_semantics->semanticByTag(depthTag())
                                                : PdmSharedSemantic();
    // Two logical files of one name are two groups: the later one takes a name no logical file
    // of the file has (the runner then keeps it free in the well).
    QSet<QString> ownNames;
    // All names are gathered before the loop, so an invented name cannot take the name of a
    // logical file that comes later.
    for (const LisLogicalFile &file : result.Files)
        ownNames.insert(lisText(file.Name));
    for (const LisLogicalFile &file : result.Files) {
        const LisFileData &data = file.Data;
        QString name = lisText(file.Name);
        if (m_groups->contains(name)) {
            QString free;
            // A second "LIS1.001" becomes "LIS1.00102", or "LIS1.00103" if the first is taken. The
            // test for an empty string makes the loop build at least one candidate.
            for (int number = 2; free.isEmpty() || m_groups->contains(free) || ownNames.contains(free); ++number)
                free = name + QString::asprintf("%02d", number);
            addWarning(tr("O arquivo lógico \"%1\" aparece mais de uma vez: o seguinte foi importado como \"%2\".")
                           .arg(name, free));
            name = free;
        }
        LisCurveGroupData group;
        group.name = name;
        size_t n = data.Index.size();
        // depths and channelValues are working copies, because rows may be removed from them while
        // the decoded result stays const.
        std::vector<double> depths = data.Index;
        std::vector<std::vector<double>> channelValues;
        for (const LisChannelData &channel : data.Channels)
            channelValues.push_back(channel.Values);
        std::vector<double> index;
        // Without depths the rows are numbered, never imported as depths that mean nothing.
        if ((!data.HasIndex || data.NoSpacing) && data.FrameCount > 0) {
            // The rows are numbered from 1, so three frames give 1, 2, 3. n comes from the frame
            // count, as the decoded index may be empty. A logical file without frames does not get
            // here and keeps an empty, non-sequential index.
            group.sequentialIndex = true;
            n = size_t(data.FrameCount);
            index.resize(n);
            for (size_t i = 0; i < n; ++i)
                index[i] = double(i + 1);
            addWarning(data.HasIndex
                           ? tr("O arquivo lógico \"%1\" não tem espaçamento de profundidade utilizável: "
                                "será importado com um índice sequencial.").arg(name)
                           : tr("O arquivo lógico \"%1\" não tem curva de índice: será importado "
                                "com um índice sequencial.").arg(name));
        }
        if (!group.sequentialIndex) {
            // A frame without a depth is left out before the order. The decoder gives an absent
            // value as LIS_MISSING: judged as the absent value it was, which may be a real depth.
            n = std::min(n, depths.size());
            // judged serves only the test for missing depths. depths itself keeps LIS_MISSING
            // until that test has decided which rows stay.
            std::vector<double> judged(depths.begin(), depths.begin() + qsizetype(n));
            for (double &v : judged) {
                if (v == LIS_MISSING)
                    v = data.AbsentValue;
            }
            const SpsDepthlessRows depthless({judged.data()}, n, {data.AbsentValue, LIS_MISSING});
            // Once the group is marked sequential, the order check further down is skipped and the
            // channels keep all their rows in file order.
            if (depthless.noDepth()) {
                // No frame has a depth: every frame is kept, numbered, as without a depth curve.
                group.sequentialIndex = true;
                index.resize(n);
                for (size_t i = 0; i < n; ++i)
                    index[i] = double(i + 1);
                // The depth column is kept as an ordinary curve, ahead of the channels. Its values
                // are copied here, before the loop below puts the absent value back, so
                // LIS_MISSING stays in it.
                group.curves.append(LisCurve(lisText(data.IndexName), lisText(data.IndexUnits),
                                             lisTakeValues(depths, n, false)));
                addWarning(SpsDepthlessRows::noDepthText(n, name));
            } else if (depthless.leftOut() > 0) {
                // The same row choice is applied to the depths and to every channel, and n then
                // shrinks by the same count: 100 frames with 3 left out leave 97 rows in each
                // full-length column.
                depthless.leaveOut(depths);
                for (std::vector<double> &values : channelValues)
                    depthless.leaveOut(values);
                n -= depthless.leftOut();
                addWarning(SpsDepthlessRows::leftOutText(depthless.leftOut(), name));
            }
            // A LIS_MISSING still present in a row that was kept stands for a real depth equal to
            // the absent value. It must be restored before lisIndexOrdered, which rejects any
            // LIS_MISSING.
            for (size_t i = 0; i < n; ++i) {
                if (depths[i] == LIS_MISSING)
                    depths[i] = data.AbsentValue; // a depth that is the absent value
            }
        }
        // Stays false for groups already numbered, because the condition below then never calls
        // lisIndexOrdered.
        bool reverse = false;
        if (!group.sequentialIndex && !lisIndexOrdered(depths, n, &reverse)) {
            // Depths that neither rise nor fall would give wrong rows to every search: the rows
            // are numbered and the depths kept as a curve.
            group.sequentialIndex = true;
            // Numbered rows follow the file, so the channels must not be turned either.
            reverse = false;
            index.resize(n);
            for (size_t i = 0; i < n; ++i)
                index[i] = double(i + 1);
            group.curves.append(LisCurve(lisText(data.IndexName), lisText(data.IndexUnits),
                                         lisTakeValues(depths, n, false)));
            addWarning(tr("O índice do arquivo lógico \"%1\" não está ordenado de forma crescente "
                          "e nem decrescente. Um índice sequencial foi usado.").arg(name));
        } else if (!group.sequentialIndex) {
            // The index always ends up rising: depths 300, 200, 100 are stored as 100, 200, 300,
            // and the channels are turned below with the same n and flag.
            index = lisTakeValues(depths, n, reverse);
        }
        // A numbered index has no unit, since its values are row numbers and not depths.
        group.indexCurve = LisCurve(QStringLiteral("Índice"),
                                    group.sequentialIndex ? QString() : lisText(data.IndexUnits),
                                    std::move(index));
        // Numbered indexes get the depth semantic as well, but LisImportRunner passes it on only
        // for numeric ones.
        group.indexCurve.setSemantic(depth);
        // A logical file without frames offers no curve, only its (empty) index.
        for (size_t c = 0; c < data.Channels.size(); ++c)
            if (n > 0)
                group.curves.append(LisCurve(lisText(data.Channels[c].Name), lisText(data.Channels[c].Units),
                                             lisTakeValues(channelValues[c], n, reverse)));
        // Keys are stored trimmed, which lets wellName find "WN" by exact match.
        for (const LisConstant &constant : data.Constants)
            group.constants.insert(lisText(constant.Mnemonic),
                                   LisConstantValue{lisText(constant.Unit), lisText(constant.Value)});
        // The name was made free above, so this never replaces an earlier group.
        m_groups->insert(name, group);
    }
    // Errors beside readable logical files are only a warning; what could be read is still
    // offered.
    if (result.Errors > 0)
        addWarning(importReadErrorWarning(result.Errors, lisText(result.FirstError), m_keptLog));
}

bool LisFile::isValid() const
{
    CALL_STACK_SCOPE("LisFile::isValid");
    return m_valid;
}

// Takes the first non-blank WN constant, going through the groups in name order. Discarded groups
// are searched too, and without any such constant the result is a null string.
QString LisFile::wellName() const
{
    CALL_STACK_SCOPE("LisFile::wellName");
    for (const LisCurveGroupData &group : *m_groups) {
        const auto found = group.constants.constFind(QStringLiteral("WN"));
        if (found != group.constants.constEnd() && !found->value.toString().trimmed().isEmpty())
            return found->value.toString().trimmed();
    }
    return QString();
}

QString LisFile::keptLogPath() const
{
    CALL_STACK_SCOPE("LisFile::keptLogPath");
    return m_keptLog;
}

// The names come sorted by the map, not in the order of the logical files on the tape.
QStringList LisFile::groupNames() const
{
    CALL_STACK_SCOPE("LisFile::groupNames");
    return m_groups->keys();
}

// An unknown group counts as discarded, so callers that skip discarded groups skip it too.
bool LisFile::isGroupDiscarded(const QString &group) const
{
    CALL_STACK_SCOPE("LisFile::isGroupDiscarded");
    auto it = m_groups->constFind(group);
    return it == m_groups->constEnd() || it->discarded;
}

void LisFile::setGroupDiscarded(const QString &group, bool discarded)
{
    CALL_STACK_SCOPE("LisFile::setGroupDiscarded");
    auto it = m_groups->find(group);
    if (it != m_groups->end())
        it->discarded = discarded;
}

// Returns a copy, empty for an unknown group. Changes to a curve must go through curve() or the
// setters to reach the stored one.
QList<LisCurve> LisFile::groupCurves(const QString &group) const
{
    CALL_STACK_SCOPE("LisFile::groupCurves");
    return m_groups->value(group).curves;
}

LisCurve LisFile::indexCurve(const QString &group) const
{
    CALL_STACK_SCOPE("LisFile::indexCurve");
    return m_groups->value(group).indexCurve;
}

bool LisFile::hasSequentialIndex(const QString &group) const
{
    CALL_STACK_SCOPE("LisFile::hasSequentialIndex");
    return m_groups->value(group).sequentialIndex;
}

bool LisFile::hasActiveGroup() const
{
    CALL_STACK_SCOPE("LisFile::hasActiveGroup");
    for (const LisCurveGroupData &group : *m_groups)
        if (!group.discarded)
            return true;
    return false;
}

// Keeps the curves whose name is in the list, ignoring case. An empty list means no filter. It
// only narrows: with curves GR and RHOB, filtering by "gr" keeps GR, and filtering again by "rhob"
// keeps nothing, because RHOB was already discarded, and so discards the whole group.
void LisFile::filterCurves(const QStringList &names)
{
    CALL_STACK_SCOPE("LisFile::filterCurves");
    if (!m_valid || names.isEmpty())
        return;
    for (LisCurveGroupData &group : *m_groups) {
        if (group.discarded)
            continue;
        bool kept = false;
        for (LisCurve &curve : group.curves) {
            const bool keep = !curve.discarded() && names.contains(curve.getName(), Qt::CaseInsensitive);
            curve.setDiscard(!keep);
            kept = kept || keep;
        }
        if (!kept)
            group.discarded = true;
    }
}

// Discarded curves are included, so one that is taken back later already has its semantic. The
// index is not touched; it received its semantic in read().
void LisFile::associateAutoSemantics(bool useDefaultUnit)
{
    CALL_STACK_SCOPE("LisFile::associateAutoSemantics");
    for (LisCurveGroupData &group : *m_groups)
        for (LisCurve &curve : group.curves)
            curve.associateAutoSemantic(useDefaultUnit, m_semantics);
}

// Turns the group's constants into attributes and merges them into target in one call, where
// overwrite decides between replacing and keeping those already there. An unknown group or a null
// dataManager does nothing.
void LisFile::addConstantAttributes(const QString &group, const PdmSharedAttributeGroup &target,
                                    bool overwrite, PdmDataManager *dataManager,
                                    PdmuUndoCommand *parent) const
{
    CALL_STACK_SCOPE("LisFile::addConstantAttributes");
    auto it = m_groups->constFind(group);
    if (it == m_groups->constEnd() || !dataManager)
        return;
    QList<PdmSharedAttribute> attributes;
    for (auto c = it->constants.constBegin(); c != it->constants.constEnd(); ++c)
        attributes.append(dataManager->createShared(
            new PdmAttribute(c.key(), c->value, Unit(c->unit))));
    ImportUtils::mergeAttributes(target, attributes,
                                 overwrite ? ImportUtils::Overwrite : ImportUtils::Keep,
                                 dataManager, parent);
}

// The one place where group and position are checked; the accessors below rely on its null result.
// The pointer leads into the stored group although the method is const, and it must not be kept
// across changes to the group's curve list.
LisCurve *LisFile::curve(const QString &group, int position) const
{
    CALL_STACK_SCOPE("LisFile::curve");
    auto it = m_groups->find(group);
    if (it == m_groups->end() || position < 0 || position >= it->curves.size())
        return nullptr;
    return &it->curves[position];
}

// Discarded curves are counted as well, so discarding one does not shift the positions of the
// others.
int LisFile::getCurvesCount(const QString &group) const
{
    CALL_STACK_SCOPE("LisFile::getCurvesCount");
    return int(m_groups->value(group).curves.size());
}

bool LisFile::setDiscardCurve(const QString &group, int position, bool discard)
{
    CALL_STACK_SCOPE("LisFile::setDiscardCurve");
    LisCurve *c = curve(group, position);
    if (!c)
        return false;
    c->setDiscard(discard);
    return true;
}

// A position without a curve counts as discarded, in line with isGroupDiscarded.
bool LisFile::getDiscardCurve(const QString &group, int position) const
{
    CALL_STACK_SCOPE("LisFile::getDiscardCurve");
    const LisCurve *c = curve(group, position);
    return !c || c->discarded();
}

QString LisFile::getCurveName(const QString &group, int position) const
{
    CALL_STACK_SCOPE("LisFile::getCurveName");
    const LisCurve *c = curve(group, position);
    return c ? c->getName() : QString();
}

QString LisFile::getCurveUnit(const QString &group, int position) const
{
    CALL_STACK_SCOPE("LisFile::getCurveUnit");
    const LisCurve *c = curve(group, position);
    return c ? c->getUnit() : QString();
}

PdmSharedSemantic LisFile::getCurveSemantic(const QString &group, int position) const
{
    CALL_STACK_SCOPE("LisFile::getCurveSemantic");
    const LisCurve *c = curve(group, position);
    return c ? c->semantic() : PdmSharedSemantic();
}

int LisFile::getCurveType(const QString &group, int position) const
{
    CALL_STACK_SCOPE("LisFile::getCurveType");
    Q_UNUSED(group)
    Q_UNUSED(position)
    return 1;
}

// Like the other two setters below, this silently ignores an unknown group or position.
void LisFile::setCurveName(const QString &name, const QString &group, int position)
{
    CALL_STACK_SCOPE("LisFile::setCurveName");
    if (LisCurve *c = curve(group, position))
        c->setName(name);
}

void LisFile::setCurveUnit(const QString &unit, const QString &group, int position)
{
    CALL_STACK_SCOPE("LisFile::setCurveUnit");
    if (LisCurve *c = curve(group, position))
        c->setUnit(unit);
}

// An empty semantic leaves the curve's present one in place, as LisCurve::setSemantic ignores it.
void LisFile::setCurveSemantic(const PdmSharedSemantic &semantic, const QString &group,
                               int position)
{
    CALL_STACK_SCOPE("LisFile::setCurveSemantic");
    if (LisCurve *c = curve(group, position))
        c->setSemantic(semantic);
}
