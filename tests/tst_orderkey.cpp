// The order keys sorting starts from, against the collator itself: random texts over
// alphabets of Turkish letters, accents, expansions, digits, punctuation and other scripts.
#include "collation.h"
#include "orderkey.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cstring>

using namespace dictionary;

class TestOrderKey : public QObject {
    Q_OBJECT

private slots:
    void agreesWithTheCollator_data();
    void agreesWithTheCollator();
};

void TestOrderKey::agreesWithTheCollator_data()
{
    QTest::addColumn<QStringList>("alphabet");
    QTest::addColumn<int>("longest");
    QTest::newRow("Turkish letters and case")
        << QStringList{"a", "B", "c", "ç", "Ç", "g", "ğ", "ı", "I", "i", "İ", "o", "Ö", "s", "ş", "u", "ü", " ", "-"}
        << 8;
    QTest::newRow("past the key's length") << QStringList{"a", "ı", "i", "İ", "ş", "e", "r"} << 16;
    QTest::newRow("accents and expansions")
        << QStringList{"e", "é", "E\u0301", "a", "â", "æ", "ae", "ß", "ss", "o", "\u0308", "ö", "o\u0308", "ﬁ", "u"}
        << 10;
    QTest::newRow("digits, punctuation, other scripts")
        << QStringList{"1", "2", "0",  ".",      ",", "(", "'", "€", "日", "本",
                       "😀", "ω", "\t", "\u00AD", "k", "ł", "l", "L", "·"}
        << 10;
}

void TestOrderKey::agreesWithTheCollator()
{
    QFETCH(QStringList, alphabet);
    QFETCH(int, longest);
    QRandomGenerator random(40917);
    const TurkishCollation collation;
    QVERIFY(collation.icu());
    const OrderKeys keys(collation);
    struct Keyed {
        QByteArray text;
        unsigned char key[OrderKeys::kBytes];
        OrderKeys::Result made;
    };
    std::vector<Keyed> texts(3000);
    for (Keyed &keyed : texts) {
        QString text;
        for (int n = random.bounded(longest + 1); n > 0; --n)
            text += alphabet[random.bounded(alphabet.size())];
        keyed.text = text.toUtf8();
        keyed.made = keys.keyStart(std::string_view(keyed.text.constData(), std::size_t(keyed.text.size())), keyed.key);
        QVERIFY(keyed.made != OrderKeys::Result::Failed);
    }
    int complete = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        complete += texts[i].made == OrderKeys::Result::Complete;
        for (std::size_t j = i + 1; j < std::min(texts.size(), i + 200); ++j) {
            const Keyed &a = texts[i], &b = texts[j];
            const int byKey = std::memcmp(a.key, b.key, OrderKeys::kBytes);
            const int byCollator = collation.compare(std::string_view(a.text.constData(), std::size_t(a.text.size())),
                                                     std::string_view(b.text.constData(), std::size_t(b.text.size())));
            const QByteArray pair = a.text + " | " + b.text;
            if (byKey != 0)
                QVERIFY2((byKey < 0) == (byCollator < 0) && byCollator != 0, pair.constData());
            else if (a.made == OrderKeys::Result::Complete && b.made == OrderKeys::Result::Complete)
                QVERIFY2(byCollator == 0, pair.constData());
            if (byCollator == 0)
                QVERIFY2(byKey == 0, pair.constData());
        }
    }
    QVERIFY(complete > 0);  // the quick answer is given at all
}

QTEST_GUILESS_MAIN(TestOrderKey)
#include "tst_orderkey.moc"
