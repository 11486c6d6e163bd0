// The bundled dictionary as it ships (itsozluk.MDB read through libmdb): its size and
// shape, the words the tutor's lists, verb tables and question words rely on, and the
// meanings of common words checked by hand.
#include "jetreader.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

struct Entry {
    QString meaning;
    QString kind;
};

// (word, class) -> entry
using Dictionary = QHash<QPair<QString, QString>, Entry>;

const QStringList kClasses = {"bağlaç", "edat", "fiil", "isim", "sıfat", "ünlem", "zarf", "zamir"};

// The tutor's common-word lists as a learner sees them (with "normally" and "o'clock").
struct CommonList {
    const char *wordClass;
    const char *kind;
    const char *words;
};
const CommonList kLists[] = {
    {"zamir", "", "I you he she it we they Ahmet Zeynep Karabaş"},
    {"fiil", "",
     "applaud arrive ask begin belong break buy count fill find flow forget gain get know look love make mean meet "
     "open play put rain read run sell shake shout shut sit sleep spend stand stay stop strike take talk throw touch "
     "try understand use wash work write"},
    {"isim", "",
     "aeroplane apple baby bag bed bicycle bird blouse book bus cake car chicken coat door dress eye face flower fruit "
     "gold hair home jam lemon lesson letter music nose orange pencil picture radio river ruler shirt shoe taxi "
     "theatre vase water zoo"},
    {"zarf", "h",
     "abnormally aboard about amiss amply anew automatically awfully badly beautifully boldly brotherly candidly "
     "carefully carelessly categorically cruelly daintily dangerously dearly dramatically easily easy even ever "
     "famously finally firsthand generally hardly headfirst how however ideally just justly keenly knowingly largely "
     "lastly moreover mostly namely nevermore nevertheless newly nicely normally often openly otherwise quickly "
     "quietly quite rightfully rightly roughly roundly secretly securely swimmingly totally very visibly"},
    {"zarf", "y",
     "afield ahead anyplace anywhere apart away backward behind below beyond by centrally down downhill downstairs "
     "easterly elsewhere everywhere far forward here in indoors near northward nowhere off onward out outdoors over "
     "sideways someplace somewhere southwards there together underfoot underground up uphill virtually when where"},
    {"zarf", "z",
     "afterward ago already always before beforehand currently eventually evermore firstly forever historically "
     "instantly late lately mornings now nowadays o'clock shortly since someday somehow sometime soon suddenly then "
     "thereafter today tomorrow tonight"},
};

// Base forms of the irregular verb table ("sent" is a past form and need not be a verb).
const char kIrregularBases[] =
    "abide awake be bear beat become begin behold bid bind bite bleed blow break bring build burn burst buy can catch "
    "choose cling come cost creep cut dig do draw drink drive eat fall feed feel fight find fly forbid forget forgive "
    "freeze get give go grow hang have hear hide hit hold hurt keep know lay lead learn leave lend let lie light lose "
    "make mean meet mistake pay put read ride ring rise run say see seek sell send set shake shine shoot show shrink "
    "shut sing sink sit sleep slide sow speak spend spit spring stand steal stick stink strike swear swim swing take "
    "teach tear tell think throw understand wake wear weave weep wet win wring write";
const char kAuxiliaries[] = "be am is are was were been do does did have has had will shall can could may might must "
                            "should would";
const char kQuestionWords[] = "what where when which why who whose how";

QStringList words(const char *list) { return QString::fromUtf8(list).split(' '); }

}  // namespace

class TestBundledDictionary : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void sizeAndShape();
    void meaningsAreCleanTurkish();
    void listWordsInTheirClass();
    void verbsAndQuestionWordsArePresent();
    void commonWordsMeanWhatTheySay_data();
    void commonWordsMeanWhatTheySay();

private:
    QList<QStringList> m_rows;  // Deyim, turkce, tur, genis; NULL as a null string
    Dictionary m_byWordAndClass;
};

