// The bundled dictionary's meanings, checked by tools that owe nothing to its generator:
// hunspell's Turkish dictionary (with the morphological analyser as a second opinion),
// Debian's English word lists, WordNet, and tables of words checked by hand.
#include "englishsources.h"
#include "turkishcheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>
#include <memory>
#include <numeric>
#include <optional>

namespace {

struct Row {
    QString word, meaning, wordClass, kind;
};

// Source labels that are no Turkish words; a meaning item must never be one alone.
const char kLabels[] = "çoğ zool tıb kıs huk müz anat biyol astr jeol matb geom elek fels psik dilb colloq aşağ bakt "
                       "fig ecza biyokim coğr mec ikt msl terz edeb fizyol sosyol bahç vb vs bak";

// Two-word headwords of like words that are phrases, not two spellings of one word.
const char *const kPhrasesOfLikeWords[] = {"cave canem",  "mutatis mutandis", "sanctum sanctorum", "tuwhit tuwhoo",
                                           "grama grass", "think tank",       "mumbo jumbo"};

// Words of the English word lists that Turkish writes the same way, each with the reason.
const struct {
    const char *words, *reason;
} kEnglishWrittenSoInTurkish[] = {
    {"Amsterdam Berlin Cambridge Delhi Dubai Dublin Frankfurt Helsinki Kiev Köln Liverpool Lyon Madrid Manchester Oslo "
     "Oxford Paris Sidney Stockholm Toronto Virginia Washington New York Malay Belarus",
     "a place or people's name that Turkish writes as English does"},
    {"James Elizabeth Charles Janus", "a person's name that Turkish writes as English does"},
    {"CD DVD blog internet donut tsunami", "a loan word Turkish writes unchanged"},
    {"a c d e f g i k l n o p s t v y z", "the name of a letter (c harfi)"},
    {"ha", "the Turkish interjection ha"},
    {"sisal", "a loan word Turkish writes unchanged"},
};

QSet<QString> wordSet(const char *words)
{
    const QStringList list = QString::fromUtf8(words).split(u' ');
    return {list.cbegin(), list.cend()};
}

// The words of a meaning as hunspell sees them: runs of letters; a suffix written alone
// ("-de", "-dığında") is no word.
QStringList wordsOf(const QString &meaning)
{
    static const QRegularExpression letters(QStringLiteral("[^\\W\\d_]+"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    QStringList words;
    for (const QString &token : meaning.split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts)) {
        if (token.startsWith(u'-'))
            continue;
        for (auto match = letters.globalMatch(token); match.hasNext();)
            words << match.next().captured();
    }
    return words;
}

int editDistance(const QString &a, const QString &b)
{
    std::vector<int> previous(b.size() + 1), current(b.size() + 1);
    std::iota(previous.begin(), previous.end(), 0);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        current[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j)
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (a[i - 1] != b[j - 1])});
        std::swap(previous, current);
    }
    return previous[b.size()];
}

// Variant spellings swap these starts: embower imbower, caftan kaftan, fantasy phantasy.
QString variantStart(const QString &word)
{
    static const std::pair<const char *, const char *> starts[] = {{"ph", "f"}, {"ae", "e"}, {"eu", "u"}, {"em", "i"},
                                                                   {"en", "i"}, {"im", "i"}, {"in", "i"}, {"k", "c"}};
    for (const auto &[start, same] : starts)
        if (word.startsWith(QLatin1String(start)))
            return QString::fromLatin1(same);
    return word.left(1);
}

}  // namespace

class TestDictionaryQuality : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void noLabelStandsAlone();
    void noTwoSpellingsInOneHeadword();
    void noEnglishInTheMeanings();
    void hunspellKnowsTheMeaningsWords();
    void everydayWordsMeanWhatALearnerExpects_data();
    void everydayWordsMeanWhatALearnerExpects();
    // Families of faults, each looked for over the whole file.
    void headwordsKeepTheirHyphensAndSpaces();
    void capitalsOnlyWhereTheListsHaveThem();
    void abbreviationsMeanTheAbbreviation();
    void interjectionsAreNoNouns();
    void eachTurkishWordHasOneSpelling();
    void nounsOfWordNetHaveANounRow();
    void frequencyAdverbsAreTimeAdverbs();
    void letterRowsGiveTheLetter();
    // The forms a learner looks up.
    void adjectivesHaveTheirLyAdverbs();
    void verbsHaveTheirEdAndIngAdjectives();
    void wardAdverbsHaveTheirBritishForms();

