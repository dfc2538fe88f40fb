/*
 * Builds the start page as a list of markup lines, from one text held in the program, so it can be
 * shown without reading any file.
 */
#include "welcome_page.h"

using namespace scrivet;

TStringList WelcomePage()
{
    TStringList lines;
    // The literals join into a single text, and only a \n ends a line of markup; a literal without
    // one runs on into the next, as in the sentence about Back and Forward. Settings last until
    // they are changed, so each heading turns its bold off again, and the margin of 30 around the
    // two command lines is put back to normal after them. The words in blue are page names, as the
    // text tells the reader.
    lines.SetText(
        "{fontsize=14}{lineheight=24}{fontstyle=b} Welcome to Scrivet Help{fontstyle=n}{fontsize=normal}\n"
        "{drawline}{lineheight=normal}\n"
        "This viewer shows help pages written in Scrivet markup. Give it a page to start with:\n"
        "{leftmargin=30}{nonewline}\n"
        "{fontname=DejaVu Sans Mono} scrivet-help PAGE{fontname=normal}\n"
        "{fontname=DejaVu Sans Mono} scrivet-help PAGE#3 --zoom 150{fontname=normal} (at its entry point 3, larger)\n"
        "{leftmargin=normal}{nonewline}\n"
        "Words in blue name other pages: click one to open it, or reach it with Tab and press Return. Back and Forward (or Alt+Left, Alt+Right and "
        "Backspace) go through the pages you have seen, each where you left it.\n"
        "{entrypoint}{fontstyle=b} Reading the help that comes with the viewer{fontstyle=n}\n"
        "Start with{fontcolor=blue} index.txt,{fontcolor=n} or go straight to"
        "{fontcolor=blue} viewer.txt{fontcolor=n} (the viewer and its keys) or"
        "{fontcolor=blue} markup.txt{fontcolor=n} (how pages are written).\n"
        "{entrypoint}{fontstyle=b} Finding and zooming{fontstyle=n}\n"
        "Ctrl+F opens the find bar: type a word, and Return or F3 finds the next place, Shift+Return or "
        "Shift+F3 the one before; Escape closes it.\n"
        "Ctrl+Plus, Ctrl+Minus and Ctrl+0 (or Ctrl with the wheel) zoom the page; Ctrl+A and Ctrl+C copy it.\n"
        "{entrypoint}{fontstyle=b} Sections{fontstyle=n}\n"
        "The numbers at the left edge mark sections. Next and Previous go to the section below or above "
        "the top of the view; the status line shows which section is at the top.\n");
    return lines;
}
