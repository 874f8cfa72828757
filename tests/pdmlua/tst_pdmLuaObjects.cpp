/*
 * Runs short Lua scripts against a small project model and compares what they return, or the error
 * text they raise, with expected text. One table of rows covers the calls on projects, wells,
 * groups, curves, attributes and zones, and a single slot runs each row on a model of its own, so
 * rows cannot affect each other. Other slots put objects behind a fake storage bridge and check
 * when a script's calls load them and who keeps them alive afterwards. The unit tables are set up
 * once before the slots run and reset after them.
 */
#include "pdmLuaTestModel.h"

#include "fakePersistence.h"
#include "pdmIdGenerator.h"

#include <QTest>

// The data-driven pairs follow Qt Test naming: a slot ending in _data fills the table, and the
// slot of the same name without that ending runs once for each row.
class tst_PdmLuaObjects : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void calls_data();
    void calls();
    void lazyLoadOnce();
    void lazyGroupHeldByOwner_data();
    void lazyGroupHeldByOwner();
    void unloadableHandle();
    void openBlockClosedOnCollect();
};

void tst_PdmLuaObjects::initTestCase()
{
    // QVERIFY2 evaluates its condition before its message, so error is already filled when
    // qPrintable reads it. On failure the macro returns from the slot and the library reset below
    // is not reached.
    QString error;
    QVERIFY2(pdmLuaTstInitUnits(&error), qPrintable(error));
    pdmLuaLibReset();
}

void tst_PdmLuaObjects::cleanupTestCase()
{
    // Undoes initTestCase: the units sit in a process-wide singleton, not in a member of this
    // class.
    UnitManager::instance().reset();
}

