/*
 * Checks that loadBrowserImage decodes every BrowserImage role into a valid picture of the
 * expected pixel size. It also checks that the list font and the text font are both Overpass
 * typefaces of different styles. One table of roles and sizes drives the image checks.
 */
#include "presets/browser/BrowserResources.h"

#include <gtest/gtest.h>

// Every part of the browser finds a picture of the size it is drawn from (twice its display
// size), and both typefaces load.
TEST(BrowserResourcesTest, EveryRoleDecodesToAPictureOfItsSize)
{
    // One row per role: the role and the width and height in pixels its decoded picture must have.
    struct Case
    {
        BrowserImage image;
        int width;
        int height;
    };

    using I = BrowserImage;
    // The states of one button share one size. For example, the normal, pressed and disabled faces
    // of panelSave are all 106 x 48, and all nine frame pieces are 32 x 32.
    const Case cases[] = {{I::frameTop, 32, 32},
                          {I::frameLeft, 32, 32},
                          {I::frameRight, 32, 32},
                          {I::frameBottom, 32, 32},
                          {I::frameTopLeft, 32, 32},
                          {I::frameTopRight, 32, 32},
                          {I::frameBottomLeft, 32, 32},
                          {I::frameBottomRight, 32, 32},
                          {I::frameCentre, 32, 32},
                          {I::categoryLabel, 82, 14},
                          {I::presetLabel, 60, 14},
                          {I::presetNameLabel, 106, 14},
                          {I::trashNormal, 36, 36},
                          {I::trashPressed, 36, 36},
                          {I::panelSaveAsNormal, 144, 48},
                          {I::panelSaveAsPressed, 144, 48},
                          {I::panelSaveNormal, 106, 48},
                          {I::panelSavePressed, 106, 48},
                          {I::panelSaveDisabled, 106, 48},
                          {I::panelLoadNormal, 120, 48},
                          {I::panelLoadPressed, 120, 48},
                          {I::panelExportNormal, 136, 48},
                          {I::panelExportPressed, 136, 48},
                          {I::cancelNormal, 96, 48},
                          {I::cancelPressed, 96, 48},
                          {I::saveAsSaveNormal, 112, 48},
                          {I::saveAsSavePressed, 112, 48},
                          {I::saveAsSaveDisabled, 112, 48},
                          {I::overwriteNormal, 112, 48},
                          {I::overwritePressed, 112, 48},
                          {I::deleteNormal, 96, 48},
                          {I::deletePressed, 96, 48}};

    for (const auto& c : cases)
    {
        // The role's enum value is traced so that a failure names the row it came from.
        SCOPED_TRACE(static_cast<int>(c.image));
        const auto image = loadBrowserImage(c.image);
        // ASSERT ends the test at the first role that does not decode, since its width and height
        // would mean nothing.
        ASSERT_TRUE(image.isValid());
        EXPECT_EQ(image.getWidth(), c.width);
        EXPECT_EQ(image.getHeight(), c.height);
    }

    EXPECT_TRUE(makeBrowserListFont().getTypefaceName().containsIgnoreCase("Overpass"));
    EXPECT_TRUE(makeBrowserTextFont().getTypefaceName().containsIgnoreCase("Overpass"));
    // Same family but different styles: the two fonts must be distinct faces, not one font built
    // twice.
    EXPECT_NE(makeBrowserListFont().getTypefaceStyle(), makeBrowserTextFont().getTypefaceStyle());
}