private:
    bool has(const QString &word, const char *wordClass) const
    {
        return m_meanings.contains({word, QString::fromUtf8(wordClass)});
    }

    // The words of the meanings hunspell-tr rejects, asked once.
    const QStringList &rejectedWords(QString &why);

    std::vector<Row> m_rows;
    std::optional<QStringList> m_rejected;
    QString m_rejectedWhy;
    QHash<QPair<QString, QString>, QString> m_meanings;  // (word, class) -> meaning
    QHash<QString, QStringList> m_classes;  // word -> its classes
    QHash<QString, int> m_wordUses;  // each Turkish word of the meanings, by use
    // Correct words that hunspell-tr lacks and the analyser cannot parse either, each read
    // by hand with its reason (tests/data/dictionary/turkish-words-hunspell-lacks.tsv).
    QHash<QString, QString> m_wordsHunspellLacks;
    // The English word lists and WordNet, read once; the why strings say what is missing.
    QSet<QString> m_wordLists;
    QString m_wordListsMissing;
    std::unique_ptr<englishsources::WordNet> m_wordNet;
    QString m_wordNetMissing;
    // The words the hand review decided to give no row of a class ("-" rows).
    QSet<QPair<QString, QString>> m_noRowOnPurpose;
};

void TestDictionaryQuality::initTestCase()
{
    QFile file(QStringLiteral(BUNDLED_TSV_PATH));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split(u'\t');
        QCOMPARE(fields.size(), 4);
        m_rows.push_back({fields[0], fields[1], fields[2], fields[3]});
        m_meanings.insert({fields[0], fields[2]}, fields[1]);
        m_classes[fields[0]] << fields[2];
        for (const QString &word : wordsOf(fields[1]))
            ++m_wordUses[word];
    }
    QVERIFY(m_rows.size() >= 40000);

    QFile lacking(QStringLiteral(CUMLEKUR_TEST_DATA_DIR "/dictionary/turkish-words-hunspell-lacks.tsv"));
    QVERIFY2(lacking.open(QIODevice::ReadOnly), qPrintable(lacking.fileName()));
    for (const QString &line : QString::fromUtf8(lacking.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u'\t');
        if (!line.startsWith(u'#') && fields.size() == 2)
            m_wordsHunspellLacks.insert(fields[0], fields[1]);
    }

    m_wordLists = englishsources::wordLists(m_wordListsMissing);
    m_wordNet = std::make_unique<englishsources::WordNet>(m_wordNetMissing);
    QFile review(QFileInfo(file).dir().filePath(QStringLiteral("overlay-second-review.tsv")));
    QVERIFY2(review.open(QIODevice::ReadOnly), qPrintable(review.fileName()));
    for (const QString &line : QString::fromUtf8(review.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u'\t');
        if (!line.startsWith(u'#') && fields.size() == 4 && fields[3] == QLatin1String("-"))
            m_noRowOnPurpose.insert({fields[0], fields[1]});
    }
}

const QStringList &TestDictionaryQuality::rejectedWords(QString &why)
{
    if (!m_rejected)
        m_rejected = turkishcheck::misspelledWords(m_wordUses.keys(), m_rejectedWhy);
    why = m_rejectedWhy;
    return *m_rejected;
}

void TestDictionaryQuality::noLabelStandsAlone()
{
    const QSet<QString> labels = wordSet(kLabels);
    QStringList found;
    for (const Row &row : m_rows)
        for (const QString &item : row.meaning.split(QStringLiteral(", ")))
            if (labels.contains(item.toLower().remove(u'.')))
                found << row.word + " (" + row.wordClass + "): " + row.meaning;
    QVERIFY2(found.isEmpty(), qPrintable(found.join("; ")));
}

