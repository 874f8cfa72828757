/* Schema 1.03 to 1.04: a vertex of a section may carry a name. Runs inside the
   transaction of the caller. */

ALTER TABLE SectionVertex ADD COLUMN name text;

UPDATE Version SET value = '1.04' WHERE name = 'SCHEMA_VERSION' and value = '1.03';
