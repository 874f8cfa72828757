CREATE TABLE Scratch (a integer);

INSERT INTO NoSuchTable VALUES (1);
