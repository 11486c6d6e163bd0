// Opening the dictionary at start-up: finding the file (beside the program, in the user's
// data folder, in the installed data folder, or through the open-file dialog), checking its
// header, and reading table ET into the table with a progress window for a long read.
#pragma once

#include "tutorstate.h"

#include <QString>
#include <functional>

class QWidget;

namespace dictionary {
class DictionaryTable;
}

namespace ui {

// What start-up takes from its surroundings; tests give their own.
struct StartupEnvironment {
    QString programDir;  // where the dictionary is looked for first
    QString dataDir;  // the installed data folder, after the user's
    // The open-file dialog: the chosen file's full name, or empty when cancelled.
    std::function<QString(QWidget *parent, const QString &filter)> chooseFile;
    // The user's data folder (~/.local/share/cumlekur), where cumlekur-sozluk builds a
    // dictionary of the user's own: looked in after the program's folder.
    QString userDataDir = {};

    static StartupEnvironment standard();
};

class DictionaryOpener {
public:
    DictionaryOpener(StartupEnvironment environment, dictionary::DictionaryTable &table, TutorState &state,
                     QWidget *window);

    // Finds `fileName` and opens it; says "No Database Selected" when no file is chosen and
    // "Invalid Access Database" for a file without the Jet signature. Throws DataError when
    // the file cannot be read.
    void open(const QString &fileName);
    // The dictionary's path: beside the program, in the user's data folder, in the installed
    // data folder, or the dialog's choice.
    QString findFile(const QString &fileName);
    // The same without the dialog: empty when no folder has the file.
    QString findInFolders(const QString &fileName) const;
    // Reads table ET of `path` into the table.
    void load(const QString &path);

    const StartupEnvironment &environment() const { return m_environment; }
    // The folder of a dictionary chosen in the dialog; empty when it was found by itself.
    QString chosenFolder() const { return m_chosenFolder; }

private:
    StartupEnvironment m_environment;
    dictionary::DictionaryTable &m_table;
    TutorState &m_state;
    QWidget *m_window;  // the parent of the dialog and the progress window
    QString m_chosenFolder;
};

}  // namespace ui
