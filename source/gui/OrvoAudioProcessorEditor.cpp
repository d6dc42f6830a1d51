// The editor's construction, layout and painting. What it does while open, and its teardown, are
// in OrvoAudioProcessorEditorRunTime.cpp.

#include "gui/OrvoAudioProcessorEditor.h"

#include "engine/ImpulseResponseLibrary.h"
#include "engine/OrvoAudioProcessor.h"
#include "gui/ParameterValueText.h"
#include "gui/kit/BHAssets.h"

namespace
{
constexpr juce::uint32 backgroundFill = 0xff7f7f7f;
constexpr juce::uint32 captionColour = 0xb3dba499;
constexpr juce::uint32 tooltipFill = 0xffebdbbc;
constexpr juce::uint32 versionTextColour = 0xff1e2022;

// Caption sizes and offsets are background pixels, twice the display size.
constexpr float captionHeight = 28.0f;
constexpr float roomListFontHeight = 22.0f;
constexpr float captionKerning = 0.02f;
// Captions of controls that have no effect on a mono output.
constexpr float dimmedCaptionAlpha = 0.4f;

constexpr int levelMeterSegments = 25;
constexpr int duckerMeterSegments = 23;

// Attack and release show their bars through a curve, so that short times get more of the bar.
constexpr float timeSliderSkew = 0.7f;

constexpr int placeLeftOfWidget = 3;

constexpr float presetBarFontHeight = 14.0f;
constexpr juce::uint32 presetNameValidColour = 0xff4f5766;
constexpr juce::uint32 presetNameInvalidColour = 0xff804a4a;
// The arrow faces overhang the bar's square buttons, which clip them.
constexpr float presetArrowSize = 40.0f;

const char* const captionFontName = "RobotoCondensed-Regular.ttf";
} // namespace

