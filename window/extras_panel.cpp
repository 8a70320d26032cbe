// SPDX-License-Identifier: MIT
#include "window/extras_panel.h"

#include "window/form_style.h"

namespace koax {

ExtrasPanel::ExtrasPanel(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("ExtrasPanel"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setGeometry(Geometry);
    SetBackground(this, PanelGrey);
    setAccessibleName(QStringLiteral("Extras"));
}

} // namespace koax