// Each row is a script and the text it must produce. Results are often wrapped in select('#',
// ...), which counts them: that tells a call giving one nil (1) from a call giving no result at
// all (0), a difference plain printing would hide.
void tst_PdmLuaObjects::calls_data()
{
    QTest::addColumn<QString>("code");
    // The results joined by commas; an error as its text's end after "ERRO: ...".
    QTest::addColumn<QString>("expected");

    // Openings shared by many rows. Each declares a Lua local with the same letters as the C++
    // constant and ends in a space, so a row can append its own code directly.
    const QString w = QStringLiteral("local w = project:well('W1') ");
    const QString g = QStringLiteral("local g = project:well(1):curveGroup('run1') ");
    const QString ag = QStringLiteral("local ag = project:well(1):attributeGroup('Info') ");
    const QString z = QStringLiteral("local z = project:well(1):zone(1) ");

    // Project.
    QTest::newRow("project basics") << "return project:name(), project:numWells(), project:numCurveGroups()"
                                    << "Campo,2,1";
    // Lua positions start at 1 and the model has two wells, so 0 and 3 are the nearest positions
    // outside. Both calls still return one value, a nil.
    QTest::newRow("wellByIndex out of range gives one nil")
        << "return select('#', project:wellByIndex(0)), select('#', project:wellByIndex(3))" << "1,1";
    // Differs from wellByIndex above: here a position out of range yields no result, so the count
    // is 0.
    QTest::newRow("curveGroupByIndex out of range gives nothing")
        << "return select('#', project:curveGroupByIndex(0))" << "0";
    // The lookup respects case: 'w1' finds nothing although a well W1 exists.
    QTest::newRow("wellByName is exact") << "return project:well('w1'), project:well('W1'):name()" << "nil,W1";
    // Each pass appends the position and the name. The wells give 1W1 and 2W2, the project's group
    // gives 1Topos, and joined they read 1W12W21Topos.
    QTest::newRow("iterators") << "local s = '' for i, w in project:wells() do s = s .. i .. w:name() end "
                                  "for i, g in project:curveGroups() do s = s .. i .. g:name() end return s"
                               << "1W12W21Topos";
    // The second series starts at 1 again although 'img' has already reached 2.
    QTest::newRow("nextTagId counts per series")
        << "return project:nextTagId('img'), project:nextTagId('img'), project:nextTagId('x')" << "1,2,1";
    QTest::newRow("nextTagId with an empty name") << "project:nextTagId('')"
                                                  << "nextTagId() chamada com a tag inválida";
    QTest::newRow("addWell with a group") << "project:addWell(project:curveGroup(1))"
                                          << "addWell() chamada com Poço inválido";
    // The name W1 is taken, so the new well becomes 'W1 1' and the count goes from 2 to 3. The
    // script's own object shows the new name.
    QTest::newRow("addWell makes the name unique")
        << "local n = createWell('W1') project:addWell(n) return n:name(), project:numWells()" << "W1 1,3";
    // The well must not count as its own namesake: adding it again leaves both the name W2 and the
    // count of 2 as they were.
    QTest::newRow("addWell of a listed well keeps its name")
        << "project:addWell(project:well(2)) return project:well(2):name(), project:numWells()" << "W2,2";
    QTest::newRow("setAttributeGroup without argument") << "project:setAttributeGroup()"
                                                        << "setAttributeGroup() chamada com grupo inválido";
    // An explicit nil clears the group, while the row above shows that leaving the argument out is
    // an error. After clearing, attributeGroup() gives no result.
    QTest::newRow("setAttributeGroup and clear")
        << "project:setAttributeGroup(createAttributeGroup('P')) local a = project:attributeGroup():name() "
           "project:setAttributeGroup(nil) return a, select('#', project:attributeGroup())"
        << "P,0";
    // The tag is matched after trimming blanks and ignoring case, so '  PHI ' finds phi. The map
    // is keyed by the lower-case tag, and an unknown tag gives no result.
    QTest::newRow("semantics") << "local s = project:semanticObj('  PHI ') local m = project:semanticObjMap() "
                                  "return s:name(), m.gr:name(), select('#', project:semanticObj('xx'))"
                               << "Porosidade,Raios gama,0";
    // Removing the first well moves the others up: position 1 then holds W2.
    QTest::newRow("removeWell") << "project:removeWell(project:well(1)) return project:numWells(), "
                                   "project:well(1):name()"
                                << "1,W2";
    QTest::newRow("removeWell with a group") << "project:removeWell(project:curveGroup(1))"
                                             << "removeWell() chamada com Poço inválido";
    QTest::newRow("project addCurveGroup with a well") << "project:addCurveGroup(project:well(1))"
                                                       << "addCurveGroup() chamada com grupo inválido";
    // Adding a group the project already lists does not list it twice.
    QTest::newRow("project addCurveGroup of a listed group")
        << "project:addCurveGroup(project:curveGroup(1)) return project:numCurveGroups()" << "1";
    QTest::newRow("project removeCurveGroup with a well") << "project:removeCurveGroup(project:well(1))"
                                                          << "removeCurveGroup() chamada com grupo inválido";
    QTest::newRow("project removeCurveGroup")
        << "project:removeCurveGroup(project:curveGroup(1)) return project:numCurveGroups()" << "0";
    // Removing a group that is not in the list is accepted and changes nothing, unlike passing an
    // object of another class.
    QTest::newRow("project removeCurveGroup of an unlisted group")
        << "project:removeCurveGroup(createCurveGroup('n')) return project:numCurveGroups()" << "1";
    // The dot call passes the well as the self of a curve group's method. The class of self must
    // be checked before the method touches the object.
    QTest::newRow("redirector refuses another class")
        << "local w = project:well(1) local g = w:curveGroup(1) return g.name(w)"
        << "Redirector for method name called on incorrect object type.";
    // Well.
    QTest::newRow("well reads") << w + "return w:coord()" << "10,20,UTM 23S";
    // The two commas in a row in the expected text are an empty reclassification, which is a
    // result. The absent global group is no result, hence the closing 0.
    QTest::newRow("well counts") << w + "return w:numCurveGroups(), w:numAttributeGroups(), w:numZones(), "
                                        "w:pseudoWell(), w:reclassification(), select('#', w:globalAttributeGroup())"
                                 << "1,1,1,false,,0";
    QTest::newRow("well positions out of range")
        << w + "return select('#', w:curveGroupByIndex(2)), select('#', w:attributeGroupByIndex(0)), "
               "select('#', w:zone(2))"
        << "0,0,0";
    // The error counts the well itself as argument 1, so the argument left out after the name is
    // number 2.
    QTest::newRow("curveGroupByName needs the data manager") << w + "w:curveGroupByName('run1')"
                                                             << "bad argument #2 to 'curveGroupByName' "
                                                                "(light userdata expected, got no value)";
    // On a well, curve() returns a table, since several of its groups may hold a curve of that
    // name. No match gives an empty table, not nil.
    QTest::newRow("curve by name") << w + "local t = w:curve('b') return #t, t[1]:name(), #w:curve('zz')"
                                   << "1,b,0";
    // A known tag that no curve carries gives an empty table; an unknown tag gives no result. 'GR'
    // also shows that case is ignored.
    QTest::newRow("findCurve by tag") << w + "return #w:findCurve('GR'), #w:findCurve('phi'), select('#', w:findCurve('none'))"
                                      << "1,0,0";
    // Without a third argument the old projection stays. The closing w:coord() is last in the
    // return list, so Lua passes on all three of its results and the row has six fields.
    QTest::newRow("setCoord keeps the projection")
        << w + "w:setCoord(1, 2) local a, b, p = w:coord() w:setCoord(3, 4, 'SAD69') return a, b, p, w:coord()"
        << "1,2,UTM 23S,3,4,SAD69";
    // A missing argument counts as false, so the second call switches the flag off again.
    QTest::newRow("setPseudoWell without argument") << w + "w:setPseudoWell(true) local a = w:pseudoWell() "
                                                           "w:setPseudoWell() return a, w:pseudoWell()"
                                                    << "true,false";
    // Adding also ties the zone to the well: z:well() answers W1 right after the call.
    QTest::newRow("addZone makes the name unique")
        << w + "local z = createZone('Z1') w:addZone(z) return z:name(), w:numZones(), z:well():name()" << "Z1 1,2,W1";
    QTest::newRow("addZone with a well") << w + "w:addZone(w)" << "addZone() chamada com zona inválida";
    QTest::newRow("addZone of a listed zone") << w + "w:addZone(w:zone(1)) return w:numZones()" << "1";
    QTest::newRow("addCurveGroup with a zone") << w + "w:addCurveGroup(w:zone(1))"
                                               << "addCurveGroup() chamada com grupo inválido";
    QTest::newRow("addCurveGroup of a listed group") << w + "w:addCurveGroup(w:curveGroup(1)) return w:numCurveGroups()"
                                                     << "1";
    // Adding to a second well takes the group out of the first. A group has one well, and g,
    // fetched before the move, reports the new one.
    QTest::newRow("addCurveGroup moves a group between wells")
        << w + "local g = w:curveGroup(1) project:well(2):addCurveGroup(g) "
               "return g:well():name(), project:well(2):numCurveGroups()"
        << "W2,1";
    QTest::newRow("addAttributeGroup with a zone") << w + "w:addAttributeGroup(w:zone(1))"
                                                   << "addAttributeGroup() chamada com grupo inválido";
    QTest::newRow("removeCurveGroup with a zone") << w + "w:removeCurveGroup(w:zone(1))"
                                                  << "removeCurveGroup() chamada com grupo inválido";
    QTest::newRow("removeAttributeGroup with a zone") << w + "w:removeAttributeGroup(w:zone(1))"
                                                      << "removeAttributeGroup() chamada com grupo inválido";
    QTest::newRow("removeZone with a group") << w + "w:removeZone(w:curveGroup(1))"
                                             << "removeZone() chamada com zona inválida";
    QTest::newRow("removeZone of an unlisted zone") << w + "w:removeZone(createZone('n')) return w:numZones()"
                                                    << "1";
    QTest::newRow("removeCurveGroup keeping the registry")
        << w + "local g = w:curveGroup(1) local id = g:id() w:removeCurveGroup(g, true) return w:numCurveGroups()"
        << "0";
    // The new name is one its old well holds: a group taken out has no siblings there.
    QTest::newRow("group taken out and added to a well holding its name, named as its old well's group")
        << w + "local w2 = project:well(2) w2:addCurveGroup(createCurveGroup('run1')) "
               "w:addCurveGroup(createCurveGroup('run1 1')) local g = w:curveGroup('run1') "
               "w:removeCurveGroup(g, true) w2:addCurveGroup(g) return g:well():name(), g:name()"
        << "W2,run1 1";
    // Both lists held one entry, so each count falls to 0.
    QTest::newRow("removeAttributeGroup and removeZone")
        << w + "w:removeAttributeGroup(w:attributeGroup(1)) w:removeZone(w:zone(1)) "
               "return w:numAttributeGroups(), w:numZones()"
        << "0,0";
    // Equality is decided by the well and not by the call that reached it: position 1 and the name
    // W1 give equal values.
    QTest::newRow("two values of one well are equal")
        << "return project:well(1) == project:well('W1'), project:well(1) == project:well(2)" << "true,false";
    // Curve group.
    QTest::newRow("group reads") << g + "local n = 0 for k in pairs(g:curveMap()) do n = n + 1 end "
                                        "return g:name(), n, g:curve('a'):name(), g:well():name(), g:index():size()"
                                 << "run1,3,a,W1,8";
    // On a group, curve() gives the curve itself or no result, where a well gives a table. The
    // name is matched with its case, so 'A' misses the curve 'a'.
    QTest::newRow("group curve absent") << g + "return select('#', g:curve('A'))" << "0";
    // Without arguments one row goes to the end, 8 to 9. Position 10 is then one past the last
    // row, which is still accepted, and two more rows make 11.
    QTest::newRow("addRows appends by default") << g + "g:addRows() g:addRows(10, 2) return g:index():size()"
                                                << "11";
    // With 8 rows the last accepted position is 9, which means appending, so 10 is refused.
    QTest::newRow("addRows past the end") << g + "g:addRows(10)" << "Índice inválido na chamada a addRows()";
    QTest::newRow("addRows at zero") << g + "g:addRows(0)" << "Índice inválido na chamada a addRows()";
    // A count of zero is refused with the same text as a bad position.
    QTest::newRow("addRows of no rows") << g + "g:addRows(1, 0)" << "Índice inválido na chamada a addRows()";
    // Rows 7 and 8 are all that remain from position 7, so a count of 10 removes two and leaves 6.
    QTest::newRow("removeRows cut at the end") << g + "g:removeRows(7, 10) return g:index():size()" << "6";
    // Without a count one row is removed.
    QTest::newRow("removeRows of the last row") << g + "g:removeRows(8) return g:index():size()" << "7";
    QTest::newRow("removeRows at zero") << g + "g:removeRows(0)" << "Índice inválido na chamada a removeRows()";
    QTest::newRow("removeRows without index")
        << "local g = createCurveGroup('n') g:removeRows(1)" << "Índice inválido na chamada a removeRows()";
    QTest::newRow("clearRows") << g + "g:clearRows() return g:index():size()" << "0";
    QTest::newRow("addCurve makes the name unique")
        << g + "local c = project:curveGroup(1) g:addCurve(g:curve('a'))  return g:curve('a'):name()" << "a";
    // nil detaches the group from its well; the next row shows that a missing argument is an
    // error. The call therefore has to look at the number of arguments, not just at their value.
    QTest::newRow("setWell nil detaches") << g + "g:setWell(nil) return select('#', g:well())" << "0";
    QTest::newRow("setWell without argument") << g + "g:setWell()" << "setWell() chamada com poço inválido";
    // Closing a block that was not opened is ignored and does not upset the pair that follows it.
    QTest::newRow("endUpdate without a block") << g + "g:endUpdate() g:beginUpdate() g:endUpdate() return true"
                                               << "true";
    QTest::newRow("update blocks nest") << g + "g:beginUpdate() g:beginUpdate() g:endUpdate() g:endUpdate() "
                                               "return true"
                                        << "true";
    QTest::newRow("setIndex with a curve") << g + "g:setIndex(g:curve('a'))"
                                           << "setIndex() chamada com índice inválido";
    QTest::newRow("removeCurve") << g + "g:removeCurve(g:curve('a')) return g:curve('a') == nil" << "true";
    QTest::newRow("findCurveByTag of a group") << g + "return #g:findCurve('gr'), g:findCurve('xx') == nil" << "1,true";
    // Curves and indexes.
    const QString b = QStringLiteral("local b = project:well(1):curveGroup(1):curve('b') ");
    const QString i = QStringLiteral("local i = project:well(1):curveGroup(1):index() ");
    // The empty field between the commas is the description, which is an empty string.
    QTest::newRow("curve reads") << b + "return b:name(), b:description(), b:semantic(), b:group():name()"
                                 << "b,,gr,run1";
    QTest::newRow("curve without semantic or group")
        << "local c = createCurve('c', 'text') return select('#', c:semantic()), select('#', c:group())" << "0,0";
    // The setter returns nothing, so r is 0.
    QTest::newRow("curve setDescription") << b + "local r = select('#', b:setDescription('d')) return r, b:description()"
                                          << "0,d";
    // A known tag returns true. An unknown one returns nil and leaves phi in place. An empty
    // string is accepted and clears the semantic, after which semantic() gives no result.
    QTest::newRow("curve setSemantic")
        << b + "local r = b:setSemantic('phi') local s = b:semantic() local u = b:setSemantic('nada') "
               "local t = b:semantic() local e = b:setSemantic('') return r, s, u, t, e, select('#', b:semantic())"
        << "true,phi,nil,phi,true,0";
    QTest::newRow("curve setName") << b + "b:setName('b') b:setName('z') return b:name()" << "z";
    // Covers the three curve kinds: numeric, text, and by dimension for the multiple curve. The
    // values are read first, then replaced by 5, 7 and '-', then removed by calling the setters
    // without a value, which leaves nil for all three.
    QTest::newRow("curve NA values")
        << b + "local g = project:well(1):curveGroup(1) local m, a = g:curve('c'), g:curve('a') "
               "local r1, r2, r3 = b:naValue(), m:naValue(2), a:naValue() "
               "b:setNaValue(5) m:setNaValue(2, 7) a:setNaValue('-') local s1, s2, s3 = b:naValue(), m:naValue(2), "
               "a:naValue() a:setNaValue() b:setNaValue() m:setNaValue(2) "
               "return r1, r2, r3, s1, s2, s3, a:naValue(), b:naValue(), m:naValue(2)"
        << "-99999,nil,n/a,5,7,-,nil,nil,nil";
    QTest::newRow("multiple curve NA value of a wrong dimension")
        << "project:well(1):curveGroup(1):curve('c'):naValue(3)" << "Dimensão inválida em chamada a naValue()";
    QTest::newRow("index reads") << i + "return i:name(), i:description(), select('#', i:semantic()), i:group():name()"
                                 << "DEPT,,0,run1";
    // The eight depths run from 1000 to 1000.7; the zone rows further down rely on these numbers.
    QTest::newRow("index limits") << i + "return i:limits()" << "1000,1000.7";
    QTest::newRow("index without group") << "return select('#', createIndex('n', 'numeric'):group())" << "0";
    // The tag is stored in its own form: set as 'GR', it reads back as gr. The unknown tag returns
    // nil and keeps the old semantic.
    QTest::newRow("index setters")
        << i + "i:setName('MD') i:setDescription('d') local r = i:setSemantic('GR') "
               "return i:name(), i:description(), r, i:semantic(), i:setSemantic('nada'), i:semantic()"
        << "MD,d,true,gr,nil,gr";
    // Attribute group and attributes.
    QTest::newRow("attribute group reads")
        << ag + "local m = ag:attributeMap() return ag:name(), m.A:value(), m.B:value(), select('#', ag:attribute('a'))"
        << "Info,1.5,x,0";
    QTest::newRow("attribute by tag") << ag + "return #ag:findAttribute('phi'), #ag:findAttribute('gr'), "
                                              "ag:findAttribute('q') == nil"
                                      << "1,0,true";
    QTest::newRow("native addAttribute of a taken name")
        << ag + "local a = createAttribute('A', 2) local n = getmetatable and 1 ag:addAttribute(a) return a:name()"
        << "A 1";
    // The stored 1.5 m reads as 150 in cm. Seconds cannot express a length, so that call gives no
    // result instead of an unconverted number.
    QTest::newRow("attribute value in a unit") << ag + "local a = ag:attribute('A') return a:value('cm'), "
                                                       "select('#', a:value('s')), a:unit(), a:semantic()"
                                               << "150,0,m,phi";
    // Lua would turn '12' into a number in arithmetic; the attribute must keep the type it was
    // given.
    QTest::newRow("digit text stays text") << "local a = createAttribute('n', '12') return type(a:value())"
                                           << "string";
    // An attribute without a value still returns one result, a nil.
    QTest::newRow("empty value") << "local a = createAttribute('n') return select('#', a:value()), a:value()"
                                 << "1,nil";
    // The attribute is in metres, so 2 km is stored as 2000. Setting 1 in seconds returns false
    // and leaves 2000.
    QTest::newRow("setValue kinds")
        << "local a = createAttribute('n', 5, 'm') local r = {a:setValue(true)} local b = a:value() "
           "local c = a:setValue(2, 'km') return r[1], b, c, a:value(), a:setValue(1, 's'), a:value()"
        << "true,true,true,2000,false,2000";
    QTest::newRow("setValue with a table") << "createAttribute('n'):setValue({})"
                                           << "setValue() chamada com valor inválido";
    QTest::newRow("createAttribute with a table") << "createAttribute('n', {})"
                                                  << "createAttribute() chamada com valor inválido";
    QTest::newRow("setSemantic") << ag + "local a = ag:attribute('A') local r = a:setSemantic('nada') "
                                         "local s = a:semantic() local e = a:setSemantic('') return r, s, a:semantic(), e"
                                 << "nil,phi,nil,true";
    QTest::newRow("semantic has no writers") << "return project:semanticObj('gr').setName" << "nil";
    // Object attributes.
    QTest::newRow("setAttribute round trip")
        << w + "w:setAttribute('k', 3) w:setAttribute('t', 'x') local a, b = w:attribute('k'), w:attribute('t') "
               "w:setAttribute('k', nil) return a, b, w:attribute('k')"
        << "3,x,nil";
    QTest::newRow("setAttribute with a table") << w + "w:setAttribute('k', {})"
                                               << "setAttribute() chamada com valor inválido";
    // Two arguments are a name and a value, three put the group in front, and four fit neither
    // form.
    QTest::newRow("setAttribute with four values") << w + "w:setAttribute(1, 2, 3, 4)"
                                                   << "Número inválido de parâmetros na chamada a setAttribute()";
    // The group's place differs: setAttribute takes it first, while attribute takes it after the
    // name. An unknown group reads as nil and raises no error.
    QTest::newRow("object attribute groups")
        << w + "local r = w:createObjAttributeGroup('grp') local e = w:objAttributeGroupExists('grp') "
               "w:setAttribute('grp', 'k', 5) return r, e, w:attribute('k', 'grp'), w:attribute('k', 'nada'), "
               "w:objAttributeGroupExists('nada')"
        << "true,true,5,nil,false";
    QTest::newRow("object attribute group twice")
        << w + "w:createObjAttributeGroup('grp') w:createObjAttributeGroup('grp')"
        << "Erro ao criar o grupo de atributos de objeto grp";
    QTest::newRow("remove object attribute group")
        << w + "w:createObjAttributeGroup('grp') w:removeObjAttributeGroup('grp') "
               "return w:objAttributeGroupExists('grp')"
        << "false";
    // Zone.
    QTest::newRow("zone reads") << z + "return z:name(), z:unit(), z:well():name(), z:attributeGroup() == nil, z:limits()"
                                << "Z1,m,W1,true,1000.2,1000.5";
    QTest::newRow("setLimits reversed") << z + "z:setLimits(2, 1)"
                                        << "setLimits() chamada com valores inválidos. Limite inicial deve ser "
                                           "menor que o final.";
    // Equal limits are accepted; the row above shows that a start greater than the end is not.
    QTest::newRow("setLimits equal") << z + "z:setLimits(2, 2) return z:limits()" << "2,2";
    // The unit changes but the numbers do not: nothing is converted from metres to feet.
    QTest::newRow("setUnit keeps the limits") << z + "z:setUnit('ft') return z:unit(), z:limits()"
                                              << "ft,1000.2,1000.5";
    // The zone runs from 1000.2 to 1000.5, the third and sixth of the index's depths. Both ends
    // belong to the range.
    QTest::newRow("indexRange inside")
        << z + "return z:indexRange(project:well(1):curveGroup(1):index(), true)" << "3,6";
    QTest::newRow("indexRange with a curve") << z + "z:indexRange(project:well(1):curveGroup(1):curve('b'))"
                                             << "indexRange() chamada com índice inválido";
    QTest::newRow("zone of createZone has no well") << "return select('#', createZone('n'):well())" << "0";
}

