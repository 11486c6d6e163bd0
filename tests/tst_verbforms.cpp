// The irregular verb tables and the English verb forms: the tables' exact lookups, the
// spelling rules, and every verb of the bundled dictionary against WordNet's list of
// inflections, an independent reference.
#include "englishsources.h"
#include "irregularverbs.h"
#include "jetreader.h"
#include "verbforms.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

using english::IrregularVerbTables;
using english::VerbForm;
using english::verbForm;

// Doubling that WordNet's list lacks but English has: re + admit, re + commit.
static const QSet<QString> kDoublingWordNetOmits = {"readmit", "recommit"};

class TestVerbForms : public QObject {
    Q_OBJECT

private slots:
    void tableLookups_data();
    void tableLookups();
    void earlierAnswersStand();
    void forms_data();
    void forms();
    void dictionaryVerbsAgreeWithWordNet();
    void irregularVerbsHaveWordNetsForms();

private:
    static QSet<QString> dictionaryVerbs();
};

QSet<QString> TestVerbForms::dictionaryVerbs()
{
    QSet<QString> verbs;
    dictionary::readJetTable(BUNDLED_DICTIONARY_PATH, "ET", {"Deyim", "tur"}, [&](const auto &values) {
        if (values[0] && values[1] && *values[1] == "fiil")
            verbs.insert(QString::fromStdString(*values[0]));
    });
    return verbs;
}

void TestVerbForms::tableLookups_data()
{
    QTest::addColumn<QString>("lookup");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("answer");  // null: not found
    const QString none;
    const struct {
        const char *lookup, *word, *answer;
    } rows[] = {
        {"ParticipleOf", "go", "gone"},
        {"ParticipleOf", "get", "gotten"},
        {"ParticipleOf", "awake", "awaked"},
        {"ParticipleOf", "hang", "hanged"},
        {"ParticipleOf", "bid", "bidden"},
        {"ParticipleOf", "wet", "wet"},
        {"ParticipleOf", "Go", nullptr},
        {"ParticipleOf", "go ", nullptr},
        {"ParticipleOf", "give up", nullptr},
        {"ParticipleOf", "walk", nullptr},
        {"ParticipleOf", "arise", "arisen"},
        {"PastOf", "go", "went"},
        {"PastOf", "bid", "bade"},
        {"PastOf", "hang", "hanged"},
        {"PastOf", "show", "showed"},
        {"PastOf", "wake", "woke"},
        {"PastOf", "can", "could"},
        {"PastOf", "deal", "dealt"},
        // A prefix and an irregular verb: its forms; a verb that only looks so made: none.
        {"PastOf", "mischoose", "mischose"},
        {"ParticipleOf", "unbuild", "unbuilt"},
        {"PastOf", "outgo", "outwent"},
        {"PastOf", "relay", nullptr},
        {"PastOf", "resent", nullptr},
        {"PastOf", "rebut", nullptr},
        {"BaseOf", "gone", "go"},
        {"BaseOf", "awoke", "awake"},
        {"BaseOf", "awaked", "awake"},
        {"BaseOf", "hung", "hang"},
        {"BaseOf", "hanged", "hang"},
        {"BaseOf", "sent", "sent"},
        {"BaseOf", "wetted", "wet"},
        {"BaseOf", "wet", "wet"},
        {"BaseOf", "went", nullptr},
        {"BaseOf", "saw", nullptr},
        {"BaseOf", "bought", "buy"},
        {"BaseOf", "withdrawn", "withdraw"},
        {"BaseOf", "ground", "grind"},
        {"BaseOf", "got", "get"},
    };
    for (const auto &row : rows)
        QTest::addRow("%s %s", row.lookup, row.word)
            << row.lookup << row.word << (row.answer ? QString::fromLatin1(row.answer) : none);
}

void TestVerbForms::tableLookups()
{
    QFETCH(QString, lookup);
    QFETCH(QString, word);
    QFETCH(QString, answer);
    const std::optional<QString> found = lookup == "ParticipleOf" ? IrregularVerbTables::ParticipleOf(word)
        : lookup == "PastOf"                                      ? IrregularVerbTables::PastOf(word)
                                                                  : IrregularVerbTables::BaseOf(word);
    QCOMPARE(found.has_value(), !answer.isNull());
    if (found)
        QCOMPARE(*found, answer);
    QCOMPARE(english::kIrregularVerbs.size(), std::size_t(122));
}