void TestDictionaryQuality::noTwoSpellingsInOneHeadword()
{
    static const QRegularExpression twoWords(QStringLiteral("^([A-Za-z]+) ([A-Za-z]+)$"));
    QSet<QString> phrases;
    for (const char *phrase : kPhrasesOfLikeWords)
        phrases << QString::fromLatin1(phrase);
    QStringList glued;
    for (const Row &row : m_rows) {
        const auto match = twoWords.match(row.word);
        if (!match.hasMatch() || phrases.contains(row.word.toLower()))
            continue;
        const QString first = match.captured(1).toLower(), second = match.captured(2).toLower();
        const double likeness = 1.0 - double(editDistance(first, second)) / std::max(first.size(), second.size());
        if (first != second && likeness >= 0.6 && variantStart(first) == variantStart(second))
            glued << row.word;
    }
    QVERIFY2(glued.isEmpty(), qPrintable(glued.join(", ")));
}

void TestDictionaryQuality::noEnglishInTheMeanings()
{
    REQUIRE_TURKISH_CHECKER(m_wordListsMissing.isEmpty(), m_wordListsMissing);
    const QSet<QString> &english = m_wordLists;
    QSet<QString> allowed;
    for (const auto &entry : kEnglishWrittenSoInTurkish)
        allowed += wordSet(entry.words);
    // An English word is one of the lists that hunspell-tr does not know as Turkish (at,
    // on, kim and bal are Turkish words too).
    QStringList candidates;
    for (auto it = m_wordUses.cbegin(); it != m_wordUses.cend(); ++it)
        if (english.contains(it.key()) || english.contains(it.key().toLower()))
            candidates << it.key();
    QString why;
    const QStringList notTurkish = turkishcheck::misspelledWords(candidates, why);
    REQUIRE_TURKISH_CHECKER(why.isEmpty(), why);
    // A word the analyser parses, or one read by hand as Turkish, is Turkish too (apron,
    // albino, bebop).
    const QString folder = turkishcheck::analyserFolder(why);
    REQUIRE_TURKISH_CHECKER(!folder.isEmpty(), why);
    std::vector<std::pair<QString, QString>> asked;
    for (const QString &word : notTurkish)
        if (!allowed.contains(word) && !m_wordsHunspellLacks.contains(word))
            asked.push_back({word, QString()});
    QStringList left;
    for (const auto &verdict : turkishcheck::analyse(folder, asked, why))
        if (verdict.parses.isEmpty())
            left << verdict.word;
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QVERIFY2(left.isEmpty(), qPrintable("English in the meanings: " + left.join(", ")));
}

void TestDictionaryQuality::hunspellKnowsTheMeaningsWords()
{
    QString why;
    const QStringList &unknown = rejectedWords(why);
    REQUIRE_TURKISH_CHECKER(why.isEmpty(), why);
    const qsizetype words = m_wordUses.size();
    const double accepted = 1.0 - double(unknown.size()) / double(words);
    qInfo("hunspell-tr accepts %lld of %lld distinct words of the meanings (%.2f%%)", words - unknown.size(), words,
          100 * accepted);
    // The precise terms of science and the trade (kürtaj, katyon, odyometre) and the Turkish
    // names of places and people that hunspell-tr lacks make up most of the rest.
    QVERIFY2(accepted >= 0.94, qPrintable(QString::number(100 * accepted)));

    // Every word hunspell lacks has a reason: the analyser parses it, or it is listed.
    const QString folder = turkishcheck::analyserFolder(why);
    REQUIRE_TURKISH_CHECKER(!folder.isEmpty(), why);
    std::vector<std::pair<QString, QString>> asked;
    for (const QString &word : unknown)
        asked.push_back({word, QString()});
    QStringList withoutReason;
    for (const auto &verdict : turkishcheck::analyse(folder, asked, why))
        if (verdict.parses.isEmpty() && !m_wordsHunspellLacks.contains(verdict.word))
            withoutReason << verdict.word;
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QVERIFY2(withoutReason.isEmpty(),
             qPrintable("neither hunspell nor the analyser knows: " + withoutReason.join(", ")));
}

