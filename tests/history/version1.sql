-- A history as the first schema wrote it: the two tables without the indexes that came later.
CREATE TABLE series (
 id INTEGER PRIMARY KEY, started TEXT NOT NULL, ended TEXT, count INTEGER NOT NULL,
 level INTEGER NOT NULL, score INTEGER);
CREATE TABLE answers (
 id INTEGER PRIMARY KEY, answered TEXT NOT NULL, series INTEGER NOT NULL REFERENCES series (id),
 level INTEGER NOT NULL, format TEXT NOT NULL CHECK (format IN ('fraction', 'decimal')),
 separator TEXT NOT NULL, kind INTEGER NOT NULL CHECK (kind BETWEEN 1 AND 4),
 equation TEXT NOT NULL, solution TEXT NOT NULL, answer TEXT,
 verdict INTEGER CHECK (verdict IN (0, 1)), mistake TEXT, hints INTEGER);
INSERT INTO series VALUES (1, '2026-03-01T10:00:00.000Z', '2026-03-01T10:05:00.000Z', 2, 3, 1);
INSERT INTO answers VALUES
 (1, '2026-03-01T10:01:00.000Z', 1, 3, 'fraction', '.', 1,
  'log₃(7x - 7) = log₃(x + 8)', '5/2', '5/2', 1, NULL, NULL),
 (2, '2026-03-01T10:02:00.000Z', 1, 3, 'fraction', '.', 4,
  'log₃(x + 5) + log₃(-x + 5) = 2', '-4; 4', NULL, NULL, NULL, NULL);
PRAGMA user_version = 1;
