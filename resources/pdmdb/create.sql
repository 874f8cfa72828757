/* Schema 1.05 of a project database file.
   The script runner splits statements at every semicolon, so none may appear inside a
   statement or a comment, and a trigger body runs from the line that opens it to the line
   that closes it. Parents come before their children except for the Well and
   AttributeGroup pair, which refer to each other. Indexes follow their tables and the
   triggers come last, once every table they touch exists.
   The value columns of attributes have no declared type, so a bound text such as 007
   stays text and a bound number stays a number. */

CREATE TABLE Semantic (
    id integer PRIMARY KEY NOT NULL,
    tag text NOT NULL,
    name text NOT NULL,
    dataType integer NOT NULL,
    description text,
    unitCategory text,
    defaultUnit text,
    systemUseOnly integer NOT NULL,
    createdByUser integer NOT NULL,
    associationType integer NOT NULL,
    referenceCount integer NOT NULL,
    idSemanticFather integer REFERENCES Semantic(id) ON DELETE SET NULL,
    unitAdjScript text
);

CREATE UNIQUE INDEX Semantic_Index01 ON Semantic (tag);

CREATE TABLE SemanticMnem (
    idSemantic integer NOT NULL REFERENCES Semantic(id) ON DELETE CASCADE,
    mnem text NOT NULL
);

CREATE TABLE Origin (
    id integer PRIMARY KEY NOT NULL,
    srcType integer NOT NULL,
    creationUser text NOT NULL,
    creationDate datetime NOT NULL,
    modified integer NOT NULL,
    idOriginFather integer REFERENCES Origin(id)
);

/* A well refers to its global attribute group, created just after it. */
CREATE TABLE Well (
    id integer PRIMARY KEY NOT NULL,
    name text NOT NULL,
    x numeric,
    y numeric,
    pseudo integer,
    reclassification text,
    idOrigin integer REFERENCES Origin(id),
    idGlobalAttributeGroup integer REFERENCES AttributeGroup(id)
);

CREATE UNIQUE INDEX Well_Index01 ON Well (name);

/* idWell is the owning well, NULL for a global group of a well and for the groups of
   projects and sections. */
CREATE TABLE AttributeGroup (
    id integer PRIMARY KEY NOT NULL,
    name text,
    idOrigin integer REFERENCES Origin(id),
    idWell integer REFERENCES Well(id) ON DELETE CASCADE
);

CREATE TABLE Attribute (
    id integer PRIMARY KEY NOT NULL,
    name text NOT NULL,
    value,
    unit text,
    description text,
    idOrigin integer REFERENCES Origin(id),
    idAttributeGroup integer NOT NULL REFERENCES AttributeGroup(id) ON DELETE CASCADE,
    idSemantic integer REFERENCES Semantic(id) ON DELETE SET NULL
);

CREATE UNIQUE INDEX Attribute_Index01 ON Attribute (idAttributeGroup, name);

CREATE TABLE Project (
    id integer PRIMARY KEY NOT NULL,
    name text NOT NULL,
    description text,
    idOrigin integer REFERENCES Origin(id),
    idAttributeGroup integer REFERENCES AttributeGroup(id)
);

CREATE TABLE ProjectWell (
    idProject integer NOT NULL REFERENCES Project(id) ON DELETE CASCADE,
    idWell integer NOT NULL REFERENCES Well(id) ON DELETE CASCADE,
    PRIMARY KEY (idProject, idWell)
);

CREATE TABLE Section (
    id integer PRIMARY KEY NOT NULL,
    name text NOT NULL,
    description text,
    idOrigin integer REFERENCES Origin(id),
    idAttributeGroup integer REFERENCES AttributeGroup(id),
    idProject integer NOT NULL REFERENCES Project(id) ON DELETE CASCADE
);

CREATE UNIQUE INDEX Section_Index01 ON Section (name);

/* vorder is the place of the vertex in its section. */
CREATE TABLE SectionVertex (
    idSection integer NOT NULL REFERENCES Section(id) ON DELETE CASCADE,
    vorder integer NOT NULL,
    x numeric NOT NULL,
    y numeric NOT NULL,
    name text,
    projection text,
    idWell integer REFERENCES Well(id) ON DELETE CASCADE,
    PRIMARY KEY (idSection, vorder)
);

