#pragma once

#include <QString>

// Starts the add-on's script of the given bare name, found in the current
// folder only, as a process of its own that the tool does not wait for and
// that outlives it. The script gets no window. Throws std::runtime_error naming
// the script when it is not there, cannot be read or cannot be started; nothing
// is started then.
void StartScript(const QString &name);
