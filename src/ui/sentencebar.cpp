// Joining, selecting and copying the sentence, and translating it through the dictionary.
#include "sentencebar.h"

#include "controlregistry.h"
#include "dictionarytable.h"
#include "irregularverbs.h"
#include "joinedsentence.h"
#include "messages.h"
#include "sentenceassembly.h"
#include "tensepages.h"

#include <QLineEdit>
#include <QPushButton>

namespace ui {

// The pages, table and state are held by reference and used when buttons are clicked, so they must
// outlive this object. The control registry is needed only here, to find the widgets by name.
SentenceBar::SentenceBar(const ControlRegistry &controls, const TensePages &pages, dictionary::DictionaryTable &table,
                         TutorState &state, QObject *parent)
    : QObject(parent)
    , m_pages(pages)
    , m_table(table)
    , m_state(state)
    , m_sentence(controls.get<QLineEdit>("icumle"))
    , m_turkish(controls.get<QLineEdit>("tcumle"))
    , m_translateButton(controls.get<QPushButton>("itcevir"))
{
    const std::pair<const char *, void (SentenceBar::*)()> buttons[] = {
        {"cumbirb", &SentenceBar::join},
        {"tumsecb", &SentenceBar::selectAll},
        {"kopyalab", &SentenceBar::copy},
        {"itcevir", &SentenceBar::translate},
    };
    connect(controls.get<QPushButton>("dinlebut"), &QPushButton::clicked, this,
            [this] { emit speakRequested(m_sentence->text(), speech::Language::English); });
    // The init-capture copies the member pointer into the lambda, which runs long after this table
    // has gone; a structured binding also cannot be captured by its plain name in C++17.
    for (const auto &[name, handler] : buttons)
        connect(controls.get<QPushButton>(name), &QPushButton::clicked, this,
                [this, handler = handler] { runHandler([this, handler] { (this->*handler)(); }); });
}

void SentenceBar::clear()
{
    m_sentence->clear();
    m_turkish->clear();
}

void SentenceBar::join()
{
    const int tense = m_pages.currentTense();
    // No value leaves the translate button as it was; only a definite true or false changes it.
    if (const std::optional<bool> offered = core::translationOffered(tense))
        m_translateButton->setEnabled(*offered);
    if (const core::PatternSpec *pattern = m_pages.currentPattern()) {
        // The slots are read from their boxes at this moment, so what the learner typed over a
        // default text is joined too.
        const auto slotText = [this](int id) { return m_pages.slotText(id); };
        m_sentence->setText(core::joinPattern(*pattern, slotText));
        // Stored before joined() is emitted, so that a receiver finds lastJoin matching the
        // sentence box.
        m_state.lastJoin = TutorState::JoinedSentence{m_sentence->text(), core::readJoinedSentence(*pattern, slotText)};
        emit joined();
    }
}

void SentenceBar::selectAll() { m_sentence->selectAll(); }

void SentenceBar::copy()
{
    // Copies the selection only; without one the clipboard keeps what it had.
    if (m_sentence->hasSelectedText())
        m_sentence->copy();
}

std::vector<english::WordRow> SentenceBar::rowsFor(const QString &word)
{
    // The dictionary stays filtered on the last word looked up, as the grid then shows.
    m_table.setFilter(QStringLiteral("Deyim = ") + dictionary::quoteLiteral(word));
    m_table.setFiltered(true);
    std::vector<english::WordRow> rows;
    const int count = m_table.recordCount();  // fails while the dictionary is closed
    for (int i = 0; i < count; ++i) {
        auto value = [&](dictionary::Field field) {
            // A null text becomes an invalid QVariant, which keeps a field with no value apart
            // from one holding an empty string.
            const QString text = m_table.visibleField(i, field);
            return text.isNull() ? QVariant() : QVariant(text);
        };
        rows.push_back({m_table.visibleField(i, dictionary::Field::Deyim), value(dictionary::Field::Tur),
                        value(dictionary::Field::Turkce)});
    }
    return rows;
}

void SentenceBar::translate()
{
    m_turkish->clear();
    const QString sentence = english::normaliseSpacing(m_sentence->text());
    m_sentence->setText(sentence);
    QString tenseCode = english::auxiliaryTenseCode(sentence);
    // Taken now, because tenseCode may be set to z1 or z3 below for sentences in which no
    // auxiliary was found.
    const bool auxiliarySentence = !tenseCode.isEmpty();
    english::TranslationWordTable &words = m_state.translationWords;
    words.clear();

    QString splitText;
    const QStringList split = english::splitSentence(sentence, &splitText);
    // An empty last piece is not a word: the pieces "I", "go" and "" count as 2.
    const qsizetype wordCount = split.size() - (split.back().isEmpty() ? 1 : 0);
    // Stops before any entry is filled, so the word table stays cleared and the Turkish box empty.
    if (wordCount > english::kMaxTranslatedWords) {
        showInformation(QStringLiteral("Cümle çevrilemeyecek kadar uzun: en çok %1 kelimelik bir cümle çevrilebilir; "
                                       "bu cümlede %2 kelime var.")
                            .arg(english::kMaxTranslatedWords)
                            .arg(wordCount));
        return;
    }
    for (qsizetype n = 0; n < split.size(); ++n)
        words.entries[std::size_t(n)].word = split[n];
    m_state.translationWordCount = int(split.size());
    // The split text stands in the Turkish box until renderTurkish() replaces it, and remains
    // there if the search below ends without a tense code.
    m_turkish->setText(splitText);

    const english::RowsFor lookup = [this](const QString &word) { return rowsFor(word); };
    const int verbEntry = english::findVerb(words, m_state.translationWordCount, auxiliarySentence, lookup);
    // An auxiliary's code takes precedence; z1 is given only when a verb entry was found without
    // one.
    if (tenseCode.isEmpty() && verbEntry > 0)
        tenseCode = QStringLiteral("z1");
    // Tried last. Each word tested overwrites pastResult, so after a match it holds the base that
    // BaseOf() gave, or is empty when the match was by "ed" alone. The first match ends the loop.
    if (tenseCode.isEmpty()) {
        // A past form: a participle of the verb tables, or a word ending in "ed".
        for (int n = 1; n <= m_state.translationWordCount && tenseCode.isEmpty(); ++n) {
            const QString &word = words.entries[std::size_t(n - 1)].word;
            m_state.pastResult = english::IrregularVerbTables::BaseOf(word).value_or(QString());
            if (!m_state.pastResult.isEmpty() || word.endsWith(QLatin1String("ed")))
                tenseCode = QStringLiteral("z3");
        }
    }
    if (tenseCode.isEmpty()) {
        showInformation(QStringLiteral("Cümlede yardımcı fiil veya fiil eksik"));
        return;
    }
    // On the z3 path verbEntry is not positive, since a positive one would have given z1 above.
    renderTurkish(verbEntry, auxiliarySentence);
}

void SentenceBar::renderTurkish(int verbEntry, bool auxiliarySentence)
{
    const english::RowsFor lookup = [this](const QString &word) { return rowsFor(word); };
    english::lookUpEntries(m_state.translationWords, m_state.translationWordCount, verbEntry, auxiliarySentence,
                           lookup);
    m_turkish->setText(english::turkishOrder(m_state.translationWords, m_state.translationWordCount));
}

}  // namespace ui
