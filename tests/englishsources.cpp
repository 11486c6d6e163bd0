#include "englishsources.h"

#include <QFile>
#include <QStringList>

namespace englishsources {

namespace {

const char kWordNet[] = "/usr/share/wordnet";

bool readLines(const QString &path, QStringList &lines, QString &why)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        why = QStringLiteral("%1 is missing").arg(path);
        return false;
    }
    lines = QString::fromLatin1(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    return true;
}

QString wordNetPath(const char *name)
{
    return QStringLiteral("%1/%2").arg(QLatin1String(kWordNet), QLatin1String(name));
}

}  // namespace

QSet<QString> wordLists(QString &why)
{
    QSet<QString> words;
    for (const char *path : {"/usr/share/dict/british-english", "/usr/share/dict/american-english"}) {
        QFile list(QString::fromLatin1(path));
        if (!list.open(QIODevice::ReadOnly)) {
            why = QStringLiteral("%1 is missing (Debian packages wbritish, wamerican)").arg(path);
            return {};
        }
        for (const QString &word : QString::fromUtf8(list.readAll()).split(u'\n', Qt::SkipEmptyParts))
            words << word;
    }
    return words;
}

WordNet::WordNet(QString &why)
{
    QStringList lines;
    QHash<QString, QString> firstAdverbSense;  // adverb → offset of its first synset
    for (const auto &[name, letter] :
         {std::pair{"index.noun", u'n'}, {"index.verb", u'v'}, {"index.adj", u'a'}, {"index.adv", u'r'}}) {
        if (!readLines(wordNetPath(name), lines, why)) {
            why += QStringLiteral(" (Debian package wordnet-base)");
            return;
        }
        for (const QString &line : std::as_const(lines)) {
            if (line.startsWith(u' '))
                continue;
            const QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
            const QString lemma = QString(fields[0]).replace(u'_', u' ');
            m_parts[lemma] += letter;
            if (letter == u'r')
                firstAdverbSense.insert(lemma, fields[fields.size() - fields[2].toInt()]);
        }
    }
    // An adverb's pertainym pointer ("\") names the adjective it is made from.
    if (!readLines(wordNetPath("data.adv"), lines, why))
        return;
    QHash<QString, QString> synsets;
    for (const QString &line : std::as_const(lines))
        if (!line.startsWith(u' '))
            synsets.insert(line.left(8), line);
    QHash<QString, QString> adjectiveLemmaAt;  // "offset word-number" of the adjectives
    for (auto it = firstAdverbSense.cbegin(); it != firstAdverbSense.cend(); ++it) {
        const QStringList f = synsets.value(*it).split(u' ', Qt::SkipEmptyParts);
        if (f.size() < 5)
            continue;
        const int words = f[3].toInt(nullptr, 16);
        int wordNumber = 0;
        for (int i = 0; i < words; ++i)
            if (QString(f[4 + 2 * i]).replace(u'_', u' ').toLower() == it.key())
                wordNumber = i + 1;
        const int pointers = f[4 + 2 * words].toInt();
        for (int p = 0; p < pointers; ++p) {
            const qsizetype at = 5 + 2 * words + 4 * p;
            const QString &sourceTarget = f[at + 3];
            if (f[at] == QLatin1String("\\") &&
                (sourceTarget == QLatin1String("0000") || sourceTarget.left(2).toInt(nullptr, 16) == wordNumber))
                adjectiveLemmaAt.insert(f[at + 1] + u' ' + QString::number(sourceTarget.right(2).toInt(nullptr, 16)),
                                        it.key());
        }
    }
    // The adjectives pointed at, by offset and word number, in data.adj.
    if (!readLines(wordNetPath("data.adj"), lines, why))
        return;
    for (const QString &line : std::as_const(lines)) {
        if (line.startsWith(u' '))
            continue;
        const QString offset = line.left(8);
        const QStringList f = line.split(u' ', Qt::SkipEmptyParts);
        const int words = f[3].toInt(nullptr, 16);
        for (int i = 0; i < words; ++i) {
            const auto adverb = adjectiveLemmaAt.constFind(offset + u' ' + QString::number(i + 1));
            if (adverb != adjectiveLemmaAt.cend()) {
                QString adjective = f[4 + 2 * i].section(u'(', 0, 0).replace(u'_', u' ').toLower();
                m_pertainyms.insert(*adverb, adjective);
            }
        }
    }
    // SemCor counts: "lemma%3:…" and "lemma%5:…" are adjective senses.
    if (!readLines(wordNetPath("cntlist.rev"), lines, why))
        return;
    for (const QString &line : std::as_const(lines)) {
        const QStringList f = line.split(u' ');
        const qsizetype percent = f[0].indexOf(u'%');
        if (f.size() == 3 && percent > 0 && (f[0][percent + 1] == u'3' || f[0][percent + 1] == u'5'))
            m_adjectiveCounts[f[0].left(percent).replace(u'_', u' ')] += f[2].toInt();
    }
}

QHash<QString, QSet<QString>> verbExceptions(QString &why)
{
    QHash<QString, QSet<QString>> forms;
    QStringList lines;
    if (!readLines(wordNetPath("verb.exc"), lines, why)) {
        why += QStringLiteral(" (Debian package wordnet-base)");
        return forms;
    }
    for (const QString &line : std::as_const(lines)) {
        const QStringList parts = line.simplified().split(u' ');
        if (parts.size() >= 2 && !parts[0].contains(u'_'))
            for (qsizetype i = 1; i < parts.size(); ++i)
                forms[parts[i]].insert(parts[0]);
    }
    return forms;
}

}  // namespace englishsources
