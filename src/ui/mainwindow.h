// MainWindow: the tutor's window as a thin shell. It builds the controls from the layout
// table, owns the parts that work them (tense pages, word browser, sentence bar, dictionary
// opening) and the state they share, and holds the menu, the status line and start-up.
#pragma once

#include "dictionaryopener.h"
#include "dictionarytable.h"
#include "tutorstate.h"

#include <QMainWindow>
#include <memory>

class QStatusBar;

namespace speech {
class LazySpeaker;
}

namespace help {
class HelpWindows;
enum class HelpTopic;
}  // namespace help

namespace ui {

class ExerciseWindow;
class SentenceBar;
class TensePages;
class TurkishWindow;
class WordBrowser;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // Builds the window and opens the dictionary (showing a message when it cannot).
    explicit MainWindow(StartupEnvironment environment = StartupEnvironment::standard(), QWidget *parent = nullptr);
    ~MainWindow() override;

    dictionary::DictionaryTable &table() { return m_table; }
    TutorState &state() { return m_state; }
    QString statusText() const;
    TensePages &tensePages() const { return *m_tensePages; }
    SentenceBar &sentenceBar() const { return *m_sentenceBar; }
    TurkishWindow &turkishWindow() const { return *m_turkishWindow; }
    ExerciseWindow &exerciseWindow() const { return *m_exerciseWindow; }
    DictionaryOpener &dictionaryOpener() { return m_opener; }

    // The help windows the menu "Yardım" opens, created after this window.
    void setHelpWindows(help::HelpWindows *windows) { m_helpWindows = windows; }
    // Where "program.htm" is: the working directory at start, or the folder of a dictionary
    // chosen in the dialog.
    QString otherProgramsFolder() const;
    // Where the tutor's own pages are (beside the program, or in the installed data folder).
    QString ownPagesFolder() const;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildHelpMenu();
    void connectParts();
    void showStartState();
    void placeOnScreen();
    void showTenseHint();
    void onGridWordChosen();
    void showHelp(help::HelpTopic topic);
    void setStatus(const QString &text);

    // Members go in reverse order: the parts (whose grid model reads the table) before the
    // table. Qt deletes the widgets after all of them.
    dictionary::DictionaryTable m_table;
    TutorState m_state;
    DictionaryOpener m_opener;
    QStatusBar *m_status = nullptr;
    std::unique_ptr<TensePages> m_tensePages;
    std::unique_ptr<WordBrowser> m_wordBrowser;
    std::unique_ptr<SentenceBar> m_sentenceBar;
    std::unique_ptr<TurkishWindow> m_turkishWindow;
    std::unique_ptr<ExerciseWindow> m_exerciseWindow;
    std::unique_ptr<speech::LazySpeaker> m_speaker;
    help::HelpWindows *m_helpWindows = nullptr;
    bool m_shown = false;
};

}  // namespace ui