void TestBundledDictionary::initTestCase()
{
    const QString path = QStringLiteral(BUNDLED_DICTIONARY_PATH);
    QVERIFY2(QFile::exists(path), qPrintable(path + " was not built"));
    dictionary::readJetTable(path.toStdString(), "ET", {"Deyim", "turkce", "tur", "genis"},
                             [this](const std::vector<dictionary::JetValue> &values) {
                                 QStringList row;
                                 for (const auto &value : values)
                                     row << (value ? QString::fromStdString(*value) : QString());
                                 m_rows << row;
                                 m_byWordAndClass.insert({row[0], row[2]}, {row[1], row[3]});
                             });
}

void TestBundledDictionary::sizeAndShape()
{
    int verbs = 0;
    QSet<QPair<QString, QString>> seen;
    for (const QStringList &row : std::as_const(m_rows)) {
        const QString label = row.join(" | ");
        QVERIFY2(!row[0].isEmpty() && !row[1].isEmpty(), qPrintable(label));
        QVERIFY2(kClasses.contains(row[2]), qPrintable(label));
        QVERIFY2(row[2] == "zarf" ? QStringList({"h", "y", "z"}).contains(row[3]) : row[3].isEmpty(),
                 qPrintable(label));
        QVERIFY2(!seen.contains({row[0], row[2]}), qPrintable("two rows for " + label));
        seen.insert({row[0], row[2]});
        verbs += row[2] == "fiil";
    }
    QVERIFY2(m_rows.size() >= 40000, qPrintable(QString::number(m_rows.size())));
    QVERIFY2(verbs > 6000, qPrintable(QString::number(verbs)));
}

