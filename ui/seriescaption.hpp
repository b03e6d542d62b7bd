#pragma once

#include <QCoreApplication>
#include <QString>

// Where a series stands is the caption of btStart, in the learner's language. Each caption is
// set and compared through the form's own translation, which also gives the form's first
// "Start", so the button shows one of the four and each compares equal to itself.
inline constexpr const char* StartCaption = QT_TRANSLATE_NOOP("TFTARNELLO", "Start");
inline constexpr const char* NextCaption = QT_TRANSLATE_NOOP("TFTARNELLO", "Next");
inline constexpr const char* EvaluationCaption = QT_TRANSLATE_NOOP("TFTARNELLO", "Evaluation");
inline constexpr const char* RestartCaption = QT_TRANSLATE_NOOP("TFTARNELLO", "Restart");

[[nodiscard]] inline QString Caption(const char* caption) {
    return QCoreApplication::translate("TFTARNELLO", caption);
}
