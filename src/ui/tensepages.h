// The twelve tense pages: the multi-row page control, each tense's form pages with their
// labels, slot buttons and slot boxes, the auxiliary toggles and the question words.
#pragma once

#include "browsingrules.h"
#include "catalogue.h"
#include "tutorstate.h"

#include <QObject>
#include <array>

class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace ui {

class ControlRegistry;
class MultiRowTabWidget;

class TensePages : public QObject {
    Q_OBJECT

public:
    // Builds the pages into the page control "zsayfa" and takes the question-word list
    // "soruk" from `controls`.
    TensePages(const ControlRegistry &controls, TutorState &state, QObject *parent = nullptr);

    MultiRowTabWidget *pageControl() const { return m_pages; }
    // The open tense page (-1 for none), its tense name, and each tense's form control.
    int currentTense() const;
    QString currentHint() const;
    QTabWidget *formControl(int tense) const { return m_formControls.at(std::size_t(tense)); }
    // The pattern of the open form page of the open tense, or nullptr.
    const core::PatternSpec *currentPattern() const;

    // The slot boxes by SlotId number, 1 to 392.
    QLineEdit *slotBox(int id) const { return m_slotBoxes.at(std::size_t(id - 1)); }
    QString slotText(int id) const;
    void setSlotText(int id, const QString &text);

    // Start-up: the first tense page and its first form page, without a signal.
    void openFirstPage();
    // Writes `word` into slot `id` in the form the slot wants (a verb slot's -ing, past form
    // or participle), and records the past form and the participle in the state.
    void fillSlot(int id, const QString &word);
    // Writes a question word into the target slot when that is a question-word slot.
    void fillQuestionWord(const QString &word);
    void hideQuestionWords();

signals:
    // A slot button that shows a word group was clicked; `hint` is its slot's SlotId.
    void wordGroupWanted(core::WordGroup group, const QString &hint);
    // A word of the question-word list was clicked.
    void questionWordChosen(const QString &word);

private:
    void buildTensePage(int tense);
    void buildFormPage(QTabWidget *forms, const core::PatternSpec &pattern, bool showsHints);
    void bindSlotButton(QPushButton *button, const core::SlotSpec &slot);
    void toggle(core::SlotAction toggle, int id);
    void showQuestionWords(const QString &hint);

    TutorState &m_state;
    MultiRowTabWidget *m_pages;
    QListWidget *m_questionWords;
    std::array<QTabWidget *, core::kTensePages.size()> m_formControls{};
    std::array<QLineEdit *, core::kSlots.size()> m_slotBoxes{};
};

}  // namespace ui