CREATE TABLE Zone (
    id integer PRIMARY KEY NOT NULL,
    name text,
    firstLimit numeric,
    lastLimit numeric,
    unit text,
    idAttributeGroup integer REFERENCES AttributeGroup(id) ON DELETE SET NULL,
    idOrigin integer REFERENCES Origin(id),
    idWell integer REFERENCES Well(id) ON DELETE CASCADE
);

CREATE UNIQUE INDEX Zone_Index01 ON Zone (idWell, name);

/* type is the index kind: 0 numeric, 1 sequential, 2 interval. A sequential index has
   its IndexBase row only. */
CREATE TABLE IndexBase (
    id integer PRIMARY KEY NOT NULL,
    name text NOT NULL,
    description text,
    type integer NOT NULL,
    firstValue numeric,
    lastValue numeric,
    numValues integer NOT NULL,
    idOrigin integer REFERENCES Origin(id),
    idSemantic integer REFERENCES Semantic(id) ON DELETE SET NULL
);

/* idWell is set for a group of a well, idProject for a group of the project. */
CREATE TABLE CurveGroup (
    id integer PRIMARY KEY NOT NULL,
    name text,
    idIndex integer NOT NULL REFERENCES IndexBase(id),
    idAttributeGroup integer REFERENCES AttributeGroup(id) ON DELETE SET NULL,
    idOrigin integer REFERENCES Origin(id),
    idWell integer REFERENCES Well(id) ON DELETE CASCADE,
    idProject integer REFERENCES Project(id) ON DELETE CASCADE
);

CREATE UNIQUE INDEX CurveGroup_Index01 ON CurveGroup (idWell, name);

CREATE UNIQUE INDEX CurveGroup_Index02 ON CurveGroup (idProject, name);

/* type is the curve kind: 0 numeric, 1 text, 2 scripted, 3 multiple numeric. */
CREATE TABLE Curve (
    id integer PRIMARY KEY NOT NULL,
    name text NOT NULL,
    description text,
    type integer,
    idOrigin integer REFERENCES Origin(id),
    idSemantic integer REFERENCES Semantic(id) ON DELETE SET NULL,
    idCurveGroup integer NOT NULL REFERENCES CurveGroup(id) ON DELETE CASCADE
);

CREATE UNIQUE INDEX Curve_Index01 ON Curve (idCurveGroup, name);

/* Every stored data object with its owner. The group is checked at commit, so a save may
   write an index and its data before the group row. */
CREATE TABLE CurveIndexData (
    idData integer PRIMARY KEY NOT NULL,
    idCurve integer REFERENCES Curve(id) ON DELETE CASCADE,
    idIndex integer REFERENCES IndexBase(id) ON DELETE CASCADE,
    idCurveGroup integer NOT NULL REFERENCES CurveGroup(id) DEFERRABLE INITIALLY DEFERRED
);

/* The group's rows are written after its data (the reference is checked at commit): without
   this index every group row written then scans the whole table to settle the check. */
CREATE INDEX CurveIndexData_Index02 ON CurveIndexData (idCurveGroup);

CREATE TABLE NumericIndex (
    idIndex integer PRIMARY KEY NOT NULL REFERENCES IndexBase(id) ON DELETE CASCADE,
    idData integer NOT NULL REFERENCES CurveIndexData(idData),
    spacing numeric,
    unit text
);

CREATE TABLE IntervalIndex (
    idIndex integer PRIMARY KEY NOT NULL REFERENCES IndexBase(id) ON DELETE CASCADE,
    idDataBegin integer NOT NULL REFERENCES CurveIndexData(idData),
    idDataEnd integer NOT NULL REFERENCES CurveIndexData(idData),
    unit text
);

CREATE TABLE NumericCurve (
    idCurve integer PRIMARY KEY NOT NULL REFERENCES Curve(id) ON DELETE CASCADE,
    idData integer NOT NULL REFERENCES CurveIndexData(idData),
    naValue numeric,
    unit text
);

CREATE TABLE TextCurve (
    idCurve integer PRIMARY KEY NOT NULL REFERENCES Curve(id) ON DELETE CASCADE,
    idData integer NOT NULL REFERENCES CurveIndexData(idData),
    naValue text
);

CREATE TABLE ScriptedCurve (
    idCurve integer PRIMARY KEY NOT NULL REFERENCES Curve(id) ON DELETE CASCADE,
    naValue numeric,
    unit text,
    script text
);