OrvoAudioProcessorEditor::OrvoAudioProcessorEditor(OrvoAudioProcessor& owner)
    : juce::AudioProcessorEditor(owner)
    , orvoProcessor(owner)
{
    auto& archive = orvoProcessor.assetArchive;

    // The members start with their own defaults; only the background's fill is the editor's.
    background.fillColour = juce::Colour(backgroundFill);

    // The caption font. It stays in the archive's cache, which the processor keeps for
    // longer than any editor lives.
    auto captionFont = loadAssetFont(archive, captionFontName);
    captionFont.setExtraKerningFactor(captionKerning);

    // The preset bar's style, the browser's controller with its view, and the change
    // messages through which the browser follows the library's selection.
    const PresetBarStyle presetBarStyle(captionFont, presetBarFontHeight, juce::Colour(presetNameValidColour),
                                        juce::Colour(presetNameInvalidColour),
                                        loadAssetImage(archive, "presets/btn_presets_left_default.png"),
                                        loadAssetImage(archive, "presets/btn_presets_left_down.png"),
                                        loadAssetImage(archive, "presets/btn_presets_left_disabled.png"),
                                        loadAssetImage(archive, "presets/btn_presets_right_default.png"),
                                        loadAssetImage(archive, "presets/btn_presets_right_down.png"),
                                        loadAssetImage(archive, "presets/btn_presets_right_disabled.png"),
                                        {presetArrowSize, presetArrowSize});
    presetController =
        std::make_unique<PresetManagerController>(orvoProcessor.presetLibrary, this, presetBarStyle);
    presetController->setDataProvider(this, &orvoProcessor.presetLibrary);
    orvoProcessor.addChangeListener(this);

    // The caption styles, and the images several widgets share, decoded once.
    const BHTextStyle captionStyle =
        BHTextStyle(juce::Colour(captionColour), captionHeight, captionFont).withOffset(0.0f, -8.0f);

    auto duckerStyle = captionStyle.withOffset(-10.0f, 0.0f);
    duckerStyle.placement = placeLeftOfWidget;

    auto dimmedStyle = captionStyle;
    dimmedStyle.colour = dimmedStyle.colour.withAlpha(dimmedCaptionAlpha);

    const auto mediumYellowKnob = loadAssetImage(archive, "MediumYellowKnob.png");
    const auto mediumGreyKnob = loadAssetImage(archive, "MediumGreyKnob.png");
    background.baseImage = loadAssetImage(archive, "base.png");
    const auto bigGreyKnob = loadAssetImage(archive, "BigGreyKnob.png");

    // Every widget is set up, bound and added in one fixed order, which is also the order of the
    // editor's children.
    setUpKnob(gainKnob, ParameterIndex::inputGain, bigGreyKnob, "GAIN", captionStyle.withOffset(0.0f, -16.0f),
              3, OrvoKnob::fromTop);
    setUpKnob(highCutKnob, ParameterIndex::highCut, mediumYellowKnob, "HIGH CUT", captionStyle, 1,
              OrvoKnob::fromMaximum);
    setUpKnob(lowCutKnob, ParameterIndex::lowCut, mediumYellowKnob, "LOW CUT", captionStyle, 1,
              OrvoKnob::fromMinimum);

    roomList.setParameterIndex(ParameterIndex::room);
    roomList.setDelegate(this);
    roomList.font = captionFont.withHeight(roomListFontHeight);
    roomList.tickImage = loadAssetImage(archive, "Tick.png");
    roomList.setup(getRoomKeys());
    addAndMakeVisible(roomList);

    micSwitch.icons[0] = loadAssetImage(archive, "icn_omni.png");
    micSwitch.icons[1] = loadAssetImage(archive, "icn_cardioid.png");
    setUpSwitch(micSwitch, ParameterIndex::roomMicPattern, mediumYellowKnob, 2, "MIC", captionStyle);
    setUpSwitch(characterSwitch, ParameterIndex::roomCharacter, mediumYellowKnob, 3, "CHARACTER",
                captionStyle);

    setUpKnob(preDelayKnob, ParameterIndex::preDelay, mediumYellowKnob, "PRE DELAY", captionStyle, 1,
              OrvoKnob::fromMinimum);

    syncCheckbox.setup(ParameterIndex::preDelaySync, this, loadAssetImage(archive, "checkbox_on.png"),
                       loadAssetImage(archive, "checkbox_off.png"), {});
    syncCheckbox.setContent({}, "SYNC", captionStyle.withOffset(0.0f, -6.0f));
    addAndMakeVisible(syncCheckbox);

    // The popup joins the editor only while it is open; its opener is always here.
    notePicker.setup(*this, this, archive);
    addAndMakeVisible(notePicker.opener);

    duckerCheckbox.setup(ParameterIndex::duckerOn, this, loadAssetImage(archive, "On.png"),
                         loadAssetImage(archive, "Off.png"), {});
    addAndMakeVisible(duckerCheckbox);

    duckerMeter.setContent({}, "DUCKER", duckerStyle);
    duckerMeter.setSegments(duckerMeterSegments);
    addAndMakeVisible(duckerMeter);

    setUpSlider(thresholdSlider, ParameterIndex::duckerThreshold, "THRESHOLD", duckerStyle, false);
    setUpSlider(attackSlider, ParameterIndex::duckerAttack, "ATTACK", duckerStyle, true);
    setUpSlider(releaseSlider, ParameterIndex::duckerRelease, "RELEASE", duckerStyle, true);

    setUpKnob(fatnessKnob, ParameterIndex::fatnessMix, mediumGreyKnob, "FATNESS", captionStyle, 1,
              OrvoKnob::fromMinimum);
    setUpKnob(spreadKnob, ParameterIndex::spreadMix, mediumGreyKnob, "SPREAD", captionStyle, 1,
              OrvoKnob::fromMinimum);

    spreadTypeSwitch.letterFont = captionFont;
    setUpSwitch(spreadTypeSwitch, ParameterIndex::spreadType, loadAssetImage(archive, "SmallGreyKnob.png"), 3,
                {}, captionStyle);

    // A mono output skips Spread and the width stage, so their controls are disabled and their
    // captions dimmed; decided once, for the editor's whole life.
    const bool monoOutput = orvoProcessor.getTotalNumOutputChannels() < 2;
    const auto stereoStyle = (monoOutput ? dimmedStyle : captionStyle).withOffset(0.0f, -4.0f);

    if (monoOutput)
    {
        spreadKnob.setEnabled(false);
        spreadKnob.setStyle(dimmedStyle);
        spreadTypeSwitch.setEnabled(false);
        spreadTypeSwitch.setStyle(dimmedStyle);
        // The knob image stays on the first type, which is what a mono output hears (none).
        spreadTypeSwitch.displayOverride = true;
        spreadTypeSwitch.displayOverrideValue = 0.0f;
        stereoKnob.setEnabled(false);
    }

    setUpKnob(stereoKnob, ParameterIndex::stereoWidth, loadAssetImage(archive, "SmallYellowKnob.png"),
              "STEREO", stereoStyle, 0, OrvoKnob::symmetricAboutTop);
    setUpKnob(dryKnob, ParameterIndex::dryMix, mediumGreyKnob, "DRY", captionStyle, 2, OrvoKnob::fromMinimum);
    setUpKnob(wetKnob, ParameterIndex::wetMix, mediumGreyKnob, "WET", captionStyle, 2, OrvoKnob::fromMinimum);

    // Index -1 reads 0 from this editor, so the lock always opens unlocked whatever mixLock holds.
    lockCheckbox.setup(-1, this, loadAssetImage(archive, "Lock.png"), loadAssetImage(archive, "Unlock.png"),
                       {});
    addAndMakeVisible(lockCheckbox);

    leftMeter.setSegments(levelMeterSegments);
    addAndMakeVisible(leftMeter);
    rightMeter.setSegments(levelMeterSegments);
    addAndMakeVisible(rightMeter);

    addAndMakeVisible(presetController->view.presetBar);

    // The value tooltip in the editor's own fill rather than the kit's pale yellow.
    valueTooltip.fillColour = juce::Colour(tooltipFill);

    // The layout renders the background; the first tick brings every widget up to
    // date with its parameter.
    setSize(editorWidth, editorHeight);
    startTimer(tickMilliseconds);
}