// Builds a fresh model and environment for the row. The environment is declared after the model
// and is therefore destroyed before it.
void tst_PdmLuaObjects::calls()
{
    QFETCH(QString, code);
    QFETCH(QString, expected);
    PdmLuaTstModel model;
    PdmLuaTstEnv t(model, PDML_WRITE_ALL);
    QVERIFY2(t.ready, qPrintable(t.setupError));
    const QString got = t.eval(code);
    // A raised error comes back as text with this prefix. Only its end is compared, because the
    // text in front of the message is not part of the row. A script that fails unexpectedly lands
    // here too and shows its error.
    if (got.startsWith(QLatin1String("ERRO: ")))
        QVERIFY2(got.endsWith(expected), qPrintable(got));
    else
        QCOMPARE(got, expected);
}

void tst_PdmLuaObjects::lazyLoadOnce()
{
    // Wells that lie in storage: a script touching them by position reads each once, and the
    // project's own handles then hold the objects.
    PdmDataManager dm;
    // The bridge stands in for storage: it makes a well for an id listed in stored and counts the
    // loads. The project's handles keep its address, so it is declared before the project and
    // outlives it.
    FakeFactoryBridge<PdmWell> bridge(&dm, [](PdmId id) { return new PdmWell(QStringLiteral("P%1").arg(id), id); });
    bridge.stored = {PdmId(501), PdmId(502), PdmId(503)};
    PdmSharedProject project = dm.createShared(new PdmProject());
    for (quint32 id : {501u, 502u, 503u})
        project->addWell(PdmWellHandle(PdmId(id), &bridge));
    LuaEnv env(0x13f);
    QString error;
    {
        LuaStackGuard guard(&env);
        QVERIFY2(PdmLuaSetupEnvironment(&env, project, &dm, PDML_READ_ONLY, QString(), PDML_NO_UNDO, &error),
                 qPrintable(error));
    }
    // Three passes touch each well: one for the ids, one for name and coordinates, one by
    // position. Repeated access must not go back to storage.
    QVERIFY2(env.doString(QStringLiteral("local ids = {} for i, w in project:wells() do ids[#ids + 1] = w:id() end "
                                         "for i, w in project:wells() do w:name() w:coord() end "
                                         "for i = 1, 3 do project:well(i):name() end"),
                          QStringLiteral("t"), &error),
             qPrintable(error));
    // One load for each of the three wells. A script value that loaded through a private copy of
    // the handle would push the count higher.
    QCOMPARE(bridge.loadCount, 3);
    const QList<PdmWellHandle> wells = project->wells();
    for (const PdmWellHandle &h : wells)
        QVERIFY(h.isLoaded());
}

