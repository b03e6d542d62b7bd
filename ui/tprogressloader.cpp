/*
 * Finds the progress plugin, loads it and hands back its interface, or a translated message when
 * either step fails. One loader, held in a static, serves all calls: a search that finds no file
 * discards it, while a file that fails to load keeps it.
 */
#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>
#include <QString>
#include <utility>

#include "tprogressplugin.hpp"

TProgressPlugin* LoadProgressPlugin(QString& problem) {
    static QPluginLoader* loader = nullptr;
    if (loader == nullptr) {
        // Beside the program in a build tree; where the package and cmake --install put it,
        // relative to the installed program, otherwise.
        const QString installed = QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                                  QStringLiteral("/" TARNELLO_PLUGIN_FOLDER));
        // The folder has to be among the library paths before setFileName below, which searches
        // them at once. The check keeps a repeated search from adding it twice.
        if (!QCoreApplication::libraryPaths().contains(installed)) {
            QCoreApplication::addLibraryPath(installed);
        }
        loader = new QPluginLoader(QCoreApplication::instance());
        loader->setFileName(QString::fromLatin1(ProgressPluginName));
    }
    // An empty file name after setFileName means that no library path held the plugin.
    if (loader->fileName().isEmpty()) {
        problem = QCoreApplication::translate(
                      "TfTarnello",
                      "Progress cannot be shown: its part of Tarnello, the plugin %1, is not "
                      "installed (looked for in %2). Installing the package tarnello again "
                      "brings it back; the drill goes on without it.")
                      .arg(QString::fromLatin1(ProgressPluginName),
                           QDir::toNativeSeparators(
                               QCoreApplication::libraryPaths().join(QStringLiteral(", "))));
        // Clearing the static along with the loader makes the next call search again, so a plugin
        // installed meanwhile is found without a restart.
        delete std::exchange(loader, nullptr);
        return nullptr;
    }
    // The first instance() loads the library and later ones return the same object; the cast gives
    // nullptr both for a failed load and for an object without this interface.
    auto* plugin = qobject_cast<TProgressPlugin*>(loader->instance());
    if (plugin == nullptr) {
        problem = QCoreApplication::translate(
                      "TfTarnello",
                      "Progress cannot be shown: its plugin %1 cannot be loaded (%2). Qt Charts "
                      "(Debian package libqt6charts6) may be missing; the drill goes on without "
                      "it.")
                      .arg(QDir::toNativeSeparators(loader->fileName()), loader->errorString());
    }
    return plugin;
}
