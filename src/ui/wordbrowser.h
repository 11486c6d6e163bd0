// The word browser: the class buttons, the common-word lists and their caption, the search
// box with its two order buttons and label, and the dictionary grid with its prompt.
#pragma once

#include "browsingrules.h"
#include "language.h"
#include "tutorstate.h"

#include <QObject>
#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QTableView;

namespace dictionary {
class DictionaryTable;
}

namespace ui {

class ControlRegistry;
class DictionaryGridModel;

class WordBrowser : public QObject {
    Q_OBJECT

public:
    using StatusLine = std::function<void(const QString &text)>;

    WordBrowser(const ControlRegistry &controls, dictionary::DictionaryTable &table, TutorState &state,
                StatusLine showStatus, QObject *parent = nullptr);
    ~WordBrowser() override;

    // Start-up, first the grid on every entry with a class and a meaning; then, once the
    // record count is shown, the English search order with the word lists hidden.
    void showAllEntries();
    void startInEnglishOrder();

    // A class or slot button: the group's entries in Turkish order, its prompt, its list;
    // the record count in the status line; and, for most groups, `hint` as the target.
    void showGroup(core::WordGroup group, const QString &hint);
    // The grid from `word` on, in English order (a question word was chosen).
    void browseFrom(const QString &word);
    void hideWordLists();
    // The English entry of the grid's current row; throws when there is none.
    QString currentWord() const;
    // "Kayıt Sayısı: <visible rows>"; throws while the dictionary is closed.
    QString recordCountText() const;

signals:
    // A word of the grid was clicked (its row is current by then).
    void wordChosen();
    // "Dinle" beside the prompt, or a double-click on an English cell: a word to be spoken.
    void speakRequested(const QString &text, speech::Language language);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void searchInOrder(const QString &field);
    void onSearchTextChanged();
    void onListWordChosen(const core::WordListFilter &list, const QString &word);
    // The search order in the state and the label (the table's order is set with its filter).
    void showSearchOrder(const QString &field);
    QString searchFilter(const QString &field) const;  // the search box's text from on, in `field`
    void filterFromSearchText(const QString &field);
    void followCurrentRow(int position);

    dictionary::DictionaryTable &m_table;
    TutorState &m_state;
    StatusLine m_showStatus;
    DictionaryGridModel *m_gridModel;
    QTableView *m_grid;
    QLabel *m_prompt;  // secl
    QLabel *m_listCaption;  // sikkullan
    QLineEdit *m_searchText;  // kelara
    QLabel *m_orderLabel;  // arasira
    std::array<QListWidget *, core::kWordListFilters.size()> m_wordLists{};
    std::array<QListWidget *, core::kWordGroups.size()> m_listOfGroup{};  // nullptr: none
};

}  // namespace ui
