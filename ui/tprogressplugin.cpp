// The plugin that holds the progress window and, with it, Qt Charts.

#include "tprogressplugin.hpp"

#include <QObject>

#include "tfprogress.hpp"

class TProgressWindowPlugin : public QObject, public TProgressPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TARNELLO_PROGRESS_IID)
    Q_INTERFACES(TProgressPlugin)

public:
    std::optional<TPracticeRequest> ShowProgress(const TProgress& progress,
                                                 QWidget* parent) override {
        TfProgress dialog(progress, parent);
        dialog.exec();
        return dialog.Practice();
    }
};

#include "tprogressplugin.moc"
