// The reader behind analyseSentence: one class that reads a sentence's first clause from
// left to right, its parts in files of their own (sentencereader.cpp, nounphrases.cpp,
// verbgroup.cpp, complements.cpp). Not for use outside this folder.
#pragma once

#include "sentenceanalysis.h"
#include "timeexpressions.h"
#include "wordlookup.h"

#include <QSet>

namespace english {

class SentenceReader {
public:
    SentenceReader(SentenceAnalysis &sentence, const WordLookup &lookup);
    void read();

private:
    using Form = WordLookup::Form;
    // A clause of a learner's sentence is never this long; what follows is left as typed.
    static constexpr qsizetype kMaxClauseWords = 80;

    // Words
    QString at(qsizetype i) const;
    const QString &typed(qsizetype i) const;
    bool is(qsizetype i, DictionaryClass c) const;
    bool commaAfter(qsizetype i) const;
    // A capitalised word that is no pronoun "I" and, at the start of the sentence, no word
    // the dictionary knows: Ahmet, Zeynep, London.
    bool isName(qsizetype i) const;
    bool isVerbGroupWord(qsizetype i) const;
    // Whether a noun phrase can start at `i`.
    bool startsNounGroup(qsizetype i) const;
    // A word that may stand inside a noun phrase before its head.
    bool isModifier(qsizetype i) const;
    // A noun of the dictionary or a plural of one.
    bool isNounWord(qsizetype i) const;
    // Whether `i` may be the verb after a subject: a form of a dictionary verb.
    bool mayBeVerb(qsizetype i) const;

    // Clauses
    void markClauseEnds();
    // Whether a second clause starts at `i`, after the first clause's verb: a subordinator
    // ("when", "because"), a conjunction or "before" with a subject, a tag question after a
    // comma ("…, isn't she?").
    bool startsClause(qsizetype i) const;
    // A subject pronoun with its verb after the first clause's verb: "I think she knows".
    bool startsSubjectOfClause(qsizetype i) const;

    // Fronted adverbials
    void readFronted();
    QList<qsizetype> commaPositions() const;
    bool isQuestionStart(qsizetype i) const;
    bool mayBeInvertedAfterQuestionWord() const;
    Role prepositionRole(const QString &preposition, qsizetype end) const;
    Role adverbRole(qsizetype i) const;
    Phrase &addPhrase(Role role, qsizetype begin, qsizetype end, bool fronted = false);
    QString joinedTyped(qsizetype begin, qsizetype end) const;

    // The question word
    void readQuestionStart();
    // A finite verb form (lives, goes, happened) followed by what may come after a verb, not
    // by a verb of its own: "Who lives here?", not "What books do you read?".
    bool verbBeforeItsComplement(qsizetype i) const;
    // A word after an auxiliary that is the verb, not a subject: "Who is reading", "Who
    // will help".
    bool isVerbAfterAuxiliary(qsizetype i) const;
    void takeAuxiliary();
    // "Which book", "How many apples", "What kind of music", "Whose car": the noun the
    // question word asks with.
    void readQuestionNoun();

    // Noun groups
    // The end of the noun phrase that starts at `begin` (begin itself when none does).
    qsizetype nounGroupEnd(qsizetype begin, bool subject = false) const;
    qsizetype readNounGroup(qsizetype begin, NounGroup &group, bool subject) const;
    qsizetype readNounGroup(qsizetype begin, NounGroup &group, bool subject, bool herAsDeterminer) const;
    // Whether the word at `i` goes on the noun phrase whose head so far is `i - 1`: a noun
    // after a modifier ("the school bus", "my little brother"); in a subject, not a word that
    // may be its verb ("The children play").
    bool canContinueNounGroup(qsizetype i, bool subject) const;
    void fillHead(NounGroup &group, Number determined) const;
    // "X and Y" as one plural group, its person the lowest of its parts (you and I: we).
    qsizetype coordinated(NounGroup &group, bool subject) const;

    // The subject
    void readSubject();
    // A relative clause after the subject's noun belongs to the subject: "The man who lives
    // next door is", "The book that I read was". It ends before the main clause's auxiliary.
    qsizetype relativeClauseEnd(qsizetype end) const;

    // The verb group
    void readVerbGroup();
    bool isBeWord(const QString &word) const;
    bool startsNounGroupOnly(qsizetype i) const;
    bool isMidAdverb(qsizetype i) const;
    // Whether the verb group goes on at `i`: another auxiliary, "not", an adverb or a verb.
    bool continuesVerbGroup(qsizetype i) const;
    // Whether an auxiliary's word stands as one here, not as the main verb ("I have a car",
    // "I had had breakfast", "Has he ever been to London?").
    bool isChainAuxiliary(qsizetype i) const;
    // A word after am, is, are, was or were that is a verb (and so wants -ing or is a
    // passive), not a predicate: "is read", "were play", "am agree"; "is free", "is home"
    // and "is right" are predicates.
    bool isVerbAfterBe(qsizetype i) const;
    static bool isPersonNoun(const QString &word);
    void decideMainVerb();
    bool endsWithBeBeforePredicate() const;
    // The finite verb of a sentence without an auxiliary: any verb form, or an unknown word
    // where the verb should stand.
    bool isNoAuxiliaryVerb(qsizetype i) const;

    // Complements
    void readComplements();
    // Whether a second clause starts at the next word: after a comma a subject with its verb
    // ("Look, the children playing"), "when she came", "I think he is", "…, isn't it?".
    bool secondClauseStarts() const;
    // Reads the complement that starts at `start` and gives where it ends.
    qsizetype readComplement(qsizetype start);
    // "to school" is a place; "to go home" is an infinitive, read to its end.
    qsizetype readToPhrase(qsizetype start);
    bool isAdverbHere(qsizetype i) const;

    // Tense
    Tense tenseOf() const;
    bool thirdSingularSubject() const;
    bool pastTimeWord() const;
    // A command: no subject, and the sentence starts with a base verb, "please", "let's",
    // or "do" or "don't" before one ("Don't be late!").
    bool isImperative() const;
    bool isWeatherIt() const;

    SentenceAnalysis &m_s;
    const std::vector<Word> &m_words;
    const WordLookup &m_lookup;
    qsizetype m_end;
    qsizetype m_next = 0;
    QSet<qsizetype> m_commaAfter;
    QSet<qsizetype> m_startsAfterComma;
    std::pair<qsizetype, qsizetype> m_questionNoun{-1, -1};
};

}  // namespace english