void TestVerbForms::earlierAnswersStand()
{
    // A caller keeps its answer when a lookup finds nothing, and takes the next one that does.
    QString pastResult;
    auto pastOf = [&](const QString &w) { pastResult = IrregularVerbTables::PastOf(w).value_or(pastResult); };
    auto baseOf = [&](const QString &w) { pastResult = IrregularVerbTables::BaseOf(w).value_or(pastResult); };
    pastOf("go");
    pastOf("walk");
    QCOMPARE(pastResult, QStringLiteral("went"));
    baseOf("written");
    QCOMPARE(pastResult, QStringLiteral("write"));
}

void TestVerbForms::forms_data()
{
    QTest::addColumn<QString>("verb");
    QTest::addColumn<QString>("ing");
    QTest::addColumn<QString>("past");
    QTest::addColumn<QString>("participle");
    const struct {
        const char *verb, *ing, *past, *participle;
    } rows[] = {
        {"make", "making", "made", "made"},
        {"quick-freeze", "quick-freezing", "quick-froze", "quick-frozen"},
        {"window-shop", "window-shopping", "window-shopped", "window-shopped"},
        {"write", "writing", "wrote", "written"},
        {"see", "seeing", "saw", "seen"},
        {"agree", "agreeing", "agreed", "agreed"},
        {"hoe", "hoeing", "hoed", "hoed"},
        {"dye", "dyeing", "dyed", "dyed"},
        {"be", "being", "was", "been"},
        {"lie", "lying", "lay", "lain"},
        {"die", "dying", "died", "died"},
        {"sit", "sitting", "sat", "sat"},
        {"stop", "stopping", "stopped", "stopped"},
        {"run", "running", "ran", "run"},
        {"get", "getting", "got", "gotten"},
        {"plan", "planning", "planned", "planned"},
        {"begin", "beginning", "began", "begun"},
        {"forget", "forgetting", "forgot", "forgotten"},
        {"admit", "admitting", "admitted", "admitted"},
        {"occur", "occurring", "occurred", "occurred"},
        {"prefer", "preferring", "preferred", "preferred"},
        {"control", "controlling", "controlled", "controlled"},
        {"show", "showing", "showed", "shown"},
        {"fix", "fixing", "fixed", "fixed"},
        {"play", "playing", "played", "played"},
        {"open", "opening", "opened", "opened"},
        {"visit", "visiting", "visited", "visited"},
        {"happen", "happening", "happened", "happened"},
        {"listen", "listening", "listened", "listened"},
        {"panic", "panicking", "panicked", "panicked"},
        {"travel", "travelling", "travelled", "travelled"},
        {"love", "loving", "loved", "loved"},
        {"study", "studying", "studied", "studied"},
        {"try", "trying", "tried", "tried"},
        {"need", "needing", "needed", "needed"},
        {"succeed", "succeeding", "succeeded", "succeeded"},
        {"eat", "eating", "ate", "eaten"},
        {"go", "going", "went", "gone"},
        {"walk", "walking", "walked", "walked"},
        {"wake", "waking", "woke", "woken"},
        {"quit", "quitting", "quit", "quit"},
        {"equip", "equipping", "equipped", "equipped"},
        {"rain", "raining", "rained", "rained"},
        {"upset", "upsetting", "upset", "upset"},
        {"give up", "giving up", "gave up", "given up"},
        {"look after", "looking after", "looked after", "looked after"},
        {"Go", "Going", "Went", "Gone"},
        {"SIT", "SITTING", "SAT", "SAT"},
        {"e", "eing", "ed", "ed"},
        {"", "", "", ""},
        {"arise", "arising", "arose", "arisen"},
        {"spread", "spreading", "spread", "spread"},
        {"withdraw", "withdrawing", "withdrew", "withdrawn"},
        {"dream", "dreaming", "dreamt", "dreamt"},
    };
    for (const auto &row : rows)
        QTest::addRow("'%s'", row.verb) << row.verb << row.ing << row.past << row.participle;
}

