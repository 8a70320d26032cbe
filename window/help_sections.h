// SPDX-License-Identifier: MIT
#pragma once

// Where F1 opens the help: every control of the window, by its object name
// (its designer name, or the name its Extras group gives it), has a section of
// the help page, an anchor of window/help/hilfe.de.html. A widget without an
// entry of its own (a table's cell editor, a scroll area's viewport) takes the
// section of its nearest parent that has one; the panels and the Extras pages
// have theirs, and anything else opens the contents.

#include <QString>

#include <span>

class QWidget;

namespace koax {

// The anchor of the help's contents, where the page starts.
inline constexpr char HelpContentsAnchor[] = "inhalt";

struct HelpSection {
    const char *control; // the object name
    const char *anchor;
};

// Every control's (and panel's, and page's) section, in the window's order;
// the switches' check boxes take the section of their key in the settings
// file (model/settings_table.h).
std::span<const HelpSection> HelpSections();

// The section F1 opens with the focus on widget.
QString HelpSectionOf(const QWidget *widget);

} // namespace koax
