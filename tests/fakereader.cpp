// A stand-in for the reading helper, for the opening tests. CUMLEKUR_FAKE_READER says what
// it does with the file it is given:
//   endless  announces ten rows, then sends rows of the largest fields for ever;
//   orphan   starts a child that would sleep a minute (its process id written to the file
//            CUMLEKUR_FAKE_READER_PIDFILE names), then sends nothing.
#include "rowstream.h"

#include <QByteArray>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

int main()
{
    const QByteArray mode = qgetenv("CUMLEKUR_FAKE_READER");
    std::string out;
    if (mode == "endless") {
        dictionary::appendCountRecord(out, 'C', 10);
        const std::string field(dictionary::kMaxFieldBytes, 'x');
        for (;;) {
            out.clear();
            for (int i = 0; i < 64; ++i)
                dictionary::appendRowRecord(out, {field, field, field, field});
            if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size())
                return 1;  // the tutor closed the pipe
            std::fflush(stdout);
        }
    }
    if (mode == "orphan") {
        const pid_t child = fork();
        if (child == 0) {
            sleep(60);
            return 0;
        }
        if (FILE *pidFile = std::fopen(qgetenv("CUMLEKUR_FAKE_READER_PIDFILE").constData(), "w")) {
            std::fprintf(pidFile, "%d\n", int(child));
            std::fclose(pidFile);
        }
        sleep(60);  // sends nothing: the tutor's watchdog stops it
        return 0;
    }
    return 2;
}