void TestVerbForms::forms()
{
    QFETCH(QString, verb);
    QFETCH(QString, ing);
    QFETCH(QString, past);
    QFETCH(QString, participle);
    QCOMPARE(verbForm(verb, VerbForm::Base), verb);
    QCOMPARE(verbForm(verb, VerbForm::Ing), ing);
    QCOMPARE(verbForm(verb, VerbForm::Past), past);
    QCOMPARE(verbForm(verb, VerbForm::Participle), participle);
}

void TestVerbForms::dictionaryVerbsAgreeWithWordNet()
{
    // WordNet's verb.exc lists the inflected forms that its rules cannot derive: irregular
    // pasts and participles and every doubled consonant (stopped stop, travelling travel).
    QString why;
    const QHash<QString, QSet<QString>> inflected = englishsources::verbExceptions(why);
    if (!why.isEmpty())
        QSKIP(qPrintable(why + ": the independent check is skipped"));

    const QSet<QString> verbs = dictionaryVerbs();
    QVERIFY(verbs.size() > 6000);

    // Auxiliaries and modals are verbs of the dictionary, but no base forms to inflect.
    const QSet<QString> notInflected = {"am",   "is",    "are",    "was",  "were",  "been", "does",
                                        "did",  "has",   "had",    "can",  "could", "may",  "might",
                                        "must", "shall", "should", "will", "would"};
    // Verbs whose form here is as right as the one WordNet lists: another spelling (biased),
    // the modern regular form beside an archaic or American one (blessed/blest, dived/dove,
    // chided/chid), an adjective-only participle (melted/molten, shaved/shaven), hang,
    // whose table answer is hanged, hiccup (hiccuped beside hiccupped) and ski (skied beside
    // WordNet's ski'd).
    const QSet<QString> variants = {"bias",     "coif",    "thrive",     "gild",  "shave",   "melt",   "work",
                                    "prove",    "dive",    "curse",      "bless", "address", "bypass", "overpass",
                                    "transfix", "clepe",   "pasquinade", "heave", "stave",   "sneak",  "grave",
                                    "chide",    "clothe",  "reave",      "gnaw",  "hang",    "geld",   "unclothe",
                                    "overflow", "upheave", "hiccup",     "ski"};
    QStringList disagreements;
    int checked = 0;
    for (const QString &verb : std::as_const(verbs)) {
        if (verb.size() < 2 || notInflected.contains(verb) || variants.contains(verb) ||
            !std::all_of(verb.cbegin(), verb.cend(), [](QChar c) { return c.isLower(); }))
            continue;  // phrases, names and abbreviations
        ++checked;
        QStringList listedIng, listedEd;
        for (QString form : inflected.value(verb)) {
            form.remove(u'-');  // co-opting for coopt
            (form.endsWith(QLatin1String("ing")) ? listedIng : listedEd) << form;
        }
        // Where WordNet doubles a final consonant, so must we; where we double it in a verb
        // of more than one syllable (where the stress decides), WordNet must list it too.
        // For one-syllable verbs the doubling rule is certain and WordNet's list incomplete.
        static const QRegularExpression vowels(QStringLiteral("[aeiouy]+"));
        int groups = 0;
        for (auto match = vowels.globalMatch(verb); match.hasNext(); match.next())
            ++groups;
        const bool oneSyllable = groups == 1;
        auto judge = [&](const QString &form, const QStringList &listed, const QString &suffix) {
            const QString doubled = verb + verb.back() + suffix;
            if (listed.contains(form) || form == verb)
                return true;
            if (form == doubled)
                return oneSyllable || verb.endsWith(u'l') || kDoublingWordNetOmits.contains(verb);
            if (listed.contains(doubled))
                return false;
            const bool regular = form.endsWith(suffix) || form.endsWith(QLatin1String("ied"));
            return regular || listed.isEmpty();  // an irregular form of ours must be one WordNet lists
        };
        const QString ing = verbForm(verb, VerbForm::Ing);
        if (!judge(ing, listedIng, QStringLiteral("ing")))
            disagreements << QStringLiteral("%1: -ing %2, WordNet %3").arg(verb, ing, listedIng.join('/'));
        const QString past = verbForm(verb, VerbForm::Past), participle = verbForm(verb, VerbForm::Participle);
        for (const QString &form : {past, participle})
            if (!judge(form, listedEd, QStringLiteral("ed")))
                disagreements << QStringLiteral("%1: %2, WordNet %3").arg(verb, form, listedEd.join('/'));
        // A verb WordNet inflects irregularly must not come out regular.
        const bool irregularListed = std::any_of(listedEd.cbegin(), listedEd.cend(), [](const QString &form) {
            return !form.endsWith(QLatin1String("ed")) && !form.endsWith(u's');
        });
        if (irregularListed && !listedEd.contains(past) && !listedEd.contains(participle) && past != verb)
            disagreements << QStringLiteral("%1: %2, %3, WordNet %4").arg(verb, past, participle, listedEd.join('/'));
    }
    disagreements.removeDuplicates();
    for (const QString &disagreement : std::as_const(disagreements))
        qWarning("%s", qPrintable(disagreement));
    QVERIFY(checked > 5000);
    QVERIFY2(disagreements.isEmpty(), qPrintable(QString::number(disagreements.size()) + " disagreements"));
}

