#pragma once

namespace eng {

// The keys the game and its text fields react to; the window maps its own codes to these.
enum class Key { Unknown, Backspace, Delete, Return, Escape, Tab, Left, Right, Up, Down, Home, End, Space };

}  // namespace eng
