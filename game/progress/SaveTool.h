#pragma once
// The save-file commands for players and support:
//   lastline save export [FILE]   the deciphered XML document, to FILE or to standard output
//   lastline save import FILE     checks an XML document and makes it the save (the current
//                                 save is kept as PlayerData.xml.before-import-<stamp>)
//   lastline save check           whether the save reads, with its gems, stars and level
// Bad input gets one line on the error stream and exit code 2, and the save is left as it is; a
// file that cannot be written (the standard output included) gets one line and exit code 1.
// Export writes only a regular file or a new name (through a link, to what it points at, said
// so); never a device, a folder or the save itself.
// Export and check only read: they change nothing in the data folder, not even a missing
// folder or a bad settings file. Import refuses while a game holds the folder, since the game
// would write its own progress over the import when it closes.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace game {

class SaveTool {
public:
    static constexpr int kExitBadInput = 2;
    static constexpr int kExitNotWritten = 1;

    // `words` are the command's words ("save", "export", "FILE"); the save lives in
    // `dataFolder`. Returns the exit code.
    static int Run(const std::vector<std::string>& words, const std::filesystem::path& dataFolder,
                   std::ostream& out, std::ostream& err);
};

}  // namespace game
