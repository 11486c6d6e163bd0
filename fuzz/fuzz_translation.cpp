// Fuzz target: the translation's text handling on arbitrary text (spacing, split, tense
// patterns, lookup forms) and the verb forms of every word.
#include "translation.h"
#include "verbforms.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString sentence = english::normaliseSpacing(text);
    (void)english::auxiliaryTenseCode(sentence);
    QString splitText;
    const QStringList words = english::splitSentence(sentence, &splitText);
    for (const QString &word : words) {
        (void)english::lookupForms(word, true);
        for (const auto form : {english::VerbForm::Ing, english::VerbForm::Past, english::VerbForm::Participle})
            (void)english::verbForm(word, form);
    }
    return 0;
}
