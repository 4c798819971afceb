#include "tests/support/children_temp_folder.h"

#include <QFile>

#include <stdexcept>

ChildrenTempFolder::ChildrenTempFolder() {
    if (!folder_.isValid())
        throw std::runtime_error("no temporary folder for the children: " +
                                 folder_.errorString().toStdString());
    if (qEnvironmentVariableIsSet("TMPDIR"))
        previous_ = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(folder_.path()));
}

ChildrenTempFolder::~ChildrenTempFolder() {
    if (previous_)
        qputenv("TMPDIR", *previous_);
    else
        qunsetenv("TMPDIR");
}
