// Where the window finds its files: the program's folder, the user's config folder and the
// folders searched for the sound effects. Tests point them at folders of their own.
#pragma once

#include <QString>
#include <string>
#include <vector>

namespace mv {

struct ShellOptions {
  QString appDir;
  QString configDir;
  std::vector<std::string> soundFolders;

  // The folders of the installed or unpacked program.
  static ShellOptions ForProgram();
};

}  // namespace mv