CREATE TABLE MultipleCurve (
    idData integer PRIMARY KEY NOT NULL REFERENCES CurveIndexData(idData),
    idCurve integer NOT NULL REFERENCES Curve(id) ON DELETE CASCADE,
    naValue numeric,
    unit text,
    dimName text
);

CREATE INDEX MultipleCurve_Index01 ON MultipleCurve (idCurve);

CREATE TABLE InvalidCurveData (
    idData integer NOT NULL REFERENCES CurveIndexData(idData) ON DELETE CASCADE,
    line integer NOT NULL
);

CREATE INDEX InvalidCurveData_Index01 ON InvalidCurveData (idData);

/* idGroupObject is the named group itself, idObject the object that carries it and
   tableName the free-attribute table that holds the attributes of the group. */
CREATE TABLE ObjectAttributeGroup (
    idGroupObject integer PRIMARY KEY NOT NULL,
    idObject integer NOT NULL,
    name text NOT NULL,
    tableName text NOT NULL
);

CREATE UNIQUE INDEX ObjectAttributeGroup_Index01 ON ObjectAttributeGroup (idObject, name);

/* Free attributes: idObject is an object of the kind of the table or an object-attribute
   group attached to one. Origins and data objects carry no groups, so only their tables
   refer to their owners. */
CREATE TABLE SemanticObjectAttribute (
    idObject integer NOT NULL,
    name text NOT NULL,
    value,
    PRIMARY KEY (idObject, name)
);

CREATE TABLE OriginObjectAttribute (
    idObject integer NOT NULL REFERENCES Origin(id) ON DELETE CASCADE,
    name text NOT NULL,
    value,
    PRIMARY KEY (idObject, name)
);

CREATE TABLE AttributeObjectAttribute (
    idObject integer NOT NULL,
    name text NOT NULL,
    value,
    PRIMARY KEY (idObject, name)
);

CREATE TABLE AttributeGroupObjectAttribute (
    idObject integer NOT NULL,
    name text NOT NULL,
    value,
    PRIMARY KEY (idObject, name)
);

CREATE TABLE CurveObjectAttribute (
    idObject integer NOT NULL,
    name text NOT NULL,
    value,
    PRIMARY KEY (idObject, name)
);

CREATE TABLE IndexObjectAttribute (
    idObject integer NOT NULL,
    name text NOT NULL,
    value,
    PRIMARY KEY (idObject, name)
);

CREATE TABLE DataObjectAttribute (
    idObject integer NOT NULL REFERENCES CurveIndexData(idData) ON DELETE CASCADE,
    name text NOT NULL,
    value,
    PRIMARY KEY (idObject, name)
);

CREATE TABLE CurveGroupObjectAttribute (
    idObject integer NOT NULL,
    name text NOT NULL,
    value,
    PRIMARY KEY (idObject, name)
);

CREATE TABLE ZoneObjectAttribute (
    idObject integer NOT NULL,
    name text NOT NULL,
    value,
    PRIMARY KEY (idObject, name)
);

CREATE TABLE WellObjectAttribute (
    idObject integer NOT NULL,
    name text NOT NULL,
    value,
    PRIMARY KEY (idObject, name)
);

CREATE TABLE SectionObjectAttribute (
    idObject integer NOT NULL,
    name text NOT NULL,
    value,
    PRIMARY KEY (idObject, name)
);

CREATE TABLE ProjectObjectAttribute (
    idObject integer NOT NULL,
    name text NOT NULL,
    value,
    PRIMARY KEY (idObject, name)
);

/* The per-key counters of the id generator. */
CREATE TABLE TagIdSeries (
    name text NOT NULL,
    value integer NOT NULL
);

/* One row per version key, written by the program when the file is created or saved. */
CREATE TABLE Version (
    name text NOT NULL,
    value text
);

/* Triggers: a deleted object takes its object-attribute groups and its free attributes
   with it. Deleting an object-attribute group fires the group trigger, which removes
   the attributes of the group. */
CREATE TRIGGER OnSemanticDelete AFTER DELETE ON Semantic FOR EACH ROW BEGIN
    DELETE FROM ObjectAttributeGroup WHERE idObject = OLD.id;
    DELETE FROM SemanticObjectAttribute WHERE idObject = OLD.id;
END;

CREATE TRIGGER OnAttributeDelete AFTER DELETE ON Attribute FOR EACH ROW BEGIN
    DELETE FROM ObjectAttributeGroup WHERE idObject = OLD.id;
    DELETE FROM AttributeObjectAttribute WHERE idObject = OLD.id;
