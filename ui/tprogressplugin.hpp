#pragma once

#include <QtPlugin>
#include <array>
#include <cstdint>
#include <optional>

#include "thistory.hpp"

#include <QString>

class QWidget;

// A series the learner asked for in the progress window: the weight of each kind 1 to 4 to draw,
// and what it practises, in a line the window shows while it runs.
struct TPracticeRequest {
    std::array<std::int32_t, 4> weights{};
    QString practising;
};

// The progress window lives in a plugin of its own, loaded the first time it is opened, so that
// Qt Charts and the OpenGL libraries it brings are not mapped at every start of the drill.
class TProgressPlugin {
public:
    TProgressPlugin() = default;
    TProgressPlugin(const TProgressPlugin&) = delete;
    TProgressPlugin& operator=(const TProgressPlugin&) = delete;
    virtual ~TProgressPlugin() = default;

    // Shows the window over parent until the learner closes it; the series asked for there, if
    // one was.
    virtual std::optional<TPracticeRequest> ShowProgress(const TProgress& progress,
                                                         QWidget* parent) = 0;
};

// The plugin's file, found among the application's library paths.
inline constexpr const char* ProgressPluginName = "tarnello-progress";

#define TARNELLO_PROGRESS_IID "org.tarnello.Tarnello.ProgressPlugin/1"
Q_DECLARE_INTERFACE(TProgressPlugin, TARNELLO_PROGRESS_IID)

// The plugin, loaded on first use and kept until the program ends; nullptr, with a message for
// the learner in problem, when it is missing or cannot be loaded.
[[nodiscard]] TProgressPlugin* LoadProgressPlugin(QString& problem);