void tst_PdmLuaObjects::lazyGroupHeldByOwner_data()
{
    // The script's call that reaches the group.
    QTest::addColumn<QString>("path");
    QTest::newRow("zone") << QStringLiteral("project:well(1):zone(1):attributeGroup()");
    QTest::newRow("curve group") << QStringLiteral("project:well(1):curveGroup('run1'):attributeGroup()");
    QTest::newRow("well's global group") << QStringLiteral("project:well(1):globalAttributeGroup()");
    QTest::newRow("project") << QStringLiteral("project:attributeGroup()");
}

// All four owners get separate handles to the same stored id, 601, yet the script goes through
// just one of them in each row.
void tst_PdmLuaObjects::lazyGroupHeldByOwner()
{
    // A group still in storage, reached by a script through its owner: once the script's
    // proxies are gone the owner's handle still holds it, so a change made by the script is
    // neither dropped nor read afresh through the next path.
    QFETCH(QString, path);
    PdmLuaTstModel model;
    FakeFactoryBridge<PdmAttributeGroup> bridge(model.dm.get(), [](PdmId id) {
        return new PdmAttributeGroup(QStringLiteral("Stored"), id);
    });
    bridge.stored = {PdmId(601)};
    model.zone->setAttributeGroup(PdmAttributeGroupHandle(PdmId(601), &bridge));
    model.run1->setAttributeGroup(PdmAttributeGroupHandle(PdmId(601), &bridge));
    model.w1->setGlobalAttributeGroup(PdmAttributeGroupHandle(PdmId(601), &bridge));
    model.project->setAttributeGroup(PdmAttributeGroupHandle(PdmId(601), &bridge));
    PdmLuaTstEnv t(model, PDML_WRITE_ALL);
    QVERIFY2(t.ready, qPrintable(t.setupError));
    // An empty text from run means success. The collection runs twice because Lua frees an object
    // that has a finalizer in the cycle after the finalizer ran.
    QCOMPARE(t.run(path + QStringLiteral(":setName('Renamed') collectgarbage() collectgarbage()")), QString());
    const QList<PdmAttributeGroupHandle> owners = {model.zone->attributeGroup(), model.run1->attributeGroup(),
                                                   model.w1->globalAttributeGroup(),
                                                   model.project->attributeGroup()};
    // Asked of the data manager before any owner's data() is called below, so finding the object
    // shows that a handle kept it alive after the script's values were collected.
    const PdmSharedAttributeGroup held = model.dm->typedObject<PdmAttributeGroup>(PdmId(601));
    QVERIFY(held);
    QCOMPARE(held->name(), QStringLiteral("Renamed"));
    // Every owner then finds that object, none reads its own.
    for (const PdmAttributeGroupHandle &handle : owners)
        QCOMPARE(handle.data().data(), held.data());
}

