#pragma once

#include <QString>

// The user's own folders, as the XDG base directory rules name them: the variable where it holds
// an absolute path, else the folder under the home that the rules give. A relative path is
// ignored, as the rules say, so that where the program keeps a file never depends on the folder
// it was started from.
//
// $XDG_DATA_HOME, by default ~/.local/share: the history lives in tarnello/ under it.
[[nodiscard]] QString DataHome();
// $XDG_CONFIG_HOME, by default ~/.config: the options remembered between runs.
[[nodiscard]] QString ConfigHome();

// The file the options are remembered in, tarnello/tarnello.conf under ConfigHome().
[[nodiscard]] QString SettingsFile();
