#pragma once

#include "toolkit/Form.h"

namespace HandOffDetail {
void replace(Form &current, Form &target);
}

// The change from the current window to a fresh one of class Target: the
// target is made as laid out, its Form_Load runs, and it shows; only then is
// the current window unloaded. Should the target fail to load, the error goes
// to the caller and the current window stays as it was.
//
// It is the last thing a handler of the current window does: no handler of
// that window runs after it. The window leaves the screen when the target has
// come onto it, and is destroyed from the event loop, so the handler that
// called this still stands on a valid object until it returns.
template <std::derived_from<Form> Target>
void HandOff(Form &current)
{
    HandOffDetail::replace(current, *Form::load<Target>());
}