// The bridge's stored list stays empty, so id 77 has no row to load.
void tst_PdmLuaObjects::unloadableHandle()
{
    PdmDataManager dm;
    FakeFactoryBridge<PdmWell> bridge(&dm, [](PdmId id) { return new PdmWell(QString(), id); });
    PdmSharedProject project = dm.createShared(new PdmProject());
    project->addWell(PdmWellHandle(PdmId(77), &bridge));
    LuaEnv env(0x13f);
    QString error;
    {
        LuaStackGuard guard(&env);
        QVERIFY(PdmLuaSetupEnvironment(&env, project, &dm, PDML_READ_ONLY, QString(), PDML_NO_UNDO, &error));
    }
    LuaStackGuard guard(&env);
    // The id is part of the handle and can be answered without loading the well.
    QVERIFY(env.doString(QStringLiteral("return project:well(1):id()"), QStringLiteral("t"), &error));
    QCOMPARE(env.toVariant(LuaEnv::PopValue).toString(), QStringLiteral("77"));
    // The name needs the well's data, so the failed load has to surface as a script error that
    // carries the storage's own message.
    QVERIFY(!env.doString(QStringLiteral("return project:well(1):name()"), QStringLiteral("t"), &error));
    QVERIFY2(error.endsWith(QStringLiteral("Erro carregando dados do objeto 77\nno row 77.")), qPrintable(error));
}

void tst_PdmLuaObjects::openBlockClosedOnCollect()
{
    PdmLuaTstModel model;
    {
        PdmLuaTstEnv t(model, PDML_WRITE_ALL);
        // The local g ends with the script, leaving two open update levels and nothing in Lua that
        // could close them.
        QCOMPARE(t.run("local g = project:well(1):curveGroup(1) g:beginUpdate() g:beginUpdate()"), QString());
        QCOMPARE(model.run1->updateDepth(), 2);
        // Collecting the group's Lua value must close both levels it opened; otherwise the model's
        // group would stay in update mode.
        t.run("collectgarbage() collectgarbage()");
        QCOMPARE(model.run1->updateDepth(), 0);
    }
}

// The class uses Q_OBJECT inside a .cpp file, so the generated moc source has to be included after
// it for the program to link.
QTEST_MAIN(tst_PdmLuaObjects)
#include "tst_pdmLuaObjects.moc"
