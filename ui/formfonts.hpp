#pragma once

namespace Ui {
class TFTARNELLO;
}

// The practice form in the fonts it is drawn in: Designer keeps font sizes in points, the
// window is drawn in pixels, so the captions get their 17 pixels (laResult its 15) here, and
// the labels and the choices are sized to their captions from their places in the form.
void DrawInFormFonts(Ui::TFTARNELLO& form);