void TestDictionaryQuality::everydayWordsMeanWhatALearnerExpects_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("wordClass");
    QTest::addColumn<QString>("first");  // the meaning's first item

    // word, class, the Turkish a learner expects first; checked by hand.
    const char *const table[][3] = {
        {"phone", "isim", "telefon"},
        {"computer", "isim", "bilgisayar"},
        {"fish", "isim", "balık"},
        {"tea", "isim", "çay"},
        {"lake", "isim", "göl"},
        {"sheep", "isim", "koyun"},
        {"key", "isim", "anahtar"},
        {"boss", "isim", "patron"},
        {"fridge", "isim", "buzdolabı"},
        {"clock", "isim", "saat"},
        {"airport", "isim", "havalimanı"},
        {"grandmother", "isim", "büyükanne"},
        {"grandfather", "isim", "büyükbaba"},
        {"bathroom", "isim", "banyo"},
        {"laptop", "isim", "dizüstü bilgisayar"},
        {"uniform", "isim", "üniforma"},
        {"stairs", "isim", "merdiven"},
        {"trousers", "isim", "pantolon"},
        {"glasses", "isim", "gözlük"},
        {"favourite", "sıfat", "en sevilen"},
        {"favorite", "sıfat", "en sevilen"},
        {"colour", "isim", "renk"},
        {"color", "isim", "renk"},
        {"yesterday", "zarf", "dün"},
        {"fast", "sıfat", "hızlı"},
        {"fast", "zarf", "hızlı"},
        {"in", "edat", "içinde"},
        {"in", "zarf", "içeride"},
        {"by", "edat", "tarafından"},
        {"behind", "edat", "arkasında"},
        {"since", "edat", "-den beri"},
        {"since", "bağlaç", "-dığından beri"},
        {"when", "bağlaç", "ne zaman"},
        {"when", "zarf", "ne zaman"},
        {"March", "isim", "mart"},
        {"May", "isim", "mayıs"},
        {"Monday", "isim", "pazartesi"},
        {"Istanbul", "isim", "İstanbul"},
        {"Ankara", "isim", "Ankara"},
        {"Izmir", "isim", "İzmir"},
        {"London", "isim", "Londra"},
        {"Turkish", "sıfat", "Türk"},
        {"English", "isim", "İngilizce"},
        {"children", "isim", "çocuklar"},
        {"child", "isim", "çocuk"},
        {"woman", "isim", "kadın"},
        {"women", "isim", "kadınlar"},
        {"teeth", "isim", "dişler"},
        {"mother", "isim", "anne"},
        {"father", "isim", "baba"},
        {"brother", "isim", "erkek kardeş"},
        {"sister", "isim", "kız kardeş"},
        {"kitchen", "isim", "mutfak"},
        {"bedroom", "isim", "yatak odası"},
        {"table", "isim", "masa"},
        {"chair", "isim", "sandalye"},
        {"window", "isim", "pencere"},
        {"bread", "isim", "ekmek"},
        {"milk", "isim", "süt"},
        {"coffee", "isim", "kahve"},
        {"egg", "isim", "yumurta"},
        {"cheese", "isim", "peynir"},
        {"shoe", "isim", "ayakkabı"},
        {"shirt", "isim", "gömlek"},
        {"teacher", "isim", "öğretmen"},
        {"student", "isim", "öğrenci"},
        {"hospital", "isim", "hastane"},
        {"doctor", "isim", "doktor"},
        {"street", "isim", "sokak"},
        {"city", "isim", "şehir"},
        {"train", "isim", "tren"},
        {"ticket", "isim", "bilet"},
        {"weather", "isim", "hava"},
        {"rain", "isim", "yağmur"},
        {"snow", "isim", "kar"},
        {"sun", "isim", "güneş"},
        {"week", "isim", "hafta"},
        {"month", "isim", "ay"},
        {"year", "isim", "yıl"},
        {"red", "sıfat", "kırmızı"},
        {"blue", "sıfat", "mavi"},
        {"green", "sıfat", "yeşil"},
        {"happy", "sıfat", "mutlu"},
        {"tired", "sıfat", "yorgun"},
        {"angry", "sıfat", "kızgın"},
        {"dog", "isim", "köpek"},
        {"cat", "isim", "kedi"},
        {"tree", "isim", "ağaç"},
        {"river", "isim", "nehir"},
        {"sea", "isim", "deniz"},
        {"football", "isim", "futbol"},
        {"three", "sıfat", "üç"},
        {"twenty", "sıfat", "yirmi"},
        {"first", "sıfat", "ilk"},
        {"buy", "fiil", "satın almak"},
        {"sell", "fiil", "satmak"},
        {"cook", "fiil", "pişirmek"},
        {"money", "isim", "para"},
        {"work", "isim", "iş"},
        {"job", "isim", "iş"},
        {"country", "isim", "ülke"},
        {"Germany", "isim", "Almanya"},
        {"German", "sıfat", "Alman"},
    };
    for (const auto &row : table)
        QTest::addRow("%s (%s)", row[0], row[1])
            << QString::fromUtf8(row[0]) << QString::fromUtf8(row[1]) << QString::fromUtf8(row[2]);
}

