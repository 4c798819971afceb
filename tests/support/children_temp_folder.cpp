/*
 * Points TMPDIR at a fresh folder while this lives, then restores the earlier value, or unsets it
 * if none was set.
 */
#include "tests/support/children_temp_folder.h"

ChildrenTempFolder::ChildrenTempFolder() {
    // previous_ stays empty only when TMPDIR was unset, so the destructor can tell unset from
    // set-but-empty.
    if (qEnvironmentVariableIsSet("TMPDIR"))
        previous_ = qgetenv("TMPDIR");
    qputenv("TMPDIR", QByteArray::fromStdString(folder_.path().native()));
}

ChildrenTempFolder::~ChildrenTempFolder() {
    if (previous_)
        qputenv("TMPDIR", *previous_);
    else
        qunsetenv("TMPDIR");
}
