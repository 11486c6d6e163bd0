// The window "Cümlenin Türkçesi" and its button "Türkçesi": the sentence box's sentence in
// correct Turkish, its verb taken apart, the meaning chosen for each word, and the check of
// the English ("Denetim") with the mended sentence that "Düzelt" writes into the sentence
// box. A joined sentence is read from its pattern's slots, anything else from its text.
#pragma once

#include "language.h"
#include "sentencecheck.h"
#include "translation.h"
#include "tutorstate.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace dictionary {
class DictionaryTable;
}

namespace ui {

class ControlRegistry;
class SentenceBar;

class TurkishWindow : public QWidget {
    Q_OBJECT

public:
    // Takes the button "turkcebut" from `controls`; refreshes after every join while shown.
    TurkishWindow(const ControlRegistry &controls, const SentenceBar &sentenceBar,
                  const dictionary::DictionaryTable &table, const TutorState &state);

    // Renders what the sentence box holds now.
    void refresh();

signals:
    // "turkcedinle": the Turkish sentence, to be spoken.
    void speakRequested(const QString &text, speech::Language language);

private:
    void open();
    void showCheck(const english::SentenceCheck &check);
    void mend();

    const SentenceBar &m_sentenceBar;
    const dictionary::DictionaryTable &m_table;
    const TutorState &m_state;
    QLineEdit *m_sentence;  // turkcecumle
    QLabel *m_breakdown;  // cozumleme
    QTableWidget *m_words;  // kelimeler
    QLabel *m_findings;  // denetimsonucu, in the group denetim
    QPushButton *m_mendButton;  // duzeltbut
    QString m_mended;
};

}  // namespace ui
