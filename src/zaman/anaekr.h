// Tanaekr: the tutor's main window, its controls, the state its handlers share, and the
// handlers of start-up, the status line and opening the dictionary.
#pragma once

#include "catalogue.h"
#include "dictionarytable.h"
#include "helpmenu.h"
#include "translation.h"

#include <QHash>
#include <QMainWindow>
#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTableView;

namespace zaman {

enum class ClassHandler;
struct ListHandlerSpec;
class DictionaryGridModel;
class MultiRowTabWidget;

// What start-up takes from its surroundings; tests give their own.
struct StartupEnvironment {
    QString programDir;  // where the dictionary is looked for first
    QString dataDir;  // then here: the installed data folder
    // The open-file dialog: the chosen file's full name, or empty when cancelled.
    std::function<QString(QWidget *parent, const QString &filter)> chooseFile;

    static StartupEnvironment standard();
};

class Tanaekr : public QMainWindow {
    Q_OBJECT

public:
    explicit Tanaekr(StartupEnvironment environment = StartupEnvironment::standard(), QWidget *parent = nullptr);
    ~Tanaekr() override;

    // The handlers show and move take their sender, as every handler does here, which
    // keeps them apart from QWidget's show() and move(), still used as they are.
    using QMainWindow::move;
    using QMainWindow::show;

    dictionary::DictionaryTable &ETT() { return m_table; }
    QString statusText() const;
    QWidget *control(const QString &name) const { return m_controls.value(name); }

    // The values the handlers share; each starts empty.
    QString SearchOrder;
    QString TargetSlot;
    QString ParticipleResult;
    QString PastResult;
    QString LastLetter;
    QString ConnectionString;
    zcevir1::TranslationWordTable TranslationWordTable;
    int TranslationWordCount = 0;

    // The catalogue: slot boxes by SlotId number (1 to 392), the open tense page (-1 for
    // none) and each tense's form control.
    QLineEdit *slotBox(int id) const;
    QString slotText(int id) const;
    void setSlotText(int id, const QString &text);
    int currentTensePage() const;
    QTabWidget *formControl(int tense) const;
    QLineEdit *sentenceBox() const;

    // The help windows, created after the main window; the folder of "program.htm".
    void setHelpWindow(HelpTopic topic, HelpWindow *window);
    QString otherProgramsFolder() const;

    // Opening the dictionary.
    void ConnectToMSAccessDB(const QString &fileName, const QString &password);
    QString GetDBPath(const QString &fileName);
    bool CheckIfAccessDB(const QString &path);
    void ConnectToAccessDB(const QString &path, const QString &password);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildLayout();
    void buildTensePages();
    void buildFormPage(QTabWidget *forms, const PatternSpec &pattern, bool showsHints);
    void bindSlotButton(QPushButton *button, SlotHandler handler);
    void bindBrowsing();
    void bindButton(const char *name, void (Tanaekr::*handler)());
    QString hintOf(const QWidget *control) const;
    void bindHandlers();
    void setStatus(const QString &text);

    void FormCreate();
    void show(QObject *sender);
    void degis();
    void move(QObject *sender);
    void kelaraChange();
    void gridPressed(int row);
    // Word browsing, slot targeting, toggles and question words.
    void classHandler(ClassHandler handler, const QString &currentHint);
    void ingarabutClick();
    void turkarabutClick();
    void searchFrom(const QString &field);
    void filterFromSearchBox(const QString &field);
    void setSearchOrder(const QString &field);
    void listHandler(const ListHandlerSpec &spec, const QString &word);
    void toggle(SlotHandler handler, const QString &currentHint);
    void sorukgos(const QString &currentHint);
    void soruakt(const QString &word);
    void sorukcik();

    void hucresec();
    void itcevirClick();
    void RenderTurkish(int verbEntry, bool auxiliarySentence);
    std::vector<zcevir1::WordRow> rowsFor(const QString &word);
    // The menu "Yardım".
    void buildHelpMenu();
    void sssprg();
    void kullanprg();
    void Programchakknda1Click();
    void SrmBilgileri1Click();
    void Dierprogramlarm1Click();
    void showHelp(HelpTopic topic);

    void cumbirbClick();
    void tumsecbClick();
    void kopyalabClick();

    StartupEnvironment m_environment;
    dictionary::DictionaryTable m_table;
    DictionaryGridModel *m_gridModel = nullptr;
    QHash<QString, QWidget *> m_controls;
    MultiRowTabWidget *m_pages = nullptr;
    std::array<QTabWidget *, kTensePages.size()> m_formControls{};
    std::array<QLineEdit *, kSlots.size()> m_slotBoxes{};
    QStatusBar *m_status = nullptr;
    QTableView *m_grid = nullptr;
    bool m_shown = false;
    std::array<HelpWindow *, kHelpTopics> m_helpWindows{};
    QString m_chosenDictionaryFolder;  // set when the dictionary was chosen in the dialog
};

// The one main window, once created.
extern Tanaekr *anaekr;

// Arial, Verdana and MS Sans Serif are Windows fonts; these stand in for them.
void installFontSubstitutes();

}  // namespace zaman
