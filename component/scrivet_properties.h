#pragma once
// Makes TScrivet known to form descriptions, with its published properties and
// their stored defaults. A program calls it before it reads a form that holds a
// box; calling it again does nothing.
void RegisterScrivetClass();