void TestBundledDictionary::meaningsAreCleanTurkish()
{
    // Words that mark an English example, not a Turkish meaning (none is also a Turkish word,
    // as his, her, of, on and at are).
    static const QRegularExpression english(
        QStringLiteral("\\b(the|and|with|very|don't|you|their|him|them|they|this|that|which|would|should)\\b"),
        QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression senseNumber(QStringLiteral("^\\d+\\.|\\s\\d+\\.\\s"));
    for (const QStringList &row : std::as_const(m_rows)) {
        const QString &meaning = row[1];
        const QString label = row.join(" | ");
        QVERIFY2(meaning.size() <= 80, qPrintable(label));
        QVERIFY2(!meaning.contains('(') && !meaning.contains(')') && !meaning.contains('/'), qPrintable(label));
        QVERIFY2(!english.match(meaning).hasMatch(), qPrintable(label));
        QVERIFY2(!senseNumber.match(meaning).hasMatch(), qPrintable(label));
        QVERIFY2(meaning == meaning.trimmed() && !meaning.contains("  ") && !meaning.endsWith(','), qPrintable(label));
    }
}

void TestBundledDictionary::listWordsInTheirClass()
{
    // The manner list holds "often", which the dictionary keeps with the other frequency
    // adverbs as a time adverb; a click on it shows the manner adverbs from "often" on.
    const QSet<QString> frequencyAdverbs = {QStringLiteral("often")};
    for (const CommonList &list : kLists)
        for (const QString &word : words(list.words)) {
            const auto entry = m_byWordAndClass.constFind({word, QString::fromUtf8(list.wordClass)});
            QVERIFY2(entry != m_byWordAndClass.cend(), qPrintable(word + " is not a " + list.wordClass));
            QCOMPARE(entry->kind, frequencyAdverbs.contains(word) ? QStringLiteral("z") : QString::fromUtf8(list.kind));
        }
}

void TestBundledDictionary::verbsAndQuestionWordsArePresent()
{
    for (const char *list : {kIrregularBases, kAuxiliaries})
        for (const QString &verb : words(list))
            QVERIFY2(m_byWordAndClass.contains({verb, "fiil"}), qPrintable(verb + " is not a verb"));
    QSet<QString> headwords;
    for (const QStringList &row : std::as_const(m_rows))
        headwords.insert(row[0]);
    for (const QString &word : words(kQuestionWords))
        QVERIFY2(headwords.contains(word), qPrintable(word));
}

void TestBundledDictionary::commonWordsMeanWhatTheySay_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("wordClass");
    QTest::addColumn<QStringList>("anyOf");  // the meaning holds at least one of these

    const struct {
        const char *word, *wordClass, *anyOf;
    } table[] = {
        {"I", "zamir", "ben"},
        {"you", "zamir", "sen|siz"},
        {"we", "zamir", "biz"},
        {"they", "zamir", "onlar"},
        {"book", "isim", "kitap"},
        {"read", "fiil", "okumak"},
        {"write", "fiil", "yazmak"},
        {"go", "fiil", "gitmek"},
        {"come", "fiil", "gelmek"},
        {"see", "fiil", "görmek"},
        {"eat", "fiil", "yemek"},
        {"drink", "fiil", "içmek"},
        {"sleep", "fiil", "uyumak"},
        {"speak", "fiil", "konuşmak"},
        {"give", "fiil", "vermek"},
        {"know", "fiil", "bilmek"},
        {"love", "fiil", "sevmek"},
        {"open", "fiil", "açmak"},
        {"quickly", "zarf", "çabuk|hızla"},
        {"slowly", "zarf", "yavaş"},
        {"carefully", "zarf", "dikkat"},
        {"here", "zarf", "burada"},
        {"there", "zarf", "orada"},
        {"today", "zarf", "bugün"},
        {"tomorrow", "zarf", "yarın"},
        {"now", "zarf", "şimdi"},
        {"always", "zarf", "daima|her zaman"},
        {"very", "zarf", "çok"},
        {"well", "zarf", "iyi"},
        {"ruler", "isim", "cetvel"},
        {"letter", "isim", "mektup"},
        {"letter", "isim", "harf"},
        {"light", "sıfat", "hafif"},
        {"light", "isim", "ışık"},
        {"water", "isim", "su"},
        {"house", "isim", "ev"},
        {"school", "isim", "okul"},
        {"apple", "isim", "elma"},
        {"car", "isim", "araba"},
        {"door", "isim", "kapı"},
        {"child", "isim", "çocuk"},
        {"friend", "isim", "arkadaş"},
        {"good", "sıfat", "iyi"},
        {"beautiful", "sıfat", "güzel"},
        {"big", "sıfat", "büyük"},
        {"small", "sıfat", "küçük"},
        {"new", "sıfat", "yeni"},
        {"old", "sıfat", "eski|yaşlı"},
        {"and", "bağlaç", "ve"},
        {"but", "bağlaç", "ama|fakat"},
        {"with", "edat", "ile"},
        {"under", "edat", "altında"},
        {"hello", "ünlem", "merhaba"},
        {"what", "zamir", "ne"},
        {"where", "zarf", "nerede"},
    };
    for (const auto &row : table)
        QTest::addRow("%s (%s) %s", row.word, row.wordClass, row.anyOf)
            << QString::fromUtf8(row.word) << QString::fromUtf8(row.wordClass)
            << QString::fromUtf8(row.anyOf).split('|');
}

void TestBundledDictionary::commonWordsMeanWhatTheySay()
{
    QFETCH(QString, word);
    QFETCH(QString, wordClass);
    QFETCH(QStringList, anyOf);
    const auto entry = m_byWordAndClass.constFind({word, wordClass});
    QVERIFY2(entry != m_byWordAndClass.cend(), qPrintable(word + " is not a " + wordClass));
    const QStringList items = entry->meaning.split(QStringLiteral(", "));
    const bool found = std::any_of(anyOf.cbegin(), anyOf.cend(), [&](const QString &expected) {
        return std::any_of(items.cbegin(), items.cend(), [&](const QString &item) { return item.contains(expected); });
    });
    QVERIFY2(found, qPrintable(word + ": " + entry->meaning));
}

QTEST_GUILESS_MAIN(TestBundledDictionary)
#include "tst_bundleddictionary.moc"
