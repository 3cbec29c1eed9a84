#pragma once
// A window's say over the boxes asked for over it, before they are shown.
#include "platform/messages.h"

#include <QObject>
#include <QString>
#include <functional>

namespace gv {

// Calls `keep` with every box of the lone OK button asked for while `context` lives, before it is watched, shown or
// handled: the box says the text `keep` returns instead, and is not asked for at all when that is empty.
void filterMessages(QObject *context, std::function<QString(const Messages::Box &)> keep);

} // namespace gv
