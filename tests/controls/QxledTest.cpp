/*
 * Grabs the rendered widget and reads its middle pixel, so the checks cover what is painted as
 * well as the stored fill colour. One widget goes through the whole sequence, and later steps
 * build on the colours set before them.
 */
#include "controls/qxled.h"

#include <QImage>
#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"

namespace {

// The mask drops the alpha byte, so an opaque 0xFF808080 compares equal to 0x808080.
QRgb centre(qxled& led) {
    return led.grab().toImage().pixel(led.width() / 2, led.height() / 2) & 0xFFFFFF;
}

TEST(Qxled, SetlitShowsLitcolourOrWhiteAndNoStateOfItsOwn) {
    qxled led;
    led.resize(16, 16);
    led.setFillColor(QColor(0x808080)); // what a layout gave before the first Setlit
    led.show();
    EXPECT_EQ(centre(led), 0x808080u);

    led.Setlit(true);
    EXPECT_EQ(led.fillColor(), QColor(0x00FF00));
    EXPECT_EQ(centre(led), 0x00FF00u);

    led.litcolor = QColor(0xFF0000);
    EXPECT_EQ(centre(led), 0x00FF00u) << "a new lit colour waits for the next Setlit";
    led.Setlit(true);
    EXPECT_EQ(centre(led), 0xFF0000u);

    led.litcolor = QColor(0xFFFFFF);
    led.Setlit(false);
    EXPECT_EQ(centre(led), 0xFFFFFFu);
    led.litcolor = QColor(0x0000FF);
    led.Setlit(false);
    EXPECT_EQ(led.fillColor(), QColor(0xFFFFFF)) << "off is white whatever the lit colour";
}

} // namespace
