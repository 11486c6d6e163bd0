// The window "Alıştırma" and its button "Alıştırma": a Turkish sentence whose English the
// learner builds on the tense page the exercise names (a join writes it into the answer box)
// or types, "Kontrol Et" to judge it, "Doğrusunu Göster" for the target, "Sonraki" for the
// next exercise of the set. A set is repeated by its seed; the count of right answers lives
// only as long as the program.
#pragma once

#include "exercisemaker.h"

#include <QWidget>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace dictionary {
class DictionaryTable;
}

namespace ui {

class ControlRegistry;
class SentenceBar;
class TensePages;

class ExerciseWindow : public QWidget {
    Q_OBJECT

public:
    // Takes the button "alistirmabut" from `controls`; follows every join while shown.
    ExerciseWindow(const ControlRegistry &controls, TensePages &pages, const SentenceBar &sentenceBar,
                   const dictionary::DictionaryTable &table);

    // The exercise shown, if one could be made.
    const std::optional<exercise::Exercise> &current() const { return m_exercise; }

private:
    void open();
    void startSet();
    void next();
    void makeExercise();
    void check();
    void showExpected();
    void showCount();
    void showResult(const QString &text, bool right);

    TensePages &m_pages;
    const dictionary::DictionaryTable &m_table;
    QLabel *m_form;  // alistirmabicim
    QLineEdit *m_sentence;  // alistirmacumle
    QLineEdit *m_answer;  // alistirmacevap
    QLabel *m_result;  // alistirmasonucu
    QLabel *m_count;  // dogrusayisi
    QSpinBox *m_seed;  // tohumkutusu
    QCheckBox *m_anyForm;  // herbicimkutusu
    std::optional<exercise::Exercise> m_exercise;
    std::uint32_t m_setSeed = 0;  // the seed of the set shown
    std::uint32_t m_number = 0;
    bool m_started = false;
    // This exercise: judged at least once, judged right, its target shown.
    bool m_tried = false, m_counted = false, m_expectedShown = false;
    int m_right = 0, m_triedCount = 0;
};

}  // namespace ui
