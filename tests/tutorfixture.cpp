// Test support for the main window.
#include "tutorfixture.h"

#include "dictionaryloader.h"
#include "messages.h"

namespace testsupport {

MessageLog::MessageLog()
{
    zaman::setMessageHandlers([this](const QString &text) { information << text; },
                              [this](const QString &text) { errors << text; });
}

MessageLog::~MessageLog() { zaman::setMessageHandlers({}, {}); }

void useBuiltReaderHelper() { dictionary::DictionaryLoader::setHelperPath(QStringLiteral(CUMLEKUR_READER_PATH)); }

}  // namespace testsupport
