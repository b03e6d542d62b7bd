/*
 * Builds the paths afresh from the environment on each call and creates nothing on disk; an unset
 * or empty variable falls back to the home folder just as a relative one does.
 */
#include "tfolders.hpp"

#include <QDir>
#include <QtGlobal>

namespace {

QString XdgFolder(const char* variable, const QString& underHome) {
    const QString given = qEnvironmentVariable(variable);
    if (!given.isEmpty() && QDir::isAbsolutePath(given)) return QDir::cleanPath(given);
    return QDir::homePath() + QLatin1Char('/') + underHome;
}

}  // namespace

QString DataHome() { return XdgFolder("XDG_DATA_HOME", QStringLiteral(".local/share")); }

QString ConfigHome() { return XdgFolder("XDG_CONFIG_HOME", QStringLiteral(".config")); }

QString SettingsFile() { return ConfigHome() + QStringLiteral("/tarnello/tarnello.conf"); }
