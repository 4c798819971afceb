#include "platform/fatal_error.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

namespace {
std::function<void(const std::string&)>& handler() {
    static std::function<void(const std::string&)> h;
    return h;
}
} // namespace

void setFatalErrorHandler(std::function<void(const std::string&)> h) { handler() = std::move(h); }

void endWithError(const std::string& message) {
    if (handler())
        handler()(message);
    std::fprintf(stderr, "quorral2: %s\n", message.c_str());
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) &&
        QGuiApplication::platformName() != "offscreen")
        QMessageBox::critical(nullptr, "Quorral2", QString::fromStdString(message));
    std::_Exit(1);
}
