#pragma once

#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;

// What a screen reader is told. Qt 6.4 has no announcement: a text is heard when the focus
// moves to it, or when the name or description of what has the focus changes.

// Installs the accessible interfaces of our own, before the first window is made: every radio
// button reports the radio-button role with its checked state, also where it keeps its group
// exclusive itself (Qt reports such a one as a check box); and each box that speaks in words
// (SpeakInWords) reports its text spoken, in place of the notation a reader would garble.
void InstallAccessibility();

// The box reports the spoken form of its text as a line of static text, named after its text;
// with no text, it keeps the name it was given. Call before anything asks for its accessible
// interface, in the constructor right after the form is set up.
void SpeakInWords(QLineEdit* box);

// The spoken form of a text as the window shows it, mathematics in words of the learner's
// language.
[[nodiscard]] QString SpokenText(const QString& shown);

// The label's accessible name becomes the spoken form of the lines as shown, each whole (not
// broken as the label breaks it) and on a line of its own; with no lines it is named empty.
void NameSpoken(QLabel* label, const QStringList& lines, const QString& empty);

// A reader goes through the label's items one at a time: the label reports a list named name,
// each item one of its entries, named with the entry's spoken form and covering the label's
// lines from its first (firstLines, one per item) to the next one's. Up and Down move between
// them while the label has the keyboard, and each is heard as it comes.
void SpeakItemByItem(QLabel* label, const QStringList& items, const QList<int>& firstLines,
                     const QString& name);

// The item the label's keyboard is on becomes that one; heard at once where the label has the
// keyboard, else when it takes it.
void SpeakItem(QLabel* label, int item);
