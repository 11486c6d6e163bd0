// itcevirClick: the translation driver between the sentence box, the dictionary table and
// the rendering.
#include "anaekr.h"

#include "irregularverbs.h"
#include "messages.h"
#include "translation.h"

#include <QLineEdit>

namespace zaman {

std::vector<zcevir1::WordRow> Tanaekr::rowsFor(const QString &word)
{
    // The dictionary stays filtered on the last word looked up, as the grid then shows.
    m_table.setFilter(QStringLiteral("Deyim = ") + dictionary::quoteLiteral(word));
    m_table.setFiltered(true);
    std::vector<zcevir1::WordRow> rows;
    const int count = m_table.recordCount();  // fails while the dictionary is closed
    for (int i = 0; i < count; ++i) {
        auto value = [&](dictionary::Field field) {
            const QString text = m_table.visibleField(i, field);
            return text.isNull() ? QVariant() : QVariant(text);
        };
        rows.push_back({m_table.visibleField(i, dictionary::Field::Deyim), value(dictionary::Field::Tur),
                        value(dictionary::Field::Turkce)});
    }
    return rows;
}

void Tanaekr::itcevirClick()
{
    auto *turkish = qobject_cast<QLineEdit *>(m_controls.value(QStringLiteral("tcumle")));
    turkish->clear();
    const QString sentence = zcevir1::normaliseSpacing(sentenceBox()->text());
    sentenceBox()->setText(sentence);
    QString tenseCode = zcevir1::auxiliaryTenseCode(sentence);
    const bool auxiliarySentence = !tenseCode.isEmpty();
    TranslationWordTable.clear();

    QString splitText;
    const QStringList words = zcevir1::splitSentence(sentence, &splitText);
    const qsizetype wordCount = words.size() - (words.back().isEmpty() ? 1 : 0);
    if (wordCount > zcevir1::kMaxTranslatedWords) {
        showInformation(QStringLiteral("Cümle çevrilemeyecek kadar uzun: en çok %1 kelimelik bir cümle çevrilebilir; "
                                       "bu cümlede %2 kelime var.")
                            .arg(zcevir1::kMaxTranslatedWords)
                            .arg(wordCount));
        return;
    }
    for (qsizetype n = 0; n < words.size(); ++n)
        TranslationWordTable.entries[std::size_t(n)].word = words[n];
    TranslationWordCount = int(words.size());
    turkish->setText(splitText);

    const zcevir1::RowsFor lookup = [this](const QString &word) { return rowsFor(word); };
    const int verbEntry = zcevir1::findVerb(TranslationWordTable, TranslationWordCount, auxiliarySentence, lookup);
    if (tenseCode.isEmpty() && verbEntry > 0)
        tenseCode = QStringLiteral("z1");
    if (tenseCode.isEmpty()) {
        // A past form: a participle of the verb tables, or a word ending in "ed".
        for (int n = 1; n <= TranslationWordCount && tenseCode.isEmpty(); ++n) {
            const QString &word = TranslationWordTable.entries[std::size_t(n - 1)].word;
            PastResult = zcevir1::IrregularVerbTables::BaseOf(word).value_or(QString());
            if (!PastResult.isEmpty() || word.endsWith(QLatin1String("ed")))
                tenseCode = QStringLiteral("z3");
        }
    }
    if (tenseCode.isEmpty()) {
        showInformation(QStringLiteral("Cümlede yardımcı fiil veya fiil eksik"));
        return;
    }
    RenderTurkish(verbEntry, auxiliarySentence);
}

void Tanaekr::RenderTurkish(int verbEntry, bool auxiliarySentence)
{
    const zcevir1::RowsFor lookup = [this](const QString &word) { return rowsFor(word); };
    zcevir1::lookUpEntries(TranslationWordTable, TranslationWordCount, verbEntry, auxiliarySentence, lookup);
    qobject_cast<QLineEdit *>(m_controls.value(QStringLiteral("tcumle")))
        ->setText(zcevir1::turkishOrder(TranslationWordTable, TranslationWordCount));
}

}  // namespace zaman
