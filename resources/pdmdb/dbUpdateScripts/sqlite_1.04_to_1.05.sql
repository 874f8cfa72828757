/* Schema 1.04 to 1.05: a vertex of a section may carry the projection of its
   coordinates. Runs inside the transaction of the caller. */

ALTER TABLE SectionVertex ADD COLUMN projection text;

UPDATE Version SET value = '1.05' WHERE name = 'SCHEMA_VERSION' and value = '1.04';
