// The sentence bar: joining the open pattern's slots into the sentence box, selecting and
// copying the sentence, and its rough Turkish rendering.
#pragma once

#include "language.h"
#include "translation.h"
#include "tutorstate.h"

#include <QObject>

class QLineEdit;
class QPushButton;

namespace dictionary {
class DictionaryTable;
}

namespace ui {

class ControlRegistry;
class TensePages;

class SentenceBar : public QObject {
    Q_OBJECT

public:
    SentenceBar(const ControlRegistry &controls, const TensePages &pages, dictionary::DictionaryTable &table,
                TutorState &state, QObject *parent = nullptr);

    QLineEdit *sentenceBox() const { return m_sentence; }
    // Empties the sentence box and the Turkish box (a word was chosen in the grid).
    void clear();

signals:
    // A join wrote a sentence into the sentence box.
    void joined();
    // "Dinle": the sentence box's text, to be spoken.
    void speakRequested(const QString &text, speech::Language language);

private:
    void join();
    void selectAll();
    void copy();
    void translate();
    void renderTurkish(int verbEntry, bool auxiliarySentence);
    std::vector<english::WordRow> rowsFor(const QString &word);

    const TensePages &m_pages;
    dictionary::DictionaryTable &m_table;
    TutorState &m_state;
    QLineEdit *m_sentence;  // icumle
    QLineEdit *m_turkish;  // tcumle
    QPushButton *m_translateButton;  // itcevir
};

}  // namespace ui
