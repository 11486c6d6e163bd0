// The exact lookups over the verb tables, through hash maps built once.
#include "irregularverbs.h"

#include <QHash>

namespace english {

namespace {

struct Maps {
    QHash<QString, QString> participles;  // base → participle
    QHash<QString, QString> pasts;  // base → past
    QHash<QString, QString> bases;  // participle → base
    QHash<QString, QString> pastBases;  // past → base
};

const Maps &maps()
{
    static const Maps built = [] {
        Maps m;
        auto add = [&m](const IrregularVerb &verb, bool basesMayChange) {
            const QString base = QString::fromLatin1(verb.base);
            const QString participle = QString::fromLatin1(verb.participle);
            m.participles.insert(base, participle);
            m.pasts.insert(base, QString::fromLatin1(verb.past));
            if (basesMayChange || !m.pastBases.contains(QString::fromLatin1(verb.past)))
                m.pastBases.insert(QString::fromLatin1(verb.past), base);
            if (basesMayChange || !m.bases.contains(participle))
                m.bases.insert(participle, base);  // in table order: "sent" (of sent) follows send
        };
        for (const IrregularVerb &verb : kIrregularVerbs)
            add(verb, true);
        for (const SecondParticiple &second : kSecondParticiples)
            m.bases.insert(QString::fromLatin1(second.participle), QString::fromLatin1(second.base));
        // The further verbs never override what the first table answers.
        for (const IrregularVerb &verb : kMoreIrregularVerbs)
            add(verb, false);
        return m;
    }();
    return built;
}

std::optional<QString> find(const QHash<QString, QString> &map, const QString &word)
{
    const auto it = map.constFind(word);
    return it == map.cend() ? std::nullopt : std::optional<QString>(*it);
}

}  // namespace

std::optional<QString> IrregularVerbTables::ParticipleOf(const QString &word) { return find(maps().participles, word); }

std::optional<QString> IrregularVerbTables::PastOf(const QString &word) { return find(maps().pasts, word); }

std::optional<QString> IrregularVerbTables::BaseOf(const QString &word) { return find(maps().bases, word); }

std::optional<QString> IrregularVerbTables::BaseOfPast(const QString &word) { return find(maps().pastBases, word); }

}  // namespace english
