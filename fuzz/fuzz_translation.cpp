// Fuzz target: the translation's text handling on arbitrary text (spacing, split, tense
// patterns, lookup forms) and the verb forms of every word.
#include "translation.h"
#include "verbforms.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString sentence = zcevir1::normaliseSpacing(text);
    (void)zcevir1::auxiliaryTenseCode(sentence);
    QString splitText;
    const QStringList words = zcevir1::splitSentence(sentence, &splitText);
    for (const QString &word : words) {
        (void)zcevir1::lookupForms(word, true);
        for (const auto form : {zcevir1::VerbForm::Ing, zcevir1::VerbForm::Past, zcevir1::VerbForm::Participle})
            (void)zcevir1::verbForm(word, form);
    }
    return 0;
}
