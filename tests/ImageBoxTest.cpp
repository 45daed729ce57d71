#include "support/Pixels.h"
#include "support/TestFolder.h"

#include "toolkit/ImageBox.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

// CTest runs these a second time on a screen of twice the resolution.
class ImageBoxTest : public ::testing::Test
{
protected:
    static constexpr QSize BoxSize{100, 20};

    // The greys that a box shows for a picture of black and white stripes,
    // each one pixel wide, with so many stripes to each pixel of the screen.
    QSet<int> greysShownFor(double stripesPerPixel)
    {
        QImage stripes(qRound(BoxSize.width() * QWidget().devicePixelRatio() * stripesPerPixel), 7,
                       QImage::Format_RGB32);
        for (int y = 0; y < stripes.height(); ++y) {
            for (int x = 0; x < stripes.width(); ++x)
                stripes.setPixelColor(x, y, x % 2 ? Qt::white : Qt::black);
        }
        EXPECT_TRUE(stripes.save("stripes.bmp"));

        ImageBox box("stripes.bmp", ImageBox::Fit::Stretch);
        box.resize(BoxSize);
        box.show();
        const QImage shown = onScreen(&box);

        QSet<int> greys;
        for (int x = 0; x < shown.width(); ++x)
            greys << qGray(shown.pixel(x, shown.height() / 2));
        return greys;
    }

    TestFolder folder;
};

TEST_F(ImageBoxTest, ShrinkingBlendsPixelsInsteadOfDroppingThem)
{
    for (const int grey : greysShownFor(2.4))
        EXPECT_NEAR(grey, 128, 32);
}

TEST_F(ImageBoxTest, EnlargingBlendsPixelsInsteadOfRepeatingThem)
{
    EXPECT_GT(greysShownFor(0.3).size(), 4);
}

TEST_F(ImageBoxTest, UsesEveryPixelOfTheScreen)
{
    EXPECT_EQ(greysShownFor(1), QSet<int>({0, 255}));
}

} // namespace
