#pragma once

class QAction;

// Options of our own that the learner sets once (Keep history, Practice weak spots) are
// remembered between runs in the settings file under the XDG config folder: each check mark is
// read from it when the window opens and written to it whenever it changes. The level and the
// result format are not among them: every run starts with those of the form.
void RememberOptions(QAction* keepHistory, QAction* weakSpots);