void TestDictionaryQuality::everydayWordsMeanWhatALearnerExpects()
{
    QFETCH(QString, word);
    QFETCH(QString, wordClass);
    QFETCH(QString, first);
    const auto meaning = m_meanings.constFind({word, wordClass});
    QVERIFY2(meaning != m_meanings.cend(), qPrintable(word + " is not a " + wordClass));
    QCOMPARE(meaning->split(QStringLiteral(", ")).first(), first);
}

namespace {

bool sharesAnItem(const QString &meaning, const QString &other)
{
    const QStringList items = other.split(QStringLiteral(", "), Qt::SkipEmptyParts);
    for (const QString &item : meaning.split(QStringLiteral(", ")))
        if (items.contains(item))
            return true;
    return false;
}

// Letters only: "low-water mark" and "lowwater mark" are the same letters.
QString lettersOf(const QString &word)
{
    QString letters;
    for (QChar c : word)
        if (c != u'-' && c != u'\'' && c != u' ')
            letters += c.toLower();
    return letters;
}

// True when `form` is `headword` with hyphens, spaces or apostrophes added, the headword's
// own kept: lowwater mark → low-water mark, but not great-grandfather → great grandfather.
bool addsOnlySeparators(const QString &headword, const QString &form)
{
    qsizetype i = 0;
    for (QChar c : form) {
        if (i < headword.size() && c.toLower() == headword[i].toLower())
            ++i;
        else if (c != u'-' && c != u'\'' && c != u' ')
            return false;
    }
    return i == headword.size();
}

// Words that hold two other words of the meanings but are words of their own (sonuç is no
// "son uç"), and names of plants and animals, which Turkish writes as one word though the
// same words apart describe something else (atkuyruğu, the plant; at kuyruğu, a ponytail).
const char kWordsThatAreNotTheirHalves[] =
    "sonuç yaya eklemek tekel özen bozkır safkan paspas etten denden tamtam atkuyruğu keçisakalı kazayağı içyağı "
    "karakulak çobanaldatan çobandeğneği domuztırnağı karabaşlı çatalkuyruklu denizaltında havacıva horozibiği "
    "ardıçkuşu beyefendi denizaltı";

}  // namespace

