// Finding and recognising a dictionary file: the Jet header signature, the connection
// text, and the name matched ignoring letter case.
#pragma once

#include <QByteArray>
#include <QString>

namespace dictionary {

// How many bytes of a file the header check reads.
inline constexpr int kHeaderBytes = 19;

// True when `header` (the first bytes of a file) spells "StandardJetDB" once every byte
// of value 32 or lower is dropped: Jet files start 00 01 00 00 "Standard Jet DB".
bool hasJetSignature(const QByteArray &header);

// Whether the file at `path` starts with the Jet signature. It is opened read-only, so a
// dictionary on read-only media is fine. Throws DataError when `path` is a folder or
// cannot be opened or read.
bool hasJetHeader(const QString &path);

// "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=<path>;Persist Security Info=False;Jet
// OLEDB:Database Password=". No password: the dictionary is not encrypted (and libmdb could
// not decrypt it). It is kept for what it names; the file is read by
// its path, never by parsing this text, so a ';' in a path cannot change what is opened.
QString connectionString(const QString &path);

// `name`'s entry in `folder`, matched ignoring letter case (Windows ignores it, so a
// dictionary copied as itsozluk.mdb is the same file); the exact name first. Empty when
// there is none.
QString findIgnoringCase(const QString &folder, const QString &name);

// The user's own data folder for the dictionary, ~/.local/share/cumlekur as the XDG rules
// place it (QStandardPaths' generic data location). Nothing creates it but the dictionary
// command; empty when the system names no such location.
QString userDataFolder();

}  // namespace dictionary
