// The renderer behind renderTurkish: the parts of one read sentence in Turkish. sentence.cpp
// puts the sentence together (subject, phrases, order); verbphrase.cpp renders the verb
// with its frame and object; predicates.cpp the copula, the passive, and "there is" and
// "have" as var/yok; clauses.cpp the clauses beyond the first.
#pragma once

#include "sentence.h"
#include "verbframes.h"
#include "wordlookup.h"

#include <optional>

namespace turkish {

// The English phrase without its article, its "any" or its preposition, for the renderer's
// files: "a book" → book, "any eggs" → eggs, "to the teacher" → the teacher.
QString withoutIndefiniteArticle(const QString &text);
QString withoutAny(const QString &text);
QString afterPreposition(const english::Phrase &phrase);

class SentenceRenderer {
public:
    // With `clause`, the sentence is a clause that hangs on another ("when we arrived"): its
    // verb takes the clause's form (vardığımızda) and it has no end of its own.
    SentenceRenderer(const english::SentenceAnalysis &sentence, const english::RowsFor &rowsFor,
                     std::optional<ClauseKind> clause = std::nullopt, bool nested = false);
    TurkishSentence render();

private:
    // sentence.cpp
    void readVerbModifiers();
    void renderSubject();
    void renderPhrases();
    void renderTime(const english::Phrase &phrase);
    bool renderClause(const QString &english);
    void renderRest(const QString &english);
    bool renderThought();
    TurkishSentence assembled();

    // verbphrase.cpp
    void chooseFrame();
    void chooseNounSenses();
    QString headNoun(const english::Phrase &phrase) const;
    QString objectKind(const english::Phrase &phrase, const QString &noun) const;
    void renderFramedObject(const english::Phrase &phrase);
    void renderObject(const english::Phrase &phrase);
    bool renderSecondObject(const english::Phrase &phrase);
    bool isInfinitivePhrase(const english::Phrase &phrase) const;
    QStringList verbPhraseWords(const english::Phrase &phrase) const;
    bool renderInfinitive(const english::Phrase &phrase);
    QString verbalNoun(const QString &infinitive) const;
    bool isQuestionTime(const english::Phrase &phrase) const;
    void renderVerb();
    void renderCopula();
    bool renderAdjectiveFrame();
    void renderPassive();
    bool namesTheEvent() const;
    bool renderBeLate();
    void renderExistence();
    ConjugatedVerb existenceVerb(bool negative) const;
    QString predicateOfPhrases(Person &predicatePerson);
    QString questionWordText() const;

    const english::SentenceAnalysis &m_sentence;
    // The sentence's phrases as the Turkish takes them: "a cup" + "of tea" is one object, a
    // "very" before its adjective goes with it, "please" is an adverb.
    const std::vector<english::Phrase> m_phrases;
    const english::RowsFor &m_rowsFor;
    english::WordLookup m_lookup;
    Lexicon m_lexicon;
    const QString m_questionWord;
    QString m_verbBase;
    bool m_questionWordIsSubject = false;
    bool m_questionWordIsPredicate = false;  // "Where were you?": neredeydin
    bool m_forOrSince = false, m_never = false, m_ever = false, m_perfect = false;
    NounPhrase m_subject;
    QStringList m_times, m_places, m_objects, m_manners, m_bareObjects;
    QStringList m_infinitives;  // "would like to book": ayırtmak, right before the verb
    bool m_hasObject = false, m_objectPhrase = false;
    QString m_questionNoun;  // which book → hangi kitabı

    // The verb's frame and the phrase it takes as its object (an index of
    // m_sentence.phrases; -1 for none), and a particle it consumed ("get up").
    std::optional<VerbFrame> m_frame;
    qsizetype m_frameObject = -1;
    qsizetype m_particle = -1;
    qsizetype m_indirectObject = -1;  // "told me a story": me → bana
    QString m_framePreposition;  // the preposition of the object ("to" of listen to)
    QString m_possessed;  // have + a thing: iki çocuğu (var)

    const std::optional<ClauseKind> m_clause;
    const bool m_nested;  // a clause of another sentence: its own further clauses are left
    QString m_leadingClause;  // "When we arrived" → vardığımızda, first in Turkish
    QString m_becauseClause;  // "because I was tired" → çünkü yorgundum, last
    QString m_joinedClause;  // "…, but she was tired" → ama yorgundu, after a comma

    QString m_verbText;
    TurkishSentence m_result;
};

}  // namespace turkish
