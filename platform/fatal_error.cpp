#include "platform/fatal_error.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>

namespace {
std::function<void(const std::string&)>& handler() {
    static std::function<void(const std::string&)> h;
    return h;
}

std::string messageOfCurrentException() {
    try {
        throw;
    } catch (const Failure& failure) {
        return failure.what();
    } catch (const std::bad_alloc&) {
        return "out of memory";
    } catch (const std::exception& e) {
        return std::string("unexpected error: ") + e.what();
    } catch (...) {
        return "unexpected error of an unknown kind";
    }
}
} // namespace

void setFatalErrorHandler(std::function<void(const std::string&)> h) {
    handler() = std::move(h);
}

void endWithError(const std::string& message) {
    if (handler())
        handler()(message);
    std::fprintf(stderr, "quorral2: %s\n", message.c_str());
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) &&
        QGuiApplication::platformName() != "offscreen")
        QMessageBox::critical(nullptr, "Quorral2", QString::fromStdString(message));
    std::_Exit(1);
}

void endWithCurrentException() {
    endWithError(std::current_exception() ? messageOfCurrentException()
                                          : "the program ended unexpectedly");
}

void endUncaughtExceptionsWithTheirMessage() {
    // An exception that nothing catches ends here where it was thrown, before any unwinding,
    // so the event loop is whole to show the message box; one thrown through Qt's event
    // handlers could not be carried further anyway.
    std::set_terminate([] { endWithCurrentException(); });
}
