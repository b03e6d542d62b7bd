#include "formfonts.hpp"

#include <QFont>
#include <initializer_list>

#include "ui_tftarnello.h"

void DrawInFormFonts(Ui::TFTARNELLO& form) {
    // DejaVu Sans runs about a tenth wider than the face the form was measured in: at 94% its
    // captions fit their places.
    QFont font = form.centralWidget->font();
    font.setPixelSize(17);
    font.setStretch(94);
    form.centralWidget->setFont(font);
    font = form.laResult->font();
    font.setPixelSize(15);
    form.laResult->setFont(font);

    for (QWidget* control :
         std::initializer_list<QWidget*>{form.Label1, form.Label2, form.Label3, form.laResult,
                                         form.rbSolOne, form.rbSolTwo, form.edSolNone}) {
        control->adjustSize();
    }
}