void TestDictionaryQuality::headwordsKeepTheirHyphensAndSpaces()
{
    REQUIRE_ENGLISH_SOURCE(m_wordListsMissing.isEmpty(), m_wordListsMissing);
    REQUIRE_ENGLISH_SOURCE(m_wordNetMissing.isEmpty(), m_wordNetMissing);
    const QSet<QString> &lists = m_wordLists;
    const englishsources::WordNet &wordNet = *m_wordNet;
    QHash<QString, QStringList> separated;  // letters → the written forms with separators
    auto addForm = [&separated](const QString &form) {
        if ((form.contains(u'-') || form.contains(u' ') || form.contains(u'\'')) && !form.endsWith(QLatin1String("'s")))
            separated[lettersOf(form)] << form;
    };
    for (const QString &word : lists)
        addForm(word);
    for (auto it = wordNet.lemmas().cbegin(); it != wordNet.lemmas().cend(); ++it)
        addForm(it.key());
    QStringList lost;
    for (auto it = m_classes.cbegin(); it != m_classes.cend(); ++it) {
        const QString &word = it.key();
        if (lists.contains(word) || lists.contains(word.toLower()) || !wordNet.partsOfSpeech(word).isEmpty())
            continue;  // a closed form the lists have too
        for (const QString &form : separated.value(lettersOf(word)))
            if (addsOnlySeparators(word, form)) {
                lost << word + " (" + form + ")";
                break;
            }
    }
    QVERIFY2(lost.isEmpty(), qPrintable("headwords that lost a hyphen, space or apostrophe: " + lost.join(", ")));
}

void TestDictionaryQuality::capitalsOnlyWhereTheListsHaveThem()
{
    REQUIRE_ENGLISH_SOURCE(m_wordListsMissing.isEmpty(), m_wordListsMissing);
    const QSet<QString> &lists = m_wordLists;
    QStringList wrong;
    for (const Row &row : m_rows) {
        const QString lower = row.word.toLower();
        if (row.word == lower || row.word == row.word.toUpper() || !row.word[0].isUpper() || lists.contains(row.word) ||
            !lists.contains(lower))
            continue;
        // A name keeps its capital: a subject of the tutor's list (Ahmet), a noun or an
        // adjective whose Turkish is a name too (Emirates: Birleşik Arap Emirlikleri).
        const bool name = row.wordClass == QLatin1String("zamir") ||
            ((row.wordClass == QLatin1String("isim") || row.wordClass == QStringLiteral("sıfat")) &&
             row.meaning[0].isUpper());
        if (!name)
            wrong << row.word + " (" + row.wordClass + ")";
    }
    QVERIFY2(wrong.isEmpty(), qPrintable("capitals the word lists write in lower case: " + wrong.join(", ")));
}

void TestDictionaryQuality::abbreviationsMeanTheAbbreviation()
{
    // Every upper-case headword, with a word its meaning must hold.
    const QHash<QString, QString> abbreviations = {
        {"AM", "öğleden önce"},    {"GI", "asker"},       {"IOU", "borç senedi"},     {"IT", "bilişim"}, {"NB", "not"},
        {"TNT", "trinitrotoluen"}, {"UFO", "uçan cisim"}, {"UK", "Birleşik Krallık"}, {"USA", "ABD"},
    };
    QStringList wrong;
    for (const Row &row : m_rows) {
        if (row.word.size() < 2 || row.word != row.word.toUpper() || row.word == row.word.toLower())
            continue;
        const QString lowerMeaning = m_meanings.value({row.word.toLower(), row.wordClass});
        if (!abbreviations.contains(row.word))
            wrong << row.word + " is no abbreviation checked here: " + row.meaning;
        else if (!row.meaning.contains(abbreviations[row.word]) ||
                 (!lowerMeaning.isEmpty() && lowerMeaning == row.meaning))
            wrong << row.word + ": " + row.meaning;
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("; ")));
}

void TestDictionaryQuality::interjectionsAreNoNouns()
{
    REQUIRE_ENGLISH_SOURCE(m_wordNetMissing.isEmpty(), m_wordNetMissing);
    const englishsources::WordNet &wordNet = *m_wordNet;
    QStringList wrong;
    for (const Row &row : m_rows)
        if (row.wordClass == QLatin1String("isim") && !wordNet.partsOfSpeech(row.word).contains(u'n') &&
            (row.meaning.contains(u'!') || sharesAnItem(row.meaning, m_meanings.value({row.word.toLower(), "ünlem"}))))
            wrong << row.word + ": " + row.meaning;
    QVERIFY2(wrong.isEmpty(), qPrintable("interjections classed as nouns: " + wrong.join("; ")));
}

