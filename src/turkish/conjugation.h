// Turkish verb conjugation: a verb's infinitive (okumak, gitmek, elde etmek) in a tense,
// person, polarity and mood, written as Turkish writes it (okumuyor musun, gidecekler,
// elde ediyordum), together with the pieces it is built of, for the learner.
#pragma once

#include <QString>
#include <vector>

namespace turkish {

enum class Person { FirstSingular, SecondSingular, ThirdSingular, FirstPlural, SecondPlural, ThirdPlural };

// The Turkish forms the tutor renders English tenses with (docs/turkish.md gives the table).
enum class Tense {
    Aorist,  // geniş zaman: okur
    Progressive,  // şimdiki zaman: okuyor
    Past,  // -di'li geçmiş: okudu
    Reported,  // -miş'li geçmiş: okumuş
    Future,  // gelecek zaman: okuyacak
    PastProgressive,  // şimdiki zamanın hikâyesi: okuyordu
    PastPerfect,  // -miş'li geçmişin hikâyesi: okumuştu
    FutureProgressive,  // okuyor olacak
    FuturePerfect,  // okumuş olacak
    Imperative,  // emir kipi: oku, okuma (to "you")
};

// What a modal or "used to" adds; it takes the place of the tense.
enum class Modality {
    None,
    Ability,  // can: okuyabilir, okuyamaz
    PastAbility,  // could: okuyabilirdi, okuyamazdı
    Possibility,  // may, might: okuyabilir, okumayabilir
    Necessity,  // must, should: okumalı, okumamalı
    Habit,  // used to: okurdu, okumazdı
};

struct Conjugation {
    Tense tense = Tense::Aorist;
    Person person = Person::ThirdSingular;
    bool negative = false;
    bool question = false;
    Modality modality = Modality::None;
};

// One piece of a conjugated verb: its letters as written and what it does ("-yor",
// "şimdiki zaman"). A piece that starts a word of its own (the question particle, the
// auxiliary ol-) has no hyphen.
struct Morpheme {
    QString text;
    QString meaning;
    QString soundChange = {};  // of a stem a sound rule changed: "a → ı" of yaşı(yor)
};

struct ConjugatedVerb {
    QString text;  // the words as written: "okumuyor musun"
    std::vector<Morpheme> morphemes;  // their pieces in order; the stem's meaning is its infinitive
    // "okumuyor musun = oku (okumak) + -mu (olumsuzluk) + -yor (şimdiki zaman) + mu (soru)
    // + -sun (2. tekil kişi)"
    QString breakdown() const;
};

// The stem of an infinitive: "okumak" → "oku"; of a phrase, its last word's ("elde etmek" →
// "et"). Empty when the last word does not end in -mak or -mek.
QString verbStem(const QString &infinitive);

// `infinitive` (lower-case Turkish, one or more words, the last a -mak/-mek verb) conjugated;
// the words before the last stay as they are. An infinitive without a stem gives itself.
ConjugatedVerb conjugate(const QString &infinitive, const Conjugation &conjugation);

// The verb of a clause that hangs on another: when → -DIğIndA (vardığımızda), if → the
// aorist with -sA (gelirse), before → -mAdAn önce, after → -DIktAn sonra, while → -ken
// (okurken), until → -(y)AnA kadar, since → -DIğIndAn beri, that → -DIğInI or -(y)AcAğInI.
// That and ThatFuture: what is said or known, as an object (kaybettiğini, yağacağını).
// Infinitive: the verb after "to" (gelmek), as the object of want, like, try, …
enum class ClauseKind { When, If, Before, After, While, Until, Since, That, ThatFuture, Infinitive };
ConjugatedVerb subordinateVerb(const QString &infinitive, ClauseKind kind, Person person, bool negative);

// `predicate` with the copula "to be" in the present or the past: öğretmenim, evdeydin,
// öğretmen değilim, evde misin, öğretmen değil miydin. The predicate's last word takes the
// endings.
ConjugatedVerb copula(const QString &predicate, Person person, bool past, bool negative, bool question);

// The person's name as the breakdown gives it: "2. tekil kişi".
QString personName(Person person);

}  // namespace turkish
