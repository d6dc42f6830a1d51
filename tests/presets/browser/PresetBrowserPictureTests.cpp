// Renders the open browser, with the save-as box and with the delete confirmation, and checks
// colours at known places of the layout. Set ORVO_BROWSER_PICTURES to a folder to keep the
// pictures as PNG files.

#include "BrowserTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
// The view's top left corner in the 895 x 335 editor.
constexpr int viewX = 525;

void keepPicture(const juce::Image& image, const char* name)
{
    const auto* folder = std::getenv("ORVO_BROWSER_PICTURES");

    if (folder == nullptr || *folder == 0)
        return;

    const auto file = juce::File(folder).getChildFile(name);
    file.deleteFile();
    juce::FileOutputStream stream(file);
    juce::PNGImageFormat().writeImageToStream(image, stream);
}

testing::AssertionResult colourNear(const juce::Image& image, int x, int y, juce::Colour expected,
                                    int tolerance = 0)
{
    const auto actual = image.getPixelAt(x, y);
    const auto near = [&](juce::uint8 a, juce::uint8 b) { return std::abs(int(a) - int(b)) <= tolerance; };

    if (near(actual.getRed(), expected.getRed()) && near(actual.getGreen(), expected.getGreen()) &&
        near(actual.getBlue(), expected.getBlue()) && near(actual.getAlpha(), expected.getAlpha()))
        return testing::AssertionSuccess();

    return testing::AssertionFailure() << "at (" << x << ", " << y << "): " << actual.toDisplayString(true)
                                       << " instead of " << expected.toDisplayString(true);
}
} // namespace

class PresetBrowserPictureTest : public PresetBrowserTest
{
protected:
    juce::Image snapshot() { return editor->createComponentSnapshot(editor->getLocalBounds(), true, 1.0f); }
};

TEST_F(PresetBrowserPictureTest, TheOpenBrowserShowsItsPartsWhereTheyBelong)
{
    openEditor();
    auto& view = PresetBrowserTest::view();
    const auto closed = snapshot();
    keepPicture(closed, "browser-closed.png");

    click(view.presetBar);
    click(*view.categoryList.getItem(userCategory));
    click(*view.presetList.getItem(0));
    ASSERT_TRUE(waitForChangeMessage());

    const auto open = snapshot();
    keepPicture(open, "browser-open.png");
    keepPicture(view.createComponentSnapshot(view.getLocalBounds(), true, 3.0f), "browser-open-x3.png");

    // The dimming layer: black at 0.6 over the editor.
    EXPECT_TRUE(
        colourNear(open, 100, 300, closed.getPixelAt(100, 300).overlaidWith(juce::Colour(0x99000000)), 1));
    // The header strip below the panel's buttons.
    EXPECT_TRUE(colourNear(open, viewX + 160, 48, juce::Colour(0xff141414)));
    // The category list's background below its last row, and the highlighted user category.
    EXPECT_TRUE(colourNear(open, viewX + 100, 221, juce::Colour(0xff2b2b2b)));
    EXPECT_TRUE(colourNear(open, viewX + 150, 71 + 4 * 24 + 2, juce::Colour(0xff555555)));
    // The highlighted preset row, left of its trash can.
    EXPECT_TRUE(colourNear(open, viewX + 171 + 130, 73, juce::Colour(0xff555555)));
    // The preset list's background below its two rows.
    EXPECT_TRUE(colourNear(open, viewX + 200, 200, juce::Colour(0xff2b2b2b)));

    click(view.panel.saveAsButton);
    const auto saveAs = snapshot();
    keepPicture(saveAs, "browser-save-as.png");
    keepPicture(view.createComponentSnapshot(view.getLocalBounds(), true, 3.0f), "browser-save-as-x3.png");

    // The box and the name field's background, centred in the 344 x 244 overlay at (13, 13).
    EXPECT_TRUE(colourNear(saveAs, viewX + 13 + 68, 13 + 97, juce::Colour(0xff333333)));
    EXPECT_TRUE(colourNear(saveAs, viewX + 13 + 262, 13 + 124, juce::Colour(0xffeeeeee)));
    // The veil over the panel: the header strip shows darker.
    EXPECT_TRUE(colourNear(saveAs, viewX + 160, 48, juce::Colour(0xff060606), 1));

    // A save that failed says so under the field, left of the buttons, in a light red that the
    // box shows nowhere else.
    view.saveAsOverlay.showWriteFailure();
    const auto failed = view.createComponentSnapshot(view.getLocalBounds(), true, 3.0f);
    keepPicture(failed, "browser-save-as-failed-x3.png");
    auto messagePixels = 0;

    for (int y = 3 * (13 + 145); y < 3 * (13 + 165); ++y)
        for (int x = 3 * (13 + 72); x < 3 * (13 + 156); ++x)
            messagePixels += colourNear(failed, x, y, juce::Colour(0xffff8a80), 24) ? 1 : 0;

    EXPECT_GT(messagePixels, 100);

    click(view.saveAsOverlay.cancelButton);
    click(view.presetList.getItem(0)->deleteButton);
    const auto dialogue = snapshot();
    keepPicture(dialogue, "browser-delete.png");
    keepPicture(view.createComponentSnapshot(view.getLocalBounds(), true, 3.0f), "browser-delete-x3.png");

    EXPECT_TRUE(colourNear(dialogue, viewX + 13 + 50, 13 + 65, juce::Colour(0xff333333)));
    EXPECT_TRUE(colourNear(dialogue, viewX + 160, 48, juce::Colour(0xff060606), 1));
}
