#include "toptions.hpp"

#include <QAction>
#include <QSettings>
#include <QString>

#include "tfolders.hpp"

namespace {

void Remember(QAction* item, const QString& key) {
    // The file is named afresh each time, so that it follows the environment it runs in.
    const QSettings settings(SettingsFile(), QSettings::IniFormat);
    item->setChecked(settings.value(key, item->isChecked()).toBool());
    QObject::connect(item, &QAction::toggled, item, [key](bool checked) {
        QSettings changed(SettingsFile(), QSettings::IniFormat);
        changed.setValue(key, checked);
    });
}

}  // namespace

void RememberOptions(QAction* keepHistory, QAction* weakSpots) {
    Remember(keepHistory, QStringLiteral("Options/KeepHistory"));
    Remember(weakSpots, QStringLiteral("Options/PracticeWeakSpots"));
}
