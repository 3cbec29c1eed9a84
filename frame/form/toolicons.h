#pragma once
// The images of a test form's toolbar buttons: help, save, print and exit.
#include <QIcon>

namespace gv {

enum class ToolIcon { Help, Save, Print, Exit };

// A small drawn image for the button; drawn, not loaded, so the form starts at once.
QIcon toolIcon(ToolIcon which);

} // namespace gv