void OrvoAudioProcessorEditor::setUpKnob(OrvoKnob& knob, int index, const juce::Image& knobImage,
                                         const juce::String& caption, const BHTextStyle& style, int sizeClass,
                                         int arcMode)
{
    knob.knobImage = knobImage;
    knob.setParameterIndex(index);
    knob.setDelegate(this);
    knob.sizeClass = sizeClass;
    knob.arcMode = arcMode;
    // The knob draws its image itself, turned with the value: only the caption is static.
    knob.setContent({}, caption, style);
    addAndMakeVisible(knob);
}

void OrvoAudioProcessorEditor::setUpSwitch(OrvoSwitchKnob& knob, int index, const juce::Image& knobImage,
                                           int positionCount, const juce::String& caption,
                                           const BHTextStyle& style)
{
    knob.setParameterIndex(index);
    knob.setDelegate(this);
    knob.knobImage = knobImage;
    knob.positionCount = positionCount;

    // A switch that already has a size lays its positions out again for the new count.
    if (!knob.getLocalBounds().isEmpty())
        knob.layoutIcons();

    if (caption.isNotEmpty())
        knob.setContent({}, caption, style);

    addAndMakeVisible(knob);
}

void OrvoAudioProcessorEditor::setUpSlider(DuckerSlider& slider, int index, const juce::String& caption,
                                           const BHTextStyle& style, bool skewDisplay)
{
    slider.setParameterIndex(index);
    slider.setDelegate(this);
    slider.setContent({}, caption, style);

    if (skewDisplay)
    {
        slider.skewDisplay = true;
        slider.skewExponent = timeSliderSkew;
    }

    addAndMakeVisible(slider);
}

void OrvoAudioProcessorEditor::resized()
{
    gainKnob.setPositionBySize(55, 79);
    lowCutKnob.setPositionBySize(41, 210);
    highCutKnob.setPositionBySize(116, 210);
    roomList.setBounds(224, 48, 166, 240);
    micSwitch.setBounds(407, 47, 62, 62);
    characterSwitch.setBounds(407, 136, 62, 62);
    preDelayKnob.setPositionBySize(407, 227);
    syncCheckbox.setBounds(487, 255, 31, 31);
    notePicker.opener.setBounds(490, 228, 24, 24);
    notePicker.buttons.setBounds(notePicker.buttons.getPreferredBounds());
    notePicker.setBounds(notePicker.getPreferredBounds().withPosition(518, 224));
    duckerCheckbox.setBounds(570, 41, 37, 21);
    duckerMeter.setBounds(660, 49, 131, 21);
    thresholdSlider.setBounds(660, 70, 131, 21);
    attackSlider.setBounds(660, 91, 131, 21);
    releaseSlider.setBounds(660, 113, 131, 21);
    fatnessKnob.setPositionBySize(625, 156);
    spreadKnob.setPositionBySize(700, 156);
    spreadTypeSwitch.setBounds(768, 163, 47, 47);
    stereoKnob.setPositionBySize(605, 260);
    dryKnob.setPositionBySize(661, 246);
    wetKnob.setPositionBySize(736, 246);
    lockCheckbox.setBounds(803, 299, 30, 30);
    leftMeter.setBounds(844, 56, 8, 250);
    rightMeter.setBounds(854, 56, 8, 250);

    // The browser view joins the editor only while it is open, at the top right over the bar.
    const auto width = getWidth();
    presetController->view.presetBar.setBounds(width - 352, 0, 340, 33);
    presetController->view.setBounds(width - 370, 0, 370, 270);

    background.render(*this, static_cast<float>(getWidth()), static_cast<float>(getHeight()));
}

void OrvoAudioProcessorEditor::paint(juce::Graphics& g)
{
    background.drawRenderedImage(g, getLocalBounds().toFloat());

    g.setFont(11.0f);
    g.setColour(juce::Colour(versionTextColour));
    g.drawText(juce::String("v") + JucePlugin_VersionString,
               juce::Rectangle<int>(12, getHeight() - 14, getWidth() - 24, 14),
               juce::Justification::centredRight, true);
}

std::unique_ptr<juce::MemoryBlock> OrvoAudioProcessorEditor::getStateData()
{
    auto state = std::make_unique<juce::MemoryBlock>();
    orvoProcessor.writeState(*state, true);
    return state;
}

void OrvoAudioProcessorEditor::setStateData(const void* data, int size)
{
    orvoProcessor.readState(data, size, true);
}

void OrvoAudioProcessorEditor::changeListenerCallback(juce::ChangeBroadcaster*)
{
    presetController->view.showCategory(orvoProcessor.presetLibrary.getCurrentPreset().categoryIndex);
}

juce::String OrvoAudioProcessorEditor::formatParameterValue(int parameterIndex, float normalised)
{
    return parameterValueText(parameterIndex, normalised);
}