END;

CREATE TRIGGER OnAttributeGroupDelete AFTER DELETE ON AttributeGroup FOR EACH ROW BEGIN
    DELETE FROM ObjectAttributeGroup WHERE idObject = OLD.id;
    DELETE FROM AttributeGroupObjectAttribute WHERE idObject = OLD.id;
END;

CREATE TRIGGER OnIndexBaseDelete AFTER DELETE ON IndexBase FOR EACH ROW BEGIN
    DELETE FROM ObjectAttributeGroup WHERE idObject = OLD.id;
    DELETE FROM IndexObjectAttribute WHERE idObject = OLD.id;
END;

CREATE TRIGGER OnCurveDelete AFTER DELETE ON Curve FOR EACH ROW BEGIN
    DELETE FROM ObjectAttributeGroup WHERE idObject = OLD.id;
    DELETE FROM CurveObjectAttribute WHERE idObject = OLD.id;
END;

/* The index of a curve group belongs to it alone. */
CREATE TRIGGER OnCurveGroupDelete AFTER DELETE ON CurveGroup FOR EACH ROW BEGIN
    DELETE FROM IndexBase WHERE id = OLD.idIndex;
    DELETE FROM ObjectAttributeGroup WHERE idObject = OLD.id;
    DELETE FROM CurveGroupObjectAttribute WHERE idObject = OLD.id;
END;

CREATE TRIGGER OnZoneDelete AFTER DELETE ON Zone FOR EACH ROW BEGIN
    DELETE FROM ObjectAttributeGroup WHERE idObject = OLD.id;
    DELETE FROM ZoneObjectAttribute WHERE idObject = OLD.id;
END;

CREATE TRIGGER OnWellDelete AFTER DELETE ON Well FOR EACH ROW BEGIN
    DELETE FROM AttributeGroup WHERE id = OLD.idGlobalAttributeGroup;
    DELETE FROM ObjectAttributeGroup WHERE idObject = OLD.id;
    DELETE FROM WellObjectAttribute WHERE idObject = OLD.id;
END;

CREATE TRIGGER OnSectionDelete AFTER DELETE ON Section FOR EACH ROW BEGIN
    DELETE FROM AttributeGroup WHERE id = OLD.idAttributeGroup;
    DELETE FROM ObjectAttributeGroup WHERE idObject = OLD.id;
    DELETE FROM SectionObjectAttribute WHERE idObject = OLD.id;
END;

/* The cascade has already removed the memberships of the project when this runs, so the
   wells that no project names any more go with it. */
CREATE TRIGGER OnProjectDelete AFTER DELETE ON Project FOR EACH ROW BEGIN
    DELETE FROM AttributeGroup WHERE id = OLD.idAttributeGroup;
    DELETE FROM Well WHERE id NOT IN (SELECT DISTINCT idWell FROM ProjectWell);
    DELETE FROM ObjectAttributeGroup WHERE idObject = OLD.id;
    DELETE FROM ProjectObjectAttribute WHERE idObject = OLD.id;
END;

/* The group's attributes may sit in any of these tables: all are cleared, whatever
   tableName says. */
CREATE TRIGGER OnObjectAttributeGroupDelete AFTER DELETE ON ObjectAttributeGroup FOR EACH ROW BEGIN
    DELETE FROM SemanticObjectAttribute WHERE idObject = OLD.idGroupObject;
    DELETE FROM AttributeObjectAttribute WHERE idObject = OLD.idGroupObject;
    DELETE FROM AttributeGroupObjectAttribute WHERE idObject = OLD.idGroupObject;
    DELETE FROM CurveObjectAttribute WHERE idObject = OLD.idGroupObject;
    DELETE FROM IndexObjectAttribute WHERE idObject = OLD.idGroupObject;
    DELETE FROM CurveGroupObjectAttribute WHERE idObject = OLD.idGroupObject;
    DELETE FROM ZoneObjectAttribute WHERE idObject = OLD.idGroupObject;
    DELETE FROM WellObjectAttribute WHERE idObject = OLD.idGroupObject;
    DELETE FROM SectionObjectAttribute WHERE idObject = OLD.idGroupObject;
    DELETE FROM ProjectObjectAttribute WHERE idObject = OLD.idGroupObject;
END;