void TestDictionaryQuality::eachTurkishWordHasOneSpelling()
{
    // A compound written both as one word and apart (önyargı, ön yargı).
    QSet<QPair<QString, QString>> pairs;
    for (const Row &row : m_rows)
        for (const QString &item : row.meaning.split(QStringLiteral(", "))) {
            const QStringList words = wordsOf(item);
            for (qsizetype i = 1; i < words.size(); ++i)
                pairs.insert({words[i - 1], words[i]});
        }
    const QSet<QString> ownWords = wordSet(kWordsThatAreNotTheirHalves);
    QStringList twice;
    for (auto it = m_wordUses.cbegin(); it != m_wordUses.cend(); ++it) {
        const QString &word = it.key();
        for (qsizetype i = 2; i + 2 <= word.size() && !ownWords.contains(word); ++i)
            if (pairs.contains({word.left(i), word.mid(i)}))
                twice << word + " / " + word.left(i) + " " + word.mid(i);
    }
    // A spelling hunspell-tr rejects beside one it takes, with a vowel more in the first
    // syllable (Hıristiyan, Hristiyan; kıral, kral).
    QString why;
    const QStringList &rejected = rejectedWords(why);
    REQUIRE_TURKISH_CHECKER(why.isEmpty(), why);
    const QSet<QString> rejectedSet(rejected.cbegin(), rejected.cend());
    static const QString vowels = QStringLiteral("aeıioöuüAEIİOÖUÜ");
    for (const QString &word : rejected)
        if (word.size() > 4 && !vowels.contains(word[0]) && vowels.contains(word[1]) && !vowels.contains(word[2])) {
            const QString shorter = QString(word).remove(1, 1);
            if (m_wordUses.contains(shorter) && !rejectedSet.contains(shorter))
                twice << word + " / " + shorter;
        }
    // A circumflex beside the same word without it (resmî, resmi), but for the words it
    // tells apart: kâr (profit) and kar (snow), kârlı and karlı, hâlâ (still) and hala (aunt).
    for (auto it = m_wordUses.cbegin(); it != m_wordUses.cend(); ++it) {
        if (it.key().startsWith(QStringLiteral("kâr")) || it.key() == QStringLiteral("hâlâ"))
            continue;
        QString plain = it.key();
        plain.replace(u'â', u'a').replace(u'î', u'i').replace(u'û', u'u').replace(u'Â', u'A');
        if (plain != it.key() && m_wordUses.contains(plain))
            twice << it.key() + " / " + plain;
    }
    twice.removeDuplicates();
    QVERIFY2(twice.isEmpty(), qPrintable("Turkish words written two ways: " + twice.join(", ")));
}

void TestDictionaryQuality::nounsOfWordNetHaveANounRow()
{
    REQUIRE_ENGLISH_SOURCE(m_wordNetMissing.isEmpty(), m_wordNetMissing);
    const englishsources::WordNet &wordNet = *m_wordNet;
    const auto &none = m_noRowOnPurpose;
    QStringList missing;
    for (auto it = m_classes.cbegin(); it != m_classes.cend(); ++it)
        if (it->size() == 1 && it->first() == QStringLiteral("sıfat") && wordNet.partsOfSpeech(it.key()) == u"n" &&
            !none.contains({it.key(), QStringLiteral("isim")}))
            missing << it.key();
    QVERIFY2(missing.isEmpty(), qPrintable("nouns with only an adjective row: " + missing.join(", ")));
}

void TestDictionaryQuality::frequencyAdverbsAreTimeAdverbs()
{
    // How often is a kind of when: these are time adverbs, as Turkish grammar counts them.
    for (const char *word : {"often", "rarely", "seldom", "sometimes", "usually", "always", "never", "once", "twice",
                             "frequently", "occasionally"}) {
        const auto row = std::find_if(m_rows.cbegin(), m_rows.cend(), [word](const Row &r) {
            return r.word == QLatin1String(word) && r.wordClass == QLatin1String("zarf");
        });
        QVERIFY2(row != m_rows.cend(), word);
        QVERIFY2(row->kind == QLatin1String("z"), qPrintable(row->word + " is of kind " + row->kind));
    }
}

