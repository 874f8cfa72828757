/* Schema 1.02 to 1.03: zones of wells and their free attributes. Runs inside the
   transaction of the caller. */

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

CREATE TABLE ZoneObjectAttribute (
    idObject integer NOT NULL,
    name text NOT NULL,
    value,
    PRIMARY KEY (idObject, name)
);

CREATE TRIGGER OnZoneDelete AFTER DELETE ON Zone FOR EACH ROW BEGIN
    DELETE FROM ObjectAttributeGroup WHERE idObject = OLD.id;
    DELETE FROM ZoneObjectAttribute WHERE idObject = OLD.id;
END;

/* The group trigger now also clears the attributes of groups attached to zones. */
DROP TRIGGER IF EXISTS OnObjectAttributeGroupDelete;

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

UPDATE Version SET value = '1.03' WHERE name = 'SCHEMA_VERSION' and value = '1.02';