void TestVerbForms::irregularVerbsHaveWordNetsForms()
{
    // Every verb that verb.exc lists gets a past and a participle among that verb's forms:
    // those the list gives (outwent, outgone), the base itself (come, put), or the regular
    // form where the English word lists have it too (hanged, learned beside hung, learnt).
    QString why;
    const QHash<QString, QSet<QString>> listed = englishsources::verbExceptions(why);
    REQUIRE_ENGLISH_SOURCE(why.isEmpty(), why);
    const QSet<QString> lists = englishsources::wordLists(why);
    REQUIRE_ENGLISH_SOURCE(why.isEmpty(), why);
    const QSet<QString> auxiliaries = {"am",   "is",    "are",    "was",  "were",  "been", "does",
                                       "did",  "has",   "had",    "can",  "could", "may",  "might",
                                       "must", "shall", "should", "will", "would", "need", "dare"};
    // WordNet's forms that are another spelling (prologed for prologued) or archaic
    // (overpast, pasquilled of pasquil), where ours are the current ones.
    const QSet<QString> otherSpellings = {"prologue", "overpass", "pasquinade"};
    QStringList wrong;
    int checked = 0;
    for (const QString &verb : dictionaryVerbs()) {
        QSet<QString> forms;
        for (const QString &form : listed.value(verb))
            if (!form.endsWith(QLatin1String("ing")))
                forms << form;
        if (forms.isEmpty() || auxiliaries.contains(verb) || otherSpellings.contains(verb))
            continue;  // verb.exc lists no past or participle of it
        ++checked;
        // Where WordNet lists only a participle in -n (sown, riven), the past is regular.
        const bool onlyParticiples =
            std::all_of(forms.cbegin(), forms.cend(), [](const QString &form) { return form.endsWith(u'n'); });
        forms << verb;
        const QString regular = english::regularEdForm(verb.section(u'-', -1));  // of a compound's last part
        for (const QString &form : {verbForm(verb, VerbForm::Past), verbForm(verb, VerbForm::Participle)})
            if (!forms.contains(form) && !(form.endsWith(regular) && (lists.contains(regular) || onlyParticiples)))
                wrong << QStringLiteral("%1: %2 (WordNet %3)")
                             .arg(verb, form, QStringList(forms.cbegin(), forms.cend()).join('/'));
    }
    wrong.removeDuplicates();
    qInfo("%d verbs of the dictionary that verb.exc lists", checked);
    QVERIFY(checked > 500);
    QVERIFY2(wrong.isEmpty(), qPrintable(QString::number(wrong.size()) + " verbs: " + wrong.join("; ")));
}

QTEST_GUILESS_MAIN(TestVerbForms)
#include "tst_verbforms.moc"
