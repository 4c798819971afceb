#pragma once

#include "tests/support/temp_folder.h"

#include <QByteArray>

#include <optional>

// A death test's child runs its test afresh in a process of its own and ends without running
// destructors, so the temporary folders its fixture makes would stay behind. While this lives,
// the children started make theirs inside one temporary folder of this process (they inherit
// TMPDIR), and that folder goes with this.
class ChildrenTempFolder {
public:
    ChildrenTempFolder();
    ~ChildrenTempFolder();
    ChildrenTempFolder(const ChildrenTempFolder&) = delete;
    ChildrenTempFolder& operator=(const ChildrenTempFolder&) = delete;

private:
    TempFolder folder_;
    std::optional<QByteArray> previous_;
};
