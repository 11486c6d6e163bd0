// The bundled dictionary's meanings, checked by tools that owe nothing to its generator:
// hunspell's Turkish dictionary (with the morphological analyser as a second opinion),
// Debian's English word lists, and a table of everyday words checked by hand.
#include "turkishcheck.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>
#include <numeric>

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
    {"c l", "the name of a letter (c harfi)"},
    {"ha", "the Turkish interjection ha"},
};

// Words hunspell-tr lacks and the analyser cannot parse either, each with the reason.
const struct {
    const char *words, *reason;
} kWordsHunspellLacks[] = {
    {"Belarus Belaruslu Belarusça Dublin Edinburg Çekya Malay", "a place or people's name"},
    {"Endonezce Estonca Litvanca Vietnamca İrlandaca", "the name of a language (-ce, -ca)"},
    {"donut kompakt lila özçekim", "a current loan word or coinage (TDK has kompakt, lila, özçekim)"},
    {"evye hipotalamik", "a correct word of the trade (a sink; of the hypothalamus)"},
    {"püskü pırtık", "the second half of a pair (eski püskü, yırtık pırtık)"},
    {"c l", "the name of a letter (c harfi)"},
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

private:
    std::vector<Row> m_rows;
    QHash<QPair<QString, QString>, QString> m_meanings;  // (word, class) -> meaning
    QHash<QString, int> m_wordUses;  // each Turkish word of the meanings, by use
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
        for (const QString &word : wordsOf(fields[1]))
            ++m_wordUses[word];
    }
    QVERIFY(m_rows.size() >= 40000);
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
    QSet<QString> english;
    for (const char *path : {"/usr/share/dict/british-english", "/usr/share/dict/american-english"}) {
        QFile list(QString::fromLatin1(path));
        if (!list.open(QIODevice::ReadOnly)) {
            const QString why = QStringLiteral("%1 is missing (Debian packages wbritish, wamerican)").arg(path);
            REQUIRE_TURKISH_CHECKER(false, why);
        }
        for (const QString &word : QString::fromUtf8(list.readAll()).split(u'\n', Qt::SkipEmptyParts))
            english << word;
    }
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
    QStringList left;
    for (const QString &word : notTurkish)
        if (!allowed.contains(word))
            left << word;
    QVERIFY2(left.isEmpty(), qPrintable("English in the meanings: " + left.join(", ")));
}

void TestDictionaryQuality::hunspellKnowsTheMeaningsWords()
{
    QString why;
    const QStringList words = m_wordUses.keys();
    const QStringList unknown = turkishcheck::misspelledWords(words, why);
    REQUIRE_TURKISH_CHECKER(why.isEmpty(), why);
    const double accepted = 1.0 - double(unknown.size()) / double(words.size());
    qInfo("hunspell-tr accepts %lld of %lld distinct words of the meanings (%.2f%%)", words.size() - unknown.size(),
          words.size(), 100 * accepted);
    QVERIFY2(accepted >= 0.99, qPrintable(QString::number(100 * accepted)));

    // Every word hunspell lacks has a reason: the analyser parses it, or it is listed.
    const QString folder = turkishcheck::analyserFolder(why);
    REQUIRE_TURKISH_CHECKER(!folder.isEmpty(), why);
    std::vector<std::pair<QString, QString>> asked;
    for (const QString &word : unknown)
        asked.push_back({word, QString()});
    QSet<QString> listed;
    for (const auto &entry : kWordsHunspellLacks)
        listed += wordSet(entry.words);
    QStringList withoutReason;
    for (const auto &verdict : turkishcheck::analyse(folder, asked, why))
        if (verdict.parses.isEmpty() && !listed.contains(verdict.word))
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

QTEST_GUILESS_MAIN(TestDictionaryQuality)
#include "tst_dictionaryquality.moc"
