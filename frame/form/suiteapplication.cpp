#include "frame/form/suiteapplication.h"

#include "platform/classicstyle.h"
#include "platform/messages.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace gv {

namespace {

// The write end of the pair the handler signals on; -1 until the pair is made.
int termWriteEnd = -1;

// Only an async-signal-safe write: the event loop reads the byte and ends the program there.
void onTerminate(int)
{
    const int saved = errno;
    const char byte = 1;
    if (termWriteEnd >= 0 && ::write(termWriteEnd, &byte, 1) < 0) {
        // a full pair already holds a byte: the program ends all the same
    }
    errno = saved;
}

} // namespace

SuiteApplication::SuiteApplication(int &argc, char **argv) : m_app(argc, argv)
{
    m_fonts.wait();
    useClassicFrameStyle();
    m_driver.emplace();
    endProgramOnTerminate(m_app);
}

void endProgramOnTerminate(QCoreApplication &app)
{
    if (termWriteEnd >= 0)
        return;
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pair) != 0)
        return;
    termWriteEnd = pair[0];
    const int readEnd = pair[1];
    auto *notifier = new QSocketNotifier(readEnd, QSocketNotifier::Read, &app);
    // A desktop ending the session (logout, shutdown) ends the program as a close does without asking or storing:
    // every event loop leaves, the windows are destroyed and the project's lock goes with them.
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [readEnd] {
        char byte = 0;
        while (::read(readEnd, &byte, 1) > 0) {
        }
        Messages::setEnding(true);
        QCoreApplication::exit(0);
    });
    struct sigaction action {};
    action.sa_handler = onTerminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
}

} // namespace gv
