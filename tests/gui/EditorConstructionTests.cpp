// The editor as a host opens it: every widget built, bound and placed, the background rendered, the
// version text drawn; with the installed asset archive and without one; on stereo and mono outputs.

#include "gui/EditorTestSupport.h"
#include "gui/GuiTestSupport.h"

#include <typeindex>

namespace
{
constexpr int noParameter = -2;
constexpr int noKnob = -1;

const BHBackgroundElement* elementOf(juce::Component* child)
{
    return dynamic_cast<const BHBackgroundElement*>(child);
}

// One child of the editor, in child order.
struct ExpectedWidget
{
    const char* name;
    std::type_index type;
    int parameterIndex; // noParameter for widgets that are no parameter component
    juce::Rectangle<int> bounds;
    const char* caption;
    float captionOffsetY; // caption style offset, background pixels; 0 without a caption
    int arcMode;          // knobs only
};

const std::vector<ExpectedWidget>& expectedWidgets()
{
    static const std::vector<ExpectedWidget> widgets{
        {"GAIN", typeid(OrvoKnob), 0, {55, 79, 106, 106}, "GAIN", -16, OrvoKnob::fromTop},
        {"HIGH CUT", typeid(OrvoKnob), 1, {116, 210, 60, 60}, "HIGH CUT", -8, OrvoKnob::fromMaximum},
        {"LOW CUT", typeid(OrvoKnob), 2, {41, 210, 60, 60}, "LOW CUT", -8, OrvoKnob::fromMinimum},
        {"room list", typeid(OrvoRadioList), 3, {224, 48, 166, 240}, "", 0, noKnob},
        {"MIC", typeid(OrvoSwitchKnob), 4, {407, 47, 62, 62}, "MIC", -8, noKnob},
        {"CHARACTER", typeid(OrvoSwitchKnob), 5, {407, 136, 62, 62}, "CHARACTER", -8, noKnob},
        {"PRE DELAY", typeid(OrvoKnob), 6, {407, 227, 60, 60}, "PRE DELAY", -8, OrvoKnob::fromMinimum},
        {"SYNC", typeid(BHCheckbox), 7, {487, 255, 31, 31}, "SYNC", -6, noKnob},
        {"note opener", typeid(OrvoNotePopup::Button), noParameter, {490, 228, 24, 24}, "", 0, noKnob},
        {"DUCKER", typeid(BHCheckbox), 9, {570, 41, 37, 21}, "", 0, noKnob},
        {"ducker meter", typeid(OrvoCompressorMeter), noParameter, {660, 49, 131, 21}, "DUCKER", 0, noKnob},
        {"THRESHOLD", typeid(DuckerSlider), 10, {660, 70, 131, 21}, "THRESHOLD", 0, noKnob},
        {"ATTACK", typeid(DuckerSlider), 11, {660, 91, 131, 21}, "ATTACK", 0, noKnob},
        {"RELEASE", typeid(DuckerSlider), 12, {660, 113, 131, 21}, "RELEASE", 0, noKnob},
        {"FATNESS", typeid(OrvoKnob), 13, {625, 156, 60, 60}, "FATNESS", -8, OrvoKnob::fromMinimum},
        {"SPREAD", typeid(OrvoKnob), 14, {700, 156, 60, 60}, "SPREAD", -8, OrvoKnob::fromMinimum},
        {"Spread Type", typeid(SmallOrvoSwitchKnob), 15, {768, 163, 47, 47}, "", 0, noKnob},
        {"STEREO", typeid(OrvoKnob), 16, {605, 260, 36, 36}, "STEREO", -4, OrvoKnob::symmetricAboutTop},
        {"DRY", typeid(OrvoKnob), 17, {661, 246, 64, 64}, "DRY", -8, OrvoKnob::fromMinimum},
        {"WET", typeid(OrvoKnob), 18, {736, 246, 64, 64}, "WET", -8, OrvoKnob::fromMinimum},
        {"lock", typeid(BHCheckbox), -1, {803, 299, 30, 30}, "", 0, noKnob},
        {"left meter", typeid(OrvoMeter), noParameter, {844, 56, 8, 250}, "", 0, noKnob},
        {"right meter", typeid(OrvoMeter), noParameter, {854, 56, 8, 250}, "", 0, noKnob},
        {"preset bar", typeid(PMRevealButton), noParameter, {543, 0, 340, 33}, "", 0, noKnob},
    };
    return widgets;
}

class EditorConstruction : public ::testing::TestWithParam<bool>
{
protected:
    bool withArchive() const { return GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Archive, EditorConstruction, ::testing::Values(true, false),
                         [](const auto& archive) { return archive.param ? "Installed" : "Missing"; });

TEST_P(EditorConstruction, EveryWidgetIsAChildInOrderAtItsRectangle)
{
    EditorScene scene({withArchive()});
    auto& editor = scene.editor();

    EXPECT_EQ(editor.getBounds(), juce::Rectangle<int>(0, 0, 895, 335));

    const auto& expected = expectedWidgets();
    const auto& children = editor.getChildren();
    ASSERT_EQ(children.size(), static_cast<int>(expected.size()));

    for (size_t i = 0; i < expected.size(); ++i)
    {
        const auto& row = expected[i];
        auto* child = children[static_cast<int>(i)];
        SCOPED_TRACE(row.name);

        EXPECT_EQ(std::type_index(typeid(*child)), row.type);
        EXPECT_EQ(child->getBounds(), row.bounds);
        EXPECT_TRUE(child->isVisible());

        if (row.parameterIndex != noParameter)
        {
            auto* widget = dynamic_cast<BHParameterComponent*>(child);
            ASSERT_NE(widget, nullptr);
            EXPECT_EQ(widget->getParameterIndex(), row.parameterIndex);
            EXPECT_EQ(widget->getDelegate(), &editor);
        }

        if (auto* element = elementOf(child))
        {
            EXPECT_EQ(element->getCaption(), juce::String(row.caption));
            // Knobs and switches turn their image themselves: nothing of theirs is static but the caption.
            EXPECT_FALSE(element->getImage().isValid());

            if (element->getCaption().isNotEmpty())
            {
                const auto& style = element->getStyle();
                const bool besideTheWidget = row.type == std::type_index(typeid(DuckerSlider)) ||
                                             row.type == std::type_index(typeid(OrvoCompressorMeter));
                EXPECT_EQ(style.placement, besideTheWidget ? 3 : 2);
                EXPECT_EQ(style.offset, besideTheWidget ? juce::Point<float>(-10, 0)
                                                        : juce::Point<float>(0, row.captionOffsetY));
                EXPECT_EQ(style.colour, juce::Colour(0xb3dba499));
                EXPECT_EQ(style.fontHeight, 28.0f);
            }
        }

        if (auto* knob = dynamic_cast<OrvoKnob*>(child))
        {
            EXPECT_EQ(knob->arcMode, row.arcMode);
            EXPECT_EQ(knob->knobImage.isValid(), withArchive());
        }
    }
}

TEST_P(EditorConstruction, TheNotePickerOpensAtItsRectangleWithEachNoteWhereTheUserClicks)
{
    EditorScene scene({withArchive()});
    auto& editor = scene.editor();
    editor.setVisible(true); // as in the host's window, so that it can be hit-tested
    scene.parameter(7).setValueNotifyingHost(1.0f);
    scene.tick();
    auto& opener = scene.noteOpener();
    clickAt(opener, opener.getLocalBounds().toFloat().getCentre());

    OrvoNotePopup* picker = nullptr;
    for (auto* child : editor.getChildren())
        if (auto* popup = dynamic_cast<OrvoNotePopup*>(child))
            picker = popup;
    ASSERT_NE(picker, nullptr) << "the opener opens the picker";

    // Six 24-pixel notes with 4-pixel margins, and 14 pixels for the captions below them.
    EXPECT_EQ(picker->getBounds(), juce::Rectangle<int>(518, 224, 172, 46));
    EXPECT_EQ(picker->buttons.getBounds(), juce::Rectangle<int>(0, 0, 172, 32));

    for (int note = 0; note < OrvoNotePopup::noteCount; ++note)
    {
        SCOPED_TRACE(note);
        auto& button = picker->buttons.getButton(note);
        const juce::Rectangle<int> expected(4 + 28 * note, 4, 24, 24);
        EXPECT_EQ(button.getBounds(), expected);

        // What the user meets at each corner of the note, in the editor.
        for (const auto corner : {expected.getTopLeft(), expected.getBottomRight() - juce::Point<int>(1, 1)})
            EXPECT_EQ(editor.getComponentAt(corner + juce::Point<int>(518, 224)), &button);
    }
}

TEST_P(EditorConstruction, WidgetsGetTheirSettingsAndSharedImages)
{
    EditorScene scene({withArchive()});

    auto& mic = scene.widget<OrvoSwitchKnob>(4);
    auto& character = scene.widget<OrvoSwitchKnob>(5);
    auto& spreadType = scene.widget<SmallOrvoSwitchKnob>(15);
    EXPECT_EQ(mic.positionCount, 2);
    EXPECT_EQ(character.positionCount, 3);
    EXPECT_EQ(spreadType.positionCount, 3);
    // Laid out for three positions: the third one has a click area.
    EXPECT_FALSE(character.getPositionBounds(2).isEmpty());
    EXPECT_FALSE(spreadType.getPositionBounds(2).isEmpty());
    EXPECT_EQ(mic.icons[0].isValid(), withArchive());
    EXPECT_EQ(mic.icons[1].isValid(), withArchive());

    auto& rooms = scene.widget<OrvoRadioList>(3);
    ASSERT_EQ(rooms.getRowCount(), 10);
    EXPECT_EQ(rooms.getRow(0).text, " HALLWAY");
    EXPECT_EQ(rooms.font.getHeight(), 22.0f);
    EXPECT_EQ(rooms.tickImage.isValid(), withArchive());

    EXPECT_FALSE(scene.widget<DuckerSlider>(10).skewDisplay);
    for (const int index : {11, 12})
    {
        EXPECT_TRUE(scene.widget<DuckerSlider>(index).skewDisplay) << index;
        EXPECT_EQ(scene.widget<DuckerSlider>(index).skewExponent, 0.7f) << index;
    }

    for (auto* meter : scene.levelMeters())
        EXPECT_EQ(meter->getSegmentCount(), 25);
    EXPECT_EQ(scene.duckerMeter().getSegmentCount(), 23);
    EXPECT_EQ(scene.duckerMeter().glideSteps, 4);
    EXPECT_EQ(scene.duckerMeter().getTargetGain(), 1.0f);

    // The two medium knob images are decoded once and shared by every widget that shows them.
    const auto& yellow = scene.widget<OrvoKnob>(1).knobImage;
    const auto& grey = scene.widget<OrvoKnob>(13).knobImage;
    for (const int index : {2, 6})
        EXPECT_EQ(scene.widget<OrvoKnob>(index).knobImage.getPixelData(), yellow.getPixelData()) << index;
    for (const int index : {4, 5})
        EXPECT_EQ(scene.widget<OrvoSwitchKnob>(index).knobImage.getPixelData(), yellow.getPixelData())
            << index;
    for (const int index : {14, 17, 18})
        EXPECT_EQ(scene.widget<OrvoKnob>(index).knobImage.getPixelData(), grey.getPixelData()) << index;

    if (withArchive())
    {
        EXPECT_NE(yellow.getPixelData(), grey.getPixelData());
        EXPECT_EQ(scene.widget<OrvoKnob>(0).getStyle().font.getTypefaceName(), "Roboto Condensed");
    }
    else
    {
        EXPECT_EQ(scene.widget<OrvoKnob>(0).getStyle().font.getTypefaceName(),
                  juce::Font().getTypefaceName());
    }

    EXPECT_EQ(scene.widget<OrvoKnob>(0).getStyle().font.getExtraKerningFactor(), 0.02f);
    EXPECT_EQ(spreadType.letterFont.getTypefaceName(),
              scene.widget<OrvoKnob>(0).getStyle().font.getTypefaceName());
}

TEST_P(EditorConstruction, PaintsTheBackgroundAndTheVersionText)
{
    EditorScene scene({withArchive()});

    const auto picture = renderComponent(scene.editor());
    ASSERT_EQ(picture.getBounds(), juce::Rectangle<int>(0, 0, 895, 335));

    if (withArchive())
        return; // the artwork covers the fill; what it shows is the artwork's business

    // Without an archive the background is the plain fill, with the widgets' fallbacks on it.
    EXPECT_TRUE(colourIs(picture, 2, 2, juce::Colour(0xff7f7f7f)));
    EXPECT_TRUE(colourIs(picture, 600, 20, juce::Colour(0xff7f7f7f)));
    // The lock's vector face sits on it, drawn by the button without images.
    EXPECT_FALSE(colourIs(picture, 818, 314, juce::Colour(0xff7f7f7f), 8));

    // "v1.0.2", right-aligned 12 pixels from the right edge in the bottom strip, right of the lock.
    const juce::Rectangle<int> strip(834, 321, 61, 14);
    const auto text =
        boundsOfColour(picture.getClippedImage(strip), juce::Colour(0xff1e2022), 60) + strip.getPosition();
    ASSERT_GT(text.getWidth(), 15);
    EXPECT_LE(text.getRight(), 883);
    EXPECT_GE(text.getRight(), 880);
}

// A mono output makes Spread and the width stage silent: their controls are disabled and dimmed,
// decided once at construction.
class EditorOutputLayout : public ::testing::TestWithParam<bool>
{
protected:
    bool mono() const { return GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Output, EditorOutputLayout, ::testing::Values(true, false),
                         [](const auto& layout) { return layout.param ? "Mono" : "Stereo"; });

TEST_P(EditorOutputLayout, MonoDisablesAndDimsExactlySpreadSpreadTypeAndStereo)
{
    EditorScene scene({true, mono()});

    for (auto* child : scene.editor().getChildren())
    {
        auto* widget = dynamic_cast<BHParameterComponent*>(child);
        const int index = widget != nullptr ? widget->getParameterIndex() : noParameter;
        const bool spreadOrWidth = index == 14 || index == 15 || index == 16;
        SCOPED_TRACE(index);

        EXPECT_EQ(child->isEnabled(), !(mono() && spreadOrWidth));

        if (auto* element = elementOf(child); element != nullptr && element->getCaption().isNotEmpty())
        {
            EXPECT_EQ(element->getStyle().colour,
                      mono() && spreadOrWidth ? juce::Colour(0x66dba499) : juce::Colour(0xb3dba499));
        }
    }

    EXPECT_EQ(scene.widget<OrvoKnob>(16).getStyle().offset, juce::Point<float>(0, -4));

    // The Spread Type knob stays on the first type whatever the parameter holds; its tick follows.
    auto& spreadType = scene.widget<SmallOrvoSwitchKnob>(15);
    EXPECT_EQ(spreadType.displayOverride, mono());
    scene.parameter(15).setValueNotifyingHost(1.0f);
    scene.tick();
    EXPECT_EQ(spreadType.getValue(), mono() ? 0.0f : 1.0f);
}

} // namespace