void TestDictionaryQuality::letterRowsGiveTheLetter()
{
    QStringList wrong;
    for (const Row &row : m_rows) {
        const bool letter = row.word.size() == 1 && row.word[0].isLetter();
        const bool doubledLetter =
            row.word.size() == 2 && row.word[0].isUpper() && row.word[1] == row.word[0].toLower();
        if (doubledLetter ||
            (letter && row.wordClass == QLatin1String("isim") &&
             !row.meaning.split(QStringLiteral(", ")).first().endsWith(QLatin1String("harfi"))))
            wrong << row.word + ": " + row.meaning;
    }
    QVERIFY2(wrong.isEmpty(), qPrintable("letter rows that do not give the letter: " + wrong.join("; ")));
}

void TestDictionaryQuality::adjectivesHaveTheirLyAdverbs()
{
    REQUIRE_ENGLISH_SOURCE(m_wordNetMissing.isEmpty(), m_wordNetMissing);
    const englishsources::WordNet &wordNet = *m_wordNet;
    const auto &none = m_noRowOnPurpose;
    QStringList missing;
    const auto &adverbs = wordNet.adverbsOfAdjectives();
    for (auto it = adverbs.cbegin(); it != adverbs.cend(); ++it)
        if (it.key().endsWith(QLatin1String("ly")) && has(*it, "sıfat") && !m_classes.contains(it.key()) &&
            !none.contains({it.key(), QStringLiteral("zarf")}))
            missing << it.key() + " (" + *it + ")";
    QVERIFY2(missing.isEmpty(), qPrintable("adverbs of the adjectives missing: " + missing.join(", ")));
}

void TestDictionaryQuality::verbsHaveTheirEdAndIngAdjectives()
{
    REQUIRE_ENGLISH_SOURCE(m_wordNetMissing.isEmpty(), m_wordNetMissing);
    const englishsources::WordNet &wordNet = *m_wordNet;
    const auto &none = m_noRowOnPurpose;
    QStringList missing;
    for (auto it = m_classes.cbegin(); it != m_classes.cend(); ++it) {
        const QString &verb = it.key();
        if (!it->contains(QStringLiteral("fiil")) || verb.size() < 3 || verb != verb.toLower())
            continue;
        const QString stem = verb.endsWith(u'e') ? verb.chopped(1) : verb;
        for (const QString &form : {stem + "ed", stem + "ing", verb + verb.back() + "ed", verb + verb.back() + "ing"})
            // Adjectives that SemCor tags at least three times: crowded, bored, interesting.
            if (wordNet.partsOfSpeech(form).contains(u'a') && wordNet.adjectiveCount(form) >= 3 &&
                !m_classes.contains(form) && !none.contains({form, QStringLiteral("sıfat")}))
                missing << form + " (" + verb + ")";
    }
    missing.removeDuplicates();
    QVERIFY2(missing.isEmpty(), qPrintable("-ed and -ing adjectives missing: " + missing.join(", ")));
}

void TestDictionaryQuality::wardAdverbsHaveTheirBritishForms()
{
    REQUIRE_ENGLISH_SOURCE(m_wordListsMissing.isEmpty(), m_wordListsMissing);
    const QSet<QString> &lists = m_wordLists;
    QStringList missing;
    for (const Row &row : m_rows)
        if (row.word.endsWith(QLatin1String("ward")) &&
            (row.wordClass == QLatin1String("zarf") || row.wordClass == QLatin1String("edat")) &&
            lists.contains(row.word + u's') && !m_meanings.contains({row.word + u's', row.wordClass}))
            missing << row.word + u's';
    for (const auto &[british, wordClass] : {std::pair{"amongst", "edat"}, {"whilst", "bağlaç"}})
        if (!has(QString::fromLatin1(british), wordClass))
            missing << QString::fromLatin1(british);
    QVERIFY2(missing.isEmpty(), qPrintable("British forms missing: " + missing.join(", ")));
}

QTEST_GUILESS_MAIN(TestDictionaryQuality)
#include "tst_dictionaryquality.moc"
